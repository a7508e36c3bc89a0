/*
 * Checks how the program's folders are derived from a platform object and the program folder, and
 * how the system platform takes its answers from the environment. The Folders tests use a fixed
 * platform with set values, so they do not depend on the machine. The SystemPlatform tests point
 * HOME and the XDG variables at other places through ScopedEnv, which puts the former values back
 * when its scope ends. The rules for user-dirs.dirs are tested on plain strings, without a file.
 * The environment belongs to the whole process, so these tests must not run at the same time in
 * several threads.
 */
#include "app/Folders.h"
#include "app/SystemPlatform.h"
#include "base/Platform.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace ponderix::app {
namespace {

namespace fs = std::filesystem;

// Sets (or unsets, with nullopt) an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before the change, because setenv may invalidate the pointer
        // getenv returned. A variable that was not set leaves old_ without a value, which is not
        // the same as one set to an empty text.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Objects for the same variable can be nested: they are destroyed in reverse order, so each
    // one restores what it found.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly over a value set in between.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object. The tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Folders, DerivedFromTheProgramFolderAndThePlatform) {
    base::FixedPlatform platform;
    platform.appData = "/home/anna/.local/share/"; // a trailing separator must not survive
    platform.documents = "/home/anna/Documents/";
    const Folders folders = Folders::determine(platform, "/opt/ponderix/");

    EXPECT_EQ(folders.programFolder, fs::path("/opt/ponderix"));
    EXPECT_EQ(folders.userFolder, fs::path("/home/anna/.local/share/BRANOVIS"));
    EXPECT_EQ(folders.documentsFolder, fs::path("/home/anna/Documents"));
    EXPECT_EQ(folders.settingsFolder(), fs::path("/home/anna/.local/share/BRANOVIS/Ponderix"));
    EXPECT_EQ(folders.settingsFile(), fs::path("/home/anna/.local/share/BRANOVIS/Ponderix/ktr.ini"));
    EXPECT_EQ(folders.defaultDataFolder(), fs::path("/home/anna/.local/share/BRANOVIS/Ponderix/RDB"));
    EXPECT_EQ(folders.defaultSettingsFolder(), fs::path("/opt/ponderix/ini/Ponderix"));
    EXPECT_EQ(folders.languageFolder("eng"), fs::path("/opt/ponderix/eng"));
    // An empty language code falls back to the folder "ger".
    EXPECT_EQ(folders.languageFolder(""), fs::path("/opt/ponderix/ger"));

    // An empty setting selects the default data folder. A set one is used as it is, without
    // BRANOVIS or RDB appended, and loses only its trailing separator.
    EXPECT_EQ(folders.dataFolder(""), folders.defaultDataFolder());
    EXPECT_EQ(folders.dataFolder("/srv/share/ponderix/"), fs::path("/srv/share/ponderix"));
}

TEST(Folders, UndeterminedPlatformFoldersGiveEmptyPathsNotRelativeOnes) {
    base::FixedPlatform platform; // no application-data and no documents folder
    const Folders folders = Folders::determine(platform, "/opt/ponderix");
    // Appending names to an empty base would give a relative path such as BRANOVIS/Ponderix, which
    // would be resolved against the current directory. So each path derived from the missing
    // folder has to be empty as well.
    EXPECT_TRUE(folders.userFolder.empty());
    EXPECT_TRUE(folders.documentsFolder.empty());
    EXPECT_TRUE(folders.settingsFolder().empty());
    EXPECT_TRUE(folders.settingsFile().empty());
    EXPECT_TRUE(folders.defaultDataFolder().empty());
    EXPECT_TRUE(folders.dataFolder("").empty());
    // A shared folder does not depend on the user folder.
    EXPECT_EQ(folders.dataFolder("/srv/share"), fs::path("/srv/share"));
}

TEST(SystemPlatform, ApplicationDataFolderFollowsXdgDataHome) {
    test::TempDir home;
    ScopedEnv homeVar("HOME", home.path().string());
    {
        ScopedEnv data("XDG_DATA_HOME", "/var/tmp/xdg-data");
        EXPECT_EQ(SystemPlatform().applicationDataFolder(), fs::path("/var/tmp/xdg-data"));
    }
    // Unset, empty and relative values all count as unusable and lead to $HOME/.local/share.
    for (const auto& unusable : {std::optional<std::string>(), std::optional<std::string>(""),
                                 std::optional<std::string>("rel/dir")}) {
        ScopedEnv data("XDG_DATA_HOME", unusable);
        EXPECT_EQ(SystemPlatform().applicationDataFolder(), home.path() / ".local" / "share")
            << "XDG_DATA_HOME=" << unusable.value_or("<unset>");
    }
    // The user folder is built on it.
    ScopedEnv data("XDG_DATA_HOME", "/var/tmp/xdg-data");
    EXPECT_EQ(Folders::determine(SystemPlatform(), "/opt/p").userFolder,
              fs::path("/var/tmp/xdg-data/BRANOVIS"));
}

TEST(SystemPlatform, DocumentsFolderFromUserDirsFileElseHome) {
    test::TempDir home;
    test::TempDir config;
    ScopedEnv homeVar("HOME", home.path().string());
    ScopedEnv configVar("XDG_CONFIG_HOME", config.path().string());

    // Both temporary folders are still empty here, so the home folder itself is the answer.
    EXPECT_EQ(SystemPlatform().documentsFolder(), home.path()) << "no user-dirs.dirs";

    config.write("user-dirs.dirs", "# written by xdg-user-dirs-update\n"
                                   "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                   "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(SystemPlatform().documentsFolder(), home.path() / "Dokumente");

    // Without XDG_CONFIG_HOME the file is looked for in $HOME/.config.
    ScopedEnv noConfig("XDG_CONFIG_HOME", std::nullopt);
    // The inner object hides the variable set by configVar. It is destroyed first, so configVar
    // still restores the original value last.
    fs::create_directories(home.path() / ".config");
    home.write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/data/docs\"\n");
    EXPECT_EQ(SystemPlatform().documentsFolder(), fs::path("/data/docs"));
}

TEST(SystemPlatform, UserDirsGrammar) {
    const fs::path home = "/home/b";
    struct Case {
        const char* text;
        const char* expected;
    };
    // The expected text is empty where the line is unusable. Blanks around the key and the equals
    // sign and a trailing carriage return are ignored, a backslash lets a quote stand inside the
    // value, and of two assignments the later one wins.
    const Case cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Docs\"", "/home/b/Docs"},
        {"  XDG_DOCUMENTS_DIR = \"$HOME/Docs\"\r\n", "/home/b/Docs"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"", "/home/b/"},
        {"XDG_DOCUMENTS_DIR=\"$HOME\"", "/home/b"},
        {"XDG_DOCUMENTS_DIR=\"/mnt/My \\\"Docs\\\"\"", "/mnt/My \"Docs\""},
        {"XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"", "/home/b/B"},
        {"XDG_DOCUMENTS_DIR=\"Docs\"", ""},             // relative: unusable
        {"XDG_DOCUMENTS_DIR=\"$HOME/unterminated", ""}, // no closing quote
        {"# XDG_DOCUMENTS_DIR=\"$HOME/Docs\"", ""},     // a comment
        {"XDG_DOCUMENTS_DIRS=\"$HOME/Docs\"", ""},      // another key
        {"XDG_DOCUMENTS_DIR=$HOME/Docs", ""},           // not quoted
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(documentsFolderFromUserDirs(c.text, home), fs::path(c.expected)) << c.text;
    // Without a home folder $HOME has no value, so the result is empty and not "/Docs".
    EXPECT_EQ(documentsFolderFromUserDirs("XDG_DOCUMENTS_DIR=\"$HOME/Docs\"", fs::path()), fs::path());
}

TEST(SystemPlatform, NamesAndDate) {
    {
        ScopedEnv user("USER", "mueller");
        EXPECT_EQ(SystemPlatform().userName(), "mueller");
    }
    {
        ScopedEnv user("USER", std::nullopt); // falls back to the password database
        EXPECT_FALSE(SystemPlatform().userName().empty());
    }
    EXPECT_FALSE(SystemPlatform().computerName().empty());

    // In UTC the local date is the date of the system clock's day count.
    ScopedEnv tz("TZ", "UTC");
    // The C library takes over a changed TZ with tzset, so it has to be called before the local
    // date is asked for.
    tzset();
    const base::Date today = SystemPlatform().today();
    const std::chrono::year_month_day expected{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    EXPECT_EQ(today.year, static_cast<int>(expected.year()));
    // The chrono month and day convert only to unsigned, hence the two casts.
    EXPECT_EQ(today.month, static_cast<int>(static_cast<unsigned>(expected.month())));
    EXPECT_EQ(today.day, static_cast<int>(static_cast<unsigned>(expected.day())));
}

} // namespace
} // namespace ponderix::app
