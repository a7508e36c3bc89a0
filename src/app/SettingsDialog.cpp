#include "app/SettingsDialog.h"

#include "app/Workspace.h"
#include "base/Message.h"
#include "base/NumberText.h"
#include "partslist/WriteBack.h" // priceDateText
#include "storage/DataSetFiles.h"
#include "storage/LockFile.h"
#include "storage/UnitTableFile.h"

#include <algorithm>
#include <filesystem>

namespace ponderix::app {

namespace {

namespace fs = std::filesystem;

// The parts-list column (caption entry of txtListColumn) of each copy and print box: the first thirteen
// columns in order, then the two surface columns, then price base, prices and remarks.
constexpr std::array<int, kPrintBoxes> kBoxColumns{1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                                   11, 12, 13, 18, 19, 14, 15, 16, 17};
constexpr int kCopyHeadingCaption = 19; // txtSettings: the copy box of the column headings

template <std::size_t N> std::array<bool, N> flagsOf(std::string_view text) {
    std::array<bool, N> flags{};
    for (std::size_t k = 0; k < N; ++k)
        flags[k] = k < text.size() && text[k] == '1';
    return flags;
}

template <std::size_t N> std::string textOf(const std::array<bool, N>& flags) {
    std::string text;
    for (bool flag : flags)
        text += flag ? '1' : '0';
    return text;
}

} // namespace

SettingsDialog::SettingsDialog(Workspace& workspace, base::Asker& asker) : ws_(workspace), asker_(asker) {}

bool SettingsDialog::isDefault(std::string_view folder) const {
    if (folder.empty() || folder == kDefaultFolderText) return true;
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(fs::path(folder), ec);
    const fs::path b = fs::weakly_canonical(ws_.folders.defaultDataFolder(), ec);
    return a == b;
}

void SettingsDialog::open(std::optional<int> page) {
    languageAtOpening_ = ws_.settings.language;
    dataFolderAtOpening_ = ws_.dataFolder().string();
    languageChanged_ = ratesChanged_ = dataFolderChanged_ = false;
    state_.password = PasswordStage::Locked;
    state_.passwordFocus.reset();
    if (page) state_.page = std::clamp(*page, 0, kSettingsPages - 1);
    readRates();
    showSettings();
}

void SettingsDialog::showPage(int page) {
    if (page >= 0 && page < kSettingsPages) state_.page = page;
}

void SettingsDialog::showSettings() {
    const Settings& s = ws_.settings;
    state_.languages.clear();
    state_.languageRow = -1;
    const auto languages = ws_.texts.txtLanguages();
    for (std::size_t k = 0; k < languages.size(); ++k) {
        state_.languages.push_back(languages[k].name);
        if (languages[k].code == s.language) state_.languageRow = static_cast<int>(k);
    }
    state_.loadlast = s.loadlast;
    state_.updateCheck = s.bSetAutoUpdateCheck;
    const bool byDefault = isDefault(s.shared_path);
    state_.dataFolder = byDefault ? std::string(kDefaultFolderText) : s.shared_path;
    state_.defaultEnabled = !byDefault;
    state_.partsListFolder = s.trz_path;

    for (std::size_t k = 0; k < kPrintBoxes; ++k) {
        const std::string caption = ws_.texts.text(TextTable::txtListColumn, kBoxColumns[k]);
        state_.copyCaptions[k] = caption;
        state_.printCaptions[k] = caption;
    }
    state_.copyCaptions[kCopyBoxes - 1] = ws_.texts.text(TextTable::txtSettings, kCopyHeadingCaption);
    state_.copy = flagsOf<kCopyBoxes>(s.trzsetcopy);
    state_.print = flagsOf<kPrintBoxes>(s.trzsetprint);

    state_.autoKgm = s.bWizSetAutokgm;
    state_.autoAktiv = s.bWizSetAutoAktiv;
    state_.autoPriceUnit = s.bWizSetAutoPriceUnit;
    state_.autoCurrency = s.bSetAutoCurrency;

    const bool writable = s.mode_db == 0;
    state_.unlockEnabled = writable;
    state_.ratesEditable = writable;
    state_.modeDb = s.mode_db == 0 ? 0 : 1;
    state_.modeTrz = s.mode_trz == 0 ? 0 : 1;
    state_.modesEnabled = state_.password != PasswordStage::Locked;
}

void SettingsDialog::readRates() {
    const units::UnitTable& rates = ws_.units.currency;
    state_.rates.clear();
    // the rows of the units after the base currency, as many as the page has rows for
    for (int row = 2; row <= rates.rowCount() && static_cast<int>(state_.rates.size()) < kRateRows; ++row) {
        const units::UnitRow& unit = rates.row(row);
        state_.rates.push_back({unit.unit + " (" + unit.descr + ")", unit.factorText, unit.date, false});
    }
}

void SettingsDialog::reloadRates() {
    storage::loadExchangeRateTable(ws_.dataFolder(), ws_.units, asker_);
    readRates();
}

namespace {

// Message 154: the settings file could not be written (the settings hold until the program ends).
base::Message notSavedMessage(const std::string& error) {
    return base::Message(154, base::MessageIcon::Error).line(1).lineBreak().text(error).lineBreak().line(2);
}

} // namespace

void SettingsDialog::writeSettings() {
    std::string error;
    if (!ws_.writeSettings(&error)) asker_.ask(notSavedMessage(error));
}

void SettingsDialog::inputsTyped(const SettingsInputs& in) {
    state_.loadlast = in.loadlast;
    state_.updateCheck = in.updateCheck;
    state_.partsListFolder = in.partsListFolder;
    state_.copy = in.copy;
    state_.print = in.print;
    state_.autoKgm = in.autoKgm;
    state_.autoAktiv = in.autoAktiv;
    state_.autoPriceUnit = in.autoPriceUnit;
    state_.autoCurrency = in.autoCurrency;
}

bool SettingsDialog::languageChosen(int row) {
    const auto languages = ws_.texts.txtLanguages();
    if (row < 0 || row >= static_cast<int>(languages.size())) return false;
    std::string code = languages[static_cast<std::size_t>(row)].code;
    if (code.empty()) code = "ger";
    if (code == ws_.settings.language) return false;
    ws_.settings.language = code;
    writeSettings();
    state_.languageRow = row;
    languageChanged_ = true;
    return true;
}

void SettingsDialog::dataFolderChosen(std::string_view path) {
    if (path.empty()) return;
    state_.dataFolder = std::string(path);
    state_.defaultEnabled = !isDefault(path);
}

void SettingsDialog::partsListFolderChosen(std::string_view path) {
    if (!path.empty()) state_.partsListFolder = std::string(path);
}

std::string SettingsDialog::dataFolderDialogStart() const {
    if (isDefault(state_.dataFolder)) return ws_.platform().documentsFolder().string();
    return state_.dataFolder;
}

std::string SettingsDialog::partsListFolderDialogStart(std::string_view box) const {
    return box.empty() ? ws_.settings.trz_path : std::string(box);
}

void SettingsDialog::defaultPressed() {
    if (asker_.ask(base::Message(126, base::MessageIcon::Warning, base::MessageButtons::OkCancel).line(1)) !=
        base::MessageAnswer::Ok)
        return;
    ws_.settings.shared_path = ws_.folders.defaultDataFolder().string();
    state_.dataFolder = std::string(kDefaultFolderText);
    state_.defaultEnabled = false;
}

void SettingsDialog::unlockPressed() {
    if (!state_.unlockEnabled) return;
    base::Message message(161, base::MessageIcon::Warning, base::MessageButtons::OkCancel);
    for (int line = 1; line <= 5; ++line)
        message.line(line).lineBreak();
    message.lineBreak().line(6);
    if (asker_.ask(message) != base::MessageAnswer::Ok) return;
    storage::LockFile::forceRemove(storage::databaseLockPath(ws_.dataFolder()));
    storage::LockFile::forceRemove(storage::materialLockPath(ws_.dataFolder()));
}

void SettingsDialog::rateTyped(int row) {
    if (state_.ratesEditable && row >= 0 && row < static_cast<int>(state_.rates.size()))
        state_.rates[static_cast<std::size_t>(row)].storeEnabled = true;
}

void SettingsDialog::storeRate(int row, std::string_view text) {
    if (!state_.ratesEditable || row < 0 || row >= static_cast<int>(state_.rates.size())) return;
    const fs::path folder = ws_.dataFolder();
    storage::DatabaseLock lock(folder, ws_.platform());
    const storage::LockTake taken = lock.take(asker_);
    storage::loadExchangeRateTable(folder, ws_.units, asker_);
    if (taken == storage::LockTake::Acquired) {
        units::UnitTable& rates = ws_.units.currency;
        const int unit = row + 2;
        const double value = base::readEntryNumber(text);
        if (unit <= rates.rowCount() && value > 0 && value != rates.factor(unit)) {
            units::UnitRow& target = rates.rows()[static_cast<std::size_t>(unit - 1)];
            target.factor = value;
            target.factorText = base::formatNumber(value);
            target.date = partslist::priceDateText(ws_.platform().today());
            if (storage::writeExchangeRateTable(folder / storage::kExchangeRateFileName, rates)) {
                ratesChanged_ = true;
            } else {
                asker_.ask(storage::notStoredMessage(folder));
                storage::loadExchangeRateTable(folder, ws_.units, asker_);
            }
        }
        lock.release();
    } else if (taken == storage::LockTake::Unwritable) {
        asker_.ask(storage::notStoredMessage(folder));
    }
    readRates();
}

void SettingsDialog::checkPassword(std::string_view typed) {
    state_.passwordFocus.reset();
    if (state_.password != PasswordStage::Locked) return;
    if (!ws_.settings.checkPassword(typed)) {
        asker_.ask(base::Message(124, base::MessageIcon::Error).line(1).lineBreak().line(2));
        state_.passwordFocus = 0;
        return;
    }
    state_.password = PasswordStage::Unlocked;
    state_.modesEnabled = true;
}

void SettingsDialog::changePassword() {
    if (state_.password == PasswordStage::Unlocked) state_.password = PasswordStage::Changing;
}

void SettingsDialog::storeNewPassword(std::string_view first, std::string_view second) {
    state_.passwordFocus.reset();
    if (state_.password != PasswordStage::Changing) return;
    if (first != second) {
        asker_.ask(base::Message(125, base::MessageIcon::Error).line(1));
        state_.passwordFocus = 1;
        return;
    }
    if (!ws_.settings.setPassword(first)) return;
    state_.password = PasswordStage::Unlocked;
    writeSettings();
}

void SettingsDialog::accessModeChosen(bool database, int mode) {
    if (state_.password == PasswordStage::Locked) return;
    (database ? ws_.settings.mode_db : ws_.settings.mode_trz) = mode == 0 ? 0 : 1;
    state_.modeDb = ws_.settings.mode_db == 0 ? 0 : 1;
    state_.modeTrz = ws_.settings.mode_trz == 0 ? 0 : 1;
    // a read-only database offers neither rates nor the unlock
    state_.unlockEnabled = state_.ratesEditable = ws_.settings.mode_db == 0;
}

bool SettingsDialog::apply(const SettingsInputs& in) {
    Settings& s = ws_.settings;
    s.loadlast = in.loadlast;
    s.bSetAutoUpdateCheck = in.updateCheck;
    languageChanged_ = languageChanged_ || s.language != languageAtOpening_;
    s.shared_path =
        isDefault(in.dataFolder) ? ws_.folders.defaultDataFolder().string() : std::string(in.dataFolder);
    s.trz_path = in.partsListFolder;
    const fs::path folder = ws_.dataFolder();
    std::error_code ec;
    if (!fs::equivalent(folder, fs::path(dataFolderAtOpening_), ec) &&
        folder != fs::path(dataFolderAtOpening_)) {
        // the new folder gets what it lacks from the old one, then the program works on the new one
        std::string error;
        if (!storage::carryDataSetOver(dataFolderAtOpening_, folder, asker_, &error))
            asker_.ask(storage::notStoredMessage(folder));
        ws_.readMaterials(asker_);
        ws_.readFamilies(asker_);
        ws_.loadExchangeRates(asker_);
        dataFolderChanged_ = true;
        ratesChanged_ = true;
        dataFolderAtOpening_ = folder.string();
    }
    s.trzsetcopy = textOf(in.copy);
    s.trzsetprint = textOf(in.print);
    s.bWizSetAutokgm = in.autoKgm;
    s.bWizSetAutoAktiv = in.autoAktiv;
    s.bWizSetAutoPriceUnit = in.autoPriceUnit;
    s.bSetAutoCurrency = in.autoCurrency;
    std::string error;
    if (!ws_.writeSettings(&error)) {
        asker_.ask(notSavedMessage(error));
        return false;
    }
    return true;
}

} // namespace ponderix::app
