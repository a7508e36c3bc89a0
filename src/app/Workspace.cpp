/*
 * Brings the program from bare folders to loaded data and writes the user's choices back at the
 * end. The start-up call drives the other steps in order, and they hand results on through shared
 * members: the settings decide the data folder and the preferred language, and the language that
 * was actually read decides where the language tables come from. Folders are computed from the
 * current settings on every call, so a changed path or language takes effect at the next load.
 * Decimals and material favourites live outside the settings while the program runs and are copied
 * back before writing.
 */
#include "app/Workspace.h"

#include "base/Platform.h"
#include "storage/UnitTableFile.h"

#include <algorithm>
#include <limits>
#include <system_error>

namespace ponderix::app {

namespace fs = std::filesystem;

// Only a reference to the platform is kept, so the platform object must outlive the workspace.
Workspace::Workspace(const base::Platform& platform, const fs::path& programFolder)
    : folders(Folders::determine(platform, programFolder)), platform_(platform) {}

fs::path Workspace::dataFolder() const {
    return folders.dataFolder(settings.shared_path);
}

// language_ stays empty until a language file has been read; until then, or when none could be
// read, the settings' language names the folder.
fs::path Workspace::languageFolder() const {
    return folders.languageFolder(language_.empty() ? settings.language : language_);
}

StartOutcome Workspace::start(base::Asker& asker, const StartOptions& options, StartUpWindow* window) {
    // 5 to 8: folders and settings. Without a user folder (no home folder) the program runs on the
    // default settings and writes nothing of the user's.
    const bool userSettings = options.userSettings && prepareFolders();
    // The && matters: with options.userSettings off, prepareFolders is not called and no user
    // folder is created.
    if (userSettings) {
        readSettings();
    } else {
        settings = Settings();
        calc.decimals = settings.decimal;
    }
    // The override has to come after the settings were read, which would replace it, and before
    // the first step that asks dataFolder().
    if (!options.dataFolder.empty()) settings.shared_path = options.dataFolder.string();
    // 9: language texts
    if (!readLanguageTexts(options.language)) {
        asker.ask(missingLanguageFileMessage());
        if (options.requireLanguageTexts) return StartOutcome::NoLanguageTexts;
    } else if (window) {
        window->applyLanguage(language_);
    }
    // 10, 11: the large-font notice and the colours of the window
    if (window && largeFontNoticeDue(window->dotsPerInch()) &&
        asker.ask(largeFontNotice()) == base::MessageAnswer::Cancel)
        return StartOutcome::Cancelled;
    if (window) window->applyColourScheme(settings.imc_bgcol);
    // 12: the first start fills the user's data folder with the default data
    if (userSettings && isFirstStart()) importDefaultData(asker);
    // 13, 14: material table, window size
    if (options.materials) readMaterials(asker);
    if (window) window->applyWindowSize();
    // 16: the intro window; the start waits until it has closed
    if (window) window->showIntro();
    // 19, 21: the language-dependent tables, the families, the texts of the window
    if (options.languageTables) loadUnitAndBodyTables(asker);
    if (options.exchangeRates) loadExchangeRates(asker);
    if (options.families) readFamilies(asker);
    if (window) window->applyTexts();
    return StartOutcome::Ready;
}

// Success is judged by whether the user folder exists afterwards, not by the error code. Errors
// while creating or copying the settings folder do not fail the step; readSettings then falls back
// to defaults if the file cannot be read.
bool Workspace::prepareFolders() {
    if (folders.userFolder.empty()) return false;
    std::error_code ec;
    fs::create_directories(folders.userFolder, ec);
    if (!fs::is_directory(folders.userFolder, ec)) return false;
    if (!fs::exists(folders.settingsFolder(), ec)) {
        fs::create_directories(folders.settingsFolder(), ec);
        fs::copy(folders.defaultSettingsFolder(), folders.settingsFolder(),
                 fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
    }
    fs::create_directories(folders.defaultDataFolder(), ec);
    return true;
}

void Workspace::readSettings() {
    if (!app::readSettings(folders.settingsFile(), folders, settings)) settings = Settings();
    if (settings.shared_path.empty()) settings.shared_path = folders.defaultDataFolder().string();
    // Counting happens before isFirstStart is asked: a stored 0 becomes 1 and counts as the first
    // start, a stored 1 becomes 2 and does not.
    if (settings.runs < std::numeric_limits<int>::max()) settings.runs += 1; // a count at its end stays there
    // Decimals outside 0 to 7 are replaced by 3, not clamped, so a stored 9 gives 3.
    if (settings.decimal < 0 || settings.decimal > 7) settings.decimal = 3;
    calc.decimals = settings.decimal;
    materials::FavouriteMaterials::Slots slots;
    for (std::size_t k = 0; k < slots.size(); ++k)
        slots[k].cells = settings.matfav[k];
    favourites = materials::FavouriteMaterials(slots);
}

bool Workspace::readLanguageTexts(std::string_view code) {
    const std::string chosen(code.empty() ? std::string_view(settings.language) : code);
    // The chosen language first; when it is not installed, German, then any installed language. The
    // fallback holds for this run: the user's setting is kept for the day the language is installed.
    std::vector<std::string> candidates{chosen, std::string(kDefaultLanguageCode)};
    std::error_code ec;
    std::vector<std::string> installed;
    for (const auto& entry : fs::directory_iterator(folders.programFolder, ec))
        if (entry.is_directory(ec)) installed.push_back(entry.path().filename().string());
    // Directory iteration has no defined order; sorting makes the fallback language the same on
    // every run.
    std::sort(installed.begin(), installed.end());
    candidates.insert(candidates.end(), installed.begin(), installed.end());
    // Every subfolder of the program folder is a candidate, and one without a readable language
    // file is simply passed over. With "fra" chosen and only "eng" readable, "fra" and the default
    // code fail first, then "eng" is taken and becomes language_.
    for (const auto& candidate : candidates) {
        if (candidate.empty()) continue;
        if (texts.read(languageFile(folders, candidate))) {
            language_ = candidate;
            return true;
        }
    }
    return false;
}

base::Message Workspace::missingLanguageFileMessage() const {
    return base::Message(109, base::MessageIcon::Error)
        .line(1)
        .lineBreak()
        .line(2)
        .lineBreak()
        .lineBreak()
        .text(languageFile(folders, settings.language).string());
}

bool Workspace::largeFontNoticeDue(double dotsPerInch) {
    // Rounds to the nearest whole number first, so 95.6 counts as 96 and brings no notice, while
    // 96.5 becomes 97 and does.
    return static_cast<int>(dotsPerInch + 0.5) != 96;
}

base::Message Workspace::largeFontNotice() {
    base::Message notice(101, base::MessageIcon::Information, base::MessageButtons::OkCancel);
    notice.withoutTitle();
    for (int line = 1; line <= 6; ++line)
        notice.line(line);
    return notice;
}

bool Workspace::importDefaultData(base::Asker& asker) {
    // The path must be set first because dataFolder() below is derived from it. Writing at once
    // also stores the run count of 1, so the next start counts 2 and does not import again.
    settings.shared_path = folders.defaultDataFolder().string();
    writeSettings();
    return storage::importDefaultData(folders.programFolder, dataFolder(), asker);
}

bool Workspace::readMaterials(base::Asker& asker) {
    return storage::readMaterialTable(dataFolder() / storage::kMaterialFileName, materials, asker);
}

void Workspace::loadLanguageTables(base::Asker& asker) {
    loadUnitAndBodyTables(asker);
    loadExchangeRates(asker);
}

void Workspace::loadUnitAndBodyTables(base::Asker& asker) {
    const fs::path language = languageFolder();
    storage::loadLanguageUnitTables(language, units, asker);
    // The pointers lead to the workspace's own descriptions, so the loop fills trans, solid and
    // extra in place.
    const std::pair<int, engine::BodyDescription*> described[] = {
        {base::kPrismatic, &trans}, {base::kSolid, &solid}, {base::kExtra, &extra}};
    for (const auto& [category, description] : described)
        engine::loadBodyDescription(language / base::traitsOf(category).descriptionFile, *description, asker);
    engine::readValueTypes(language / "vftyp.rdb", valueTypes, asker);
    engine::readValueTypes(language / "wiztyp.rdb", infoTypes, asker);
}

void Workspace::loadExchangeRates(base::Asker& asker) {
    storage::loadExchangeRateTable(dataFolder(), units, asker);
}

void Workspace::readFamilies(base::Asker& asker) {
    data.setDataFolder(dataFolder());
    data.loadAll(asker);
}

base::Message Workspace::welcomeMessage() {
    return base::Message(137, base::MessageIcon::Information).line(1).lineBreak().lineBreak().line(2);
}

bool Workspace::writeSettings(std::string* error) {
    // Without these copies the file would keep the values read at the start: decimals changed from
    // 3 to 5 during the run exist only in calc until here.
    settings.decimal = calc.decimals;
    for (std::size_t k = 0; k < favourites.slotList().size(); ++k)
        settings.matfav[k] = favourites.slotList()[k].cells;
    if (folders.settingsFile().empty()) {
        if (error) *error = "no settings folder";
        return false;
    }
    std::error_code ec;
    fs::create_directories(folders.settingsFolder(), ec);
    return app::writeSettings(folders.settingsFile(), folders, settings, error);
}

} // namespace ponderix::app
