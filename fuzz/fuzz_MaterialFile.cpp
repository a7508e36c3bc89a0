// Any bytes as a material table: no crash, no read out of bounds, at most one material per line and no
// more than the table holds, a message only for a line with too many TABs (nothing taken) or a file beyond
// the capacity, and writing and reading settle after two rounds (an empty modulus is written as "-",
// which reads as "0") without any message.
#include "storage/MaterialFile.h"
#include "support/ScriptedAsker.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ponderix::storage;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ponderix::test::ScriptedAsker asker;
    std::vector<MaterialRecord> table;
    parseMaterialTable(bytes, table, asker);
    const auto lineEnds = static_cast<std::size_t>(
        std::count_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; }));
    if (table.size() > lineEnds + 1 || table.size() > static_cast<std::size_t>(kMaxMaterials))
        __builtin_trap();
    for (const auto& message : asker.messages())
        if (message.number() != 128 && message.number() != 120) __builtin_trap();
    if (!asker.messages().empty() && asker.messages().front().number() == 128 && !table.empty())
        __builtin_trap();
    asker.clearMessages();
    for (const MaterialRecord& material : table)
        for (int field : {MaterialRecord::kEmodul, MaterialRecord::kGmodul, MaterialRecord::kWKoeff})
            if (material[field] == "-") __builtin_trap();
    std::string written = materialTableBytes(table);
    for (int round = 0; round < 2; ++round) {
        std::vector<MaterialRecord> reread;
        parseMaterialTable(written, reread, asker);
        if (reread.size() != table.size()) __builtin_trap();
        const std::string again = materialTableBytes(reread);
        if (round == 1 && again != written) __builtin_trap();
        written = again;
    }
    if (!asker.messages().empty()) __builtin_trap(); // what the writer wrote is always readable
    return 0;
}
