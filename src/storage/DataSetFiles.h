#pragma once
// The data set of the shared data folder and how it moves between memory and files.
//
//   material.rdb                      MaterialFile.h   (readMaterialTable / writeMaterialTable)
//   s_profile.rdb … c_parts.rdb       FamilyFile.h     (readFamilyFile / writeFamilyFile)
//   c_profile_gfx.txt … c_parts_gfx   FamilyFile.h     (readFamilyPictureFile / writeFamilyPictureFile)
//   uidc.txt                          IdCounters.h     (readIdCounters / writeIdCounters)
//   units_priceconv.rdb               read by units::UnitTable (kind Currency), written here
//
// A DataSet owns the family lists of the five table categories and the id counters of one data folder.
// loadCategory and saveCategory combine the single file steps the way the program uses them; changes of
// shared data run them under the database lock, which the caller holds. importDefaultData copies the
// installation's default data into a new data folder through the same readers and writers.
//
// Every reader reports through the Asker it is given and never fails on malformed bytes; every writer
// replaces its file safely (temporary file, then rename) and returns false when it could not.

#include "storage/FamilyFile.h"
#include "storage/IdCounters.h"
#include "storage/MaterialFile.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::units {
class UnitTable;
}

namespace ponderix::storage {

inline constexpr std::string_view kMaterialFileName = "material.rdb";
inline constexpr std::string_view kIdCounterFileName = "uidc.txt";
inline constexpr std::string_view kExchangeRateFileName = "units_priceconv.rdb";
// "s_profile.rdb", "s_sheets.rdb", "c_profile.rdb", "c_sheets.rdb", "c_parts.rdb"; "" for other categories.
std::string_view familyFileName(int category);
// "c_profile_gfx.txt", "c_sheets_gfx.txt", "c_parts_gfx.txt"; "" for other categories.
std::string_view pictureFileName(int category);

// Writes the exchange-rate table: for every row 1..n the cells row number, unit, factor text,
// description, date and rate code, each trimmed of blanks and "-" when empty. The factor is written as
// its text (UnitRow::factorText): whoever changes a rate sets both the factor and its text.
bool writeExchangeRateTable(const std::filesystem::path& path, const units::UnitTable& rates,
                            std::string* error = nullptr);
std::string exchangeRateTableBytes(const units::UnitTable& rates);

class DataSet {
public:
    DataSet() = default;
    explicit DataSet(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    void setDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }

    // The families of a category (2, 3, 5, 6, 7). Any other category has none: its list is always empty.
    std::vector<FamilyRecord>& families(int category);
    const std::vector<FamilyRecord>& families(int category) const;
    IdCounters& idCounters() { return counters_; }
    const IdCounters& idCounters() const { return counters_; }

    // Paths of the category's files in the data folder (empty for a category without such a file).
    std::filesystem::path familyFilePath(int category) const;
    std::filesystem::path pictureFilePath(int category) const;
    std::filesystem::path idCounterPath() const { return dataFolder_ / kIdCounterFileName; }

    // Reads the category's family file, for categories 5..7 its picture list, and always the id counters.
    // True when all of them were read without a message; false at once for a category without families.
    bool loadCategory(int category, base::Asker& asker);
    // Reads every category's family file and picture list, and the id counters once. True when all of
    // them were read without a message.
    bool loadAll(base::Asker& asker);

    // Writes the category's family file (and picture list), leaving out family `removedFamily` (-1: none),
    // reads them back as loadCategory does, and writes the id counters. Both data files are written
    // completely before either replaces its old file; when one cannot be written nothing is replaced, the
    // lists in memory stay as they are and the result is false (`error` says why). False also when the
    // id counters could not be written.
    bool saveCategory(int category, base::Asker& asker, int removedFamily = -1, std::string* error = nullptr);

    // Raises the counter of a user-defined category (5, 6, 7) and returns its new value as the new
    // family's id. Nothing (and no change) for the standard categories, whose counters are never raised,
    // for categories without families and when the counter cannot be raised within 32 bits. The caller
    // then saves the category, which writes the raised counter.
    std::optional<std::string> newFamilyId(int category);

private:
    bool readCategoryFiles(int category, base::Asker& asker);

    std::filesystem::path dataFolder_;
    std::array<std::vector<FamilyRecord>, 8> families_;
    std::vector<FamilyRecord> none_; // handed out for categories without families, always emptied
    IdCounters counters_;
};

// Copies the default data of the installation ("rdx" in the program folder) into `dataFolder`, creating
// the folder when needed: material table, the five family files with the three picture lists, the id
// counters and the exchange-rate table, in this order, each read with its reader and written with its
// writer (so the targets are normalised copies). A missing source gives its reader's message and its
// target is written from what the reader left: an empty table. Existing targets are replaced. True when
// all eleven targets were written; `error` lists those that were not.
//
// Writing the settings file first, so that the new data folder is on disk before the tables are created,
// is the start-up sequence's step before it calls this.
bool importDefaultData(const std::filesystem::path& programFolder, const std::filesystem::path& dataFolder,
                       base::Asker& asker, std::string* error = nullptr);

// A new data folder for a workstation: every one of the eleven data-set files (material table, the five
// family files with the three picture lists, the id counters, the exchange-rate table, in this order)
// that `newFolder` does not hold yet is read from `oldFolder` with its reader and written into
// `newFolder` with its writer; files already there are kept as they are. A file missing in the old
// folder gives its reader's message and is created from what the reader left (an empty table). True when
// every missing file was written; `error` lists those that were not.
bool carryDataSetOver(const std::filesystem::path& oldFolder, const std::filesystem::path& newFolder,
                      base::Asker& asker, std::string* error = nullptr);

} // namespace ponderix::storage
