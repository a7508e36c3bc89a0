#include "app/WizardSession.h"

#include "app/Workspace.h"
#include "base/MainCategory.h"
#include "base/NumberText.h"
#include "partslist/WriteBack.h"
#include "storage/DataSetFiles.h"
#include "storage/LockFile.h"
#include "support/ScriptedWizardDialogs.h"
#include "support/StartedWorkspace.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

using namespace ponderix;
using app::WizardOutcome;
using base::MessageAnswer;
using storage::Combination;
using test::ScriptedWizardDialogs;
using wizard::StartAction;
namespace fs = std::filesystem;

namespace {

constexpr int kProfiles = base::kCustomProfiles;

struct Wizard : test::StartedWorkspace {
    ScriptedWizardDialogs dialogs;

    std::unique_ptr<app::WizardSession> open(int category, StartAction action, int index = 0) {
        auto state = app::WizardSession::open(*ws, asker, category, action, index);
        EXPECT_TRUE(state.has_value());
        if (!state) return nullptr;
        return std::make_unique<app::WizardSession>(*ws, asker, dialogs, std::move(*state));
    }
    // Two materials of the table with different densities: the first steel-like one and another.
    std::pair<storage::MaterialRecord, storage::MaterialRecord> twoMaterials() const {
        const auto& all = ws->materials;
        EXPECT_GE(all.size(), 2u);
        for (const auto& other : all)
            if (other[storage::MaterialRecord::kRho] != all[0][storage::MaterialRecord::kRho])
                return {all[0], other};
        return {all[0], all[1]};
    }
    std::vector<storage::FamilyRecord> familiesInFiles(int category) const {
        storage::DataSet reread(ws->dataFolder());
        test::ScriptedAsker quiet;
        EXPECT_TRUE(reread.loadCategory(category, quiet));
        return reread.families(category);
    }
};

std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = test::TempDir::read(entry.path());
    return files;
}

TEST(WizardSession, NewProfileFamilyIsBuiltThroughItsDialogsAndStored) {
    Wizard w;
    const std::size_t before = w.ws->data.families(kProfiles).size();
    auto session = w.open(kProfiles, StartAction::New);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->window().view, wizard::kViewDesignation);
    EXPECT_FALSE(session->window().commands.at("btnHelp").enabled); // opened without a help document

    session->designationLeft("Z-Profile");
    session->shortDesignationLeft("Z");

    const auto [steel, other] = w.twoMaterials();
    std::vector<storage::MaterialRecord> offered{steel, other};
    w.dialogs.material = [&]() -> std::optional<storage::MaterialRecord> {
        auto next = offered.front();
        offered.erase(offered.begin());
        return next;
    };
    session->command("mnuViewMat");
    session->command("btnMatAdd");
    session->command("btnMatAdd");
    EXPECT_EQ(session->materials().rows.size(), 2u);

    // a free numeric column typed by the user, then the predefined cross-section area
    std::vector<std::pair<int, wizard::InfoColumnTexts>> columns{{1, {"Height", "h", "mm"}}, {11, {}}};
    w.dialogs.infoColumn = [&](wizard::InfoColumnEditor& editor) {
        auto [code, typed] = columns.front();
        columns.erase(columns.begin());
        return ScriptedWizardDialogs::defineColumn(editor, code, typed);
    };
    session->command("btnViewGeoDef");
    session->command("btnInfoAddEnd");
    session->command("btnInfoAddEnd");
    ASSERT_EQ(session->infoColumns().rows.size(), 2u);
    EXPECT_EQ(session->infoColumns().rows[1][0], "11");

    std::vector<wizard::SizeTexts> sizes{{"Z 30", "30", "2.1"}, {"Z 40", "40", "3,2"}, {"Z 50", "50", "4.4"}};
    w.dialogs.size = [&](wizard::SizeEditor& editor) {
        auto typed = sizes.front();
        sizes.erase(sizes.begin());
        return editor.apply(typed, w.asker);
    };
    session->command("mnuViewGeo");
    for (int k = 0; k < 3; ++k)
        session->command("btnGeoAddEnd");
    const wizard::WizardGrid grid = session->sizes();
    ASSERT_EQ(grid.rows.size(), 3u);
    EXPECT_EQ(grid.rows[1], (std::vector<std::string>{"1", "Z 40", "40", "3.2"}));

    // the combination of the second size in the second material: available with a mass and a price
    session->command("btnViewTyp");
    ASSERT_EQ(session->combinations().rows.size(), 6u);
    session->rowSelected(wizard::kViewCombinations, 3);
    w.dialogs.combination = [&](wizard::CombinationEditor& editor) {
        wizard::CombinationInputs typed = editor.state().inputs;
        typed.available = true;
        typed.text[4] = "12.5";
        typed.text[wizard::kInputKgm] = "1.25";
        EXPECT_TRUE(editor.apply(typed, w.asker));
        return editor.changed();
    };
    session->command("btnTypEdit");
    EXPECT_EQ(w.dialogs.opened.back(), "combination");
    EXPECT_EQ(session->combinations().selectedRow, 3);
    EXPECT_EQ(session->combinations().rows[3][1], "1");
    EXPECT_EQ(session->combinations().rows[3][6], "12.50");

    w.asker.answer(MessageAnswer::Yes); // 132
    EXPECT_EQ(session->command("btnApply"), WizardOutcome::Close);
    EXPECT_EQ(w.asker.numbers(), std::vector<int>{132});
    EXPECT_TRUE(session->stored());
    EXPECT_EQ(session->familyIndex(), static_cast<int>(before));

    const auto families = w.familiesInFiles(kProfiles);
    ASSERT_EQ(families.size(), before + 1);
    const storage::FamilyRecord& stored = families.back();
    EXPECT_EQ(stored.designation, "Z-Profile");
    EXPECT_EQ(stored.shortDesignation, "Z");
    EXPECT_EQ(stored.materials.size(), 2u);
    EXPECT_EQ(stored.sizes.size(), 3u);
    ASSERT_EQ(stored.combinations.size(), 6u);
    const Combination& c = stored.combinations[3];
    EXPECT_EQ(c[Combination::kBez], "Z 40 - " + std::string(other[storage::MaterialRecord::kBez1]));
    EXPECT_EQ(c[Combination::kKtrAktiv], "1");
    EXPECT_EQ(base::readNumber(c[Combination::kBasicprice]), 12.5);
    EXPECT_EQ(c[Combination::kKgm], "1.25");
    EXPECT_EQ(c[Combination::kDatumGp], partslist::priceDateText(w.platform.today()));
    EXPECT_EQ(w.ws->data.families(kProfiles).size(), before + 1); // the program's tables hold it too
}

TEST(WizardSession, LeavingAsksAndTheFrameCloseIsLeaving) {
    Wizard w;
    auto session = w.open(kProfiles, StartAction::Edit, 0);
    ASSERT_TRUE(session);
    session->designationLeft("changed");
    w.asker.answer(MessageAnswer::No);
    EXPECT_EQ(session->closeRequested(), WizardOutcome::Stay);
    w.asker.answer(MessageAnswer::Yes);
    EXPECT_EQ(session->command("mnuDWExit"), WizardOutcome::Close);
    EXPECT_EQ(w.asker.numbers(), (std::vector<int>{147, 147}));
    EXPECT_FALSE(session->stored());
    EXPECT_NE(w.familiesInFiles(kProfiles)[0].designation, "changed");
}

TEST(WizardSession, GridKeysAndDoubleClicksRunTheirViewsCommands) {
    Wizard w;
    auto session = w.open(kProfiles, StartAction::Edit, 0);
    ASSERT_TRUE(session);
    const int sizes = session->state().sizeCount();
    ASSERT_GT(sizes, 1);
    session->command("btnViewGeo");
    // the delete key of another view's grid does nothing
    session->deletePressed(wizard::kViewInfoColumns);
    EXPECT_TRUE(w.asker.messages().empty());
    session->rowSelected(wizard::kViewSizes, 1);
    w.asker.answer(MessageAnswer::Yes); // 351
    session->deletePressed(wizard::kViewSizes);
    EXPECT_EQ(w.asker.numbers(), std::vector<int>{351});
    EXPECT_EQ(session->state().sizeCount(), sizes - 1);
    // a double click edits the size: the editor opens on it
    w.dialogs.size = [&](wizard::SizeEditor& editor) {
        EXPECT_EQ(editor.state().selectedSize, 0);
        return false;
    };
    session->rowActivated(wizard::kViewSizes, 0);
    EXPECT_EQ(w.dialogs.opened, std::vector<std::string>{"size"});
    EXPECT_EQ(session->sizes().selectedRow, -1);
}

TEST(WizardSession, PastedRowsArePreviewedAndOnlyTheFittingOnesInserted) {
    Wizard w;
    auto session = w.open(kProfiles, StartAction::Edit, 0);
    ASSERT_TRUE(session);
    session->command("btnViewGeo");
    const int sizes = session->state().sizeCount();
    const int columns = session->state().infoColumnCount();
    std::string good = "P 1";
    for (int k = 1; k < columns; ++k)
        good += "\t" + std::to_string(k);
    const std::string text = good + "\nshort row\n";
    app::PastePreviewView shown;
    w.dialogs.paste = [&](const app::PastePreviewView& preview) {
        shown = preview;
        return true;
    };
    EXPECT_TRUE(session->paste(text, 1));
    ASSERT_EQ(shown.rows.size(), 2u);
    EXPECT_TRUE(shown.insertEnabled);
    EXPECT_EQ(shown.rows[0].cells.front(), "P 1");
    EXPECT_TRUE(shown.rows[0].problem.empty());
    EXPECT_TRUE(shown.rows[1].cells.empty());
    const std::string lineTwo = w.ws->texts.msgLine(1, 373) + "2" + w.ws->texts.msgLine(2, 373);
    EXPECT_EQ(shown.rows[1].problem.rfind(lineTwo, 0), 0u) << shown.rows[1].problem;
    EXPECT_EQ(shown.heading,
              "1" + w.text(app::TextTable::txtWiz8, 12) + "2" + w.text(app::TextTable::txtWiz8, 13));
    EXPECT_EQ(session->state().sizeCount(), sizes + 1);
    EXPECT_EQ(session->state().family().sizes.back()[0], "P 1"); // no selection: at the end

    // values of one information column from the selected size on
    session->rowSelected(wizard::kViewSizes, 0);
    EXPECT_TRUE(session->paste("7,5\n8\n", 2));
    EXPECT_EQ(session->state().family().sizes[0][1], "7.5");
    EXPECT_EQ(session->state().family().sizes[1][1], "8");
    // cancelled in the preview: nothing changes
    w.dialogs.paste = [](const app::PastePreviewView&) { return false; };
    const storage::FamilyRecord kept = session->state().family();
    EXPECT_FALSE(session->paste(good, 1));
    EXPECT_EQ(session->state().family(), kept);
}

// Runs `hold` in a child process (another workstation): it takes the database lock, tells the parent,
// keeps the lock until the parent is done and releases it.
TEST(WizardSession, AnotherProcessHoldingTheDatabaseLockRefusesTheWizardAndCancelChangesNothing) {
    Wizard w;
    const fs::path folder = w.ws->dataFolder();
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        const bool locked = storage::createLockFile(storage::databaseLockPath(folder), {"WS-02", "meier"});
        char byte = locked ? 1 : 0;
        if (write(ready[1], &byte, 1) != 1) _exit(2);
        if (read(done[0], &byte, 1) != 1) _exit(3);
        std::error_code ignored;
        fs::remove(storage::databaseLockPath(folder), ignored);
        _exit(locked ? 0 : 1);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1);
    const auto before = filesIn(folder);

    w.asker.answer(MessageAnswer::Cancel); // 130
    EXPECT_FALSE(app::WizardSession::open(*w.ws, w.asker, kProfiles, StartAction::Edit, 0).has_value());
    EXPECT_EQ(w.asker.numbers(), std::vector<int>{130});
    EXPECT_EQ(w.asker.messages()[0].arguments(), (std::vector<std::string>{"meier", "WS-02"}));
    EXPECT_EQ(filesIn(folder), before);

    byte = 1;
    ASSERT_EQ(write(done[1], &byte, 1), 1);
    int status = -1;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]})
        close(fd);
}

} // namespace
