// Any bytes as a family file of one of the five categories (chosen by the input's length, so that every
// category sees every kind of input while an input costs one read and two round trips): no crash, no read out
// of bounds, never more families or larger families than the capacities, and what was read writes back to
// bytes that read again silently and write again to the same bytes. The chunked file reader must split the
// bytes into the same lines as the reader over memory, wherever its chunks end.
#include "storage/DataSetIo.h"
#include "storage/FamilyFile.h"
#include "support/ScriptedAsker.h"

#include <cstdint>
#include <sstream>
#include <string_view>

namespace {

void checkChunkedLines(std::string_view bytes, std::size_t chunk) {
    std::istringstream in{std::string(bytes)};
    ponderix::storage::LineReader chunked(in, chunk);
    ponderix::storage::LineReader memory(bytes);
    std::string_view a, b;
    for (;;) {
        const bool moreA = chunked.next(a);
        const std::string copy(a);
        const bool ascii = chunked.lastLineAscii();
        const bool moreB = memory.next(b);
        if (moreA != moreB) __builtin_trap();
        if (!moreA) return;
        if (copy != b || ascii != memory.lastLineAscii()) __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ponderix::storage;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    constexpr int kCategories[] = {2, 3, 5, 6, 7};
    {
        const int category = kCategories[size % 5];
        ponderix::test::ScriptedAsker asker;
        std::vector<FamilyRecord> families;
        const bool complete = parseFamilyFile(bytes, category, families, asker);
        // At most one message, message 128, exactly when the read stopped early.
        if (complete != asker.messages().empty() || (!complete && asker.numbers() != std::vector<int>{128}))
            __builtin_trap();
        if (families.size() > static_cast<std::size_t>(familyCapacity(category))) __builtin_trap();
        for (const FamilyRecord& family : families) {
            if (family.materials.size() > std::size_t{kMaxFamilyMaterials} ||
                family.sizes.size() > std::size_t{kMaxFamilySizes} ||
                family.infoColumns.size() > std::size_t{kMaxInfoColumns} ||
                family.combinations.size() != family.sizes.size() * family.materials.size())
                __builtin_trap();
            for (const SizeRow& row : family.sizes)
                if (row.size() != family.infoColumns.size()) __builtin_trap();
        }
        const std::string written = familyFileBytes(category, families);
        if (written.empty()) __builtin_trap(); // what the reader accepted, the writer writes
        ponderix::test::ScriptedAsker again;
        std::vector<FamilyRecord> reread;
        if (!parseFamilyFile(written, category, reread, again) || !again.messages().empty() ||
            reread.size() != families.size())
            __builtin_trap();
        if (familyFileBytes(category, reread) != written) __builtin_trap();
    }
    if (size > 0) checkChunkedLines(bytes, static_cast<std::size_t>(data[0] % 16) + 1);
    return 0;
}
