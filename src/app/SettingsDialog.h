#pragma once
// SettingsDialog: the settings dialog (frm_KTR_Settings) as the core sees it — six pages (general, copy,
// print, wizard, exchange rates, user) over the per-user settings, the exchange-rate table of the data
// folder and the password that guards the access rights of this workstation.
//
// Flow: the main window keeps one SettingsDialog for the whole run (the page shown last is shown again)
// and calls `open` at every opening: the language and the data folder are remembered, the user page is
// locked, the rate rows are read from the data folder. The form copies `state()` onto its widgets (its
// static captions come from the language table txtSettings by number) and forwards each event. Events
// that take effect at once (the language, the default data folder, a stored rate, a new password, the
// access modes, the database unlock) change the settings or files at once; the rest is taken over by
// `apply`, which carries the data over to a new data folder and writes the settings file. Messages go
// through the Asker. After the dialog closed, `languageChanged()` and `ratesChanged()` tell the main
// window what to renew.

#include "app/Settings.h"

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

inline constexpr int kSettingsPages = 6;
inline constexpr int kCopyBoxes = 20;
inline constexpr int kPrintBoxes = 19;
inline constexpr int kRateRows = 10;
// The data folder box shows this text while the data folder is the default one.
inline constexpr std::string_view kDefaultFolderText = "default";

struct RateRowState {
    std::string caption; // unit, " (", description, ")"
    std::string rate;
    std::string date;
    bool storeEnabled = false; // cmd_Cash(i)
    bool operator==(const RateRowState&) const = default;
};

// The password area of the user page.
enum class PasswordStage {
    Locked,   // the password entry and cmd_PWCheck
    Unlocked, // cmd_PWChange
    Changing, // the two new boxes and cmd_PWGetNew
};

struct SettingsDialogState {
    int page = 0; // 0..5

    // page 1
    std::vector<std::string> languages; // names of the language list
    int languageRow = -1;
    bool loadlast = false;
    bool updateCheck = false;
    std::string dataFolder; // "default" or the path
    bool defaultEnabled = false;
    std::string partsListFolder;
    bool unlockEnabled = true;

    // pages 2 and 3: captions and checks of the boxes
    std::array<std::string, kCopyBoxes> copyCaptions;
    std::array<bool, kCopyBoxes> copy{};
    std::array<std::string, kPrintBoxes> printCaptions;
    std::array<bool, kPrintBoxes> print{};

    // page 4
    bool autoKgm = true, autoAktiv = true, autoPriceUnit = true;

    // page 5
    std::vector<RateRowState> rates; // units 2.. of the exchange-rate table, at most ten
    bool ratesEditable = true;       // rate inputs, store buttons, download and its check box
    bool autoCurrency = false;

    // page 6
    PasswordStage password = PasswordStage::Locked;
    int modeDb = 0, modeTrz = 0;
    bool modesEnabled = false;
    // The password box to focus after a refusal: 0 the entry, 1 the first new box.
    std::optional<int> passwordFocus;
};

// What the form's boxes hold when the dialog is applied.
struct SettingsInputs {
    bool loadlast = false;
    bool updateCheck = false;
    std::string dataFolder; // "default" or a path
    std::string partsListFolder;
    std::array<bool, kCopyBoxes> copy{};
    std::array<bool, kPrintBoxes> print{};
    bool autoKgm = true, autoAktiv = true, autoPriceUnit = true;
    bool autoCurrency = false;
};

class SettingsDialog {
public:
    SettingsDialog(Workspace& workspace, base::Asker& asker);

    const SettingsDialogState& state() const { return state_; }
    // The main window opens the dialog on page 5 for its exchange-rate button.
    void open(std::optional<int> page = std::nullopt);
    void showPage(int page);

    // What the boxes of the pages hold now (check boxes, the parts-list folder box): kept in the state, so
    // that switching pages or another event loses nothing typed.
    void inputsTyped(const SettingsInputs& inputs);
    // A language chosen in the list: the setting changes and is written at once. True when it changed
    // (the caller reads the language texts again and renews every caption).
    bool languageChosen(int row);
    // The folder dialogs' choices.
    void dataFolderChosen(std::string_view path);
    void partsListFolderChosen(std::string_view path);
    // The folder dialogs' start folders: the data folder (the documents folder while it is the default
    // one), the parts-list folder box (the stored folder when the box is empty).
    std::string dataFolderDialogStart() const;
    std::string partsListFolderDialogStart(std::string_view box) const;
    // cmd_Default: message 126; OK makes the default data folder the data folder at once.
    void defaultPressed();
    // cmd_DB_Unlock: message 161; OK deletes the database and material locks of the data folder.
    void unlockPressed();

    // A rate typed into row `row`: its store button is enabled.
    void rateTyped(int row);
    // cmd_Cash(row): the rate stored under the database lock when it is above 0 and differs from the
    // table's (today's date with it); the rows are shown from the file again either way.
    void storeRate(int row, std::string_view text);
    // The rows shown again from the data folder's table (after a download applied the reference rates).
    void reloadRates();
    void markRatesChanged() { ratesChanged_ = true; }

    // The user page.
    void checkPassword(std::string_view typed);
    void changePassword();
    void storeNewPassword(std::string_view first, std::string_view second);
    void accessModeChosen(bool database, int mode);

    // cmd_Apply: takes the boxes over, carries the data over to a new data folder, writes the settings.
    // False when the settings file could not be written (message shown; the dialog stays open).
    bool apply(const SettingsInputs& inputs);

    bool languageChanged() const { return languageChanged_; }
    bool ratesChanged() const { return ratesChanged_; }
    bool dataFolderChanged() const { return dataFolderChanged_; }

private:
    void showSettings();
    void readRates();
    void writeSettings();
    bool isDefault(std::string_view folder) const;

    Workspace& ws_;
    base::Asker& asker_;
    SettingsDialogState state_;
    std::string languageAtOpening_;
    std::string dataFolderAtOpening_;
    bool languageChanged_ = false;
    bool ratesChanged_ = false;
    bool dataFolderChanged_ = false;
};

} // namespace ponderix::app
