#include "storage/TableFile.h"

#include "base/Cp1252.h"
#include "base/NumberText.h"
#include "support/ScriptedAsker.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>

using namespace ponderix;
using storage::ReadTableFile;
using storage::TableFile;
using storage::WriteTableFile;
using test::ScriptedAsker;
using test::TempDir;

namespace {

std::vector<std::string> cellsOf(const TableFile& table, int row) {
    return table.rowCells(row);
}

TEST(ReadTableFile, ReadsNumberedRowsAndCells) {
    TempDir dir;
    ScriptedAsker asker;
    TableFile table;
    // Blank lines do not count; CR LF, lone CR and lone LF all end lines; empty middle and last cells.
    const auto path =
        dir.write("t.rdb", "1\tmm\t1000\tMillimeter\r\n\r\n2\ta\t\tb\r3\tx\t\n\n4\t\xB5m\t1e6\t\xD7\r\n");
    ASSERT_TRUE(ReadTableFile(path, '\t', table, asker));
    EXPECT_TRUE(asker.messages().empty());
    EXPECT_EQ(table.rowCount(), 4);
    EXPECT_EQ(table.cell(0, 0), "4");
    EXPECT_EQ(cellsOf(table, 1), (std::vector<std::string>{"1", "mm", "1000", "Millimeter"}));
    // Two adjacent separators enclose an empty cell, and a separator at the end of a line opens
    // one more, so "3\tx\t" in the next check gives three cells, not two.
    EXPECT_EQ(cellsOf(table, 2), (std::vector<std::string>{"2", "a", "", "b"}));
    EXPECT_EQ(cellsOf(table, 3), (std::vector<std::string>{"3", "x", ""}));
    // In the file these characters are the single bytes B5 and D7; in memory they are expected as
    // UTF-8.
    EXPECT_EQ(cellsOf(table, 4), (std::vector<std::string>{"4", "µm", "1e6", "×"}));
    EXPECT_EQ(table.cell(7, 4), ""); // beyond the row: empty, no out-of-bounds access
    EXPECT_EQ(table.cell(0, 99), "");
}

TEST(ReadTableFile, RowNumbersCompareNumerically) {
    TempDir dir;
    ScriptedAsker asker;
    TableFile table;
    EXPECT_TRUE(ReadTableFile(dir.write("a.rdb", "1\ta\r\n2.0\tb\r\n"), '\t', table, asker));
    EXPECT_EQ(table.rowCount(), 2);
    // a row number of up to nine characters that is not all digits is read as a number as a whole (a
    // sign or a letter among digits once overflowed the digit fast path)
    EXPECT_FALSE(ReadTableFile(dir.write("b.rdb", "1\ta\r\n-52333321\tb\r\n"), '\t', table, asker));
    EXPECT_EQ(asker.numbers(), std::vector<int>{129});
    EXPECT_TRUE(ReadTableFile(dir.write("c.rdb", "1\ta\r\n2x99999999\tb\r\n"), '\t', table, asker));
    EXPECT_EQ(table.rowCount(), 2);
}

// One refused file with the message number and arguments it must produce. The bytes are a
// std::string so that they can include a zero byte.
struct FailureCase {
    const char* name;
    std::string bytes;
    int message;
    std::vector<std::string> arguments;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// a dump of the object's bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadTableFileFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ReadTableFileFailure, RefusesTheFileAndLeavesNoRowCount) {
    TempDir dir;
    ScriptedAsker asker;
    TableFile table;
    table.setCell(0, 0, "17"); // a previous read's count must not survive
    EXPECT_FALSE(ReadTableFile(dir.write("t.rdb", GetParam().bytes), '\t', table, asker));
    EXPECT_EQ(table.rowCount(), 0);
    // This has to stop the test on a mismatch, because the checks below index the first message.
    ASSERT_EQ(asker.numbers(), std::vector<int>{GetParam().message});
    EXPECT_EQ(asker.messages()[0].arguments(), GetParam().arguments);
    EXPECT_EQ(asker.messages()[0].icon(), base::MessageIcon::Error);
}

// Gives separators + 1 cells, the row number included: line(1, 2) is "1\tc\tc\r\n" with three
// cells.
std::string line(int number, int separators) {
    std::string text = std::to_string(number);
    for (int i = 0; i < separators; ++i)
        text += "\tc";
    return text + "\r\n";
}

// Number 129 is expected when the first cell is not the next row number, counted from 1; 128 when
// the separator count is 0 or 100, with the row number as its argument. The garbage case passes
// its length 5 explicitly, since its first byte is zero and would otherwise end the string at
// once.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTableFileFailure,
    ::testing::Values(FailureCase{"WrongNumber", "1\ta\r\n3\tb\r\n", 129, {}},
                      FailureCase{"TextInsteadOfNumber", "1\ta\r\nx\tb\r\n", 129, {}},
                      FailureCase{"FirstRowNotOne", "0\ta\r\n", 129, {}},
                      FailureCase{"NoSeparator", "1\ta\r\n2\r\n", 128, {"2"}},
                      FailureCase{"HundredSeparators", line(1, 100), 128, {"1"}},
                      FailureCase{"BinaryGarbage", std::string("\x00\x01\xFF\t\x80", 5), 129, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Together with the case of 100 separators this pins both sides of the limit.
TEST(ReadTableFile, NinetyNineSeparatorsAreTheLimit) {
    TempDir dir;
    ScriptedAsker asker;
    TableFile table;
    ASSERT_TRUE(ReadTableFile(dir.write("t.rdb", line(1, 99)), '\t', table, asker));
    EXPECT_EQ(table.cellCount(1), 100);
}

// What a numbered table holds, computed line by line with the plain splitters: the cells of each row,
// or the message (and code) that refuses the file.
struct ExpectedTable {
    std::vector<std::vector<std::string>> rows;
    int message = 0;
    std::string code;
};

ExpectedTable expectedTable(std::string_view bytes) {
    ExpectedTable expected;
    const std::string text = base::cp1252ToUtf8(bytes);
    for (const std::string_view line : storage::splitLines(text)) {
        if (line.empty()) continue;
        const std::vector<std::string_view> cells = storage::splitCells(line, '\t');
        if (cells.size() > 100 || cells.size() == 1) {
            expected.message = 128;
            expected.code = cells.size() > 100 ? "1" : "2";
            return expected;
        }
        if (base::readNumber(cells[0]) != static_cast<double>(expected.rows.size() + 1)) {
            expected.message = 129;
            return expected;
        }
        expected.rows.emplace_back(cells.begin(), cells.end());
    }
    return expected;
}

TEST(ReadTableFile, AgreesWithALineByLineSplitOnRandomTables) {
    // Rows with every kind of line end, empty lines and cells, letters that decode to two bytes, now and
    // then a wrong or oddly written row number, a line without a TAB or with more than 99: the reader,
    // which scans eight bytes at a time, must find the same rows, cells and messages.
    std::mt19937 random(7);
    const char* const ends[] = {"\r\n", "\n", "\r", "\r\n\r\n", "\n\r"};
    const char* const pieces[] = {"", "a", "Tr\xE4ger", "12.5", " ", "\xD7\xB5", "abcdefghij", "-"};
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        const int rows = static_cast<int>(random() % 12);
        for (int r = 1; r <= rows; ++r) {
            const unsigned odd = random() % 60;
            bytes += odd == 0   ? std::to_string(r + 1)
                     : odd == 1 ? std::to_string(r) + ".0"
                                : std::to_string(r);
            const int separators = odd == 2 ? 0 : odd == 3 ? 100 : 1 + static_cast<int>(random() % 12);
            for (int c = 0; c < separators; ++c)
                bytes.append("\t").append(pieces[random() % std::size(pieces)]);
            if (r < rows || random() % 2) bytes += ends[random() % std::size(ends)];
        }
        const ExpectedTable expected = expectedTable(bytes);
        ScriptedAsker asker;
        TableFile table;
        const bool read = storage::ParseTableBytes(bytes, "t.rdb", '\t', table, asker);
        ASSERT_EQ(read, expected.message == 0) << round;
        if (!read) {
            ASSERT_EQ(asker.numbers(), std::vector<int>{expected.message}) << round;
            if (expected.message == 128) {
                EXPECT_EQ(asker.messages()[0].arguments().back(), expected.code);
            }
            continue;
        }
        ++accepted;
        ASSERT_EQ(table.rowCount(), static_cast<int>(expected.rows.size())) << round;
        for (int r = 1; r <= table.rowCount(); ++r)
            ASSERT_EQ(table.rowCells(r), expected.rows[static_cast<std::size_t>(r - 1)]) << round;
    }
    EXPECT_GT(accepted, 1000); // most tables are well formed
}

// No rows is a success with a count of 0, told apart from a refused file by the return value and
// the absence of a message.
TEST(ReadTableFile, EmptyFileHasNoRows) {
    TempDir dir;
    ScriptedAsker asker;
    TableFile table;
    EXPECT_TRUE(ReadTableFile(dir.write("t.rdb", ""), '\t', table, asker));
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_TRUE(asker.messages().empty());
}

TEST(ReadTableFile, MissingFileAndFolderReportMessage109) {
    TempDir dir;
    ScriptedAsker asker;
    TableFile table;
    EXPECT_FALSE(ReadTableFile(dir / "none.rdb", '\t', table, asker));
    EXPECT_FALSE(ReadTableFile(dir.path(), '\t', table, asker)); // a folder is not a table
    // Both reads share one asker, so the messages add up in call order.
    EXPECT_EQ(asker.numbers(), (std::vector<int>{109, 109}));
    // line 1, a line break, line 2
    const auto& pieces = asker.messages()[0].pieces();
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].line, 1);
    EXPECT_EQ(pieces[2].line, 2);
}

TEST(WriteTableFile, WritesRowsThatReadBackUnchanged) {
    TempDir dir;
    TableFile table;
    const std::vector<std::vector<std::string>> rows = {
        {"1", "mm²", "1000000", "Quadratmillimeter"}, {"2", "", "x", "Maß × 3"}, {"3", "a", "b", ""}};
    // Data rows start at 1, hence r + 1. Cell (0, 0) stays unset, as the writer is given its row
    // and column counts as arguments.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            table.setCell(c, r + 1, rows[r][c]);
    const auto path = dir / "w.rdb";
    ASSERT_TRUE(WriteTableFile(path, table, 3, 4));
    // The count in row 0 is not written, and an empty last cell still gets its separator.
    EXPECT_EQ(TempDir::read(path),
              "1\tmm\xB2\t1000000\tQuadratmillimeter\r\n2\t\tx\tMa\xDF \xD7 3\r\n3\ta\tb\t\r\n");
    ScriptedAsker asker;
    TableFile again;
    ASSERT_TRUE(ReadTableFile(path, '\t', again, asker));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(again.rowCells(r), rows[r - 1]);
    // write -> read -> write gives the same bytes
    ASSERT_TRUE(WriteTableFile(dir / "w2.rdb", again, 3, 4));
    EXPECT_EQ(TempDir::read(dir / "w2.rdb"), TempDir::read(path));
}

TEST(WriteTableFile, RowsChangedOrReadWithAnotherSeparatorAreWrittenCellByCell) {
    // Unchanged rows of a TAB-separated file are written from their text in one piece; a changed row and
    // every row of a file read with another separator, whose cells may hold TABs, go cell by cell.
    TempDir dir;
    ScriptedAsker asker;
    TableFile table;
    ASSERT_TRUE(
        ReadTableFile(dir.write("t.rdb", "1\ta\tMa\xDF\r\n2\tb\tc\r\n3\td\te\r\n"), '\t', table, asker));
    table.setCell(2, 2, "neu\tzwei");
    table.setCell(3, 3, "vier");
    ASSERT_TRUE(WriteTableFile(dir / "w.rdb", table, 3, 3));
    EXPECT_EQ(TempDir::read(dir / "w.rdb"), "1\ta\tMa\xDF\r\n2\tb\tneu zwei\r\n3\td\te\r\n");

    TableFile semicolons;
    ASSERT_TRUE(ReadTableFile(dir.write("s.rdb", "1;a\tb;c\r\n2;d;e\r\n"), ';', semicolons, asker));
    ASSERT_TRUE(WriteTableFile(dir / "s2.rdb", semicolons, 2, 3));
    EXPECT_EQ(TempDir::read(dir / "s2.rdb"), "1\ta b\tc\r\n2\td\te\r\n");
    EXPECT_TRUE(asker.messages().empty());
}

TEST(WriteTableFile, CellsCannotBreakTheLineStructure) {
    TempDir dir;
    TableFile table;
    table.setCell(0, 1, "1");
    table.setCell(1, 1, "two\tcells");
    table.setCell(2, 1, "first\r\nsecond\nthird");
    ASSERT_TRUE(WriteTableFile(dir / "w.rdb", table, 1, 3));
    // A tab inside a cell becomes a space and a line break becomes " | ", with CR LF counting as
    // one break.
    EXPECT_EQ(TempDir::read(dir / "w.rdb"), "1\ttwo cells\tfirst | second | third\r\n");
}

TEST(WriteTableFile, ReadOnlyFolderFailsAndLeavesTheOldFile) {
    TempDir dir;
    const auto path = dir.write("keep.rdb", "1\told\r\n");
    namespace fs = std::filesystem;
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    TableFile table;
    table.setCell(0, 1, "1");
    table.setCell(1, 1, "new");
    // Root ignores permission bits, so the write has to run without those rights to fail. The
    // lambda yields true only if the write failed and also filled in an error text.
    EXPECT_TRUE(test::runUnprivileged([&] {
        std::string error;
        return !WriteTableFile(path, table, 1, 2, nullptr, &error) && !error.empty();
    }));
    // Gives the owner write access again, without which the folder's entries could not be deleted.
    // The check above is an EXPECT, so this line is reached even when it fails.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(TempDir::read(path), "1\told\r\n");
}

TEST(WriteTableFile, MissingFolderIsAFailure) {
    TempDir dir;
    TableFile table;
    table.setCell(0, 1, "1");
    EXPECT_FALSE(WriteTableFile(dir / "no" / "such.rdb", table, 1, 1));
}

} // namespace

namespace {

TEST(WriteTableFile, TargetThatCannotBeReplacedIsAFailureAndLeavesNoTemporaryFile) {
    // A non-empty folder in the target's place cannot be replaced by a file, even for root.
    TempDir dir;
    std::filesystem::create_directories(dir / "busy.rdb");
    dir.write("busy.rdb/inside", "x");
    TableFile table;
    table.setCell(0, 1, "1");
    table.setCell(1, 1, "new");
    EXPECT_FALSE(WriteTableFile(dir / "busy.rdb", table, 1, 2));
    EXPECT_EQ(TempDir::read(dir / "busy.rdb" / "inside"), "x");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    // The iterator does not descend, so only busy.rdb itself counts; a leftover temporary file
    // beside it would make two.
    EXPECT_EQ(entries, 1);
}

} // namespace
