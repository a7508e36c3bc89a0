#include "app/MaterialSelection.h"

#include "app/Help.h"
#include "app/Workspace.h"
#include "base/Message.h"
#include "base/NumberText.h"
#include "materials/MaterialSearch.h"
#include "materials/MaterialStore.h"
#include "storage/DataSetFiles.h"

#include <algorithm>

namespace ponderix::app {

namespace {

using storage::MaterialRecord;

// The grid's columns: key, material field shown (−1: the number or the icon), numeric, alignment.
struct ColumnSpec {
    std::string_view key;
    int field;
    bool numeric;
    CellAlign align;
};
constexpr ColumnSpec kColumns[] = {
    {"id", -1, true, CellAlign::Right},
    {"ico", -1, true, CellAlign::Centre},
    {"bez1", MaterialRecord::kBez1, false, CellAlign::Left},
    {"bez2", MaterialRecord::kBez2, false, CellAlign::Left},
    {"rho", MaterialRecord::kRho, true, CellAlign::Right},
    {"ico_id", MaterialRecord::kIcoId, true, CellAlign::Right},
    {"emodul", MaterialRecord::kEmodul, true, CellAlign::Right},
    {"gmodul", MaterialRecord::kGmodul, true, CellAlign::Right},
    {"w_koeff", MaterialRecord::kWKoeff, true, CellAlign::Right},
    {"bem", MaterialRecord::kBem, false, CellAlign::Left},
};
constexpr int kIdColumn = 0;
constexpr int kIconColumn = 1;
constexpr int kBez1Column = 2;
constexpr int kClassColumn = 5;
constexpr int kIconWidth = 350;
constexpr int kMinimumWidth = 350;

// The commands of the menus and the tool bar as pairs of menu key and button key.
struct CommandPair {
    std::string_view menu;
    std::string_view button;
};
constexpr CommandPair kApply{"mnuMatApply", "btnApply"};
constexpr CommandPair kExit{"mnuMatExit", "btnExit"};
constexpr CommandPair kAdd{"mnuRecAdd", "btnRecAdd"};
constexpr CommandPair kCopy{"mnuRecCopy", "btnRecCopy"};
constexpr CommandPair kEdit{"mnuRecEdit", "btnRecEdit"};
constexpr CommandPair kDelete{"mnuRecDel", "btnRecDel"};
constexpr CommandPair kHelp{"mnuHelpContents", "btnHelp"};
constexpr std::string_view kSearchButton = "cmd_Search";
constexpr std::string_view kApplyButton = "cmd_Apply";
constexpr std::string_view kExitButton = "cmd_Exit";

std::string viewMenuKey(int view) {
    if (view == kViewAll) return "mnuViewAll";
    if (view == kViewSearchResult) return "mnuViewSearchResult";
    return "mnuView" + std::to_string(view);
}

std::string viewButtonKey(int view) {
    if (view == kViewAll) return "btnViewAll";
    if (view == kViewSearchResult) return "btnViewSearchResult";
    return "btnView" + std::to_string(view);
}

bool is(std::string_view key, const CommandPair& pair) {
    return key == pair.menu || key == pair.button;
}

int materialClass(const MaterialRecord& record) {
    return base::readInteger(record[MaterialRecord::kIcoId]);
}

// The view of a material's class (all materials for a class outside 1..7).
int classView(const MaterialRecord& record) {
    const int cls = materialClass(record);
    return cls >= 1 && cls <= kMaterialClasses ? cls : kViewAll;
}

} // namespace

MaterialSelection::MaterialSelection(Workspace& workspace) : ws_(workspace) {}

void MaterialSelection::setHelp(const Help* help) {
    help_ = help;
    updateCommands();
}

void MaterialSelection::open(base::Asker& asker) {
    const auto& t = ws_.texts;
    const auto text = [&t](TextTable table, int index) { return t.text(table, index); };
    auto& s = state_;
    s.title = text(TextTable::txtMatSelect1, 0) + " - " + t.MainCaption();
    s.heading = text(TextTable::txtMatSelect1, 1);
    s.searchCaption = text(TextTable::txtMatSelect1, 2);
    s.applyCaption = text(TextTable::txtMatSelect1, 3);
    s.exitCaption = text(TextTable::txtMatSelect1, 4);
    s.textBoxCaption = text(TextTable::txtMatSelect1, 5);
    s.fromCaption = text(TextTable::txtMatSelect1, 6);
    s.toCaption = text(TextTable::txtMatSelect1, 7);
    s.textModeTip = text(TextTable::txtMatSelect1, 8);
    s.densityModeTip = text(TextTable::txtMatSelect1, 9);
    s.dateTip = text(TextTable::txtMatSelect5, 2);
    s.timeTip = text(TextTable::txtMatSelect5, 3);

    s.captions.clear();
    const std::pair<std::string_view, int> menuTexts[] = {
        {"mnuMat", 1},     {"mnuRec", 2},      {"mnuView", 3},     {"mnuHelp", 4},
        {kApply.menu, 11}, {kExit.menu, 12},   {kAdd.menu, 21},    {kCopy.menu, 22},
        {kEdit.menu, 23},  {kDelete.menu, 24}, {"mnuViewAll", 30}, {"mnuViewSearchResult", 38},
        {kHelp.menu, 41},
    };
    for (const auto& [key, index] : menuTexts)
        s.captions[std::string(key)] = text(TextTable::txtMatSelect2, index);
    s.tips.clear();
    const std::pair<std::string_view, int> buttonTips[] = {
        {kExit.button, 0}, {kApply.button, 1},         {kAdd.button, 2},
        {kCopy.button, 3}, {kEdit.button, 4},          {kDelete.button, 5},
        {"btnViewAll", 6}, {"btnViewSearchResult", 7}, {kHelp.button, 8},
    };
    for (const auto& [key, index] : buttonTips)
        s.tips[std::string(key)] = text(TextTable::txtMatSelect3, index);
    for (int k = 1; k <= kMaterialClasses; ++k) {
        const std::string name = text(TextTable::txtMatClass, k - 1);
        // the class entries of the view menu are reached by their number
        s.captions[viewMenuKey(k)] = "&" + std::to_string(k) + " " + name;
        s.tips[viewButtonKey(k)] = name;
    }

    s.columns.clear();
    for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c) {
        const ColumnSpec& spec = kColumns[c];
        GridColumn column;
        column.key = std::string(spec.key);
        column.caption = text(TextTable::txtMatSelect4, c);
        column.align = spec.align;
        column.hidden = c == kIdColumn || c == kClassColumn;
        column.picture = c == kIconColumn;
        if (c == kIdColumn || c == kClassColumn)
            column.widthTwips = 1;
        else if (c == kIconColumn)
            column.widthTwips = kIconWidth;
        else
            column.widthTwips =
                std::max(ws_.settings.mat_gcw[static_cast<std::size_t>(c + 1)], kMinimumWidth);
        s.columns.push_back(std::move(column));
    }

    // What other workstations changed since the start; the first run works on the table it just loaded.
    if (ws_.settings.runs != 1)
        storage::readMaterialTable(ws_.dataFolder() / storage::kMaterialFileName, ws_.materials, asker);
    hits_.assign(ws_.materials.size(), false);
    applied_ = false;
    s.mode = MaterialSearchMode::Text;
    s.boxes = {"", "0", "0"};
    tick();
    fill();
}

void MaterialSelection::fill() {
    auto& s = state_;
    s.rows.clear();
    s.rows.reserve(ws_.materials.size());
    for (std::size_t i = 0; i < ws_.materials.size(); ++i) {
        const MaterialRecord& record = ws_.materials[i];
        const int cls = materialClass(record);
        const bool shown = s.view == kViewAll            ? true
                           : s.view == kViewSearchResult ? i < hits_.size() && hits_[i]
                                                         : cls == s.view;
        if (!shown) continue;
        GridRow row;
        row.id = static_cast<int>(i) + 1;
        row.icon = cls;
        row.cells.reserve(std::size(kColumns));
        for (const ColumnSpec& spec : kColumns) {
            if (spec.field < 0)
                row.cells.push_back(spec.key == "id" ? std::to_string(row.id) : std::string());
            else if (spec.numeric)
                row.cells.push_back(base::formatNumber(base::readNumber(record[spec.field])));
            else
                row.cells.push_back(record[spec.field]);
        }
        s.rows.push_back(std::move(row));
    }
    s.sort = {kBez1Column, false};
    sortRows();
    s.selected = 0;
    s.applyIsDefault = false;
    if (s.view == kViewAll)
        s.viewText = ws_.texts.text(TextTable::txtMatSelect6, 0);
    else if (s.view == kViewSearchResult)
        s.viewText = ws_.texts.text(TextTable::txtMatSelect6, 1);
    else
        s.viewText =
            ws_.texts.text(TextTable::txtMatSelect6, 2) + ws_.texts.text(TextTable::txtMatClass, s.view - 1);
    updateStatus();
    updateCommands();
}

void MaterialSelection::sortRows() {
    const int column = state_.sort.column == kIconColumn ? kClassColumn : state_.sort.column;
    if (column < 0 || column >= static_cast<int>(std::size(kColumns))) return;
    sortGridRows(state_.rows, column, kColumns[column].numeric, state_.sort.descending);
}

void MaterialSelection::sortBy(int column) {
    if (column < 0 || column >= static_cast<int>(std::size(kColumns))) return;
    if (state_.sort.column == column)
        state_.sort.descending = !state_.sort.descending;
    else
        state_.sort = {column, false};
    sortRows();
}

void MaterialSelection::updateStatus() {
    const auto& t = ws_.texts;
    std::string selection = t.text(TextTable::txtMatSelect5, 0);
    if (const MaterialRecord* record = selectedRecord()) selection += (*record)[MaterialRecord::kBez1];
    state_.statusSelection = std::move(selection);
    state_.statusCount = t.text(TextTable::txtMatSelect5, 1) + std::to_string(state_.rows.size());
}

void MaterialSelection::updateCommands() {
    auto& commands = state_.commands;
    const bool writable = ws_.settings.mode_db == 0;
    const bool room = static_cast<int>(ws_.materials.size()) < storage::kMaxMaterials;
    const bool chosen = selectedRecord() != nullptr;
    const auto set = [&commands](const CommandPair& pair, bool enabled) {
        commands[std::string(pair.menu)] = {enabled, false, true};
        commands[std::string(pair.button)] = {enabled, false, true};
    };
    set(kApply, chosen);
    commands[std::string(kApplyButton)] = {chosen, false, true};
    set(kExit, true);
    commands[std::string(kExitButton)] = {true, false, true};
    commands[std::string(kSearchButton)] = {true, false, true};
    set(kAdd, writable && room);
    set(kCopy, writable && room && chosen);
    set(kEdit, writable && chosen);
    set(kDelete, writable && chosen);
    set(kHelp, help_ != nullptr);
    for (int view = kViewAll; view <= kViewSearchResult; ++view) {
        const CommandView command{true, view == state_.view, true};
        commands[viewMenuKey(view)] = command;
        commands[viewButtonKey(view)] = command;
    }
}

const MaterialRecord* MaterialSelection::selectedRecord() const {
    const int n = state_.selected;
    if (n < 1 || n > static_cast<int>(ws_.materials.size())) return nullptr;
    return &ws_.materials[static_cast<std::size_t>(n - 1)];
}

void MaterialSelection::select(int number) {
    if (number < 1 || number > static_cast<int>(ws_.materials.size())) return;
    state_.selected = number;
    state_.applyIsDefault = true;
    updateStatus();
    updateCommands();
}

SelectionAction MaterialSelection::doubleClicked(int number, const SearchTexts& typed, base::Asker& asker) {
    select(number);
    if (state_.selected != number || ws_.settings.mode_db != 0) return SelectionAction::None;
    return command(ws_.settings.mat_dc_edit ? kEdit.menu : kApply.menu, typed, asker);
}

void MaterialSelection::takeTexts(const SearchTexts& typed) {
    state_.boxes = typed;
}

void MaterialSelection::boxFocused(MaterialSearchMode mode, const SearchTexts& typed) {
    takeTexts(typed);
    state_.mode = mode;
    state_.applyIsDefault = false;
}

void MaterialSelection::densityLeft(bool fromBox, const SearchTexts& typed) {
    takeTexts(typed);
    double from = base::readNumber(typed.from);
    double to = base::readNumber(typed.to);
    materials::adjustDensityRange(from, to, fromBox);
    state_.boxes.from = base::formatNumber(from);
    state_.boxes.to = base::formatNumber(to);
}

void MaterialSelection::search(const SearchTexts& typed) {
    takeTexts(typed);
    const std::vector<int> found =
        state_.mode == MaterialSearchMode::Text
            ? materials::searchByText(ws_.materials, typed.text)
            : materials::searchByDensity(ws_.materials, base::readNumber(typed.from),
                                         base::readNumber(typed.to));
    hits_.assign(ws_.materials.size(), false);
    for (const int number : found)
        hits_[static_cast<std::size_t>(number - 1)] = true;
    setView(kViewSearchResult);
}

void MaterialSelection::setView(int view) {
    state_.view = std::clamp(view, kViewAll, kViewSearchResult);
    fill();
}

SelectionAction MaterialSelection::command(std::string_view key, const SearchTexts& typed,
                                           base::Asker& asker) {
    const auto found = state_.commands.find(key);
    if (found == state_.commands.end() || !found->second.enabled) return SelectionAction::None;
    takeTexts(typed);
    if (is(key, kApply) || key == kApplyButton) {
        applied_ = true;
        return SelectionAction::Close;
    }
    if (is(key, kExit) || key == kExitButton) return SelectionAction::Close;
    if (is(key, kAdd)) return SelectionAction::Add;
    if (is(key, kCopy)) return SelectionAction::Copy;
    if (is(key, kEdit)) return SelectionAction::Edit;
    if (is(key, kHelp)) {
        help_->openDocument();
        return SelectionAction::None;
    }
    if (is(key, kDelete)) {
        deleteSelected(asker);
        return SelectionAction::None;
    }
    if (key == kSearchButton) {
        search(typed);
        return SelectionAction::None;
    }
    for (int view = kViewAll; view <= kViewSearchResult; ++view)
        if (key == viewMenuKey(view) || key == viewButtonKey(view)) {
            setView(view);
            return SelectionAction::None;
        }
    return SelectionAction::None;
}

void MaterialSelection::rememberColumnWidths(const std::vector<int>& widthsTwips) {
    for (std::size_t c = 0; c < widthsTwips.size() && c < std::size(kColumns); ++c) {
        if (c == kIdColumn || c == kIconColumn || c == kClassColumn) continue;
        ws_.settings.mat_gcw[c + 1] = std::max(widthsTwips[c], kMinimumWidth);
    }
    for (std::size_t c = 0; c < state_.columns.size(); ++c)
        if (c + 1 < ws_.settings.mat_gcw.size() && c != kIdColumn && c != kIconColumn && c != kClassColumn)
            state_.columns[c].widthTwips = ws_.settings.mat_gcw[c + 1];
}

void MaterialSelection::deleteSelected(base::Asker& asker) {
    const MaterialRecord* record = selectedRecord();
    if (!record) return;
    // Message 351: line 1, two line breaks, "< " designation " >", two line breaks, line 2.
    const base::MessageAnswer answer =
        asker.ask(base::Message(351, base::MessageIcon::Question, base::MessageButtons::YesNo)
                      .line(1)
                      .lineBreak()
                      .lineBreak()
                      .text("< " + (*record)[MaterialRecord::kBez1] + " >")
                      .lineBreak()
                      .lineBreak()
                      .line(2));
    if (answer != base::MessageAnswer::Yes) return;
    const int number = state_.selected;
    const auto result = materials::storeMaterialChange(ws_.dataFolder(), ws_.platform(), asker, ws_.materials,
                                                       {materials::MaterialChange::Kind::Remove, number, {}});
    if (result.outcome != materials::MaterialStoreOutcome::Refused &&
        number <= static_cast<int>(hits_.size()))
        hits_.erase(hits_.begin() + (number - 1));
    hits_.resize(ws_.materials.size(), false);
    fill();
}

void MaterialSelection::recordAdded(const MaterialRecord& record, base::Asker& asker) {
    const auto result = materials::storeMaterialChange(ws_.dataFolder(), ws_.platform(), asker, ws_.materials,
                                                       {materials::MaterialChange::Kind::Append, 0, record});
    hits_.resize(ws_.materials.size(), false);
    if (result.outcome == materials::MaterialStoreOutcome::Refused)
        fill();
    else
        setView(classView(record));
}

void MaterialSelection::recordEdited(const MaterialRecord& record, base::Asker& asker) {
    const int number = state_.selected;
    const auto result =
        materials::storeMaterialChange(ws_.dataFolder(), ws_.platform(), asker, ws_.materials,
                                       {materials::MaterialChange::Kind::Replace, number, record});
    hits_.resize(ws_.materials.size(), false);
    if (result.outcome == materials::MaterialStoreOutcome::Refused)
        fill();
    else
        setView(classView(record));
}

void MaterialSelection::editorCancelled() {
    fill();
}

void MaterialSelection::tick() {
    const base::DateTime now = ws_.platform().now();
    state_.time = formatDateTime(ws_.texts.text(TextTable::txtMainField, 38), now);
    state_.date = formatDateTime(ws_.texts.text(TextTable::txtMainField, 39), now);
}

} // namespace ponderix::app
