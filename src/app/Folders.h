#pragma once
// The folders of the program, all derived from the program folder and two platform folders.
//
//   ProgramFolder                      read-only installation tree (language folders, gfx, rdx, ini)
//   ProgramFolder/<language code>      ktr.txt, body descriptions, unit tables, type tables
//   UserFolder = <app data>/BRANOVIS   per-user files
//   UserFolder/Ponderix                the settings file ktr.ini
//   UserFolder/Ponderix/RDB            the data tables when no shared folder is set
//   DataFolder                         the "shared_path:," setting, else the default data folder
//   documents folder                   first folder offered for parts-list files
//
// A folder that cannot be determined (the platform has no application-data folder, say) is an empty path,
// and so is every folder derived from it; callers test empty() rather than creating relative folders.
// Folder paths never end with a separator.

#include <filesystem>
#include <string_view>

namespace ponderix::base {
class Platform;
} // namespace ponderix::base

namespace ponderix::app {

inline constexpr std::string_view kMakerFolderName = "BRANOVIS";
inline constexpr std::string_view kProductFolderName = "Ponderix";
inline constexpr std::string_view kDefaultDataFolderName = "RDB";
inline constexpr std::string_view kSettingsFileName = "ktr.ini";
inline constexpr std::string_view kDefaultLanguageCode = "ger";

struct Folders {
    std::filesystem::path programFolder;
    std::filesystem::path userFolder;      // `UserFolder`
    std::filesystem::path documentsFolder; // the user's documents folder

    // Takes the application-data and documents folders from the platform.
    static Folders determine(const base::Platform& platform, const std::filesystem::path& programFolder);

    // ProgramFolder/<code>; an empty code selects the German folder.
    std::filesystem::path languageFolder(std::string_view code) const;
    std::filesystem::path settingsFolder() const;    // UserFolder/Ponderix
    std::filesystem::path settingsFile() const;      // UserFolder/Ponderix/ktr.ini
    std::filesystem::path defaultDataFolder() const; // UserFolder/Ponderix/RDB
    // ProgramFolder/ini/Ponderix: copied to the settings folder at a user's first start.
    std::filesystem::path defaultSettingsFolder() const;
    // `DataFolder`: the shared path of the settings, or the default data folder when that is empty.
    std::filesystem::path dataFolder(std::string_view sharedPath) const;
};

// Removes trailing separators (but keeps a lone root "/"), so that folder names never end with one.
std::filesystem::path withoutTrailingSeparator(const std::filesystem::path& folder);

} // namespace ponderix::app
