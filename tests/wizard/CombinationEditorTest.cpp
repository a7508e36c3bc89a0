// The combination editor: showing a combination, navigation with validation and confirmation, storing,
// and the maintenance commands applied to a family.

#include "wizard/CombinationEditor.h"

#include "support/ScriptedAsker.h"
#include "units/UnitTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ponderix::wizard {
namespace {

using base::MessageAnswer;
using storage::Combination;
using test::ScriptedAsker;

constexpr const char* kToday = "14.12.2026";

// Price units 1..7; unit 2 is offered for sheets only, unit 7 for no category.
units::UnitTable priceTable() {
    units::UnitTable table(units::UnitKind::Price);
    for (int k = 1; k <= 7; ++k) {
        units::UnitRow row;
        row.unit = "u" + std::to_string(k);
        row.factorText = k == 2 ? "DG" : k == 7 ? "-" : "CDFGH";
        row.descr = "unit " + std::to_string(k);
        table.addRow(row);
    }
    return table;
}

storage::FamilyMaterial material(std::string name, std::string density) {
    storage::FamilyMaterial m;
    m.cells = {name, "-", density, "1", "0", "0", "-", "0"};
    return m;
}

// A family of `sizes` sizes in `materials` materials with K information columns; every combination
// active with a mass of 1.5, price 0 in unit 6, no optimiser data.
storage::FamilyRecord family(std::size_t sizes, std::size_t materials, std::size_t columns = 3) {
    storage::FamilyRecord f;
    f.id = "1";
    f.designation = "Test";
    for (std::size_t m = 0; m < materials; ++m)
        f.materials.push_back(material("M" + std::to_string(m), m == 1 ? "2.7" : "7.85"));
    f.infoColumns.push_back({"0", "Bez", "-", "-"});
    for (std::size_t k = 1; k < columns; ++k)
        f.infoColumns.push_back({"1", "c" + std::to_string(k), "-", "mm"});
    for (std::size_t s = 0; s < sizes; ++s) {
        storage::SizeRow row;
        row.set(0, "S" + std::to_string(s));
        for (std::size_t k = 1; k < columns; ++k)
            row.set(k, "0");
        f.sizes.push_back(row);
        for (std::size_t m = 0; m < materials; ++m)
            f.combinations.push_back(Combination{"1", "S" + std::to_string(s) + " - M" + std::to_string(m),
                                                 "-", "-", "0", "6", "1.5", "1.5", "0", "0", "0", "0", "0",
                                                 "-", "0", "", "", "", ""});
    }
    return f;
}

struct Editing {
    storage::FamilyRecord family;
    units::UnitTable prices = priceTable();
    CombinationEditorMemory memory;
    ScriptedAsker asker;
    CombinationEditor editor;
    Editing(storage::FamilyRecord f, int category, int index = 0)
        : family(std::move(f)), editor(family, category, prices, index, memory, kToday) {}
    CombinationInputs inputs() const { return editor.state().inputs; }
};

TEST(CombinationEditor, ShowsTheStoredCombination) {
    storage::FamilyRecord f = family(2, 1);
    Combination& c = f.combinations[1];
    c.set(Combination::kBasicprice, "12,5");
    c.set(Combination::kBasicpriceunitNr, "0");
    c.set(Combination::kBem, "first | second");
    c.set(Combination::kLlCheck, "00011");
    c.set(Combination::kLlUser, "4500");
    c.set(Combination::kFav, "1");
    c.set(Combination::kDatumGp, "01.02.2025");
    {
        Editing e(f, 5, 1);
        const CombinationEditorState& s = e.editor.state();
        EXPECT_EQ(s.position, " 1 / 1");
        EXPECT_TRUE(s.inputs.available);
        EXPECT_TRUE(s.inputsEnabled);
        EXPECT_TRUE(s.optimiserShown);
        EXPECT_TRUE(s.inputs.favourite);
        EXPECT_EQ(s.inputs.text[1], "S1 - M0");
        EXPECT_EQ(s.inputs.text[4], "12.50");
        EXPECT_EQ(s.inputs.text[5], "1.5");
        EXPECT_EQ(s.inputs.text[12], "first\nsecond");
        EXPECT_EQ(s.inputs.deliveryLengths, (std::array<bool, 5>{false, false, false, true, true}));
        EXPECT_EQ(s.inputs.userLength, "4500");
        EXPECT_EQ(s.inputs.date, "01.02.2025");
        // Unit 0 is shown as the default unit 6 and is stored as 6 at once.
        EXPECT_EQ(s.priceUnit, 6);
        EXPECT_EQ(s.priceUnitCaption, "u6");
        EXPECT_EQ(e.family.combinations[1][Combination::kBasicpriceunitNr], "6");
        std::vector<int> offered;
        for (const PriceUnitItem& item : s.priceUnits)
            offered.push_back(item.number);
        EXPECT_EQ(offered, (std::vector<int>{1, 3, 4, 5, 6}));
        EXPECT_TRUE(s.firstEnabled && s.previousEnabled);
        EXPECT_FALSE(s.nextEnabled || s.lastEnabled);
        EXPECT_FALSE(e.editor.dirty(e.inputs()));
        EXPECT_FALSE(e.editor.changed()); // the default unit alone is no change for the grid
    }

    // Sheets offer their own units, have no HGW or optimiser, and a mass per square metre.
    c.set(Combination::kKtrAktiv, "0");
    Editing sheet(f, 6, 1);
    EXPECT_FALSE(sheet.editor.state().profile);
    EXPECT_EQ(sheet.editor.state().massKind, MassKind::PerSquareMetre);
    EXPECT_FALSE(sheet.editor.state().inputsEnabled);
    EXPECT_FALSE(sheet.editor.state().optimiserShown);
    EXPECT_EQ(sheet.editor.state().priceUnits.size(), 6u);
}

TEST(CombinationEditor, PriceTexts) {
    const std::pair<const char*, const char*> cases[] = {
        {"12.5", "12.50"}, {"12.345", "12.345"}, {"", "0.00"},    {"7", "7.00"},
        {"0", "0.00"},     {"3,25", "3.25"},     {"0.1", "0.10"}, {"1.005", "1.005"},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(priceText(stored), shown) << stored;
}

TEST(CombinationEditor, LeavingInputsNormalisesThem) {
    Editing e(family(1, 1), 5);
    CombinationInputs typed = e.inputs();
    typed.text[4] = "12.5";
    typed.text[5] = "7.";
    typed.text[7] = "";
    e.editor.inputLeft(4, typed);
    e.editor.inputLeft(5, e.inputs());
    e.editor.inputLeft(7, e.inputs());
    EXPECT_EQ(e.inputs().text[4], "12.50");
    EXPECT_EQ(e.inputs().text[5], "7");
    EXPECT_EQ(e.inputs().text[7], "0");
    typed = e.inputs();
    typed.text[4] = "";
    e.editor.inputLeft(4, typed);
    EXPECT_EQ(e.inputs().text[4], "0.00");
}

TEST(CombinationEditor, StepsThroughOneSizeInThreeMaterialsAskingNothingWhenUnchanged) {
    Editing e(family(1, 3), 5);
    EXPECT_EQ(e.editor.state().position, " 0 / 2");
    EXPECT_FALSE(e.editor.state().firstEnabled || e.editor.state().previousEnabled);
    std::vector<std::string> seen{e.inputs().text[1]};
    while (e.editor.state().nextEnabled) {
        ASSERT_TRUE(e.editor.move(Move::Next, e.inputs(), e.asker));
        seen.push_back(e.inputs().text[1]);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"S0 - M0", "S0 - M1", "S0 - M2"}));
    EXPECT_FALSE(e.editor.move(Move::Next, e.inputs(), e.asker));
    ASSERT_TRUE(e.editor.move(Move::First, e.inputs(), e.asker));
    EXPECT_EQ(e.editor.state().index, 0);
    ASSERT_TRUE(e.editor.move(Move::Last, e.inputs(), e.asker));
    EXPECT_EQ(e.editor.state().index, 2);
    ASSERT_TRUE(e.editor.move(Move::Previous, e.inputs(), e.asker));
    EXPECT_EQ(e.editor.state().index, 1);
    EXPECT_TRUE(e.asker.messages().empty());
    EXPECT_FALSE(e.editor.changed());

    Editing single(family(1, 1), 5);
    const CombinationEditorState& s = single.editor.state();
    EXPECT_FALSE(s.firstEnabled || s.previousEnabled || s.nextEnabled || s.lastEnabled);
}

TEST(CombinationEditor, MovingAChangedCombinationAsksAndFollowsTheAnswer) {
    Editing e(family(1, 3), 5);
    CombinationInputs typed = e.inputs();
    typed.text[2] = "ERP-1";

    e.asker.answer(MessageAnswer::Cancel);
    EXPECT_FALSE(e.editor.move(Move::Next, typed, e.asker));
    EXPECT_EQ(e.asker.numbers(), (std::vector<int>{352}));
    EXPECT_EQ(e.asker.messages()[0].buttons(), base::MessageButtons::YesNoCancel);
    EXPECT_EQ(e.editor.state().index, 0);
    EXPECT_EQ(e.editor.state().inputs.text[2], "ERP-1"); // the typed text stays

    e.asker.answer(MessageAnswer::No);
    EXPECT_TRUE(e.editor.move(Move::Next, typed, e.asker));
    EXPECT_EQ(e.editor.state().index, 1);
    EXPECT_EQ(e.family.combinations[0][Combination::kErp], "-");
    EXPECT_FALSE(e.editor.changed());

    typed = e.inputs();
    typed.text[2] = "ERP-2";
    e.asker.answer(MessageAnswer::Yes);
    EXPECT_TRUE(e.editor.move(Move::Next, typed, e.asker));
    EXPECT_EQ(e.family.combinations[1][Combination::kErp], "ERP-2");
    EXPECT_TRUE(e.editor.changed());

    // After the status picture's double click a change is stored without the question.
    e.asker.clearMessages();
    e.editor.switchConfirmationOff(e.asker, "Safety question switched off");
    ASSERT_EQ(e.asker.messages().size(), 1u);
    EXPECT_EQ(e.asker.messages()[0].arguments(), (std::vector<std::string>{"Safety question switched off"}));
    EXPECT_FALSE(e.memory.confirm);
    typed = e.inputs();
    typed.text[3] = "Supplier";
    EXPECT_TRUE(e.editor.move(Move::First, typed, e.asker));
    EXPECT_EQ(e.family.combinations[2][Combination::kLieferant], "Supplier");
    EXPECT_EQ(e.asker.messages().size(), 1u);
    // The wizard keeps the flag: a new editor does not ask either.
    CombinationEditor again(e.family, 5, e.prices, 0, e.memory, kToday);
    typed = again.state().inputs;
    typed.text[3] = "Other";
    EXPECT_TRUE(again.move(Move::Next, typed, e.asker));
    EXPECT_EQ(e.family.combinations[0][Combination::kLieferant], "Other");
    EXPECT_EQ(e.asker.messages().size(), 1u);
}

TEST(CombinationEditor, ValidationInOrder) {
    struct Case {
        const char* name;
        int category;
        void (*change)(CombinationInputs&);
        std::vector<int> messages;
        std::optional<int> line;
        std::optional<int> focus;
    };
    const auto noMass = [](CombinationInputs& in) { in.text[5] = "0"; };
    const auto noHgw = [](CombinationInputs& in) {
        in.optimiser = true;
        in.text[6] = "";
        in.text[7] = "99999"; // the HGW check comes first
    };
    const auto stockTooShort = [](CombinationInputs& in) {
        in.optimiser = true;
        in.deliveryLengths = {false, false, false, true, false};
        in.text[7] = "6000";
    };
    const auto cutTooLong = [](CombinationInputs& in) {
        in.optimiser = true;
        in.userLength = "7000";
        in.text[8] = "7000";
    };
    const auto endsTooLong = [](CombinationInputs& in) {
        in.optimiser = true;
        in.deliveryLengths = {true, false, false, false, false};
        in.text[9] = "500";
    };
    const auto fits = [](CombinationInputs& in) {
        in.optimiser = true;
        in.deliveryLengths = {false, false, false, false, true};
        in.text[7] = "2000";
        in.text[8] = "3";
        in.text[9] = "10";
    };
    const Case cases[] = {
        {"custom profile without mass", 5, noMass, {133}, 1, kInputKgm},
        {"custom sheet without mass", 6, noMass, {133}, 2, kInputKgm},
        {"custom part without mass", 7, noMass, {133}, 3, kInputKgm},
        {"standard profile without mass", 2, noMass, {}, {}, kInputKgm},
        {"standard sheet without mass", 3, noMass, {}, {}, kInputKgm},
        {"optimiser without HGW", 5, noHgw, {381}, 1, kInputHgw},
        {"stock not longer than the minimum", 5, stockTooShort, {382}, 1, kInputLlMin},
        {"cut allowance not shorter than the stock", 2, cutTooLong, {382}, 1, kInputZSchnitt},
        {"end allowances not shorter than the stock", 5, endsTooLong, {382}, 1, kInputZEnde},
        {"optimiser data that fit", 5, fits, {}, {}, {}},
        {"sheet: optimiser data are not checked", 6, noHgw, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editing e(family(1, 1), c.category);
        CombinationInputs typed = e.inputs();
        c.change(typed);
        const bool stored = e.editor.apply(typed, e.asker);
        EXPECT_EQ(e.asker.numbers(), c.messages);
        if (c.line) {
            ASSERT_EQ(e.asker.messages().size(), 1u);
            EXPECT_EQ(e.asker.messages()[0].pieces().at(0).line, *c.line);
            EXPECT_EQ(e.asker.messages()[0].icon(), base::MessageIcon::Error);
        }
        EXPECT_EQ(e.editor.state().focus, c.focus);
        EXPECT_EQ(stored, !c.focus.has_value());
        EXPECT_EQ(e.editor.changed(), stored);
        // A refused move stays where it is and asks nothing further.
        if (c.focus) {
            Editing moving(family(1, 2), c.category);
            CombinationInputs changed = moving.inputs();
            c.change(changed);
            EXPECT_FALSE(moving.editor.move(Move::Next, changed, moving.asker));
            EXPECT_EQ(moving.editor.state().index, 0);
            EXPECT_EQ(moving.asker.numbers(), c.messages);
        }
    }
    // An inactive combination needs no mass.
    Editing inactive(family(1, 1), 5);
    CombinationInputs typed = inactive.inputs();
    typed.available = false;
    typed.text[5] = "0";
    EXPECT_TRUE(inactive.editor.apply(typed, inactive.asker));
    EXPECT_EQ(inactive.family.combinations[0][Combination::kKtrAktiv], "0");
}

TEST(CombinationEditor, StoringWritesEveryInput) {
    Editing e(family(1, 1), 5);
    CombinationInputs typed = e.inputs();
    typed.text[1] = "Special";
    typed.text[4] = "12.50";
    typed.text[6] = "2";
    typed.text[12] = "line one\nline two";
    typed.favourite = true;
    typed.optimiser = true;
    typed.deliveryLengths = {true, false, true, false, true};
    typed.userLength = "4500";
    e.editor.priceUnitChosen(3, typed);
    EXPECT_EQ(e.editor.state().priceUnitCaption, "u3");
    ASSERT_TRUE(e.editor.apply(e.inputs(), e.asker));
    const Combination& c = e.family.combinations[0];
    EXPECT_EQ(c[Combination::kBez], "Special");
    EXPECT_EQ(c[Combination::kBasicprice], "12.50");
    EXPECT_EQ(c[Combination::kBasicpriceunitNr], "3");
    EXPECT_EQ(c[Combination::kHgw], "2");
    EXPECT_EQ(c[Combination::kBem], "line one | line two");
    EXPECT_EQ(c[Combination::kFav], "1");
    EXPECT_EQ(c[Combination::kPcoAktiv], "1");
    EXPECT_EQ(c[Combination::kLlCheck], "10101");
    EXPECT_EQ(c[Combination::kLlUser], "4500");
    EXPECT_EQ(c[Combination::kDatumGp], kToday);
    EXPECT_TRUE(e.editor.changed());
    EXPECT_FALSE(e.editor.dirty(e.inputs()));
}

TEST(CombinationEditor, OnlyAPriceOrUnitChangeDatesThePrice) {
    storage::FamilyRecord f = family(1, 2);
    f.combinations[0].set(Combination::kDatumGp, "01.01.2020");
    f.combinations[1].set(Combination::kDatumGp, "01.01.2020");
    Editing e(f, 5);
    CombinationInputs typed = e.inputs();
    typed.text[1] = "Renamed";
    typed.text[4] = "0"; // the same price written otherwise
    ASSERT_TRUE(e.editor.apply(typed, e.asker));
    EXPECT_EQ(e.family.combinations[0][Combination::kDatumGp], "01.01.2020");

    // Only the price unit changes, on a move.
    e.editor.priceUnitChosen(4, e.inputs());
    EXPECT_TRUE(e.editor.dirty(e.inputs()));
    e.asker.answer(MessageAnswer::Yes);
    ASSERT_TRUE(e.editor.move(Move::Next, e.inputs(), e.asker));
    EXPECT_EQ(e.family.combinations[0][Combination::kBasicpriceunitNr], "4");
    EXPECT_EQ(e.family.combinations[0][Combination::kDatumGp], kToday);
    EXPECT_EQ(e.family.combinations[1][Combination::kDatumGp], "01.01.2020");

    // Nothing chosen: unit 1 and no caption.
    e.editor.priceUnitChosen(std::nullopt, e.inputs());
    EXPECT_EQ(e.editor.state().priceUnit, 1);
    EXPECT_EQ(e.editor.state().priceUnitCaption, "-");
}

TEST(CombinationEditor, UncheckingAvailabilityClearsTheOptimiser) {
    storage::FamilyRecord f = family(1, 1);
    f.combinations[0].set(Combination::kPcoAktiv, "1");
    f.combinations[0].set(Combination::kLlCheck, "00010");
    Editing e(f, 5);
    ASSERT_TRUE(e.inputs().optimiser);
    CombinationInputs typed = e.inputs();
    typed.available = false;
    e.editor.availabilityToggled(typed);
    EXPECT_FALSE(e.editor.state().inputsEnabled);
    EXPECT_FALSE(e.editor.state().optimiserShown);
    EXPECT_FALSE(e.inputs().optimiser);
    ASSERT_TRUE(e.editor.apply(e.inputs(), e.asker));
    EXPECT_EQ(e.family.combinations[0][Combination::kPcoAktiv], "0");
    typed = e.inputs();
    typed.available = true;
    e.editor.availabilityToggled(typed);
    EXPECT_TRUE(e.editor.state().inputsEnabled && e.editor.state().optimiserShown);
}

TEST(CombinationEditor, TheOptimiserPanelIsRememberedForProfilesOnly) {
    Editing e(family(1, 1), 5);
    EXPECT_FALSE(e.editor.state().panelOpen);
    e.editor.optimiserPanelToggled(true, e.inputs());
    EXPECT_TRUE(e.editor.state().panelOpen);
    CombinationEditor reopened(e.family, 5, e.prices, 0, e.memory, kToday);
    EXPECT_TRUE(reopened.state().panelOpen);
    CombinationEditor sheet(e.family, 6, e.prices, 0, e.memory, kToday);
    EXPECT_FALSE(sheet.state().panelOpen);
    sheet.optimiserPanelToggled(false, sheet.state().inputs);
    EXPECT_TRUE(e.memory.optimiserPanelOpen);
}

TEST(CombinationEditor, MaintenanceCommandsWriteEverySizeAndCombination) {
    const std::vector<MaintenanceMenuItem>& menu = maintenanceMenu();
    ASSERT_EQ(menu.size(), 14u);
    EXPECT_EQ(menu.front().key, "Command1");
    EXPECT_EQ(menu.front().captionEntry, 39);
    EXPECT_EQ(menu.back().key, "Command14");
    EXPECT_EQ(menu.back().captionEntry, 52);

    // Two equal angles in steel and aluminium, with the columns of the angle command up to 12.
    storage::FamilyRecord f = family(2, 2, 13);
    const std::vector<std::vector<std::string>> dims = {{"50", "5", "7", "3.5"}, {"80", "8", "10", "5"}};
    for (std::size_t s = 0; s < 2; ++s) {
        for (std::size_t k = 0; k < 4; ++k)
            f.sizes[s].set(k + 1, dims[s][k]);
        f.sizes[s].set(9, "1.5");
    }
    Editing e(f, 5, 3);
    CombinationInputs typed = e.inputs();
    typed.text[1] = "not stored";
    e.editor.runMaintenanceCommand(14, e.asker);
    EXPECT_TRUE(e.editor.changed());
    ASSERT_EQ(e.asker.messages().size(), 1u); // the first size only
    EXPECT_EQ(e.asker.messages()[0].arguments(),
              (std::vector<std::string>{"kgm: 3.77 Aq: 4.803 Am: 0.194 Iyz: 10.965 eyz: 14.04"}));
    EXPECT_EQ(e.family.sizes[0][5], "193.99");
    EXPECT_EQ(e.family.sizes[0][6], "4.803");
    EXPECT_EQ(e.family.sizes[0][9], "15");
    EXPECT_EQ(e.family.sizes[0][12], "10.965");
    EXPECT_EQ(e.family.sizes[0].size(), 13u); // columns 14, 16 and 18 are not created
    EXPECT_EQ(e.family.combinations[0][Combination::kKgm], "3.77");
    // The aluminium combination of each size gets the mass of its density.
    EXPECT_EQ(e.family.combinations[1][Combination::kKgm], "1.2967"); // 480.2577 mm² × 2.7 / 1000
    EXPECT_EQ(e.family.sizes[1][6], "12.267");
    EXPECT_EQ(e.family.combinations[2][Combination::kKgm], "9.6298");  // 1226.7301 mm² × 7.85 / 1000
    EXPECT_EQ(e.family.combinations[3][Combination::kBez], "S1 - M1"); // the inputs were not stored

    // Commands on the combinations alone.
    e.family.combinations[2].set(Combination::kHgw, "6000");
    e.asker.clearMessages();
    CombinationEditor again(e.family, 5, e.prices, 0, e.memory, kToday);
    again.runMaintenanceCommand(1, e.asker);
    EXPECT_TRUE(e.asker.messages().empty());
    EXPECT_EQ(e.family.combinations[2][Combination::kHgw], e.family.combinations[2][Combination::kKgm]);
    EXPECT_EQ(e.family.combinations[3][Combination::kHgw], "1.5");
    for (const Combination& c : e.family.combinations)
        EXPECT_EQ(c[Combination::kLlCheck], "00010");
}

} // namespace
} // namespace ponderix::wizard
