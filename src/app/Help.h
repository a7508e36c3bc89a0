#pragma once
// The help document and the maker's home page: which file or address they are, what is shown when they
// cannot be opened, and the one place every window's help command goes through.
//
// The help document is the user manual of the run's language: "ktr_" + language code + ".pdf" in the
// language folder (ProgramFolder/ger/ktr_ger.pdf). It is opened with the desktop's program for PDF
// documents. When the document is missing, message 905 says so with its path (line 2) and nothing is
// started; when the desktop cannot start a program for it, message 905 line 1 says that no PDF viewer is
// there.
//
// The home page address is set per installation in the small file "homepage.txt" of the settings
// template (ProgramFolder/ini/Ponderix), read as the version-check address is: the user's copy first,
// then the installation's. Only a web address ("http://" or "https://") counts: an empty or missing
// address, or one of another kind (a local file, a program's own scheme), leaves the home page command
// off.
//
// Flow: the main window owns one Help for the whole run with the desktop's opener (DesktopOpener); the
// main window's F1, "btnHelp" and "mnuHelpContents", and the help commands of the material selection,
// the wizard, the area calculator and the tolerance calculator all call `openDocument`. Window tests
// give an opener that records what would be opened.

#include <filesystem>
#include <string>
#include <string_view>

namespace ponderix::base {
class Asker;
class Message;
} // namespace ponderix::base

namespace ponderix::app {

struct Folders;
class Workspace;

inline constexpr std::string_view kHomePageFileName = "homepage.txt";
inline constexpr int kHelpMessage = 905;

// Opens files and addresses with the desktop's programs for them.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // Starts the desktop's program for the type of `file`; false when none could be started.
    virtual bool openDocument(const std::filesystem::path& file) = 0;
    // Shows a web address in the desktop's browser; false when none could be started.
    virtual bool openAddress(const std::string& address) = 0;
};

// The help document of language `languageCode` in its language folder: <folder>/ktr_<code>.pdf.
std::filesystem::path helpDocumentPath(const std::filesystem::path& languageFolder,
                                       std::string_view languageCode);

// Message 905: no program could be started for the help document (line 1; warning icon).
base::Message noHelpViewerMessage();
// Message 905: the help document is not there (line 2 and its path; warning icon).
base::Message missingHelpDocumentMessage(const std::filesystem::path& document);

// The configured home page address: the user's settings folder first, then the installation's
// template; "" when neither holds a web address.
std::string readHomePageAddress(const Folders& folders);

class Help {
public:
    Help(const Workspace& workspace, base::Asker& asker, DesktopOpener& opener);

    // The help document of the run's language.
    std::filesystem::path documentPath() const;
    // Opens the help document; message 905 when it is missing or no program could be started for it.
    // True when a program was started.
    bool openDocument() const;

    // The home page address of this installation ("" when none is configured).
    std::string homePageAddress() const;
    // Shows the home page in the browser; false when no address is configured or no browser started.
    bool openHomePage() const;

private:
    const Workspace& ws_;
    base::Asker& asker_;
    DesktopOpener& opener_;
};

} // namespace ponderix::app
