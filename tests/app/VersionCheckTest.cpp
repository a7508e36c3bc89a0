// The version check's rules: the answer page against the program's version, the request address and the
// configured address of the installation.

#include "app/VersionCheck.h"

#include "app/Folders.h"
#include "storage/SafeFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ponderix::app {
namespace {

std::string line(int number, int j) {
    return "[message " + std::to_string(number) + ", line " + std::to_string(j) + "]";
}

TEST(VersionCheckTest, AnswerPageGivesTheMessageOfTheCheck) {
    const std::string l912 = line(912, 1) + "7.00.0045" + line(912, 2) + "\n" + line(912, 3);
    const std::string shortForm = l912 + "7.01.0003" + line(912, 4) + "\n" + line(912, 5);
    const std::string longForm = l912 + "8.00.0001" + line(912, 4) + "\n" + line(912, 5) + "\n\n" +
                                 line(912, 6) + "\n" + line(912, 7) + "\n" + line(912, 8);
    const std::string current = line(911, 1) + "7.00.0045" + line(911, 2);
    const std::string failed = line(913, 1);
    struct Case {
        std::optional<std::string> page;
        bool manual;
        int number; // 0: no message
        std::string body;
    };
    const Case cases[] = {
        {"<html><body>V7.00.0045V</body></html>", false, 0, ""},
        {"<html><body>V7.00.0045V</body></html>", true, 911, current},
        // the first and the last V of the page enclose the version, whatever lies between
        {"<p>Version</p><b>7.01.0003</b>V", false, 912, ""},
        {"xV7.01.0003Vy", true, 912, shortForm},
        {"xV7.01.0003Vy", false, 912, shortForm},
        {"V8.00.0001V", false, 912, longForm},
        {"only one V here", false, 0, ""},
        {"only one V here", true, 913, failed},
        {"no capital letter vee", true, 913, failed},
        {std::nullopt, false, 0, ""},
        {std::nullopt, true, 913, failed},
        // two adjacent Vs enclose an empty version, which is not the program's: the long form
        {"VV", false, 912, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.value_or("(no answer)") + (c.manual ? " manual" : " at start"));
        const std::optional<base::Message> m = versionAnswerMessage(c.page, "7.00.0045", c.manual);
        ASSERT_EQ(m.has_value(), c.number != 0);
        if (!m) continue;
        EXPECT_EQ(m->number(), c.number);
        EXPECT_EQ(m->icon(), c.number == 911 ? base::MessageIcon::Information : base::MessageIcon::Warning);
        if (!c.body.empty()) {
            EXPECT_EQ(m->body(nullptr), c.body);
        }
    }
    // the first page above that is not given in full: its version is the text between the first and
    // the last V
    EXPECT_EQ(versionAnswerMessage("<p>Version</p><b>7.01.0003</b>V", "7.00.0045", false)->arguments().at(1),
              "ersion</p><b>7.01.0003</b>");
}

TEST(VersionCheckTest, RequestCarriesTheVersionAsQueryKeyV) {
    EXPECT_EQ(versionRequestAddress("https://example.org/version/ktr.php", "7.00.0045"),
              "https://example.org/version/ktr.php?v=7.00.0045");
    EXPECT_EQ(versionRequestAddress("https://example.org/check?product=ktr", "7.00.0045"),
              "https://example.org/check?product=ktr&v=7.00.0045");
}

TEST(VersionCheckTest, AddressComesFromTheUsersCopyElseTheInstallation) {
    test::TempDir dir;
    Folders folders;
    folders.programFolder = dir / "program";
    folders.userFolder = dir / "user";
    std::filesystem::create_directories(folders.defaultSettingsFolder());
    std::filesystem::create_directories(folders.settingsFolder());
    const auto write = [](const std::filesystem::path& file, std::string_view bytes) {
        ASSERT_TRUE(storage::writeFileReplacing(file, bytes));
    };
    EXPECT_EQ(readVersionAddress(folders), "") << "no file anywhere: the check is off";

    write(folders.defaultSettingsFolder() / "vcheck.txt", "\r\n  https://updates.example.org/ktr.php \r\n");
    EXPECT_EQ(readVersionAddress(folders), "https://updates.example.org/ktr.php");

    // the user's copy decides, also when it is empty
    write(folders.settingsFolder() / "vcheck.txt", "");
    EXPECT_EQ(readVersionAddress(folders), "");
    write(folders.settingsFolder() / "vcheck.txt", "http://intranet/ktr\r\nsecond line ignored\r\n");
    EXPECT_EQ(readVersionAddress(folders), "http://intranet/ktr");
}

TEST(VersionCheckTest, InstalledTemplateHoldsAnEmptyAddress) {
    Folders folders;
    folders.programFolder = std::filesystem::path(PONDERIX_SOURCE_DIR) / "data";
    ASSERT_TRUE(std::filesystem::exists(folders.defaultSettingsFolder() / "vcheck.txt"));
    EXPECT_EQ(readVersionAddress(folders), "");
}

} // namespace
} // namespace ponderix::app
