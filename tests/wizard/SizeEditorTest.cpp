/*
 * Exercises the editor for one size row of a family, which works directly on a shared WizardState.
 * The tests prepare the state and its selected size, open an editor in Insert, Append or Edit
 * mode, and play the window: they pass the complete input texts to inputLeft, addPreShort, move
 * and apply, then read back the editor's state and the family. Questions and refusals go through a
 * ScriptedAsker, which supplies prepared answers and records message numbers. The state must be
 * set up before the editor is constructed, because captions, texts and buttons are checked
 * straight after opening.
 */
#include "wizard/SizeEditor.h"

#include "base/MainCategory.h"
#include "support/DataSetFixtures.h"
#include "support/ScriptedAsker.h"
#include "wizard/WizardViews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ponderix;
using base::MessageAnswer;
using storage::Combination;
using test::ScriptedAsker;
using wizard::EditorMode;
using wizard::Move;
using wizard::SizeEditor;
using wizard::SizeTexts;
using wizard::WizardState;

namespace {

constexpr int kProfiles = base::kCustomProfiles;

// Texts that name their table entry, so that a test sees which entry a caption comes from.
struct EntryNames : wizard::WizardTexts {
    // A caption taken from any table other than txtWizGeo starts with "? " and so fails the
    // comparisons.
    std::string text(wizard::WizardTextTable table, int index) const override {
        return (table == wizard::WizardTextTable::txtWizGeo ? "Geo " : "? ") + std::to_string(index);
    }
};
const EntryNames kTexts;

// makeFamily: sizes "F1 1", "F1 2", …; column c of size s holds "<s+1>.<c>"; short designation "F1".
WizardState profileFamily(int materials, int sizes, int columns) {
    return WizardState::editFamily(kProfiles, 0, test::makeFamily(1, materials, sizes, columns));
}

// What the window's inputs hold after copying the editor's state.
SizeTexts shown(const SizeEditor& editor) {
    // The designation comes first, so state().inputs[n] is element n + 1 here. inputLeft and typed
    // count the same way: 0 is the designation, 1 the first column after it.
    SizeTexts texts{editor.state().designation};
    for (const auto& input : editor.state().inputs)
        texts.push_back(input.text);
    return texts;
}

std::vector<std::string> sizeNames(const WizardState& state) {
    std::vector<std::string> names;
    for (const auto& size : state.family().sizes)
        names.emplace_back(size[0]);
    return names;
}

TEST(SizeEditorOpening, NewSizeStartsWithEachColumnTypesDefaultAndItsCaptions) {
    WizardState state = WizardState::newFamily(kProfiles, 0);
    state.appendInfoColumn({"1", "Breite", "b", "mm"});
    state.appendInfoColumn({"2", "Norm", "-", "-"});
    state.appendInfoColumn({"11", "Querschnitt", "Aq", "cm²"});
    // Written past the normal setters; opening the editor has to put the standard designation
    // column back, as checked below.
    state.familyForEditors().infoColumns[0] = {"10", "Alt", "x", "mm"}; // a damaged designation column
    SizeEditor editor(state, EditorMode::Append, kTexts, "drawing.svg");
    const auto& s = editor.state();
    EXPECT_EQ(s.heading, "Geo 2");
    EXPECT_EQ(s.designation, "-");
    ASSERT_EQ(s.inputs.size(), 3u);
    // A symbol is appended to the name and "-" counts as none, for symbol and unit alike: "Breite"
    // with "b" gives "Breite b:", "Norm" with "-" gives "Norm:" and an empty unit. The flag is
    // true for the columns that start with "0" and false for the text column, which starts with
    // "-".
    EXPECT_EQ(s.inputs[0], (wizard::SizeInput{"Breite b:", "mm", "0", true}));
    EXPECT_EQ(s.inputs[1], (wizard::SizeInput{"Norm:", "", "-", false}));
    EXPECT_EQ(s.inputs[2], (wizard::SizeInput{"Querschnitt Aq:", "cm²", "0", true}));
    EXPECT_EQ(state.family().infoColumns[0], wizard::designationColumn());
    EXPECT_FALSE(s.navigationShown);
    EXPECT_FALSE(s.nextEnabled);
    EXPECT_EQ(s.drawingFile, "drawing.svg");
    EXPECT_EQ(s.noDrawingText, "Geo 12");
    EXPECT_EQ(s.focus, 0);
}

TEST(SizeEditorOpening, EditShowsTheSelectedSize) {
    WizardState state = profileFamily(1, 3, 3);
    state.selectSize(1);
    SizeEditor editor(state, EditorMode::Edit, kTexts, {});
    EXPECT_EQ(editor.state().heading, "Geo 3");
    EXPECT_EQ(shown(editor), (SizeTexts{"F1 2", "2.1", "2.2"}));
    EXPECT_EQ(editor.state().selectedSize, 1);
    EXPECT_TRUE(editor.state().navigationShown);
}

struct PreShortCase {
    const char* name;
    const char* shortDesignation;
    const char* designation;
    bool enabled;      // when the editor opens
    const char* after; // the designation after cmd_AddPreShort ("" when the button is disabled)
};

class PreShort : public testing::TestWithParam<PreShortCase> {};

TEST_P(PreShort, PutsTheShortDesignationInFrontOnce) {
    const PreShortCase& c = GetParam();
    WizardState state = profileFamily(1, 1, 2);
    state.setShortDesignation(c.shortDesignation);
    // Sets the stored designation directly, so that each case opens on exactly this text.
    state.familyForEditors().sizes[0].set(0, c.designation);
    state.selectSize(0);
    SizeEditor editor(state, EditorMode::Edit, kTexts, {});
    EXPECT_EQ(editor.state().addPreShortEnabled, c.enabled);
    // With the button disabled there is nothing to press, and the case's last field is not used.
    if (!c.enabled) return;
    editor.addPreShort(shown(editor));
    // "20x3" becomes "FL 20x3", while the placeholder "-" is replaced rather than kept, leaving
    // "FL " ready for typing.
    EXPECT_EQ(editor.state().designation, c.after);
    // The button goes off as soon as the prefix is in place, which is what keeps it from being
    // added twice.
    EXPECT_FALSE(editor.state().addPreShortEnabled);
    EXPECT_EQ(editor.state().focus, 0);
}

INSTANTIATE_TEST_SUITE_P(SizeEditor, PreShort,
                         testing::Values(PreShortCase{"Prefixed", "FL", "20x3", true, "FL 20x3"},
                                         PreShortCase{"AlreadyThere", "FL", "FL 20x3", false, ""},
                                         PreShortCase{"NoDesignationYet", "FL", "-", true, "FL "},
                                         PreShortCase{"NoShortDesignation", "-", "20x3", false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SizeEditorEditing, LeavingTheDesignationDecidesAgainOnTheShortDesignationButton) {
    WizardState state = profileFamily(1, 1, 2);
    state.setShortDesignation("FL");
    SizeEditor editor(state, EditorMode::Append, kTexts, {});
    // A new size starts with the designation "-", which does not contain the prefix yet.
    EXPECT_TRUE(editor.state().addPreShortEnabled);
    editor.inputLeft(0, {"FL 30x5", "0"});
    EXPECT_FALSE(editor.state().addPreShortEnabled);
    editor.inputLeft(0, {"30x5", "0"});
    EXPECT_TRUE(editor.state().addPreShortEnabled);
}

TEST(SizeEditorEditing, NumericInputsTakeDigitsAndOnePointAndNormaliseWhenLeft) {
    WizardState state = WizardState::newFamily(kProfiles, 0);
    state.appendInfoColumn({"1", "Breite", "b", "mm"});
    state.appendInfoColumn({"2", "Norm", "-", "-"});
    SizeEditor editor(state, EditorMode::Append, kTexts, {});
    struct Typing {
        int input;
        const char* before;
        const char* insertion;
        const char* after;
    };
    // In a numeric input a comma becomes a point, a second point is dropped, and letters, signs
    // and blanks are filtered out: "12" plus "a-5" gives "125". The text column and the
    // designation take the insertion unchanged, commas included.
    for (const Typing& t : {Typing{1, "12", ",", "12."}, Typing{1, "12.5", ".", "12.5"},
                            Typing{1, "12", "a-5", "125"}, Typing{1, "", "3,5 mm", "3.5"},
                            Typing{2, "DIN", ", 1,5a", "DIN, 1,5a"}, Typing{0, "FL", " 20,5", "FL 20,5"}})
        EXPECT_EQ(editor.typed(t.input, t.before, t.insertion), t.after) << t.before << " + " << t.insertion;

    // Input 1 is numeric, so "012.50" is rewritten as "12.5" on leaving it.
    editor.inputLeft(1, {"X", "012.50", "1.50"});
    EXPECT_EQ(shown(editor), (SizeTexts{"X", "12.5", "1.50"})); // the text column stays as typed
    // An emptied numeric input falls back to "0".
    editor.inputLeft(1, {"X", "", "-"});
    EXPECT_EQ(editor.state().inputs[0].text, "0");
}

TEST(SizeEditorApply, EachModePutsTheSizeWhereItBelongs) {
    struct Case {
        EditorMode mode;
        std::vector<std::string> names;
    };
    // Size 1 is selected in every case: Insert puts the new row before it, Edit replaces it, and
    // Append ignores the selection and goes to the end.
    for (const Case& c : {Case{EditorMode::Insert, {"F1 1", "Neu", "F1 2", "F1 3"}},
                          Case{EditorMode::Append, {"F1 1", "F1 2", "F1 3", "Neu"}},
                          Case{EditorMode::Edit, {"F1 1", "Neu", "F1 3"}}}) {
        WizardState state = profileFamily(2, 3, 2);
        state.selectSize(1);
        SizeEditor editor(state, c.mode, kTexts, {});
        ScriptedAsker asker;
        ASSERT_TRUE(editor.apply({"Neu", "7"}, asker));
        EXPECT_TRUE(editor.applied());
        EXPECT_EQ(sizeNames(state), c.names);
        const std::size_t at = c.mode == EditorMode::Append ? 3 : 1;
        EXPECT_EQ(state.family().sizes[at][1], "7");
        // Combinations lie size by size with one entry per material, two here. The appended size 3
        // therefore has its second material at 3 * 2 + 1 = 7, and its text must follow the new
        // designation.
        EXPECT_EQ(state.family().combinations[at * 2 + 1][Combination::kBez], "Neu - Werkstoff 2");
        EXPECT_TRUE(asker.messages().empty());
    }
}

TEST(SizeEditorApply, MissingDesignationIsRefusedWith371AndTheFocusStaysOnIt) {
    for (const char* designation : {"-", ""}) {
        WizardState state = profileFamily(1, 2, 2);
        // A copy, not a reference, since the comparison at the end needs the family as it was
        // before the refusal.
        const storage::FamilyRecord before = state.family();
        SizeEditor editor(state, EditorMode::Append, kTexts, {});
        editor.inputLeft(1, {designation, "5"}); // the focus was elsewhere
        // Establishes that the focus is not on the designation, so the 0 found after apply is the
        // refusal's doing.
        EXPECT_FALSE(editor.state().focus);
        ScriptedAsker asker;
        EXPECT_FALSE(editor.apply({designation, "5"}, asker));
        EXPECT_EQ(asker.numbers(), std::vector<int>{371});
        EXPECT_EQ(editor.state().focus, 0);
        EXPECT_FALSE(editor.applied());
        EXPECT_EQ(state.family(), before);
    }
}

TEST(SizeEditorNavigation, ButtonsFollowThePositionAmongTheSizes) {
    struct Case {
        int sizes, selected;
        bool back, forward;
    };
    // A single size leaves all four buttons off; otherwise the first size has no way back and the
    // last no way forward.
    for (const Case& c : {Case{1, 0, false, false}, Case{3, 0, false, true}, Case{3, 1, true, true},
                          Case{3, 2, true, false}}) {
        WizardState state = profileFamily(1, c.sizes, 2);
        state.selectSize(c.selected);
        SizeEditor editor(state, EditorMode::Edit, kTexts, {});
        const auto& s = editor.state();
        EXPECT_EQ(s.firstEnabled, c.back) << c.sizes << "/" << c.selected;
        EXPECT_EQ(s.previousEnabled, c.back) << c.sizes << "/" << c.selected;
        EXPECT_EQ(s.nextEnabled, c.forward) << c.sizes << "/" << c.selected;
        EXPECT_EQ(s.lastEnabled, c.forward) << c.sizes << "/" << c.selected;
    }
}

TEST(SizeEditorNavigation, UnchangedSizeMovesWithoutAQuestion) {
    WizardState state = profileFamily(1, 3, 3);
    state.familyForEditors().sizes[1].set(1, "2.10"); // as a file may hold it
    state.familyForEditors().sizes[1].set(2, "");
    state.selectSize(1);
    // Copied after the odd texts are in place: the final comparison thus also shows that moving on
    // does not rewrite "2.10" or "" in the stored row.
    const storage::FamilyRecord before = state.family();
    SizeEditor editor(state, EditorMode::Edit, kTexts, {});
    ScriptedAsker asker;
    editor.inputLeft(1, shown(editor)); // "2.10" shown as "2.1": the same number
    editor.inputLeft(2, shown(editor)); // "" shown as "0"
    // The shown texts differ from the stored ones only in spelling, so the move must not count
    // them as a change.
    ASSERT_TRUE(editor.move(Move::Last, shown(editor), asker));
    EXPECT_TRUE(asker.messages().empty());
    EXPECT_EQ(editor.state().selectedSize, 2);
    EXPECT_EQ(shown(editor), (SizeTexts{"F1 3", "3.1", "3.2"}));
    EXPECT_FALSE(editor.state().nextEnabled);
    EXPECT_TRUE(editor.state().previousEnabled);
    // A move without a target returns false and asks nothing, leaving the family untouched.
    EXPECT_FALSE(editor.move(Move::Next, shown(editor), asker)); // nothing after the last
    EXPECT_FALSE(editor.applied());
    EXPECT_EQ(state.family(), before);
}

TEST(SizeEditorNavigation, ChangedSizeIsStoredDiscardedOrKeptAsAnswered) {
    struct Case {
        MessageAnswer answer;
        bool moved;
        const char* stored; // designation of size 1 afterwards
    };
    // Yes stores the typed row and moves, No drops it and moves, Cancel stores nothing and stays
    // on size 1.
    for (const Case& c : {Case{MessageAnswer::Yes, true, "Neu"}, Case{MessageAnswer::No, true, "F1 2"},
                          Case{MessageAnswer::Cancel, false, "F1 2"}}) {
        WizardState state = profileFamily(2, 3, 2);
        state.selectSize(1);
        SizeEditor editor(state, EditorMode::Edit, kTexts, {});
        ScriptedAsker asker({c.answer});
        EXPECT_EQ(editor.move(Move::Previous, {"Neu", "9"}, asker), c.moved);
        EXPECT_EQ(asker.numbers(), std::vector<int>{352});
        EXPECT_EQ(asker.messages()[0].buttons(), base::MessageButtons::YesNoCancel);
        EXPECT_EQ(state.family().sizes[1][0], c.stored);
        // Index 3 is size 1, second material: 1 * 2 + 1. Its text changes only when the size was
        // stored.
        EXPECT_EQ(state.family().combinations[3][Combination::kBez],
                  std::string(c.stored) + " - Werkstoff 2");
        EXPECT_EQ(editor.applied(), c.answer == MessageAnswer::Yes);
        EXPECT_EQ(editor.state().selectedSize, c.moved ? 0 : 1);
        EXPECT_EQ(shown(editor)[0], c.moved ? "F1 1" : "Neu"); // staying keeps what was typed
        // Storing overwrites the row being left; it must not add one.
        EXPECT_EQ(sizeNames(state).size(), 3u);
    }
}

TEST(SizeEditorNavigation, StoredSizeStaysWhenTheNextIsEditedAndApplied) {
    WizardState state = profileFamily(1, 3, 2);
    state.selectSize(0);
    SizeEditor editor(state, EditorMode::Edit, kTexts, {});
    ScriptedAsker asker({MessageAnswer::Yes});
    // Yes stores "A" in size 0, and the editor then stands on size 1.
    ASSERT_TRUE(editor.move(Move::Next, {"A", "1"}, asker));
    ASSERT_TRUE(editor.apply({"B", "2"}, asker)); // applies to size 1, the one shown now
    EXPECT_EQ(sizeNames(state), (std::vector<std::string>{"A", "B", "F1 3"}));
}

TEST(SizeEditorNavigation, ChangedSizeWithoutDesignationIsRefusedWith371) {
    WizardState state = profileFamily(1, 3, 2);
    state.selectSize(1);
    const storage::FamilyRecord before = state.family();
    SizeEditor editor(state, EditorMode::Edit, kTexts, {});
    // No answer is prepared because none should be needed: a missing designation is refused with
    // 371 before question 352 comes up.
    ScriptedAsker asker;
    // "2.1" is the stored value, so the designation is the only change.
    EXPECT_FALSE(editor.move(Move::First, {"-", "2.1"}, asker));
    EXPECT_EQ(asker.numbers(), std::vector<int>{371});
    EXPECT_EQ(editor.state().focus, 0);
    EXPECT_EQ(editor.state().selectedSize, 1);
    EXPECT_EQ(state.family(), before);
}

} // namespace
