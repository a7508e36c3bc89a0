#pragma once
// The registration of the parts-list file type ".trz" with the user's desktop, after the freedesktop.org
// rules: a shared-mime-info package that maps "*.trz" to the program's MIME type with an icon, a desktop
// entry that starts the program with the file, and the program as the type's default application in
// mimeapps.list. Everything lies below the user's home (XDG_DATA_HOME, XDG_CONFIG_HOME or their defaults
// ~/.local/share and ~/.config), so no administrator rights are needed, and deleting the files (and the
// one line in mimeapps.list) undoes it.
//
// The window layer runs update-mime-database and update-desktop-database afterwards when they exist; the
// desktop reads the files without them too, only later.
//
// A system installation puts the same files, with the same names, into the system's data folder (the
// packaging tool writes them with these functions), so that a per-user registration only repeats it.

#include <filesystem>
#include <string>
#include <string_view>

namespace ponderix::app {

inline constexpr std::string_view kTrzMimeType = "application/x-ponderix-trz";
inline constexpr std::string_view kTrzMimeIcon = "application-x-ponderix-trz";
inline constexpr std::string_view kDesktopFileName = "ponderix.desktop";
inline constexpr std::string_view kTrzDescription = "Ponderix PartsList";
// The program's icon in the icon theme of a system installation (a per-user registration names the
// icon file of the installation tree instead, wherever that lies).
inline constexpr std::string_view kAppIconName = "ponderix";

// The environment values that decide the folders; empty when not set.
struct DesktopEnvironment {
    std::string home;          // HOME
    std::string xdgDataHome;   // XDG_DATA_HOME
    std::string xdgConfigHome; // XDG_CONFIG_HOME
};

// The files of the registration.
struct DesktopFiles {
    std::filesystem::path dataHome;     // XDG_DATA_HOME or ~/.local/share
    std::filesystem::path mimePackage;  // <data>/mime/packages/ponderix-trz.xml
    std::filesystem::path mimeIcon;     // <data>/icons/hicolor/scalable/mimetypes/<icon>.svg
    std::filesystem::path desktopEntry; // <data>/applications/ponderix.desktop
    std::filesystem::path mimeApps;     // <config>/mimeapps.list

    std::filesystem::path mimeFolder() const { return dataHome / "mime"; }
    std::filesystem::path applicationsFolder() const { return dataHome / "applications"; }
    // Without a home (and without absolute XDG folders) there is nowhere to register.
    bool valid() const { return !dataHome.empty() && !mimeApps.empty(); }
};

// An icon of the hicolor theme below a data folder: <data>/icons/hicolor/<size>/<context>/<fileName>,
// `size` "scalable" or "48x48" and so on, `context` "apps" or "mimetypes".
std::filesystem::path hicolorIcon(const std::filesystem::path& dataHome, std::string_view size,
                                  std::string_view context, std::string_view fileName);

// The files for an environment. An XDG value that is not an absolute path is ignored, as the
// freedesktop.org base directory rules say.
DesktopFiles desktopFiles(const DesktopEnvironment& environment);

// The shared-mime-info package: the type, its description, its icon and the glob "*.trz".
std::string mimePackageText(std::string_view description);

// The desktop entry of the program: `executable` started with the file ("%f"), `icon` its icon file.
std::string desktopEntryText(const std::filesystem::path& executable, const std::filesystem::path& icon);

// One argument of a desktop entry's Exec key, quoted where the rules ask for it.
std::string desktopExecArgument(std::string_view argument);

// mimeapps.list with the program as the default application of the .trz type (`add`) or without that
// entry (!`add`). Every other line is kept as it stands.
std::string mergedMimeApps(std::string_view existing, bool add);

struct FileTypeRegistration {
    std::filesystem::path executable; // the running program
    std::filesystem::path appIcon;    // the program's icon in the installation (SVG)
    std::string description;          // the type's description
};

// Writes the registration's files. Returns false with the reason in `error` when one cannot be written.
bool registerFileType(const DesktopFiles& files, const FileTypeRegistration& registration,
                      std::string& error);

// Removes the registration's files and the default-application line; mimeapps.list is removed when the
// registration had created it and nothing else is left in it.
bool unregisterFileType(const DesktopFiles& files, std::string& error);

} // namespace ponderix::app
