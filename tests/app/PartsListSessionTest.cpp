// The parts list of the main window without the window: the file flows with their questions and locks,
// the recent files and the title, the project information, editing in place, deleting, and the
// parts-list commands of the shell.

#include "app/PartsListSession.h"
#include "app/MainView.h"
#include "partslist/PartsListFile.h"
#include "storage/LockFile.h"
#include "support/ScriptedListWindows.h"
#include "support/StartedWorkspace.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ponderix::app {
namespace {

using base::MessageAnswer;
using partslist::PartsListEntryMode;
namespace field = partslist::field;

// A cuboid-like entry: 1 dm³ and 7.85 kg per piece.
partslist::PartsListEntry entry(std::string pos, std::string quantity = "1") {
    partslist::PartsListEntry e;
    for (auto& f : e.fields)
        f = "0";
    e[field::kPos] = std::move(pos);
    e[field::kStck] = std::move(quantity);
    for (int k : {field::kSachnr, field::kBenennung, field::kMatbez, field::kErp, field::kBem})
        e[k] = "-";
    e[field::kVe] = "0.001";
    e[field::kMe] = "7850";
    return e;
}

struct Session : test::StartedWorkspace {
    test::ScriptedListWindows windows;
    std::unique_ptr<PartsListSession> session;
    std::unique_ptr<MainView> main;

    Session() {
        ws->calc.decimals = 3;
        session = std::make_unique<PartsListSession>(*ws, asker, windows);
        session->rebuild();
        main = std::make_unique<MainView>(*ws, session.get());
    }
    std::string path(const std::string& name) const { return (home / name).string(); }
    void add(const std::string& pos, const std::string& quantity = "1") {
        session->setMode(PartsListEntryMode::New);
        ASSERT_GT(session->takeOver(entry(pos, quantity)), 0);
    }
    bool enabled(const std::string& key) const { return main->state().commands.at(key).enabled; }
};

TEST(PartsListSession, SaveAsWritesTheListTakesItsLockAndRemembersIt) {
    Session s;
    s.add("10");
    s.add("20");
    EXPECT_TRUE(s.session->list().unsaved);
    const std::string file = s.path("frame.trz");
    s.windows.savePaths = {file};
    // without a file, save is save as (no overwrite question)
    EXPECT_TRUE(s.session->save());
    EXPECT_TRUE(s.asker.messages().empty());
    ASSERT_EQ(s.windows.shown.size(), 1u);
    EXPECT_EQ(s.windows.shown[0].title, s.text(TextTable::txtFileDialog, 3));
    EXPECT_EQ(s.windows.shown[0].pattern, s.text(TextTable::txtFileDialog, 1));
    EXPECT_EQ(s.windows.shown[0].suffix, "trz");
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(storage::partsListLockPath(file)));
    EXPECT_FALSE(s.session->list().unsaved);
    EXPECT_EQ(s.ws->settings.recent[0], file);
    EXPECT_EQ(s.session->windowTitle(), s.ws->texts.MainCaption() + " - frame.trz");

    // Saving again asks before it writes over the file: Cancel keeps everything, Yes writes.
    s.session->cellEdited(1, "stck", "3");
    s.asker.answer(MessageAnswer::Cancel);
    EXPECT_FALSE(s.session->save());
    EXPECT_EQ(s.asker.numbers(), std::vector<int>{108});
    EXPECT_EQ(s.asker.messages()[0].arguments(), std::vector<std::string>{file});
    EXPECT_TRUE(s.session->list().unsaved);
    s.asker.answer(MessageAnswer::Yes);
    EXPECT_TRUE(s.session->save());
    EXPECT_FALSE(s.session->list().unsaved);
    partslist::PartsList back;
    test::ScriptedAsker quiet;
    ASSERT_TRUE(partslist::readPartsListFile(file, back, quiet));
    EXPECT_EQ(back.entries[0][field::kStck], "3");

    s.session->releaseLock();
    EXPECT_FALSE(std::filesystem::exists(storage::partsListLockPath(file)));
}

TEST(PartsListSession, UnsavedChangesAreAskedAboutAndNeverDroppedWhenTheUserWantedThemSaved) {
    Session s;
    s.add("1");
    // A list without a file: message 110. Yes, but the save dialog is cancelled: the open is cancelled
    // too and the entry stays.
    s.asker.answer(MessageAnswer::Yes);
    EXPECT_FALSE(s.session->open());
    EXPECT_EQ(s.asker.numbers(), std::vector<int>{110});
    EXPECT_EQ(s.session->list().count(), 1);
    // No: the open goes on (and the dialog offers the list folder).
    s.ws->settings.trz_path = s.home.path().string();
    s.asker.answer(MessageAnswer::No);
    EXPECT_FALSE(s.session->open()); // the open dialog cancelled
    EXPECT_EQ(s.windows.shown.back().title, s.text(TextTable::txtFileDialog, 2));
    EXPECT_EQ(s.windows.shown.back().folder, s.home.path().string());

    // A saved and then changed list: message 111 with its path.
    const std::string file = s.path("a.trz");
    s.windows.savePaths = {file};
    ASSERT_TRUE(s.session->saveAs());
    s.asker.clearMessages();
    EXPECT_TRUE(s.session->confirmUnsaved()); // unchanged: no question
    EXPECT_TRUE(s.asker.messages().empty());
    s.add("2");
    s.asker.answer(MessageAnswer::No);
    EXPECT_TRUE(s.session->confirmUnsaved());
    EXPECT_EQ(s.asker.numbers(), std::vector<int>{111});
    EXPECT_EQ(s.asker.messages()[0].arguments(), std::vector<std::string>{file});
}

TEST(PartsListSession, AListHeldByAnotherWorkstationOpensReadOnlyAndCannotBeChanged) {
    Session s;
    const std::string file = s.path("held.trz");
    {
        partslist::PartsList list = partslist::PartsList::newList("x");
        list.append(entry("1"));
        ASSERT_TRUE(partslist::writePartsListFile(file, list));
        ASSERT_TRUE(storage::createLockFile(storage::partsListLockPath(file), {"WS99", "colleague"}));
    }
    EXPECT_TRUE(s.session->openPath(file));
    EXPECT_EQ(s.asker.numbers(), std::vector<int>{145});
    EXPECT_TRUE(s.session->readOnly());
    EXPECT_EQ(s.session->windowTitle(),
              s.ws->texts.MainCaption() + " - held.trz" + s.ws->texts.ReadOnlySuffix());
    s.main->refresh();
    EXPECT_FALSE(s.enabled("mnuFileSave"));
    EXPECT_FALSE(s.enabled("btnRecAdd"));
    EXPECT_TRUE(s.enabled("mnuFileSaveAs"));
    EXPECT_TRUE(s.enabled("mnuFileProjectInfo"));
    // no question about unsaved changes for a list this workstation cannot save
    s.asker.clearMessages();
    EXPECT_TRUE(s.session->confirmUnsaved());
    EXPECT_TRUE(s.asker.messages().empty());
    // the project information is shown locked and cannot be applied
    s.windows.projectTexts = std::array<std::string, 6>{"P", "", "", "", "", ""};
    s.session->projectInfo();
    EXPECT_EQ(s.session->list().project[0], "-");
    // deleting is refused
    s.session->selectionChanged({1}, 1);
    EXPECT_FALSE(s.session->deleteSelected({1}, false));
    EXPECT_EQ(s.session->list().count(), 1);
    // closing leaves the other workstation's lock
    s.session->releaseLock();
    EXPECT_TRUE(std::filesystem::exists(storage::partsListLockPath(file)));
}

TEST(PartsListSession, RecentFilesMoveToTheFront) {
    using R = std::array<std::string, 4>;
    struct Case {
        R before;
        std::string path;
        R after;
    };
    const Case cases[] = {
        {{"a", "b", "c", "d"}, "c", {"c", "a", "b", "d"}}, {{"a", "b", "c", "d"}, "a", {"a", "b", "c", "d"}},
        {{"a", "b", "c", "d"}, "e", {"e", "a", "b", "c"}}, {{"a", "", "", ""}, "b", {"b", "a", "", ""}},
        {{"a", "b", "c", "d"}, "d", {"d", "a", "b", "c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withRecent(c.before, c.path), c.after) << c.path;
}

TEST(PartsListSession, ProjectInformationTurnsLineBreaksAndEmptyBoxes) {
    Session s;
    ProjectInfoView first(*s.ws, const_cast<partslist::PartsList&>(s.session->list()), false);
    // a new list: only the person in charge is preset, with the account's user name
    EXPECT_EQ(first.state().texts[4], "tester");
    EXPECT_EQ(first.state().texts[0], "");
    EXPECT_EQ(first.state().captions[0], s.text(TextTable::txtProjectInfo, 4));
    EXPECT_EQ(first.state().maxLength[5], 500);
    EXPECT_EQ(first.state().maxLength[0], 255);
    s.windows.projectTexts = std::array<std::string, 6>{"Frame", "", "D-17", "", "tester", "line 1\nline 2"};
    s.session->projectInfo();
    const auto& project = s.session->list().project;
    EXPECT_EQ(project[0], "Frame");
    EXPECT_EQ(project[1], "-");
    EXPECT_EQ(project[5], "line 1 | line 2");
    EXPECT_TRUE(s.session->list().unsaved);
    ProjectInfoView again(*s.ws, const_cast<partslist::PartsList&>(s.session->list()), false);
    EXPECT_EQ(again.state().texts[5], "line 1\nline 2");
    EXPECT_FALSE(again.state().locked);
}

TEST(PartsListSession, AQuantityEditedInTheGridChangesItsRowAndTheTotalsButNotTheOrder) {
    Session s;
    s.add("20");
    s.add("10", "2");
    const auto& view = s.session->view();
    ASSERT_EQ(view.rows.size(), 2u);
    EXPECT_EQ(view.rows[0].grid.id, 2); // sorted by position
    const auto col = [](std::string_view key) {
        return static_cast<std::size_t>(partslist::gridColumnIndex(key));
    };
    const std::string massBefore = view.totals.mass;
    EXPECT_EQ(s.session->cellEdit(1, "stck"), partslist::CellEdit::Edit);
    EXPECT_EQ(s.session->cellEdit(1, "matbez"), partslist::CellEdit::LoadEntry);
    ASSERT_TRUE(s.session->cellEdited(1, "stck", "2.5"));
    EXPECT_EQ(view.rows[1].grid.cells[col("stck")], "2.5");
    // 2.5 × 1 dm³ in the volume unit of the totals, and the sum with the other row's 2 dm³
    const double factor = s.ws->units.volume.factor(s.session->display().volumeUnit);
    EXPECT_NE(view.totals.mass, massBefore);
    EXPECT_DOUBLE_EQ(std::stod(view.totals.volume), std::round(0.0045 * factor * 1000) / 1000);
    ASSERT_TRUE(s.session->cellEdited(1, "pos", "5"));
    EXPECT_EQ(view.rows[1].grid.id, 1); // the order stays until the next build
    s.session->rebuild();
    EXPECT_EQ(view.rows[0].grid.id, 1);
}

TEST(PartsListSession, DeletingAsksAndRenumbersInTheOrderShown) {
    Session s;
    for (const char* pos : {"3", "1", "2"})
        s.add(pos);
    s.session->selectionChanged({2}, 2);
    s.asker.answer(MessageAnswer::No);
    EXPECT_FALSE(s.session->deleteSelected({2, 3, 1}, false));
    EXPECT_EQ(s.asker.numbers(), std::vector<int>{140});
    s.asker.answer(MessageAnswer::Yes);
    EXPECT_TRUE(s.session->deleteSelected({2, 3, 1}, false));
    ASSERT_EQ(s.session->list().count(), 2);
    EXPECT_EQ(s.session->list().entries[0][field::kPos], "2");
    EXPECT_EQ(s.session->list().entries[1][field::kPos], "3");
    EXPECT_EQ(s.session->list().entries[1][field::kId], "2");
}

TEST(PartsListSession, TheShellRunsTheListCommandsByTheirStates) {
    Session s;
    EXPECT_TRUE(s.enabled("mnuFileNew"));
    EXPECT_FALSE(s.enabled("mnuFileSave")); // nothing to save
    EXPECT_FALSE(s.enabled("btnRecEdit"));  // no current entry
    EXPECT_TRUE(s.enabled("mnuFileRecent3"));
    // Ctrl+S while save is disabled does nothing, although save as is enabled
    EXPECT_EQ(s.main->key({.letter = 'S', .ctrl = true}), MainAction::None);
    EXPECT_TRUE(s.windows.shown.empty());
    // an empty recent slot does nothing
    s.ws->settings.recent[2].clear();
    EXPECT_EQ(s.main->command("mnuFileRecent3"), MainAction::None);
    EXPECT_TRUE(s.asker.messages().empty());

    // a new entry: the calculator shows in mode 1
    s.main->command("btnPartsList");
    EXPECT_EQ(s.main->command("btnRecAdd"), MainAction::NewEntry);
    EXPECT_EQ(s.session->mode(), PartsListEntryMode::New);
    EXPECT_EQ(s.main->state().panel, MainPanel::Calculation);
    ASSERT_GT(s.session->takeOver(entry("1")), 0);
    s.main->command("btnPartsList");
    s.session->selectionChanged({1}, 1);
    s.main->refresh();
    EXPECT_TRUE(s.enabled("btnRecEdit"));
    EXPECT_TRUE(s.enabled("mnuFileSave"));
    EXPECT_EQ(s.main->command("mnuBearb_RecEdit"), MainAction::LoadEntry);
    EXPECT_EQ(s.session->mode(), PartsListEntryMode::Edit);
    EXPECT_EQ(s.main->command("btnPonderix"), MainAction::None);
    EXPECT_EQ(s.session->mode(), PartsListEntryMode::Plain);
    EXPECT_EQ(s.main->command("btnPartsList"), MainAction::None);
    EXPECT_EQ(s.main->command("btnCopy"), MainAction::CopyList);
    EXPECT_EQ(s.main->command("mnuFilePrint"), MainAction::PrintList);
    EXPECT_EQ(s.main->command("btnRecDel"), MainAction::None); // no row selected after the build
}

TEST(PartsListSession, OpeningFromTheRecentFilesShowsTheList) {
    Session s;
    s.add("1");
    const std::string file = s.path("r.trz");
    s.windows.savePaths = {file};
    ASSERT_TRUE(s.session->saveAs());
    s.session->releaseLock();
    Session other;
    other.ws->settings.recent = s.ws->settings.recent;
    other.main->refresh();
    EXPECT_EQ(other.main->state().recentFiles[0], "1: " + file);
    EXPECT_EQ(other.main->command("mnuFileRecent1"), MainAction::None);
    EXPECT_EQ(other.main->state().panel, MainPanel::PartsList);
    EXPECT_EQ(other.session->list().count(), 1);
    EXPECT_EQ(other.session->windowTitle(), other.ws->texts.MainCaption() + " - r.trz");
}

} // namespace
} // namespace ponderix::app
