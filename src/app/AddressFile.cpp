#include "app/AddressFile.h"

#include "app/Folders.h"
#include "base/Cp1252.h"
#include "storage/SafeFile.h"

#include <filesystem>

namespace ponderix::app {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

std::string addressIn(const std::filesystem::path& file) {
    std::string bytes;
    if (storage::readWholeFile(file, bytes) != storage::ReadStatus::Ok) return {};
    return parseAddressFile(bytes);
}

} // namespace

std::string parseAddressFile(std::string_view fileBytes) {
    const std::string text = base::cp1252ToUtf8(fileBytes);
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = trimmed(rest.substr(0, end));
        if (!line.empty()) return std::string(line);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return {};
}

std::string readAddressFile(const Folders& folders, std::string_view fileName) {
    std::error_code ec;
    const std::filesystem::path user = folders.settingsFolder() / fileName;
    if (!folders.userFolder.empty() && std::filesystem::exists(user, ec)) return addressIn(user);
    return addressIn(folders.defaultSettingsFolder() / fileName);
}

} // namespace ponderix::app
