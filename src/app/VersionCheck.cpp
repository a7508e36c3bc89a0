#include "app/VersionCheck.h"

#include "app/Folders.h"
#include "base/Cp1252.h"
#include "storage/SafeFile.h"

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
    return parseVersionAddress(bytes);
}

} // namespace

std::string parseVersionAddress(std::string_view fileBytes) {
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

std::string readVersionAddress(const Folders& folders) {
    std::error_code ec;
    const std::filesystem::path user = folders.settingsFolder() / kVersionAddressFileName;
    // The user's copy decides once it exists, even when it is empty: that is how a user switches it off.
    if (!folders.userFolder.empty() && std::filesystem::exists(user, ec)) return addressIn(user);
    return addressIn(folders.defaultSettingsFolder() / kVersionAddressFileName);
}

std::string versionRequestAddress(std::string_view address, std::string_view version) {
    std::string request(address);
    request += address.find('?') == std::string_view::npos ? "?v=" : "&v=";
    request += version;
    return request;
}

std::optional<base::Message> versionAnswerMessage(const std::optional<std::string>& page,
                                                  std::string_view programVersion, bool manual) {
    using base::Message;
    using base::MessageIcon;
    const auto failed = [manual]() -> std::optional<Message> {
        if (!manual) return std::nullopt;
        return Message(913, MessageIcon::Warning).line(1);
    };
    if (!page) return failed();
    const auto first = page->find('V');
    const auto last = page->rfind('V');
    if (first == std::string::npos || first == last) return failed();
    const std::string newest = page->substr(first + 1, last - first - 1);
    const std::string current(programVersion);
    if (newest == current) {
        if (!manual) return std::nullopt;
        return Message(911, MessageIcon::Information).line(1).text(current).line(2);
    }
    Message m(912, MessageIcon::Warning);
    m.line(1).text(current).line(2).lineBreak().line(3).text(newest).line(4).lineBreak().line(5);
    if (newest.substr(0, 2) != current.substr(0, 2))
        m.lineBreak().lineBreak().line(6).lineBreak().line(7).lineBreak().line(8);
    return m;
}

base::Message noVersionAddressMessage() {
    return base::Message(kNoVersionAddressMessage, base::MessageIcon::Information).line(1);
}

} // namespace ponderix::app
