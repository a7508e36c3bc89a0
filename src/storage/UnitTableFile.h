#pragma once
// Reading the unit tables: the six tables of a language folder ("units_length.rdb" … "units_price.rdb")
// and the exchange-rate table "units_priceconv.rdb" of the data folder. They are numbered table files
// (TableFile.h): cell 1 the unit, cell 2 the factor (the price units keep their category letters there),
// cell 3 the description, and for the currencies cell 4 the date of the rate and cell 5 the code under
// which the reference rates list the currency. The exchange-rate table is written by
// writeExchangeRateTable (DataSetFiles.h).

#include "storage/DataSetFiles.h"
#include "units/UnitTable.h"

#include <filesystem>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::storage {

// Reads one table into `table` (its kind decides which cells are kept). A missing or rejected file leaves
// the table empty and returns false; the reader has told the user why.
bool loadUnitTable(const std::filesystem::path& path, units::UnitTable& table, base::Asker& asker);

// The six tables of the language folder. False when any of them could not be read.
bool loadLanguageUnitTables(const std::filesystem::path& languageFolder, units::UnitTables& tables,
                            base::Asker& asker);
// The exchange-rate table of the data folder.
bool loadExchangeRateTable(const std::filesystem::path& dataFolder, units::UnitTables& tables,
                           base::Asker& asker);

} // namespace ponderix::storage
