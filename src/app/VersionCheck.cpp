#include "app/VersionCheck.h"

#include "app/AddressFile.h"

namespace ponderix::app {

std::string parseVersionAddress(std::string_view fileBytes) {
    return parseAddressFile(fileBytes);
}

std::string readVersionAddress(const Folders& folders) {
    return readAddressFile(folders, kVersionAddressFileName);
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
