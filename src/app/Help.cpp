/*
 * Opens the manual of the run's language or the configured home page through the desktop opener.
 * openDocument checks the file that documentPath names and turns each of its two failures into its
 * own message, whereas openHomePage reports failure only by returning false. Path and address are
 * not kept here but asked for again at each call.
 */
#include "app/Help.h"

#include "app/AddressFile.h"
#include "app/Workspace.h"
#include "base/Message.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace ponderix::app {

std::filesystem::path helpDocumentPath(const std::filesystem::path& languageFolder,
                                       std::string_view languageCode) {
    return languageFolder / ("ktr_" + std::string(languageCode) + ".pdf");
}

base::Message noHelpViewerMessage() {
    return base::Message(kHelpMessage, base::MessageIcon::Warning).line(1);
}

base::Message missingHelpDocumentMessage(const std::filesystem::path& document) {
    return base::Message(kHelpMessage, base::MessageIcon::Warning).line(2).text(document.string());
}

std::string readHomePageAddress(const Folders& folders) {
    std::string address = readAddressFile(folders, kHomePageFileName);
    const auto startsWith = [&address](std::string_view scheme) {
        return address.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), address.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    if (!startsWith("http://") && !startsWith("https://")) address.clear();
    return address;
}

Help::Help(const Workspace& workspace, base::Asker& asker, DesktopOpener& opener)
    : ws_(workspace), asker_(asker), opener_(opener) {}

std::filesystem::path Help::documentPath() const {
    const std::string& code = ws_.language().empty() ? ws_.settings.language : ws_.language();
    return helpDocumentPath(ws_.languageFolder(), code);
}

bool Help::openDocument() const {
    const std::filesystem::path document = documentPath();
    // With an error code passed, a path that cannot be checked counts as missing instead of
    // throwing.
    std::error_code ec;
    // A viewer started on a missing file would only show its own error, or nothing at all.
    if (!std::filesystem::is_regular_file(document, ec)) {
        asker_.ask(missingHelpDocumentMessage(document));
        return false;
    }
    if (opener_.openDocument(document)) return true;
    asker_.ask(noHelpViewerMessage());
    return false;
}

std::string Help::homePageAddress() const {
    return readHomePageAddress(ws_.folders);
}

bool Help::openHomePage() const {
    const std::string address = homePageAddress();
    return !address.empty() && opener_.openAddress(address);
}

} // namespace ponderix::app
