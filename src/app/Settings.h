#pragma once
// The per-user settings and their file "ktr.ini" in the settings folder.
//
// The file is positional: one line per setting (or group of values), always in the order of the members
// below, each line a key text ending in ":," followed by double-quoted values separated by commas, in
// Windows-1252 with CR LF. The key texts only label the lines for a human reader; reading never looks
// them up. Reading fills a Settings from the lines in order (a file of an older version lacks the first,
// version line and the last line); writing writes all 49 lines back in the same order through a safe
// replace, so a failed write leaves the previous file untouched. One table in Settings.cpp lists the
// lines (key text, kind of value, member, number of values); the reader and the writer both walk it, so
// a new setting is one new row there.
//
// The password of the database settings is kept as an Argon2id hash string (libsodium), never as the
// typed text. A value that is not a hash (a file of an older version stored the typed text) is still
// accepted by checkPassword and is replaced by its hash when the settings are next written.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace ponderix::app {

struct Folders;

inline constexpr std::string_view kSettingsFileVersion = "7000045";    // the version this program writes
inline constexpr std::string_view kVersionlessFileVersion = "6000169"; // a file without the version line
inline constexpr double kFirstVersionWithUpdateCheck = 6000170;

inline constexpr int kPartsListColumns = 55;       // parts-list grid columns held in the settings
inline constexpr int kPartsListWidthEntries = 100; // entries 0..99; columns 1..55 are stored
inline constexpr int kMaterialColumns = 10;        // material grid columns 1..10
inline constexpr int kFavouriteSlots = 5;
inline constexpr int kMaterialCells = 8; // the cells of a material record

using MaterialCells = std::array<std::string, kMaterialCells>;

struct Settings {
    std::string fileVersion{kSettingsFileVersion}; // the version of the file read ("ktr-version:,")
    int runs = 0;                                  // "runs:,"
    std::string language{"ger"};                   // "language:,"
    int decimal = 3;                               // "decimal:,"  0..7, 7 unrounded
    std::string shared_path;                       // "shared_path:,"  the `DataFolder`
    std::string trz_path;                          // "trz_path:,"
    std::string user_pw;                           // "user_pw:,"  empty, a hash, or an older plain text
    int mode_db = 0;                               // "mode_db:,"  `DatabaseAccessMode`
    int mode_trz = 0;                              // "mode_trz:,"  `PartsListAccessMode`
    std::array<std::string, 4> recent;             // "recent_1:," .. "recent_4:,", most recent first
    bool loadlast = false;                         // "loadlast:,"
    bool mainmax = false;                          // "mainmax:,"
    int mainwidth = 12555;                         // "mainwidth:,"  twips
    int mainheight = 9930;                         // "mainheight:,"  twips
    int imc_bgcol = 0;                             // "imc_bgcol:,"  colour scheme 0..5
    // "trz_gcwmin1:," .. "trz_gcwmin6:," and "trz_gcw1:," .. "trz_gcw6:,": indexed by column 1..55.
    std::array<int, kPartsListWidthEntries> trz_gcwmin{};
    std::array<int, kPartsListWidthEntries> trz_gcw{};
    bool matmax = false;                                 // "matmax:,"
    int matwidth = 12000;                                // "matwidth:,"  twips
    int matheight = 8000;                                // "matheight:,"  twips
    std::array<int, kMaterialColumns + 1> mat_gcw{};     // "mat_gcw1:,"  indexed by column 1..10
    std::array<MaterialCells, kFavouriteSlots> matfav{}; // "matfav_1:," .. "matfav_5:,"
    bool mat_dc_edit = false;                            // "mat_dc_edit:,"
    bool link_trz = false;                               // "link_trz:,"
    int decimal_ac = 3;                                  // "decimal_ac:,"  0..7, 7 unrounded
    std::string trzsetcopy{"11111111111111111111"};      // "trzsetcopy:,"  20 flags
    std::string trzsetprint{"1111111111111111111"};      // "trzsetprint:,"  19 flags
    bool bWizSetAutokgm = true;                          // "bWizSetAutokgm:,"
    bool bWizSetAutoAktiv = true;                        // "bWizSetAutoAktiv:,"
    bool bWizSetAutoPriceUnit = true;                    // "bWizSetAutoPriceUnit:,"
    bool bSetAutoCurrency = false;                       // "bSetAutoCurrency:,"
    bool bSetAutoUpdateCheck = false;                    // "bSetAutoUpdateCheck:,"

    Settings();

    // Stores the hash of `plain` (an empty password is stored as the empty text: no password). Returns
    // false, leaving the stored password unchanged, when the hash could not be made (out of memory).
    bool setPassword(std::string_view plain);
    // True when `typed` is the password: the empty entry matches an empty stored password; a hash is
    // verified; a plain text from an older file is compared exactly.
    bool checkPassword(std::string_view typed) const;
    // True when user_pw holds a password hash.
    bool passwordIsHashed() const;
    // Replaces a plain-text password from an older file by its hash; false when hashing failed.
    bool hashPlainPassword();

    bool operator==(const Settings&) const = default;
};

// Reads the settings file. Returns false, leaving `settings` unchanged, when the file cannot be read.
bool readSettings(const std::filesystem::path& file, const Folders& folders, Settings& settings);

// Fills `settings` from the bytes of a settings file (never fails; absent lines keep the defaults of
// Settings, absent values of a present line read as 0, off or empty). An empty "shared_path:," becomes
// the default data folder of `folders`.
Settings parseSettings(std::string_view bytes, const Folders& folders);

// The bytes of the settings file for `settings`: an empty shared path is written as the program folder's
// "user" folder, an empty parts-list folder as the documents folder. The password is written as it is
// held; writeSettings hashes a plain one first.
std::string settingsFileBytes(const Settings& settings, const Folders& folders);

// Writes the settings file, replacing it safely; a plain-text password is hashed first (in `settings`
// too). Returns false, with the reason in `error`, when the file could not be written; the previous file
// is then unchanged.
bool writeSettings(const std::filesystem::path& file, const Folders& folders, Settings& settings,
                   std::string* error = nullptr);

} // namespace ponderix::app
