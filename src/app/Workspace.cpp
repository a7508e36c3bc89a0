#include "app/Workspace.h"

#include "base/Platform.h"
#include "storage/UnitTableFile.h"

#include <system_error>

namespace ponderix::app {

namespace fs = std::filesystem;

Workspace::Workspace(const base::Platform& platform, const fs::path& programFolder)
    : folders(Folders::determine(platform, programFolder)), platform_(platform) {}

fs::path Workspace::dataFolder() const {
    return folders.dataFolder(settings.shared_path);
}

fs::path Workspace::languageFolder() const {
    return folders.languageFolder(settings.language);
}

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
    settings.runs += 1;
    if (settings.decimal < 0 || settings.decimal > 7) settings.decimal = 3;
    calc.decimals = settings.decimal;
    materials::FavouriteMaterials::Slots slots;
    for (std::size_t k = 0; k < slots.size(); ++k)
        slots[k].cells = settings.matfav[k];
    favourites = materials::FavouriteMaterials(slots);
}

bool Workspace::readLanguageTexts() {
    if (texts.read(languageFile(folders, settings.language))) return true;
    // The chosen language is not installed: German, then any installed language.
    std::vector<std::string> candidates{std::string(kDefaultLanguageCode)};
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folders.programFolder, ec))
        if (entry.is_directory(ec)) candidates.push_back(entry.path().filename().string());
    for (const auto& code : candidates) {
        if (texts.read(languageFile(folders, code))) {
            settings.language = code;
            return true;
        }
    }
    return false;
}

bool Workspace::importDefaultData(base::Asker& asker) {
    settings.shared_path = folders.defaultDataFolder().string();
    writeSettings();
    return storage::importDefaultData(folders.programFolder, dataFolder(), asker);
}

void Workspace::readMaterials(base::Asker& asker) {
    storage::readMaterialTable(dataFolder() / storage::kMaterialFileName, materials, asker);
}

void Workspace::loadLanguageTables(base::Asker& asker) {
    const fs::path language = languageFolder();
    storage::loadLanguageUnitTables(language, units, asker);
    storage::loadExchangeRateTable(dataFolder(), units, asker);
    engine::loadBodyDescription(language / "trans.txt", trans, asker);
    engine::loadBodyDescription(language / "solid.txt", solid, asker);
    engine::loadBodyDescription(language / "extra.txt", extra, asker);
}

void Workspace::readFamilies(base::Asker& asker) {
    data.setDataFolder(dataFolder());
    for (int category : base::kTableCategories)
        data.loadCategory(category, asker);
}

base::Message Workspace::welcomeMessage() {
    return base::Message(137, base::MessageIcon::Information).line(1).lineBreak().lineBreak().line(2);
}

bool Workspace::writeSettings(std::string* error) {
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
