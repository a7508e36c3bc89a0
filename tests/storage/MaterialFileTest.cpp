#include "storage/MaterialFile.h"

#include "support/DataSetFixtures.h"
#include "support/ScriptedAsker.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <unistd.h>

using namespace ponderix;
using storage::MaterialRecord;
using test::ScriptedAsker;
using test::TempDir;

namespace {

using Cells = std::array<std::string, 8>;

TEST(MaterialTable, ReadsEveryNonEmptyLineAsAMaterial) {
    TempDir dir;
    ScriptedAsker asker;
    std::vector<MaterialRecord> table;
    const auto path = dir.write(
        "material.rdb", "S235JR\t-\t7.85\t1\t-\t-\t-\t-\r\n"
                        "\r\n"
                        "AlMg3\tAluminium | Knetlegierung\t2.66\t2\t70000\t27000\twei\xDF\t0.0000238\r\n"
                        "Holz\t\t0.5\r"
                        "Lang\ta\tb\tc\td\te\tf\tg\th\ti\n");
    ASSERT_TRUE(storage::readMaterialTable(path, table, asker));
    EXPECT_TRUE(asker.messages().empty());
    ASSERT_EQ(table.size(), 4u);
    // "-" in the moduli and the expansion coefficient reads as "0"; the texts keep their "-".
    EXPECT_EQ(table[0].cells, (Cells{"S235JR", "-", "7.85", "1", "0", "0", "-", "0"}));
    EXPECT_EQ(table[1].cells, (Cells{"AlMg3", "Aluminium | Knetlegierung", "2.66", "2", "70000", "27000",
                                     "weiß", "0.0000238"}));
    EXPECT_EQ(table[2].cells, (Cells{"Holz", "", "0.5", "", "", "", "", ""}));     // a short line
    EXPECT_EQ(table[3].cells, (Cells{"Lang", "a", "b", "c", "d", "e", "f", "g"})); // cells beyond 8 ignored
}

TEST(MaterialTable, FileWithoutMaterialsKeepsTheLoadedTable) {
    TempDir dir;
    ScriptedAsker asker;
    std::vector<MaterialRecord> table = {test::makeMaterial(1)};
    EXPECT_TRUE(storage::readMaterialTable(dir.write("m.rdb", ""), table, asker));
    EXPECT_TRUE(storage::readMaterialTable(dir.write("m.rdb", "\r\n\r\n"), table, asker));
    EXPECT_EQ(table, std::vector<MaterialRecord>{test::makeMaterial(1)});
    EXPECT_TRUE(asker.messages().empty());
}

TEST(MaterialTable, MissingFileShowsMessage119AndKeepsTheTable) {
    TempDir dir;
    ScriptedAsker asker;
    std::vector<MaterialRecord> table = {test::makeMaterial(1)};
    EXPECT_FALSE(storage::readMaterialTable(dir / "material.rdb", table, asker));
    EXPECT_FALSE(storage::readMaterialTable(dir.path(), table, asker)); // a folder is no table
    EXPECT_EQ(table.size(), 1u);
    ASSERT_EQ(asker.numbers(), (std::vector<int>{119, 119}));
    EXPECT_TRUE(asker.messages()[0].arguments().empty());
    EXPECT_EQ(asker.messages()[0].icon(), base::MessageIcon::Error);
    EXPECT_EQ(asker.messages()[0].pieces().size(), 3u); // line 1, line break, line 2
}

// The reader of a file and the reader of bytes in memory, which must agree.
using TableReader = std::function<bool(const std::string&, std::vector<MaterialRecord>&, ScriptedAsker&)>;
std::vector<std::pair<const char*, TableReader>> bothReaders(TempDir& dir) {
    return {{"file",
             [&dir](const std::string& bytes, std::vector<MaterialRecord>& table, ScriptedAsker& asker) {
                 return storage::readMaterialTable(dir.write("material.rdb", bytes), table, asker);
             }},
            {"bytes", [](const std::string& bytes, std::vector<MaterialRecord>& table, ScriptedAsker& asker) {
                 return storage::parseMaterialTable(bytes, table, asker);
             }}};
}

std::string materialLine(int n, int tabs) {
    std::string line = "Werkstoff " + std::to_string(n);
    for (int k = 0; k < tabs; ++k)
        line += "\t" + std::to_string(k);
    return line + "\r\n";
}

TEST(MaterialTable, ALineWithMoreThan99TabsRefusesTheFileWithMessage128) {
    TempDir dir;
    for (const auto& [name, read] : bothReaders(dir)) {
        SCOPED_TRACE(name);
        ScriptedAsker asker;
        std::vector<MaterialRecord> table = {test::makeMaterial(1)};
        // 99 TABs (100 cells) are a valid line; the cells beyond the eighth are not material cells.
        ASSERT_TRUE(read(materialLine(1, 7) + materialLine(2, 99), table, asker));
        EXPECT_TRUE(asker.messages().empty());
        ASSERT_EQ(table.size(), 2u);
        EXPECT_EQ(table[1][MaterialRecord::kWKoeff], "6");

        // One TAB more anywhere in the file, even behind the capacity of the table: nothing is taken.
        table = {test::makeMaterial(1)};
        std::string bytes;
        for (int n = 1; n <= 2100; ++n)
            bytes += materialLine(n, n == 2050 ? 100 : 7);
        EXPECT_FALSE(read(bytes, table, asker));
        EXPECT_FALSE(read(materialLine(1, 7) + materialLine(2, 100), table, asker));
        EXPECT_EQ(table, std::vector<MaterialRecord>{test::makeMaterial(1)});
        ASSERT_EQ(asker.numbers(), (std::vector<int>{128, 128}));
        EXPECT_EQ(asker.messages()[0].arguments(), std::vector<std::string>{"1"});
        EXPECT_EQ(asker.messages()[0].icon(), base::MessageIcon::Error);
    }
}

TEST(MaterialTable, AtMost1999MaterialsAreLoadedAndTheRestIsReported) {
    TempDir dir;
    for (const auto& [name, read] : bothReaders(dir)) {
        SCOPED_TRACE(name);
        std::string bytes;
        for (int n = 1; n <= 1999; ++n)
            bytes += materialLine(n, 7);
        ScriptedAsker asker;
        std::vector<MaterialRecord> table;
        ASSERT_TRUE(read(bytes, table, asker));
        EXPECT_EQ(table.size(), 1999u);
        EXPECT_TRUE(asker.messages().empty());

        bytes += "\r\n" + materialLine(2000, 7) + materialLine(2001, 3);
        table.clear();
        ASSERT_TRUE(read(bytes, table, asker));
        ASSERT_EQ(table.size(), 1999u);
        EXPECT_EQ(table.front()[MaterialRecord::kBez1], "Werkstoff 1");
        EXPECT_EQ(table.back()[MaterialRecord::kBez1], "Werkstoff 1999");
        ASSERT_EQ(asker.numbers(), std::vector<int>{120});
        const base::Message& message = asker.messages()[0];
        EXPECT_EQ(message.icon(), base::MessageIcon::Warning);
        EXPECT_EQ(message.arguments(), (std::vector<std::string>{"2001", "1999"}));
        EXPECT_EQ(message.body(nullptr), "[message 120, line 1]2001[message 120, line 2]\n"
                                         "[message 120, line 3]1999[message 120, line 4]");
    }
}

TEST(MaterialTable, WriterTrimsCellsAndWritesADashForEmptyOnes) {
    MaterialRecord material;
    material.cells = {"  S235  ", "", "7.85 ", " ", "210000", "81000", "zwei\r\nZeilen\tund TAB", "Maß ×"};
    EXPECT_EQ(storage::materialTableBytes({material}),
              "S235\t-\t7.85\t-\t210000\t81000\tzwei | Zeilen und TAB\tMa\xDF \xD7\r\n");
}

TEST(MaterialTable, RoundTripsBytesAndRecords) {
    TempDir dir;
    std::vector<MaterialRecord> table;
    for (int n = 1; n <= 5; ++n)
        table.push_back(test::makeMaterial(n));
    table[2][MaterialRecord::kBem] = "-";
    const auto path = dir / "material.rdb";
    ASSERT_TRUE(storage::writeMaterialTable(path, table));
    const std::string first = TempDir::read(path);
    ScriptedAsker asker;
    std::vector<MaterialRecord> read;
    ASSERT_TRUE(storage::readMaterialTable(path, read, asker));
    EXPECT_EQ(read, table);
    ASSERT_TRUE(storage::writeMaterialTable(path, read));
    EXPECT_EQ(TempDir::read(path), first);
}

TEST(MaterialTable, WriteFailureLeavesTheOldFile) {
    TempDir dir;
    const std::vector<MaterialRecord> table = {test::makeMaterial(1)};
    std::string error;
    // A non-empty folder in the target's place cannot be replaced, whoever runs the test.
    std::filesystem::create_directories(dir / "busy.rdb");
    dir.write("busy.rdb/inside", "x");
    EXPECT_FALSE(storage::writeMaterialTable(dir / "busy.rdb", table, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(TempDir::read(dir / "busy.rdb" / "inside"), "x");
    EXPECT_FALSE(storage::writeMaterialTable(dir / "no" / "material.rdb", table));
    const auto path = dir.write("material.rdb", "old\r\n");
    namespace fs = std::filesystem;
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    EXPECT_TRUE(test::runUnprivileged([&] { return !storage::writeMaterialTable(path, table); }));
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(TempDir::read(path), "old\r\n");
}

} // namespace
