// The thermal expansion calculator's view: the change of length against the worked example, cooling,
// the body's length and material taken at opening, a material without coefficient, and the temperature
// difference kept from opening to opening.

#include "app/DeltaLCalc.h"
#include "engine/ThermalExpansion.h"
#include "support/StartedWorkspace.h"

#include <gtest/gtest.h>

namespace ponderix::app {
namespace {

TEST(ThermalExpansion, ChangeOfLengthAndTheTwoLengths) {
    struct Case {
        double length, alpha, deltaT, deltaL, plus, minus;
    };
    // The change is length * alpha * deltaT, so the first row gives 1000 * 0.000012 * 50 = 0.6;
    // plus and minus are the length with that change added and subtracted.
    const Case cases[] = {
        {1000, 0.000012, 50, 0.6, 1000.6, 999.4},
        {1000, 0.000012, 0, 0, 1000, 1000},
        {1000, 0.000012, -50, -0.6, 999.4, 1000.6}, // cooled: L + dL is the shorter one
        {2500, 0, 80, 0, 2500, 2500},
    };
    for (const Case& c : cases) {
        const engine::ThermalExpansion r = engine::thermalExpansion(c.length, c.alpha, c.deltaT);
        // The change is held to a tighter bound than the two sums, which carry the rounding of
        // numbers near 1000 or 2500. The streamed deltaT tells which row failed.
        EXPECT_NEAR(r.deltaL, c.deltaL, 1e-12) << c.deltaT;
        EXPECT_NEAR(r.plus, c.plus, 1e-9) << c.deltaT;
        EXPECT_NEAR(r.minus, c.minus, 1e-9) << c.deltaT;
    }
}

// The base is constructed before calc, so the workspace and the asker exist when the calculator
// receives them.
struct Calc : test::StartedWorkspace {
    DeltaLCalc calc{*ws, asker};
    const DeltaLCalcState& s() const { return calc.state(); }
};

TEST(DeltaLCalc, TakesTheProfileItsLengthUnitAndMaterial) {
    Calc t;
    // The selection has to stand before open(), which takes the length and the material from it.
    t.ws->calc.hauswahl = base::kStandardProfiles;
    t.ws->calc.auswahl[base::kStandardProfiles] = 0;
    t.ws->calc.tableLength = 6000;
    t.calc.open();
    EXPECT_EQ(t.s().lengthText, "6000");
    EXPECT_EQ(t.s().lengthUnit, t.ws->units.length.unit(t.ws->selection.row(units::UnitSelector::LInput2)));
    const auto& family = t.ws->data.families(base::kStandardProfiles)[0];
    // selectedMaterial only says which entry of the selection to read; the value found there is
    // the position in the family's materials.
    const auto& material =
        family.materials[static_cast<std::size_t>(t.ws->calc.at(t.ws->calc.selectedMaterial))];
    EXPECT_EQ(t.s().materialText, material[storage::MaterialRecord::kBez1]);
    EXPECT_EQ(t.s().deltaTText, "20"); // the first opening
    EXPECT_EQ(t.s().title, t.text(TextTable::txtDeltaL, 1));
}

TEST(DeltaLCalc, ComputesKeepsTheTemperatureAndWarnsOfAMaterialWithoutCoefficient) {
    Calc t;
    t.calc.open();
    storage::MaterialRecord steel = t.ws->favourites.current();
    steel[storage::MaterialRecord::kWKoeff] = "0.000012";
    t.calc.materialApplied(steel, {"1000", "50"});
    EXPECT_TRUE(t.asker.messages().empty());
    EXPECT_EQ(t.s().deltaLText, "0.6");
    EXPECT_EQ(t.s().plusText, "1000.6");
    EXPECT_EQ(t.s().minusText, "999.4");
    t.calc.calculate({"1000", "0"});
    EXPECT_EQ(t.s().deltaLText, "0");
    EXPECT_EQ(t.s().plusText, "1000");
    // A comma is accepted as the decimal sign and shown back as a point; 1000.5 * 0.000012 * -50 =
    // -0.6003.
    t.calc.calculate({"1000,5", "-50"});
    EXPECT_EQ(t.s().lengthText, "1000.5");
    EXPECT_EQ(t.s().deltaLText, "-0.6003");
    // reopened: the temperature difference stays
    t.calc.open();
    EXPECT_EQ(t.s().deltaTText, "-50");
    storage::MaterialRecord unknown = steel;
    // A coefficient of zero counts as missing: message 172 appears and the change stays 0 although
    // the temperature difference is 50.
    unknown[storage::MaterialRecord::kWKoeff] = "0";
    t.calc.materialApplied(unknown, {"1000", "50"});
    EXPECT_EQ(t.asker.numbers(), std::vector<int>{172});
    EXPECT_EQ(t.s().deltaLText, "0");
    t.calc.info();
    // Only the last number is compared, because 172 is still in the asker's list.
    EXPECT_EQ(t.asker.numbers().back(), 171);
}

} // namespace
} // namespace ponderix::app
