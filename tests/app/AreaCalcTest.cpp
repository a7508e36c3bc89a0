// The area calculator's view: opening (texts, units, the figure shown, when apply is offered), the area of
// a figure times the pieces, message 105 with the offending entry cleared and focused, the polygon
// figures' radius pair, what is kept from opening to opening, the decimals, and the main calculation
// taking the total area.

#include "app/AreaCalc.h"
#include "base/NumberText.h"
#include "support/StartedWorkspace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace ponderix::app {
namespace {

using units::UnitSelector;

constexpr int kMetre = 5;            // row of the length table
constexpr int kSquareMillimetre = 2; // rows of the area table
constexpr int kSquareMetre = 5;

struct Calc : test::StartedCalcView {
    AreaCalc calc{*ws, asker};
    const AreaCalcView& v() const { return calc.view(); }
    const AreaCalcState& s() const { return calc.state(); }
    // The boxes as the dialog shows them, with the first entries typed over.
    AreaTexts typed(std::initializer_list<std::string> entries, std::string pieces = {}) const {
        AreaTexts t;
        for (std::size_t k = 0; k < t.entries.size(); ++k)
            t.entries[k] = v().entries[k].text;
        std::size_t k = 0;
        for (const std::string& e : entries)
            t.entries[k++] = e;
        t.pieces = pieces.empty() ? v().piecesText : pieces;
        return t;
    }
};

TEST(AreaCalc, OpensOnTheRectangleWithTheTextsOfTheLanguage) {
    Calc t;
    t.calc.open(true);
    EXPECT_EQ(t.v().title, t.text(TextTable::txtArea3, 1));
    EXPECT_EQ(t.v().calculateCaption, t.text(TextTable::txtArea3, 4));
    EXPECT_EQ(t.v().menuApply, t.text(TextTable::txtArea1, 12));
    EXPECT_EQ(t.v().toolTips[3], t.text(TextTable::txtArea2, 4));
    EXPECT_EQ(t.v().piecesCaption, t.text(TextTable::txtMainField, 18));
    EXPECT_EQ(t.v().figure, 0);
    EXPECT_EQ(t.v().figureTips[0], "Rechteck");
    EXPECT_EQ(t.v().figureTips[19], "Vieleckring (regelmäßig)");
    EXPECT_EQ(t.v().figureCaption, "Rechteck");
    EXPECT_EQ(t.v().drawing.filename(), "99_00.svg");
    EXPECT_FALSE(t.v().noDrawing);
    EXPECT_EQ(t.v().entries[0].caption, "Seitenlänge a:");
    EXPECT_EQ(t.v().entries[1].unitText, "mm");
    EXPECT_TRUE(t.v().entries[1].visible);
    EXPECT_FALSE(t.v().entries[2].visible);
    EXPECT_EQ(t.s().pieces, 1);
    EXPECT_EQ(t.s().lengthUnit, 2);
    EXPECT_EQ(t.v().lengthUnits.current, 1);
    EXPECT_EQ(t.v().resultUnit, "mm²");
    EXPECT_EQ(t.v().decimalsText, " " + t.text(TextTable::txtDecimals, 2) + "3");
    // a prismatic body takes no area
    EXPECT_FALSE(t.v().applyEnabled);
    EXPECT_TRUE(t.asker.messages().empty());
}

TEST(AreaCalc, MissingFigureDescriptionsAreToldAndLeaveTheFiguresBare) {
    Calc t;
    t.ws->folders.programFolder = t.home / "no-installation";
    t.calc.open(true);
    EXPECT_EQ(t.asker.numbers(), std::vector<int>{109});
    EXPECT_EQ(t.v().figureTips[0], "");
    EXPECT_EQ(t.v().figureCaption, "");
    EXPECT_TRUE(t.v().noDrawing);
    for (const AreaEntryView& e : t.v().entries)
        EXPECT_FALSE(e.visible);
    t.calc.selectFigure(18, t.typed({}));
    t.calc.calculateButton(t.typed({}));
    EXPECT_EQ(t.s().area, 0);
    EXPECT_EQ(t.asker.numbers(), std::vector<int>{109});
}

TEST(AreaCalc, AreaOfOneFigureAndOfAllPieces) {
    Calc t;
    t.calc.open(true);
    t.calc.lengthUnitChosen(kMetre, t.typed({}));
    EXPECT_EQ(t.v().entries[0].unitText, "m");
    t.calc.areaUnitChosen(kSquareMetre, t.typed({"2", "3"}, "4"));
    EXPECT_DOUBLE_EQ(t.s().area, 6);
    EXPECT_DOUBLE_EQ(t.s().totalArea, 24);
    EXPECT_TRUE(t.s().calculated);
    EXPECT_EQ(t.v().resultTexts[0], "6.000");
    EXPECT_EQ(t.v().resultTexts[1], "24.000");
    EXPECT_EQ(t.v().resultUnit, "m²");
    // a comma typed as the decimal separator reads as a point; the pieces follow
    t.calc.calculateButton(t.typed({"1,5", "2"}, "2"));
    EXPECT_DOUBLE_EQ(t.s().totalArea, 6);
    EXPECT_EQ(t.v().entries[0].text, "1.5");
    // a missing dimension leaves the area 0 without a message
    t.calc.selectFigure(8, t.typed({}));
    EXPECT_EQ(t.s().area, 0);
    EXPECT_EQ(t.v().resultTexts[1], "0.000");
    EXPECT_TRUE(t.asker.messages().empty());
}

TEST(AreaCalc, ImpossibleFigureClearsAndFocusesTheOffendingEntry) {
    struct Case {
        int figure;
        std::initializer_list<std::string> entries;
        int entry;
    };
    const Case cases[] = {{9, {"100", "50"}, 1}, {13, {"50", "360"}, 1}, {19, {"6", "40", "0", "40"}, 3}};
    for (const Case& c : cases) {
        Calc t;
        t.calc.open(true);
        t.calc.calculateButton(t.typed({"2", "3"})); // a rectangle computed before
        t.calc.selectFigure(c.figure, t.typed({}));
        t.calc.calculateButton(t.typed(c.entries));
        ASSERT_EQ(t.asker.numbers(), std::vector<int>{105}) << c.figure;
        EXPECT_EQ(t.v().focusEntry, c.entry) << c.figure;
        EXPECT_EQ(t.v().entries[static_cast<std::size_t>(c.entry)].text, "0") << c.figure;
        EXPECT_EQ(t.s().figureValues[static_cast<std::size_t>(c.figure)][static_cast<std::size_t>(c.entry)],
                  0);
        // cleared by the button, the failed calculation leaves it so; the results keep the last area
        EXPECT_FALSE(t.s().calculated) << c.figure;
        EXPECT_EQ(t.v().entries[0].text, *c.entries.begin()) << c.figure;
    }
}

TEST(AreaCalc, PolygonFiguresTypeOneRadiusAndDeriveTheOther) {
    Calc t;
    t.calc.open(true);
    t.calc.selectFigure(18, t.typed({}));
    t.calc.entryFocused(1, t.typed({"6", "40", "99"}));
    EXPECT_EQ(t.s().figureAltChoice[18], 1);
    EXPECT_EQ(t.v().entries[2].text, "0");
    EXPECT_EQ(t.v().entries[2].background, kAreaDerivedColour);
    EXPECT_FALSE(t.v().entries[2].tabStop);
    EXPECT_EQ(t.v().entries[1].background, kAreaEntryColour);
    t.calc.calculateButton(t.typed({}));
    const double ru = 40 / std::cos(std::numbers::pi / 6);
    EXPECT_NEAR(base::readNumber(t.v().entries[2].text), ru, 1e-9);
    EXPECT_NEAR(t.s().area, 6 * (2 * ru * 0.5) * 80 / 4 * 1e-6, 1e-12); // n · side · di / 4
    // the other radius typed: the first is derived
    t.calc.entryFocused(2, t.typed({}));
    EXPECT_EQ(t.s().figureAltChoice[18], 2);
    EXPECT_EQ(t.v().entries[1].text, "0");
    EXPECT_TRUE(t.v().entries[2].tabStop);
    t.calc.calculateButton(t.typed({"6", "0", "50"}));
    EXPECT_NEAR(base::readNumber(t.v().entries[1].text), 50 * std::cos(std::numbers::pi / 6), 1e-9);
    // the corners are used as a whole number, but stay as typed
    t.calc.calculateButton(t.typed({"6.7"}));
    EXPECT_EQ(t.v().entries[0].text, "6.7");
    // other figures have no pair
    t.calc.selectFigure(0, t.typed({}));
    t.calc.entryFocused(1, t.typed({"2", "3"}));
    EXPECT_EQ(t.v().entries[1].text, "3");
}

TEST(AreaCalc, ReopeningShowsTheFigureValuesAndPiecesOfTheLastUse) {
    Calc t;
    t.calc.open(true);
    t.calc.selectFigure(12, t.typed({}));
    t.calc.calculateButton(t.typed({"100", "20"}, "3"));
    t.calc.lengthUnitChosen(3, t.typed({}));
    t.calc.open(true);
    EXPECT_EQ(t.v().figure, 12);
    EXPECT_EQ(t.v().entries[0].text, "100");
    EXPECT_EQ(t.v().entries[1].text, "20");
    EXPECT_EQ(t.v().entries[1].unitText, "cm");
    EXPECT_EQ(t.v().piecesText, "3");
    EXPECT_FALSE(t.s().applied);
    // the values of another figure are kept apart
    t.calc.selectFigure(0, t.typed({}));
    EXPECT_EQ(t.v().entries[0].text, "0");
}

TEST(AreaCalc, DecimalsStayWithinZeroToUnroundedAndGoToTheSettings) {
    Calc t;
    t.calc.open(true);
    t.calc.lengthUnitChosen(kMetre, t.typed({}));
    t.calc.calculateButton(t.typed({"1", "0.123456789"}));
    for (int k = 0; k < 6; ++k)
        t.calc.changeDecimals(+1);
    EXPECT_EQ(t.s().decimalsAc, 7);
    EXPECT_FALSE(t.v().decimalsPlusEnabled);
    EXPECT_EQ(t.v().decimalsText,
              " " + t.text(TextTable::txtDecimals, 2) + t.text(TextTable::txtDecimals, 3));
    EXPECT_EQ(t.v().resultTexts[0], "123456.789");
    EXPECT_EQ(t.ws->settings.decimal_ac, 7);
    for (int k = 0; k < 9; ++k)
        t.calc.changeDecimals(-1);
    EXPECT_EQ(t.s().decimalsAc, 0);
    EXPECT_FALSE(t.v().decimalsMinusEnabled);
    EXPECT_EQ(t.v().resultTexts[0], "123457");
}

TEST(AreaCalc, ApplyIsOfferedWhereTheMainCalculationTakesAnArea) {
    struct Case {
        int category;
        int type;
        bool calculationShown;
        bool offered;
    };
    const Case cases[] = {{3, 0, true, true},  {6, 0, true, true},  {4, 3, true, true},
                          {4, 4, true, true},  {4, 2, true, false}, {3, 0, false, false},
                          {0, 0, true, false}, {2, 0, true, false}};
    for (const Case& c : cases) {
        Calc t;
        t.ws->calc.hauswahl = c.category;
        t.ws->calc.auswahl[static_cast<std::size_t>(c.category)] = c.type;
        t.calc.open(c.calculationShown);
        EXPECT_EQ(t.v().applyEnabled, c.offered) << c.category << " " << c.type;
        EXPECT_EQ(t.calc.applyButton(t.typed({"2", "3"})), c.offered) << c.category << " " << c.type;
        EXPECT_EQ(t.s().applied, c.offered);
    }
}

TEST(AreaCalc, ResultsShowInTheUnitOfTheAreaEntryThatTakesThem) {
    Calc t;
    t.view->selectCategory(base::kStandardSheets, t.shown());
    t.view->unitChosen(UnitSelector::AInput2, kSquareMillimetre, t.shown());
    t.calc.open(true);
    EXPECT_EQ(t.s().areaUnit, kSquareMillimetre);
    t.view->selectCategory(base::kExtra, t.shown());
    t.view->selectType(3, t.shown());
    t.view->unitChosen(UnitSelector::AInput, 3, t.shown());
    t.calc.open(true);
    EXPECT_EQ(t.s().areaUnit, 3);
    t.calc.open(false); // the parts list is shown
    EXPECT_EQ(t.s().areaUnit, 2);
}

TEST(AreaCalc, ApplyAfterAFailedCalculationNeedsASuccessSinceTheButton) {
    Calc t;
    t.view->selectCategory(base::kStandardSheets, t.shown());
    t.calc.open(true);
    t.calc.selectFigure(9, t.typed({}));
    t.calc.calculateButton(t.typed({"100", "50"}));
    EXPECT_FALSE(t.calc.applyButton(t.typed({"100", "50"})));
    EXPECT_FALSE(t.s().applied);
    // the tool bar's apply takes the last total as it stands
    t.calc.applyLast();
    EXPECT_TRUE(t.s().applied);
    // a good calculation in the apply button's own step applies
    t.calc.open(true);
    EXPECT_TRUE(t.calc.applyButton(t.typed({"100", "10"})));
    EXPECT_NEAR(t.s().totalArea, std::numbers::pi / 4 * (0.01 - 0.0064), 1e-12);
}

TEST(AreaCalc, MainCalculationTakesTheTotalIntoTheSheetOrTheExtraBody) {
    Calc t;
    t.view->selectCategory(base::kStandardSheets, t.shown());
    t.view->unitChosen(UnitSelector::AInput2, kSquareMetre, t.shown());
    // the mass was the typed member of the pair; the area takes its place
    t.view->entryFocused(8, t.shown());
    ASSERT_EQ(t.ws->calc.currentAltChoice(), 1);
    t.view->areaApplied(24, kSquareMillimetre, t.shown());
    EXPECT_EQ(t.state().entries[7].text, "24000000");
    EXPECT_EQ(t.state().selectors[static_cast<std::size_t>(UnitSelector::AInput2)].list.current,
              kSquareMillimetre - 1);
    EXPECT_EQ(t.ws->calc.currentAltChoice(), 0);
    EXPECT_TRUE(t.state().entries[7].active);
    EXPECT_DOUBLE_EQ(t.ws->calc.bodyArea, 24);
    EXPECT_TRUE(t.ws->calc.calculated);

    // extra body given by area and mass per square metre (type 3): its area in entry 0
    t.view->selectCategory(base::kExtra, t.shown());
    t.view->selectType(3, t.shown());
    t.view->areaApplied(1.5, kSquareMetre, t.shown());
    EXPECT_EQ(t.state().entries[0].text, "1.5");
    EXPECT_EQ(t.state().selectors[static_cast<std::size_t>(UnitSelector::AInput)].list.current,
              kSquareMetre - 1);
    EXPECT_DOUBLE_EQ(t.ws->calc.currentEntries()[1], 1.5);

    // a body without an area entry keeps what it has
    t.view->selectCategory(base::kPrismatic, t.shown());
    const auto before = t.ws->calc.currentEntries();
    t.view->areaApplied(5, kSquareMetre, t.shown());
    EXPECT_EQ(t.ws->calc.currentEntries(), before);
}

} // namespace
} // namespace ponderix::app
