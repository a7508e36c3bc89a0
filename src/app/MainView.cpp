/*
 * Keeps the state of the main window's commands, tool bars and status texts, and turns keys and
 * command keys into actions. A key press goes through keyCommand to command, which checks the
 * enabled flag, changes the workspace, session or panel itself, and returns a MainAction for what
 * is left to the caller. Parts-list commands branch off to listCommand and need a session. refresh
 * works out all command flags anew from workspace, session and availability flags, so whatever
 * changes one of these has to be followed by it.
 */
#include "app/MainView.h"

#include "app/PartsListSession.h"
#include "app/Workspace.h"
#include "base/MainCategory.h"

#include <algorithm>

namespace ponderix::app {

namespace {

// The keys of the menus and both tool bars. The window's layout tables put them in place; a command
// whose window does not exist in this version stays disabled.
constexpr std::string_view kCommandKeys[] = {
    "mnuFileNew",      "mnuFileOpen",    "mnuFileSave",     "mnuFileSaveAs",    "mnuFileProjectInfo",
    "mnuFileCopy",     "mnuFilePrint",   "mnuFileRecent1",  "mnuFileRecent2",   "mnuFileRecent3",
    "mnuFileRecent4",  "mnuFileExit",    "mnuBearb_RecAdd", "mnuBearb_RecCopy", "mnuBearb_RecEdit",
    "mnuBearb_RecDel", "mnuSetSet",      "mnuSetDummi1",    "mnuSetLink",       "mnuHelpContents",
    "mnuHelpDummi1",   "mnuHelpIntro",   "mnuHelpwww",      "mnuHelpVCheck",    "mnuHelpInfo",
    "btnExit",         "btnPartsList",   "btnPonderix",     "btnDecPlus",       "btnDecMinus",
    "btnAreaCalc",     "btnDensityCalc", "btnDeltaLCalc",   "btnValueFinder",   "btnLTol",
    "btnWizard",       "btnHelp",        "btnNew",          "btnOpen",          "btnSave",
    "btnSaveAs",       "btnProjectInfo", "btnCopy",         "btnPrint",         "btnRecAdd",
    "btnRecCopy",      "btnRecEdit",     "btnRecDel",
};

// The commands whose windows exist in this version.
constexpr std::string_view kAvailable[] = {"mnuFileExit",   "btnExit",        "btnPartsList",   "btnPonderix",
                                           "btnDecPlus",    "btnDecMinus",    "btnDensityCalc", "btnLTol",
                                           "btnDeltaLCalc", "btnValueFinder", "btnAreaCalc"};

// The commands of the parts list, which exist with the session.
constexpr std::string_view kListCommands[] = {
    "mnuFileNew",      "mnuFileOpen",  "mnuFileSave",     "mnuFileSaveAs",    "mnuFileProjectInfo",
    "mnuFileCopy",     "mnuFilePrint", "mnuBearb_RecAdd", "mnuBearb_RecCopy", "mnuBearb_RecEdit",
    "mnuBearb_RecDel", "btnNew",       "btnOpen",         "btnSave",          "btnSaveAs",
    "btnProjectInfo",  "btnCopy",      "btnPrint",        "btnRecAdd",        "btnRecCopy",
    "btnRecEdit",      "btnRecDel",
};

// Not one of the command keys above, so command would answer None for it; key has to catch it
// first.
constexpr std::string_view kMenuBarCommand = "Coolbar1";

// The menu entry and the tool-bar button of one command: the menu key for both.
std::string_view menuKey(std::string_view key) {
    struct Pair {
        std::string_view button, menu;
    };
    static constexpr Pair kPairs[] = {
        {"btnNew", "mnuFileNew"},
        {"btnOpen", "mnuFileOpen"},
        {"btnSave", "mnuFileSave"},
        {"btnSaveAs", "mnuFileSaveAs"},
        {"btnProjectInfo", "mnuFileProjectInfo"},
        {"btnCopy", "mnuFileCopy"},
        {"btnPrint", "mnuFilePrint"},
        {"btnRecAdd", "mnuBearb_RecAdd"},
        {"btnRecCopy", "mnuBearb_RecCopy"},
        {"btnRecEdit", "mnuBearb_RecEdit"},
        {"btnRecDel", "mnuBearb_RecDel"},
    };
    // Keys without a pair, among them the menu keys themselves and the recent-file entries, come
    // back unchanged. The result may then view the caller's own characters and must not outlive
    // them.
    for (const Pair& pair : kPairs)
        if (pair.button == key) return pair.menu;
    return key;
}

// Always gives two characters, since values outside the range are clamped: 7 gives "07", 120 gives
// "99" and -3 gives "00".
std::string twoDigits(int n) {
    const std::string s = std::to_string(std::clamp(n, 0, 99));
    return s.size() < 2 ? "0" + s : s;
}

} // namespace

// Copies the pattern and replaces each complete token by its number; everything else stays as it
// is. "dd.MM.yyyy" for 5 January 2027 gives "05.01.2027", while a single "d" is no token and is
// copied. Case matters: "MM" is the month, "mm" the minute. An empty pattern gives an empty text.
std::string formatDateTime(std::string_view pattern, const base::DateTime& when) {
    struct Field {
        std::string_view token;
        std::string text;
    };
    std::string year = std::to_string(std::clamp(when.date.year, 0, 9999));
    // Pads to four digits, so year 27 becomes "0027". The min keeps the unsigned subtraction from
    // wrapping around.
    year.insert(0, 4 - std::min<std::size_t>(year.size(), 4), '0');
    const Field fields[] = {{"yyyy", year},
                            {"dd", twoDigits(when.date.day)},
                            {"MM", twoDigits(when.date.month)},
                            {"hh", twoDigits(when.hour)},
                            {"mm", twoDigits(when.minute)},
                            {"ss", twoDigits(when.second)}};
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const Field* match = nullptr;
        // The loop needs no early exit, because no token is the beginning of another and so at
        // most one matches at a position.
        for (const Field& field : fields)
            if (pattern.substr(i).starts_with(field.token)) match = &field;
        if (match) {
            out += match->text;
            i += match->token.size();
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

MainView::MainView(Workspace& workspace, PartsListSession* session) : ws_(workspace), session_(session) {
    refresh();
}

// Adds the command if it is new and otherwise replaces all three flags together. A check mark set
// earlier is therefore lost unless it is passed again, which is why refresh puts the marks back at
// its end.
void MainView::set(std::string_view key, bool enabled, bool checked, bool visible) {
    auto it = state_.commands.find(key);
    if (it == state_.commands.end()) it = state_.commands.emplace(std::string(key), CommandView{}).first;
    it->second = CommandView{enabled, checked, visible};
}

// Goes from the general to the particular: the first loop gives each key a basic state, and the
// later steps overwrite it where workspace, session or availability say more. Moving the first
// loop further down would undo them.
void MainView::refresh() {
    for (std::string_view key : kCommandKeys)
        set(key, std::find(std::begin(kAvailable), std::end(kAvailable), key) != std::end(kAvailable));
    // Both decimals buttons follow the decimals: no more than 7 (unrounded), no fewer than 0.
    const int d = ws_.calc.decimals;
    set("btnDecPlus", d < 7);
    set("btnDecMinus", d > 0);
    // The file type registration is offered until the file type is registered.
    const bool linked = ws_.settings.link_trz;
    set("mnuSetLink", !linked, false, !linked);
    set("mnuSetDummi1", false, false, !linked);
    set("mnuHelpVCheck", true);
    set("mnuHelpIntro", true);
    set("mnuHelpInfo", true);
    // The shown number is one more than the index, and it is also the digit at the end of the
    // command key, from which listCommand gets the number back. The settings must hold at least as
    // many recent entries as the state.
    for (std::size_t i = 0; i < state_.recentFiles.size(); ++i) {
        state_.recentFiles[i] = std::to_string(i + 1) + ": " + ws_.settings.recent[i];
        set("mnuFileRecent" + std::to_string(i + 1), session_ != nullptr);
    }
    // Without a session the list commands keep the disabled state from the first loop, because
    // none of them is in kAvailable. With one, the session's view decides, except for open, copy
    // and print, which are always enabled.
    if (session_) {
        const partslist::CommandStates& c = session_->view().commands;
        const auto both = [this](std::string_view button, std::string_view menu, bool enabled) {
            set(button, enabled);
            set(menu, enabled);
        };
        both("btnNew", "mnuFileNew", c.newList);
        set("btnOpen", true);
        set("mnuFileOpen", true);
        both("btnSave", "mnuFileSave", c.save);
        both("btnSaveAs", "mnuFileSaveAs", c.saveAs);
        both("btnProjectInfo", "mnuFileProjectInfo", c.projectInfo);
        both("btnCopy", "mnuFileCopy", true);
        both("btnPrint", "mnuFilePrint", true);
        both("btnRecAdd", "mnuBearb_RecAdd", c.add);
        both("btnRecCopy", "mnuBearb_RecCopy", c.copy);
        both("btnRecEdit", "mnuBearb_RecEdit", c.edit);
        both("btnRecDel", "mnuBearb_RecDel", c.remove);
    }
    // The wizard works on the categories with family tables, and only while the shared data may be
    // changed from this workstation.
    const auto& tables = base::kTableCategories;
    const bool tableCategory = std::find(tables.begin(), tables.end(), ws_.calc.hauswahl) != tables.end();
    set("btnWizard", wizardAvailable_ && tableCategory && ws_.settings.mode_db == 0);
    set("mnuSetSet", settingsAvailable_);
    set("mnuHelpContents", helpAvailable_);
    set("btnHelp", helpAvailable_);
    set("mnuHelpwww", homePageAvailable_);
    // Has to come after the calls of set above, which cleared the check marks of the two view
    // buttons. The marks of the open dialogs follow for the same reason.
    setPanel(state_.panel);
    for (const std::string& key : openDialogs_)
        state_.commands[key].checked = true;
}

// A null session is allowed and turns the parts-list commands off. The session is not owned here
// and must stay alive until another one or null is set.
void MainView::setSession(PartsListSession* session) {
    session_ = session;
    refresh();
}

// Does the same as the "btnPartsList" command but without asking whether that is enabled. The list
// is brought up to date before the refresh, so that the command flags are taken from the rebuilt
// list.
void MainView::showPartsList() {
    if (session_) session_->rebuildIfStale();
    setPanel(MainPanel::PartsList);
    refresh();
}

// The open dialogs are remembered apart from the command map, since refresh rebuilds that map's
// check marks each time. Closing a dialog that was not recorded as open changes nothing but still
// refreshes.
void MainView::setDialogOpen(std::string_view key, bool open) {
    if (open)
        openDialogs_.emplace(key);
    else if (const auto it = openDialogs_.find(key); it != openDialogs_.end())
        openDialogs_.erase(it);
    refresh();
}

// This is one of three conditions for the wizard button; the category and mode_db must agree as
// well, so true alone may leave it disabled.
void MainView::setWizardAvailable(bool available) {
    wizardAvailable_ = available;
    refresh();
}

void MainView::setSettingsAvailable(bool available) {
    settingsAvailable_ = available;
    refresh();
}

void MainView::setHelpAvailable(bool available) {
    helpAvailable_ = available;
    refresh();
}

void MainView::setHomePageAvailable(bool available) {
    homePageAvailable_ = available;
    refresh();
}

// Sets only what depends on the view and leaves the refresh to its callers. It must not call
// refresh itself, because refresh calls it and the two would never end.
void MainView::setPanel(MainPanel panel) {
    state_.panel = panel;
    const bool calculation = panel == MainPanel::Calculation;
    state_.calcBarShown = calculation;
    state_.listBarShown = !calculation;
    state_.editMenuShown = !calculation;
    // the button of the view shown is checked; it stays enabled
    state_.commands["btnPonderix"].checked = calculation;
    state_.commands["btnPartsList"].checked = !calculation;
}

// Unknown and disabled keys end here with None, judged by the flags of the last refresh. The same
// check therefore covers menu, tool bar and keyboard. Closing returns before the final refresh, as
// it changes no state here.
MainAction MainView::command(std::string_view key) {
    const auto it = state_.commands.find(key);
    if (it == state_.commands.end() || !it->second.enabled) return MainAction::None;
    MainAction action = MainAction::None;
    if (key == "mnuFileExit" || key == "btnExit") return MainAction::Close;
    if (key == "btnPartsList") {
        if (session_) session_->rebuildIfStale();
        setPanel(MainPanel::PartsList);
    } else if (key == "btnPonderix") {
        if (session_) {
            session_->setMode(partslist::PartsListEntryMode::Plain);
            // what the calculator stores into the data tables shows in the list when it is shown again
            session_->markStale();
        }
        // The session is set back to plain mode first, so that a New, Copy or Edit begun from the
        // list does not carry over into ordinary calculating.
        setPanel(MainPanel::Calculation);
    } else if (session_ && (key.starts_with("mnuFileRecent") ||
                            std::find(std::begin(kListCommands), std::end(kListCommands), key) !=
                                std::end(kListCommands))) {
        // The session test in this condition is what allows listCommand to use the pointer
        // unchecked.
        action = listCommand(key);
    } else if (key == "btnDensityCalc") {
        action = MainAction::OpenDensityCalc;
    } else if (key == "btnValueFinder") {
        action = MainAction::OpenValueFinder;
    } else if (key == "btnAreaCalc") {
        action = MainAction::OpenAreaCalc;
    } else if (key == "btnDeltaLCalc") {
        action = MainAction::OpenDeltaLCalc;
    } else if (key == "btnLTol") {
        action = MainAction::OpenToleranceCalc;
    } else if (key == "btnWizard") {
        action = MainAction::OpenWizard;
    } else if (key == "mnuSetSet") {
        action = MainAction::OpenSettings;
    } else if (key == "mnuHelpContents" || key == "btnHelp") {
        action = MainAction::ShowHelp;
    } else if (key == "mnuHelpwww") {
        action = MainAction::OpenHomePage;
    } else if (key == "mnuHelpVCheck") {
        action = MainAction::CheckVersion;
    } else if (key == "mnuSetLink") {
        action = MainAction::RegisterFileType;
    } else if (key == "mnuHelpIntro") {
        action = MainAction::OpenIntro;
    } else if (key == "mnuHelpInfo") {
        action = MainAction::OpenInfo;
    } else if (key == "btnDecPlus" || key == "btnDecMinus") {
        // The new value goes to both the calculation and the settings, so the two agree. From 6,
        // "btnDecPlus" gives 7, and the refresh below then disables that button; a result outside
        // 0 to 7 changes nothing.
        const int d = ws_.calc.decimals + (key == "btnDecPlus" ? 1 : -1);
        if (d >= 0 && d <= 7) {
            ws_.calc.decimals = d;
            ws_.settings.decimal = d;
            action = MainAction::ShowResults;
            // the grid shows the new decimals at once, or when it is shown next
            if (session_ && state_.panel == MainPanel::PartsList)
                session_->rebuild();
            else if (session_)
                session_->markStale();
        }
    }
    // Runs after the action because a list command may have changed the session's command states,
    // and a decimals step may have reached a limit.
    refresh();
    return action;
}

// Requires a session. Menu and button keys are first reduced to the menu key, so each command is
// handled once. The session does its file work directly, while copying, printing, deleting and
// loading an entry are returned as actions. The final refresh is left to command.
MainAction MainView::listCommand(std::string_view key) {
    using partslist::PartsListEntryMode;
    PartsListSession& s = *session_;
    const std::string_view menu = menuKey(key);
    bool read = false; // a list was read: the parts-list view shows
    if (menu == "mnuFileNew") {
        // False means that no list was read, and the view then stays as it was.
        read = s.newList();
    } else if (menu == "mnuFileOpen") {
        read = s.open();
    } else if (menu.starts_with("mnuFileRecent")) {
        // Takes the last character as the number, "mnuFileRecent3" giving 3, so this works for
        // one-digit entries only.
        const int number = menu.back() - '0';
        read = s.openRecent(number);
    } else if (menu == "mnuFileSave") {
        s.save();
    } else if (menu == "mnuFileSaveAs") {
        s.saveAs();
    } else if (menu == "mnuFileProjectInfo") {
        s.projectInfo();
    } else if (menu == "mnuFileCopy") {
        return MainAction::CopyList;
    } else if (menu == "mnuFilePrint") {
        return MainAction::PrintList;
    } else if (menu == "mnuBearb_RecAdd") {
        s.setMode(PartsListEntryMode::New);
        setPanel(MainPanel::Calculation);
        return MainAction::NewEntry;
    } else if (menu == "mnuBearb_RecCopy" || menu == "mnuBearb_RecEdit") {
        const partslist::PartsListEntry* entry = s.currentEntry();
        // Without a current entry, or with one not marked '1' (the character, not the number),
        // neither the mode nor the view changes.
        if (!entry || entry->editable != '1') return MainAction::None;
        // Copy and edit both load the current entry into the calculation view; only the mode kept
        // in the session tells them apart afterwards.
        s.setMode(menu == "mnuBearb_RecCopy" ? PartsListEntryMode::Copy : PartsListEntryMode::Edit);
        setPanel(MainPanel::Calculation);
        return MainAction::LoadEntry;
    } else if (menu == "mnuBearb_RecDel") {
        return MainAction::DeleteRows;
    }
    if (read) setPanel(MainPanel::PartsList);
    return MainAction::None;
}

// Translates a key press without looking at any state, so it may name a command that is disabled.
// Letters are compared in upper case, and a function number of 0 means no function key. Additional
// modifiers count: Ctrl+S saves, Ctrl+Shift+S gives nothing.
std::optional<std::string> MainView::keyCommand(const WindowKey& key) {
    if (key.ctrl && !key.alt && !key.shift && key.function == 0) {
        switch (key.letter) {
        case 'C':
            return "mnuFileCopy";
        case 'N':
            return "mnuFileNew";
        case 'O':
            return "mnuFileOpen";
        case 'P':
            return "mnuFilePrint";
        case 'S':
            return "mnuFileSave";
        case 'U':
            return "mnuFileSaveAs";
        default:
            return std::nullopt;
        }
    }
    // Shift is not tested here, so Shift+F1 asks for help too, whereas F10 below works only
    // without any modifier.
    if (key.function == 1 && !key.ctrl && !key.alt) return "mnuHelpContents";
    if (key.letter == 'Q' && key.alt && !key.ctrl && !key.shift) return "mnuFileExit";
    if (key.function == 10 && !key.ctrl && !key.alt && !key.shift) return std::string(kMenuBarCommand);
    return std::nullopt;
}

MainAction MainView::key(const WindowKey& pressed) {
    const std::optional<std::string> key = keyCommand(pressed);
    if (!key) return MainAction::None;
    if (*key == kMenuBarCommand) return MainAction::OpenMenuBar;
    // Alt+Q always closes the window, whatever the state of the exit entry
    if (*key == "mnuFileExit") return MainAction::Close;
    // the others run their menu entry, and only while it is enabled (help whenever it can be asked for)
    return command(*key);
}

// The clock is read once for both texts, so time and date belong to the same moment even at
// midnight. The patterns come from the language texts at every tick, so a change of language shows
// at the next one; a pattern that was never filled leaves its text empty.
void MainView::tick() {
    const base::DateTime now = ws_.platform().now();
    state_.time = formatDateTime(ws_.texts.text(TextTable::txtMainField, 38), now);
    state_.date = formatDateTime(ws_.texts.text(TextTable::txtMainField, 39), now);
}

} // namespace ponderix::app
