/*
 * Checks how text copied from a spreadsheet becomes sizes or values of a family in the wizard.
 * Text is first split into rows and cells, then a preview judges each row against the family's
 * columns and gives it a problem or accepts it, and finally an insert call applies the accepted
 * rows to the WizardState. The preview leaves the state alone, so a test can check it first and
 * then compare the family before and after the insert. Problem rows also carry what is needed to
 * build a message for the user.
 */
#include "wizard/WizardPaste.h"

#include "app/WizardLanguageTexts.h"
#include "base/MainCategory.h"
#include "support/DataSetFixtures.h"
#include "support/StartedWorkspace.h"

#include <gtest/gtest.h>

using namespace ponderix;
using storage::Combination;
using wizard::PasteProblem;
using wizard::WizardState;

namespace {

// Columns: 1 numeric "Breite" (code 1), 2 text "Norm" (code 2), 3 numeric "Querschnitt" (code 11); two
// materials; sizes "A" and "B".
WizardState family() {
    // The last argument counts the designation column 0, so 4 leaves the columns 1 to 3 that are
    // overwritten below.
    storage::FamilyRecord record = test::makeFamily(1, 2, 2, 4);
    record.infoColumns[1] = {"1", "Breite", "b", "mm"};
    record.infoColumns[2] = {"2", "Norm", "-", "-"};
    record.infoColumns[3] = {"11", "Querschnitt", "Aq", "cm²"};
    return WizardState::editFamily(base::kCustomProfiles, 0, record);
}

TEST(PastedRows, SplitAsSpreadsheetsCopyThem) {
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(wizard::parsePastedRows("a\tb\r\nc\td\r\n"), (Rows{{"a", "b"}, {"c", "d"}}));
    // A blank line between others stays as a row with one empty cell, so later rows keep their
    // position.
    EXPECT_EQ(wizard::parsePastedRows("a\n\nb"), (Rows{{"a"}, {""}, {"b"}}));
    // Quotes keep a tab inside its cell, and a doubled quote inside them stands for one quote
    // character.
    EXPECT_EQ(wizard::parsePastedRows("\"x\ty\"\t\"say \"\"hi\"\"\"\n"), (Rows{{"x\ty", "say \"hi\""}}));
    // An empty cell at the end of a filled row counts, but a last row made up of empty cells is
    // dropped.
    EXPECT_EQ(wizard::parsePastedRows("a\t\n\t\n"), (Rows{{"a", ""}}));
    EXPECT_TRUE(wizard::parsePastedRows("").empty());
}

struct SizeRowCase {
    const char* name;
    const char* text;
    PasteProblem problem;
    std::vector<std::string> cells; // when it fits
};

class SizePastePreview : public testing::TestWithParam<SizeRowCase> {};

TEST_P(SizePastePreview, StoresNumbersWithAPointAndNamesTheProblem) {
    const SizeRowCase& c = GetParam();
    const WizardState state = family();
    // Position 1 lies between the two existing sizes; a row must bring four cells, designation
    // included.
    const auto preview = wizard::previewSizePaste(state, 1, c.text);
    ASSERT_EQ(preview.rows.size(), 1u);
    EXPECT_EQ(preview.rows[0].problem, c.problem);
    if (c.problem == PasteProblem::None) {
        EXPECT_EQ(preview.rows[0].cells, c.cells);
    }
}

// Numbers lose surrounding blanks and a decimal comma turns into a point, so " 1,5 " is stored as
// "1.5". A comma together with a point, as in "1,200.5", is refused rather than guessed. A
// designation of "-" counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SizePastePreview,
    testing::Values(
        SizeRowCase{"Plain",
                    "FL 20x3\t20\tDIN 1017\t0.6\r\n",
                    PasteProblem::None,
                    {"FL 20x3", "20", "DIN 1017", "0.6"}},
        SizeRowCase{
            "DecimalComma", "FL 20\t20,50\tx\t 1,5 \n", PasteProblem::None, {"FL 20", "20.5", "x", "1.5"}},
        SizeRowCase{"EmptyCellsTakeDefaults", "FL 20\t\t\t\n", PasteProblem::None, {"FL 20", "0", "-", "0"}},
        SizeRowCase{"TooFewCells", "FL 20\t20\tx", PasteProblem::ColumnCount, {}},
        SizeRowCase{"TooManyCells", "FL 20\t20\tx\t1\t9", PasteProblem::ColumnCount, {}},
        SizeRowCase{"Unit", "FL 20\t20 mm\tx\t1", PasteProblem::NotANumber, {}},
        SizeRowCase{"Grouped", "FL 20\t1,200.5\tx\t1", PasteProblem::NotANumber, {}},
        SizeRowCase{"Negative", "FL 20\t-2\tx\t1", PasteProblem::NotANumber, {}},
        SizeRowCase{"TextInTextColumnIsFine",
                    "FL 20\t2\tabc 12\t1",
                    PasteProblem::None,
                    {"FL 20", "2", "abc 12", "1"}},
        SizeRowCase{"NoDesignation", "-\t2\tx\t1", PasteProblem::NoDesignation, {}}),
    [](const testing::TestParamInfo<SizeRowCase>& info) { return std::string(info.param.name); });

TEST(SizePaste, InsertsTheFittingRowsWithTheirCombinationGroups) {
    WizardState state = family();
    const auto before = state.family();
    const auto preview = wizard::previewSizePaste(
        state, 1, "Breite\tNorm\tQuerschnitt\tx\r\nC\t1\tn\t2\r\n\r\nD\t3,5\tm\t4\r\n");
    ASSERT_EQ(preview.rows.size(), 3u);
    EXPECT_EQ(preview.rows[0].problem, PasteProblem::NotANumber); // the heading row
    // Cell 0 is the designation and takes text, so the first cell of the heading that fails is
    // "Norm" in the numeric column 1.
    EXPECT_EQ(preview.rows[0].column, 1);
    EXPECT_EQ(preview.rows[2].line, 4);
    EXPECT_EQ(preview.fitting(), 2);

    ASSERT_EQ(wizard::insertPastedSizes(state, preview), 2);
    const auto& after = state.family();
    ASSERT_EQ(after.sizes.size(), 4u);
    EXPECT_EQ(after.sizes[0], before.sizes[0]);
    EXPECT_EQ(std::string(after.sizes[1].joined()), "C\t1\tn\t2");
    EXPECT_EQ(std::string(after.sizes[2].joined()), "D\t3.5\tm\t4");
    EXPECT_EQ(after.sizes[3], before.sizes[1]);
    // Combinations lie in groups by size, one per material: size s, material m is at s * 2 + m. C
    // takes 2 and 3, D takes 4 and 5, and B's old pair moves from 2 and 3 to 6 and 7.
    ASSERT_EQ(after.combinations.size(), 8u);
    EXPECT_EQ(after.combinations[2], wizard::newCombination("C - Werkstoff 1"));
    EXPECT_EQ(after.combinations[5], wizard::newCombination("D - Werkstoff 2"));
    EXPECT_EQ(after.combinations[6], before.combinations[2]);
    EXPECT_EQ(after.combinations[7], before.combinations[3]);

    // The same preview again no longer matches the family.
    EXPECT_EQ(wizard::insertPastedSizes(state, preview), -1);
    EXPECT_EQ(state.sizeCount(), 4);
}

TEST(SizePaste, RowsBeyondThousandSizesDoNotFit) {
    // One free place is left, so the first pasted row fits and the second exceeds the limit.
    WizardState state = WizardState::editFamily(base::kCustomProfiles, 0,
                                                test::makeFamily(1, 1, storage::kMaxFamilySizes - 1, 2));
    const auto preview = wizard::previewSizePaste(state, 0, "a\t1\nb\t2\n");
    ASSERT_EQ(preview.rows.size(), 2u);
    EXPECT_TRUE(preview.rows[0].fits());
    EXPECT_EQ(preview.rows[1].problem, PasteProblem::TooManySizes);
    EXPECT_EQ(wizard::insertPastedSizes(state, preview), 1);
    EXPECT_EQ(state.sizeCount(), storage::kMaxFamilySizes);
}

TEST(ValuePaste, SetsConsecutiveSizesAndLeavesRowsThatDoNotFit) {
    storage::FamilyRecord record = test::makeFamily(1, 1, 4, 3);
    WizardState state = WizardState::editFamily(base::kCustomProfiles, 0, record);
    // Starts at size 1 in column 2, each line going to the next size. The blank line counts here:
    // "7,5" meets size 1, "abc" size 2 and the blank size 3. "1\t2" is past the last size too, but
    // its cell count is reported first.
    const auto preview = wizard::previewValuePaste(state, 2, 1, "7,5\nabc\n\n1\t2\n9\n");
    ASSERT_EQ(preview.rows.size(), 5u);
    EXPECT_TRUE(preview.rows[0].fits());
    EXPECT_EQ(preview.rows[1].problem, PasteProblem::NotANumber);
    EXPECT_TRUE(preview.rows[2].fits()); // an empty cell: the column's default
    EXPECT_EQ(preview.rows[3].problem, PasteProblem::ColumnCount);
    EXPECT_EQ(preview.rows[4].problem, PasteProblem::NoSize);

    ASSERT_EQ(wizard::insertPastedValues(state, preview), 2);
    const auto& sizes = state.family().sizes;
    EXPECT_EQ(sizes[0], record.sizes[0]);
    EXPECT_EQ(sizes[1][2], "7.5");
    EXPECT_EQ(sizes[2][2], record.sizes[2][2]); // "abc" left it as it was
    EXPECT_EQ(sizes[3][2], "0");
    // The neighbouring column must stay untouched in every size.
    for (std::size_t s = 0; s < 4; ++s)
        EXPECT_EQ(sizes[s][1], record.sizes[s][1]);
    EXPECT_EQ(state.family().combinations, record.combinations);
}

TEST(PasteMessage, ExplainsTheRowInTheUsersLanguage) {
    test::StartedWorkspace started;
    const app::WizardLanguageTexts texts(started.ws->texts);
    const WizardState state = family();
    const auto preview = wizard::previewSizePaste(state, 0, "A\t1\tx\t2\nB\t1\tx\nC\tzwei\tx\t1\n");
    ASSERT_EQ(preview.rows.size(), 3u);
    const auto body = [&](const wizard::PasteRow& row) {
        return wizard::pasteProblemMessage(row, state).body(&started.ws->texts);
    };
    const std::string wrongCount = body(preview.rows[1]);
    const std::string notANumber = body(preview.rows[2]);
    for (const std::string& part : {std::string("2"), std::string("3"), std::string("4")})
        EXPECT_NE(wrongCount.find(part), std::string::npos) << wrongCount;
    EXPECT_NE(notANumber.find("zwei"), std::string::npos) << notANumber;
    EXPECT_NE(notANumber.find("Breite"), std::string::npos) << notANumber;
    EXPECT_EQ(notANumber.find("[message"), std::string::npos) << notANumber;
}

} // namespace
