// Taking a calculation into the parts list: real calculations of a started workspace made into entries,
// storing them as new or edited entries, and deleting rows in the grid's order.

#include "partslist/TakeOver.h"

#include "app/CalcView.h"
#include "app/Workspace.h"
#include "base/NumberText.h"
#include "base/Platform.h"
#include "engine/BodyDescription.h"
#include "storage/FamilyFile.h"
#include "support/StartedWorkspace.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace ponderix;
using partslist::field::mass;
using partslist::field::unit;
using partslist::field::unittyp;
namespace field = partslist::field;
using partslist::PartsList;
using partslist::PartsListEntry;
using partslist::PartsListEntryMode;

namespace {

// A started calculation view and what the main window hands over for the body it shows.
struct Started : test::StartedCalcView {
    // The sources as the main window hands them over for the body the view shows.
    partslist::TakeOverSources sources() const {
        // Gathered afresh for each call, because the labels, the type or family and the favourite
        // have to fit the body shown now. The family pointer leads into the workspace's list, so
        // the result must be used before that list is rebuilt.
        partslist::TakeOverSources s;
        for (std::size_t b = 0; b < s.unitLabels.size(); ++b)
            s.unitLabels[b] = state().entries[b].unitText;
        const int category = ws->calc.hauswahl;
        // A category with a description has types and needs s.type; the others are tables, where
        // the same index picks a family. One of the two pointers is set here.
        if (const engine::BodyDescription* description = ws->descriptions().of(category))
            s.type = &description->type(ws->calc.currentType());
        else
            s.family = &ws->data.families(category)[static_cast<std::size_t>(ws->calc.currentType())];
        s.favourite = ws->favourites.current();
        return s;
    }
    // Reads the last result in ws->calc, so a test calculates first; without a result the value is
    // empty.
    std::optional<PartsListEntry> entry(const partslist::CalculatorEntryFields& boxes) const {
        return partslist::entryFromCalculation(ws->calc, boxes, sources());
    }
};

double number(const std::string& text) {
    return base::readNumber(text);
}

// The remarks mix both kinds of line end, \r\n and \n, because each must become one " | " and not
// leave a stray \r behind.
partslist::CalculatorEntryFields boxes() {
    partslist::CalculatorEntryFields b;
    b.position = "10";
    b.quantity = 3;
    b.partNumber = "PN-4711";
    b.designation = "Base plate";
    b.erp = "ERP-1";
    b.remarks = "first line\r\nsecond line\nthird";
    b.surface = true;
    b.typeCaption = "Cuboid";
    return b;
}

} // namespace

TEST(TakeOver, CuboidKeepsItsValuesUnitsAndUnitTypes) {
    Started s;
    app::FieldTexts t = s.shown();
    t.entries[0] = "100";
    t.entries[1] = "50";
    t.entries[2] = "1000";
    t.rho = "7.85";
    t.quantity = "3";
    // The take-over reads the calculation state, not these texts, so the changed boxes count just
    // after this call.
    s.view->calculate(t);
    const auto e = s.entry(boxes());
    ASSERT_TRUE(e);
    const PartsListEntry& entry = *e;
    const storage::MaterialRecord& favourite = s.ws->favourites.current();
    // The id is empty since the list numbers an entry when it is appended. Dimensions beyond the
    // three inputs are written as "0", with unit type "0".
    const std::vector<std::pair<int, std::string>> expected = {
        {field::kId, ""},
        {field::kPos, "10"},
        {field::kStck, "3"},
        {field::kSachnr, "PN-4711"},
        {field::kBenennung, "Base plate"},
        {field::kHauswahl, "0"},
        {field::kAuswahl, "0"},
        {field::kMatico, favourite[storage::MaterialRecord::kIcoId]},
        {field::kMatbez, favourite[storage::MaterialRecord::kBez1]},
        {field::kRho, favourite[storage::MaterialRecord::kRho]},
        {mass(1), "100"},
        {mass(2), "50"},
        {mass(3), "1000"},
        {mass(4), "0"},
        {mass(8), "0"},
        {unit(1), "mm"},
        {unit(3), "mm"},
        {unittyp(1), "1"},
        {unittyp(2), "1"},
        {unittyp(3), "1"},
        {unittyp(4), "0"}, // the cuboid has three inputs
        {unittyp(8), "0"},
        {field::kErp, "ERP-1"},
        {field::kVe, "0.005"}, // 0.1 m × 0.05 m × 1 m
        {field::kMe, "39250"}, // 5 dm³ × 7.85 kg/dm³ in g
        {field::kAe, "0.31"},  // 2 × 0.005 + 2 × 0.1 + 2 × 0.05 m²
        {field::kBem, "first line | second line | third"},
        {field::kAuswahlbez, "Cuboid"},
        {field::kHgIco, "0"},
        {field::kSurfaceIco, "1"},
    };
    for (const auto& [number, value] : expected)
        EXPECT_EQ(entry[number], value) << partslist::fieldKey(number);
    // the fourth to eighth units are the labels of the boxes beside them, whatever those show
    EXPECT_EQ(entry[unit(5)], s.state().entries[4].unitText);
}

TEST(TakeOver, EmptyBoxesAreStoredAsDashAndNothingWithoutAResult) {
    Started s;
    partslist::CalculatorEntryFields empty;
    // no result, or a table body without its family: nothing to take over
    EXPECT_FALSE(partslist::entryFromCalculation(engine::CalcState{}, empty, s.sources()));
    // Calculated but without a family in the sources: this isolates the second reason, while the
    // state above fails for want of a result.
    engine::CalcState profile;
    profile.hauswahl = base::kStandardProfiles;
    profile.calculated = true;
    EXPECT_FALSE(partslist::entryFromCalculation(profile, empty, {}));
    app::FieldTexts t = s.shown();
    t.entries[0] = "10";
    t.entries[1] = "10";
    t.entries[2] = "10";
    s.view->calculate(t);
    const auto e = s.entry(empty);
    ASSERT_TRUE(e);
    // Text fields turn into a dash; the quantity and the surface flag have defaults of their own,
    // "1" and "0".
    for (int number : {field::kPos, field::kSachnr, field::kBenennung, field::kErp, field::kBem})
        EXPECT_EQ((*e)[number], "-") << partslist::fieldKey(number);
    EXPECT_EQ((*e)[field::kStck], "1");
    EXPECT_EQ((*e)[field::kSurfaceIco], "0");
}

TEST(TakeOver, Ipe200KeepsLengthSizeAndTheFamilyMaterial) {
    Started s;
    // IPE 80 is not offered in S355J2: the drop-down position of a size is one less than its index
    s.ws->data.families(base::kStandardProfiles)[0].combination(0, 1)->set(storage::Combination::kKtrAktiv,
                                                                           "0");
    // The buttons are rebuilt after the table has changed and before the category is opened, so
    // that the view works with the reduced choice of sizes.
    s.view->rebuildFamilyButtons(s.shown());
    s.view->selectCategory(base::kStandardProfiles, s.shown());
    // The material comes before the size: IPE 80 is missing just for this one, so the place of IPE
    // 200 in the drop-down depends on it.
    s.view->materialChosen(1, s.shown()); // 1.0577 S355J2
    s.view->sizeTyped("IPE 200", s.shown());
    app::FieldTexts t = s.shown();
    // Box 7 holds the length of a profile, or the area of a sheet in the next test; it is stored
    // as mass(1).
    t.entries[7] = "6000"; // mm
    // No calculate call follows, since the toggle takes the texts and leaves a result for them.
    s.view->hgToggled(true, t);
    ASSERT_TRUE(s.ws->calc.calculated);
    EXPECT_EQ(s.state().sizes.current, 5);
    const auto e = s.entry(boxes());
    ASSERT_TRUE(e);
    const PartsListEntry& entry = *e;
    // mass(2) is the place among the offered sizes and mass(5) the index in the whole family: from
    // IPE 80 in steps of 20, IPE 200 has index 6, and without IPE 80 it has place 5. mass(3) is
    // the material's index.
    const std::vector<std::pair<int, std::string>> expected = {
        {field::kHauswahl, "2"},
        {field::kAuswahl, "1"}, // the family id of the IPE beams
        {field::kMatbez, "1.0577 S355J2"},
        {field::kRho, "7.85"},
        {field::kMatico, "1"},
        {mass(1), "6000"},
        {mass(2), "5"}, // IPE 100, 120, 140, 160, 180, 200
        {mass(3), "1"},
        {mass(4), "IPE 200"},
        {mass(5), "6"},
        {unit(1), "mm"},
        {unittyp(1), "1"},
        {unit(2), ""},
        {field::kHgIco, "1"},
    };
    for (const auto& [number, value] : expected)
        EXPECT_EQ(entry[number], value) << partslist::fieldKey(number);
    // the commercial and the nominal mass per metre of IPE 200 are both 22.360 kg/m
    // 22.360 kg/m × 6 m = 134.16 kg; 134.16 kg / 7.85 kg/dm³ = 17.090446 dm³
    EXPECT_NEAR(number(entry[field::kMe]), 134160.0, 1e-6);
    // The expected volume is the mass divided by the density; the tolerance fits the nine decimals
    // of the written number.
    EXPECT_NEAR(number(entry[field::kVe]), 0.017090446, 1e-9);
}

TEST(TakeOver, SheetStoresItsAreaWithUnitTypeTwo) {
    Started s;
    s.view->selectCategory(base::kStandardSheets, s.shown());
    app::FieldTexts t = s.shown();
    t.entries[7] = "2.5";
    s.view->calculate(t);
    ASSERT_TRUE(s.ws->calc.calculated);
    const auto e = s.entry(boxes());
    ASSERT_TRUE(e);
    const auto& sizes = s.state().sizes;
    // Stops here when no size is chosen, because the cast below would turn a negative index into a
    // huge one.
    ASSERT_GE(sizes.current, 0);
    EXPECT_EQ((*e)[field::kHauswahl], "3");
    EXPECT_EQ((*e)[mass(1)], "2.5");
    EXPECT_EQ((*e)[mass(2)], std::to_string(sizes.current));
    EXPECT_EQ((*e)[mass(4)], sizes.items[static_cast<std::size_t>(sizes.current)].cells[0]);
    EXPECT_EQ((*e)[unit(1)], s.state().entries[7].unitText);
    EXPECT_EQ((*e)[unittyp(1)], "2");
    EXPECT_EQ((*e)[field::kHgIco], "0"); // sheets have no commercial weight
}

TEST(TakeOver, UserDefinedPartHasNoMaterialAndNoUnits) {
    Started s;
    s.view->selectCategory(base::kCustomParts, s.shown());
    s.view->calculate(s.shown());
    ASSERT_TRUE(s.ws->calc.calculated);
    const auto e = s.entry(boxes());
    ASSERT_TRUE(e);
    const auto& sizes = s.state().sizes;
    ASSERT_GE(sizes.current, 0);
    // A table entry stores the family's id, not its place in the list, which is 0 here.
    EXPECT_EQ((*e)[field::kAuswahl], s.ws->data.families(base::kCustomParts)[0].id);
    EXPECT_EQ((*e)[field::kMatbez], "-");
    EXPECT_EQ((*e)[field::kRho], "0");
    EXPECT_EQ((*e)[field::kMatico], "0");
    EXPECT_EQ((*e)[mass(2)], std::to_string(sizes.current));
    EXPECT_EQ((*e)[mass(4)], sizes.items[static_cast<std::size_t>(sizes.current)].cells[0]);
    for (int k = 1; k <= partslist::kDimensionCount; ++k) {
        // A part is taken as a whole, so its unit fields are empty, unlike the cuboid, whose
        // unused unit types are "0".
        EXPECT_EQ((*e)[unit(k)], "") << k;
        EXPECT_EQ((*e)[unittyp(k)], "") << k;
    }
}

// Extra bodies show their entries in boxes that depend on the type: the units come from those boxes.
TEST(TakeOver, ExtraBodyUnitsByType) {
    // The unit types 11 to 13 and the labels box0, box1 and so on are distinct, so a value found
    // in the entry tells which input or box it came from.
    engine::TypeDescription type;
    type.inputs = {{"first", "a", 11}, {"second", "b", 12}, {"third", "c", 13}};
    partslist::TakeOverSources sources;
    for (std::size_t b = 0; b < sources.unitLabels.size(); ++b)
        sources.unitLabels[b] = "box" + std::to_string(b);
    sources.type = &type;
    sources.favourite[storage::MaterialRecord::kBez1] = "Steel";
    sources.favourite[storage::MaterialRecord::kRho] = "7.85";
    sources.favourite[storage::MaterialRecord::kIcoId] = "1";
    using Units = std::vector<std::pair<std::string, std::string>>; // unit k, unit type k
    // Pair k gives the unit and unit type of dimension k. The box order depends on the type: for
    // type 2 the first input sits in box 4 and the others in boxes 0 and 1, while type 0 stores
    // one unit and type 6 none.
    const std::vector<std::pair<int, Units>> cases = {
        {0, {{"box0", "11"}}},
        {1, {{"box0", "11"}, {"box4", "12"}}},
        {2, {{"box4", "11"}, {"box0", "12"}, {"box1", "13"}}},
        {3, {{"box4", "11"}, {"box0", "12"}}},
        {4, {{"box0", "11"}, {"box4", "12"}}},
        {5, {{"box0", "11"}}},
        {6, {}},
    };
    for (const auto& [t, units] : cases) {
        engine::CalcState state;
        state.hauswahl = base::kExtra;
        state.auswahl[base::kExtra] = t;
        // The second value is stored as "4", without needless decimals.
        state.currentEntries() = {2.5, 4.0};
        state.calculated = true;
        const auto e = partslist::entryFromCalculation(state, {}, sources);
        ASSERT_TRUE(e) << t;
        EXPECT_EQ((*e)[field::kAuswahl], std::to_string(t));
        EXPECT_EQ((*e)[mass(1)], "2.5") << t;
        EXPECT_EQ((*e)[mass(2)], "4") << t;
        for (int k = 1; k <= partslist::kDimensionCount; ++k) {
            const auto u = static_cast<std::size_t>(k - 1);
            // Beyond the listed pairs the fields must be empty, even though the description has
            // three inputs; what counts is how many the type number uses.
            EXPECT_EQ((*e)[unit(k)], u < units.size() ? units[u].first : "") << t << " " << k;
            EXPECT_EQ((*e)[unittyp(k)], u < units.size() ? units[u].second : "") << t << " " << k;
        }
        // a part given by its mass has no material
        EXPECT_EQ((*e)[field::kMatbez], t == 5 ? "-" : "Steel") << t;
        EXPECT_EQ((*e)[field::kRho], t == 5 ? "0" : "7.85") << t;
        EXPECT_EQ((*e)[field::kMatico], t == 5 ? "0" : "1") << t;
    }
}

namespace {

// append does not mark the list as unsaved, which later tests rely on when they expect the flag to
// be false.
PartsList listOf(int n) {
    PartsList list;
    for (int k = 1; k <= n; ++k) {
        PartsListEntry e;
        e[field::kSachnr] = "part" + std::to_string(k);
        list.append(e);
    }
    return list;
}

std::vector<std::string> partNumbers(const PartsList& list) {
    std::vector<std::string> out;
    for (const auto& e : list.entries)
        out.push_back(e[field::kSachnr]);
    return out;
}

PartsListEntry taken(const std::string& partNumber) {
    PartsListEntry e;
    e[field::kSachnr] = partNumber;
    return e;
}

} // namespace

// takeOver returns the number of the stored entry, counted from 1, and 0 when nothing was stored.
// New and Copy behave alike here: both append and make the new entry current.
TEST(TakeOver, NewAndCopyAppendEditReplacesInPlace) {
    PartsList list = listOf(3);
    EXPECT_EQ(partslist::takeOver(list, PartsListEntryMode::New, taken("new")), 4);
    EXPECT_EQ(partslist::takeOver(list, PartsListEntryMode::Copy, taken("copy")), 5);
    EXPECT_EQ(list.current, 5);
    EXPECT_EQ(list.entries[4][field::kId], "5");
    EXPECT_TRUE(list.unsaved);

    list.current = 2;
    // Cleared so that the edit has to set it by itself.
    list.unsaved = false;
    EXPECT_EQ(partslist::takeOver(list, PartsListEntryMode::Edit, taken("edited")), 2);
    EXPECT_EQ(partNumbers(list), (std::vector<std::string>{"part1", "edited", "part3", "new", "copy"}));
    EXPECT_EQ(list.entries[1][field::kId], "2");
    EXPECT_EQ(list.current, 2);
    EXPECT_TRUE(list.unsaved);

    // nothing is stored by a plain calculation, nor edited without a current entry
    list.unsaved = false;
    EXPECT_EQ(partslist::takeOver(list, PartsListEntryMode::Plain, taken("plain")), 0);
    list.current = 0;
    EXPECT_EQ(partslist::takeOver(list, PartsListEntryMode::Edit, taken("lost")), 0);
    EXPECT_EQ(list.count(), 5);
    EXPECT_FALSE(list.unsaved);
}

TEST(TakeOver, AFullListRefusesANewEntry) {
    PartsList list = listOf(partslist::kMaxEntries);
    // A refused entry must leave the current one alone; 7 differs from both 0 and the last place,
    // so a change would show.
    list.current = 7;
    for (auto mode : {PartsListEntryMode::New, PartsListEntryMode::Copy})
        EXPECT_EQ(partslist::takeOver(list, mode, taken("one more")), 0);
    EXPECT_EQ(list.count(), partslist::kMaxEntries);
    EXPECT_EQ(list.current, 7);
    EXPECT_FALSE(list.unsaved);
    // editing still replaces
    EXPECT_EQ(partslist::takeOver(list, PartsListEntryMode::Edit, taken("edited")), 7);
    EXPECT_EQ(list.entries[6][field::kSachnr], "edited");
}

TEST(TakeOver, DeletingThreeOfTenKeepsSevenInGridOrder) {
    PartsList list = listOf(10);
    list.entries[3][field::kBem] = "kept remark";
    list.current = 4;
    // the grid shows the rows sorted by position, not in list order
    const std::vector<int> rows = {3, 1, 2, 10, 9, 4, 5, 6, 7, 8};
    // Both lists hold entry numbers, not grid places: entries 1, 5 and 9 go, and what is left
    // follows the grid: 3, 2, 10, 4, 6, 7, 8.
    partslist::deleteEntries(list, rows, {1, 5, 9});
    EXPECT_EQ(partNumbers(list),
              (std::vector<std::string>{"part3", "part2", "part10", "part4", "part6", "part7", "part8"}));
    // The numbers are given anew from 1 in the new order, so a number remembered from before the
    // deletion may mean another entry. Accordingly current falls back to 0 although part4 is still
    // there.
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(list.entries[static_cast<std::size_t>(k - 1)][field::kId], std::to_string(k));
    EXPECT_EQ(list.entries[3][field::kBem], "kept remark");
    EXPECT_EQ(list.current, 0);
    EXPECT_TRUE(list.unsaved);
}

TEST(TakeOver, DeletionQuestion) {
    const auto all = partslist::deletionQuestion(10, 10, false);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->number(), 107);
    EXPECT_EQ(all->icon(), base::MessageIcon::Question);
    EXPECT_EQ(all->buttons(), base::MessageButtons::YesNo);
    // Without language texts body writes a placeholder for each line, so the test checks structure
    // and inserted values rather than wording.
    EXPECT_EQ(all->body(nullptr), "[message 107, line 1]");

    const auto some = partslist::deletionQuestion(3, 10, false);
    ASSERT_TRUE(some);
    EXPECT_EQ(some->number(), 140);
    EXPECT_EQ(some->icon(), base::MessageIcon::Question);
    EXPECT_EQ(some->buttons(), base::MessageButtons::YesNo);
    EXPECT_EQ(some->body(nullptr), "[message 140, line 1]\n[message 140, line 2]3[message 140, line 3]\n\n"
                                   "[message 140, line 4]");

    EXPECT_FALSE(partslist::deletionQuestion(3, 10, true)); // the calculator panel is visible
    EXPECT_FALSE(partslist::deletionQuestion(0, 10, false));
}
