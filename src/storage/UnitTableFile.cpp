#include "storage/UnitTableFile.h"

#include "base/NumberText.h"
#include "storage/TableFile.h"

namespace ponderix::storage {

bool loadUnitTable(const std::filesystem::path& path, units::UnitTable& table, base::Asker& asker) {
    auto& rows = table.rows();
    rows.clear();
    TableFile file;
    if (!ReadTableFile(path, '\t', file, asker)) return false;
    const int n = file.rowCount();
    rows.reserve(static_cast<std::size_t>(n));
    for (int r = 1; r <= n; ++r) {
        units::UnitRow row;
        row.unit = file.cell(1, r);
        row.factorText = file.cell(2, r);
        row.factor = table.kind() == units::UnitKind::Price ? 0.0 : base::readNumber(row.factorText);
        row.descr = file.cell(3, r);
        if (table.kind() == units::UnitKind::Currency) {
            row.date = file.cell(4, r);
            row.rateCode = file.cell(5, r);
        }
        rows.push_back(std::move(row));
    }
    return true;
}

bool loadLanguageUnitTables(const std::filesystem::path& languageFolder, units::UnitTables& tables,
                            base::Asker& asker) {
    bool ok = true;
    ok = loadUnitTable(languageFolder / "units_length.rdb", tables.length, asker) && ok;
    ok = loadUnitTable(languageFolder / "units_area.rdb", tables.area, asker) && ok;
    ok = loadUnitTable(languageFolder / "units_volume.rdb", tables.volume, asker) && ok;
    ok = loadUnitTable(languageFolder / "units_mass.rdb", tables.mass, asker) && ok;
    ok = loadUnitTable(languageFolder / "units_density.rdb", tables.density, asker) && ok;
    ok = loadUnitTable(languageFolder / "units_price.rdb", tables.price, asker) && ok;
    return ok;
}

bool loadExchangeRateTable(const std::filesystem::path& dataFolder, units::UnitTables& tables,
                           base::Asker& asker) {
    return loadUnitTable(dataFolder / kExchangeRateFileName, tables.currency, asker);
}

} // namespace ponderix::storage
