// Any bytes as a numbered table, read from a file as the program reads its tables, and as a parts-list
// path: no crash, no read out of bounds, a message exactly when the read failed; and an accepted table
// writes back to a file that reads to the same cells (each row filled up with empty cells to the widest
// row's width).
#include "FuzzSupport.h"
#include "storage/TableFile.h"
#include "support/ScriptedAsker.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ponderix;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto& folder = fuzz::scratch();
    test::ScriptedAsker asker;
    storage::TableFile table;
    const bool read = storage::ReadTableFile(folder.write("fuzz.rdb", bytes), '\t', table, asker);
    FUZZ_CHECK(read == asker.messages().empty());
    FUZZ_CHECK(asker.messages().size() <= 1);
    if (read) {
        const int rows = table.rowCount();
        int columns = 0;
        for (int r = 1; r <= rows; ++r)
            columns = std::max(columns, table.cellCount(r));
        FUZZ_CHECK(columns <= storage::kMaxSeparatorsPerLine + 1);
        const auto copy = folder.path() / "copy.rdb";
        FUZZ_CHECK(storage::WriteTableFile(copy, table, rows, columns));
        storage::TableFile again;
        FUZZ_CHECK(storage::ReadTableFile(copy, '\t', again, asker) && asker.messages().empty());
        FUZZ_CHECK(again.rowCount() == rows);
        for (int r = 1; r <= rows; ++r) {
            FUZZ_CHECK(again.cellCount(r) == columns);
            for (int c = 0; c < columns; ++c)
                FUZZ_CHECK(again.cell(c, r) == table.cell(c, r));
        }
    } else {
        FUZZ_CHECK(table.rowCount() == 0);
    }
    asker.clearMessages();
    (void)storage::ParseTableBytes(bytes, "fuzz.trz", '\t', table, asker);
    return 0;
}
