// The material editor driven without a window: the English language texts of the installation, a
// density table built here (row 2 the unit of the material table, row 3 with factor 1000, row 4 a broken
// row with factor 0), the texts a user types and the state the window would copy.

#include "app/MaterialEditor.h"

#include "app/LanguageTexts.h"
#include "app/MaterialSelection.h"
#include "base/Message.h"
#include "support/ScriptedAsker.h"
#include "support/UnitFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace ponderix;
using app::MaterialBox;
using app::MaterialEditor;
using app::MaterialEditorMode;
using app::MaterialEditorTexts;
using storage::MaterialRecord;
using Mode = MaterialEditorMode;

namespace {

const std::filesystem::path kInstalled = std::filesystem::path(PONDERIX_SOURCE_DIR) / "data";

// The lambda runs once, on the first call, and the texts live until the program ends, so
// references into them stay valid between tests. It returns a value and therefore cannot use
// ASSERT_TRUE: a failed read is reported in the test that called first, and later tests go on with
// whatever was read.
const app::LanguageTexts& texts() {
    static const app::LanguageTexts loaded = [] {
        app::LanguageTexts t;
        EXPECT_TRUE(t.read(kInstalled / "eng" / "ktr.txt"));
        return t;
    }();
    return loaded;
}

// A typed density is divided by the factor of its unit to get the stored one: 7850 in row 3
// becomes 7850 / 1000 = 7.85. Rows count from one. Rows 1 and 2 share the factor 1, so a test that
// cares which of them is chosen has to look at the label or the index.
units::UnitTables densityUnits() {
    units::UnitTables tables;
    tables.density = test::unitTable(units::UnitKind::Density,
                                     {{"g/cm³", 1}, {"kg/dm³", 1}, {"kg/m³", 1000}, {"broken", 0}});
    return tables;
}

// The cells follow the order of the record: designation, further designations, density, class, E
// modulus, G modulus, remarks, coefficient. MaterialEditorTexts has no class and puts the
// coefficient before the remarks, so the two lists in a case do not line up. Cells left out at the
// end are empty strings.
MaterialRecord record(std::array<std::string, MaterialRecord::kFieldCount> cells) {
    MaterialRecord r;
    r.cells = std::move(cells);
    return r;
}

// A steel with every field filled, its remarks on two lines.
const MaterialRecord kSteel = record({"1.0038 S235JR", "St 37-2 | RSt 37-2", "7.85", "1", "210000", "81000",
                                      "weldable | for frames", "0.000012"});

// The unit table has to stand above the editor: members are initialised in the order of their
// declaration, and the editor's constructor is handed the table. The other way round it would
// receive a table that does not exist yet.
struct Editor {
    units::UnitTables units = densityUnits();
    test::ScriptedAsker asker;
    MaterialEditor editor;

    explicit Editor(Mode mode, const MaterialRecord& source = kSteel)
        : editor(texts(), units, mode, source, kInstalled) {}

    const app::MaterialEditorState& state() const { return editor.state(); }
    // Returns a copy, so a test can change it the way a user types without touching the editor.
    // The editor learns of the change when the copy is passed to an event or to apply().
    MaterialEditorTexts shown() const { return editor.state().texts; }
};

// Counts pieces, not bytes: in UTF-8, 300 times "é" is 600 bytes long. Zero or a negative count
// gives an empty string.
std::string repeat(const std::string& piece, int times) {
    std::string result;
    for (int k = 0; k < times; ++k)
        result += piece;
    return result;
}

std::string text(app::TextTable table, int index) {
    return texts().text(table, index);
}

} // namespace

// ---- opening ---------------------------------------------------------------------------------------

struct StartCase {
    // Becomes the last part of the test's name, so it may hold only letters and digits and has to
    // be unique within the suite.
    const char* name;
    Mode mode;
    MaterialRecord source;
    int heading; // entry of the heading table
    // In the order of the editor's boxes: designation, further designations, density, E modulus, G
    // modulus, coefficient, remarks.
    MaterialEditorTexts shown;
    int materialClass; // the class chosen in the drop-down
    bool moduli;       // the moduli and the coefficient can be typed
};

class MaterialEditorStart : public testing::TestWithParam<StartCase> {};

// Builds an editor in the mode of the case and compares its state before any event has reached it,
// so everything checked here is the work of the constructor.
TEST_P(MaterialEditorStart, ShowsTheStartValuesOfTheMode) {
    const StartCase& c = GetParam();
    Editor e(c.mode, c.source);
    const auto& s = e.state();
    EXPECT_EQ(s.heading, text(app::TextTable::txtMatEdit1, c.heading));
    EXPECT_EQ(s.texts, c.shown);
    // An index of -1 stands for no choice. Cast to size_t it would become a huge number, so the
    // test has to stop here before the list is read.
    ASSERT_GE(s.classes.current, 0);
    // The value is the class number counted from one, while the index counts from zero; comparing
    // the value keeps the cases free of that shift.
    EXPECT_EQ(s.classes.items[static_cast<std::size_t>(s.classes.current)].value, c.materialClass);
    EXPECT_EQ(s.modulusEnabled, c.moduli);
    // the density is shown in the unit the table stores it in, the designation takes the focus
    EXPECT_EQ(s.densityUnits.current, 1);
    // Rows 1 and 2 have the same factor, so the label shows that the second was really taken.
    EXPECT_EQ(s.rhoUnit, "kg/dm³");
    EXPECT_EQ(s.focus, MaterialBox::Bez1);
}

// Moduli, remarks and coefficient are filled on purpose: the case that starts from an entry
// expects "-" and "0" in those boxes, which proves that they are dropped and not merely missing.
const MaterialRecord kEntryMaterial =
    record({"GG-25", "grey cast iron", "7.2", "3", "110000", "45000", "from a parts list", "0.00001"});

// Numbers are shown by value: "1.140" as 1.14, "2.10E5" as 210000, 0.000012 as 1.2E-05. Reading
// stops at the first character that does not fit, so "7,85" shows 7, and "-" or "abc" show 0. A
// class outside 1 to 7 falls back to 1, tried with 0, 8 and -2. A bar between spaces becomes a
// line break. An empty designation stays empty; the "-" is put in only where the mode does not
// take the text over.
INSTANTIATE_TEST_SUITE_P(
    Modes, MaterialEditorStart,
    testing::Values(
        StartCase{"AddIgnoresTheSource", Mode::Add, kSteel, 0, {"-", "-", "0", "0", "0", "0", "-"}, 1, true},
        StartCase{"CopyTakesEveryField",
                  Mode::Copy,
                  kSteel,
                  0,
                  {"1.0038 S235JR", "St 37-2\nRSt 37-2", "7.85", "210000", "81000", "1.2E-05",
                   "weldable\nfor frames"},
                  1,
                  true},
        StartCase{"EditTakesEveryFieldAndSaysSo",
                  Mode::Edit,
                  record({"PA 6", "-", "1.140", "5", "3000", "1000", "-", "0.00008"}),
                  1,
                  // class 5 has no moduli even when the record holds some
                  {"PA 6", "-", "1.14", "0", "0", "0", "-"},
                  5,
                  false},
        StartCase{"FromEntryTakesDesignationDensityAndClass",
                  Mode::FromEntry,
                  kEntryMaterial,
                  0,
                  {"GG-25", "-", "7.2", "0", "0", "0", "-"},
                  3,
                  true},
        StartCase{"ClassZeroIsClassOne",
                  Mode::Edit,
                  record({"x", "-", "1", "0", "5", "6", "-", "7"}),
                  1,
                  {"x", "-", "1", "5", "6", "7", "-"},
                  1,
                  true},
        StartCase{"ClassBeyondSevenIsClassOne",
                  Mode::Copy,
                  record({"x", "-", "1", "8", "5", "6", "-", "7"}),
                  0,
                  {"x", "-", "1", "5", "6", "7", "-"},
                  1,
                  true},
        StartCase{"NumbersShowTheirValue",
                  Mode::Edit,
                  record({"x", "", "7,85", "-2", "2.10E5", "-", "", "abc"}),
                  1,
                  {"x", "", "7", "210000", "0", "0", ""},
                  1,
                  true}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST(MaterialEditor, ListsTheClassesWithTheirIconsAndTheDensityUnits) {
    Editor e(Mode::Add);
    const auto& classes = e.state().classes.items;
    // (the selection view's classes: the dialog that opens the editor shows both)
    ASSERT_EQ(classes.size(), static_cast<std::size_t>(app::kMaterialClasses));
    // The class number counts from one and the text table from zero, hence k beside k - 1: class 1
    // shows text 0 and the icon class_1.svg.
    for (int k = 1; k <= app::kMaterialClasses; ++k) {
        const auto& item = classes[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(item.value, k);
        EXPECT_EQ(item.cells, std::vector<std::string>{text(app::TextTable::txtMatClass, k - 1)});
        EXPECT_EQ(item.icon.filename(), "class_" + std::to_string(k) + ".svg");
    }
    const auto& unitRows = e.state().densityUnits.items;
    ASSERT_EQ(unitRows.size(), 4u);
    // A unit's value is its row number, so index 2 carries 3. That value is what unitChosen()
    // expects.
    EXPECT_EQ(unitRows[2].value, 3);
    EXPECT_EQ(unitRows[2].cells.front(), "kg/m³");
    EXPECT_EQ(e.state().windowTitle, texts().MainCaption());
    EXPECT_FALSE(e.state().windowTitle.empty());
}

// ---- events ----------------------------------------------------------------------------------------

TEST(MaterialEditor, ClassFiveAndSixWipeTheModuliAndTheOthersGiveThemBack) {
    Editor e(Mode::Edit);
    MaterialEditorTexts typed = e.shown();
    // The typed modulus differs from the record's 210000, so the zero below shows that the choice
    // of the class overrides what stands in the box, too.
    typed.emodul = "200000";
    // The event carries the texts of all boxes, because the editor has no other way to learn what
    // was typed since the last event.
    e.editor.classChosen(6, typed);
    EXPECT_FALSE(e.state().modulusEnabled);
    EXPECT_EQ(e.shown().emodul, "0");
    EXPECT_EQ(e.shown().gmodul, "0");
    EXPECT_EQ(e.shown().wKoeff, "0");
    EXPECT_EQ(e.shown().bez1, "1.0038 S235JR"); // the other boxes keep what was typed
    // Only the boxes are opened again. The numbers are gone: the modulus stays 0 and neither the
    // typed 200000 nor the record's 210000 returns.
    e.editor.classChosen(4, e.shown());
    EXPECT_TRUE(e.state().modulusEnabled);
    EXPECT_EQ(e.state().classes.current, 3);
    EXPECT_EQ(e.shown().emodul, "0");
}

TEST(MaterialEditor, ChoosingAUnitChangesOnlyItsLabel) {
    Editor e(Mode::Copy);
    MaterialEditorTexts typed = e.shown();
    // The number is left as typed, because the unit counts only on applying. Converting it here as
    // well would divide the same density twice.
    typed.rho = "7850";
    e.editor.unitChosen(3, typed);
    EXPECT_EQ(e.state().rhoUnit, "kg/m³");
    EXPECT_EQ(e.state().densityUnits.current, 2);
    EXPECT_EQ(e.shown().rho, "7850");
    // a row the table does not hold changes nothing
    e.editor.unitChosen(9, e.shown());
    // The table has four rows, so row 9 is ignored: the label of row 3 stays, and nothing is
    // reset.
    EXPECT_EQ(e.state().rhoUnit, "kg/m³");
}

TEST(MaterialEditor, LeavingANumberBoxShowsItsValue) {
    Editor e(Mode::Add);
    MaterialEditorTexts typed = e.shown();
    // Each text reads as a number in a form that would be shown differently: 7.850 becomes 7.85
    // and .5 becomes 0.5. That makes it visible which box was tidied.
    typed.rho = "7.850";
    typed.emodul = ".5";
    typed.bez1 = "  name 1.50 ";
    // All texts are handed over, but only the named box is rewritten; the others are taken as they
    // are, so a half-typed number elsewhere is not disturbed.
    e.editor.boxLeft(MaterialBox::Rho, typed);
    EXPECT_EQ(e.shown().rho, "7.85");
    EXPECT_EQ(e.shown().emodul, ".5"); // only the box left
    e.editor.boxLeft(MaterialBox::Emodul, e.shown());
    EXPECT_EQ(e.shown().emodul, "0.5");
    // The designation is text: its spaces stay, and 1.50 inside it is not read as a number.
    e.editor.boxLeft(MaterialBox::Bez1, e.shown());
    EXPECT_EQ(e.shown().bez1, "  name 1.50 ");
}

// ---- applying --------------------------------------------------------------------------------------

struct ApplyCase {
    // The cases name their fields, and C++ requires them in the order of declaration. Moving a
    // field here can break the cases below; a new one needs a default so that they may leave it
    // out.
    const char* name = "";
    Mode mode = Mode::Add;
    // Every case has to set this: calling the empty default would throw std::bad_function_call. It
    // changes the texts last, after class and unit have been chosen.
    std::function<void(MaterialEditorTexts&)> type = {};
    std::optional<int> materialClass = {}; // chosen before applying
    std::optional<int> unitRow = {};       // chosen before applying
    // refused: the message, the box that takes the focus and what it then holds
    std::optional<int> message = {};
    // Read only when a message is expected, as is the text below it; a case that is applied can
    // leave both at their defaults.
    MaterialBox focus = MaterialBox::Bez1;
    std::string focusText = {};
    // applied: these fields of the record
    std::vector<std::pair<int, std::string>> stored = {};
};

class MaterialEditorApply : public testing::TestWithParam<ApplyCase> {};

// Plays the order of a user: choose class and unit, type, apply. Cases with a message take the
// refused path in the second half, the others end at the early return.
TEST_P(MaterialEditorApply, StoresOrRefuses) {
    const ApplyCase& c = GetParam();
    Editor e(c.mode);
    MaterialEditorTexts typed = e.shown();
    if (c.materialClass) e.editor.classChosen(*c.materialClass, typed);
    if (c.unitRow) e.editor.unitChosen(*c.unitRow, e.shown());
    // Read again because choosing a class may have wiped the moduli. Typing into the older copy
    // would bring the wiped numbers back and test something else.
    typed = e.shown();
    c.type(typed);
    // A copy and not a reference, otherwise the comparison at the end would compare the record
    // with itself.
    const MaterialRecord before = e.editor.record();
    const bool applied = e.editor.apply(typed, e.asker);
    if (!c.message) {
        EXPECT_TRUE(applied);
        EXPECT_TRUE(e.asker.messages().empty());
        for (const auto& [field, value] : c.stored)
            EXPECT_EQ(e.editor.record()[field], value) << "field " << field;
        return;
    }
    // refused: the one message (error icon, line 1, a line break, line 2), the box corrected and focused,
    // the record untouched, and the editor still open for another try
    EXPECT_FALSE(applied);
    // Has to stop the test on a mismatch, since front() on an empty list is undefined.
    ASSERT_EQ(e.asker.numbers(), std::vector<int>{*c.message});
    const base::Message& m = e.asker.messages().front();
    EXPECT_EQ(m.icon(), base::MessageIcon::Error);
    EXPECT_EQ(m.buttons(), base::MessageButtons::Ok);
    // The expected message is built from the same pieces and compared piece by piece, so the check
    // does not depend on the wording in any language file.
    const base::Message expected = base::Message(*c.message).line(1).lineBreak().line(2);
    EXPECT_EQ(m.pieces(), expected.pieces());
    EXPECT_EQ(e.state().focus, c.focus);
    const MaterialEditorTexts shown = e.shown();
    // The cases put the focus either on the designation or on the density; one that names another
    // box would need a further branch here.
    EXPECT_EQ(c.focus == MaterialBox::Bez1 ? shown.bez1 : shown.rho, c.focusText);
    EXPECT_EQ(e.editor.record(), before);
}

using F = MaterialRecord;
// The density is refused by its value after conversion: "0" and "." read as 0, and 7.85 in the
// unit of factor 0 is refused as well; each time the box then shows 0. An empty designation goes
// back to "-", which itself is accepted. Stored numbers are written by value: "8." as 8, an empty
// box as 0, 0.0000165 as 1.65E-05.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialEditorApply,
    testing::Values(
        ApplyCase{.name = "DensityZeroIsRefused",
                  .mode = Mode::Add,
                  .type = [](auto& t) { t.rho = "0"; },
                  .message = 302,
                  .focus = MaterialBox::Rho,
                  .focusText = "0"},
        ApplyCase{.name = "DensityWithoutNumberIsRefused",
                  .mode = Mode::Copy,
                  .type = [](auto& t) { t.rho = "."; },
                  .message = 302,
                  .focus = MaterialBox::Rho,
                  .focusText = "0"},
        ApplyCase{.name = "UnitOfFactorZeroIsRefused",
                  .mode = Mode::Copy,
                  .type = [](auto& t) { t.rho = "7.85"; },
                  .unitRow = 4,
                  .message = 302,
                  .focus = MaterialBox::Rho,
                  .focusText = "0"},
        ApplyCase{.name = "EmptyDesignationIsRefusedFirst",
                  .mode = Mode::Add,
                  .type =
                      [](auto& t) {
                          // Both boxes are wrong, yet one message is expected, 301: the
                          // designation is checked before the density.
                          t.bez1 = "";
                          t.rho = "0";
                      },
                  .message = 301,
                  .focus = MaterialBox::Bez1,
                  .focusText = "-"},
        ApplyCase{
            .name = "DashDesignationIsAccepted",
            .mode = Mode::Add,
            .type = [](auto& t) { t.rho = "2.7"; },
            .stored = {{F::kBez1, "-"}, {F::kBez2, "-"}, {F::kRho, "2.7"}, {F::kIcoId, "1"}, {F::kBem, "-"}}},
        ApplyCase{.name = "DensityIsStoredInTheTableUnit",
                  .mode = Mode::Add,
                  .type =
                      [](auto& t) {
                          // Typed in kg/m³ after row 3 was chosen, so 7850 / 1000 = 7.85 reaches
                          // the record.
                          t.bez1 = "Steel";
                          t.rho = "7850";
                      },
                  .unitRow = 3,
                  .stored = {{F::kRho, "7.85"}}},
        ApplyCase{.name = "ClassFiveWipesTheModuliInEditMode",
                  .mode = Mode::Edit,
                  .type = [](auto& t) { t.emodul = "3000"; }, // whatever reaches the greyed boxes
                  .materialClass = 5,
                  .stored = {{F::kIcoId, "5"},
                             {F::kEmodul, "0"},
                             {F::kGmodul, "0"},
                             {F::kWKoeff, "0"},
                             {F::kRho, "7.85"}}},
        ApplyCase{.name = "LineBreaksAreStoredAsBars",
                  .mode = Mode::Edit,
                  .type =
                      [](auto& t) {
                          // All three kinds of line break are covered. \r\n has to count as one
                          // break: treated as two it would leave an empty part between the bars of
                          // "a | b | c".
                          t.bem = "line1\nline2";
                          t.bez2 = "a\r\nb\rc";
                      },
                  .stored = {{F::kBem, "line1 | line2"}, {F::kBez2, "a | b | c"}}},
        ApplyCase{
            .name = "NumbersAreStoredWithAPoint",
            .mode = Mode::Copy,
            .type =
                [](auto& t) {
                    t.rho = "8.";
                    t.emodul = "193000.0";
                    t.gmodul = "";
                    t.wKoeff = "0.0000165";
                },
            .stored = {{F::kRho, "8"}, {F::kEmodul, "193000"}, {F::kGmodul, "0"}, {F::kWKoeff, "1.65E-05"}}},
        ApplyCase{.name = "TextsAreCappedByCharacters",
                  .mode = Mode::Add,
                  .type =
                      [](auto& t) {
                          // The density has to be valid, as the start value 0 would be refused
                          // before any text is stored.
                          t.rho = "1";
                          // Each é takes two bytes in UTF-8. The 255 characters kept are 510
                          // bytes, and the 512 of the remarks are 1024, so a limit counted in
                          // bytes would fail here.
                          t.bez1 = repeat("é", 300);
                          t.bem = repeat("ä", 600);
                      },
                  .stored = {{F::kBez1, repeat("é", 255)}, {F::kBem, repeat("ä", 512)}}}),
    [](const testing::TestParamInfo<ApplyCase>& info) { return std::string(info.param.name); });

TEST(MaterialEditor, RemarksOfTwoLinesComeBackAsTwoLines) {
    Editor e(Mode::Edit);
    MaterialEditorTexts typed = e.shown();
    typed.bem = "line1\nline2";
    ASSERT_TRUE(e.editor.apply(typed, e.asker));
    // A second editor starts from the stored record, so the text makes the whole round: a line
    // break becomes " | " in the record and a line break again in the box. The further
    // designations were not touched, but they pass through the same conversion and must survive
    // it.
    Editor again(Mode::Edit, e.editor.record());
    EXPECT_EQ(again.shown().bem, "line1\nline2");
    EXPECT_EQ(again.shown().bez2, "St 37-2\nRSt 37-2");
}

TEST(MaterialEditor, RefusedApplyCanBeCorrectedAndAppliedAgain) {
    Editor e(Mode::Add);
    MaterialEditorTexts typed = e.shown();
    typed.bez1 = "Brass";
    EXPECT_FALSE(e.editor.apply(typed, e.asker)); // density 0
    // The texts are taken from the editor again, to show that the refusal corrected the density
    // box alone and kept the typed designation.
    typed = e.shown();
    EXPECT_EQ(typed.bez1, "Brass");
    typed.rho = "8.5";
    EXPECT_TRUE(e.editor.apply(typed, e.asker));
    EXPECT_EQ(e.editor.record()[F::kBez1], "Brass");
    EXPECT_EQ(e.editor.record()[F::kRho], "8.5");
    // Still a single number after two attempts: the successful one asked and reported nothing.
    EXPECT_EQ(e.asker.numbers(), std::vector<int>{302});
}

TEST(MaterialEditor, DensityTableWithoutTheStoredUnitReadsNoDensity) {
    units::UnitTables one;
    // The one row has the right label and factor, but it is row 1. The editor still chooses
    // nothing, so the stored unit is found by its row, 2, and not by its name.
    one.density = test::unitTable(units::UnitKind::Density, {{"kg/dm³", 1}});
    test::ScriptedAsker asker;
    MaterialEditor editor(texts(), one, Mode::Copy, kSteel);
    EXPECT_EQ(editor.state().densityUnits.current, -1);
    EXPECT_EQ(editor.state().rhoUnit, "");
    // The box holds a good 7.85, but without a chosen unit it cannot be converted and counts as no
    // density.
    EXPECT_FALSE(editor.apply(editor.state().texts, asker));
    EXPECT_EQ(asker.numbers(), std::vector<int>{302});
    // Choosing a row by hand is the way out: its factor 1 makes the density readable again.
    editor.unitChosen(1, editor.state().texts);
    MaterialEditorTexts typed = editor.state().texts;
    // Typed again because a refused density is replaced by 0 in its box.
    typed.rho = "7.85";
    EXPECT_TRUE(editor.apply(typed, asker));
}

// The euro sign takes three bytes in UTF-8: a limit of 2 keeps "a€", which is four bytes. A text
// exactly as long as the limit is returned whole, and a limit of 0 gives an empty text.
TEST(MaterialEditor, CapCharactersNeverCutsACharacter) {
    EXPECT_EQ(app::capCharacters("äöü", 2), "äö");
    EXPECT_EQ(app::capCharacters("a€b", 2), "a€");
    EXPECT_EQ(app::capCharacters("abc", 3), "abc");
    EXPECT_EQ(app::capCharacters("abc", 0), "");
}
