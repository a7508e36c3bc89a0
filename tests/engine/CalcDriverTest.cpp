/*
 * Takes entry texts through the whole calculation as the window would: they are stored in a
 * CalcState, calculated with density and quantity texts, and read back as volumes, masses, prices
 * and result rows. Each test picks a category and type first, because saveEntries and calculate
 * work on the entries of the current selection. The Units fixture supplies the converter, and
 * changing its selection changes how entries are read and results are shown. Results stay in base
 * units (metres and grams) until a converter or resultRows turns them into display units.
 */
#include "engine/CalcDriver.h"

#include "storage/UnitTableFile.h"
#include "support/ScriptedAsker.h"
#include "support/UnitFixtures.h"
#include "units/UnitTable.h"

#include <gtest/gtest.h>

using namespace ponderix;
using engine::CalcState;
using engine::EntryTexts;
using engine::OutcomeKind;
using units::UnitSelector;

namespace {

const std::filesystem::path kInstalled = std::filesystem::path(PONDERIX_SOURCE_DIR) / "data";

using test::Units;

// Fills the entry boxes from the first one on and leaves the others at their defaults. The list
// must not be longer than the entries array, since the index is not checked.
EntryTexts texts(std::initializer_list<const char*> values) {
    EntryTexts t;
    std::size_t k = 0;
    for (const char* v : values)
        t.entries[k++] = v;
    return t;
}

// The category goes into hauswahl, and the type goes into the auswahl slot of that category. Each
// category thus remembers its own type.
CalcState stateFor(int category, int type) {
    CalcState s;
    s.hauswahl = category;
    s.auswahl[static_cast<std::size_t>(category)] = type;
    return s;
}

TEST(CalcDriver, CuboidOfSteelThreePieces) {
    Units u;
    CalcState s = stateFor(base::kPrismatic, 0);
    engine::saveEntries(s, texts({"100", "50", "1000"}));
    const auto outcome = engine::calculate(s, u.converter(), "7.85", "3");
    ASSERT_EQ(outcome.kind, OutcomeKind::Success);
    EXPECT_TRUE(s.calculated);
    EXPECT_NEAR(s.volumePiece, 0.005, 1e-15);
    EXPECT_NEAR(s.volumeTotal, 0.015, 1e-15);
    // Masses are held in grams: 0.005 m³ at 7.85 g/cm³, which is 7.85e6 g/m³, gives 39250 g.
    EXPECT_NEAR(s.massPiece, 39250, 1e-8);
    EXPECT_NEAR(s.massTotal, 117750, 1e-8);
    EXPECT_NEAR(s.surfacePiece, 0.31, 1e-15); // 0.3 m² mantle + 2 × 0.005 m² end faces
    EXPECT_NEAR(s.surfaceTotal, 0.93, 1e-14);
    EXPECT_DOUBLE_EQ(s.bodyLength, 1.0);
    // shown in kg with 2 decimals: 39.25
    EXPECT_NEAR(u.converter().fromBase(UnitSelector::MResults, s.massPiece), 39.25, 1e-12);
}

TEST(CalcDriver, EachTypeKeepsItsOwnEntries) {
    Units u;
    CalcState s = stateFor(base::kPrismatic, 3);
    engine::saveEntries(s, texts({"80", "40", "30", "500"}));
    // to a solid type and back: the trapezoid's entries are as they were left
    s.hauswahl = base::kSolid;
    engine::saveEntries(s, texts({"100", "0"}));
    s.hauswahl = base::kPrismatic;
    // Only the category was switched back. Type 3 is still selected in its auswahl slot, so its
    // four entries reappear.
    EXPECT_EQ(s.currentEntries()[0], 80);
    EXPECT_EQ(s.currentEntries()[3], 500);
    // Type 0 of the same category has had nothing saved, so its first entry reads 0 and not the
    // trapezoid's 80.
    s.auswahl[base::kPrismatic] = 0;
    EXPECT_EQ(s.currentEntries()[0], 0);
    // text that is not a number is stored as 0; "," is no decimal separator
    s.auswahl[base::kPrismatic] = 3;
    engine::saveEntries(s, texts({"abc", "12,5", "", "7.5mm"}));
    EXPECT_EQ(s.currentEntries()[0], 0);
    // Reading stops at the first character that does not belong to the number: "12,5" gives 12 and
    // "7.5mm" gives 7.5.
    EXPECT_EQ(s.currentEntries()[1], 12);
    EXPECT_EQ(s.currentEntries()[3], 7.5);
}

TEST(CalcDriver, ImpossibleGeometryResetsOnlyTheOffendingEntry) {
    Units u;
    CalcState s = stateFor(base::kPrismatic, 13); // tube
    s.currentAltChoice() = 1;                     // inner diameter typed
    engine::saveEntries(s, texts({"50", "40", "0", "1000"}));
    ASSERT_EQ(engine::calculate(s, u.converter(), "7.85", "2").kind, OutcomeKind::Success);
    // The wall is half the difference of the diameters, (50 − 40) / 2 = 5.
    EXPECT_NEAR(s.currentEntries()[2], 5, 1e-12); // wall written back in mm
    const double volume = s.volumePiece, mass = s.massTotal;
    // The tube is 1 m long, so its volume equals the ring area: π/4 × (0.05² − 0.04²), about
    // 7.07e-4 m³.
    EXPECT_NEAR(volume, 0.7853981633974475 * (0.05 * 0.05 - 0.04 * 0.04), 1e-15);

    engine::saveEntries(s, texts({"50", "50", "5", "1000"}));
    // The earlier success left this flag set. Clearing it first is what lets the check below prove
    // that a failed calculation does not set it.
    s.calculated = false;
    const auto outcome = engine::calculate(s, u.converter(), "7.85", "2");
    ASSERT_EQ(outcome.kind, OutcomeKind::Impossible);
    EXPECT_EQ(outcome.entry, 1);
    EXPECT_FALSE(s.calculated);
    // the caller tells the user with message 105: its two lines joined by a line break, error icon
    const base::Message message = engine::impossibleGeometryMessage();
    EXPECT_EQ(message.number(), 105);
    EXPECT_EQ(message.body(nullptr), "[message 105, line 1]\n[message 105, line 2]");
    EXPECT_EQ(message.icon(), base::MessageIcon::Error);
    // The entry named by the outcome is emptied and its neighbours stay, so the user has one value
    // to type again.
    EXPECT_EQ(s.currentEntries()[1], 0);
    EXPECT_EQ(s.currentEntries()[0], 50);
    EXPECT_EQ(s.currentEntries()[2], 5); // typed again as "5": unchanged by the failed calculation
    // The figures of the last successful calculation survive the failure. They are not cleared or
    // half overwritten.
    EXPECT_EQ(s.volumePiece, volume);
    EXPECT_EQ(s.massTotal, mass);
}

TEST(CalcDriver, IncompleteEntriesGiveZeroResultsWithoutComplaint) {
    Units u;
    CalcState s = stateFor(base::kPrismatic, 8); // round bar needs its diameter
    engine::saveEntries(s, texts({"0", "1000"}));
    EXPECT_EQ(engine::calculate(s, u.converter(), "7.85", "1").kind, OutcomeKind::Incomplete);
    // Unlike an impossible body, an incomplete one counts as calculated and its results are set to
    // 0, which suits a window whose fields are still being filled in.
    EXPECT_TRUE(s.calculated);
    EXPECT_EQ(s.volumePiece, 0);
    EXPECT_EQ(s.massPiece, 0);
    EXPECT_EQ(s.surfacePiece, 0);
}

TEST(CalcDriver, DensityAndQuantityTextsReadLeniently) {
    Units u;
    CalcState s = stateFor(base::kPrismatic, 0);
    engine::saveEntries(s, texts({"100", "100", "100"}));
    engine::calculate(s, u.converter(), "steel", "x");
    EXPECT_EQ(s.rho, 0);
    EXPECT_EQ(s.stck, 0);
    EXPECT_NEAR(s.volumePiece, 0.001, 1e-16); // the body keeps its volume with density 0
    EXPECT_EQ(s.massPiece, 0);
    // An unreadable quantity counts as 0, so the totals vanish while the volume of the single
    // piece remains.
    EXPECT_EQ(s.volumeTotal, 0);
    engine::calculate(s, u.converter(), "-2", "2");
    EXPECT_NEAR(s.massPiece, -2000, 1e-9); // a negative density gives a negative mass, as entered
}

TEST(CalcDriver, LengthUnitWithFactorZeroReadsEveryLengthAsZero) {
    Units u;
    // A factor of 0 would make the conversion to metres a division by zero. The expected outcome
    // is lengths of 0 and a successful calculation with zero results.
    u.selection.setRow(UnitSelector::LInput, 4); // factor 0
    CalcState s = stateFor(base::kPrismatic, 0);
    engine::saveEntries(s, texts({"100", "50", "1000"}));
    EXPECT_EQ(engine::calculate(s, u.converter(), "7.85", "1").kind, OutcomeKind::Success);
    EXPECT_EQ(s.volumePiece, 0);
    EXPECT_EQ(s.surfacePiece, 0);
}

TEST(CalcDriver, EntriesInOtherLengthUnits) {
    Units u;
    // Setting LInput1 must also change the unit in which the entries are read: 10 × 5 × 100 cm is
    // the same 0.005 m³ as the cuboid in millimetres.
    u.selection.setRow(UnitSelector::LInput1, 3); // cm, through the linked selector
    CalcState s = stateFor(base::kPrismatic, 0);
    engine::saveEntries(s, texts({"10", "5", "100"}));
    engine::calculate(s, u.converter(), "7.85", "1");
    EXPECT_NEAR(s.volumePiece, 0.005, 1e-15);
}

TEST(CalcDriver, SolidBodiesHaveNoBodyLengthForPricesPerMetre) {
    Units u;
    CalcState s = stateFor(base::kPrismatic, 0);
    engine::saveEntries(s, texts({"100", "50", "2000"}));
    engine::calculate(s, u.converter(), "7.85", "1");
    EXPECT_DOUBLE_EQ(s.bodyLength, 2.0);
    s.hauswahl = base::kSolid;
    engine::saveEntries(s, texts({"100", "0"}));
    engine::calculate(s, u.converter(), "7.85", "1");
    // The bar calculated before had a length of 2 m. The solid must replace it with 0, or a price
    // per metre would be based on the previous body.
    EXPECT_EQ(s.bodyLength, 0.0);
}

// Expected values are in base units: m³ for the volume, grams for one piece, metres and m² for the
// length and area taken over from the entries.
struct ExtraCase {
    const char* name;
    int type;
    EntryTexts entries;
    const char* rho;
    double volume;
    double mass;
    double bodyLength;
    double bodyArea;
};

void PrintTo(const ExtraCase& c, std::ostream* os) {
    *os << c.name;
}

class ExtraBodies : public ::testing::TestWithParam<ExtraCase> {};

TEST_P(ExtraBodies, VolumeMassLengthAndArea) {
    const auto& c = GetParam();
    Units u;
    CalcState s = stateFor(base::kExtra, c.type);
    engine::saveEntries(s, c.entries);
    ASSERT_EQ(engine::calculate(s, u.converter(), c.rho, "2").kind, OutcomeKind::Success);
    // The small absolute term keeps the tolerance usable where the expected value is 0 and the
    // relative part would vanish.
    EXPECT_NEAR(s.volumePiece, c.volume, std::abs(c.volume) * 1e-12 + 1e-18);
    EXPECT_NEAR(s.massPiece, c.mass, std::abs(c.mass) * 1e-12 + 1e-12);
    EXPECT_NEAR(s.massTotal, 2 * c.mass, std::abs(c.mass) * 1e-12 + 1e-12);
    EXPECT_NEAR(s.bodyLength, c.bodyLength, 1e-15);
    EXPECT_NEAR(s.bodyArea, c.bodyArea, 1e-15);
    EXPECT_EQ(s.surfacePiece, 0); // extra bodies have no surface
}

// Places texts by entry index. The extra types leave gaps, for example entry 0 for a length and
// entry 4 for the mass per metre, which a plain list could not express.
EntryTexts at(std::initializer_list<std::pair<int, const char*>> values) {
    EntryTexts t;
    for (auto [k, v] : values)
        t.entries[static_cast<std::size_t>(k)] = v;
    return t;
}

// Where a mass per metre or per area is given, the mass comes first and the volume follows from
// it: 2 m × 5 kg/m = 10 kg, and 10 / 7.85 / 1000 is about 0.001274 m³. Without a density the same
// entries give neither volume nor mass, though the length stays 2 m. A mass typed directly is kept
// even then.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtraBodies,
    ::testing::Values(
        // volume given in m³ (default row 4)
        ExtraCase{"Volume", 0, at({{0, "0.002"}}), "7.85", 0.002, 15700, 0, 0},
        // 2 m (2000 mm) of 5 kg/m: 10 kg whatever the positive density
        ExtraCase{"MassPerMetre", 1, at({{0, "2000"}, {4, "5"}}), "7.85", 2 * 5 / 7.85 / 1000, 10000, 2, 0},
        ExtraCase{"MassPerMetreWithoutDensity", 1, at({{0, "2000"}, {4, "5"}}), "0", 0, 0, 2, 0},
        // 25 kg/m² × 0.5 m × 2 m
        ExtraCase{"MassPerAreaByWidthAndLength", 2, at({{4, "25"}, {0, "500"}, {1, "2000"}}), "2.7",
                  1.0 * 25 / 2.7 / 1000, 25000, 2, 0},
        ExtraCase{"MassPerAreaByArea", 3, at({{4, "40"}, {0, "1.5"}}), "7.85", 1.5 * 40 / 7.85 / 1000, 60000,
                  0, 1.5},
        ExtraCase{"AreaTimesLength", 4, at({{0, "0.01"}, {4, "3000"}}), "7.85", 0.03, 235500, 3, 0.01},
        // 2 kg typed: mass 2000 g and volume 0 even without a density
        ExtraCase{"GivenMass", 5, at({{0, "2"}}), "0", 0, 2000, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalcDriver, ExtraTypeTwoKeepsItsAreaAsFirstResult) {
    Units u;
    CalcState s = stateFor(base::kExtra, 2);
    engine::saveEntries(s, at({{4, "25"}, {0, "500"}, {1, "2000"}}));
    engine::calculate(s, u.converter(), "7.85", "1");
    // The width of 0.5 m times the length of 2 m is kept as an area of 1 m².
    EXPECT_DOUBLE_EQ(s.currentResults()[0], 1.0);
    // the stored values come back in the same entry boxes
    const EntryTexts shown = engine::entryTextsFor(s, engine::BodyDescription{});
    EXPECT_EQ(shown.entries[4], "25");
    EXPECT_EQ(shown.entries[0], "500");
    EXPECT_EQ(shown.entries[1], "2000");
}

TEST(CalcDriver, PriceOfOnePieceAndOfTheQuantity) {
    Units u;
    CalcState s = stateFor(base::kPrismatic, 0);
    // 1500 g piece at 2.00 per kg (unit 1, currency row 1)
    EntryTexts t = texts({"100", "100", "19.108280254777071"});
    t.price = "2.00";
    t.priceUnit = 1;
    engine::saveEntries(s, t);
    engine::calculate(s, u.converter(), "7.85", "4");
    EXPECT_NEAR(s.massPiece, 1500, 1e-9);
    EXPECT_NEAR(s.pricePiece, 3.00, 1e-12);
    EXPECT_NEAR(s.priceTotal, 12.00, 1e-12);
    // 2 t piece at 300 per tonne in currency 2 (rate 1.5): 400 in the base currency, 600 shown in currency 2
    t = texts({"1000", "1000", "254.77707006369426"});
    t.price = "300";
    t.priceUnit = 8;
    engine::saveEntries(s, t);
    // The currency must be selected before calculating, because pricePiece is stored in the
    // currency chosen at that moment.
    u.selection.setRow(UnitSelector::PResults, 2);
    engine::calculate(s, u.converter(), "7.85", "1");
    EXPECT_NEAR(s.massPiece, 2e6, 1e-6);
    // 2 t × 300 is 600 in currency 2, and dividing by its rate of 1.5 gives 400. This base price
    // is independent of the displayed currency, so resultPrices can convert again without a new
    // calculation.
    EXPECT_NEAR(s.basePricePiece, 400, 1e-9);
    EXPECT_NEAR(s.pricePiece, 600, 1e-9);
    // Choosing another result currency shows the same calculation at that currency's rate.
    u.selection.setRow(UnitSelector::PResults, 1);
    const engine::ResultPrices inBase = engine::resultPrices(s, u.converter());
    EXPECT_NEAR(inBase.piece, 400, 1e-9);
    EXPECT_NEAR(inBase.total, 400, 1e-9);
}

TEST(ResultRows, LabelsValuesAndUnitsByUnitCode) {
    Units u;
    engine::BodyDescription d;
    // The unit code decides how each value is converted and labelled. Code 42 has no unit, so its
    // number is shown unconverted with an empty unit text. The line break in the first description
    // becomes "/ " in the label.
    d.types[0].results = {{"Querschnitts-\nfläche", "A", 20},
                          {"Umfang", "U", 1},
                          {"Moment", "I", 14},
                          {"Modul", "W", 13},
                          {"Winkel", "alpha", 99},
                          {"Anzahl", "n", 0},
                          {"Rätselhaft", "x", 42}};
    CalcState s = stateFor(base::kPrismatic, 0);
    // Values in base units, in the order of the rows above. For instance 4.9087e-6 m⁴ times 1e8 is
    // 490.87 cm⁴.
    s.currentResults() = {
        0.005, 0.3, 4.9087385212340517e-06, 4.1666666666666666e-05, 26.565051177077994, 6, 0.123456789};
    s.decimals = 2;
    const auto rows = engine::resultRows(s, d, u.converter());
    const std::vector<engine::ResultRow> expected = {{"Querschnitts-/ fläche A:", "5000", "mm²"},
                                                     {"Umfang U:", "300", "mm"},
                                                     {"Moment I:", "490.87", "cm^4"},
                                                     {"Modul W:", "41.67", "cm³"},
                                                     {"Winkel alpha:", "26.57", "°"},
                                                     {"Anzahl n:", "6", ""},
                                                     {"Rätselhaft x:", "0.12", ""}};
    EXPECT_EQ(rows, expected);
    // the area unit follows the row of the length entry unit
    u.selection.setRow(UnitSelector::LInput, 3);
    EXPECT_EQ(engine::resultRows(s, d, u.converter())[0],
              (engine::ResultRow{"Querschnitts-/ fläche A:", "50", "cm²"}));
    s.decimals = 7;
    // Rounding to seven places would give 0.1234568. Seeing all nine digits shows that the setting
    // 7 leaves the value unrounded.
    EXPECT_EQ(engine::resultRows(s, d, u.converter())[6].value, "0.123456789");
}

TEST(ResultRows, RoundBarWithTheInstalledDescription) {
    test::ScriptedAsker asker;
    units::UnitTables tables;
    ASSERT_TRUE(storage::loadLanguageUnitTables(kInstalled / "eng", tables, asker));
    engine::BodyDescription d;
    ASSERT_TRUE(engine::loadBodyDescription(kInstalled / "eng" / "trans.txt", d, asker));
    units::UnitSelection selection;
    const units::UnitConverter converter(tables, selection);
    CalcState s = stateFor(base::kPrismatic, 8);
    engine::saveEntries(s, texts({"100", "1000"}));
    engine::calculate(s, converter, "7.85", "1");
    const auto rows = engine::resultRows(s, d, converter);
    ASSERT_EQ(rows.size(), 9u);
    // No number of decimals is set here, so the state's initial setting applies and shows three:
    // π/4 × 100² = 7853.982.
    EXPECT_EQ(rows[0].value, "7853.982"); // A in mm²
    EXPECT_EQ(rows[0].unit, "mm²");
    EXPECT_EQ(rows[5].value, "490.874"); // π d⁴/64 = 4.9087385e-6 m⁴ in cm^4
    EXPECT_EQ(rows[5].unit, "cm^4");
}

} // namespace
