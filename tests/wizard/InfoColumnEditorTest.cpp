/*
 * Exercises the editor for one info column of a family: a list of types on one side, the name,
 * symbol and unit on the other. Each test builds an editor from a mode, a starting column and the
 * type table, then drives it the way a window would, handing the current input texts to typeChosen
 * and apply and reading the outcome from state or the returned column. The editor holds the texts
 * between calls, so the order of the typeChosen steps matters.
 */
#include "wizard/InfoColumnEditor.h"

#include "wizard/WizardViews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ponderix;
using wizard::EditorMode;
using wizard::InfoColumnEditor;
using wizard::InfoColumnTexts;
using wizard::InfoTypeItem;

namespace {

struct EntryNames : wizard::WizardTexts {
    // Any table but txtWizInfo yields "? ", so a caption fetched from the wrong table fails the
    // comparisons below.
    std::string text(wizard::WizardTextTable table, int index) const override {
        return (table == wizard::WizardTextTable::txtWizInfo ? "Info " : "? ") + std::to_string(index);
    }
};
const EntryNames kTexts;

// A type table as the reader gives it: the row number is the code; code 3 is unused (".").
const std::vector<engine::InfoType> kTypes{
    {0, "Bezeichnung", "-", "-"}, {1, "Zahl (frei)", "-", "-"},     {2, "Text (frei)", "-", "-"},
    {3, ".", "-", "-"},           {11, "Querschnitt", "Aq", "cm²"}, {12, "Oberfläche", "Am", "m²/m"}};

InfoColumnTexts shown(const InfoColumnEditor& editor) {
    return {editor.state().name, editor.state().symbol, editor.state().unit};
}

TEST(InfoColumnEditor, ListOffersEveryUsedTypeButTheDesignation) {
    const InfoColumnEditor editor(EditorMode::Append, {"1", "-", "", ""}, kTypes, kTexts);
    const auto& s = editor.state();
    EXPECT_EQ(s.types, (std::vector<InfoTypeItem>{{1, "Zahl (frei) -", "-"},
                                                  {2, "Text (frei) -", "-"},
                                                  {11, "Querschnitt Aq", "cm²"},
                                                  {12, "Oberfläche Am", "m²/m"}}));
    EXPECT_EQ(s.listCaptions, (std::vector<std::string>{"Info 10", "Info 11"}));
    EXPECT_EQ(s.heading, "Info 2");
    // The selection is a position in the list, not a code: codes 0 and 3 are left out, so code 1
    // sits at position 0.
    EXPECT_EQ(s.selected, 0);
    EXPECT_EQ(shown(editor), (InfoColumnTexts{"-", "", ""}));
    EXPECT_TRUE(s.inputsEnabled);
}

TEST(InfoColumnEditor, PredefinedTypeShowsItsOwnTextsAndSwitchingBackRestoresTheTypedOnes) {
    InfoColumnEditor editor(EditorMode::Append, {"1", "-", "", ""}, kTypes, kTexts);
    // The texts handed over here belong to the free column being left; the editor must remember
    // them across two predefined types.
    editor.typeChosen(2, {"Breite", "b", "mm"}); // cross-section area
    EXPECT_EQ(shown(editor), (InfoColumnTexts{"Querschnitt", "Aq", "cm²"}));
    EXPECT_FALSE(editor.state().inputsEnabled);
    // What a disabled input passes along is not taken: the column is the type's.
    editor.typeChosen(3, {"Querschnitt", "Aq", "cm²"});
    EXPECT_EQ(shown(editor), (InfoColumnTexts{"Oberfläche", "Am", "m²/m"}));
    editor.typeChosen(1, {"Oberfläche", "Am", "m²/m"}); // free text column
    EXPECT_EQ(shown(editor), (InfoColumnTexts{"Breite", "b", "mm"}));
    EXPECT_TRUE(editor.state().inputsEnabled);
    editor.typeChosen(0, {"Norm", "-", "-"}); // free numeric column keeps the texts just typed
    EXPECT_EQ(shown(editor), (InfoColumnTexts{"Norm", "-", "-"}));
    // With the inputs enabled, apply takes the texts it is given, so the symbol becomes "N"
    // although the state still showed "-".
    EXPECT_EQ(editor.apply({"Norm", "N", "-"}), (storage::InfoColumn{"1", "Norm", "N", "-"}));
}

TEST(InfoColumnEditor, ApplyGivesTheChosenCodeWithItsTexts) {
    InfoColumnEditor editor(EditorMode::Edit, {"12", "Oberfläche", "Am", "m²/m"}, kTypes, kTexts);
    EXPECT_EQ(editor.state().heading, "Info 3");
    EXPECT_EQ(editor.state().selected, 3);
    EXPECT_FALSE(editor.state().inputsEnabled);
    // For a predefined type the texts passed in are ignored and the table's own are returned.
    EXPECT_EQ(editor.apply({"typed anyway", "x", "y"}),
              (storage::InfoColumn{"12", "Oberfläche", "Am", "m²/m"}));
    editor.typeChosen(2, shown(editor));
    EXPECT_EQ(editor.apply(shown(editor)), (storage::InfoColumn{"11", "Querschnitt", "Aq", "cm²"}));
}

TEST(InfoColumnEditor, ColumnOfACodeNotOfferedKeepsItsCodeAndTexts) {
    // A family written with a longer type table than the installed one.
    InfoColumnEditor editor(EditorMode::Edit, {"45", "Steigung", "P", "mm"}, kTypes, kTexts);
    // No list entry has code 45, hence -1; apply must then return the original code.
    EXPECT_EQ(editor.state().selected, -1);
    EXPECT_EQ(shown(editor), (InfoColumnTexts{"Steigung", "P", "mm"}));
    EXPECT_EQ(editor.apply(shown(editor)), (storage::InfoColumn{"45", "Steigung", "P", "mm"}));
}

} // namespace
