#include "engine/EntrySetup.h"

#include "storage/UnitTableFile.h"
#include "support/ScriptedAsker.h"
#include "units/UnitTable.h"

#include <gtest/gtest.h>

using namespace ponderix;
using engine::CalcState;

namespace {

const std::filesystem::path kInstalled = std::filesystem::path(PONDERIX_SOURCE_DIR) / "data";

struct Installed {
    engine::BodyDescription trans, solid, extra;
    units::UnitTables tables;
    units::UnitSelection selection;
    Installed() {
        test::ScriptedAsker asker;
        const auto ger = kInstalled / "ger";
        engine::loadBodyDescription(ger / "trans.txt", trans, asker);
        engine::loadBodyDescription(ger / "solid.txt", solid, asker);
        engine::loadBodyDescription(ger / "extra.txt", extra, asker);
        storage::loadLanguageUnitTables(ger, tables, asker);
    }
    engine::Descriptions descriptions() const { return {&trans, &solid, &extra}; }
    engine::EntrySetup setUp(const CalcState& s) const {
        return engine::setUpEntries(s, descriptions(), units::UnitConverter(tables, selection),
                                    {"Länge:", "Fläche:", "Masse:"}, "HEB");
    }
};

CalcState at(int category, int type) {
    CalcState s;
    s.hauswahl = category;
    s.auswahl[static_cast<std::size_t>(category)] = type;
    return s;
}

int visibleCount(const engine::EntrySetup& setup) {
    int n = 0;
    for (const auto& e : setup.entries)
        n += e.visible ? 1 : 0;
    return n;
}

TEST(EntrySetup, PrismaticTypesShowExactlyTheirInputs) {
    const Installed installed;
    CalcState s = at(base::kPrismatic, 0);
    s.currentEntries() = {100, 50, 1000};
    auto setup = installed.setUp(s);
    EXPECT_EQ(setup.typeCaption, "Translationskörper - Rechteck-Querschnitt (Quader)");
    EXPECT_EQ(setup.drawingName, "00_00");
    EXPECT_EQ(visibleCount(setup), 3);
    EXPECT_EQ(setup.entries[0].text, "100");
    EXPECT_EQ(setup.entries[0].unitText, "mm");
    EXPECT_TRUE(setup.unitLInput);
    EXPECT_FALSE(setup.unitLInput2);
    // type 3 after type 0: exactly its own number of entries, the rest hidden
    s.auswahl[base::kPrismatic] = 3;
    setup = installed.setUp(s);
    EXPECT_EQ(visibleCount(setup), static_cast<int>(installed.trans.type(3).inputs.size()));
    EXPECT_FALSE(setup.entries[4].visible);
    // an angle entry shows "°" whatever the length unit
    s.auswahl[base::kPrismatic] = 11;
    setup = installed.setUp(s);
    EXPECT_EQ(setup.entries[1].unitText, "°");
    EXPECT_EQ(setup.drawingName, "00_11");
}

TEST(EntrySetup, CaptionIsDescriptionSymbolAndColon) {
    EXPECT_EQ(engine::entryCaption({"Außen-\ndurchmesser", "D", 1}), "Außen- durchmesser D:");
}

TEST(EntrySetup, ExtraBodiesMapEntriesCaptionsAndUnits) {
    const Installed installed;
    CalcState s = at(base::kExtra, 1);
    s.currentEntries() = {2000, 5, 0};
    auto setup = installed.setUp(s);
    EXPECT_TRUE(setup.entries[0].visible);
    EXPECT_TRUE(setup.entries[4].visible);
    EXPECT_EQ(visibleCount(setup), 2);
    EXPECT_EQ(setup.entries[0].text, "2000"); // length w0
    EXPECT_EQ(setup.entries[4].text, "5");    // kg/m w1
    EXPECT_EQ(setup.entries[4].unitText, "kg/m");
    EXPECT_EQ(setup.entries[0].caption, engine::entryCaption(installed.extra.type(1).inputs[1]));
    EXPECT_TRUE(setup.materialButton);
    // type 5: the mass is entered directly, no material
    s.auswahl[base::kExtra] = 5;
    setup = installed.setUp(s);
    EXPECT_FALSE(setup.materialButton);
    EXPECT_FALSE(setup.favourites);
    EXPECT_TRUE(setup.unitMInput2);
    EXPECT_EQ(setup.entries[0].unitText, "kg");
    // and back to type 4: material again, area and length selectors, area calculator button
    s.auswahl[base::kExtra] = 4;
    setup = installed.setUp(s);
    EXPECT_TRUE(setup.materialButton);
    EXPECT_TRUE(setup.unitAInput);
    EXPECT_TRUE(setup.unitLInput1);
    EXPECT_TRUE(setup.areaCalc1);
    EXPECT_EQ(setup.entries[4].unitText, "mm");
}

TEST(EntrySetup, TableCategoriesShowLengthOrAreaAndMass) {
    const Installed installed;
    CalcState s = at(base::kStandardSheets, 2);
    s.tableArea = 1.5;
    auto setup = installed.setUp(s);
    EXPECT_EQ(visibleCount(setup), 2);
    EXPECT_EQ(setup.entries[7].caption, "Fläche:");
    EXPECT_EQ(setup.entries[7].text, "1.5");
    EXPECT_EQ(setup.entries[7].unitText, "m²");
    EXPECT_EQ(setup.entries[8].unitText, "kg");
    EXPECT_TRUE(setup.areaCalc0);
    EXPECT_FALSE(setup.materialButton);
    EXPECT_EQ(setup.typeCaption, "HEB");
    s = at(base::kStandardProfiles, 0);
    setup = installed.setUp(s);
    EXPECT_EQ(setup.entries[7].caption, "Länge:");
    EXPECT_TRUE(setup.unitLInput2);
    EXPECT_EQ(setup.drawingName, "02_00");
}

TEST(AlternativeEntries, FocusRecordsTheTypedEntryAndNamesTheOther) {
    CalcState s = at(base::kPrismatic, 13); // tube: d and s
    EXPECT_EQ(engine::onEntryFocus(s, 2), 1);
    EXPECT_EQ(s.currentAltChoice(), 2);
    EXPECT_EQ(engine::onEntryFocus(s, 1), 2);
    EXPECT_EQ(s.currentAltChoice(), 1);
    EXPECT_FALSE(engine::onEntryFocus(s, 0));
    EXPECT_EQ(s.currentAltChoice(), 1);
    s = at(base::kSolid, 23); // pipe bend: entries 2 and 3 with choices 2 and 3
    EXPECT_EQ(engine::onEntryFocus(s, 3), 2);
    EXPECT_EQ(s.currentAltChoice(), 3);
    s = at(base::kStandardProfiles, 4); // mass typed
    EXPECT_EQ(engine::onEntryFocus(s, 8), 7);
    EXPECT_EQ(s.currentAltChoice(), 1);
    s = at(base::kPrismatic, 0);
    EXPECT_FALSE(engine::onEntryFocus(s, 1));
    EXPECT_FALSE(engine::alternativePair(base::kExtra, 2));
}

TEST(PriceEntry, TwoDecimalsUnlessThePriceHasMore) {
    EXPECT_EQ(engine::formatPriceEntry(0), "0.00");
    EXPECT_EQ(engine::formatPriceEntry(12.1), "12.10");
    EXPECT_EQ(engine::formatPriceEntry(12.5), "12.50");
    EXPECT_EQ(engine::formatPriceEntry(12.125), "12.125");
    EXPECT_EQ(engine::formatPriceEntry(3), "3.00");
}

} // namespace
