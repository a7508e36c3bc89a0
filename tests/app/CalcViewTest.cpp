// The calculation view's state and events, driven without any window: a started workspace, the texts a
// user would type, and the state the window would copy.

#include "app/CalcView.h"

#include "app/Workspace.h"
#include "base/NumberText.h"
#include "base/Platform.h"
#include "storage/FamilyFile.h"
#include "support/StartedWorkspace.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ponderix;
using app::CalcView;
using app::FieldTexts;

namespace {

using test::kInstalled;
using Started = test::StartedCalcView;

FieldTexts cuboid(FieldTexts t) {
    t.entries[0] = "100";
    t.entries[1] = "50";
    t.entries[2] = "1000";
    t.rho = "7.85";
    t.quantity = "3";
    return t;
}

double number(const std::string& text) {
    return base::readNumber(text);
}

} // namespace

TEST(CalcView, CuboidOfTheWorkedExample) {
    Started s;
    s.view->calculate(cuboid(s.shown()));
    const auto& st = s.state();
    EXPECT_TRUE(s.ws->calc.calculated);
    // volume in m³, mass in kg, surface in m², three decimals, "." whatever the locale
    EXPECT_EQ(st.volume, (std::array<std::string, 2>{"0.005", "0.015"}));
    EXPECT_EQ(st.mass, (std::array<std::string, 2>{"39.250", "117.750"}));
    EXPECT_EQ(st.surface, (std::array<std::string, 2>{"0.310", "0.930"}));
    EXPECT_EQ(st.volumeUnit, "m³");
    EXPECT_EQ(st.massUnit, "kg");
    ASSERT_EQ(st.rows.size(), s.ws->trans.type(0).results.size());
    EXPECT_EQ(number(st.rows[0].value), 5000.0); // cross-section 100 × 50 mm
    EXPECT_EQ(st.rows[0].unit, "mm²");
    EXPECT_EQ(st.decimalsText, s.text(app::TextTable::txtDecimals, 2) + "3");
    EXPECT_EQ(st.entries[0].text, "100");
    EXPECT_FALSE(st.entries[3].visible); // the cuboid has three entries
    EXPECT_TRUE(st.calculateEnabled);
    EXPECT_TRUE(s.asker.messages().empty());

    s.ws->calc.decimals = 7;
    s.view->showResults(s.shown());
    EXPECT_EQ(s.state().mass[0], "39.25");
    EXPECT_EQ(s.state().decimalsText,
              s.text(app::TextTable::txtDecimals, 2) + s.text(app::TextTable::txtDecimals, 3));
}

// Switching a panel does not calculate, but what was typed is kept: the window copies the state back
// onto its fields after every event.
TEST(CalcView, TypedTextsSurviveEventsThatDoNotCalculate) {
    Started s;
    s.view->showPanel(app::ResultsPanel::Price, cuboid(s.shown()));
    EXPECT_EQ(s.state().panel, app::ResultsPanel::Price);
    EXPECT_EQ(s.state().mass[0], "0.000"); // not calculated
    EXPECT_EQ(s.state().entries[1].text, "50");
    EXPECT_EQ(s.state().rhoText, "7.85");
    EXPECT_EQ(s.state().quantityText, "3");
    s.view->selectCategory(base::kSolid, s.shown());
    s.view->selectCategory(base::kPrismatic, s.shown());
    EXPECT_EQ(s.state().entries[2].text, "1000");
    EXPECT_EQ(s.state().mass[0], "39.250"); // selecting the category calculated the cuboid again
}

TEST(CalcView, ImpossibleGeometryIsToldAndTheEntryTakesTheFocus) {
    Started s;
    s.view->selectType(13, s.shown()); // tube: D, d or s, L
    s.view->calculate(cuboid(s.shown()));
    const auto before = s.state().volume;
    s.view->entryFocused(1, s.shown()); // the inner diameter is the typed member of the pair
    EXPECT_EQ(s.ws->calc.currentAltChoice(), 1);
    EXPECT_FALSE(s.state().entries[2].active);
    EXPECT_EQ(s.state().entries[2].text, "0");
    FieldTexts t = s.shown();
    t.entries[0] = "50";
    t.entries[1] = "50";
    t.entries[3] = "1000";
    s.view->calculate(t);
    EXPECT_EQ(s.asker.numbers(), std::vector<int>{105});
    EXPECT_EQ(s.state().focusEntry, std::optional<int>(1));
    EXPECT_EQ(s.state().entries[1].text, "0");
    EXPECT_EQ(s.state().volume, before); // the results keep what they showed
    EXPECT_FALSE(s.ws->calc.calculated);
    // the focus request is for that event only
    s.view->entryFocused(1, s.shown());
    EXPECT_FALSE(s.state().focusEntry);
    // corrected, the tube calculates and its wall appears in the greyed entry
    t = s.shown();
    t.entries[1] = "40";
    s.view->calculate(t);
    EXPECT_EQ(s.asker.numbers().size(), 1u);
    EXPECT_EQ(number(s.state().entries[2].text), 5.0);
    // focusing the wall makes it the typed one
    s.view->entryFocused(2, s.shown());
    EXPECT_EQ(s.ws->calc.currentAltChoice(), 2);
    EXPECT_TRUE(s.state().entries[2].active);
    EXPECT_FALSE(s.state().entries[1].active);
    EXPECT_EQ(s.state().entries[1].text, "0");
}

// Leaving an entry recalculates profiles and sheets; every other body waits for the calculate button.
TEST(CalcView, LeavingAnEntryRecalculatesWhereTheCategorySaysSo) {
    for (int category = 0; category < base::kCategoryCount; ++category) {
        Started s;
        s.view->selectCategory(category, s.shown());
        const std::string before = s.state().mass[0];
        // a dimension that changes the mass: the length or area of a table body, else the first entry
        const int entry = s.state().entries[7].visible ? 7 : 0;
        FieldTexts t = s.shown();
        t.entries[static_cast<std::size_t>(entry)] = "1000";
        s.view->entryLeft(entry, t);
        const bool recalculated = s.state().mass[0] != before;
        EXPECT_EQ(recalculated, base::traitsOf(category).recalculatesOnLeave) << category;
    }
}

TEST(CalcView, MaterialButtonFollowsTheBodyOnceItsDialogExists) {
    Started s;
    EXPECT_FALSE(s.state().materialButtonEnabled); // no selection dialog: never enabled
    s.view->setWindows({.materialSelection = true});
    EXPECT_TRUE(s.state().materialButtonEnabled);
    s.view->selectCategory(base::kExtra, s.shown());
    s.view->selectType(5, s.shown()); // given by its mass: no material
    EXPECT_FALSE(s.state().materialButtonEnabled);
    EXPECT_FALSE(s.state().materialsEnabled);
    EXPECT_FALSE(s.state().rhoEnabled);
    s.view->selectType(4, s.shown());
    EXPECT_TRUE(s.state().materialButtonEnabled);
    s.view->selectCategory(base::kStandardProfiles, s.shown()); // the family's materials instead
    EXPECT_FALSE(s.state().materialButtonEnabled);
}

TEST(CalcView, APriceUnitTheBodyDoesNotOfferShowsADashAndCountsPerKilogram) {
    Started s;
    s.view->selectCategory(base::kExtra, s.shown());
    s.view->selectType(1, s.shown());
    // a price per metre stored for the body given by its volume, which has no length
    s.ws->calc.typePriceUnit[base::kExtra][0] = 3;
    s.view->selectType(0, s.shown());
    EXPECT_EQ(s.state().priceUnitText, s.text(app::TextTable::txtMainField, 37));
    EXPECT_EQ(s.state().priceUnits.current, -1);
    FieldTexts t = s.shown();
    t.entries[0] = "0.001"; // m³
    t.rho = "7.85";
    t.price = "2";
    s.view->priceLeft(t);
    s.view->calculate(s.shown());
    EXPECT_EQ(s.state().priceText, "2.00");
    EXPECT_EQ(s.state().price[0], "15.70"); // 7.85 kg at 2.00 per kilogram
    EXPECT_EQ(s.state().rhoUnit, s.text(app::TextTable::txtMainField, 36));
}

TEST(CalcView, TableCategoriesShowTheirFamiliesSizesMaterialsAndValues) {
    Started s;
    s.view->selectCategory(base::kStandardProfiles, s.shown());
    const auto& families = s.ws->data.families(base::kStandardProfiles);
    const auto& st = s.state();
    ASSERT_EQ(st.typeButtons[base::kStandardProfiles].size(), families.size());
    // the family's own button picture, shown alone
    EXPECT_EQ(st.typeButtons[base::kStandardProfiles][0].icon, kInstalled / "gfx" / "buttons" / "02_00.svg");
    EXPECT_EQ(st.typeButtons[base::kStandardProfiles][0].text, "");
    EXPECT_EQ(st.typeButtons[base::kStandardProfiles][0].toolTip, families[0].designation);
    EXPECT_EQ(st.typeCaption, families[0].designation);
    EXPECT_FALSE(st.noDrawing);
    EXPECT_EQ(st.drawing, kInstalled / "gfx" / "02_00.svg"); // the drawing of the first family
    EXPECT_TRUE(st.sizeListShown);
    ASSERT_FALSE(st.sizes.items.empty());
    EXPECT_EQ(st.sizes.items[0].cells[0], std::string(families[0].sizes[0][0]));
    EXPECT_EQ(st.sizes.current, 0);
    ASSERT_EQ(st.materials.items.size(), families[0].materials.size());
    EXPECT_EQ(number(st.rhoText), number(families[0].materials[0][storage::MaterialRecord::kRho]));
    EXPECT_TRUE(st.entries[7].visible);
    EXPECT_TRUE(st.entries[8].visible);
    EXPECT_FALSE(st.entries[0].visible);
    EXPECT_TRUE(st.selectors[static_cast<std::size_t>(units::UnitSelector::LInput2)].shown);
    EXPECT_FALSE(st.selectors[static_cast<std::size_t>(units::UnitSelector::LInput)].shown);
    // computed from the family: no length yet, so no mass; the grid shows kgm, hgw and the size's values
    EXPECT_TRUE(st.calculateEnabled);
    EXPECT_EQ(st.mass[0], "0.000");
    EXPECT_EQ(st.rows.size(), 2 + families[0].infoColumns.size() - 1);
    EXPECT_TRUE(st.headPanelShown);
    EXPECT_TRUE(st.hgShown);
    // the write-back buttons are shown but not usable before storing exists
    EXPECT_TRUE(st.priceButtonShown);
    EXPECT_FALSE(st.priceButtonEnabled);
    // the pair of length and mass
    s.view->entryFocused(8, s.shown());
    EXPECT_FALSE(s.state().entries[7].active);
    EXPECT_EQ(s.state().entries[7].text, "0");
    // another material of the family: its density and its sizes
    if (families[0].materials.size() > 1) {
        s.view->materialChosen(1, s.shown());
        EXPECT_EQ(s.state().materials.current, 1);
        EXPECT_EQ(number(s.state().rhoText), number(families[0].materials[1][storage::MaterialRecord::kRho]));
    }
}

TEST(CalcView, FavouriteChoiceMovesToTheFrontAndGivesItsDensity) {
    Started s;
    const auto slots = s.ws->favourites.slotList();
    ASSERT_EQ(s.state().materials.items.size(), 5u);
    s.view->materialChosen(3, cuboid(s.shown()));
    EXPECT_EQ(s.state().materials.items[0].cells[0], slots[3][storage::MaterialRecord::kBez1]);
    EXPECT_EQ(s.state().materials.current, 0);
    EXPECT_EQ(number(s.state().rhoText), number(slots[3][storage::MaterialRecord::kRho]));
    EXPECT_EQ(number(s.state().mass[0]), number(slots[3][storage::MaterialRecord::kRho]) * 5.0);
}

TEST(CalcView, AMaterialClassBeyondTheSevenShowsNoIcon) {
    Started s;
    // the class as a favourite's cell holds it (settings and material tables are edited by hand)
    const std::pair<const char*, bool> cases[] = {{"3", true},   {"7.9", true},     {"0", false},
                                                  {"8", false},  {"3.5e12", false}, {"-3.5e12", false},
                                                  {"abc", false}};
    materials::FavouriteMaterials::Slots slots;
    for (std::size_t k = 0; k < slots.size(); ++k)
        slots[k].cells = {"Werkstoff " + std::to_string(k), "-", "7.85", "1", "0", "0", "-", "0"};
    for (const auto& [cls, shown] : cases) {
        slots[0][storage::MaterialRecord::kIcoId] = cls;
        s.ws->favourites = materials::FavouriteMaterials(slots);
        s.view->resetCatalogue(s.shown());
        ASSERT_FALSE(s.state().materials.items.empty());
        EXPECT_EQ(!s.state().materials.items[0].icon.empty(), shown) << cls;
    }
}

TEST(CalcView, UserCategoryWithoutFamiliesShowsTheWizardTipWhenTheDataIsWritable) {
    Started s;
    s.ws->data.families(base::kCustomParts).clear();
    // a family without a button picture of its own gets the numbered default button
    s.ws->data.families(base::kCustomSheets)[0].buttonPath = "-";
    s.view->rebuildFamilyButtons(s.shown());
    s.view->selectCategory(base::kCustomParts, s.shown());
    EXPECT_TRUE(s.state().tipShown);
    EXPECT_FALSE(s.state().calculateEnabled);
    for (const auto& button : s.state().typeButtons[base::kCustomParts])
        EXPECT_FALSE(button.visible);
    const auto& sheets = s.state().typeButtons[base::kCustomSheets];
    ASSERT_EQ(sheets.size(), 40u);
    EXPECT_EQ(sheets[0].text, "01");
    EXPECT_EQ(sheets[0].icon, kInstalled / "gfx" / "icons" / "user.svg");
    EXPECT_TRUE(sheets[0].visible);
    // one with its picture shows the picture alone
    EXPECT_EQ(sheets[1].text, "");
    EXPECT_EQ(sheets[1].icon, kInstalled / s.ws->data.families(base::kCustomSheets)[1].buttonPath);
    EXPECT_EQ(sheets[s.ws->data.families(base::kCustomSheets).size()].visible, false);
    s.view->selectCategory(base::kPrismatic, s.shown());
    EXPECT_FALSE(s.state().tipShown);
    s.ws->settings.mode_db = 1;
    s.view->selectCategory(base::kCustomParts, s.shown());
    EXPECT_FALSE(s.state().tipShown);
}

TEST(CalcView, ExtraBodiesHaveNoSurface) {
    Started s;
    s.view->showSurfaceView(true, s.shown());
    s.view->setSurfaceChecked(true, s.shown());
    EXPECT_TRUE(s.state().surfaceView);
    EXPECT_TRUE(s.state().surfaceMarkShown);
    s.view->selectCategory(base::kExtra, s.shown());
    EXPECT_FALSE(s.state().surfaceSwitchShown);
    EXPECT_FALSE(s.state().surfaceView);
    EXPECT_FALSE(s.state().surfaceChecked);
    s.view->selectCategory(base::kPrismatic, s.shown());
    EXPECT_TRUE(s.state().surfaceSwitchShown);
    EXPECT_FALSE(s.state().surfaceChecked); // taken out of the total, it stays out
}

TEST(CalcView, NothingIsCalculatedWhileLoading) {
    Started s;
    s.ws->calc.calculated = false;
    s.view->setLoading(true);
    s.view->calculate(cuboid(s.shown()));
    EXPECT_FALSE(s.ws->calc.calculated);
    s.view->setLoading(false);
    s.view->calculate(s.shown());
    EXPECT_EQ(s.state().mass[0], "39.250");
}

// Storing back into the family tables of the data folder: the favourite mark, the price and the ERP
// number of the chosen size, each seen again by the next start.
TEST(CalcView, FavouritesPricesAndErpNumbersAreStoredInTheFamilyTable) {
    Started s;
    s.view->setWindows({.valueWriteBack = true});
    s.view->selectCategory(base::kStandardSheets, s.shown());
    const auto& st = s.state();
    ASSERT_FALSE(st.sizes.items.empty());
    EXPECT_TRUE(st.setFavouriteEnabled);
    EXPECT_FALSE(st.favouritesOnlyEnabled); // no favourite yet
    EXPECT_TRUE(st.sizes.items[0].icon.empty());

    // the favourite mark: shown at once, and the favourites-only filter becomes available
    s.view->toggleFavourite(s.shown());
    EXPECT_FALSE(st.sizes.items[0].icon.empty());
    EXPECT_TRUE(st.favouritesOnlyEnabled);
    s.view->favouritesOnlyToggled(true, s.shown());
    EXPECT_EQ(st.sizes.items.size(), 1u);
    EXPECT_FALSE(st.setFavouriteEnabled); // no marking while only favourites are shown
    s.view->favouritesOnlyToggled(false, s.shown());
    s.view->toggleFavourite(s.shown()); // the mark goes again
    EXPECT_TRUE(st.sizes.items[0].icon.empty());
    s.view->favouritesOnlyToggled(true, s.shown());
    EXPECT_TRUE(st.sizes.items.empty());   // no favourites left
    EXPECT_TRUE(st.favouritesOnlyEnabled); // … and the filter can still be switched off
    s.view->favouritesOnlyToggled(false, s.shown());

    // a typed price is offered for storing; No stores nothing, Yes stores it with today's date
    FieldTexts t = s.shown();
    t.price = "12.5";
    s.view->priceEdited(t);
    EXPECT_TRUE(st.priceAttention);
    EXPECT_TRUE(st.priceButtonEnabled);
    EXPECT_FALSE(st.priceDateEnabled);
    s.asker.answer(base::MessageAnswer::No);
    s.view->storePrice(s.shown());
    EXPECT_EQ(s.asker.numbers(), std::vector<int>{115});
    EXPECT_TRUE(st.priceButtonEnabled);
    s.asker.answer(base::MessageAnswer::Yes);
    s.view->storePrice(s.shown());
    EXPECT_FALSE(st.priceAttention);
    EXPECT_FALSE(st.priceButtonEnabled);
    EXPECT_EQ(st.priceDate, "14.12.2026");

    // an ERP number likewise (message 114)
    t = s.shown();
    t.erp = "4711-0815";
    s.view->erpEdited(t);
    EXPECT_TRUE(st.erpAttention);
    s.asker.answer(base::MessageAnswer::Yes);
    s.view->storeErp(s.shown());
    EXPECT_FALSE(st.erpAttention);
    EXPECT_EQ(s.asker.numbers(), (std::vector<int>{115, 115, 114}));

    // the next start finds them in the file
    app::Workspace again(s.platform, kInstalled);
    test::ScriptedAsker quiet;
    ASSERT_EQ(again.start(quiet), app::StartOutcome::Ready);
    const auto& combination = *again.data.families(base::kStandardSheets)[0].combination(0, 0);
    EXPECT_EQ(combination[storage::Combination::kBasicprice], "12.5");
    EXPECT_EQ(combination[storage::Combination::kDatumGp], "14.12.2026");
    EXPECT_EQ(combination[storage::Combination::kErp], "4711-0815");
    EXPECT_EQ(combination[storage::Combination::kFav], "0");
    CalcView view(again, quiet);
    view.setWindows({.valueWriteBack = true});
    view.selectCategory(base::kStandardSheets, {});
    EXPECT_EQ(view.state().priceText, "12.50");
    EXPECT_EQ(view.state().erpText, "4711-0815");
}

TEST(CalcView, AReadOnlyDatabaseOffersNoStoring) {
    Started s;
    s.ws->settings.mode_db = 1;
    s.view->setWindows({.valueWriteBack = true});
    s.view->selectCategory(base::kStandardProfiles, s.shown());
    FieldTexts t = s.shown();
    t.price = "3";
    s.view->priceEdited(t);
    const auto& st = s.state();
    EXPECT_FALSE(st.setFavouriteEnabled);
    EXPECT_FALSE(st.priceButtonEnabled);
    EXPECT_FALSE(st.priceAttention);
    s.view->toggleFavourite(s.shown());
    EXPECT_TRUE(st.sizes.items[0].icon.empty());
    EXPECT_TRUE(s.asker.messages().empty());
}

TEST(CalcView, TypingIntoTheSizeListFindsTheSize) {
    Started s;
    s.view->selectCategory(base::kStandardProfiles, s.shown());
    s.view->sizeTyped("ipe 2", s.shown());
    const auto& st = s.state();
    EXPECT_EQ(st.sizes.items[static_cast<std::size_t>(st.sizes.current)].cells[0], "IPE 200");
    s.view->sizeTyped("ipe 2x", s.shown()); // no such size: the choice stays
    EXPECT_EQ(st.sizes.items[static_cast<std::size_t>(st.sizes.current)].cells[0], "IPE 200");
}
