// The bodies of the family tables through the calculation driver: profiles, sheets and parts from a small
// family built here, with values worked out by hand.

#include "engine/TableBodies.h"
#include "engine/CalcDriver.h"

#include "base/NumberText.h"
#include "storage/FamilyFile.h"
#include "support/ScriptedAsker.h"
#include "support/UnitFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace ponderix;
using engine::CalcState;
using storage::Combination;
using storage::FamilyRecord;

namespace {

// A family of one size and one material: mass per unit `kgm`, commercial mass `hgw`; for profiles the
// information columns section area (code 11, cm²) and mantle per metre (code 12, m²/m).
FamilyRecord family(const std::string& kgm, const std::string& hgw, bool profile) {
    FamilyRecord f;
    f.designation = "Test family";
    storage::MaterialRecord steel;
    steel.cells = {"S235", "-", "7.85", "1", "210000", "81000", "-", "0.000012"};
    f.materials.push_back(steel);
    f.infoColumns.push_back({"0", "Bez", "-", "-"});
    storage::SizeRow row;
    row.set(0, "T 100");
    if (profile) {
        f.infoColumns.push_back({"13", "Height", "h", "mm"});
        f.infoColumns.push_back({"11", "Cross-section area", "A", "cm²"});
        f.infoColumns.push_back({"12", "Surface per metre", "U", "m²/m"});
        row.set(1, "100");
        row.set(2, "12.5");
        row.set(3, "0.4");
    } else {
        f.infoColumns.push_back({"13", "Thickness", "t", "mm"});
        row.set(1, "10");
    }
    f.sizes.push_back(row);
    f.combinations.push_back(Combination{"1", "T 100 - S235", "-", "-", "0", "1", kgm, hgw, "0", "0", "0",
                                         "0", "0", "-", "0", "", "", "00000", ""});
    return f;
}

struct Table {
    test::Units units;
    CalcState state;
    explicit Table(int category) {
        state.hauswahl = category;
        state.stck = 1;
        units.selection.setRow(units::UnitSelector::LInput2, 1); // m
        units.selection.setRow(units::UnitSelector::AInput2, 1); // m²
        units.selection.setRow(units::UnitSelector::MInput, 5);  // kg
    }
    void run(const FamilyRecord& f, const char* rho = "7.85", const char* quantity = "1") {
        ASSERT_EQ(engine::calculate(state, units.converter(), rho, quantity, &f).kind,
                  engine::OutcomeKind::Success);
    }
};

} // namespace

TEST(TableBodies, ProfileGivenByItsLength) {
    struct Case {
        const char* name;
        int category;
        bool hgw;
        const char* rho;
        double massPiece; // g
    } cases[] = {
        {"StandardProfile", base::kStandardProfiles, false, "7.85", 25000.0}, // 10 kg/m × 2.5 m
        {"CustomProfile", base::kCustomProfiles, false, "7.85", 25000.0},
        {"CommercialMass", base::kStandardProfiles, true, "7.85", 26250.0}, // 10.5 kg/m × 2.5 m
        {"OtherDensitySameMass", base::kStandardProfiles, false, "2.7", 25000.0},
        {"NoDensityNoMass", base::kStandardProfiles, false, "0", 0.0},
        {"NegativeDensityNoMass", base::kStandardProfiles, false, "-1", 0.0},
    };
    const FamilyRecord f = family("10", "10.5", true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table t(c.category);
        t.state.tableLength = 2.5;
        t.state.hgPressed = c.hgw;
        t.run(f, c.rho, "3");
        EXPECT_NEAR(t.state.massPiece, c.massPiece, 1e-9);
        EXPECT_NEAR(t.state.massTotal, 3 * c.massPiece, 1e-9);
        EXPECT_DOUBLE_EQ(t.state.bodyLength, 2.5);
        // the mantle 2.5 m × 0.4 m²/m and both ends of 12.5 cm²
        EXPECT_NEAR(t.state.surfacePiece, 2.5 * 0.4 + 2 * 12.5e-4, 1e-12);
        // the derived mass shows in entry 8, in kg
        EXPECT_NEAR(t.state.tableMass, c.massPiece / 1000, 1e-12);
    }
}

TEST(TableBodies, TheTypedMassIsTheMassOfOnePiece) {
    const FamilyRecord f = family("10", "10.5", true);
    Table t(base::kStandardProfiles);
    t.state.altChoice[base::kStandardProfiles][0] = 1; // mass typed
    t.state.tableMass = 25;                            // kg
    t.run(f, "7.85", "3");
    EXPECT_NEAR(t.state.massPiece, 25000.0, 1e-9);
    EXPECT_NEAR(t.state.massTotal, 75000.0, 1e-9);
    // 2.5 m of one piece (not divided by the quantity): 2.5 m × 3 × 10 kg/m is the total
    EXPECT_NEAR(t.state.bodyLength, 2.5, 1e-12);
    EXPECT_NEAR(t.state.tableLength, 2.5, 1e-12);
    EXPECT_NEAR(t.state.surfacePiece, 2.5 * 0.4 + 2 * 12.5e-4, 1e-12);

    // no mass per metre: the length derives as 0, never a division by zero
    const FamilyRecord empty = family("0", "0", true);
    Table zero(base::kStandardProfiles);
    zero.state.altChoice[base::kStandardProfiles][0] = 1;
    zero.state.tableMass = 25;
    zero.run(empty);
    EXPECT_EQ(zero.state.bodyLength, 0.0);
    EXPECT_EQ(zero.state.tableLength, 0.0);
    EXPECT_TRUE(std::isfinite(zero.state.volumePiece));
}

TEST(TableBodies, SheetGivenByItsAreaOrItsMass) {
    const FamilyRecord f = family("78.5", "0", false);
    Table byArea(base::kStandardSheets);
    byArea.state.tableArea = 2;
    byArea.run(f);
    EXPECT_NEAR(byArea.state.massPiece, 157000.0, 1e-6); // 78.5 kg/m² × 2 m²
    EXPECT_DOUBLE_EQ(byArea.state.bodyArea, 2.0);
    EXPECT_DOUBLE_EQ(byArea.state.surfacePiece, 4.0); // both faces
    EXPECT_NEAR(byArea.state.tableMass, 157.0, 1e-9);

    Table byMass(base::kCustomSheets);
    byMass.state.altChoice[base::kCustomSheets][0] = 1;
    byMass.state.tableMass = 39.25; // kg
    byMass.run(f, "7.85", "4");
    EXPECT_NEAR(byMass.state.bodyArea, 0.5, 1e-12);
    EXPECT_NEAR(byMass.state.tableArea, 0.5, 1e-12);
    EXPECT_NEAR(byMass.state.surfacePiece, 1.0, 1e-12);
    // a sheet has no commercial mass
    byMass.state.hgPressed = true;
    byMass.run(f, "7.85", "4");
    EXPECT_NEAR(byMass.state.bodyArea, 0.5, 1e-12);
}

TEST(TableBodies, PartsWeighTheirMassPerPieceWhateverTheDensity) {
    FamilyRecord f = family("0.0125", "0", false);
    for (const char* rho : {"7.85", "0"}) {
        Table t(base::kCustomParts);
        t.run(f, rho, "8");
        EXPECT_NEAR(t.state.massPiece, 12.5, 1e-12);
        EXPECT_NEAR(t.state.massTotal, 100.0, 1e-12);
        EXPECT_EQ(t.state.volumePiece, 0.0);
        EXPECT_EQ(t.state.surfacePiece, 0.0);
    }
}

TEST(TableBodies, AFamilyWithoutMaterialsOrSizesWeighsNothing) {
    FamilyRecord noMaterials = family("10", "10", true);
    noMaterials.materials.clear();
    FamilyRecord noSizes = family("10", "10", true);
    noSizes.sizes.clear();
    noSizes.combinations.clear();
    for (const FamilyRecord* f : {&noMaterials, &noSizes}) {
        Table t(base::kStandardProfiles);
        t.state.tableLength = 2;
        t.run(*f);
        EXPECT_EQ(t.state.massPiece, 0.0);
        EXPECT_EQ(engine::massPerUnit(t.state, f), 0.0);
    }
    // no information rows without a size; the mass rows show 0 while the family has a material
    Table t(base::kStandardProfiles);
    const auto rows = engine::tableResultRows(t.state, &noSizes, {});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value, "0");
    EXPECT_TRUE(engine::tableResultRows(t.state, &noMaterials, {}).size() ==
                noMaterials.infoColumns.size() - 1);
}

TEST(TableBodies, ResultRowsShowTheMassPerUnitAndTheSizesValues) {
    const engine::TableRowCaptions captions{"Mass per metre:", "kg/m", "HGW:", "Mass per m²:", "kg/m²"};
    Table profile(base::kStandardProfiles);
    const FamilyRecord p = family("10.123456", "10.5", true);
    auto rows = engine::tableResultRows(profile.state, &p, captions);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (engine::ResultRow{"Mass per metre:", "10.123", "kg/m"}));
    EXPECT_EQ(rows[1], (engine::ResultRow{"HGW:", "10.5", "kg/m"}));
    EXPECT_EQ(rows[2], (engine::ResultRow{"Height h:", "100", "mm"}));
    EXPECT_EQ(rows[3], (engine::ResultRow{"Cross-section area A:", "12.5", "cm²"}));

    Table sheet(base::kStandardSheets);
    const FamilyRecord s = family("78.5", "0", false);
    rows = engine::tableResultRows(sheet.state, &s, captions);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (engine::ResultRow{"Mass per m²:", "78.5", "kg/m²"}));

    Table part(base::kCustomParts);
    rows = engine::tableResultRows(part.state, &s, captions);
    ASSERT_EQ(rows.size(), 1u); // the size's values only
    EXPECT_EQ(rows[0], (engine::ResultRow{"Thickness t:", "10", "mm"}));
}

// Every size and material of the default sheets: 2 m² weigh their thickness times the area times the
// density, and paint as both faces.
TEST(TableBodies, DefaultSheetsWeighTheirThicknessTimesAreaTimesDensity) {
    test::ScriptedAsker asker;
    std::vector<FamilyRecord> sheets;
    ASSERT_TRUE(
        storage::readFamilyFile(std::filesystem::path(PONDERIX_SOURCE_DIR) / "data" / "rdx" / "1b.rdx",
                                base::kStandardSheets, sheets, asker));
    ASSERT_FALSE(sheets.empty());
    for (const FamilyRecord& f : sheets) {
        for (std::size_t s = 0; s < f.sizes.size(); ++s) {
            const double thickness = base::readNumber(f.sizes[s][1]) / 1000.0; // m, column "t" (code 15)
            ASSERT_EQ(f.infoColumns[1].code, "15");
            for (std::size_t m = 0; m < f.materials.size(); ++m) {
                SCOPED_TRACE(std::string(f.sizes[s][0]) + " " +
                             f.materials[m][storage::MaterialRecord::kBez1]);
                const double rho = base::readNumber(f.materials[m][storage::MaterialRecord::kRho]);
                Table t(base::kStandardSheets);
                t.state.tableArea = 2.0;
                t.state.at(t.state.selectedSize) = static_cast<int>(s);
                t.state.at(t.state.selectedMaterial) = static_cast<int>(m);
                t.run(f, base::formatNumber(rho).c_str());
                EXPECT_NEAR(t.state.massPiece, thickness * 2.0 * rho * 1e6, 1e-6 * t.state.massPiece);
                EXPECT_DOUBLE_EQ(t.state.surfacePiece, 4.0);
            }
        }
    }
}
