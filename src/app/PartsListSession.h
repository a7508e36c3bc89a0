#pragma once
// PartsListSession: the parts list of the main window with everything the window does with it — its
// file and lock (new, open, open recent, save, save as, the questions about unsaved changes, the recent
// files, the window title), its grid as PartsListViewState (units and decimals of the totals, the
// selection and the command states it drives, editing a cell in place, deleting rows), the project
// information, the entry mode of the calculator and taking a calculation in.
//
// Flow: the window holds one session for the program's run. Its commands come through MainView; the
// session talks to the user through the Asker and, for the file dialogs and the project information
// dialog, through PartsListWindows, which the window implements with its dialogs (tests with scripts).
// After every call the window copies `view()` onto the grid and the totals and `windowTitle()` onto its
// title bar.

#include "app/PartsListView.h"
#include "base/Message.h"
#include "partslist/PartsList.h"
#include "partslist/PartsListFile.h"
#include "partslist/PartsListGrid.h"
#include "partslist/TakeOver.h"
#include "units/UnitTable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::app {

class Workspace;

// What a file dialog shows: its title, the file pattern (also the preset file name), the extension added
// to a name typed without one (save dialog) and the folder it starts in.
struct FileDialogSpec {
    std::string title;
    std::string pattern;
    std::string suffix;
    std::string folder;
    bool operator==(const FileDialogSpec&) const = default;
};

// The project information dialog as the core sees it.
struct ProjectInfoState {
    std::string caption; // the window caption: the program title
    std::string heading;
    std::string exitCaption, applyCaption;
    std::array<std::string, partslist::kProjectLineCount> captions;
    std::array<std::string, partslist::kProjectLineCount> texts; // line breaks as "\n"
    std::array<int, partslist::kProjectLineCount> maxLength{};
    bool locked = false; // read-only list: the boxes are locked and cannot be applied
    Rgb background{255, 255, 255};
    bool applyEnabled = true;
};

class ProjectInfoView {
public:
    ProjectInfoView(const Workspace& workspace, partslist::PartsList& list, bool readOnly);
    const ProjectInfoState& state() const { return state_; }
    // cmd_Apply: every box into its project line (empty as "-", line breaks as " | "); the list is
    // marked as changed. Nothing happens while the boxes are locked.
    void apply(const std::array<std::string, partslist::kProjectLineCount>& texts);
    bool applied() const { return applied_; }

private:
    partslist::PartsList& list_;
    ProjectInfoState state_;
    bool applied_ = false;
};

// The windows the session opens. Each returns what the user chose; nothing when cancelled.
class PartsListWindows {
public:
    virtual ~PartsListWindows() = default;
    virtual std::optional<std::string> chooseListToOpen(const FileDialogSpec& spec) = 0;
    // The save dialog asks itself before a file is replaced.
    virtual std::optional<std::string> chooseListToSave(const FileDialogSpec& spec) = 0;
    // Shows the project information dialog (modal) until it is closed.
    virtual void showProjectInfo(ProjectInfoView& view) = 0;
};

class PartsListSession {
public:
    PartsListSession(Workspace& workspace, base::Asker& asker, PartsListWindows& windows);

    const partslist::PartsList& list() const { return list_; }
    const PartsListViewState& view() const { return view_; }
    // The program title, " - " and the file name, and the read-only marker for a list this workstation
    // may not change; the program title and " - " for a new list; the program title alone before.
    std::string windowTitle() const;
    bool readOnly() const { return file_.readOnly(); }
    const partslist::PartsListEntry* currentEntry() const { return list_.entry(list_.current); }

    // The calculator's entry mode.
    partslist::PartsListEntryMode mode() const { return mode_; }
    void setMode(partslist::PartsListEntryMode mode) { mode_ = mode; }

    // The grid and its totals are built again now; `markStale` defers it to `rebuildIfStale`.
    void rebuild();
    void markStale() { stale_ = true; }
    void rebuildIfStale();
    // The units of the totals: TrzVol, TrzMass, TrzArea, TrzPrice.
    void unitChosen(units::UnitSelector selector, int row);
    partslist::DisplayChoice display() const;
    // The grid's selection: the entries of the selected rows and the entry of the grid's current row.
    void selectionChanged(const std::vector<int>& selected, int current);
    int selectedRows() const { return static_cast<int>(selected_.size()); }

    // Editing a cell in place: whether cell `key` of entry `id` may be edited, is refused, or loads the
    // entry for editing; then the edited text stored (the row and the totals follow, the order stays).
    partslist::CellEdit cellEdit(int id, std::string_view key) const;
    bool cellEdited(int id, std::string_view key, std::string_view text);

    // Deletes the selected rows after the question; `rowOrder` holds the entry numbers in the grid's row
    // order. False when nothing was deleted.
    bool deleteSelected(const std::vector<int>& rowOrder, bool calculatorVisible);

    // Stores the calculator's entry by the current mode and builds the grid. The entry's number, 0 when
    // nothing was stored.
    int takeOver(partslist::PartsListEntry entry);

    // Files. Each returns true when a list was read (the window then shows the parts-list view) or
    // written.
    bool newList();
    bool open();
    bool openRecent(int number); // 1..4
    // Reads `path` (a list named on the command line, the last list, a file handed over); `ask` asks
    // about unsaved changes first.
    bool openPath(const std::string& path, bool ask = true);
    bool save();
    bool saveAs();
    void projectInfo();
    // Before new, open and the program's end: the question about unsaved changes. False when the user
    // chose to save and the list was not saved (the operation is cancelled; nothing is lost).
    bool confirmUnsaved();
    // The program ends: the own lock is released.
    void releaseLock() { file_.releaseLock(); }

    // The clipboard text of the grid as shown, and message 118 once it is on the clipboard.
    std::string copyText() const;
    void copied();

private:
    void afterRead(partslist::OpenOutcome outcome, const std::string& path);
    void afterWrite();
    void rememberRecent(const std::string& path);
    void refreshCommands();
    FileDialogSpec dialogSpec(int title) const;
    bool hasFile() const;

    Workspace& ws_;
    base::Asker& asker_;
    PartsListWindows& windows_;
    partslist::PartsList list_;
    partslist::PartsListFile file_;
    PartsListView builder_;
    PartsListViewState view_;
    partslist::PartsListEntryMode mode_ = partslist::PartsListEntryMode::Plain;
    std::vector<int> selected_;
    bool stale_ = true;
    bool fresh_ = false; // a new list made with "new": the title says so until it has a file
};

// The recent files after `path` was read or written: moved to the front, the others following in their
// order, the fourth dropped when `path` was not among them.
std::array<std::string, 4> withRecent(const std::array<std::string, 4>& recent, const std::string& path);

} // namespace ponderix::app
