/*
 * Turns the program folder and two platform folders into cleaned base paths once, in determine(),
 * and derives the other locations from them on demand by appending fixed names. The appending goes
 * through below(), which passes an empty base on as an empty result, so one missing base empties
 * its whole chain. Nothing here checks that a path exists.
 */
#include "app/Folders.h"

#include "base/Platform.h"

#include <string>

namespace ponderix::app {

namespace fs = std::filesystem;

namespace {

// `base`/`name`, or empty when the base itself could not be determined.
fs::path below(const fs::path& base, std::string_view name) {
    // Joining onto an empty base would give a relative path such as "Ponderix", which would
    // resolve against the current directory.
    if (base.empty()) return {};
    return base / fs::path(std::string(name));
}

} // namespace

fs::path withoutTrailingSeparator(const fs::path& folder) {
    std::string text = folder.string();
    while (text.size() > 1 && text.back() == fs::path::preferred_separator)
        text.pop_back();
    return fs::path(text);
}

Folders Folders::determine(const base::Platform& platform, const fs::path& programFolder) {
    Folders folders;
    folders.programFolder = withoutTrailingSeparator(programFolder);
    folders.userFolder = below(withoutTrailingSeparator(platform.applicationDataFolder()), kMakerFolderName);
    folders.documentsFolder = withoutTrailingSeparator(platform.documentsFolder());
    return folders;
}

fs::path Folders::languageFolder(std::string_view code) const {
    return below(programFolder, code.empty() ? kDefaultLanguageCode : code);
}

fs::path Folders::settingsFolder() const {
    return below(userFolder, kProductFolderName);
}

fs::path Folders::settingsFile() const {
    return below(settingsFolder(), kSettingsFileName);
}

fs::path Folders::defaultDataFolder() const {
    return below(settingsFolder(), kDefaultDataFolderName);
}

fs::path Folders::defaultSettingsFolder() const {
    return below(below(programFolder, "ini"), kProductFolderName);
}

fs::path Folders::dataFolder(std::string_view sharedPath) const {
    if (sharedPath.empty()) return defaultDataFolder();
    return withoutTrailingSeparator(fs::path(std::string(sharedPath)));
}

} // namespace ponderix::app
