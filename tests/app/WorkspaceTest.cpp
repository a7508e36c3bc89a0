#include "app/Workspace.h"

#include "base/Platform.h"
#include "storage/DataSetFiles.h"
#include "support/ScriptedAsker.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace ponderix;

namespace {

const std::filesystem::path kInstalled = std::filesystem::path(PONDERIX_SOURCE_DIR) / "data";

base::FixedPlatform platformIn(const test::TempDir& home) {
    base::FixedPlatform p;
    p.appData = home / "appdata";
    p.documents = home / "documents";
    return p;
}

// The start-up of the core, as the main window runs it (without the window's steps).
void startUp(app::Workspace& ws, base::Asker& asker) {
    ASSERT_EQ(ws.start(asker), app::StartOutcome::Ready);
}

// The window's steps, recorded in the order the start-up calls them.
struct RecordingWindow : app::StartUpWindow {
    double dpi = 96.0;
    std::function<void()> atIntro; // looks at the start while the intro shows
    std::vector<std::string> steps;
    std::vector<std::string> languages; // the language step, apart from the others
    void applyLanguage(const std::string& code) override { languages.push_back(code); }
    double dotsPerInch() const override { return dpi; }
    void applyColourScheme(int scheme) override { steps.push_back("colours " + std::to_string(scheme)); }
    void applyWindowSize() override { steps.push_back("size"); }
    void showIntro() override {
        steps.push_back("intro");
        if (atIntro) atIntro();
    }
    void applyTexts() override { steps.push_back("texts"); }
};

TEST(Workspace, FirstStartCopiesTheSettingsAndImportsTheDefaultData) {
    test::TempDir home;
    const auto platform = platformIn(home);
    test::ScriptedAsker asker;
    app::Workspace ws(platform, kInstalled);
    startUp(ws, asker);
    EXPECT_TRUE(asker.messages().empty()) << asker.messages().front().describe(&ws.texts);
    EXPECT_EQ(ws.settings.runs, 1);
    EXPECT_TRUE(ws.isFirstStart());
    EXPECT_TRUE(ws.welcomeDue());
    const auto data = home / "appdata" / "BRANOVIS" / "Ponderix" / "RDB";
    EXPECT_EQ(ws.dataFolder(), data);
    for (const char* file :
         {"material.rdb", "s_profile.rdb", "s_sheets.rdb", "c_profile.rdb", "c_sheets.rdb", "c_parts.rdb",
          "c_profile_gfx.txt", "c_sheets_gfx.txt", "c_parts_gfx.txt", "uidc.txt", "units_priceconv.rdb"})
        EXPECT_TRUE(std::filesystem::exists(data / file)) << file;
    EXPECT_GE(ws.materials.size(), 150u);
    EXPECT_FALSE(ws.data.families(2).empty());
    EXPECT_EQ(ws.units.length.unit(2), "mm");
    EXPECT_EQ(ws.trans.type(0).typeName, "Rechteck-Querschnitt (Quader)");
    // the value finder's types and the information types of the family columns, numbered by their rows
    ASSERT_GE(ws.valueTypes.size(), 9u);
    EXPECT_EQ(ws.valueTypes[0].code, 1);
    EXPECT_EQ(ws.valueTypes[0].symbol, "Aq");
    ASSERT_GE(ws.infoTypes.size(), 12u);
    EXPECT_EQ(ws.infoTypes[10].code, 11);
    EXPECT_EQ(ws.texts.MainCaption(), "Ponderix professional");
    // message 137: line 1, two line breaks, line 2; information icon
    const auto welcome = app::Workspace::welcomeMessage();
    EXPECT_EQ(welcome.number(), 137);
    EXPECT_EQ(welcome.icon(), base::MessageIcon::Information);
    EXPECT_EQ(welcome.body(nullptr), "[message 137, line 1]\n\n[message 137, line 2]");
    ASSERT_TRUE(ws.writeSettings());
}

TEST(Workspace, SecondStartDoesNotImportAgainAndKeepsTheSettings) {
    test::TempDir home;
    const auto platform = platformIn(home);
    test::ScriptedAsker asker;
    {
        app::Workspace first(platform, kInstalled);
        startUp(first, asker);
        first.calc.decimals = 5;
        first.favourites.chooseSlot(2);
        ASSERT_TRUE(first.writeSettings());
    }
    // The data files are gone: a second start reports them instead of importing again.
    const auto data = home / "appdata" / "BRANOVIS" / "Ponderix" / "RDB";
    std::filesystem::remove(data / "material.rdb");
    app::Workspace second(platform, kInstalled);
    test::ScriptedAsker secondAsker;
    startUp(second, secondAsker);
    EXPECT_EQ(second.settings.runs, 2);
    EXPECT_FALSE(second.isFirstStart());
    EXPECT_FALSE(second.welcomeDue());
    EXPECT_EQ(second.calc.decimals, 5);
    EXPECT_FALSE(std::filesystem::exists(data / "material.rdb"));
    EXPECT_EQ(secondAsker.numbers(), std::vector<int>{119});
}

TEST(Workspace, TheStartCountStopsAtItsLargestValue) {
    test::TempDir home;
    const auto platform = platformIn(home);
    test::ScriptedAsker asker;
    {
        app::Workspace first(platform, kInstalled);
        startUp(first, asker);
        first.settings.runs = std::numeric_limits<int>::max();
        ASSERT_TRUE(first.writeSettings());
    }
    app::Workspace again(platform, kInstalled);
    startUp(again, asker);
    EXPECT_EQ(again.settings.runs, std::numeric_limits<int>::max());
    EXPECT_FALSE(again.isFirstStart());
    EXPECT_FALSE(again.welcomeDue());
}

TEST(Workspace, AMissingLanguageFallsBackToAnInstalledOneForThisRunOnly) {
    test::TempDir home;
    const auto platform = platformIn(home);
    app::Workspace ws(platform, kInstalled);
    ASSERT_TRUE(ws.prepareFolders());
    ws.readSettings();
    ws.settings.language = "xyz";
    ASSERT_TRUE(ws.readLanguageTexts());
    EXPECT_EQ(ws.language(), "ger");
    EXPECT_EQ(ws.languageFolder(), kInstalled / "ger");
    EXPECT_FALSE(ws.texts.MainCaption().empty());
    // the user's choice stays in the settings file for the day that language is installed
    EXPECT_EQ(ws.settings.language, "xyz");
    ASSERT_TRUE(ws.writeSettings());
    app::Workspace again(platform, kInstalled);
    again.readSettings();
    EXPECT_EQ(again.settings.language, "xyz");
}

TEST(Workspace, StartRunsTheWindowStepsInTheirPlaces) {
    test::TempDir home;
    const auto platform = platformIn(home);
    test::ScriptedAsker asker;
    app::Workspace ws(platform, kInstalled);
    RecordingWindow window;
    // the intro comes after the material table and before the families
    bool materialsAtIntro = false, familiesAtIntro = true;
    window.atIntro = [&] {
        materialsAtIntro = !ws.materials.empty();
        familiesAtIntro = !ws.data.families(base::kStandardProfiles).empty();
    };
    ASSERT_EQ(ws.start(asker, {}, &window), app::StartOutcome::Ready);
    EXPECT_TRUE(materialsAtIntro);
    EXPECT_FALSE(familiesAtIntro);
    EXPECT_EQ(window.steps, (std::vector<std::string>{"colours " + std::to_string(ws.settings.imc_bgcol),
                                                      "size", "intro", "texts"}));
    EXPECT_TRUE(asker.messages().empty());
    EXPECT_FALSE(ws.data.families(base::kStandardProfiles).empty());
}

TEST(Workspace, LargeFontsAreAnnouncedAndCancelEndsTheStart) {
    test::TempDir home;
    const auto platform = platformIn(home);
    RecordingWindow window;
    window.dpi = 144.0;
    test::ScriptedAsker asker({base::MessageAnswer::Cancel});
    app::Workspace ws(platform, kInstalled);
    EXPECT_EQ(ws.start(asker, {}, &window), app::StartOutcome::Cancelled);
    // message 101: its six lines joined directly, the platform's own title, OK and Cancel
    ASSERT_EQ(asker.numbers(), std::vector<int>{101});
    const base::Message& notice = asker.messages().front();
    EXPECT_FALSE(notice.hasTitle());
    EXPECT_EQ(notice.buttons(), base::MessageButtons::OkCancel);
    EXPECT_EQ(notice.body(nullptr), "[message 101, line 1][message 101, line 2][message 101, line 3]"
                                    "[message 101, line 4][message 101, line 5][message 101, line 6]");
    EXPECT_TRUE(window.steps.empty());
    EXPECT_FALSE(app::Workspace::largeFontNoticeDue(96.0));
    EXPECT_FALSE(app::Workspace::largeFontNoticeDue(96.4));
}

// The window learns the language of the run before the first message with standard buttons can show:
// the large-font notice, even when it is cancelled, and the language the start fell back to.
TEST(Workspace, TheWindowLearnsTheLanguageBeforeTheLargeFontNotice) {
    test::TempDir home;
    const auto platform = platformIn(home);
    RecordingWindow window;
    window.dpi = 144.0;
    test::ScriptedAsker asker({base::MessageAnswer::Cancel});
    app::Workspace ws(platform, kInstalled);
    app::StartOptions options;
    options.language = "xyz"; // not installed
    EXPECT_EQ(ws.start(asker, options, &window), app::StartOutcome::Cancelled);
    EXPECT_EQ(window.languages, std::vector<std::string>{"ger"});
    EXPECT_EQ(asker.numbers(), std::vector<int>{101});
}

TEST(Workspace, WithoutAnyLanguageFileTheStartEndsWithMessage109) {
    test::TempDir home;
    test::TempDir program; // an installation without language folders
    const auto platform = platformIn(home);
    test::ScriptedAsker asker;
    app::Workspace ws(platform, program.path());
    EXPECT_EQ(ws.start(asker), app::StartOutcome::NoLanguageTexts);
    ASSERT_EQ(asker.numbers(), std::vector<int>{109});
    EXPECT_NE(asker.messages().front().body(nullptr).find((program / "ger" / "ktr.txt").string()),
              std::string::npos);
}

TEST(Workspace, AMissingIdCounterFileIsReportedOnce) {
    test::TempDir home;
    const auto platform = platformIn(home);
    test::ScriptedAsker asker;
    {
        app::Workspace first(platform, kInstalled);
        startUp(first, asker);
        ASSERT_TRUE(first.writeSettings());
    }
    std::filesystem::remove(home / "appdata" / "BRANOVIS" / "Ponderix" / "RDB" / "uidc.txt");
    app::Workspace second(platform, kInstalled);
    test::ScriptedAsker secondAsker;
    startUp(second, secondAsker);
    EXPECT_EQ(secondAsker.numbers(), std::vector<int>{109});
    EXPECT_FALSE(
        second.data.families(base::kStandardProfiles).empty()); // the families were read all the same
}

TEST(Workspace, TheCommandLineStartLeavesTheUsersSettingsAlone) {
    test::TempDir home;
    test::TempDir data;
    const auto platform = platformIn(home);
    test::ScriptedAsker asker;
    ASSERT_TRUE(storage::importDefaultData(kInstalled, data.path(), asker));
    app::StartOptions options;
    options.userSettings = false;
    options.language = "eng";
    options.dataFolder = data.path();
    app::Workspace ws(platform, kInstalled);
    ASSERT_EQ(ws.start(asker, options), app::StartOutcome::Ready);
    EXPECT_TRUE(asker.messages().empty());
    EXPECT_EQ(ws.language(), "eng");
    EXPECT_EQ(ws.dataFolder(), data.path());
    EXPECT_FALSE(ws.materials.empty());
    EXPECT_FALSE(std::filesystem::exists(home / "appdata")); // no user folder was made, nothing imported
}

} // namespace
