#include "app/SettingsDialog.h"

#include "app/Workspace.h"
#include "partslist/WriteBack.h"
#include "storage/DataSetFiles.h"
#include "storage/LockFile.h"
#include "support/StartedWorkspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace ponderix;
using app::PasswordStage;
using app::SettingsDialog;
using base::MessageAnswer;
namespace fs = std::filesystem;

namespace {

struct Dialog : test::StartedWorkspace {
    SettingsDialog dialog{*ws, asker};
    Dialog() { dialog.open(); }
    app::SettingsInputs shown() const {
        const auto& s = dialog.state();
        return {s.loadlast, s.updateCheck, s.dataFolder, s.partsListFolder, s.copy,
                s.print,    s.autoKgm,     s.autoAktiv,  s.autoPriceUnit,   s.autoCurrency};
    }
    app::Settings settingsInFile() const {
        app::Settings read;
        EXPECT_TRUE(app::readSettings(ws->folders.settingsFile(), ws->folders, read));
        return read;
    }
};

std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = test::TempDir::read(entry.path());
    return files;
}

TEST(SettingsDialog, ThePasswordUnlocksTheAccessModesAndIsChangedByItsRules) {
    Dialog d;
    ASSERT_TRUE(d.ws->settings.setPassword("Secret"));
    d.dialog.open();
    EXPECT_EQ(d.dialog.state().password, PasswordStage::Locked);
    d.dialog.accessModeChosen(true, 1); // locked: nothing changes
    EXPECT_EQ(d.ws->settings.mode_db, 0);

    d.dialog.checkPassword("secret"); // case differs
    EXPECT_EQ(d.asker.numbers(), std::vector<int>{124});
    EXPECT_EQ(d.dialog.state().passwordFocus, 0);
    EXPECT_FALSE(d.dialog.state().modesEnabled);

    d.dialog.checkPassword("Secret");
    EXPECT_EQ(d.dialog.state().password, PasswordStage::Unlocked);
    d.dialog.accessModeChosen(true, 1);
    EXPECT_EQ(d.ws->settings.mode_db, 1);
    EXPECT_FALSE(d.dialog.state().ratesEditable); // read-only database: no rates, no unlock
    EXPECT_FALSE(d.dialog.state().unlockEnabled);

    d.dialog.changePassword();
    EXPECT_EQ(d.dialog.state().password, PasswordStage::Changing);
    d.dialog.storeNewPassword("a", "b");
    EXPECT_EQ(d.asker.numbers().back(), 125);
    EXPECT_EQ(d.dialog.state().passwordFocus, 1);
    d.dialog.storeNewPassword("", ""); // an empty password
    EXPECT_EQ(d.dialog.state().password, PasswordStage::Unlocked);
    EXPECT_TRUE(d.settingsInFile().checkPassword(""));

    // the next opening is locked again, and the empty entry unlocks it
    d.dialog.open();
    EXPECT_EQ(d.dialog.state().password, PasswordStage::Locked);
    d.dialog.checkPassword("");
    EXPECT_EQ(d.dialog.state().password, PasswordStage::Unlocked);
}

TEST(SettingsDialog, ARateIsStoredOnlyWhenItIsAboveZeroAndChanged) {
    Dialog d;
    d.dialog.showPage(4);
    ASSERT_FALSE(d.dialog.state().rates.empty());
    const app::RateRowState before = d.dialog.state().rates[0];
    const fs::path table = d.ws->dataFolder() / storage::kExchangeRateFileName;
    const std::string bytes = test::TempDir::read(table);

    for (const std::string& typed : {std::string("0"), before.rate}) {
        d.dialog.rateTyped(0);
        EXPECT_TRUE(d.dialog.state().rates[0].storeEnabled);
        d.dialog.storeRate(0, typed);
        EXPECT_EQ(d.dialog.state().rates[0], before) << typed;
        EXPECT_FALSE(d.dialog.ratesChanged());
    }
    EXPECT_EQ(test::TempDir::read(table), bytes);

    d.dialog.storeRate(0, "1,2345");
    EXPECT_EQ(d.dialog.state().rates[0].rate, "1.2345");
    EXPECT_EQ(d.dialog.state().rates[0].date, partslist::priceDateText(d.platform.today()));
    EXPECT_TRUE(d.dialog.ratesChanged());
    EXPECT_EQ(d.ws->units.currency.factor(2), 1.2345); // the prices use it at once
    EXPECT_FALSE(fs::exists(storage::databaseLockPath(d.ws->dataFolder())));

    // another workstation holds the lock: Cancel leaves the table as it is
    ASSERT_TRUE(storage::createLockFile(storage::databaseLockPath(d.ws->dataFolder()), {"WS-02", "meier"}));
    const std::string stored = test::TempDir::read(table);
    d.asker.answer(MessageAnswer::Cancel);
    d.dialog.storeRate(0, "2");
    EXPECT_EQ(d.asker.numbers(), std::vector<int>{130});
    EXPECT_EQ(test::TempDir::read(table), stored);
    EXPECT_EQ(d.dialog.state().rates[0].rate, "1.2345");

    // the unlock command removes the lock after message 161
    d.asker.answer(MessageAnswer::Ok);
    d.dialog.unlockPressed();
    EXPECT_EQ(d.asker.numbers().back(), 161);
    EXPECT_FALSE(fs::exists(storage::databaseLockPath(d.ws->dataFolder())));
}

TEST(SettingsDialog, ANewDataFolderGetsTheElevenFilesAndAFilledOneIsUsedAsItIs) {
    Dialog d;
    const fs::path old = d.ws->dataFolder();
    const fs::path fresh = d.home / "shared";
    d.dialog.dataFolderChosen(fresh.string());
    EXPECT_TRUE(d.dialog.state().defaultEnabled);
    EXPECT_TRUE(d.dialog.apply(d.shown()));
    EXPECT_TRUE(d.dialog.dataFolderChanged());
    EXPECT_EQ(d.ws->dataFolder(), fresh);
    EXPECT_EQ(d.settingsInFile().shared_path, fresh.string());
    const auto files = filesIn(fresh);
    EXPECT_EQ(files.size(), 11u);
    EXPECT_EQ(files, filesIn(old)); // the same data, written by the same writers

    // back to the default folder (message 126, at once), then to a folder that already holds data
    d.dialog.open();
    d.asker.answer(MessageAnswer::Ok);
    d.dialog.defaultPressed();
    EXPECT_EQ(d.dialog.state().dataFolder, app::kDefaultFolderText);
    EXPECT_EQ(d.ws->settings.shared_path, d.ws->folders.defaultDataFolder().string());
    const auto defaults = filesIn(old);
    EXPECT_TRUE(d.dialog.apply(d.shown()));
    EXPECT_EQ(d.ws->dataFolder(), old);
    EXPECT_EQ(filesIn(old), defaults);

    d.dialog.open();
    const std::size_t customProfiles = d.ws->data.families(5).size();
    d.ws->data.families(5).clear(); // the program's tables are read from the folder again
    d.dialog.dataFolderChosen(fresh.string());
    const auto before = filesIn(fresh);
    EXPECT_TRUE(d.dialog.apply(d.shown()));
    EXPECT_EQ(filesIn(fresh), before);
    EXPECT_EQ(d.ws->data.families(5).size(), customProfiles);
}

TEST(SettingsDialog, BoxesAreTakenOverByApplyAndTheLanguageAtOnce) {
    Dialog d;
    const auto& s = d.dialog.state();
    // the boxes are captioned with the parts-list columns: 1..13, the two surfaces, then 14..17
    EXPECT_EQ(s.copyCaptions[0], d.text(app::TextTable::txtListColumn, 1));
    EXPECT_EQ(s.printCaptions[13], d.text(app::TextTable::txtListColumn, 18));
    EXPECT_EQ(s.printCaptions[15], d.text(app::TextTable::txtListColumn, 14));
    EXPECT_EQ(s.copyCaptions[19], d.text(app::TextTable::txtSettings, 19));

    app::SettingsInputs in = d.shown();
    in.copy.fill(false);
    in.copy[19] = true;
    in.print[2] = false;
    in.autoKgm = false;
    in.autoCurrency = true;
    in.loadlast = true;
    EXPECT_TRUE(d.dialog.apply(in));
    const app::Settings file = d.settingsInFile();
    EXPECT_EQ(file.trzsetcopy, "00000000000000000001");
    EXPECT_EQ(file.trzsetprint, "1101111111111111111");
    EXPECT_FALSE(file.bWizSetAutokgm);
    EXPECT_TRUE(file.bSetAutoCurrency);
    EXPECT_TRUE(file.loadlast);
    EXPECT_FALSE(d.dialog.languageChanged());

    d.dialog.open();
    ASSERT_EQ(s.languages.size(), 2u);
    const int other = s.languageRow == 0 ? 1 : 0;
    EXPECT_TRUE(d.dialog.languageChosen(other));
    EXPECT_NE(d.settingsInFile().language, file.language); // written at once
    EXPECT_TRUE(d.dialog.languageChanged());
    EXPECT_FALSE(d.dialog.languageChosen(other));
}

} // namespace
