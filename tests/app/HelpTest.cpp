// The help document of the run's language and the home page: which file or address goes to the
// desktop, and message 905 when the document is missing or nothing could be started for it.

#include "app/Help.h"

#include "app/Workspace.h"
#include "base/Message.h"
#include "base/Platform.h"
#include "storage/SafeFile.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedAsker.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace ponderix::app {
namespace {

namespace fs = std::filesystem;

using test::RecordingOpener;

// A program folder with the German and English language folders (language texts copied from the
// installation) and a user folder, in a temporary folder.
struct Installation {
    test::TempDir dir;
    base::FixedPlatform platform;
    test::ScriptedAsker asker;
    RecordingOpener opener;
    fs::path program = dir / "program";

    Installation() {
        platform.appData = dir / "user";
        for (const char* code : {"ger", "eng"}) {
            fs::create_directories(program / code);
            fs::copy_file(fs::path(PONDERIX_SOURCE_DIR) / "data" / code / "ktr.txt",
                          program / code / "ktr.txt");
        }
        fs::create_directories(program / "ini" / "Ponderix");
    }
    void writeDocument(const fs::path& file) const {
        ASSERT_TRUE(storage::writeFileReplacing(file, "%PDF-1.4\n"));
    }
};

TEST(HelpTest, DocumentIsKtrAndTheLanguageCodeInTheLanguageFolder) {
    EXPECT_EQ(helpDocumentPath("/opt/ponderix/ger", "ger"), fs::path("/opt/ponderix/ger/ktr_ger.pdf"));
    EXPECT_EQ(helpDocumentPath("/opt/ponderix/eng", "eng"), fs::path("/opt/ponderix/eng/ktr_eng.pdf"));
}

TEST(HelpTest, OpensTheDocumentOfTheRunsLanguage) {
    struct Case {
        const char* setting; // "language:," of the settings
        const char* folder;  // the language folder of the run
    };
    // a language without a folder runs in German, and so does its help
    for (const Case c : {Case{"ger", "ger"}, Case{"eng", "eng"}, Case{"fra", "ger"}}) {
        SCOPED_TRACE(c.setting);
        Installation in;
        Workspace ws(in.platform, in.program);
        ws.settings.language = c.setting;
        ASSERT_TRUE(ws.readLanguageTexts());
        const fs::path document = in.program / c.folder / ("ktr_" + std::string(c.folder) + ".pdf");
        in.writeDocument(document);
        const Help help(ws, in.asker, in.opener);
        EXPECT_EQ(help.documentPath(), document);
        EXPECT_TRUE(help.openDocument());
        EXPECT_EQ(in.opener.documents, std::vector<fs::path>{document});
        EXPECT_TRUE(in.asker.messages().empty());
    }
}

TEST(HelpTest, Message905WhenNothingCanOpenTheDocumentOrItIsMissing) {
    Installation in;
    Workspace ws(in.platform, in.program);
    ws.settings.language = "eng";
    ASSERT_TRUE(ws.readLanguageTexts());
    const Help help(ws, in.asker, in.opener);
    const fs::path document = in.program / "eng" / "ktr_eng.pdf";

    // missing: nothing is started, the message names the file
    EXPECT_FALSE(help.openDocument());
    EXPECT_TRUE(in.opener.documents.empty());
    ASSERT_EQ(in.asker.numbers(), std::vector<int>{905});
    EXPECT_EQ(in.asker.messages()[0].icon(), base::MessageIcon::Warning);
    EXPECT_EQ(in.asker.messages()[0].body(&ws.texts), "The help file was not found: " + document.string());

    // there, but no program starts for it
    in.asker.clearMessages();
    in.writeDocument(document);
    in.opener.starts = false;
    EXPECT_FALSE(help.openDocument());
    EXPECT_EQ(in.opener.documents, std::vector<fs::path>{document});
    ASSERT_EQ(in.asker.numbers(), std::vector<int>{905});
    EXPECT_EQ(in.asker.messages()[0].body(&ws.texts),
              "No program for showing the help file (PDF) is installed.");

    // a folder of that name is no document either
    in.asker.clearMessages();
    fs::remove(document);
    fs::create_directory(document);
    EXPECT_FALSE(help.openDocument());
    EXPECT_EQ(in.opener.documents.size(), 1u);
    EXPECT_EQ(in.asker.numbers(), std::vector<int>{905});
}

TEST(HelpTest, HomePageComesFromTheSettingsTemplateAndIsOffWhenEmpty) {
    Installation in;
    Workspace ws(in.platform, in.program);
    const Help help(ws, in.asker, in.opener);
    EXPECT_EQ(help.homePageAddress(), "");
    EXPECT_FALSE(help.openHomePage());
    EXPECT_TRUE(in.opener.addresses.empty()) << "nothing is opened without an address";

    ASSERT_TRUE(storage::writeFileReplacing(ws.folders.defaultSettingsFolder() / "homepage.txt",
                                            "\r\n https://www.example.org/ponderix \r\n"));
    EXPECT_EQ(help.homePageAddress(), "https://www.example.org/ponderix");
    EXPECT_TRUE(help.openHomePage());
    EXPECT_EQ(in.opener.addresses, std::vector<std::string>{"https://www.example.org/ponderix"});
    in.opener.starts = false;
    EXPECT_FALSE(help.openHomePage());

    // only a web address is a home page
    for (const char* address : {"HTTPS://www.example.org/", "http://intranet/ponderix"}) {
        ASSERT_TRUE(
            storage::writeFileReplacing(ws.folders.defaultSettingsFolder() / "homepage.txt", address));
        EXPECT_EQ(help.homePageAddress(), address);
    }
    for (const char* address :
         {"file:///etc/passwd", "www.example.org", "mailto:info@example.org", "https://"}) {
        ASSERT_TRUE(
            storage::writeFileReplacing(ws.folders.defaultSettingsFolder() / "homepage.txt", address));
        EXPECT_EQ(help.homePageAddress(), "") << address;
    }
}

TEST(HelpTest, InstalledTemplateHoldsNoHomePage) {
    Folders folders;
    folders.programFolder = fs::path(PONDERIX_SOURCE_DIR) / "data";
    ASSERT_TRUE(fs::exists(folders.defaultSettingsFolder() / "homepage.txt"));
    EXPECT_EQ(readHomePageAddress(folders), "");
}

} // namespace
} // namespace ponderix::app
