/*
 * Fills record lists from the data files with their readers and writes them out again with the
 * matching writers, for one data folder or from one folder to another. A DataSet keeps one family
 * list per category and a single set of id counters that all categories share. Within a category
 * the family file is read before its picture list, because the picture reader works on the list
 * the family reader has just filled. A new id exists only in memory until saveCategory writes the
 * counters. The two folder-copying functions carry on after a failed write and collect the names
 * of the files concerned.
 */
#include "storage/DataSetFiles.h"

#include "base/MainCategory.h"
#include "storage/DataSetIo.h"
#include "storage/SafeFile.h"
#include "storage/UnitTableFile.h"
#include "units/UnitTable.h"

#include <climits>
#include <system_error>

namespace ponderix::storage {

namespace {

void produceExchangeRates(TextSink& sink, const units::UnitTable& rates) {
    // Rows count from 1. The first cell is the loop position, so the numbers in the file run
    // without gaps.
    for (int r = 1; r <= rates.rowCount(); ++r) {
        const units::UnitRow& row = rates.row(r);
        std::string& out = sink.buffer();
        // The cells are views, so the number text needs a named string that outlives the array; a
        // view of a temporary would dangle.
        const std::string number = std::to_string(r);
        const std::string_view cells[] = {number,    row.unit, row.factorText,
                                          row.descr, row.date, row.rateCode};
        for (std::size_t k = 0; k < std::size(cells); ++k) {
            if (k > 0) out.push_back('\t');
            // An empty cell becomes "-" and a TAB inside a cell becomes a blank, so each line has
            // exactly five TABs.
            appendTrimmedCell(out, cells[k]);
        }
        out += "\r\n";
        // Called only after the line end, so a flush hands over whole lines.
        sink.lineDone();
    }
}

} // namespace

std::string_view familyFileName(int category) {
    return base::traitsOf(category).familyFile;
}

std::string_view pictureFileName(int category) {
    return base::traitsOf(category).pictureFile;
}

bool writeExchangeRateTable(const std::filesystem::path& path, const units::UnitTable& rates,
                            std::string* error) {
    return writeDataFile(
        path, [&](TextSink& sink) { produceExchangeRates(sink, rates); }, error);
}

std::string exchangeRateTableBytes(const units::UnitTable& rates) {
    // Without a writer lineDone never flushes, so the buffer holds the complete table until take()
    // moves it out.
    TextSink sink(nullptr);
    produceExchangeRates(sink, rates);
    return sink.take();
}

std::vector<FamilyRecord>& DataSet::families(int category) {
    if (!hasFamilyFile(category)) {
        // An earlier caller may have added records through the reference it got, so the shared
        // list is emptied on each request.
        none_.clear();
        return none_;
    }
    // The category is the index itself: 7, the highest, fits the eight slots. The check above
    // keeps other numbers from indexing outside the array.
    return families_[static_cast<std::size_t>(category)];
}

const std::vector<FamilyRecord>& DataSet::families(int category) const {
    // A const call cannot empty none_, so it hands out a constant list that nobody can fill.
    static const std::vector<FamilyRecord> kNone;
    if (!hasFamilyFile(category)) return kNone;
    return families_[static_cast<std::size_t>(category)];
}

std::filesystem::path DataSet::familyFilePath(int category) const {
    // Joining the folder with an empty name would give a path to the folder itself, not an empty
    // path.
    if (!hasFamilyFile(category)) return {};
    return dataFolder_ / familyFileName(category);
}

std::filesystem::path DataSet::pictureFilePath(int category) const {
    if (!hasPictureFile(category)) return {};
    return dataFolder_ / pictureFileName(category);
}

bool DataSet::readCategoryFiles(int category, base::Asker& asker) {
    std::vector<FamilyRecord>& list = families(category);
    bool ok = readFamilyFile(familyFilePath(category), category, list, asker);
    // The read stands left of && so that it also runs after a failed family file; the other way
    // round it would be skipped and its messages lost.
    if (hasPictureFile(category)) ok = readFamilyPictureFile(pictureFilePath(category), list, asker) && ok;
    return ok;
}

bool DataSet::loadCategory(int category, base::Asker& asker) {
    if (!hasFamilyFile(category)) return false;
    const bool ok = readCategoryFiles(category, asker);
    // This replaces the counters in memory, so a load between newFamilyId and saveCategory would
    // lose the raised value.
    return readIdCounters(idCounterPath(), counters_, asker) && ok;
}

bool DataSet::loadAll(base::Asker& asker) {
    bool ok = true;
    for (int category : base::kTableCategories)
        ok = readCategoryFiles(category, asker) && ok;
    return readIdCounters(idCounterPath(), counters_, asker) && ok;
}

bool DataSet::saveCategory(int category, base::Asker& asker, int removedFamily, std::string* error) {
    if (!hasFamilyFile(category)) {
        if (error) *error = "category " + std::to_string(category) + " has no family file";
        return false;
    }
    const std::vector<FamilyRecord>& list = families(category);
    {
        // Both files are written to their temporary files first; only when both are complete do they
        // replace the old ones, so that a failure never leaves a family file beside a picture list of
        // another family count.
        SafeFileWriter familyWriter(familyFilePath(category));
        if (!familyWriter.ok()) {
            if (error) *error = familyWriter.error();
            return false;
        }
        if (!streamFamilyFile(familyWriter, category, list, removedFamily, error)) return false;
        // Stays empty for the standard categories, which have no picture list; the checks below
        // then look at the family writer alone.
        std::optional<SafeFileWriter> pictureWriter;
        if (hasPictureFile(category)) {
            pictureWriter.emplace(pictureFilePath(category));
            streamFamilyPictureFile(*pictureWriter, list, removedFamily);
        }
        // Write errors can appear while streaming, so both writers are asked again before the
        // first commit.
        for (const SafeFileWriter* writer : {&familyWriter, pictureWriter ? &*pictureWriter : nullptr}) {
            if (writer && !writer->ok()) {
                if (error) *error = writer->error();
                return false;
            }
        }
        if (!familyWriter.commit() || (pictureWriter && !pictureWriter->commit())) {
            if (error) *error = !familyWriter.error().empty() ? familyWriter.error() : pictureWriter->error();
            return false;
        }
    }
    // Reading the files back makes the lists exactly what the files hold (normalised cells, a removed
    // family gone).
    std::vector<FamilyRecord>& families = this->families(category);
    // What these readers find goes to the asker only; their results do not change the return
    // value.
    readFamilyFile(familyFilePath(category), category, families, asker);
    if (hasPictureFile(category)) readFamilyPictureFile(pictureFilePath(category), families, asker);
    // The counters are written from memory and not read back first: if the file holds 41 and
    // newFamilyId gave out "42", this line puts 42 on disk.
    return writeIdCounters(idCounterPath(), counters_, error);
}

std::optional<std::string> DataSet::newFamilyId(int category) {
    if (!hasPictureFile(category)) return std::nullopt; // the user-defined categories 5..7
    std::int32_t& counter = counters_.values[static_cast<std::size_t>(IdCounters::slotOf(category))];
    // Tested before the increment, since signed overflow is undefined. 2147483646 can still be
    // raised once; 2147483647 yields no id.
    if (counter == INT32_MAX) return std::nullopt;
    ++counter;
    return std::to_string(counter);
}

bool importDefaultData(const std::filesystem::path& programFolder, const std::filesystem::path& dataFolder,
                       base::Asker& asker, std::string* error) {
    const std::filesystem::path source = programFolder / "rdx";
    std::error_code ec;
    // The error code form does not throw. A folder that could not be created shows up below as
    // files not written.
    std::filesystem::create_directories(dataFolder, ec);
    std::string failed;
    // Notes a failure and lets the import go on, so that the error can read "not written:
    // material.rdb, uidc.txt".
    auto written = [&](bool done, std::string_view target) {
        if (!done) {
            if (!failed.empty()) failed += ", ";
            failed += target;
        }
    };

    std::vector<MaterialRecord> materials;
    readMaterialTable(source / "9b.rdx", materials, asker);
    written(writeMaterialTable(dataFolder / kMaterialFileName, materials), kMaterialFileName);

    struct FamilyStep {
        int category;
        const char* familySource;
        const char* pictureSource; // nullptr: no picture list
    };
    // A picture source may be given only for a category that has a picture file; otherwise
    // pictureFilePath returns an empty path as the target.
    constexpr FamilyStep kFamilySteps[] = {{base::kStandardProfiles, "0b.rdx", nullptr},
                                           {base::kStandardSheets, "1b.rdx", nullptr},
                                           {base::kCustomProfiles, "3.rdx", "3a.rdx"},
                                           {base::kCustomSheets, "4.rdx", "4a.rdx"},
                                           {base::kCustomParts, "5.rdx", "5a.rdx"}};
    // Supplies the target paths and working lists; the sources are read from the program folder
    // into these lists.
    DataSet data(dataFolder);
    for (const FamilyStep& step : kFamilySteps) {
        std::vector<FamilyRecord>& families = data.families(step.category);
        readFamilyFile(source / step.familySource, step.category, families, asker);
        if (step.pictureSource) readFamilyPictureFile(source / step.pictureSource, families, asker);
        written(writeFamilyFile(data.familyFilePath(step.category), step.category, families),
                familyFileName(step.category));
        if (step.pictureSource)
            written(writeFamilyPictureFile(data.pictureFilePath(step.category), families),
                    pictureFileName(step.category));
    }

    readIdCounters(source / "uidc.rdx", data.idCounters(), asker);
    written(writeIdCounters(data.idCounterPath(), data.idCounters()), kIdCounterFileName);

    units::UnitTable rates(units::UnitKind::Currency);
    loadUnitTable(source / "units_priceconv.rdx", rates, asker);
    written(writeExchangeRateTable(dataFolder / kExchangeRateFileName, rates), kExchangeRateFileName);

    if (!failed.empty() && error) *error = "not written: " + failed;
    return failed.empty();
}

bool carryDataSetOver(const std::filesystem::path& oldFolder, const std::filesystem::path& newFolder,
                      base::Asker& asker, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(newFolder, ec);
    std::string failed;
    const auto missing = [&](std::string_view name) {
        return !std::filesystem::exists(newFolder / name, ec);
    };
    const auto written = [&](bool done, std::string_view name) {
        if (done) return;
        if (!failed.empty()) failed += ", ";
        failed += name;
    };

    if (missing(kMaterialFileName)) {
        std::vector<MaterialRecord> materials;
        readMaterialTable(oldFolder / kMaterialFileName, materials, asker);
        written(writeMaterialTable(newFolder / kMaterialFileName, materials), kMaterialFileName);
    }
    // Used for its paths only; its own lists stay empty, and the old files are read into the lists
    // of `to`.
    const DataSet from(oldFolder);
    DataSet to(newFolder);
    for (int category : base::kTableCategories) {
        const std::string_view familyName = familyFileName(category);
        const std::string_view pictureName = pictureFileName(category);
        // Both files are checked before either is written, and a category with both present is not
        // read at all.
        const bool family = missing(familyName);
        const bool pictures = !pictureName.empty() && missing(pictureName);
        if (!family && !pictures) continue;
        std::vector<FamilyRecord>& families = to.families(category);
        // Needed even when only the picture list is missing, because its reader and writer both
        // work on the families. With c_parts.rdb present and c_parts_gfx.txt missing, both old
        // files are read but only the picture list is written.
        readFamilyFile(from.familyFilePath(category), category, families, asker);
        if (!pictureName.empty()) readFamilyPictureFile(from.pictureFilePath(category), families, asker);
        if (family) written(writeFamilyFile(to.familyFilePath(category), category, families), familyName);
        if (pictures) written(writeFamilyPictureFile(to.pictureFilePath(category), families), pictureName);
    }
    if (missing(kIdCounterFileName)) {
        readIdCounters(from.idCounterPath(), to.idCounters(), asker);
        written(writeIdCounters(to.idCounterPath(), to.idCounters()), kIdCounterFileName);
    }
    if (missing(kExchangeRateFileName)) {
        units::UnitTable rates(units::UnitKind::Currency);
        loadUnitTable(oldFolder / kExchangeRateFileName, rates, asker);
        written(writeExchangeRateTable(newFolder / kExchangeRateFileName, rates), kExchangeRateFileName);
    }
    // `error` is left untouched on success. After a partial failure a repeated call tries only the
    // files still missing.
    if (!failed.empty() && error) *error = "not written: " + failed;
    return failed.empty();
}

} // namespace ponderix::storage
