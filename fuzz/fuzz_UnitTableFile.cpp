// Any bytes as a unit table file, read from a file as the program reads its unit tables (a length table
// stands for the five of that shape), its price units and its exchange-rate table: no crash, no read out
// of bounds, a message exactly when the read failed (and then no rows), every factor finite and every
// conversion of every row possible. The exchange-rate table is also written: what its writer made of a
// table reads without a message to rows that write to the same bytes again.
#include "FuzzSupport.h"
#include "storage/DataSetFiles.h"
#include "storage/UnitTableFile.h"
#include "support/ScriptedAsker.h"
#include "units/UnitTable.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

using namespace ponderix;

units::UnitTable readTable(const std::filesystem::path& file, units::UnitKind kind) {
    units::UnitTable table(kind);
    table.addRow({"stale", 1.0, "1", "", "", ""}); // a read replaces what the table held
    test::ScriptedAsker asker;
    const bool read = storage::loadUnitTable(file, table, asker);
    FUZZ_CHECK(read == asker.messages().empty());
    FUZZ_CHECK(asker.messages().size() <= 1);
    FUZZ_CHECK(read || table.rowCount() == 0);
    for (int r = 0; r <= table.rowCount() + 1; ++r) {
        FUZZ_CHECK(std::isfinite(table.factor(r)));
        (void)table.toBase(1.5, r);
        (void)table.fromBase(1.5, r);
        for (int category = -1; category <= 8; ++category)
            (void)table.offersCategory(r, category);
    }
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto& folder = fuzz::scratch();
    const std::filesystem::path file = folder.write("units.rdb", bytes);
    (void)readTable(file, units::UnitKind::Length);
    (void)readTable(file, units::UnitKind::Price);
    const units::UnitTable rates = readTable(file, units::UnitKind::Currency);

    const std::string written = storage::exchangeRateTableBytes(rates);
    const units::UnitTable again = readTable(folder.write("rates.rdb", written), units::UnitKind::Currency);
    FUZZ_CHECK(again.rowCount() == rates.rowCount());
    FUZZ_CHECK(storage::exchangeRateTableBytes(again) == written);
    return 0;
}
