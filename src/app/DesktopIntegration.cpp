#include "app/DesktopIntegration.h"

#include "base/MarkupText.h"
#include "storage/SafeFile.h"

#include <vector>

namespace fs = std::filesystem;

namespace ponderix::app {

namespace {

constexpr std::string_view kDefaultSection = "[Default Applications]";

// XDG folders must be absolute; a relative value counts as unset.
fs::path xdgFolder(const std::string& value, const std::string& home, std::string_view fallback) {
    if (!value.empty() && fs::path(value).is_absolute()) return fs::path(value);
    if (home.empty() || !fs::path(home).is_absolute()) return {};
    return fs::path(home) / fallback;
}

// A desktop entry's string value: backslashes doubled (the other escapes stand for characters that a
// path of ours never holds, which registerFileType checks).
std::string desktopString(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool isOurDefaultLine(std::string_view line) {
    const auto equals = line.find('=');
    return equals != std::string_view::npos && trimmed(line.substr(0, equals)) == kTrzMimeType;
}

bool holdsLineBreak(const fs::path& path) {
    return path.string().find_first_of("\r\n") != std::string::npos;
}

bool removeFile(const fs::path& file, std::string& error) {
    std::error_code ec;
    fs::remove(file, ec);
    if (ec) error = file.string() + ": " + ec.message();
    return !ec;
}

} // namespace

fs::path hicolorIcon(const fs::path& dataHome, std::string_view size, std::string_view context,
                     std::string_view fileName) {
    return dataHome / "icons" / "hicolor" / size / context / fileName;
}

DesktopFiles desktopFiles(const DesktopEnvironment& environment) {
    DesktopFiles files;
    files.dataHome = xdgFolder(environment.xdgDataHome, environment.home, ".local/share");
    const fs::path configHome = xdgFolder(environment.xdgConfigHome, environment.home, ".config");
    if (!files.dataHome.empty()) {
        files.mimePackage = files.dataHome / "mime" / "packages" / "ponderix-trz.xml";
        files.mimeIcon =
            hicolorIcon(files.dataHome, "scalable", "mimetypes", std::string(kTrzMimeIcon) + ".svg");
        files.desktopEntry = files.dataHome / "applications" / kDesktopFileName;
    }
    if (!configHome.empty()) files.mimeApps = configHome / "mimeapps.list";
    return files;
}

std::string mimePackageText(std::string_view description) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    text += "  <mime-type type=\"" + std::string(kTrzMimeType) + "\">\n";
    text += "    <comment>" + base::markupEscaped(description) + "</comment>\n";
    text += "    <icon name=\"" + std::string(kTrzMimeIcon) + "\"/>\n";
    text += "    <glob pattern=\"*.trz\"/>\n";
    text += "  </mime-type>\n</mime-info>\n";
    return text;
}

std::string desktopExecArgument(std::string_view argument) {
    constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string out;
    const bool quoted = argument.empty() || argument.find_first_of(kReserved) != std::string_view::npos;
    if (quoted) out += '"';
    for (char c : argument) {
        if (c == '%') {
            out += "%%"; // a literal percent sign, not a field code
            continue;
        }
        if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
        out += c;
    }
    if (quoted) out += '"';
    return desktopString(out);
}

std::string desktopEntryText(const fs::path& executable, const fs::path& icon) {
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Ponderix professional\n";
    text += "Exec=" + desktopExecArgument(executable.string()) + " %f\n";
    text += "Icon=" + desktopString(icon.string()) + "\n";
    text += "MimeType=" + std::string(kTrzMimeType) + ";\n";
    text += "Terminal=false\n"
            "Categories=Office;Engineering;\n";
    return text;
}

std::string mergedMimeApps(std::string_view existing, bool add) {
    const std::string ours = std::string(kTrzMimeType) + "=" + std::string(kDesktopFileName);
    std::vector<std::string> out;
    bool inDefault = false;
    bool placed = false;
    for (std::string_view line : splitLines(existing)) {
        const std::string_view bare = trimmed(line);
        if (bare.starts_with('[')) inDefault = bare == kDefaultSection;
        if (inDefault && isOurDefaultLine(line)) continue; // replaced below, or removed
        out.emplace_back(line);
        if (add && inDefault && bare == kDefaultSection && !placed) {
            out.push_back(ours);
            placed = true;
        }
    }
    if (add && !placed) {
        if (!out.empty() && !trimmed(out.back()).empty()) out.emplace_back();
        out.emplace_back(kDefaultSection);
        out.push_back(ours);
    }
    // Nothing left but empty lines and section headers: the file has no content of its own.
    bool content = false;
    for (const std::string& line : out) {
        const std::string_view bare = trimmed(line);
        if (!bare.empty() && !bare.starts_with('[')) content = true;
    }
    if (!content) return {};
    std::string text;
    for (const std::string& line : out)
        text += line + "\n";
    return text;
}

bool registerFileType(const DesktopFiles& files, const FileTypeRegistration& registration,
                      std::string& error) {
    if (!files.valid()) {
        error = "no home folder";
        return false;
    }
    if (holdsLineBreak(registration.executable) || holdsLineBreak(registration.appIcon)) {
        error = "the program path holds a line break";
        return false;
    }
    std::string icon;
    if (storage::readWholeFile(registration.appIcon, icon) != storage::ReadStatus::Ok) {
        error = registration.appIcon.string() + ": cannot be read";
        return false;
    }
    std::string mimeApps;
    if (storage::readWholeFile(files.mimeApps, mimeApps) == storage::ReadStatus::Error) {
        error = files.mimeApps.string() + ": cannot be read";
        return false;
    }
    const std::pair<fs::path, std::string> writes[] = {
        {files.mimePackage, mimePackageText(registration.description)},
        {files.mimeIcon, icon},
        {files.desktopEntry, desktopEntryText(registration.executable, registration.appIcon)},
        {files.mimeApps, mergedMimeApps(mimeApps, true)},
    };
    for (const auto& [file, bytes] : writes) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        std::string reason;
        if (!storage::writeFileReplacing(file, bytes, &reason)) {
            error = file.string() + ": " + reason;
            return false;
        }
    }
    return true;
}

bool unregisterFileType(const DesktopFiles& files, std::string& error) {
    if (!files.valid()) {
        error = "no home folder";
        return false;
    }
    bool ok = removeFile(files.mimePackage, error) && removeFile(files.mimeIcon, error) &&
              removeFile(files.desktopEntry, error);
    std::string mimeApps;
    const storage::ReadStatus status = storage::readWholeFile(files.mimeApps, mimeApps);
    if (status == storage::ReadStatus::Error) {
        error = files.mimeApps.string() + ": cannot be read";
        return false;
    }
    if (status == storage::ReadStatus::NotFound) return ok;
    const std::string merged = mergedMimeApps(mimeApps, false);
    if (merged.empty()) return removeFile(files.mimeApps, error) && ok;
    if (merged != mimeApps && !storage::writeFileReplacing(files.mimeApps, merged, &error)) return false;
    return ok;
}

} // namespace ponderix::app
