/*
 * Checks the display data that the wizard's view functions derive from a WizardState or, for the
 * start dialog, from a category and a family count. Tests build a family with test::makeFamily,
 * wrap it in a state with editFamily, change the state where needed and compare the returned
 * captions, flags and rows. Many expected captions are looked up in the same text tables that the
 * views receive, so they follow the loaded language.
 */
#include "wizard/WizardViews.h"

#include "app/WizardLanguageTexts.h"
#include "base/MainCategory.h"
#include "support/DataSetFixtures.h"
#include "support/StartedWorkspace.h"

#include <gtest/gtest.h>

using namespace ponderix;
using storage::Combination;
using wizard::WizardState;

namespace {

// The base struct is constructed before the members, so ws already exists when texts is
// initialized from it.
struct Views : test::StartedWorkspace {
    app::WizardLanguageTexts texts{ws->texts};
    std::string t(wizard::WizardTextTable table, int index) const { return texts.text(table, index); }
};
using T = wizard::WizardTextTable;

TEST(WizardViews, DialogChecksTheCurrentViewAndShowsItsToolBarOnly) {
    Views v;
    WizardState parts = WizardState::editFamily(base::kCustomParts, 0, test::makeFamily(1, 1, 2, 3));
    parts.showView(wizard::kViewSizes);
    const auto window = wizard::wizardWindowState(parts, v.texts);
    EXPECT_EQ(window.title, v.t(T::txtWiz1, 1) + " - " + v.t(T::txtWiz4, 17));
    EXPECT_EQ(window.heading, v.t(T::txtWiz4, 4));
    // The tool bar button and the menu item of a view are separate commands and must be checked
    // and enabled alike.
    EXPECT_TRUE(window.commands.at("btnViewGeo").checked);
    EXPECT_TRUE(window.commands.at("mnuViewGeo").checked);
    EXPECT_FALSE(window.commands.at("btnViewBez").checked);
    EXPECT_FALSE(window.commands.at("btnViewMat").enabled); // parts have no materials view
    EXPECT_FALSE(window.commands.at("mnuViewMat").enabled);
    EXPECT_TRUE(window.commands.at("btnGeoAddEnd").visible);
    EXPECT_FALSE(window.commands.at("btnGeoEdit").enabled); // no size selected
    EXPECT_FALSE(window.commands.at("btnInfoAddEnd").visible);
    EXPECT_EQ(wizard::viewOfCommand("mnuViewTyp"), wizard::kViewCombinations);
    // A command that switches no view gives -1, which cannot be mistaken for a view index.
    EXPECT_EQ(wizard::viewOfCommand("btnApply"), -1);
    // An empty tip or caption points to a text that was not found; the key is printed to tell
    // which control it belongs to.
    for (const auto& [key, tip] : window.tips)
        EXPECT_FALSE(tip.empty()) << key;
    for (const auto& [key, caption] : window.captions)
        EXPECT_FALSE(caption.empty()) << key;
}

TEST(WizardViews, SizesGridShowsEachColumnsValuesUnderItsOwnHeading) {
    Views v;
    storage::FamilyRecord family = test::makeFamily(1, 1, 2, 5);
    // Info column 0 is the size name, so index 3 is "Spalte 3". The unit "-" means no unit, and
    // its heading gets no brackets.
    family.infoColumns[3].unit = "-";
    WizardState state = WizardState::editFamily(base::kCustomProfiles, 0, family);
    // Deletes "Spalte 2" from the middle. Headings and values behind it must move together,
    // otherwise numbers would appear under the wrong heading.
    state.selectInfoColumn(2);
    test::ScriptedAsker yes({base::MessageAnswer::Yes});
    ASSERT_TRUE(state.deleteInfoColumn(yes));
    const auto grid = wizard::sizesGrid(state, v.texts);
    ASSERT_EQ(grid.columns.size(), 5u);
    EXPECT_EQ(grid.columns[0].caption, "#");
    EXPECT_EQ(grid.columns[2].caption, "Spalte 1 s1  [mm]");
    EXPECT_EQ(grid.columns[3].caption, "Spalte 3 s3"); // unit "-"
    EXPECT_EQ(grid.columns[4].caption, "Spalte 4 s4  [cm²]");
    ASSERT_EQ(grid.rows.size(), 2u);
    // The second size holds 2.1 to 2.4; with column 2 deleted, 2.2 is missing and 2.3 follows 2.1
    // directly.
    EXPECT_EQ(grid.rows[1], (std::vector<std::string>{"1", "F1 2", "2.1", "2.3", "2.4"}));
}

TEST(WizardViews, CombinationsGridHidesTheProfileColumnsOfSheets) {
    Views v;
    storage::FamilyRecord family = test::makeFamily(1, 1, 1, 2);
    family.combinations[0].set(Combination::kBasicpriceunitNr, "0");
    for (int category : {base::kCustomProfiles, base::kCustomSheets}) {
        const WizardState state = WizardState::editFamily(category, 0, family);
        const auto grid = wizard::combinationsGrid(state, v.texts, v.ws->units.price);
        // Sheets keep all 17 columns so that column indexes mean the same in both categories.
        // Unused ones are hidden by an empty caption and a width of 1 twip.
        ASSERT_EQ(grid.columns.size(), 17u);
        ASSERT_EQ(grid.rows.size(), 1u);
        ASSERT_EQ(grid.rows[0].size(), 17u);
        const bool profiles = category == base::kCustomProfiles;
        EXPECT_EQ(grid.columns[8].caption, v.t(T::txtWiz9, profiles ? 9 : 10));
        for (int k : {9, 10, 11, 12, 13, 14, 16}) {
            // Comparing with !profiles tests both directions: shown for profiles, hidden for
            // sheets.
            EXPECT_EQ(grid.columns[static_cast<std::size_t>(k)].caption.empty(), !profiles) << k;
            EXPECT_EQ(grid.columns[static_cast<std::size_t>(k)].widthTwips == 1, !profiles) << k;
        }
        EXPECT_EQ(grid.rows[0][6], "12.50");
        EXPECT_EQ(grid.rows[0][7], v.ws->units.price.unit(6)); // price unit 0 shown as 6
        EXPECT_EQ(grid.rows[0][1], "1");
    }
}

// Prices are padded to at least two decimals but not rounded, so "12.345" keeps its third. Empty
// text counts as zero.
TEST(WizardViews, BasePriceText) {
    EXPECT_EQ(wizard::basePriceText(""), "0.00");
    EXPECT_EQ(wizard::basePriceText("0"), "0.00");
    EXPECT_EQ(wizard::basePriceText("12.5"), "12.50");
    EXPECT_EQ(wizard::basePriceText("12"), "12.00");
    EXPECT_EQ(wizard::basePriceText("12.345"), "12.345");
}

TEST(WizardViews, MaterialsRowsAndTheirDeleteButtons) {
    Views v;
    const WizardState one = WizardState::editFamily(base::kCustomProfiles, 0, test::makeFamily(1, 1, 1, 2));
    auto view = wizard::materialsViewState(one, v.texts);
    ASSERT_EQ(view.rows.size(), 1u);
    // The last remaining material cannot be removed, hence the false.
    EXPECT_EQ(view.rows[0], (wizard::MaterialRow{"01", "Werkstoff 1", "7.81", false}));
    EXPECT_TRUE(view.addEnabled);
    // Twelve materials are the maximum: adding is disabled, while each could be removed again, as
    // the twelfth row shows.
    const WizardState full = WizardState::editFamily(base::kCustomProfiles, 0, test::makeFamily(1, 12, 1, 2));
    view = wizard::materialsViewState(full, v.texts);
    EXPECT_FALSE(view.addEnabled);
    EXPECT_EQ(view.rows[11].number, "12");
    EXPECT_TRUE(view.rows[11].removeEnabled);
}

TEST(WizardViews, MissingPicturesShowTheDefaultsAndBecomeDash) {
    Views v;
    storage::FamilyRecord family = test::makeFamily(1, 1, 1, 2);
    family.buttonPath = "gfx/buttons/families/alu_angle.svg"; // installed
    family.drawingPath = "gfx/families/gone.svg";
    WizardState state = WizardState::editFamily(base::kCustomProfiles, 2, family);
    // Only the path that is not among the installed files is replaced by "-"; the button picture's
    // path stays.
    state.dropMissingPictures(test::kInstalled);
    EXPECT_EQ(state.family().drawingPath, "-");
    EXPECT_EQ(state.family().buttonPath, family.buttonPath);
    const auto view = wizard::designationViewState(state, v.texts, test::kInstalled);
    EXPECT_TRUE(view.picturesShown);
    EXPECT_FALSE(view.defaultButtonPicture);
    EXPECT_TRUE(view.defaultDrawing);
    // The family index 2 is shown counting from one and with two digits. The text is supplied even
    // though the button has its own picture.
    EXPECT_EQ(view.defaultButtonText, "03");
    ASSERT_EQ(view.filters.size(), 5u);
    EXPECT_EQ(view.filters[0].patterns, "*.bmp;*.gif;*.ico;*.jpg");
    EXPECT_FALSE(view.noDrawingText.empty());
}

TEST(WizardViews, StartDialogOffersNewBelowFortyFamilies) {
    Views v;
    auto dialog = wizard::startDialogState(base::kCustomParts, 40, v.texts);
    // The order is new, edit, remove, cancel.
    EXPECT_EQ(dialog.buttonEnabled, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(dialog.buttonTips[0], v.t(T::txtWizStart, 13));
    dialog = wizard::startDialogState(base::kStandardSheets, 3, v.texts);
    // Standard sheets are limited by their category and not by the count: three families are far
    // below forty, yet New stays disabled.
    EXPECT_EQ(dialog.buttonEnabled, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(dialog.buttonTips[1], v.t(T::txtWizStart, 11));
}

} // namespace
