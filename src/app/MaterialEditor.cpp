#include "app/MaterialEditor.h"

#include "app/LanguageTexts.h"
#include "app/MaterialSelection.h"
#include "base/Message.h"
#include "base/NumberText.h"
#include "engine/DrawingFile.h"
#include "storage/CellText.h"

#include <cmath>

namespace ponderix::app {

namespace {

using Record = storage::MaterialRecord;

// The density unit in which `rho` is stored, the unit the editor shows first.
constexpr int kStoredDensityRow = 2;

// Material classes are numbered 1..kMaterialClasses; classes 5 and 6 have no moduli and no expansion
// coefficient.
bool hasModuli(int materialClass) {
    return materialClass != 5 && materialClass != 6;
}

// A class outside 1..7 (none, 0, negative, unknown) is class 1.
int normaliseClass(int materialClass) {
    return materialClass >= 1 && materialClass <= kMaterialClasses ? materialClass : 1;
}

// The start values of a mode.
Record startRecord(MaterialEditorMode mode, const Record& source) {
    Record start;
    start[Record::kBez1] = "-";
    start[Record::kBez2] = "-";
    start[Record::kRho] = "0";
    start[Record::kIcoId] = "1";
    start[Record::kEmodul] = "0";
    start[Record::kGmodul] = "0";
    start[Record::kBem] = "-";
    start[Record::kWKoeff] = "0";
    switch (mode) {
    case MaterialEditorMode::Add:
        break;
    case MaterialEditorMode::Copy:
    case MaterialEditorMode::Edit:
        start = source;
        break;
    case MaterialEditorMode::FromEntry:
        start[Record::kBez1] = source[Record::kBez1];
        start[Record::kRho] = source[Record::kRho];
        start[Record::kIcoId] = source[Record::kIcoId];
        break;
    }
    return start;
}

// A number as the boxes show it and the table stores it: its numeric value written with ".".
std::string numberText(std::string_view text) {
    return base::normaliseEntryText(text);
}

// A multi-line box's text as the table stores it: every line break (CR LF, LF, CR) written as " | ".
std::string storedLines(std::string_view text) {
    std::string cell;
    storage::appendCellContent(cell, text);
    return cell;
}

} // namespace

std::string capCharacters(std::string_view text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue; // continuation byte of the character before
        if (characters == limit) return std::string(text.substr(0, i));
        ++characters;
    }
    return std::string(text);
}

MaterialEditor::MaterialEditor(const LanguageTexts& texts, const units::UnitTables& units,
                               MaterialEditorMode mode, const storage::MaterialRecord& source,
                               const std::filesystem::path& programFolder)
    : mode_(mode), density_(units.density), record_(startRecord(mode, source)) {
    using T = TextTable;
    MaterialEditorState& s = state_;
    s.windowTitle = texts.MainCaption();
    s.heading = texts.text(T::txtMatEdit1, mode == MaterialEditorMode::Edit ? 1 : 0);
    s.bez1Caption = texts.text(T::txtMatEdit2, 0);
    s.bez2Caption = texts.text(T::txtMatEdit2, 1);
    s.classCaption = texts.text(T::txtMatEdit2, 2);
    s.rhoCaption = texts.text(T::txtMatEdit2, 3);
    s.unitCaption = texts.text(T::txtMatEdit2, 4);
    s.emodulCaption = texts.text(T::txtMatEdit2, 5);
    s.gmodulCaption = texts.text(T::txtMatEdit2, 6);
    s.wKoeffCaption = texts.text(T::txtMatEdit2, 7);
    s.bemCaption = texts.text(T::txtMatEdit2, 8);
    s.modulusUnit = texts.text(T::txtMatEdit2, 9);
    s.coefficientUnit = texts.text(T::txtMatEdit2, 10);
    s.applyCaption = texts.text(T::txtMatEdit3, 0);
    s.exitCaption = texts.text(T::txtMatEdit3, 1);

    const std::filesystem::path icons =
        programFolder.empty() ? std::filesystem::path() : engine::drawingFolder(programFolder) / "icons";
    for (int k = 1; k <= kMaterialClasses; ++k)
        s.classes.items.push_back({{texts.text(T::txtMatClass, k - 1)},
                                   k,
                                   icons.empty() ? icons : icons / ("class_" + std::to_string(k) + ".svg")});
    for (int row = 1; row <= density_.rowCount(); ++row)
        s.densityUnits.items.push_back({{density_.unit(row), density_.row(row).descr}, row, {}});

    const Record& r = record_;
    s.texts.bez1 = r[Record::kBez1];
    s.texts.bez2 = storage::decodeLineBreaks(r[Record::kBez2]);
    s.texts.rho = numberText(r[Record::kRho]);
    s.texts.emodul = numberText(r[Record::kEmodul]);
    s.texts.gmodul = numberText(r[Record::kGmodul]);
    s.texts.wKoeff = numberText(r[Record::kWKoeff]);
    s.texts.bem = storage::decodeLineBreaks(r[Record::kBem]);
    setUnit(kStoredDensityRow);
    setClass(base::readInteger(r[Record::kIcoId]));
    s.focus = MaterialBox::Bez1;
}

int MaterialEditor::chosenClass() const {
    const ListView& list = state_.classes;
    return list.current >= 0 ? list.items[static_cast<std::size_t>(list.current)].value : 1;
}

int MaterialEditor::chosenUnitRow() const {
    const ListView& list = state_.densityUnits;
    return list.current >= 0 ? list.items[static_cast<std::size_t>(list.current)].value : 0;
}

void MaterialEditor::setClass(int materialClass) {
    const int chosen = normaliseClass(materialClass);
    state_.classes.current = chosen - 1;
    state_.modulusEnabled = hasModuli(chosen);
    if (!state_.modulusEnabled) state_.texts.emodul = state_.texts.gmodul = state_.texts.wKoeff = "0";
}

void MaterialEditor::setUnit(int row) {
    // A table without the row leaves no unit chosen: no density can be read until the user picks one.
    if (row < 1 || row > density_.rowCount()) {
        if (state_.densityUnits.current < 0) state_.rhoUnit.clear();
        return;
    }
    state_.densityUnits.current = row - 1;
    state_.rhoUnit = density_.unit(row);
}

void MaterialEditor::absorb(const MaterialEditorTexts& typed) {
    state_.texts = typed;
    state_.focus.reset();
    // the boxes of classes 5 and 6 hold "0" whatever reaches them
    setClass(chosenClass());
}

void MaterialEditor::classChosen(int materialClass, const MaterialEditorTexts& typed) {
    absorb(typed);
    setClass(materialClass);
}

void MaterialEditor::unitChosen(int row, const MaterialEditorTexts& typed) {
    absorb(typed);
    setUnit(row);
}

void MaterialEditor::boxLeft(MaterialBox box, const MaterialEditorTexts& typed) {
    absorb(typed);
    MaterialEditorTexts& t = state_.texts;
    switch (box) {
    case MaterialBox::Rho:
        t.rho = numberText(t.rho);
        break;
    case MaterialBox::Emodul:
        t.emodul = numberText(t.emodul);
        break;
    case MaterialBox::Gmodul:
        t.gmodul = numberText(t.gmodul);
        break;
    case MaterialBox::WKoeff:
        t.wKoeff = numberText(t.wKoeff);
        break;
    case MaterialBox::Bez1:
    case MaterialBox::Bez2:
    case MaterialBox::Bem:
        break;
    }
}

bool MaterialEditor::apply(const MaterialEditorTexts& typed, base::Asker& asker) {
    absorb(typed);
    MaterialEditorTexts& t = state_.texts;
    if (t.bez1.empty()) {
        t.bez1 = "-";
        state_.focus = MaterialBox::Bez1;
        asker.ask(base::Message(301, base::MessageIcon::Error).line(1).lineBreak().line(2));
        return false;
    }
    // The density in the unit of the table: the typed value divided by the unit's factor. A unit of
    // factor 0 (or a text that is not a number) gives no density at all, and neither does an overflow.
    const double factor = density_.factor(chosenUnitRow());
    const double rho = factor != 0.0 ? base::readNumber(t.rho) / factor : 0.0;
    if (!std::isfinite(rho) || !(rho > 0.0)) {
        t.rho = "0";
        state_.focus = MaterialBox::Rho;
        asker.ask(base::Message(302, base::MessageIcon::Error).line(1).lineBreak().line(2));
        return false;
    }

    const int materialClass = chosenClass();
    Record& r = record_;
    r[Record::kBez1] = capCharacters(t.bez1, kBez1MaxLength);
    r[Record::kBez2] = storedLines(capCharacters(t.bez2, kMultiLineMaxLength));
    r[Record::kRho] = base::formatNumber(rho);
    r[Record::kIcoId] = std::to_string(materialClass);
    const bool moduli = hasModuli(materialClass);
    r[Record::kEmodul] = moduli ? numberText(t.emodul) : "0";
    r[Record::kGmodul] = moduli ? numberText(t.gmodul) : "0";
    r[Record::kBem] = storedLines(capCharacters(t.bem, kMultiLineMaxLength));
    r[Record::kWKoeff] = moduli ? numberText(t.wKoeff) : "0";
    return true;
}

} // namespace ponderix::app
