/*
 * Runs the storage layer against real files in temporary folders: first the category files of a
 * DataSet, then the exchange-rate table, then the import of default data. A DataSet is filled in
 * memory, saved, and checked twice, once by the exact bytes on disk and once through a second
 * reader, so a change of file format shows up here. Expected problems are read from a
 * ScriptedAsker as message numbers in the order they were raised, while write failures come back
 * as a false result and an error text. The import tests build their sources with the same writers
 * and read the targets back through DataSet, so they depend on what the earlier tests establish.
 */
#include "storage/DataSetFiles.h"
#include "storage/SafeFile.h"

#include "storage/UnitTableFile.h"
#include "support/DataSetFixtures.h"
#include "support/ScriptedAsker.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"
#include "units/UnitTable.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace ponderix;
using storage::Combination;
using storage::DataSet;
using storage::FamilyRecord;
using test::ScriptedAsker;
using test::TempDir;

namespace {

namespace fs = std::filesystem;

// A message without arguments yields an empty text, so a comparison fails normally instead of
// reading past the end of the list.
std::string argumentOf(const base::Message& message) {
    const auto arguments = message.arguments();
    return arguments.empty() ? "" : arguments[0];
}

// The 109 messages carry the path of the file in parentheses; the expected texts are built the
// same way.
std::string inParens(const fs::path& path) {
    return "(" + path.string() + ")";
}

// Five user-defined families with pictures, and counters, saved into `folder` as category `category`.
DataSet savedSet(const fs::path& folder, int category) {
    DataSet set(folder);
    auto& families = set.families(category);
    // The ids run from 1 while positions in the list run from 0, so family 2 stands at position 1.
    // The tests that remove a family rely on this offset.
    for (int f = 1; f <= 5; ++f) {
        families.push_back(test::makeFamily(f, 2, 2, 3));
        families.back().drawingPath = "zeichnung" + std::to_string(f) + ".bmp";
        // Family 3 gets no button picture, to show how an empty path is stored: as "-", so that
        // its line in the picture list is kept.
        families.back().buttonPath = f == 3 ? "" : "knopf" + std::to_string(f) + ".bmp";
    }
    // One counter for each of the categories 2, 3, 5, 6 and 7, in that order; category 4 has none.
    set.idCounters().values = {1, 2, 5, 4, 5};
    ScriptedAsker asker;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns a DataSet.
    EXPECT_TRUE(set.saveCategory(category, asker));
    EXPECT_TRUE(asker.messages().empty());
    return set;
}

TEST(DataSet, SaveWritesTheCategoryFilesAndLoadReadsThemBack) {
    TempDir dir;
    const DataSet saved = savedSet(dir.path(), 5);
    for (const char* name : {"c_profile.rdb", "c_profile_gfx.txt", "uidc.txt"})
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    // Saving category 5 writes its own family file and leaves the other categories' files alone.
    EXPECT_FALSE(fs::exists(dir / "c_sheets.rdb"));
    // The button path of family 3 was empty: the list now says "-", as the file does.
    EXPECT_EQ(saved.families(5)[2].buttonPath, "-");

    // A second DataSet on the same folder starts with empty lists, so what it holds after the load
    // can come from the files alone.
    DataSet loaded(dir.path());
    ScriptedAsker asker;
    ASSERT_TRUE(loaded.loadCategory(5, asker));
    EXPECT_TRUE(asker.messages().empty());
    EXPECT_EQ(loaded.families(5), saved.families(5));
    EXPECT_EQ(loaded.idCounters(), saved.idCounters());
    EXPECT_TRUE(loaded.families(6).empty());
}

TEST(DataSet, SaveReadsBackTheNormalisedCells) {
    TempDir dir;
    DataSet set(dir.path());
    set.families(7).push_back(test::makeFamily(1, 1, 1, 1));
    // A price unit of "0" is stored as "6", and the list in memory takes over the stored form.
    // After a save the caller must therefore expect cells to differ from what was set.
    set.families(7)[0].combinations[0].set(Combination::kBasicpriceunitNr, "0");
    ScriptedAsker asker;
    ASSERT_TRUE(set.saveCategory(7, asker));
    EXPECT_EQ(set.families(7)[0].combinations[0][Combination::kBasicpriceunitNr], "6");
}

TEST(DataSet, RemovingFamilyTwoOfFiveWritesFourBlocksAndFourPicturePairs) {
    TempDir dir;
    DataSet set = savedSet(dir.path(), 6);
    ScriptedAsker asker;
    // The third argument is the position of the family to leave out, counted from 0: 1 drops the
    // family with id 2. The list in memory shrinks along with the files.
    ASSERT_TRUE(set.saveCategory(6, asker, 1));
    EXPECT_TRUE(asker.messages().empty());
    const auto& families = set.families(6);
    ASSERT_EQ(families.size(), 4u);
    // Families 3 and 4 are now the second and third, with their pictures.
    EXPECT_EQ(families[0].id, "1");
    EXPECT_EQ(families[1].id, "3");
    EXPECT_EQ(families[2].id, "4");
    EXPECT_EQ(families[2].drawingPath, "zeichnung4.bmp");
    EXPECT_EQ(families[3].buttonPath, "knopf5.bmp");
    const std::string file = TempDir::read(dir / "c_sheets.rdb");
    // The first line of a family file holds its tag, a tab and the number of families, which has
    // to follow the removal from 5 to 4.
    EXPECT_EQ(file.substr(0, file.find('\r')), "KTR070-CSheets\t4");
    // Each family takes two lines, drawing then button, matched to the families by position alone.
    // Both lines of family 2 must go together, or every later family would get the wrong pictures.
    EXPECT_EQ(TempDir::read(dir / "c_sheets_gfx.txt"),
              "zeichnung1.bmp\r\nknopf1.bmp\r\nzeichnung3.bmp\r\n-\r\nzeichnung4.bmp\r\nknopf4.bmp\r\n"
              "zeichnung5.bmp\r\nknopf5.bmp\r\n");
}

TEST(DataSet, NewFamilyIdRaisesTheCounterOfTheUserDefinedCategory) {
    TempDir dir;
    // The third counter belongs to category 5 and the fifth to category 7, which stands at the
    // largest 32-bit value and so has no next id.
    dir.write("uidc.txt", "sprofil_uidc:,\"3\"\r\nssheet_uidc:,\"4\"\r\ncprofil_uidc:,\"17\"\r\n"
                          "csheet_uidc:,\"0\"\r\ncparts_uidc:,\"2147483647\"\r\n");
    // A header with the count 0 and an empty picture list are a valid empty category; the load
    // succeeds without a message.
    dir.write("c_profile.rdb", "KTR070-CProfile\t0\r\n");
    dir.write("c_profile_gfx.txt", "");
    DataSet set(dir.path());
    ScriptedAsker asker;
    ASSERT_TRUE(set.loadCategory(5, asker));
    // The id is the raised counter as text: 17 becomes 18. The save further down then writes 18 to
    // the counter file and leaves the other four values as they were.
    EXPECT_EQ(set.newFamilyId(5), "18");
    FamilyRecord family = test::makeFamily(18, 1, 1, 1);
    set.families(5).push_back(family);
    ASSERT_TRUE(set.saveCategory(5, asker));
    EXPECT_EQ(TempDir::read(dir / "uidc.txt"),
              "sprofil_uidc:,\"3\"\r\nssheet_uidc:,\"4\"\r\ncprofil_uidc:,\"18\"\r\n"
              "csheet_uidc:,\"0\"\r\ncparts_uidc:,\"2147483647\"\r\n");
    EXPECT_TRUE(asker.messages().empty());
    // Standard categories are never raised; a counter at its limit cannot be.
    EXPECT_EQ(set.newFamilyId(2), std::nullopt);
    EXPECT_EQ(set.newFamilyId(3), std::nullopt);
    EXPECT_EQ(set.newFamilyId(4), std::nullopt);
    EXPECT_EQ(set.newFamilyId(7), std::nullopt);
    // The refused requests have changed nothing. This is compared before category 6 is asked,
    // since that call raises the fourth counter from 0 to 1.
    EXPECT_EQ(set.idCounters().values, (std::array<std::int32_t, 5>{3, 4, 18, 0, 2147483647}));
    EXPECT_EQ(set.newFamilyId(6), "1");
}

TEST(DataSet, LoadingFromAnEmptyFolderReportsEveryMissingFileOnce) {
    TempDir dir;
    DataSet set(dir.path());
    // Put in before the load to show that a failed load empties the list rather than leaving the
    // earlier families in place.
    set.families(7).push_back(test::makeFamily(1, 1, 1, 1));
    ScriptedAsker asker;
    EXPECT_FALSE(set.loadCategory(7, asker));
    EXPECT_TRUE(set.families(7).empty());
    // A missing file does not stop the load: the family file, the picture list and the counters
    // are each tried and reported, in this order.
    ASSERT_EQ(asker.numbers(), (std::vector<int>{109, 109, 109}));
    EXPECT_EQ(argumentOf(asker.messages()[0]), inParens(dir / "c_parts.rdb"));
    EXPECT_EQ(argumentOf(asker.messages()[1]), inParens(dir / "c_parts_gfx.txt"));
    EXPECT_EQ(argumentOf(asker.messages()[2]), inParens(dir / "uidc.txt"));

    ScriptedAsker standard;
    EXPECT_FALSE(set.loadCategory(2, standard)); // no picture list for standard profiles
    ASSERT_EQ(standard.numbers(), (std::vector<int>{109, 109}));
    EXPECT_EQ(argumentOf(standard.messages()[0]), inParens(dir / "s_profile.rdb"));

    ScriptedAsker none;
    EXPECT_FALSE(set.loadCategory(4, none)); // extra bodies have no files
    EXPECT_TRUE(none.messages().empty());
    // Category 4 has no list of its own, so a family added to what the call returns is gone at the
    // next call.
    set.families(4).push_back(test::makeFamily(1, 1, 1, 1));
    EXPECT_TRUE(set.families(4).empty());
}

TEST(DataSet, FailedSaveReplacesNeitherFileAndKeepsTheLists) {
    TempDir dir;
    DataSet set = savedSet(dir.path(), 5);
    const std::string pictures = TempDir::read(dir / "c_profile_gfx.txt");
    const std::string counters = TempDir::read(dir / "uidc.txt");
    // The family file's place is taken by a non-empty folder: it cannot be replaced, even by root.
    fs::remove(dir / "c_profile.rdb");
    fs::create_directories(dir / "c_profile.rdb");
    dir.write("c_profile.rdb/inside", "x");
    const auto before = set.families(5);
    ScriptedAsker asker;
    std::string error;
    // Position 0 asks for family 1 to be dropped, so a picture list replaced in spite of the
    // failure would differ from the bytes kept above. The reason arrives in the error text, not as
    // a message.
    EXPECT_FALSE(set.saveCategory(5, asker, 0, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(asker.messages().empty());
    EXPECT_EQ(TempDir::read(dir / "c_profile_gfx.txt"),
              pictures); // not replaced by the list without family 1
    EXPECT_EQ(TempDir::read(dir / "uidc.txt"), counters);
    EXPECT_EQ(set.families(5), before);
    // A failed save must also clear away the temporary files it wrote before the replacement.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_FALSE(storage::isTemporaryFileName(entry.path().filename().string())) << entry.path();
}

TEST(DataSet, SaveIntoAMissingOrReadOnlyFolderFails) {
    TempDir dir;
    // Two levels are missing, and the save creates neither of them; the import of default data, in
    // contrast, creates its target folder.
    DataSet set(dir / "no" / "folder");
    set.families(2).push_back(test::makeFamily(1, 1, 1, 1));
    ScriptedAsker asker;
    EXPECT_FALSE(set.saveCategory(2, asker));
    EXPECT_FALSE(fs::exists(dir / "no"));
    DataSet saved = savedSet(dir.path(), 2);
    const std::string old = TempDir::read(dir / "s_profile.rdb");
    // Without write permission on the folder no entry can be created or replaced in it. Read and
    // search permission stay, for other users too, so that the files can still be reached.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    // One family fewer, so that a save that got through would change the bytes compared at the
    // end.
    saved.families(2).pop_back();
    // Folder permissions do not hold back root, so the save runs without those rights. The
    // function returns true when the save failed.
    EXPECT_TRUE(test::runUnprivileged([&] { return !saved.saveCategory(2, asker); }));
    // Write permission is needed again before the entries of the temporary folder can be deleted.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(TempDir::read(dir / "s_profile.rdb"), old);
}

TEST(ExchangeRateTable, WritesSixTrimmedCellsPerRowAndReadsBack) {
    units::UnitTable rates(units::UnitKind::Currency);
    rates.addRow({"EUR", 1.0, "1", "Euro", "", " EUR "});
    // The number 1.08 and the text "1.0812" differ on purpose: the file gets the text, and reading
    // it back gives the factor 1.0812. The blanks around the cells are trimmed.
    rates.addRow({" USD", 1.08, "1.0812", "US-Dollar ", "13.12.2026", "USD"});
    rates.addRow({"", 0.0, "", "", "", ""});
    const std::string bytes = "1\tEUR\t1\tEuro\t-\tEUR\r\n"
                              "2\tUSD\t1.0812\tUS-Dollar\t13.12.2026\tUSD\r\n"
                              "3\t-\t-\t-\t-\t-\r\n";
    EXPECT_EQ(storage::exchangeRateTableBytes(rates), bytes);
    TempDir dir;
    const auto path = dir / "units_priceconv.rdb";
    ASSERT_TRUE(storage::writeExchangeRateTable(path, rates));
    EXPECT_EQ(TempDir::read(path), bytes);
    ScriptedAsker asker;
    units::UnitTable read(units::UnitKind::Currency);
    ASSERT_TRUE(storage::loadUnitTable(path, read, asker));
    EXPECT_EQ(read.rowCount(), 3);
    // Rows are counted from 1, so row 2 is USD, as in the first cell of its line.
    EXPECT_DOUBLE_EQ(read.factor(2), 1.0812);
    EXPECT_EQ(read.row(2).date, "13.12.2026");
    EXPECT_EQ(storage::exchangeRateTableBytes(read), bytes);
}

// Default data import.

const char* const kTargets[] = {"material.rdb",      "s_profile.rdb", "s_sheets.rdb",       "c_profile.rdb",
                                "c_profile_gfx.txt", "c_sheets.rdb",  "c_sheets_gfx.txt",   "c_parts.rdb",
                                "c_parts_gfx.txt",   "uidc.txt",      "units_priceconv.rdb"};

TEST(DefaultDataImport, CopiesEveryDefaultFileThroughItsReaderAndWriter) {
    TempDir program;
    fs::create_directories(program / "rdx");
    // Sources as an installation brings them: a material with "-" moduli, standard and user-defined
    // families (one parts combination with price unit "0"), pictures, counters and rates.
    std::vector<storage::MaterialRecord> materials = {test::makeMaterial(1), test::makeMaterial(2)};
    // The "-" arrives as "0" in the target, which shows that the table passes through reader and
    // writer and is not copied byte for byte.
    materials[1][storage::MaterialRecord::kEmodul] = "-";
    ASSERT_TRUE(storage::writeMaterialTable(program / "rdx/9b.rdx", materials));
    ASSERT_TRUE(storage::writeFamilyFile(program / "rdx/0b.rdx", 2, {test::makeFamily(1, 2, 2, 2)}));
    ASSERT_TRUE(storage::writeFamilyFile(program / "rdx/1b.rdx", 3, {test::makeFamily(1, 1, 3, 2)}));
    ASSERT_TRUE(storage::writeFamilyFile(program / "rdx/3.rdx", 5, {test::makeFamily(4, 1, 1, 1)}));
    std::string parts =
        storage::familyFileBytes(7, {test::makeFamily(8, 1, 2, 3), test::makeFamily(9, 1, 1, 1)});
    // Both texts are 8 characters long, so just the unit cell of the first match changes, from 2
    // to 0. If the fixture's price or unit changes, the search finds nothing and replace throws.
    parts.replace(parts.find("\t12.5\t2\t"), 8, "\t12.5\t0\t");
    program.write("rdx/5.rdx", parts);
    program.write("rdx/3a.rdx", "p.bmp\r\n-\r\n");
    program.write("rdx/5a.rdx", "a.bmp\r\nb.bmp\r\nc.bmp\r\nd.bmp\r\n");
    program.write("rdx/uidc.rdx", "sprofil_uidc:,\"1\"\r\nssheet_uidc:,\"1\"\r\ncprofil_uidc:,\"4\"\r\n"
                                  "csheet_uidc:,\"0\"\r\ncparts_uidc:,\"9\"\r\n");
    program.write("rdx/units_priceconv.rdx",
                  "1\tEUR\t1\tEuro\t-\tEUR\r\n2\tUSD\t1.08\tUS-Dollar\t-\tUSD\r\n");
    // The sheets' family file 4.rdx and its list 4a.rdx are missing: their targets are written empty.

    TempDir user;
    const fs::path data = user / "Ponderix" / "data";
    fs::create_directories(data);
    for (const char* target : kTargets)
        user.write(std::string("Ponderix/data/") + target, "old contents\r\n");

    ScriptedAsker asker;
    std::string error;
    // Missing sources are reported but do not make the import fail; the result is about writing
    // the targets.
    EXPECT_TRUE(storage::importDefaultData(program.path(), data, asker, &error)) << error;
    ASSERT_EQ(asker.numbers(), (std::vector<int>{109, 109}));
    EXPECT_EQ(argumentOf(asker.messages()[0]), inParens(program / "rdx" / "4.rdx"));
    EXPECT_EQ(argumentOf(asker.messages()[1]), inParens(program / "rdx" / "4a.rdx"));

    // Every target was replaced and reads back without a message.
    for (const char* target : kTargets)
        EXPECT_NE(TempDir::read(data / target), "old contents\r\n") << target;
    ScriptedAsker reading;
    std::vector<storage::MaterialRecord> readMaterials;
    ASSERT_TRUE(storage::readMaterialTable(data / "material.rdb", readMaterials, reading));
    EXPECT_EQ(readMaterials[1][storage::MaterialRecord::kEmodul], "0");
    DataSet set(data);
    for (int category : {2, 3, 5, 6, 7})
        EXPECT_TRUE(set.loadCategory(category, reading)) << category;
    EXPECT_TRUE(reading.messages().empty());
    EXPECT_EQ(set.families(2).size(), 1u);
    EXPECT_EQ(set.families(3)[0].sizes.size(), 3u);
    EXPECT_TRUE(set.families(6).empty());
    // An empty category still gets its header with the count 0, whereas an empty picture list is a
    // file of no bytes. Category 6 loads from this pair without a message.
    EXPECT_EQ(TempDir::read(data / "c_sheets.rdb"), "KTR070-CSheets\t0\r\n");
    EXPECT_EQ(TempDir::read(data / "c_sheets_gfx.txt"), "");
    ASSERT_EQ(set.families(7).size(), 2u);
    EXPECT_EQ(set.families(7)[0].combinations[0][Combination::kBasicpriceunitNr], "6"); // normalised copy
    EXPECT_EQ(set.families(7)[1].buttonPath, "d.bmp");
    EXPECT_EQ(set.families(5)[0].drawingPath, "p.bmp");
    EXPECT_EQ(set.idCounters().values, (std::array<std::int32_t, 5>{1, 1, 4, 0, 9}));
    // The source is already in the form the writer produces, with "-" for empty cells, so here the
    // bytes come out equal.
    EXPECT_EQ(TempDir::read(data / "units_priceconv.rdb"),
              TempDir::read(program / "rdx/units_priceconv.rdx"));
}

TEST(DefaultDataImport, WithoutSourcesEveryReaderReportsAndEmptyTablesAreWritten) {
    TempDir program;
    TempDir user;
    const fs::path data = user / "new" / "data"; // created by the import
    ScriptedAsker asker;
    EXPECT_TRUE(storage::importDefaultData(program.path(), data, asker));
    // Material table 119; five family files, three picture lists and the counters 109 with their
    // paths; the exchange-rate table 109 from the table reader.
    ASSERT_EQ(asker.numbers(), (std::vector<int>{119, 109, 109, 109, 109, 109, 109, 109, 109, 109, 109}));
    const fs::path rdx = program / "rdx";
    const std::vector<fs::path> reported = {rdx / "0b.rdx", rdx / "1b.rdx", rdx / "3.rdx",
                                            rdx / "3a.rdx", rdx / "4.rdx",  rdx / "4a.rdx",
                                            rdx / "5.rdx",  rdx / "5a.rdx", rdx / "uidc.rdx"};
    // Message 0 is the 119 of the material table, so the nine paths start at message 1; the last
    // message, for the exchange rates, is checked by its number alone.
    for (std::size_t i = 0; i < reported.size(); ++i)
        EXPECT_EQ(argumentOf(asker.messages()[i + 1]), inParens(reported[i]));
    for (const char* target : kTargets)
        EXPECT_TRUE(fs::is_regular_file(data / target)) << target;
    EXPECT_EQ(TempDir::read(data / "material.rdb"), "");
    EXPECT_EQ(TempDir::read(data / "s_profile.rdb"), "KTR070-SProfile\t0\r\n");
    EXPECT_EQ(TempDir::read(data / "c_parts_gfx.txt"), "");
    // Without a source the counters are written as zeros, so the file has its five lines and can
    // be loaded.
    EXPECT_EQ(TempDir::read(data / "uidc.txt"),
              "sprofil_uidc:,\"0\"\r\nssheet_uidc:,\"0\"\r\ncprofil_uidc:,\"0\"\r\n"
              "csheet_uidc:,\"0\"\r\ncparts_uidc:,\"0\"\r\n");
    EXPECT_EQ(TempDir::read(data / "units_priceconv.rdb"), "");
}

TEST(DefaultDataImport, ReportsTargetsThatCouldNotBeWritten) {
    TempDir program;
    TempDir user;
    // A folder with something in it takes the place of the counter file, which therefore cannot be
    // replaced.
    fs::create_directories(user / "uidc.txt");
    user.write("uidc.txt/inside", "x");
    ScriptedAsker asker;
    std::string error;
    EXPECT_FALSE(storage::importDefaultData(program.path(), user.path(), asker, &error));
    // The error text has to name the target that failed, since the result is a single false for
    // the whole import.
    EXPECT_NE(error.find("uidc.txt"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(user / "units_priceconv.rdb")); // the import went on
}

} // namespace
