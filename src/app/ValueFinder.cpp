#include "app/ValueFinder.h"

#include "app/LanguageTexts.h"
#include "app/Workspace.h"
#include "base/NumberText.h"
#include "engine/DrawingFile.h"

#include <algorithm>

namespace ponderix::app {

namespace {

constexpr double kDefaultPercent = 5.0;

std::string text(const Workspace& ws, int index) {
    return ws.texts.text(TextTable::txtValueFinder, index);
}

std::string twoDigits(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

bool offered(const engine::ValueType& type) {
    return type.name != ".";
}

} // namespace

ValueFinderView::ValueFinderView(Workspace& workspace) : ws_(workspace) {}

const engine::ValueType* ValueFinderView::type() const {
    for (const engine::ValueType& t : ws_.valueTypes)
        if (t.code == type_ && offered(t)) return &t;
    return nullptr;
}

void ValueFinderView::open() {
    ValueFinderState& s = state_;
    s.title = text(ws_, 1);
    s.heading = text(ws_, 2);
    s.typeCaption = text(ws_, 3);
    s.percent.caption = text(ws_, 4);
    s.percent.unit = "%";
    s.absolute.caption = text(ws_, 5);
    s.findCaption = text(ws_, 6);
    s.exitCaption = text(ws_, 7);
    s.hitsCaption = text(ws_, 8);
    s.tip = text(ws_, 13);
    s.noDrawingText = text(ws_, 14);
    s.lampTip = text(ws_, 16);
    s.columns = {
        {"id", "", 1, CellAlign::Left, true, false},
        {"picture", text(ws_, 15), 350, CellAlign::Centre, false, true},
        {"category", "", 1, CellAlign::Left, true, false},
        {"family", "", 1, CellAlign::Left, true, false},
        {"size", "", 1, CellAlign::Left, true, false},
        {"familyName", text(ws_, 9), 3700, CellAlign::Left, false, false},
        {"sizeName", text(ws_, 10), 2600, CellAlign::Left, false, false},
        {"symbol", "", 900, CellAlign::Left, false, false},
        {"value", text(ws_, 11), 1200, CellAlign::Right, false, false},
        {"deviation", text(ws_, 12), 900, CellAlign::Right, false, false},
    };
    // the type list: the kept type, else the first offered one
    s.types.items.clear();
    for (const engine::ValueType& t : ws_.valueTypes)
        if (offered(t)) s.types.items.push_back({{t.name, t.symbol, t.unit}, t.code, {}});
    if (!type() && !s.types.items.empty()) type_ = s.types.items.front().value;
    if (percent_ == 0 && absolute_ == 0) percent_ = kDefaultPercent;
    showType();
    search();
}

void ValueFinderView::showType() {
    ValueFinderState& s = state_;
    s.types.current = -1;
    for (std::size_t k = 0; k < s.types.items.size(); ++k)
        if (s.types.items[k].value == type_) s.types.current = static_cast<int>(k);
    const engine::ValueType* t = type();
    s.value.caption = (t ? t->symbol : std::string()) + ":";
    s.value.unit = t ? t->unit : std::string();
    s.absolute.unit = s.value.unit;
    s.columns[7].caption = t ? t->symbol : std::string();
    s.value.text = base::formatNumber(value_);
    showTolerances();
}

void ValueFinderView::showTolerances() {
    ValueFinderState& s = state_;
    s.percent.text = base::formatNumber(percent_);
    s.absolute.text = base::formatNumber(absolute_);
    s.percent.background = percentLeading_ ? kValueInputColour : kValueDerivedColour;
    s.absolute.background = percentLeading_ ? kValueDerivedColour : kValueInputColour;
    s.percent.tabStop = percentLeading_;
    s.absolute.tabStop = !percentLeading_;
}

void ValueFinderView::absorb(const ValueFinderTexts& typed) {
    value_ = base::readEntryNumber(typed.value);
    percent_ = base::readEntryNumber(typed.percent);
    absolute_ = base::readEntryNumber(typed.absolute);
}

void ValueFinderView::chooseType(int code, const ValueFinderTexts& typed) {
    absorb(typed);
    type_ = code;
    showType();
}

void ValueFinderView::percentFocused(const ValueFinderTexts& typed) {
    absorb(typed);
    percentLeading_ = true;
    absolute_ = 0;
    showType();
}

void ValueFinderView::absoluteFocused(const ValueFinderTexts& typed) {
    absorb(typed);
    percentLeading_ = false;
    percent_ = 0;
    showType();
}

void ValueFinderView::find(const ValueFinderTexts& typed) {
    absorb(typed);
    search();
}

void ValueFinderView::inputLeft(const ValueFinderTexts& typed) {
    state_.value.text = base::formatNumber(base::readEntryNumber(typed.value));
    state_.percent.text = base::formatNumber(base::readEntryNumber(typed.percent));
    state_.absolute.text = base::formatNumber(base::readEntryNumber(typed.absolute));
}

void ValueFinderView::search() {
    ValueFinderState& s = state_;
    s.drawing.clear();
    s.noDrawing = false; // the empty drawing without its text until a hit is chosen
    s.tipShown = false;
    search_.clear();
    if (value_ == 0) {
        absolute_ = 0;
    } else {
        const engine::ValueTolerance t =
            engine::resolveTolerance(value_, percent_, absolute_, percentLeading_);
        percent_ = t.percent;
        absolute_ = t.absolute;
        search_.find(ws_.data, type_, value_, absolute_, ws_.calc.decimals);
    }
    showType();
    ++s.search;
    s.rowCount = search_.size();
    s.scrollRow = search_.focus();
    s.hitsText = std::to_string(search_.size());
    s.tipShown = !search_.empty();
}

GridRow ValueFinderView::row(std::size_t k) const {
    GridRow row;
    if (k >= search_.size()) return row;
    const engine::ValueHit& h = search_[k];
    engine::HitTexts texts = engine::hitTexts(ws_.data, h);
    row.id = static_cast<int>(k) + 1;
    row.cells = {std::to_string(k + 1),       "",
                 std::to_string(h.category),  std::to_string(h.family),
                 std::to_string(h.size),      std::move(texts.familyName),
                 std::move(texts.sizeName),   std::move(texts.symbol),
                 base::formatNumber(h.value), base::formatNumber(h.deviation)};
    row.icon = h.category + 1;
    row.coloured = h.band != engine::HitBand::None;
    if (h.band == engine::HitBand::Half) row.background = kValueHalfColour;
    if (h.band == engine::HitBand::Tenth) row.background = kValueTenthColour;
    if (h.band == engine::HitBand::Exact) row.background = kValueExactColour;
    return row;
}

void ValueFinderView::hitSelected(int id) {
    ValueFinderState& s = state_;
    s.drawing.clear();
    s.noDrawing = true;
    if (id < 1 || id > static_cast<int>(search_.size())) return;
    const engine::ValueHit& h = search_[static_cast<std::size_t>(id - 1)];
    const std::filesystem::path program = ws_.folders.programFolder;
    std::optional<std::filesystem::path> drawing;
    if (h.category == base::kStandardProfiles || h.category == base::kStandardSheets) {
        drawing = engine::findDrawing(engine::drawingFolder(program),
                                      twoDigits(h.category) + "_" + twoDigits(h.family));
    } else {
        const auto& families = ws_.data.families(h.category);
        if (h.family >= 0 && h.family < static_cast<int>(families.size()))
            drawing =
                engine::findFamilyDrawing(program, families[static_cast<std::size_t>(h.family)].drawingPath);
    }
    if (drawing) {
        s.drawing = *drawing;
        s.noDrawing = false;
    }
}

} // namespace ponderix::app
