// Any bytes as a picture list for 0..40 families (the first byte chooses how many): no crash, no read out
// of bounds, at most one message, and the paths read write back to bytes that read and write unchanged.
#include "storage/FamilyFile.h"
#include "support/ScriptedAsker.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ponderix::storage;
    if (size == 0) return 0;
    const std::size_t familyCount = data[0] % 41;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<FamilyRecord> families(familyCount);
    ponderix::test::ScriptedAsker asker;
    const bool complete = parseFamilyPictureFile(bytes, families, asker);
    // At most one message, message 128, exactly when the read stopped early.
    if (complete != asker.messages().empty() || (!complete && asker.numbers() != std::vector<int>{128}))
        __builtin_trap();
    const std::string written = familyPictureFileBytes(families);
    std::vector<FamilyRecord> reread(familyCount);
    ponderix::test::ScriptedAsker again;
    if (!parseFamilyPictureFile(written, reread, again) || !again.messages().empty()) __builtin_trap();
    if (familyPictureFileBytes(reread) != written) __builtin_trap();
    if (familyCount > 0 && familyPictureFileBytes(reread, 0).size() >= written.size()) __builtin_trap();
    return 0;
}
