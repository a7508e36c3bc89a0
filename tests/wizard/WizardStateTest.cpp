/*
 * Exercises the wizard's editing state for one family: its info columns, materials, sizes and the
 * combinations of size and material. A test builds a state from a fixture record or as a new
 * family, selects an entry, runs a command and compares the resulting record with the untouched
 * fixture. Questions and refusals go through a ScriptedAsker, which supplies prepared answers and
 * records the message numbers. The thread through the tests is that the combinations stay grouped
 * by size with one entry per material, and each size row stays as wide as the column list,
 * whatever is inserted, moved or removed.
 */
#include "wizard/WizardState.h"

#include "base/MainCategory.h"
#include "support/DataSetFixtures.h"
#include "support/ScriptedAsker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace ponderix;
using base::MessageAnswer;
using storage::Combination;
using test::ScriptedAsker;
using wizard::EditorMode;
using wizard::WizardState;

namespace {

constexpr int kProfiles = base::kCustomProfiles;

// makeFamily: size s (from 0), column c holds "<s+1>.<c>"; columns are named "Spalte <c>".
WizardState profileFamily(int materials, int sizes, int columns) {
    // The column count includes the designation at index 0, so a count of 5 gives the info columns
    // 1 to 4.
    return WizardState::editFamily(kProfiles, 0, test::makeFamily(1, materials, sizes, columns));
}

storage::SizeRow sizeRow(std::vector<std::string> cells) {
    storage::SizeRow row;
    // The row gets its full width first, as the cells are then set by index.
    row.resize(cells.size());
    for (std::size_t k = 0; k < cells.size(); ++k)
        row.set(k, cells[k]);
    return row;
}

// The column names from column 1 on, and for every size whether each value belongs to its column: a value
// "<s+1>.<c>" belongs to "Spalte <c>", a new column ("Neu") has empty values.
std::vector<std::string> columnNames(const WizardState& state) {
    std::vector<std::string> names;
    // Starts at 1 because index 0 is the designation, which the column commands leave in place.
    for (std::size_t k = 1; k < state.family().infoColumns.size(); ++k)
        names.push_back(state.family().infoColumns[k].name);
    return names;
}
void expectValuesFollowTheirColumns(const WizardState& state) {
    const auto& family = state.family();
    for (std::size_t s = 0; s < family.sizes.size(); ++s) {
        // A row of another width would make the indexing below run past its end. The assertion
        // leaves just this helper, not the calling test.
        ASSERT_EQ(family.sizes[s].size(), family.infoColumns.size());
        for (std::size_t k = 1; k < family.infoColumns.size(); ++k) {
            const std::string& name = family.infoColumns[k].name;
            // The number after "Spalte " is the column's original position, so for size index 1
            // "Spalte 3" expects "2.3" wherever the column now stands. This holds as long as the
            // sizes keep their order.
            const std::string expected =
                name == "Neu" ? "" : std::to_string(s + 1) + "." + name.substr(std::string("Spalte ").size());
            EXPECT_EQ(family.sizes[s][k], expected) << "size " << s << " column " << k << " " << name;
        }
    }
}

// One column command with its starting selection and the expected outcome. The operation returns
// what the command returned, which is compared with changed.
struct ColumnCase {
    const char* name;
    int selected; // the selected column before the operation (-1 none)
    std::function<bool(WizardState&, ScriptedAsker&)> operation;
    bool changed;
    std::vector<std::string> names; // the columns afterwards
    int selectedAfter;
};

// The name matters: expectValuesFollowTheirColumns recognises a new column by "Neu" and then
// expects empty values.
const storage::InfoColumn kNew{"1", "Neu", "n", "mm"};

class InfoColumnOperations : public testing::TestWithParam<ColumnCase> {};

TEST_P(InfoColumnOperations, KeepEveryValueWithItsColumn) {
    const ColumnCase& c = GetParam();
    WizardState state = profileFamily(2, 3, 5); // columns 1..4
    state.selectInfoColumn(c.selected);
    // The Yes serves the delete cases; the other commands get the asker but do not use it.
    ScriptedAsker asker({MessageAnswer::Yes});
    EXPECT_EQ(c.operation(state, asker), c.changed);
    EXPECT_EQ(columnNames(state), c.names);
    EXPECT_EQ(state.selectedInfoColumn(), c.selectedAfter);
    EXPECT_EQ(state.family().infoColumns[0], wizard::designationColumn());
    expectValuesFollowTheirColumns(state);
    // Combinations belong to sizes and materials, so no column command may touch them. A second
    // call of makeFamily with the same arguments gives the record to compare with.
    EXPECT_EQ(state.family().combinations, test::makeFamily(1, 2, 3, 5).combinations);
}

const std::vector<std::string> kUnchanged{"Spalte 1", "Spalte 2", "Spalte 3", "Spalte 4"};

// The selection rules differ by command. Insert, append and delete end without a selection, even
// when the delete is answered with No. A moved column keeps its selection at the new index, so up
// from 3 ends at 2, while a refused move or an edit leaves the index as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfoColumnOperations,
    testing::Values(ColumnCase{"InsertBeforeFirst",
                               1,
                               [](auto& s, auto&) { return s.insertInfoColumn(kNew); },
                               true,
                               {"Neu", "Spalte 1", "Spalte 2", "Spalte 3", "Spalte 4"},
                               -1},
                    ColumnCase{"InsertBeforeThird",
                               3,
                               [](auto& s, auto&) { return s.insertInfoColumn(kNew); },
                               true,
                               {"Spalte 1", "Spalte 2", "Neu", "Spalte 3", "Spalte 4"},
                               -1},
                    ColumnCase{"InsertBeforeLast",
                               4,
                               [](auto& s, auto&) { return s.insertInfoColumn(kNew); },
                               true,
                               {"Spalte 1", "Spalte 2", "Spalte 3", "Neu", "Spalte 4"},
                               -1},
                    ColumnCase{"InsertWithoutSelection", -1,
                               [](auto& s, auto&) { return s.insertInfoColumn(kNew); }, false, kUnchanged,
                               -1},
                    ColumnCase{"Append",
                               -1,
                               [](auto& s, auto&) { return s.appendInfoColumn(kNew); },
                               true,
                               {"Spalte 1", "Spalte 2", "Spalte 3", "Spalte 4", "Neu"},
                               -1},
                    ColumnCase{"DeleteSecond",
                               2,
                               [](auto& s, auto& a) { return s.deleteInfoColumn(a); },
                               true,
                               {"Spalte 1", "Spalte 3", "Spalte 4"},
                               -1},
                    ColumnCase{"DeleteLast",
                               4,
                               [](auto& s, auto& a) { return s.deleteInfoColumn(a); },
                               true,
                               {"Spalte 1", "Spalte 2", "Spalte 3"},
                               -1},
                    ColumnCase{"DeleteAnsweredNo", 2,
                               [](auto& s, auto& a) {
                                   // The test body hands in an asker that answers Yes, so this
                                   // case sets it aside and asks through its own with a No.
                                   a.clearMessages();
                                   ScriptedAsker no({MessageAnswer::No});
                                   return s.deleteInfoColumn(no);
                               },
                               false, kUnchanged, -1},
                    ColumnCase{"UpFromThird",
                               3,
                               [](auto& s, auto&) { return s.moveInfoColumnUp(); },
                               true,
                               {"Spalte 1", "Spalte 3", "Spalte 2", "Spalte 4"},
                               2},
                    ColumnCase{"UpFromFirst", 1, [](auto& s, auto&) { return s.moveInfoColumnUp(); }, false,
                               kUnchanged, 1},
                    ColumnCase{"DownFromFirst",
                               1,
                               [](auto& s, auto&) { return s.moveInfoColumnDown(); },
                               true,
                               {"Spalte 2", "Spalte 1", "Spalte 3", "Spalte 4"},
                               2},
                    ColumnCase{"DownFromLast", 4, [](auto& s, auto&) { return s.moveInfoColumnDown(); },
                               false, kUnchanged, 4},
                    ColumnCase{"EditKeepsValues", 2,
                               [](auto& s, auto&) {
                                   // The name stays "Spalte 2" so that the check of values by
                                   // column name still works after the code is set.
                                   return s.editInfoColumn({"13", "Spalte 2", "b", "mm"});
                               },
                               true, kUnchanged, 2}),
    [](const testing::TestParamInfo<ColumnCase>& info) { return std::string(info.param.name); });

TEST(InfoColumnDelete, AsksMessage351WithNameAndSymbol) {
    WizardState state = profileFamily(1, 1, 3);
    state.selectInfoColumn(2);
    ScriptedAsker asker({MessageAnswer::Yes});
    ASSERT_TRUE(state.deleteInfoColumn(asker));
    // Must be an assertion, since the lines below read the first message and need it to exist.
    ASSERT_EQ(asker.numbers(), std::vector<int>{351});
    // Name and symbol are joined into one argument, framed by angle brackets.
    EXPECT_EQ(asker.messages()[0].arguments(), std::vector<std::string>{"< Spalte 2 s2 >"});
    EXPECT_EQ(asker.messages()[0].icon(), base::MessageIcon::Question);
}

TEST(InfoColumnEnabling, FollowsSelectionPositionAndCapacity) {
    // Besides the designation there is one column, which is first and last at once. It cannot move
    // down, nor up past the designation, but inserting before it is possible.
    WizardState one = profileFamily(1, 1, 2);
    one.selectInfoColumn(1);
    EXPECT_FALSE(one.canMoveInfoColumnUp());
    EXPECT_FALSE(one.canMoveInfoColumnDown());
    EXPECT_TRUE(one.canInsertInfoColumn());

    // The limit includes the designation column, so this family has no room left although the
    // selection is valid.
    WizardState full = profileFamily(1, 1, storage::kMaxInfoColumns);
    full.selectInfoColumn(5);
    EXPECT_FALSE(full.canInsertInfoColumn());
    EXPECT_FALSE(full.canAppendInfoColumn());
    // The command itself refuses as well, so a caller that skips the enabling query cannot exceed
    // the limit.
    EXPECT_FALSE(full.appendInfoColumn(kNew));
    EXPECT_TRUE(full.canEditInfoColumn());
}

TEST(InfoColumnEditor, StartsFromTheSelectedColumnWithObsoleteCodesAsFreeNumeric) {
    WizardState state = profileFamily(1, 1, 4);
    // Append ignores existing columns and starts with a numeric column that has the placeholder
    // name "-".
    EXPECT_EQ(state.infoColumnEditorStart(EditorMode::Append), (storage::InfoColumn{"1", "-", "", ""}));
    // Writes the obsolete code straight into the record. The editor then offers code "1" but keeps
    // name, symbol and unit, while the code "13" of column 3 below passes through unchanged.
    state.familyForEditors().infoColumns[2].code = "10";
    state.selectInfoColumn(2);
    EXPECT_EQ(state.infoColumnEditorStart(EditorMode::Edit),
              (storage::InfoColumn{"1", "Spalte 2", "s2", "cm²"}));
    state.selectInfoColumn(3);
    EXPECT_EQ(state.infoColumnEditorStart(EditorMode::Edit).code, "13");
}

// --- Materials ---

class MaterialRemoval : public testing::TestWithParam<int> {};

// Runs for the first, middle and last material, as an index error could go unnoticed at just one
// of these positions.
TEST_P(MaterialRemoval, RemovesExactlyItsCombinationInEverySize) {
    const int removed = GetParam();
    const storage::FamilyRecord family = test::makeFamily(1, 3, 2, 2);
    WizardState state = WizardState::editFamily(kProfiles, 0, family);
    ScriptedAsker asker({MessageAnswer::Yes});
    ASSERT_TRUE(state.removeMaterial(removed, asker));
    EXPECT_EQ(asker.numbers(), std::vector<int>{372});

    std::vector<Combination> expected;
    // With three materials the remainder of the index is the material. For removed = 1 the entries
    // 1 and 4 drop out and 0, 2, 3 and 5 remain in order.
    for (std::size_t i = 0; i < family.combinations.size(); ++i)
        if (static_cast<int>(i % 3) != removed) expected.push_back(family.combinations[i]);
    EXPECT_EQ(state.family().combinations, expected);
    ASSERT_EQ(state.materialCount(), 2);
    std::vector<storage::FamilyMaterial> kept = family.materials;
    kept.erase(kept.begin() + removed);
    EXPECT_EQ(state.family().materials, kept);
}

INSTANTIATE_TEST_SUITE_P(EachMaterial, MaterialRemoval, testing::Values(0, 1, 2));

// The parameterised tests are registered under the prefix "EachMaterial/", so this plain test can
// use the same suite name; it does not use the fixture class.
TEST(MaterialRemoval, NoKeepsEverythingAndTheLastMaterialStays) {
    const storage::FamilyRecord family = test::makeFamily(1, 2, 2, 2);
    WizardState state = WizardState::editFamily(kProfiles, 0, family);
    ScriptedAsker no({MessageAnswer::No});
    EXPECT_FALSE(state.removeMaterial(0, no));
    // Compares the whole record: after a No nothing at all may differ.
    EXPECT_EQ(state.family(), family);

    // Two answers are prepared but one is used. The second removal is refused before any question,
    // because a family must keep its last material, so 372 is recorded once.
    ScriptedAsker yes({MessageAnswer::Yes, MessageAnswer::Yes});
    ASSERT_TRUE(state.removeMaterial(0, yes));
    EXPECT_FALSE(state.canRemoveMaterial(0));
    EXPECT_FALSE(state.removeMaterial(0, yes));
    EXPECT_EQ(yes.numbers(), std::vector<int>{372});
}

// The cases below show the order of the three switches in fill: derive the mass, activate the
// combination, take over the price unit. The strings are the values expected in the new
// combination.
struct AddCase {
    const char* name;
    wizard::AutoFill fill;
    const char* kgm;
    const char* aktiv;
    const char* priceUnit;
};

class MaterialAddition : public testing::TestWithParam<AddCase> {};

// Steel (7.85) with kgm 10 in size 0 and kgm 0 in size 1; aluminium (2.7) added.
TEST_P(MaterialAddition, AppendsOneCombinationPerSizeWithTheDerivedMass) {
    const AddCase& c = GetParam();
    storage::FamilyRecord family = test::makeFamily(1, 1, 2, 2);
    // The mass is scaled by the ratio of the densities: 10 * 2.7 / 7.85 = 3.43949, stored as
    // "3.439".
    family.materials[0][storage::MaterialRecord::kRho] = "7.85";
    family.combinations[0].set(Combination::kKgm, "10");
    // A price unit that differs from the one a new combination gets by itself, so the cases can
    // tell whether it was taken over.
    family.combinations[0].set(Combination::kBasicpriceunitNr, "3");
    family.combinations[1].set(Combination::kKgm, "0");
    WizardState state = WizardState::editFamily(kProfiles, 0, family);
    storage::FamilyMaterial aluminium = test::makeMaterial(9);
    aluminium[storage::MaterialRecord::kBez1] = "AlMg3";
    aluminium[storage::MaterialRecord::kRho] = "2.7";
    // No answers are prepared, since adding a new material must not ask or report anything.
    ScriptedAsker asker;
    ASSERT_EQ(state.addMaterial(aluminium, c.fill, asker), wizard::MaterialAdd::Added);
    EXPECT_TRUE(asker.messages().empty());

    const auto& combinations = state.family().combinations;
    // Two sizes with now two materials. The new entries are at 1 and 3, at the end of each size's
    // group, so the old entry of size 1 moves from 1 to 2.
    ASSERT_EQ(combinations.size(), 4u);
    EXPECT_EQ(combinations[0], family.combinations[0]);
    EXPECT_EQ(combinations[2], family.combinations[1]);
    const Combination& added = combinations[1];
    EXPECT_EQ(added[Combination::kBez], "F1 1 - AlMg3");
    EXPECT_EQ(added[Combination::kKgm], c.kgm);
    // The second mass field receives the same derived value as the first.
    EXPECT_EQ(added[Combination::kHgw], c.kgm);
    EXPECT_EQ(added[Combination::kKtrAktiv], c.aktiv);
    EXPECT_EQ(added[Combination::kBasicpriceunitNr], c.priceUnit);
    EXPECT_EQ(added[Combination::kLieferant], "-");
    EXPECT_EQ(added[Combination::kBem], "-");
    EXPECT_EQ(added[Combination::kDatumGp], "");
    // Size 1's first combination has no mass: nothing to derive, never activated.
    EXPECT_EQ(combinations[3][Combination::kKgm], "0");
    EXPECT_EQ(combinations[3][Combination::kKtrAktiv], "0");
    EXPECT_EQ(combinations[3][Combination::kBez], "F1 2 - AlMg3");
}

// In "NoDerivedMass" activation is switched on, yet the combination stays inactive, because
// without a mass there is nothing to activate. Without the price unit switch the new combination
// has its own value "6" instead of the "3" of the existing one.
INSTANTIATE_TEST_SUITE_P(Settings, MaterialAddition,
                         testing::Values(AddCase{"AllOn", {true, true, true}, "3.439", "1", "3"},
                                         AddCase{"NoActivation", {true, false, true}, "3.439", "0", "3"},
                                         AddCase{"NoDerivedMass", {false, true, true}, "0", "0", "3"},
                                         AddCase{"OwnPriceUnit", {true, true, false}, "3.439", "1", "6"}),
                         [](const testing::TestParamInfo<AddCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(MaterialAddition, FirstMaterialOfAFamilyWithSizesGivesInactiveCombinations) {
    // With no material the three sizes have no combinations yet, so there is no mass to derive
    // from. Each size gets a plain new combination, named from the size and the material.
    storage::FamilyRecord family = test::makeFamily(1, 0, 3, 2);
    WizardState state = WizardState::editFamily(kProfiles, 0, family);
    ScriptedAsker asker;
    ASSERT_EQ(state.addMaterial(test::makeMaterial(1), {}, asker), wizard::MaterialAdd::Added);
    ASSERT_EQ(state.family().combinations.size(), 3u);
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_EQ(state.family().combinations[s],
                  wizard::newCombination("F1 " + std::to_string(s + 1) + " - Werkstoff 1"));
    }
}

TEST(MaterialAddition, DuplicateIsRefusedWith148AndTwelveIsTheLimit) {
    WizardState state = profileFamily(2, 1, 2);
    ScriptedAsker asker;
    storage::FamilyMaterial same = test::makeMaterial(2);
    // Densities are compared as numbers, so a different spelling does not get a second copy of the
    // material into the family.
    same[storage::MaterialRecord::kRho] = "7.820"; // the same density written otherwise
    EXPECT_EQ(state.addMaterial(same, {}, asker), wizard::MaterialAdd::Duplicate);
    EXPECT_EQ(asker.numbers(), std::vector<int>{148});
    EXPECT_EQ(state.materialCount(), 2);

    // At the limit the result is NotOffered, distinct from Duplicate, even though material 99 is
    // not in the family.
    WizardState full = profileFamily(storage::kMaxFamilyMaterials, 1, 2);
    EXPECT_FALSE(full.canAddMaterial());
    EXPECT_EQ(full.addMaterial(test::makeMaterial(99), {}, asker), wizard::MaterialAdd::NotOffered);
}

TEST(RoundHalfEven, RoundsHalvesToTheEvenDigit) {
    EXPECT_DOUBLE_EQ(wizard::roundHalfEven(2.7 / 7.85 * 10, 3), 3.439);
    // 3.4385 lies halfway between 3.438 and 3.439 and goes to the even 8. 3.4395 lies between
    // 3.439 and 3.440 and goes up to 3.44. The last two cases do the same next to zero: 0.0005
    // becomes 0 and 0.0015 becomes 0.002.
    EXPECT_DOUBLE_EQ(wizard::roundHalfEven(3.4385, 3), 3.438);
    EXPECT_DOUBLE_EQ(wizard::roundHalfEven(3.4395, 3), 3.44);
    EXPECT_DOUBLE_EQ(wizard::roundHalfEven(0.0005, 3), 0.0);
    EXPECT_DOUBLE_EQ(wizard::roundHalfEven(0.0015, 3), 0.002);
}

// --- Sizes ---

TEST(SizeInsertion, InMiddleMovesTheFollowingGroupsWithAllFields) {
    storage::FamilyRecord family = test::makeFamily(1, 2, 2, 2);
    // Marks both combinations of size 1 in fields that a new combination would not have set, so
    // rebuilding them instead of moving them would show.
    family.combinations[2].set(Combination::kDatumGp, "01.02.2026");
    family.combinations[3].set(Combination::kFav, "1");
    WizardState state = WizardState::editFamily(kProfiles, 0, family);
    // The new size goes before the selected one and takes over its index 1.
    state.selectSize(1);
    storage::SizeRow row = state.sizeEditorStart(EditorMode::Insert);
    row.set(0, "F1 1a");
    ScriptedAsker asker;
    ASSERT_TRUE(state.applySize(EditorMode::Insert, row, asker));
    const auto& combinations = state.family().combinations;
    ASSERT_EQ(combinations.size(), 6u);
    EXPECT_EQ(combinations[0], family.combinations[0]);
    EXPECT_EQ(combinations[1], family.combinations[1]);
    // The new group starts at 1 * 2 = 2 and pushes the marked pair on to 4 and 5. Its entries are
    // plain new ones, not copies of a neighbour.
    EXPECT_EQ(combinations[2], wizard::newCombination("F1 1a - Werkstoff 1"));
    EXPECT_EQ(combinations[3], wizard::newCombination("F1 1a - Werkstoff 2"));
    EXPECT_EQ(combinations[4], family.combinations[2]);
    EXPECT_EQ(combinations[5], family.combinations[3]);
    EXPECT_EQ(state.family().sizes[1][0], "F1 1a");
    EXPECT_EQ(state.family().sizes[2], family.sizes[1]);
    // Index 1 now names another size, and the insertion leaves none selected.
    EXPECT_EQ(state.selectedSize(), -1);
}

TEST(SizeInsertion, AppendAddsAGroupAtTheEndAndPartsCarryNoMaterialName) {
    // A new parts family already has one material, so its sizes get combinations although the
    // materials view is not available.
    WizardState parts = WizardState::newFamily(base::kCustomParts, 0);
    EXPECT_EQ(parts.materialCount(), 1);
    EXPECT_FALSE(parts.hasMaterialsView());
    EXPECT_FALSE(parts.showView(wizard::kViewMaterials));
    ScriptedAsker asker;
    storage::SizeRow row = parts.sizeEditorStart(EditorMode::Append);
    row.set(0, "M8");
    ASSERT_TRUE(parts.applySize(EditorMode::Append, row, asker));
    ASSERT_EQ(parts.family().combinations.size(), 1u);
    // For a profile the name would end in " - " and the material; for parts it is the designation
    // alone.
    EXPECT_EQ(parts.family().combinations[0][Combination::kBez], "M8");
}

TEST(SizeEditor, NewSizeStartsWithTheDefaultsOfItsColumnTypes) {
    WizardState state = WizardState::newFamily(kProfiles, 0);
    state.appendInfoColumn({"1", "Breite", "b", "mm"});
    state.appendInfoColumn({"2", "Norm", "-", "-"});
    state.appendInfoColumn({"11", "Querschnitt", "Aq", "cm²"});
    state.appendInfoColumn({"39", "Sonstiges", "x", "-"});
    // The row follows the column codes in order: "-" for the designation, "0" for codes 1 and 11,
    // "-" for code 2 and an empty text for code 39. No size is selected, which does not matter for
    // the starting values.
    const storage::SizeRow row = state.sizeEditorStart(EditorMode::Insert);
    EXPECT_EQ(std::vector<std::string>(row.begin(), row.end()),
              (std::vector<std::string>{"-", "0", "-", "0", ""}));
}

TEST(SizeEditor, RenamingRenamesEveryCombinationOfTheSize) {
    storage::FamilyRecord family = test::makeFamily(1, 2, 2, 2);
    // A name changed by hand does not survive: renaming the size builds the names of its whole
    // group anew.
    family.combinations[3].set(Combination::kBez, "edited by hand");
    WizardState state = WizardState::editFamily(kProfiles, 0, family);
    state.selectSize(1);
    storage::SizeRow row = state.sizeEditorStart(EditorMode::Edit);
    row.set(0, "FL 20x3");
    ScriptedAsker asker;
    ASSERT_TRUE(state.applySize(EditorMode::Edit, row, asker));
    EXPECT_EQ(state.family().combinations[2][Combination::kBez], "FL 20x3 - Werkstoff 1");
    EXPECT_EQ(state.family().combinations[3][Combination::kBez], "FL 20x3 - Werkstoff 2");
    // The group of the other size keeps its name.
    EXPECT_EQ(state.family().combinations[0], family.combinations[0]);
}

TEST(SizeEditor, DesignationMissingIsRefusedWith371) {
    // Both the empty text and the placeholder "-" count as missing. Each gets a fresh state and
    // asker, so the single 371 belongs to that one attempt.
    for (const char* designation : {"", "-"}) {
        WizardState state = profileFamily(1, 1, 2);
        ScriptedAsker asker;
        EXPECT_FALSE(state.applySize(EditorMode::Append, sizeRow({designation, "1"}), asker));
        EXPECT_EQ(asker.numbers(), std::vector<int>{371});
        EXPECT_EQ(state.sizeCount(), 1);
    }
}

// Deleting asks first, and with a Yes it removes the size row together with its combinations. Were
// the group left behind, all later combinations would belong to the wrong size.
TEST(SizeDeletion, RemovesTheSizeAndItsGroupAfter351) {
    const storage::FamilyRecord family = test::makeFamily(1, 2, 3, 2);
    WizardState state = WizardState::editFamily(kProfiles, 0, family);
    state.selectSize(1);
    ScriptedAsker no({MessageAnswer::No});
    EXPECT_FALSE(state.deleteSize(no));
    EXPECT_EQ(no.messages()[0].arguments(), std::vector<std::string>{"< F1 2 >"});
    // The selection is cleared even after a No, which is why the size is selected again before the
    // second attempt.
    EXPECT_EQ(state.selectedSize(), -1);
    EXPECT_EQ(state.family(), family);

    state.selectSize(1);
    ScriptedAsker yes({MessageAnswer::Yes});
    ASSERT_TRUE(state.deleteSize(yes));
    // With two materials the group of size 1 is at 2 and 3; what follows moves up without change.
    const std::vector<Combination> expected{family.combinations[0], family.combinations[1],
                                            family.combinations[4], family.combinations[5]};
    EXPECT_EQ(state.family().combinations, expected);
    EXPECT_EQ(state.family().sizes[1], family.sizes[2]);
}

TEST(SizeCapacity, ThousandSizesDisableBothAddCommands) {
    WizardState state = profileFamily(1, storage::kMaxFamilySizes, 2);
    // A size is selected so that the missing capacity, not a missing selection, is what disables
    // inserting.
    state.selectSize(3);
    EXPECT_FALSE(state.canInsertSize());
    EXPECT_FALSE(state.canAppendSize());
    EXPECT_TRUE(state.canEditSize());
    // The bulk insert obeys the same limit and returns the number of sizes inserted, here 0.
    EXPECT_EQ(state.insertSizes(0, {sizeRow({"x", "1"})}), 0);
}

// --- Combinations and completeness ---

TEST(Combinations, ActivationNeedsAMassAndDeactivationAnActiveCombination) {
    storage::FamilyRecord family = test::makeFamily(1, 1, 2, 2);
    family.combinations[0].set(Combination::kKtrAktiv, "0");
    // Both combinations start inactive, but just this one loses its mass, so the mass alone
    // decides which can be activated.
    family.combinations[1].set(Combination::kKtrAktiv, "0");
    family.combinations[1].set(Combination::kKgm, "0");
    WizardState state = WizardState::editFamily(kProfiles, 0, family);
    // Nothing is selected yet, so there is no combination to edit.
    EXPECT_FALSE(state.canEditCombination());
    state.selectCombination(1);
    // Without a mass it cannot be activated, and as it is inactive it cannot be deactivated
    // either.
    EXPECT_FALSE(state.canActivateCombination());
    EXPECT_FALSE(state.canDeactivateCombination());
    state.selectCombination(0);
    ASSERT_TRUE(state.activateCombination());
    EXPECT_EQ(state.family().combinations[0][Combination::kKtrAktiv], "1");
    // An active combination offers no second activation, so the two commands exclude each other.
    EXPECT_FALSE(state.canActivateCombination());
    ASSERT_TRUE(state.deactivateCombination());
    EXPECT_EQ(state.family().combinations[0][Combination::kKtrAktiv], "0");
    // Switching views clears the combination selection.
    state.showView(wizard::kViewSizes);
    EXPECT_EQ(state.selectedCombination(), -1);
}

// A message of 0 means the family is complete, and the view is then not checked. The state comes
// from a function, so it is built when the test runs.
struct CompletenessCase {
    const char* name;
    std::function<WizardState()> make;
    int message;
    int view;
};

class Completeness : public testing::TestWithParam<CompletenessCase> {};

TEST_P(Completeness, AsksInTheOrderMaterialSizeActiveCombination) {
    const WizardState state = GetParam().make();
    EXPECT_EQ(state.completenessMessage(), GetParam().message);
    if (GetParam().message != 0) {
        EXPECT_EQ(state.completenessView(), GetParam().view);
    }
}

// The first gap found decides. A new profile lacks both material and size and gets 143 for the
// material; a new part already has its material and gets 144 for the size. 142 follows once both
// exist but no combination is active. The view is the one where the gap can be filled.
INSTANTIATE_TEST_SUITE_P(
    Cases, Completeness,
    testing::Values(CompletenessCase{"NewProfile", [] { return WizardState::newFamily(kProfiles, 0); }, 143,
                                     wizard::kViewMaterials},
                    CompletenessCase{"NoMaterialButSizes", [] { return profileFamily(0, 2, 2); }, 143,
                                     wizard::kViewMaterials},
                    CompletenessCase{"NewPart", [] { return WizardState::newFamily(base::kCustomParts, 0); },
                                     144, wizard::kViewSizes},
                    CompletenessCase{"NoSize", [] { return profileFamily(2, 0, 2); }, 144,
                                     wizard::kViewSizes},
                    CompletenessCase{"NoActive",
                                     [] {
                                         storage::FamilyRecord family = test::makeFamily(1, 1, 2, 2);
                                         // Every combination must be switched off, as one active
                                         // combination is enough: the last case is complete with a
                                         // single one from the fixture.
                                         for (auto& c : family.combinations)
                                             c.set(Combination::kKtrAktiv, "0");
                                         return WizardState::editFamily(kProfiles, 0, family);
                                     },
                                     142, wizard::kViewCombinations},
                    CompletenessCase{"Complete", [] { return profileFamily(1, 1, 2); }, 0, 0}),
    [](const testing::TestParamInfo<CompletenessCase>& info) { return std::string(info.param.name); });

TEST(FamilyToStore, FillsEmptyTextsAndWritesPricesAsNumbers) {
    storage::FamilyRecord family = test::makeFamily(1, 1, 1, 3);
    // The trailing zero shows that the price is rewritten as a number when stored: "12.50" becomes
    // "12.5".
    family.combinations[0].set(Combination::kBasicprice, "12.50");
    WizardState state = WizardState::editFamily(kProfiles, 0, family);
    state.setDesignation("");
    state.setShortDesignation("FL");
    state.setButtonPicture("");
    const storage::FamilyRecord stored = state.familyToStore();
    // Empty texts are stored as "-", while a text that is set passes through unchanged.
    EXPECT_EQ(stored.designation, "-");
    EXPECT_EQ(stored.shortDesignation, "FL");
    EXPECT_EQ(stored.buttonPath, "-");
    EXPECT_EQ(stored.combinations[0][Combination::kBasicprice], "12.5");

    // Standard categories have no pictures: their paths stay as read.
    WizardState standard = WizardState::editFamily(base::kStandardProfiles, 0, family);
    standard.setButtonPicture("x.bmp");
    EXPECT_EQ(standard.familyToStore().buttonPath, family.buttonPath);
}

} // namespace
