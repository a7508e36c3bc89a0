/*
 * Keeps one parts list in step with its file and with the grid state that the window copies.
 * Operations that replace or restructure the list go through rebuild(), which makes a new view_
 * and empties the selection. Those that touch only the file or the project lines use
 * refreshCommands(), which leaves rows and selection alone, and an edit in a cell patches its row
 * and the totals. Opening or starting a list settles unsaved changes first, then lets file_ act,
 * then builds, so that the build sees the access mode of the new list. The project information
 * dialog writes straight into the same list by reference.
 */
#include "app/PartsListSession.h"

#include "app/LanguageTexts.h"
#include "app/Workspace.h"
#include "base/Message.h"
#include "base/Platform.h"

#include <algorithm>

namespace ponderix::app {

namespace {

using partslist::ProjectLine;

constexpr int kDefaultExtension = 0; // txtFileDialog 0
constexpr int kPattern = 1;          // txtFileDialog 1: the file pattern, also the preset name
constexpr int kOpenTitle = 2;
constexpr int kSaveAsTitle = 3;
constexpr int kLineLength = 255;    // one-line project boxes
constexpr int kRemarksLength = 500; // the remarks box
constexpr Rgb kLockedColour{217, 218, 227};

// " | " in a stored line is a line break in the box, and back.
std::string toBox(std::string_view line) {
    // Scans for the three-character separator and skips all of it: two steps here, one by the
    // loop. "a | b" becomes "a", line break, "b". A separator the user typed literally also turns
    // into a line break the next time the line is shown.
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line.substr(i, 3) == " | ") {
            out += '\n';
            i += 2;
        } else {
            out += line[i];
        }
    }
    return out;
}

std::string fromBox(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // CR LF is one line break, so the LF is skipped with its CR and "a\r\nb" gives "a |
            // b". A lone CR or a lone LF counts as one break too.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += " | ";
        } else {
            out += text[i];
        }
    }
    return out;
}

// The three answers lead to different paths in save(): Yes overwrites, No goes on to saveAs(), and
// Cancel leaves the file as it is.
base::Message overwriteQuestion(const std::string& path) {
    return base::Message(108, base::MessageIcon::Warning, base::MessageButtons::YesNoCancel)
        .text(path)
        .lineBreak()
        .line(1)
        .lineBreak()
        .line(2);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Project information

ProjectInfoView::ProjectInfoView(const Workspace& workspace, partslist::PartsList& list, bool readOnly)
    : list_(list) {
    const LanguageTexts& t = workspace.texts;
    state_.caption = t.MainCaption();
    state_.heading = t.text(TextTable::txtProjectInfo, 1);
    state_.exitCaption = t.text(TextTable::txtProjectInfo, 2);
    state_.applyCaption = t.text(TextTable::txtProjectInfo, 3);
    // Box k has caption text 4 + k, after the heading and the two button texts at 1 to 3. The last
    // box is the remarks box and gets 500 characters, the others 255.
    for (std::size_t k = 0; k < state_.captions.size(); ++k) {
        state_.captions[k] = t.text(TextTable::txtProjectInfo, 4 + static_cast<int>(k));
        state_.texts[k] = toBox(list.project[k]);
        state_.maxLength[k] = k + 1 == state_.captions.size() ? kRemarksLength : kLineLength;
    }
    state_.locked = readOnly;
    state_.applyEnabled = !readOnly;
    if (readOnly) state_.background = kLockedColour;
}

// The dialog works on the session's own list, so the lines are changed as soon as this runs and
// closing the dialog afterwards does not take them back. A locked dialog returns before applied_
// is set, so the session sees no change.
void ProjectInfoView::apply(const std::array<std::string, partslist::kProjectLineCount>& texts) {
    if (state_.locked) return;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        // a box holds no more than its length (a pasted text may be longer)
        std::string text = texts[k].substr(0, static_cast<std::size_t>(state_.maxLength[k]));
        // The text is cut before its line breaks are converted, so the limit counts what stands in
        // the box. The stored line can be longer: each single break grows from one character to
        // three.
        std::string line = fromBox(text);
        list_.project[k] = line.empty() ? "-" : line;
        // The box keeps its own text, empty when the user left it empty. The "-" stored for an
        // empty box appears in it only when a new dialog is made from the list.
        state_.texts[k] = std::move(text);
    }
    list_.unsaved = true;
    applied_ = true;
}

// ---------------------------------------------------------------------------------------------------
// Recent files

std::array<std::string, 4> withRecent(const std::array<std::string, 4>& recent, const std::string& path) {
    std::array<std::string, 4> out;
    out[0] = path;
    // Slot 0 is taken by the path, so the old entries fill up from slot 1, and the full check
    // comes before the write to keep k inside the array. From A, B, C, D the path C gives C, A, B,
    // D, and a new path E gives E, A, B, C.
    std::size_t k = 1;
    for (const std::string& entry : recent) {
        if (k == out.size()) break;
        if (entry == path) continue;
        out[k++] = entry;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------
// Session

PartsListSession::PartsListSession(Workspace& workspace, base::Asker& asker, PartsListWindows& windows)
    : ws_(workspace), asker_(asker), windows_(windows),
      list_(partslist::PartsList::newList(workspace.platform().userName())),
      file_(list_, workspace.platform(), asker, workspace.settings.mode_trz) {}

std::string PartsListSession::windowTitle() const {
    std::string title = ws_.texts.MainCaption();
    // The path is tested before fresh_, so a new list that has since been saved shows its file
    // name although fresh_ is still set.
    if (list_.path.empty()) return fresh_ ? title + " - " : title;
    title += " - " + list_.fileName();
    if (readOnly()) title += ws_.texts.ReadOnlySuffix();
    return title;
}

// Read from the workspace on each call and not kept, so a changed unit or number of decimals takes
// effect with the next build or cell edit.
partslist::DisplayChoice PartsListSession::display() const {
    using units::UnitSelector;
    return {.volumeUnit = ws_.selection.row(UnitSelector::TrzVol),
            .massUnit = ws_.selection.row(UnitSelector::TrzMass),
            .areaUnit = ws_.selection.row(UnitSelector::TrzArea),
            .currency = ws_.selection.row(UnitSelector::TrzPrice),
            .decimals = ws_.calc.decimals};
}

void PartsListSession::rebuild() {
    const PartsListSources sources{ws_.texts, ws_.settings, ws_.data, ws_.descriptions(), ws_.units};
    view_ = builder_.build(list_, sources, display(), file_.accessMode());
    // The build has cleared the current entry and worked out the commands for no selected row, so
    // the selection has to be emptied with it.
    selected_.clear();
    stale_ = false;
    if (view_.warning) asker_.ask(*view_.warning);
    // The warning is dropped once shown, so it does not stay in the state that the window copies
    // after each call.
    view_.warning.reset();
}

// stale_ starts as true, so the first call builds the grid even when nobody has marked it.
void PartsListSession::rebuildIfStale() {
    if (stale_) rebuild();
}

void PartsListSession::unitChosen(units::UnitSelector selector, int row) {
    // The row is set before the build, because display() reads the selection. A full build is
    // needed since the column captions contain the unit symbols too.
    ws_.selection.setRow(selector, row);
    rebuild();
}

void PartsListSession::refreshCommands() {
    view_.commands = partslist::commandStates(list_, file_.accessMode(), ws_.calc.decimals, selectedRows());
}

void PartsListSession::selectionChanged(const std::vector<int>& selected, int current) {
    selected_.clear();
    // Numbers without an entry are dropped, and a current number without one becomes 0, which
    // stands for no current entry. The commands depend on the number of selected rows, so they are
    // refreshed last.
    for (int id : selected)
        if (list_.entry(id)) selected_.push_back(id);
    list_.current = list_.entry(current) ? current : 0;
    refreshCommands();
}

partslist::CellEdit PartsListSession::cellEdit(int id, std::string_view key) const {
    return partslist::cellEdit(list_, file_.accessMode(), id, key);
}

// Repeats the permission check of cellEdit(), so a text for a cell that is not open to editing is
// refused here as well. When false comes back, the view has not been touched.
bool PartsListSession::cellEdited(int id, std::string_view key, std::string_view text) {
    if (cellEdit(id, key) != partslist::CellEdit::Edit) return false;
    if (!partslist::applyCellEdit(list_, id, key, text)) return false;
    // The row's cells and the totals follow; the rows keep their order until the next build.
    const partslist::PartsListEntry& entry = *list_.entry(id);
    const partslist::GridSources grid{ws_.data, ws_.descriptions(), ws_.units};
    std::vector<std::string> cells = partslist::entryCells(entry, grid, display());
    // The row is found by its entry number because the rows are sorted by position. Only texts are
    // replaced: picture columns, tool tips and colours stay as the last build left them.
    for (PartsListRow& row : view_.rows) {
        if (row.grid.id != id) continue;
        for (std::size_t c = 0; c < cells.size() && c < row.grid.cells.size(); ++c)
            if (!view_.columns[c].picture) row.grid.cells[c] = cells[c];
    }
    view_.totals = partslist::totalTexts(partslist::computeTotals(list_), ws_.units, display());
    refreshCommands();
    return true;
}

bool PartsListSession::deleteSelected(const std::vector<int>& rowOrder, bool calculatorVisible) {
    const std::optional<base::Message> question =
        partslist::deletionQuestion(selectedRows(), list_.count(), calculatorVisible);
    if (!question || file_.readOnly()) return false;
    if (asker_.ask(*question) != base::MessageAnswer::Yes) return false;
    // Entry numbers are places in the list, so the remaining entries may get other numbers. The
    // numbers in selected_ and in the rows are void from here until rebuild() renews them.
    partslist::deleteEntries(list_, rowOrder, selected_);
    rebuild();
    return true;
}

int PartsListSession::takeOver(partslist::PartsListEntry entry) {
    if (file_.readOnly()) return 0;
    const int number = partslist::takeOver(list_, mode_, std::move(entry));
    // A result of 0 means nothing was stored, and the grid then keeps its rows and its selection.
    if (number > 0) rebuild();
    return number;
}

// ---------------------------------------------------------------------------------------------------
// Files

FileDialogSpec PartsListSession::dialogSpec(int title) const {
    const LanguageTexts& t = ws_.texts;
    return {.title = t.text(TextTable::txtFileDialog, title),
            .pattern = t.text(TextTable::txtFileDialog, kPattern),
            .suffix = t.text(TextTable::txtFileDialog, kDefaultExtension),
            .folder = ws_.settings.trz_path};
}

bool PartsListSession::hasFile() const {
    // a path that is still the dialog's preset pattern is none
    return !list_.path.empty() && list_.path != ws_.texts.text(TextTable::txtFileDialog, kPattern);
}

void PartsListSession::rememberRecent(const std::string& path) {
    ws_.settings.recent = withRecent(ws_.settings.recent, path);
}

void PartsListSession::afterRead(partslist::OpenOutcome outcome, const std::string& path) {
    // The reset comes before the build, because the build is what decides whether the warning is
    // due. A refused path stays out of the recent files, but the grid is built for that outcome
    // too.
    builder_.resetWarning();
    if (outcome != partslist::OpenOutcome::Refused) rememberRecent(path);
    rebuild();
}

void PartsListSession::afterWrite() {
    builder_.resetWarning();
    rememberRecent(list_.path);
    // Writing leaves the rows as they are, so only the commands are renewed and the user's
    // selection survives a save.
    refreshCommands();
}

bool PartsListSession::confirmUnsaved() {
    // A read-only list passes without a question. Otherwise a list without a file is judged by
    // whether it has entries, a list with a file by its unsaved mark. True means that the caller
    // may go on, also after a No.
    if (file_.readOnly()) return true;
    std::optional<base::Message> question;
    if (!hasFile() && list_.count() > 0)
        question = base::Message(110, base::MessageIcon::Question, base::MessageButtons::YesNo)
                       .line(1)
                       .lineBreak()
                       .line(2);
    else if (hasFile() && list_.unsaved)
        question = base::Message(111, base::MessageIcon::Question, base::MessageButtons::YesNo)
                       .line(1)
                       .lineBreak()
                       .text(list_.path)
                       .lineBreak()
                       .line(2);
    if (!question || asker_.ask(*question) != base::MessageAnswer::Yes) return true;
    // Yes: saved under a name first; when that does not happen the operation does not go on, so that
    // the changes the user wanted to keep are never dropped.
    return saveAs();
}

bool PartsListSession::newList() {
    // The question comes before close(), while the old list can still be saved. The result of the
    // final save() is not used: a cancelled file dialog still gives true, as the new list has been
    // started by then.
    if (!confirmUnsaved()) return false;
    file_.close();
    fresh_ = true;
    rebuild();
    projectInfo();
    save();
    return true;
}

bool PartsListSession::open() {
    if (!confirmUnsaved()) return false;
    const std::optional<std::string> path = windows_.chooseListToOpen(dialogSpec(kOpenTitle));
    if (!path || path->empty() || *path == ws_.texts.text(TextTable::txtFileDialog, kPattern)) return false;
    // Unsaved changes were settled before the file dialog, so openPath() is told not to ask a
    // second time.
    return openPath(*path, false);
}

bool PartsListSession::openRecent(int number) {
    if (number < 1 || number > static_cast<int>(ws_.settings.recent.size())) return false;
    // A copy, not a reference: the question in openPath() can lead to a save, which moves another
    // file to the front of the recent list. Slot 2 would then hold what was in slot 1, and the
    // wrong file would be opened.
    const std::string path = ws_.settings.recent[static_cast<std::size_t>(number - 1)];
    if (path.empty()) return false; // an empty slot
    return openPath(path);
}

bool PartsListSession::openPath(const std::string& path, bool ask) {
    if (ask && !confirmUnsaved()) return false;
    const partslist::OpenOutcome outcome = file_.open(path);
    fresh_ = false;
    afterRead(outcome, path);
    return outcome != partslist::OpenOutcome::Refused;
}

bool PartsListSession::save() {
    // A list without a file has nothing to overwrite, so this test comes first and saveAs() does
    // its own access check.
    if (!hasFile()) return saveAs();
    if (file_.readOnly()) return false;
    switch (asker_.ask(overwriteQuestion(list_.path))) {
    case base::MessageAnswer::Yes:
        break;
    case base::MessageAnswer::No:
        return saveAs();
    default:
        return false;
    }
    const partslist::SaveOutcome outcome = file_.save();
    if (outcome == partslist::SaveOutcome::NeedsPath) return saveAs();
    if (outcome != partslist::SaveOutcome::Saved) return false;
    afterWrite();
    return true;
}

bool PartsListSession::saveAs() {
    if (file_.accessMode() != 0) return false;
    const std::optional<std::string> path = windows_.chooseListToSave(dialogSpec(kSaveAsTitle));
    // There is no overwrite question here, since the save dialog asks it itself. A cancelled
    // dialog or an empty name ends the save with list and file untouched.
    if (!path || path->empty()) return false;
    if (file_.saveAs(*path) != partslist::SaveOutcome::Saved) return false;
    afterWrite();
    return true;
}

void PartsListSession::projectInfo() {
    ProjectInfoView dialog(ws_, list_, file_.readOnly());
    windows_.showProjectInfo(dialog);
    // The call above returns when the dialog is closed. Applied lines have marked the list as
    // changed, which the commands may depend on, while the grid shows none of these lines and
    // needs no build.
    if (dialog.applied()) refreshCommands();
}

// Taken from view_ and not from the list, so the copy has the rows, units and order of the last
// build together with later cell edits.
std::string PartsListSession::copyText() const {
    return partsListCopyText(view_, ws_.settings.trzsetcopy);
}

void PartsListSession::copied() {
    asker_.ask(copiedMessage());
}

} // namespace ponderix::app
