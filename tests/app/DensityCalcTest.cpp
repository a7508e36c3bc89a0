// The density calculator's state and events, driven without any window: a started workspace with a small
// material table, the texts a user would type, and the state the dialog would copy.

#include "app/DensityCalc.h"

#include "app/Workspace.h"
#include "base/Platform.h"
#include "support/StartedWorkspace.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ponderix;
using app::DensityBox;
using app::DensityCalc;
using app::DensityTexts;
using app::DensityUnit;
using app::TextTable;
using materials::ToleranceMode;

namespace {

// Only name, density and class vary between the test materials, so differences in the hit list
// come from these three alone. The density is a text in kg/dm³, as the table stores it.
storage::MaterialRecord material(const std::string& name, const std::string& rho, const std::string& cls) {
    storage::MaterialRecord r;
    r.cells = {name, "more", rho, cls, "210000", "81000", "remark", "0.000012"};
    return r;
}

// Plays the dialog's part: it copies the texts out of the state, changes some as a user would, and
// hands the whole set back with the next event. The calculator is opened in the constructor, so a
// test starts from the state of a first opening.
struct Started : test::StartedWorkspace {
    std::unique_ptr<DensityCalc> calc;

    Started() {
        // Three decimals are why the density reads "7.850" or "0.000" below. The setting is made
        // before open(), which already formats the density text.
        ws->calc.decimals = 3;
        // A hit's id is the one-based position in this table: S235 is 1, X5CrNi 2, GJL 3, S355 4,
        // AlMgSi 5 and CuZn 6. S235 and S355 share a density on purpose, to show the order of
        // equal deviations.
        ws->materials = {material("S235", "7.85", "1"),  material("X5CrNi", "7.9", "2"),
                         material("GJL", "7.2", "3"),    material("S355", "7.85", "1"),
                         material("AlMgSi", "2.7", "4"), material("CuZn", "8.2", "7")};
        calc = std::make_unique<DensityCalc>(*ws);
        calc->open();
    }

    const app::DensityCalcState& state() const { return calc->state(); }
    // What the dialog's boxes hold after it copied the state.
    DensityTexts shown() const {
        DensityTexts t;
        for (std::size_t k = 0; k < t.boxes.size(); ++k)
            t.boxes[k] = state().boxes[k].text;
        return t;
    }
    // The tolerance boxes keep what the state shows; only mass and volume are replaced. In the box
    // order 0 is the mass, 1 the volume, 2 the tolerance in percent and 3 the absolute tolerance.
    DensityTexts typed(const std::string& mass, const std::string& volume) const {
        DensityTexts t = shown();
        t.boxes[0] = mass;
        t.boxes[1] = volume;
        return t;
    }
    const app::DensityBoxView& box(DensityBox b) const { return state().boxes[static_cast<std::size_t>(b)]; }
    std::string text(TextTable table, int index) const { return ws->texts.text(table, index); }
    std::vector<int> hitIds() const {
        std::vector<int> ids;
        for (const auto& row : state().rows)
            ids.push_back(row.id);
        return ids;
    }
};

} // namespace

TEST(DensityCalc, FirstOpeningShowsTheInitialUnitsTextsAndColumns) {
    Started s;
    const auto& st = s.state();
    EXPECT_EQ(st.title, s.text(TextTable::txtDensity, 1));
    EXPECT_EQ(st.heading, s.text(TextTable::txtDensity, 2));
    EXPECT_EQ(st.exitCaption, s.text(TextTable::txtDensity, 3));
    EXPECT_EQ(st.calculateCaption, s.text(TextTable::txtDensity, 4));
    EXPECT_EQ(s.box(DensityBox::Mass).caption, s.text(TextTable::txtDensity, 5));
    EXPECT_EQ(s.box(DensityBox::Tolerance).caption, s.text(TextTable::txtDensity, 9));
    EXPECT_EQ(st.densityCaption, s.text(TextTable::txtDensity, 7));
    EXPECT_EQ(st.hitsCaption, s.text(TextTable::txtDensity, 10));
    EXPECT_FALSE(st.title.empty());
    // kilograms, cubic metres, kilograms per cubic decimetre
    EXPECT_EQ(st.units[0].current, 4);
    EXPECT_EQ(st.units[1].current, 3);
    EXPECT_EQ(st.units[2].current, 1);
    // Positions in the unit list count from 0 and rows of the unit table from 1, so item 4 belongs
    // to row 5.
    EXPECT_EQ(st.units[0].items[4].cells, (std::vector<std::string>{"kg", s.ws->units.mass.row(5).descr}));
    EXPECT_EQ(s.box(DensityBox::Mass).unitText, "kg");
    EXPECT_EQ(s.box(DensityBox::Volume).unitText, "m³");
    EXPECT_EQ(st.densityUnit, "kg/dm³");
    // no tolerance yet: 5 %, entered in percent
    EXPECT_EQ(s.box(DensityBox::TolerancePercent).text, "5");
    // The absolute tolerance is derived from the density, and 5 % of a density of 0 is 0.
    EXPECT_EQ(s.box(DensityBox::Tolerance).text, "0");
    EXPECT_EQ(s.calc->mode(), ToleranceMode::Percent);
    EXPECT_EQ(st.densityText, "0.000");
    EXPECT_EQ(st.hitsText, "0");

    std::vector<std::string> keys;
    for (const auto& c : st.columns)
        keys.push_back(c.key);
    // The cell indices used in the other tests rest on this order: 2 is the name, 4 the density
    // and 5 the deviation in percent.
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "ico", "bez1", "bez2", "rho", "tol", "ico_id", "emodul",
                                              "gmodul", "w_koeff", "bem"}));
    EXPECT_TRUE(st.columns[0].hidden);
    EXPECT_TRUE(st.columns[6].hidden);
    EXPECT_TRUE(st.columns[1].picture);
    EXPECT_EQ(st.columns[3].widthTwips, 4000);
    EXPECT_EQ(st.columns[3].caption, s.text(TextTable::txtMatSelect4, 3));
    EXPECT_EQ(st.columns[5].caption, s.text(TextTable::txtDensity, 11));
    EXPECT_EQ(st.columns[5].align, app::CellAlign::Right);
    EXPECT_EQ(st.columns[2].align, app::CellAlign::Left);
}

TEST(DensityCalc, CalculationListsTheHitsWithTheirColoursBestMatchInView) {
    Started s;
    // 0.001 m³ is 1 dm³, so the density is 7.85 / 1 = 7.85 kg/dm³.
    s.calc->calculate(s.typed("7.85", "0.001")); // kg and m³
    const auto& st = s.state();
    EXPECT_EQ(st.densityText, "7.850");
    // 5 % of 7.85 is 0.3925, which admits densities from 7.4575 to 8.2425. GJL at 7.2 and AlMgSi
    // at 2.7 fall outside.
    EXPECT_EQ(s.box(DensityBox::Tolerance).text, "0.3925");
    EXPECT_EQ(s.box(DensityBox::Mass).text, "7.85");
    EXPECT_EQ(s.box(DensityBox::Volume).text, "0.001");
    // by deviation: 7.5 is outside, 7.9 +0.637 %, 8.2 +4.459 %, both 7.85 equal in table order
    EXPECT_EQ(s.hitIds(), (std::vector<int>{1, 4, 2, 6}));
    EXPECT_EQ(st.hitsText, "4");
    const app::GridRow& s235 = st.rows[0];
    EXPECT_EQ(s235.cells[2], "S235");
    EXPECT_EQ(s235.cells[4], "7.85");
    EXPECT_EQ(s235.cells[5], "0");
    EXPECT_EQ(s235.icon, 1);
    EXPECT_TRUE(s235.coloured);
    // The colour depends on the deviation as a share of the tolerance: the two bounds named below,
    // 0.19625 and 0.03925, are half and a tenth of 0.3925. CuZn is 0.35 off, beyond the half, and
    // stays uncoloured.
    EXPECT_EQ(s235.background, app::kExactMatchColour);
    EXPECT_EQ(st.rows[2].cells[5], "0.637");
    EXPECT_EQ(st.rows[2].background, app::kHalfMatchColour); // 0.05 off: within 0.19625, not 0.03925
    EXPECT_EQ(st.rows[3].cells[5], "4.459");
    EXPECT_FALSE(st.rows[3].coloured); // 8.2: within the tolerance only
    EXPECT_EQ(st.rows[3].icon, 7);
    EXPECT_EQ(st.scrollRow, 0);
    EXPECT_EQ(st.topRow, 0);
    // The size is asserted first because the next line reads the seventh element. Classes count
    // from 1, so the picture of class 7 lies at index 6.
    ASSERT_EQ(st.classIcons.size(), 7u);
    EXPECT_EQ(st.classIcons[6].filename(), "class_7.svg");
}

TEST(DensityCalc, FocusingATolerancePicksTheModeAndZeroesTheOther) {
    Started s;
    s.calc->calculate(s.typed("7.85", "0.001"));
    // the absolute tolerance: the percent one becomes "0", derived, and is skipped by Tab
    DensityTexts t = s.shown();
    // The box that gets the focus becomes the entered tolerance, and the other one turns into a
    // result. The mode changes here already, before any calculation.
    s.calc->boxFocused(DensityBox::Tolerance, t);
    EXPECT_EQ(s.calc->mode(), ToleranceMode::Absolute);
    EXPECT_EQ(s.box(DensityBox::TolerancePercent).text, "0");
    EXPECT_EQ(s.box(DensityBox::TolerancePercent).background, app::kDensityResultColour);
    EXPECT_FALSE(s.box(DensityBox::TolerancePercent).tabStop);
    EXPECT_EQ(s.box(DensityBox::Tolerance).background, app::kDensityInputColour);
    EXPECT_TRUE(s.box(DensityBox::Tolerance).tabStop);
    // The texts are fetched again because the focus change has rewritten the percent box; the
    // earlier copy still holds "5".
    t = s.shown();
    t.boxes[3] = "0.5";
    s.calc->calculate(t);
    // Now the percentage is the derived value: 0.5 / 7.85 * 100 = 6.36942675, rounded to eight
    // decimals.
    EXPECT_EQ(s.box(DensityBox::TolerancePercent).text, "6.36942675");
    EXPECT_EQ(s.box(DensityBox::Tolerance).text, "0.5");
    EXPECT_EQ(s.calc->result().tolerance, 0.5);
    // back to percent: the absolute one becomes "0" and derived
    s.calc->boxFocused(DensityBox::TolerancePercent, s.shown());
    EXPECT_EQ(s.calc->mode(), ToleranceMode::Percent);
    EXPECT_EQ(s.box(DensityBox::Tolerance).text, "0");
    EXPECT_FALSE(s.box(DensityBox::Tolerance).tabStop);
    // The percentage derived before is not reset on the way back; it becomes the entered value of
    // the next calculation.
    EXPECT_EQ(s.box(DensityBox::TolerancePercent).text, "6.36942675");
    // focusing a measured value changes nothing of the tolerances
    s.calc->boxFocused(DensityBox::Mass, s.shown());
    EXPECT_EQ(s.calc->mode(), ToleranceMode::Percent);
    EXPECT_EQ(s.box(DensityBox::TolerancePercent).text, "6.36942675");
}

TEST(DensityCalc, LeavingABoxWritesItsNumber) {
    Started s;
    DensityTexts t = s.shown();
    t.boxes[0] = "7.850";
    t.boxes[1] = ".5";
    // All texts are handed over, but only the box named is rewritten as a number: "7.850" loses
    // its trailing zero while ".5" waits for its own event.
    s.calc->boxLeft(DensityBox::Mass, t);
    EXPECT_EQ(s.box(DensityBox::Mass).text, "7.85");
    EXPECT_EQ(s.box(DensityBox::Volume).text, ".5"); // not left yet: as typed
    s.calc->boxLeft(DensityBox::Volume, s.shown());
    EXPECT_EQ(s.box(DensityBox::Volume).text, "0.5");
    EXPECT_EQ(s.state().densityText, "0.000"); // leaving does not calculate
}

TEST(DensityCalc, UnitsChangeTheComputationTheDensityUnitOnlyTheShownDensity) {
    Started s;
    // 7850 kg in 1 m³, that is in 1000 dm³, gives 7.85 kg/dm³.
    s.calc->calculate(s.typed("7850", "1"));
    // The choice is a one-based row of the unit table, unlike the zero-based current in the state.
    // The density follows at once: 7850 g are 7.85 kg, over 1000 dm³ that is 0.00785, shown as
    // 0.008.
    s.calc->unitChosen(DensityUnit::Mass, 2, s.shown()); // grams
    EXPECT_EQ(s.state().densityText, "0.008");
    EXPECT_EQ(s.box(DensityBox::Mass).unitText, "g");
    // 1 cm³ is 0.001 dm³, so 7.85 / 0.001 = 7850.
    s.calc->unitChosen(DensityUnit::Volume, 2, s.shown()); // cm³
    EXPECT_EQ(s.state().densityText, "7850.000");
    s.calc->calculate(s.typed("7850", "1000"));
    EXPECT_EQ(s.state().densityText, "7.850");
    // A copy, so that it still holds the old rows after the next event. An empty list would make
    // the later comparison say nothing.
    const auto rows = s.state().rows;
    ASSERT_FALSE(rows.empty());
    s.calc->unitChosen(DensityUnit::Density, 3, s.shown()); // kg/m³
    EXPECT_EQ(s.state().densityText, "7850.000");
    EXPECT_EQ(s.state().densityUnit, "kg/m³");
    EXPECT_EQ(s.state().rows, rows);
    // The result stays in kg/dm³ whatever unit is shown, so the hits need no new search.
    EXPECT_EQ(s.calc->result().density, 7.85);
}

TEST(DensityCalc, ASecondOpeningKeepsTheValuesAndListsTheCurrentTable) {
    Started s;
    s.calc->unitChosen(DensityUnit::Volume, 3, s.shown()); // dm³
    s.calc->boxFocused(DensityBox::Tolerance, s.shown());
    DensityTexts t = s.typed("7.85", "1");
    t.boxes[3] = "0.1";
    s.calc->calculate(t);
    // A tolerance of 0.1 admits 7.75 to 7.95: both 7.85 and then X5CrNi, which is 0.05 off.
    EXPECT_EQ(s.hitIds(), (std::vector<int>{1, 4, 2}));
    const DensityTexts before = s.shown();

    // the table changed while the dialog was closed
    s.ws->materials.push_back(material("11SMn30", "7.87", "1"));
    // Opening again calculates from the kept texts, so the hits follow the table as it is now.
    s.calc->open();
    EXPECT_EQ(s.shown().boxes, before.boxes);
    EXPECT_EQ(s.calc->mode(), ToleranceMode::Absolute);
    EXPECT_EQ(s.state().units[1].current, 2);
    EXPECT_EQ(s.state().densityText, "7.850");
    // The new material is row 7; its deviation of 0.02 puts it between the exact matches and
    // X5CrNi.
    EXPECT_EQ(s.hitIds(), (std::vector<int>{1, 4, 7, 2}));
}

TEST(DensityCalc, NoVolumeGivesNoDensityAndKeepsAnEnteredTolerance) {
    Started s;
    s.calc->boxFocused(DensityBox::Tolerance, s.shown());
    DensityTexts t = s.typed("7.85", "0");
    t.boxes[3] = "0.5";
    // A material of density 0 as row 7, the only one that can match a density of 0 with no
    // tolerance.
    s.ws->materials.push_back(material("nothing", "0", "5"));
    s.calc->calculate(t);
    EXPECT_EQ(s.state().densityText, "0.000");
    // The tolerance used is 0 although the box holds 0.5; otherwise the text and the result would
    // be expected to agree.
    EXPECT_EQ(s.calc->result().tolerance, 0.0);
    EXPECT_EQ(s.box(DensityBox::Tolerance).text, "0.5"); // kept for the next calculation
    EXPECT_EQ(s.hitIds(), std::vector<int>{7});
    // With a density of 0 no percentage can be formed by division, and the cell shows "0".
    EXPECT_EQ(s.state().rows[0].cells[5], "0");
    // in percent the derived absolute tolerance shows 0
    s.calc->boxFocused(DensityBox::TolerancePercent, s.shown());
    t = s.shown();
    t.boxes[2] = "5";
    s.calc->calculate(t);
    EXPECT_EQ(s.box(DensityBox::Tolerance).text, "0");
    EXPECT_EQ(s.box(DensityBox::TolerancePercent).text, "5");
}
