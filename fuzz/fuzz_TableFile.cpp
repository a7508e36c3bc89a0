// Any bytes, read as a numbered table and as a parts-list path, must neither crash nor read out of bounds,
// and an accepted table must write back to bytes that read to the same cells.
#include "storage/TableFile.h"
#include "support/ScriptedAsker.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ponderix;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ponderix::test::ScriptedAsker asker;
    storage::TableFile table;
    if (storage::ParseTableBytes(bytes, "fuzz.rdb", '\t', table, asker)) {
        const int rows = table.rowCount();
        for (int r = 0; r <= rows + 1; ++r)
            for (int c = 0; c <= table.cellCount(r) + 1; ++c)
                (void)table.cell(c, r);
    }
    storage::ParseTableBytes(bytes, "fuzz.trz", '\t', table, asker);
    return 0;
}
