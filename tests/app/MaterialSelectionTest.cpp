// The material selection dialog's state and events without a window: views, search, sorting, command
// states, the record commands and what they store.

#include "app/MaterialSelection.h"

#include "app/Workspace.h"
#include "base/NumberText.h"
#include "base/Platform.h"
#include "storage/DataSetFiles.h"
#include "storage/LockFile.h"
#include "support/StartedWorkspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace ponderix;
using app::MaterialSelection;
using app::SearchTexts;
using app::SelectionAction;
using storage::MaterialRecord;

namespace {

// Varies what the tests search, sort and show; the moduli and the coefficient are the same for
// every material. The values stand in the order of the record's fields, so the remarks come before
// the coefficient.
MaterialRecord material(const std::string& name, const std::string& rho, int cls,
                        const std::string& bez2 = "-", const std::string& bem = "-") {
    return {{name, bez2, rho, std::to_string(cls), "210000", "81000", bem, "0.000012"}};
}

// A started workspace whose data folder holds a small material table; not the first run, so opening the
// dialog reads the file again.
struct Dialog : test::StartedWorkspace {
    // Declared in the derived struct, so the view is destroyed before the workspace in the base
    // that it was built on.
    std::unique_ptr<MaterialSelection> view;

    // The table has to be written before open(), which reads the file. Its order fixes the
    // material numbers used by the tests: S235JR 1, AlMg3 2, X5CrNi18-10 3, PA6 4, s355j2 5,
    // GJL-250 6. Messages from the start of the workspace are cleared, so that the tests see only
    // those of the dialog.
    Dialog() {
        ws->settings.runs = 2;
        writeTable({material("S235JR", "7.85", 1, "1.0038 | St 37-2"), material("AlMg3", "2.66", 4),
                    material("X5CrNi18-10", "7.9", 2, "1.4301 | V2A"),
                    material("PA6", "1.13", 5, "-", "Polyamide"), material("s355j2", "7.8", 1),
                    material("GJL-250", "7.2", 3)});
        asker.clearMessages();
        view = std::make_unique<MaterialSelection>(*ws);
        view->open(asker);
    }
    // ASSERT_TRUE needs a function returning void, which this helper gives the constructor. On
    // failure it leaves only the helper; the caller goes on.
    void writeTable(const std::vector<MaterialRecord>& table) const {
        ASSERT_TRUE(storage::writeMaterialTable(file(), table));
    }
    std::filesystem::path file() const { return ws->dataFolder() / storage::kMaterialFileName; }
    const app::MaterialSelectionState& state() const { return view->state(); }
    bool enabled(const std::string& key) const { return state().commands.at(key).enabled; }
    bool checked(const std::string& key) const { return state().commands.at(key).checked; }
    // Column 2 holds the designation. The names come in the order shown, so this checks filter and
    // sorting together.
    std::vector<std::string> shownNames() const {
        std::vector<std::string> out;
        for (const auto& row : state().rows)
            out.push_back(row.cells[2]);
        return out;
    }
    // Returns the number counted from one, as select() and the row ids use it, or 0 when the name
    // is missing. The comparison respects case, and the first match wins.
    int numberOf(const std::string& name) const {
        for (std::size_t i = 0; i < ws->materials.size(); ++i)
            if (ws->materials[i][MaterialRecord::kBez1] == name) return static_cast<int>(i) + 1;
        return 0;
    }
    // The default texts are those of untouched search boxes: no text and a density from 0 to 0.
    SelectionAction command(const std::string& key, const SearchTexts& typed = {"", "0", "0"}) {
        return view->command(key, typed, asker);
    }
};

} // namespace

TEST(MaterialSelection, OpeningShowsTheFileSortedByDesignationWithNothingSelected) {
    Dialog d;
    EXPECT_EQ(d.shownNames(),
              (std::vector<std::string>{"AlMg3", "GJL-250", "PA6", "S235JR", "s355j2", "X5CrNi18-10"}));
    const auto& row = d.state().rows.front();
    // The row is first after sorting, but its id stays the number in the table, where AlMg3 is
    // second. Selection and storing go by this id, not by the row.
    EXPECT_EQ(row.id, 2);
    EXPECT_EQ(row.icon, 4);
    EXPECT_EQ(row.cells[4], "2.66");
    EXPECT_EQ(row.cells[8], "1.2E-05"); // numbers shown as numbers with a decimal point
    EXPECT_EQ(d.state().selected, 0);
    EXPECT_FALSE(d.enabled("cmd_Apply"));
    EXPECT_TRUE(d.enabled("btnRecAdd"));
    EXPECT_FALSE(d.enabled("btnRecEdit"));
    EXPECT_TRUE(d.checked("mnuViewAll"));
    EXPECT_EQ(d.state().statusCount, d.ws->texts.text(app::TextTable::txtMatSelect5, 1) + "6");
    // the id and class-number columns are hidden, the icon column fixed
    EXPECT_TRUE(d.state().columns[0].hidden);
    EXPECT_TRUE(d.state().columns[5].hidden);
    EXPECT_TRUE(d.state().columns[1].picture);
}

TEST(MaterialSelection, ClassViewsAndSelection) {
    Dialog d;
    d.command("btnView1");
    EXPECT_EQ(d.shownNames(), (std::vector<std::string>{"S235JR", "s355j2"}));
    // The view was chosen with the button, yet the menu entry is checked as well: both show the
    // same state.
    EXPECT_TRUE(d.checked("mnuView1"));
    EXPECT_FALSE(d.checked("btnViewAll"));
    d.view->select(1);
    EXPECT_EQ(d.state().selected, 1);
    EXPECT_TRUE(d.state().applyIsDefault);
    EXPECT_EQ(d.state().statusSelection, d.ws->texts.text(app::TextTable::txtMatSelect5, 0) + "S235JR");
    EXPECT_TRUE(d.enabled("btnApply"));
    EXPECT_TRUE(d.enabled("mnuRecCopy"));
    // a new view is a new fill: nothing selected
    d.command("mnuView7");
    // No material of the table has class 7, so an empty view is a valid result.
    EXPECT_TRUE(d.shownNames().empty());
    EXPECT_EQ(d.state().selected, 0);
}

TEST(MaterialSelection, TextSearchFindsPartsOfEveryTextFieldIgnoringCase) {
    struct Case {
        const char* text;
        std::vector<std::string> found;
    };
    // "35" is found inside S235JR and s355j2. "S3" finds only the second, since S235JR has a 2
    // after its S. An empty text leaves out nothing, and an unknown one gives an empty list rather
    // than an error.
    const Case cases[] = {
        {"35", {"S235JR", "s355j2"}},
        {"S3", {"s355j2"}},
        {"1.43", {"X5CrNi18-10"}}, // further designations
        {"AMID", {"PA6"}},         // remarks
        {"", {"AlMg3", "GJL-250", "PA6", "S235JR", "s355j2", "X5CrNi18-10"}},
        {"titanium", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new dialog for each case, so no search starts from the result or the boxes of the one
        // before.
        Dialog d;
        d.command("cmd_Search", {c.text, "0", "0"});
        EXPECT_EQ(d.state().view, app::kViewSearchResult);
        EXPECT_TRUE(d.checked("btnViewSearchResult"));
        EXPECT_EQ(d.shownNames(), c.found);
        EXPECT_EQ(d.state().boxes.text, c.text);
    }
}

TEST(MaterialSelection, DensityRangeWithBothBoundsAndTheBoxLeftLastWinning) {
    Dialog d;
    // Entering a density box switches the search to density; the texts in the boxes then count as
    // a range.
    d.view->boxFocused(app::MaterialSearchMode::Density, {"", "7.9", "0"});
    EXPECT_EQ(d.state().mode, app::MaterialSearchMode::Density);
    EXPECT_FALSE(d.state().applyIsDefault);
    // The flag tells which box was left: true for "from", false for "to". The other one gives way,
    // so 7.9 to 7.8 becomes 7.8 to 7.8 and not an empty range.
    d.view->densityLeft(false, {"", "7.9", "7.8"}); // "to" left below "from": "from" follows
    EXPECT_EQ(d.state().boxes.from, "7.8");
    EXPECT_EQ(d.state().boxes.to, "7.8");
    d.command("cmd_Search", d.state().boxes);
    // Both bounds belong to the range, otherwise 7.8 to 7.8 could not find the material of density
    // 7.8.
    EXPECT_EQ(d.shownNames(), std::vector<std::string>{"s355j2"});
    // The trailing comma ends the number, so 7.85 is read, and "to" is raised from 7.8 to it.
    d.view->densityLeft(true, {"", "7.85,", "7.8"}); // "from" left above "to": "to" follows
    EXPECT_EQ(d.state().boxes.to, "7.85");
    d.command("cmd_Search", {"", "7.2", "7.85"});
    EXPECT_EQ(d.shownNames(), (std::vector<std::string>{"GJL-250", "S235JR", "s355j2"}));
    // the search result is a view of its own and stays while other views are looked at
    d.command("btnViewAll");
    d.command("mnuViewSearchResult");
    EXPECT_EQ(d.state().rows.size(), 3u);
}

TEST(MaterialSelection, HeaderClicksSortByNumberOrTextAndTurnTheOrder) {
    Dialog d;
    d.view->sortBy(4); // density
    EXPECT_EQ(d.shownNames().front(), "PA6");
    EXPECT_EQ(d.shownNames().back(), "X5CrNi18-10");
    // A second click on the same column turns the order, so the heaviest material moves from last
    // to first.
    d.view->sortBy(4);
    EXPECT_EQ(d.shownNames().front(), "X5CrNi18-10");
    EXPECT_TRUE(d.state().sort.descending);
    // Another column starts in ascending order again, although the last one was descending.
    d.view->sortBy(1); // the icon column sorts by class
    EXPECT_EQ(d.state().rows.front().icon, 1);
    EXPECT_EQ(d.state().rows.back().icon, 5);
}

TEST(MaterialSelection, CommandStatesFollowTheCapacityAndTheAccessMode) {
    Dialog d;
    // Fills the table to its limit. Add and copy would make it longer and are disabled; edit and
    // delete do not, and stay available.
    d.writeTable(std::vector<MaterialRecord>(storage::kMaxMaterials, material("X", "1", 1)));
    d.view->open(d.asker);
    d.view->select(5);
    EXPECT_FALSE(d.enabled("btnRecAdd"));
    EXPECT_FALSE(d.enabled("mnuRecCopy"));
    EXPECT_TRUE(d.enabled("btnRecEdit"));
    EXPECT_TRUE(d.enabled("mnuRecDel"));

    d.ws->settings.mode_db = 1;
    // The changed access mode is picked up by opening again. Applying a material changes no data,
    // so it stays enabled while the four record commands do not.
    d.view->open(d.asker);
    d.view->select(5);
    for (const char* key : {"btnRecAdd", "btnRecCopy", "btnRecEdit", "btnRecDel"})
        EXPECT_FALSE(d.enabled(key));
    EXPECT_TRUE(d.enabled("btnApply"));
    EXPECT_EQ(d.command("btnRecDel"), SelectionAction::None);
    // read-only: a double-click only selects, whatever the double-click setting
    for (const bool edit : {false, true}) {
        d.ws->settings.mat_dc_edit = edit;
        EXPECT_EQ(d.view->doubleClicked(7, {}, d.asker), SelectionAction::None);
        EXPECT_EQ(d.state().selected, 7);
        EXPECT_FALSE(d.view->applied());
    }
}

TEST(MaterialSelection, DoubleClickEditsOrAppliesAsSet) {
    Dialog d;
    d.ws->settings.mat_dc_edit = true;
    // With the setting on, the dialog only returns the action; opening the editor is left to the
    // caller, and nothing counts as applied.
    EXPECT_EQ(d.view->doubleClicked(3, {}, d.asker), SelectionAction::Edit);
    EXPECT_FALSE(d.view->applied());
    d.ws->settings.mat_dc_edit = false;
    EXPECT_EQ(d.view->doubleClicked(3, {}, d.asker), SelectionAction::Close);
    EXPECT_TRUE(d.view->applied());
    // The result is read after Close through applied() and appliedMaterial(); it is the number in
    // the table, here X5CrNi18-10.
    EXPECT_EQ(d.view->appliedMaterial(), 3);
    // a new opening forgets the applied flag and the selection, but keeps the view
    d.command("btnView4");
    d.view->open(d.asker);
    EXPECT_FALSE(d.view->applied());
    EXPECT_EQ(d.state().view, 4);
    EXPECT_EQ(d.state().selected, 0);
}

TEST(MaterialSelection, DeleteAsksAndRenumbersInMemoryAndInTheFile) {
    Dialog d;
    d.view->select(d.numberOf("X5CrNi18-10"));
    // The answer has to be laid ready before the command, because the question is asked while the
    // command runs.
    d.asker.answer(base::MessageAnswer::No);
    d.command("btnRecDel");
    EXPECT_EQ(d.asker.numbers(), std::vector<int>{351});
    EXPECT_EQ(d.ws->materials.size(), 6u);
    // the question names the material between "< " and " >"
    EXPECT_NE(d.asker.messages()[0].body(&d.ws->texts).find("< X5CrNi18-10 >"), std::string::npos);

    d.asker.answer(base::MessageAnswer::Yes);
    d.command("btnRecDel");
    ASSERT_EQ(d.ws->materials.size(), 5u);
    // PA6 was number 4 and becomes 3 once X5CrNi18-10 is gone. Any number kept from before a
    // delete may now mean another material.
    EXPECT_EQ(d.numberOf("PA6"), 3); // the materials behind it moved up
    std::vector<MaterialRecord> onDisk;
    storage::readMaterialTable(d.file(), onDisk, d.asker);
    // The file is read into a separate list, so memory and disk are compared independently.
    EXPECT_EQ(onDisk, d.ws->materials);
    EXPECT_EQ(d.state().rows.size(), 5u);
    // The old selection, 3, would now point to PA6, so it has to be dropped.
    EXPECT_EQ(d.state().selected, 0);
}

TEST(MaterialSelection, AddedAndEditedMaterialsAreStoredAndTheirClassShown) {
    Dialog d;
    // The new record goes to the end of the table as number 7, and the view changes to its class
    // so that it can be seen.
    d.view->recordAdded(material("CuZn37", "8.44", 7), d.asker);
    EXPECT_EQ(d.state().view, 7);
    EXPECT_EQ(d.shownNames(), std::vector<std::string>{"CuZn37"});
    // recordEdited() gets no number: it replaces the selected material, so the selection has to
    // come first.
    d.view->select(d.numberOf("AlMg3"));
    d.view->recordEdited(material("AlMg3", "2.67", 4), d.asker);
    EXPECT_EQ(d.state().view, 4);

    // what another start of the program finds
    MaterialSelection again(*d.ws);
    // Emptied so that the 7 materials found below, 6 written and 1 added, can only come from the
    // file.
    d.ws->materials.clear();
    again.open(d.asker);
    EXPECT_EQ(d.ws->materials.size(), 7u);
    EXPECT_EQ(d.ws->materials[static_cast<std::size_t>(d.numberOf("AlMg3") - 1)][MaterialRecord::kRho],
              "2.67");
    EXPECT_EQ(d.ws->materials.back()[MaterialRecord::kBez1], "CuZn37");
}

TEST(MaterialSelection, EditWhileAnotherWorkstationHoldsTheLockKeepsTheFile) {
    Dialog d;
    const std::string before = test::TempDir::read(d.file());
    // The lock names another workstation and user and has to exist before the edit tries to store.
    ASSERT_TRUE(
        storage::createLockFile(storage::materialLockPath(d.ws->dataFolder()), {"WS99", "colleague"}));
    d.view->select(1);
    // Cancel answers message 130, and the edit gives up storing. The file is compared as a whole,
    // so even a rewrite that changed only its format would be noticed.
    d.asker.answer(base::MessageAnswer::Cancel);
    d.view->recordEdited(material("S235J2", "7.85", 1), d.asker);
    EXPECT_EQ(d.asker.numbers(), std::vector<int>{130});
    EXPECT_EQ(test::TempDir::read(d.file()), before);
}

TEST(MaterialSelection, ColumnWidthsAreRememberedNotBelowTheMinimum) {
    Dialog d;
    // One width for each of the ten columns, counted from 0, while the setting is shifted by one:
    // column 2 goes to entry 3 and column 9 to entry 10. Column 3 asks for 100 and is raised to
    // 350.
    d.view->rememberColumnWidths({15, 350, 3000, 100, 1300, 15, 1100, 1100, 1100, 2500});
    EXPECT_EQ(d.ws->settings.mat_gcw[3], 3000); // bez1 is column 3 of the setting
    EXPECT_EQ(d.ws->settings.mat_gcw[4], 350);  // bez2 not narrower than the minimum
    EXPECT_EQ(d.ws->settings.mat_gcw[10], 2500);
    // Opening again takes the widths back from the settings, which closes the circle for column 2.
    d.view->open(d.asker);
    EXPECT_EQ(d.state().columns[2].widthTwips, 3000);
}
