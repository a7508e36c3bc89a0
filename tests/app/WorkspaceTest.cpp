#include "app/Workspace.h"

#include "base/Platform.h"
#include "support/ScriptedAsker.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace ponderix;

namespace {

const std::filesystem::path kInstalled = std::filesystem::path(PONDERIX_SOURCE_DIR) / "data";

base::FixedPlatform platformIn(const test::TempDir& home) {
    base::FixedPlatform p;
    p.appData = home / "appdata";
    p.documents = home / "documents";
    return p;
}

// The start-up steps of the core in their order, as the main window runs them.
void startUp(app::Workspace& ws, base::Asker& asker) {
    ASSERT_TRUE(ws.prepareFolders());
    ws.readSettings();
    ASSERT_TRUE(ws.readLanguageTexts());
    if (ws.isFirstStart()) ws.importDefaultData(asker);
    ws.readMaterials(asker);
    ws.loadLanguageTables(asker);
    ws.readFamilies(asker);
}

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

TEST(Workspace, AMissingLanguageFallsBackToAnInstalledOne) {
    test::TempDir home;
    const auto platform = platformIn(home);
    app::Workspace ws(platform, kInstalled);
    ASSERT_TRUE(ws.prepareFolders());
    ws.readSettings();
    ws.settings.language = "xyz";
    ASSERT_TRUE(ws.readLanguageTexts());
    EXPECT_EQ(ws.settings.language, "ger");
    EXPECT_FALSE(ws.texts.MainCaption().empty());
}

} // namespace
