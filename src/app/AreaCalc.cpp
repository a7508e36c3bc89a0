#include "app/AreaCalc.h"

#include "app/LanguageTexts.h"
#include "app/Workspace.h"
#include "base/MainCategory.h"
#include "base/Message.h"
#include "base/NumberText.h"
#include "engine/CalcDriver.h"
#include "engine/DrawingFile.h"
#include "engine/EntrySetup.h"
#include "engine/ExtraBodies.h"

#include <algorithm>
#include <cstddef>

namespace ponderix::app {

namespace {

constexpr std::string_view kFigureFile = "areacalc.txt";
constexpr int kDefaultLengthUnit = 2;
constexpr int kDefaultAreaUnit = 2;
constexpr int kMaxDecimals = 7;

constexpr std::size_t at(int k) {
    return static_cast<std::size_t>(k);
}

bool hasRadiusPair(int figure) {
    return figure == kPolygonFigure || figure == kPolygonRingFigure;
}

// The extra body's entry whose value is an area (types 3 and 4), if the type has one.
const engine::ExtraEntry* areaEntryOf(int extraType) {
    for (const engine::ExtraEntry& e : engine::extraEntryMap(extraType))
        if (e.selector == units::UnitSelector::AInput) return &e;
    return nullptr;
}

} // namespace

bool areaTakerShown(const Workspace& ws, bool calculationShown) {
    if (!calculationShown) return false;
    const int category = ws.calc.hauswahl;
    if (base::traitsOf(category).tableEntry == base::TableEntry::Area) return true;
    return category == base::kExtra && areaEntryOf(ws.calc.currentType()) != nullptr;
}

std::string areaText(const units::UnitTable& areaTable, int row, double squareMetres, int decimals) {
    return base::formatDisplay(areaTable.fromBase(squareMetres, row), decimals);
}

AreaCalc::AreaCalc(Workspace& workspace, base::Asker& asker) : ws_(workspace), asker_(asker) {
    state_.decimalsAc = std::clamp(ws_.settings.decimal_ac, 0, kMaxDecimals);
}

void AreaCalc::open(bool calculationShown) {
    AreaCalcState& s = state_;
    AreaCalcView& v = view_;
    s.applied = false;
    if (s.pieces == 0) s.pieces = 1;
    s.decimalsAc = std::clamp(ws_.settings.decimal_ac, 0, kMaxDecimals);
    const bool taker = areaTakerShown(ws_, calculationShown);
    v.applyEnabled = taker;

    figures_ = engine::BodyDescription{};
    engine::loadBodyDescription(ws_.languageFolder() / kFigureFile, figures_, asker_);
    const LanguageTexts& t = ws_.texts;
    v.title = t.text(TextTable::txtArea3, 1);
    v.exitCaption = t.text(TextTable::txtArea3, 2);
    v.applyCaption = t.text(TextTable::txtArea3, 3);
    v.calculateCaption = t.text(TextTable::txtArea3, 4);
    v.resultCaptions = {t.text(TextTable::txtArea3, 5), t.text(TextTable::txtArea3, 6)};
    v.menuCalculator = t.text(TextTable::txtArea1, 1);
    v.menuHelp = t.text(TextTable::txtArea1, 2);
    v.menuExit = t.text(TextTable::txtArea1, 11);
    v.menuApply = t.text(TextTable::txtArea1, 12);
    v.menuHelpContents = t.text(TextTable::txtArea1, 41);
    for (std::size_t k = 0; k < v.toolTips.size(); ++k)
        v.toolTips[k] = t.text(TextTable::txtArea2, static_cast<int>(k) + 1);
    v.piecesCaption = t.text(TextTable::txtMainField, 18);
    v.unitCaption = t.text(TextTable::txtMainField, 12);
    v.noDrawingText = t.text(TextTable::txtMainField, 26);
    for (int f = 0; f < kFigureCount; ++f)
        v.figureTips[at(f)] = figures_.type(f).typeName;

    if (s.lengthUnit == 0) s.lengthUnit = kDefaultLengthUnit;
    // the results in the unit of the main window's area entry, where the total can go
    s.areaUnit = kDefaultAreaUnit;
    if (taker) {
        const bool sheet = base::traitsOf(ws_.calc.hauswahl).tableEntry == base::TableEntry::Area;
        s.areaUnit = ws_.selection.row(sheet ? units::UnitSelector::AInput2 : units::UnitSelector::AInput);
    }
    v.lengthUnits = unitList(ws_.units.length, s.lengthUnit);
    v.areaUnits = unitList(ws_.units.area, s.areaUnit);
    setUpFigure();
}

void AreaCalc::absorb(const AreaTexts& typed) {
    view_.focusEntry.reset();
    auto& values = state_.figureValues[at(state_.figure)];
    for (int k = 0; k < kFigureEntryCount; ++k)
        if (view_.entries[at(k)].visible) values[at(k)] = base::readEntryNumber(typed.entries[at(k)]);
    state_.pieces = base::readEntryNumber(typed.pieces);
}

std::string AreaCalc::unitText(int code) const {
    switch (code) {
    case 1:
        return ws_.units.length.unit(state_.lengthUnit);
    case 99:
        return "°";
    default:
        return {};
    }
}

void AreaCalc::setUpFigure() {
    AreaCalcView& v = view_;
    const int f = state_.figure;
    v.figure = f;
    const engine::TypeDescription& figure = figures_.type(f);
    v.figureCaption = figure.typeName;
    char name[] = "99_00";
    name[3] = static_cast<char>('0' + f / 10);
    name[4] = static_cast<char>('0' + f % 10);
    const auto drawing = engine::findDrawing(engine::drawingFolder(ws_.folders.programFolder), name);
    v.drawing = drawing ? *drawing : engine::placeholderDrawing(ws_.folders.programFolder);
    v.noDrawing = !drawing;
    for (int k = 0; k < kFigureEntryCount; ++k) {
        AreaEntryView& e = v.entries[at(k)];
        e = AreaEntryView{};
        if (at(k) >= figure.inputs.size()) continue;
        e.visible = true;
        e.caption = engine::entryCaption(figure.inputs[at(k)]);
    }
    compute();
}

void AreaCalc::showEntries() {
    const int f = state_.figure;
    const engine::TypeDescription& figure = figures_.type(f);
    const auto& values = state_.figureValues[at(f)];
    const int choice = hasRadiusPair(f) ? state_.figureAltChoice[at(f)] : 0;
    for (int k = 0; k < kFigureEntryCount; ++k) {
        AreaEntryView& e = view_.entries[at(k)];
        if (!e.visible) continue;
        e.unitText = unitText(figure.inputs[at(k)].unitCode);
        e.text = base::formatNumber(values[at(k)]);
        // the member of the radius pair that is derived from the typed one
        const bool derived = (choice == 1 && k == 2) || (choice == 2 && k == 1);
        e.background = derived ? kAreaDerivedColour : kAreaEntryColour;
        e.tabStop = !derived;
    }
    view_.piecesText = base::formatNumber(state_.pieces);
}

void AreaCalc::showResults() {
    AreaCalcView& v = view_;
    const AreaCalcState& s = state_;
    const auto& table = ws_.units.area;
    v.resultTexts = {areaText(table, s.areaUnit, s.area, s.decimalsAc),
                     areaText(table, s.areaUnit, s.totalArea, s.decimalsAc)};
    v.resultUnit = table.unit(s.areaUnit);
    const LanguageTexts& t = ws_.texts;
    v.decimalsText =
        " " + t.text(TextTable::txtDecimals, 2) +
        (s.decimalsAc >= kMaxDecimals ? t.text(TextTable::txtDecimals, 3) : std::to_string(s.decimalsAc));
    v.decimalsPlusEnabled = s.decimalsAc < kMaxDecimals;
    v.decimalsMinusEnabled = s.decimalsAc > 0;
}

void AreaCalc::compute() {
    AreaCalcState& s = state_;
    auto& values = s.figureValues[at(s.figure)];
    const int choice = hasRadiusPair(s.figure) ? s.figureAltChoice[at(s.figure)] : 0;
    const mdl_KTR_CalcArea::AreaResult r =
        mdl_KTR_CalcArea::calcArea(s.figure, values, choice, ws_.units.length.factor(s.lengthUnit));
    if (r.outcome.kind == engine::OutcomeKind::Impossible) {
        // the results keep what they showed; the offending entry is cleared for the user to correct
        asker_.ask(engine::impossibleGeometryMessage());
        if (r.outcome.entry >= 0 && r.outcome.entry < kFigureEntryCount) {
            values[at(r.outcome.entry)] = 0;
            view_.focusEntry = r.outcome.entry;
        }
    } else {
        for (int k = 0; k < kFigureEntryCount; ++k)
            if (r.writeBack[at(k)]) values[at(k)] = *r.writeBack[at(k)];
        s.area = r.outcome.kind == engine::OutcomeKind::Success ? r.area : 0.0;
        s.totalArea = s.area * s.pieces;
        s.calculated = true;
    }
    showEntries();
    showResults();
}

void AreaCalc::selectFigure(int figure, const AreaTexts& typed) {
    if (figure < 0 || figure >= kFigureCount) return;
    absorb(typed);
    state_.figure = figure;
    setUpFigure();
}

void AreaCalc::calculateButton(const AreaTexts& typed) {
    state_.calculated = false;
    calculate(typed);
}

void AreaCalc::calculate(const AreaTexts& typed) {
    absorb(typed);
    compute();
}

void AreaCalc::entryFocused(int entry, const AreaTexts& typed) {
    absorb(typed);
    if (!hasRadiusPair(state_.figure) || (entry != 1 && entry != 2)) {
        showEntries();
        return;
    }
    state_.figureAltChoice[at(state_.figure)] = entry;
    // the other radius reads 0 until the calculation derives it
    state_.figureValues[at(state_.figure)][at(entry == 1 ? 2 : 1)] = 0;
    showEntries();
}

void AreaCalc::entryLeft(const AreaTexts& typed) {
    absorb(typed);
    showEntries();
}

void AreaCalc::lengthUnitChosen(int row, const AreaTexts& typed) {
    absorb(typed);
    state_.lengthUnit = row;
    view_.lengthUnits = unitList(ws_.units.length, row);
    compute();
}

void AreaCalc::areaUnitChosen(int row, const AreaTexts& typed) {
    absorb(typed);
    state_.areaUnit = row;
    view_.areaUnits = unitList(ws_.units.area, row);
    compute();
}

void AreaCalc::changeDecimals(int step) {
    const int d = state_.decimalsAc + step;
    if (d < 0 || d > kMaxDecimals) return;
    state_.decimalsAc = d;
    ws_.settings.decimal_ac = d;
    view_.focusEntry.reset();
    showResults();
}

bool AreaCalc::applyButton(const AreaTexts& typed) {
    if (!view_.applyEnabled) return false;
    calculate(typed);
    if (state_.calculated) state_.applied = true;
    return state_.applied;
}

void AreaCalc::applyLast() {
    if (view_.applyEnabled) state_.applied = true;
}

} // namespace ponderix::app
