#pragma once
// MainView: the shell of the main window as the core sees it — which of its commands (menu entries and
// tool-bar buttons, keyed by their strings) are enabled, checked and visible, which of the two views and
// tool bars shows, the recent-file captions, the clock of the status bar and the window's keys — and
// what a command does.
//
// Flow: the window builds its menus and tool bars from its own layout tables and copies `state()` onto
// them. A command of a menu, a tool bar or a key goes to `command`, which changes the state and says what
// the window has to do beyond copying it (close, show the results again). The calculation view has its
// own core view (CalcView); the shell only tells it when the decimals changed.

#include "base/Platform.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace ponderix::app {

class PartsListSession;
class Workspace;

struct CommandView {
    bool enabled = false;
    bool checked = false;
    bool visible = true;
    bool operator==(const CommandView&) const = default;
};

enum class MainPanel { Calculation, PartsList };

struct MainViewState {
    MainPanel panel = MainPanel::Calculation;
    bool calcBarShown = true; // Coolbar3
    bool listBarShown = false;
    bool editMenuShown = false; // "mnuBearb"
    // Every command key of the menus and tool bars. A key missing here is disabled.
    std::map<std::string, CommandView, std::less<>> commands;
    std::array<std::string, 4> recentFiles; // "1: " and the path of recent file 1, …
    std::string time;                       // status bar field 0
    std::string date;                       // status bar field 1
};

// What the window does after a command besides copying the new state.
enum class MainAction {
    None,
    Close,             // the window closes (shutdown)
    ShowResults,       // the decimals changed: the calculation view shows its results again
    OpenMenuBar,       // the keyboard goes to the menu bar
    OpenDensityCalc,   // the density calculator opens (modal)
    OpenAreaCalc,      // the area calculator opens (modal); its total may go into the calculation
    OpenToleranceCalc, // the current body is calculated, then the tolerance calculator opens (modal)
    OpenDeltaLCalc,    // the thermal expansion calculator opens (modal)
    OpenValueFinder,   // the value finder opens (modal)
    OpenWizard,        // the wizard of the current category starts (start dialog, then the wizard)
    OpenSettings,      // the settings dialog opens (modal)
    NewEntry,          // the calculator starts a new parts-list entry
    LoadEntry,         // the calculator loads the current entry (copy or edit, by the session's mode)
    CopyList,          // the grid as shown goes to the clipboard
    PrintList,         // the print dialog, then the printout
    DeleteRows,        // the grid's selected rows are deleted (after the session's question)
    ShowHelp,          // the help document opens in the desktop's PDF viewer
    OpenHomePage,      // the home page opens in the desktop's browser
    CheckVersion,      // the version check runs, reporting every outcome
    RegisterFileType,  // the .trz file type is registered with the desktop
    OpenIntro,         // the intro window shows (modal) until its countdown or a mouse press closes it
    OpenInfo,          // the info window opens (modal)
};

// A key pressed in the main window, as far as its keys care: a letter or a function key, and the
// modifiers held.
struct WindowKey {
    char letter = 0;  // 'A'..'Z', or 0
    int function = 0; // 1..12 for F1..F12, or 0
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
};

class MainView {
public:
    // Without a session the parts-list commands stay disabled.
    explicit MainView(Workspace& workspace, PartsListSession* session = nullptr);

    const MainViewState& state() const { return state_; }

    // The parts list whose commands the shell runs (null: they stay disabled).
    void setSession(PartsListSession* session);
    // Shows the parts-list view (built again first when its build is due).
    void showPartsList();
    // The settings or the language changed: everything that follows from them again.
    void refresh();
    // Runs a command of a menu entry, a tool-bar button or a window key. A command that is disabled or
    // unknown does nothing.
    MainAction command(std::string_view key);
    // The command a window key stands for: Ctrl+C/N/O/P/S/U the file commands, F1 (without Ctrl or Alt)
    // help, Alt+Q exit, F10 the menu bar ("Coolbar1"). Nothing for any other key.
    static std::optional<std::string> keyCommand(const WindowKey& key);
    // Runs the command of a window key: only while its menu entry is enabled, except help and exit,
    // which always run.
    MainAction key(const WindowKey& key);
    // The clock: time and date of the status bar in the formats of the language texts.
    void tick();
    // The dialog of command `key` opened or closed: its tool-bar button shows pressed while it is open.
    void setDialogOpen(std::string_view key, bool open);
    // Whether the wizard exists to be started (its button stays disabled until then).
    void setWizardAvailable(bool available);
    // Whether the settings dialog exists to be opened.
    void setSettingsAvailable(bool available);
    // Whether the help document can be asked for (F1, "btnHelp", "mnuHelpContents"), and whether a
    // home page address is configured ("mnuHelpwww").
    void setHelpAvailable(bool available);
    void setHomePageAvailable(bool available);

private:
    void setPanel(MainPanel panel);
    MainAction listCommand(std::string_view key);
    void set(std::string_view key, bool enabled, bool checked = false, bool visible = true);

    Workspace& ws_;
    PartsListSession* session_;
    MainViewState state_;
    std::set<std::string, std::less<>> openDialogs_; // the commands whose dialogs are open
    bool wizardAvailable_ = false;
    bool settingsAvailable_ = false;
    bool helpAvailable_ = false;
    bool homePageAvailable_ = false;
};

// A date and time written by a pattern: "dd" day, "MM" month, "yyyy" year, "hh" hours, "mm" minutes,
// "ss" seconds, each with two (the year four) digits; every other character as it stands.
std::string formatDateTime(std::string_view pattern, const base::DateTime& when);

} // namespace ponderix::app
