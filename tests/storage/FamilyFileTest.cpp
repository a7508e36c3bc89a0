/*
 * Pins the text format of the family files and of the picture lists by feeding literal bytes to
 * the storage functions and comparing the parsed records, the written bytes and the messages
 * reported. Parsing fills a caller's vector of FamilyRecord and reports problems through an asker;
 * here a ScriptedAsker records them, so a clean read is one that leaves its message list empty.
 * The category number passed along decides the header text, the number of families allowed and how
 * some cells are normalised. Many tests run in a circle: write, read, compare, write again. Later
 * tests cover the row types that hold the cells, malformed input, the capacities and the picture
 * lists.
 */
#include "storage/FamilyFile.h"

#include "base/NumberText.h"
#include "support/DataSetFixtures.h"
#include "support/ScriptedAsker.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ponderix;
using storage::Combination;
using storage::FamilyRecord;
using test::ScriptedAsker;
using test::TempDir;

namespace {

// A user-defined profile file as a user's data folder holds it: umlauts, "²", a TAB inside the
// designation line, empty combination cells, and one combination whose optimisation flag is set
// without a commercial mass (line 2 of the combinations).
const std::string kProfileFile =
    "KTR070-CProfile\t1\r\n"
    "7\r\n"
    "Rohr\tnahtlos\r\n"
    "R\xE4\r\n"
    "-Mat\t2\r\n"
    "M1\tS235\t-\t7.85\t1\t210000\t81000\t-\t0.000012\r\n"
    "M2\tAlMg3\tAlu | Knet\t2.66\t2\t70000\t27000\tweich\t0.0000238\r\n"
    "-Typ\t2\r\n"
    "1\tR 20 - S235\t-\t-\t10\t1\t2.47\t2.5\t0\t0\t0\t0\t0\t-\t1\t\t\t\t\r\n"
    "0\tR 20 - AlMg3\t\t\t0\t6\t0.85\t0\t0\t0\t0\t0\t0\t-\t1\t\t\t\t\r\n"
    "1\tR 30 - S235\tH\xE4ndler\t4711\t12.5\t2\t5.55\t5.6\t6000\t3\t5\t20\t0.5\tBem | "
    "zwei\t1\t14.12.2026\t1\t10110\t5000\r\n"
    "1\tR 30 - AlMg3\t-\t-\t0\t1\t1.9\t1.9\t0\t0\t0\t0\t0\t-\t0\t\t\t\t\r\n"
    "-Geo\t3\r\n"
    "0\t11\t1\r\n"
    "Bez\tQuerschnitt\tDurchmesser\r\n"
    "-\tAq\td\r\n"
    "-\tcm\xB2\tmm\r\n"
    "R 20\t3.14\t20\r\n"
    "R 30\t7.07\t30\r\n";

// Changes the first occurrence only and returns the text as it came when there is none, so a
// caller that relies on a change has to check for it.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The minimal block of a family: no material, no size, the designation column only.
std::string minimalBlock(int id) {
    // The order of the lines is the layout the parser walks through: id, designation, short
    // designation, materials, sizes, then the column count and four lines for the columns'
    // numbers, names, symbols and units. With 0 materials and 0 sizes no combination and no size
    // line follows.
    return std::to_string(id) + "\r\nF\r\nF\r\n-Mat\t0\r\n-Typ\t0\r\n-Geo\t1\r\n0\r\nBez\r\n-\r\n-\r\n";
}

// A line with n TABs gives n + 1 cells. Empty cells are kept, also the one behind a final TAB, so
// that the result can be indexed by field number.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        // In the last round tab is npos, and the count npos - start is still far beyond the text,
        // so substr simply takes the rest of the line.
        cells.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return cells;
        start = tab + 1;
    }
}

TEST(FamilyFile, ReadsEveryPartOfABlockByPosition) {
    ScriptedAsker asker;
    std::vector<FamilyRecord> families;
    // The 5 is the category. It matters even for plain reading, because the optimisation flag is
    // adjusted by category.
    ASSERT_TRUE(storage::parseFamilyFile(kProfileFile, 5, families, asker));
    EXPECT_TRUE(asker.messages().empty());
    ASSERT_EQ(families.size(), 1u);
    const FamilyRecord& f = families[0];
    EXPECT_EQ(f.id, "7");
    EXPECT_EQ(f.designation, "Rohr\tnahtlos"); // header lines are taken whole
    // The file holds the single byte E4 here, and the result must equal the literal in this
    // source's encoding. Reading therefore has to deliver converted text, not raw bytes.
    EXPECT_EQ(f.shortDesignation, "Rä");
    ASSERT_EQ(f.materials.size(), 2u); // the tag cell "M1" is not a field
    EXPECT_EQ(f.materials[1].cells, (std::array<std::string, 8>{"AlMg3", "Alu | Knet", "2.66", "2", "70000",
                                                                "27000", "weich", "0.0000238"}));
    // The number behind "-Typ" counts sizes, not lines: 2 sizes in 2 materials give 4 combination
    // lines.
    ASSERT_EQ(f.combinations.size(), 4u);
    // Size-major: size 2 in material 1 is the third line.
    const Combination* c = f.combination(1, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ((*c)[Combination::kBez], "R 30 - S235");
    EXPECT_EQ((*c)[Combination::kLieferant], "Händler");
    EXPECT_EQ((*c)[Combination::kBem], "Bem | zwei");
    EXPECT_EQ((*c)[Combination::kLlUser], "5000");
    EXPECT_EQ((*f.combination(0, 1))[Combination::kLieferant], ""); // empty stays empty
    EXPECT_EQ(f.combination(2, 0), nullptr);
    // Each index needs its own bound. Material 2 of size 0 would give position 0 * 2 + 2 = 2,
    // which exists in the list but belongs to size 1.
    EXPECT_EQ(f.combination(0, 2), nullptr);
    ASSERT_EQ(f.infoColumns.size(), 3u);
    // A column is put together downwards from four separate lines, taking the cell at the same
    // position in each of them.
    EXPECT_EQ(f.infoColumns[0], (storage::InfoColumn{"0", "Bez", "-", "-"}));
    EXPECT_EQ(f.infoColumns[1], (storage::InfoColumn{"11", "Querschnitt", "Aq", "cm²"}));
    ASSERT_EQ(f.sizes.size(), 2u);
    EXPECT_EQ(f.sizes[1], (storage::SizeRow{"R 30", "7.07", "30"}));
    // The family file has no place for pictures; the paths come from a separate list, read by the
    // functions tested at the end.
    EXPECT_TRUE(f.drawingPath.empty());
}

TEST(FamilyFile, WritingWhatWasReadGivesTheSameBytes) {
    ScriptedAsker asker;
    std::vector<FamilyRecord> read;
    ASSERT_TRUE(storage::parseFamilyFile(kProfileFile, 5, read, asker));
    // The only difference to the file: the flag of the combination without commercial mass was reset.
    const std::string canonical =
        replaced(kProfileFile, "0.85\t0\t0\t0\t0\t0\t0\t-\t1", "0.85\t0\t0\t0\t0\t0\t0\t-\t0");
    // Guards the replacement above: if the searched cells were not in the text, canonical would
    // equal the input and the comparison below would expect the wrong flag.
    ASSERT_NE(canonical, kProfileFile);
    EXPECT_EQ(storage::familyFileBytes(5, read), canonical);

    TempDir dir;
    const auto path = dir / "c_profile.rdb";
    ASSERT_TRUE(storage::writeFamilyFile(path, 5, read));
    EXPECT_EQ(TempDir::read(path), canonical);
    std::vector<FamilyRecord> again;
    ASSERT_TRUE(storage::readFamilyFile(path, 5, again, asker));
    // Compares with the records from the first read, whose flag was already reset, so a second
    // pass may change nothing more.
    EXPECT_EQ(again, read);
    EXPECT_TRUE(asker.messages().empty());
}

// The family categories by name, for the names of the tests run once per category.
std::string categoryName(int category) {
    switch (category) {
    case 2:
        return "StandardProfiles";
    case 3:
        return "StandardSheets";
    case 5:
        return "CustomProfiles";
    case 6:
        return "CustomSheets";
    case 7:
        return "CustomParts";
    }
    return "Category" + std::to_string(category);
}

// The parameter is the category number.
class FamilyFileRoundTrip : public ::testing::TestWithParam<int> {};

// The first write fixes the reference bytes. Reading must give back equal records, and writing
// those must give the reference again, which also catches a loss that record comparison alone
// would not show.
TEST_P(FamilyFileRoundTrip, LargestFamilyAndOrdinaryOnesSurviveWriteReadWrite) {
    const int category = GetParam();
    // A family at every capacity (12 materials, 30 columns), an ordinary one, and one without sizes.
    std::vector<FamilyRecord> families = {test::makeFamily(3, 12, 25, 30), test::makeFamily(9, 2, 3, 4),
                                          test::makeFamily(12, 1, 0, 1)};
    TempDir dir;
    const auto path = dir / "f.rdb";
    ASSERT_TRUE(storage::writeFamilyFile(path, category, families));
    const std::string first = TempDir::read(path);
    // The first line is the category's header text, a TAB and the number of families, here 3.
    EXPECT_EQ(first.substr(0, first.find('\r')), std::string(storage::familyHeaderText(category)) + "\t3");
    ScriptedAsker asker;
    std::vector<FamilyRecord> read;
    ASSERT_TRUE(storage::readFamilyFile(path, category, read, asker));
    EXPECT_TRUE(asker.messages().empty());
    EXPECT_EQ(read, families);
    ASSERT_TRUE(storage::writeFamilyFile(path, category, read));
    EXPECT_EQ(TempDir::read(path), first);
}

// The generator turns the category into the test's name. Googletest accepts only letters, digits
// and underscores there, and the names must differ within the suite.
INSTANTIATE_TEST_SUITE_P(Categories, FamilyFileRoundTrip, ::testing::Values(2, 3, 5, 6, 7),
                         [](const auto& info) { return categoryName(info.param); });

TEST(FamilyFile, LargeFileReadInChunksEqualsTheBytesReadAtOnce) {
    // Bigger than the reader's chunk, with a line longer than a chunk, and once more with lone CR line
    // ends, so that line ends fall on chunk boundaries in every way.
    std::vector<FamilyRecord> families = {test::makeFamily(1, 12, 400, 30), test::makeFamily(2, 3, 50, 5)};
    // This one line of 700000 characters is what exceeds a chunk. The umlaut at its end shows that
    // conversion still works after the line has been pieced together.
    families[1].designation = std::string(700000, 'x') + "ä";
    const std::string crlf = storage::familyFileBytes(6, families);
    std::string cr;
    // Drops each LF that follows a CR and leaves the CR alone. Every line becomes one byte
    // shorter, so the line ends of the second file also lie at other offsets.
    for (std::size_t i = 0; i < crlf.size(); ++i)
        if (!(crlf[i] == '\n' && i > 0 && crlf[i - 1] == '\r')) cr.push_back(crlf[i]);
    TempDir dir;
    // The cast is needed because the braced list must have one element type: &crlf is already a
    // pointer to const, &cr is not, and deduction would fail.
    for (const std::string* bytes : {&crlf, static_cast<const std::string*>(&cr)}) {
        ScriptedAsker asker;
        std::vector<FamilyRecord> fromFile;
        ASSERT_TRUE(storage::readFamilyFile(dir.write("c.rdb", *bytes), 6, fromFile, asker));
        EXPECT_EQ(fromFile, families);
        EXPECT_TRUE(asker.messages().empty());
    }
}

TEST(FamilyFile, HeaderCountZeroLoadsNothingSilentlyAndClearsThePreviousFamilies) {
    ScriptedAsker asker;
    // Starts with a family in the vector, since otherwise an untouched vector could not be told
    // from a cleared one.
    std::vector<FamilyRecord> families = {test::makeFamily(1, 1, 1, 1)};
    EXPECT_TRUE(storage::parseFamilyFile("KTR070-SProfile\t0\r\n", 2, families, asker));
    EXPECT_TRUE(families.empty());
    EXPECT_TRUE(asker.messages().empty());
}

TEST(FamilyFile, CountsAreTheTextAfterTheLastTabWhateverStandsBefore) {
    ScriptedAsker asker;
    std::vector<FamilyRecord> families;
    // Header and tags are not checked; a count line without TAB is all count.
    const std::string bytes = "anything\tx\t1\r\n5\r\nA\r\nB\r\n-Foo\t1\r\nM9\tm\r\n2\r\n"
                              "0\tA1\r\n1\tA2\r\n-Geo\tx\t1\r\n0\r\nBez\r\n-\r\n-\r\nS1\r\nS2\r\n";
    // The counts in order: "anything\tx\t1" gives 1 family, "-Foo\t1" gives 1 material, the bare
    // "2" gives 2 sizes and "-Geo\tx\t1" gives 1 column. Two sizes in one material then need the
    // two lines A1 and A2.
    ASSERT_TRUE(storage::parseFamilyFile(bytes, 7, families, asker));
    ASSERT_EQ(families.size(), 1u);
    EXPECT_EQ(families[0].materials.size(), 1u);
    EXPECT_EQ(families[0].materials[0][0], "m");
    EXPECT_EQ(families[0].materials[0][7], ""); // a short line: the missing cells are empty
    ASSERT_EQ(families[0].sizes.size(), 2u);
    EXPECT_EQ((*families[0].combination(1, 0))[Combination::kBez], "A2");
    // The size row has exactly as many cells as there are columns, here one.
    EXPECT_EQ(families[0].sizes[1], storage::SizeRow{"S2"});
    // A header without TAB reads as a count of 0.
    EXPECT_TRUE(storage::parseFamilyFile("KTR070-SProfile\r\n" + minimalBlock(1), 2, families, asker));
    EXPECT_TRUE(families.empty());
    EXPECT_TRUE(asker.messages().empty());
}

// One family of one size in one material with the given hgw and pco_aktiv.
std::string oneCombination(std::string_view header, const std::string& hgw, const std::string& pco) {
    // Builds a line of 19 cells in which hgw is the cell at index 7 and pco the one at index 14.
    // The material count and the size count are both 1, so exactly one such line is expected.
    return std::string(header) +
           "\t1\r\n1\r\nF\r\nF\r\n-Mat\t1\r\nM1\tm\t-\t1\t1\t0\t0\t-\t0\r\n-Typ\t1\r\n" +
           "1\tA\t-\t-\t0\t1\t1\t" + hgw + "\t0\t0\t0\t0\t0\t-\t" + pco + "\t\t\t\t\r\n" +
           "-Geo\t1\r\n0\r\nBez\r\n-\r\n-\r\nA\r\n";
}

// The fields hgw and pco are the cell texts put into the file; expected is the flag's text after
// reading.
struct FlagCase {
    int category;
    std::string hgw, pco, expected;
};

// Three rules show in the cases. In categories 2 and 5 a flag that reads as 1 becomes "0" when hgw
// reads as 0; an empty flag or "2" stays. In 3 and 6 the flag becomes "0" whatever was there. In 7
// it stays as it is.
TEST(FamilyFile, OptimisationFlagOnReadingFollowsTheCategory) {
    // Both cells are judged by their number, not their spelling: "0.000" and "-" count as 0, and
    // "1.0" counts as a set flag.
    const FlagCase cases[] = {
        {2, "0", "1", "0"},   {2, "0.000", "1", "0"}, {2, "-", "1.0", "0"}, {2, "2.5", "1", "1"},
        {2, "0", "", ""},     {5, "0", "1", "0"},     {5, "0.1", "1", "1"}, {5, "0", "2", "2"},
        {3, "5", "1", "0"},   {3, "0", "", "0"},      {6, "5", "1", "0"},   {7, "0", "1", "1"},
        {7, "abc", "1", "1"},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.category) + " hgw " + c.hgw + " pco " + c.pco);
        ScriptedAsker asker;
        std::vector<FamilyRecord> families;
        ASSERT_TRUE(
            storage::parseFamilyFile(oneCombination(storage::familyHeaderText(c.category), c.hgw, c.pco),
                                     c.category, families, asker));
        ASSERT_EQ(families.size(), 1u);
        EXPECT_EQ(families[0].combinations[0][Combination::kPcoAktiv], c.expected);
        // Only the flag is adjusted. The cell that decided it keeps its text, so "0.000" does not
        // turn into "0".
        EXPECT_EQ(families[0].combinations[0][Combination::kHgw], c.hgw);
    }
}

// A price unit "0" is written as "6" in category 7 and as "1" in the others. Remarks "0" become
// "-" and an empty flag becomes "0" only in category 2.
TEST(FamilyFile, WriterNormalisesPriceUnitRemarksAndFlagPerCategory) {
    struct Case {
        int category;
        std::string unit, bem, pco;
    };
    // Price unit "0", remarks "0", empty flag.
    const Case cases[] = {
        {2, "1", "-", "0"}, {3, "1", "0", ""}, {5, "1", "0", ""}, {6, "1", "0", ""}, {7, "6", "0", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.category));
        FamilyRecord family = test::makeFamily(1, 1, 1, 1);
        Combination& combination = family.combinations[0];
        combination.set(Combination::kBasicpriceunitNr, "0");
        combination.set(Combination::kBem, "0");
        combination.set(Combination::kPcoAktiv, "");
        const std::string bytes = storage::familyFileBytes(c.category, {family});
        // The 8 is the length of the searched text, four characters of tag, the TAB, the digit, CR
        // and LF, so start is the first byte of the only combination line.
        const auto start = bytes.find("-Typ\t1\r\n") + 8;
        const auto cells = splitTabs(bytes.substr(start, bytes.find("\r\n", start) - start));
        // Has to stop the test on a wrong count, because the next lines index the cells by field
        // number.
        ASSERT_EQ(cells.size(), 19u);
        EXPECT_EQ(cells[Combination::kBasicpriceunitNr], c.unit);
        EXPECT_EQ(cells[Combination::kBem], c.bem);
        EXPECT_EQ(cells[Combination::kPcoAktiv], c.pco);
        // Other price units and remarks are written as held.
        combination.set(Combination::kBasicpriceunitNr, "00");
        // The writer compares these cells as text: "00" and "0 " are not "0" and pass unchanged,
        // although both would read as the number zero.
        combination.set(Combination::kBem, "0 ");
        const std::string other = storage::familyFileBytes(c.category, {family});
        // The TABs on both sides make the search match a whole cell and not a part of a longer
        // one.
        EXPECT_NE(other.find("\t00\t"), std::string::npos);
        EXPECT_NE(other.find("\t0 \t"), std::string::npos);
    }
}

// A TAB separates cells and a line end separates rows, so neither may get out inside a cell. Line
// ends become " | " and TABs in cells become a blank; header lines are not split, hence their TAB
// can stay.
TEST(FamilyFile, CellsAreWrittenAsHeldWithoutBreakingTheLayout) {
    FamilyRecord family = test::makeFamily(1, 1, 1, 2);
    family.designation = "Profil\tmit TAB";     // a whole line keeps its TAB
    family.shortDesignation = "zwei\r\nZeilen"; // but cannot become two lines
    family.materials[0][1] = "";                // empty cells stay empty in family files
    family.combinations[0].set(Combination::kErp, "a\tb");
    family.sizes[0].set(1, "x\ny");
    const std::string bytes = storage::familyFileBytes(5, {family});
    // The leading line end shows that the designation begins its own line, directly after the id.
    EXPECT_NE(bytes.find("\r\nProfil\tmit TAB\r\nzwei | Zeilen\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("M1\tWerkstoff 1\t\t7.81\t"), std::string::npos);
    EXPECT_NE(bytes.find("\ta b\t"), std::string::npos);
    EXPECT_NE(bytes.find("\tx | y\r\n"), std::string::npos);
    ScriptedAsker asker;
    std::vector<FamilyRecord> read;
    ASSERT_TRUE(storage::parseFamilyFile(bytes, 5, read, asker));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].designation, "Profil\tmit TAB");
    // The replacement is one-way: reading gives " | " back as plain text and does not restore the
    // line end.
    EXPECT_EQ(read[0].sizes[0][1], "x | y");
}

// The cleaning happens already in set(), so a row never holds a TAB or a line end put in that way,
// and CR LF counts as a single break.
TEST(FamilyFile, RowSettersKeepCellsOnOneLine) {
    Combination combination;
    combination.set(Combination::kBem, "erste\r\nzweite\tZeile");
    combination.set(Combination::kFieldCount, "ignored"); // there is no field 19
    EXPECT_EQ(combination[Combination::kBem], "erste | zweite Zeile");
    storage::SizeRow size{"HEA 100", "96"};
    // Unlike a combination, a size row grows: writing cell 3 of a row with two cells creates cell
    // 2 as an empty one.
    size.set(3, "x\ny");
    EXPECT_EQ(size, (storage::SizeRow{"HEA 100", "96", "", "x | y"}));
    EXPECT_EQ(size[0], "HEA 100");
    // Reading beyond the row gives an empty text and does not enlarge it.
    EXPECT_EQ(size[9], "");
}

// The cells of a row as a list, through the row's iterator.
std::vector<std::string> cellsOf(const storage::CellRow& row) {
    return {row.begin(), row.end()};
}

TEST(FamilyFile, CellRowsKeepTheirCellCountThroughEveryChange) {
    using storage::CellRow;
    using List = std::vector<std::string>;
    // No cell and one empty cell are different rows.
    EXPECT_NE(CellRow{}, CellRow{""});
    EXPECT_EQ(cellsOf(CellRow{}), List{});
    // Both rows have the same joined text, "", so the number of cells has to be kept apart from
    // the text.
    EXPECT_EQ(cellsOf(CellRow{""}), List{""});

    struct Case {
        const char* name;
        std::string joined;
        std::size_t count;
        List cells;
    };
    const Case cases[] = {
        {"exact", "a\tb\tc", 3, {"a", "b", "c"}},
        {"cells beyond the count dropped", "a\tb\tc\td", 2, {"a", "b"}},
        {"missing cells empty", "a", 3, {"a", "", ""}},
        {"empty cells kept", "\t\tc", 3, {"", "", "c"}},
        {"line breaks inside cells", "a\r\nb\tc\rd\ne", 2, {"a | b", "c | d | e"}},
        {"no cells", "a\tb", 0, {}},
        {"empty text, one cell", "", 1, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with other contents to show that assignJoined replaces the row and leaves nothing
        // of the old cells.
        CellRow row{"old", "cells"};
        row.assignJoined(c.joined, c.count);
        EXPECT_EQ(row.size(), c.count);
        EXPECT_EQ(cellsOf(row), c.cells);
        for (std::size_t k = 0; k < c.cells.size(); ++k)
            EXPECT_EQ(row[k], c.cells[k]);
        // For "a\tb\tc\td" with a count of 2 this asks for cell 2, where the dropped "c" must not
        // show through.
        EXPECT_EQ(row[c.count], "");
    }

    CellRow row{"a", "b", "c"};
    // One cell gets shorter and the next call makes another longer; the neighbours must keep their
    // texts both times.
    row.set(1, "");
    row.set(0, "first");
    EXPECT_EQ(cellsOf(row), (List{"first", "", "c"}));
    row.resize(5);
    EXPECT_EQ(cellsOf(row), (List{"first", "", "c", "", ""}));
    row.resize(2);
    EXPECT_EQ(cellsOf(row), (List{"first", ""}));
    // Two cells join with one TAB, also when the last is empty. Without it the row would read back
    // as a single cell.
    EXPECT_EQ(row.joined(), "first\t");
    row.resize(0);
    EXPECT_TRUE(row.empty());
    // Growing from no cell to one leaves the joined text empty, so only the cell count tells the
    // change.
    row.resize(1);
    EXPECT_EQ(cellsOf(row), List{""});

    // A combination always has its 19 fields.
    Combination combination{"1", "HEA 100 - S235"};
    EXPECT_EQ(std::distance(combination.begin(), combination.end()), Combination::kFieldCount);
    EXPECT_EQ(combination[Combination::kBez], "HEA 100 - S235");
    EXPECT_EQ(combination[Combination::kLlUser], "");
    // The text has more cells than a combination has fields; the surplus is dropped and the row
    // keeps its fixed width.
    combination.assignJoined("1\tx\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tbeyond");
    EXPECT_EQ(combination[Combination::kBez], "x");
    EXPECT_EQ(std::distance(combination.begin(), combination.end()), Combination::kFieldCount);
}

// A size keeps each cell's number, the value readNumber reads from the cell's text, through every change
// of its cells.
TEST(FamilyFile, SizeRowsKeepTheNumbersOfTheirCells) {
    using storage::SizeRow;
    const auto expectNumbersOfCells = [](const SizeRow& row) {
        // ASSERT_EQ leaves only this lambda, which protects the loop below; the calling test goes
        // on with its next check.
        ASSERT_EQ(row.numbers().size(), row.size());
        for (std::size_t k = 0; k < row.size(); ++k)
            EXPECT_EQ(row.number(k), base::readNumber(row[k])) << k << " " << row[k];
        EXPECT_EQ(row.number(row.size()), 0.0); // beyond the row
    };
    SizeRow row{"IPE 100",
                "10.3",
                "12,5",
                "-",
                "1e3",
                " 7",
                "-3.25",
                "5.",
                "0.000000000000001",
                "1234567890123456789"};
    // Reading stops at the first character that does not fit: "12,5" gives 12, because a comma is
    // no decimal point. Text without a leading number, such as the designation or "-", gives 0,
    // while a leading blank and an exponent are accepted.
    EXPECT_EQ(row.numbers(),
              (std::vector<double>{0, 10.3, 12, 0, 1000, 7, -3.25, 5, 1e-15, 1234567890123456789.0}));
    expectNumbersOfCells(row);
    row.set(1, "8.1");
    row.set(3, "2\t5"); // stored as "2 5", which reads as 2
    // The row had cells 0 to 9, so it now has 13. Cells 10 and 11 arise empty and need the number
    // 0, or the two lists would drift apart.
    row.set(12, "4.5"); // grows the row
    EXPECT_EQ(row.number(1), 8.1);
    EXPECT_EQ(row.number(3), 2);
    EXPECT_EQ(row.number(12), 4.5);
    expectNumbersOfCells(row);
    row.resize(5);
    expectNumbersOfCells(row);
    // Cells 5 to 7 come back empty after the cut to 5. Their numbers must be 0 and not the 7,
    // -3.25 and 5 that stood there before.
    row.resize(8);
    expectNumbersOfCells(row);
    // re-reading a size into a row that held another
    row.assignJoined("HEA 200\t53.8\t\tx", 6);
    // The text has four cells and the count is 6. The empty cell, "x" and the two added cells all
    // give 0, and no number of the old row is left.
    EXPECT_EQ(row.numbers(), (std::vector<double>{0, 53.8, 0, 0, 0, 0}));
    expectNumbersOfCells(row);
    const SizeRow copy = row;
    expectNumbersOfCells(copy);
    row.assignJoined("", 0);
    EXPECT_TRUE(row.numbers().empty());
}

// The code is the argument expected in message 128, and kept is the number of families completed
// before the error.
struct MalformedCase {
    const char* name;
    std::string bytes;
    int code;
    std::size_t kept;
};

// Googletest finds this by argument-dependent lookup when it prints a parameter. It must stay in
// the namespace of the type, otherwise a failure would not show the case by its name.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class FamilyFileMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(FamilyFileMalformed, Message128WithItsCodeAndTheEarlierFamiliesKept) {
    ScriptedAsker asker;
    // Three families are there before the call and no case keeps more than two, so the size check
    // below also proves that the old contents are gone.
    std::vector<FamilyRecord> families = {test::makeFamily(1, 1, 1, 1), test::makeFamily(2, 1, 1, 1),
                                          test::makeFamily(3, 1, 1, 1)};
    EXPECT_FALSE(storage::parseFamilyFile(GetParam().bytes, 7, families, asker));
    ASSERT_EQ(asker.numbers(), std::vector<int>{128});
    EXPECT_EQ(asker.messages()[0].arguments(), std::vector<std::string>{std::to_string(GetParam().code)});
    EXPECT_EQ(asker.messages()[0].icon(), base::MessageIcon::Error);
    // Families read completely stay in the vector; the one in which the error occurred is not
    // added.
    ASSERT_EQ(families.size(), GetParam().kept);
    for (std::size_t f = 0; f < families.size(); ++f)
        EXPECT_EQ(families[f].id, std::to_string(f + 1));
}

std::string header(int count) {
    return "KTR070-CParts\t" + std::to_string(count) + "\r\n";
}

std::string withCount(const std::string& tag, int count) {
    return tag + "\t" + std::to_string(count) + "\r\n";
}

// The codes tell the causes apart: 20 the text ends too early, 22 to 24 too many materials, sizes
// or columns, 1 too many TABs in a line. The three count cases end right after the count line and
// still do not give 20, so a count is checked before its lines are read. "EndsInsideTheSizes"
// announces 2 sizes without materials: no combination line is due, but the second size line is
// missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, FamilyFileMalformed,
    ::testing::Values(
        MalformedCase{"EmptyFile", "", 20, 0},
        MalformedCase{"MoreFamiliesAnnouncedThanPresent", header(3) + minimalBlock(1) + minimalBlock(2), 20,
                      2},
        MalformedCase{"EndsInsideTheSizes",
                      header(2) + minimalBlock(1) + "2\r\nF\r\nF\r\n-Mat\t0\r\n-Typ\t2\r\n" +
                          "-Geo\t1\r\n0\r\nBez\r\n-\r\n-\r\nS1\r\n",
                      20, 1},
        MalformedCase{"ThirteenMaterials",
                      header(2) + minimalBlock(1) + "2\r\nF\r\nF\r\n" + withCount("-Mat", 13), 22, 1},
        MalformedCase{"ThousandAndOneSizes",
                      header(1) + "1\r\nF\r\nF\r\n-Mat\t0\r\n" + withCount("-Typ", 1001), 23, 0},
        MalformedCase{"ThirtyOneColumns",
                      header(1) + "1\r\nF\r\nF\r\n-Mat\t0\r\n-Typ\t0\r\n" + withCount("-Geo", 31), 24, 0},
        MalformedCase{"LineWithHundredTabs",
                      header(2) + minimalBlock(1) + "2\r\nF\r\nF\r\n-Mat\t1\r\nM1" + std::string(100, '\t') +
                          "\r\n",
                      1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The other side of the limit from "LineWithHundredTabs". The cells beyond a material's eight
// fields cause no message.
TEST(FamilyFile, NinetyNineTabsAreStillALine) {
    ScriptedAsker asker;
    std::vector<FamilyRecord> families;
    // Even with 0 columns the four column lines must be present; the blank lines at the end supply
    // them.
    EXPECT_TRUE(storage::parseFamilyFile(header(1) + "1\r\nF\r\nF\r\n-Mat\t1\r\nM1" + std::string(99, '\t') +
                                             "\r\n-Typ\t0\r\n-Geo\t0\r\n\r\n\r\n\r\n\r\n",
                                         7, families, asker));
    EXPECT_TRUE(asker.messages().empty());
}

// The pair holds the category and its largest number of families.
class FamilyFileCapacity : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(FamilyFileCapacity, FirstFamilyWithoutAButtonStopsWith128) {
    const auto [category, capacity] = GetParam();
    EXPECT_EQ(storage::familyCapacity(category), capacity);
    std::string full =
        std::string(storage::familyHeaderText(category)) + "\t" + std::to_string(capacity) + "\r\n";
    std::string over =
        std::string(storage::familyHeaderText(category)) + "\t" + std::to_string(capacity + 1) + "\r\n";
    // Builds both texts in one pass. The block numbered capacity + 1 goes into over only, so full
    // matches its header count exactly.
    for (int f = 1; f <= capacity + 1; ++f) {
        if (f <= capacity) full += minimalBlock(f);
        over += minimalBlock(f);
    }
    ScriptedAsker asker;
    std::vector<FamilyRecord> families;
    EXPECT_TRUE(storage::parseFamilyFile(full, category, families, asker));
    EXPECT_EQ(families.size(), static_cast<std::size_t>(capacity));
    EXPECT_TRUE(asker.messages().empty());
    EXPECT_FALSE(storage::parseFamilyFile(over, category, families, asker));
    ASSERT_EQ(asker.numbers(), std::vector<int>{128});
    EXPECT_EQ(asker.messages()[0].arguments(), std::vector<std::string>{"21"});
    // The surplus family is noticed when its turn comes, not from the header count: all families
    // up to the capacity have been read and stay.
    ASSERT_EQ(families.size(), static_cast<std::size_t>(capacity));
    EXPECT_EQ(families.back().id, std::to_string(capacity));
    // The writer refuses what the reader would refuse, and leaves the file alone.
    families.push_back(families.back());
    TempDir dir;
    const auto path = dir.write("f.rdb", "old");
    std::string error;
    // The -1 means that no family is left out. The old contents of the file must survive, so the
    // check has to come before the file is opened for writing.
    EXPECT_FALSE(storage::writeFamilyFile(path, category, families, -1, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(TempDir::read(path), "old");
    // … unless one family is being removed.
    EXPECT_TRUE(storage::writeFamilyFile(path, category, families, 0));
}

// Gives names such as "StandardProfiles_32Families". A changed capacity has to be changed here
// too, since the test compares it with familyCapacity.
INSTANTIATE_TEST_SUITE_P(Categories, FamilyFileCapacity,
                         ::testing::Values(std::pair{2, 32}, std::pair{3, 18}, std::pair{5, 40},
                                           std::pair{6, 40}, std::pair{7, 40}),
                         [](const auto& info) {
                             return categoryName(info.param.first) + "_" + std::to_string(info.param.second) +
                                    "Families";
                         });

TEST(FamilyFile, WriterRefusesFamiliesBeyondTheirCapacities) {
    struct Case {
        int materials, sizes, columns;
    };
    // Each case exceeds one limit by one and keeps the other two values small, so the refusal can
    // come only from that limit: 12 materials, 1000 sizes, 30 columns.
    for (const Case c : {Case{13, 1, 1}, Case{1, 1001, 1}, Case{1, 1, 31}}) {
        std::string error;
        // An empty result is the sign of failure, as a valid file has at least its header line;
        // the reason is in error.
        EXPECT_EQ(
            storage::familyFileBytes(5, {test::makeFamily(1, c.materials, c.sizes, c.columns)}, -1, &error),
            "");
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // The list is empty, so no capacity can be the cause; the category alone is refused.
    EXPECT_EQ(storage::familyFileBytes(4, {}, -1, &error), ""); // extra bodies have no family file
    EXPECT_FALSE(error.empty());
}

TEST(FamilyFile, MissingFileShowsMessage109WithThePathAndLeavesNoFamilies) {
    TempDir dir;
    ScriptedAsker asker;
    std::vector<FamilyRecord> families = {test::makeFamily(1, 1, 1, 1)};
    const auto path = dir / "s_sheets.rdb";
    EXPECT_FALSE(storage::readFamilyFile(path, 3, families, asker));
    // The vector is cleared even though nothing could be opened, so a caller cannot go on with the
    // families of an earlier file.
    EXPECT_TRUE(families.empty());
    ASSERT_EQ(asker.numbers(), std::vector<int>{109});
    const auto& pieces = asker.messages()[0].pieces();
    using Kind = base::Message::Piece::Kind;
    // The path stands in brackets between the two numbered lines of the message, with a break on
    // each side. The count must be asserted first because the pieces are indexed below.
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[0].kind, Kind::Line);
    EXPECT_EQ(pieces[0].line, 1);
    EXPECT_EQ(pieces[1].kind, Kind::Break);
    EXPECT_EQ(pieces[2].text, "(" + path.string() + ")");
    EXPECT_EQ(pieces[3].kind, Kind::Break);
    EXPECT_EQ(pieces[4].line, 2);
}

// Picture lists.

std::vector<FamilyRecord> threeFamilies() {
    return {test::makeFamily(1, 1, 1, 1), test::makeFamily(2, 1, 1, 1), test::makeFamily(3, 1, 1, 1)};
}

TEST(FamilyPictureFile, TwoWholeLinesPerFamilyInOrder) {
    auto families = threeFamilies();
    ScriptedAsker asker;
    // Three families take six lines, the drawing first and the button second. The seventh line,
    // "rest", is ignored without a message, and a TAB belongs to the path because the lines are
    // not split.
    ASSERT_TRUE(storage::parseFamilyPictureFile(
        "a.bmp\r\n-\r\n\r\nC:\\gfx\\b\tx.gif\r\nc.bmp\r\nc2.bmp\r\nrest\r\n", families, asker));
    EXPECT_TRUE(asker.messages().empty());
    EXPECT_EQ(families[0].drawingPath, "a.bmp");
    EXPECT_EQ(families[0].buttonPath, "-");
    EXPECT_EQ(families[1].drawingPath, "");
    EXPECT_EQ(families[1].buttonPath, "C:\\gfx\\b\tx.gif");
    // Reading keeps "-" as text, while writing turns an empty path into "-". An empty path
    // therefore comes back as "-" after one write and read.
    EXPECT_EQ(families[2].buttonPath, "c2.bmp");
    // Written back: "-" for the empty path, everything else as held.
    EXPECT_EQ(storage::familyPictureFileBytes(families),
              "a.bmp\r\n-\r\n-\r\nC:\\gfx\\b\tx.gif\r\nc.bmp\r\nc2.bmp\r\n");
}

// A file of zero bytes is an exception from the rule that too few lines are an error: it succeeds
// and clears old paths such as "old.bmp".
TEST(FamilyPictureFile, EmptyFileMeansNoPicturesWithoutAMessage) {
    TempDir dir;
    auto families = threeFamilies();
    families[0].drawingPath = "old.bmp";
    ScriptedAsker asker;
    EXPECT_TRUE(storage::readFamilyPictureFile(dir.write("c_parts_gfx.txt", ""), families, asker));
    EXPECT_TRUE(asker.messages().empty());
    for (const auto& family : families)
        EXPECT_TRUE(family.drawingPath.empty() && family.buttonPath.empty());
    EXPECT_EQ(storage::familyPictureFileBytes(families), "-\r\n-\r\n-\r\n-\r\n-\r\n-\r\n");
}

TEST(FamilyPictureFile, ShortOrMissingListIsReported) {
    TempDir dir;
    auto families = threeFamilies();
    ScriptedAsker asker;
    // Lines a and b go to the first family and c to the drawing of the second; then its button
    // line is missing, which gives message 128 with code 20.
    EXPECT_FALSE(storage::readFamilyPictureFile(dir.write("p.txt", "a\r\nb\r\nc\r\n"), families, asker));
    EXPECT_EQ(families[1].drawingPath, "c"); // what was read stays
    EXPECT_EQ(families[1].buttonPath, "");
    EXPECT_FALSE(storage::readFamilyPictureFile(dir / "none.txt", families, asker));
    // One asker serves both calls, so the messages stand in call order: first the short list, then
    // the missing file.
    ASSERT_EQ(asker.numbers(), (std::vector<int>{128, 109}));
    EXPECT_EQ(asker.messages()[0].arguments(), std::vector<std::string>{"20"});
    EXPECT_EQ(asker.messages()[1].arguments(),
              std::vector<std::string>{"(" + (dir / "none.txt").string() + ")"});
}

TEST(FamilyPictureFile, RemovingAFamilyShiftsTheEntriesBehindIt) {
    auto families = threeFamilies();
    for (std::size_t f = 0; f < families.size(); ++f) {
        families[f].drawingPath = "d" + std::to_string(f + 1);
        families[f].buttonPath = "b" + std::to_string(f + 1);
    }
    TempDir dir;
    // The 1 is a position counted from 0, so both lines of the second family are left out. Entries
    // belong to families by position alone, and skipping just one line would give the third family
    // wrong pictures.
    ASSERT_TRUE(storage::writeFamilyPictureFile(dir / "p.txt", families, 1));
    EXPECT_EQ(TempDir::read(dir / "p.txt"), "d1\r\nb1\r\nd3\r\nb3\r\n");
}

} // namespace
