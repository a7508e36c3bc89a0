/*
 * Runs the wizard's open, store, apply and remove operations against a data folder on disk and
 * judges them largely by what the files hold afterwards. The Workstation fixture fills a temporary
 * folder with the default data, while a lock file or a second DataSet on the same folder plays the
 * other workstation. Questions go to a scripted asker: answers are queued before the call that
 * asks, and the recorded message numbers show what was asked and in which order. Where nothing may
 * be written, snapshots of the folder from before and after are compared.
 */
#include "wizard/WizardStore.h"

#include "base/MainCategory.h"
#include "base/Platform.h"
#include "storage/DataSetFiles.h"
#include "storage/LockFile.h"
#include "support/DataSetFixtures.h"
#include "support/ScriptedAsker.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace ponderix;
using base::MessageAnswer;
using storage::Combination;
using test::ScriptedAsker;
using test::TempDir;
using wizard::ApplyOutcome;
using wizard::StartAction;
using wizard::StoreOutcome;
using wizard::WizardState;
namespace fs = std::filesystem;

namespace {

constexpr int kProfiles = base::kCustomProfiles;
using Files = std::map<std::string, std::string>;

// Maps each file name to its whole content, so comparing two snapshots reveals changed, added and
// deleted files alike. The iterator does not descend into subfolders.
Files filesIn(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = TempDir::read(entry.path());
    return files;
}

// A data folder with the installation's default data, seen by one workstation.
struct Workstation {
    // Members are initialized in declaration order: folder is built from dir and data from folder,
    // so these three must keep their relative order.
    TempDir dir;
    fs::path folder = dir / "data";
    base::FixedPlatform platform;
    ScriptedAsker asker;
    storage::DataSet data{folder};

    // The import must come first because loadAll reads what it wrote. A separate asker keeps setup
    // messages out of the numbers that tests compare exactly. EXPECT is used because gtest's
    // ASSERT macros return from the function and do not compile in a constructor.
    Workstation() {
        ScriptedAsker quiet;
        EXPECT_TRUE(storage::importDefaultData(fs::path(PONDERIX_SOURCE_DIR) / "data", folder, quiet));
        EXPECT_TRUE(data.loadAll(quiet));
    }
    // The final 0 lets the wizard store; the read-only test passes 1 in its place and is refused.
    wizard::StoreContext context() { return {data, platform, asker, 0}; }
    // What another workstation finds in the files.
    std::vector<storage::FamilyRecord> familiesInFiles(int category) const {
        // A fresh DataSet sees only what was saved, so a change that exists merely in this
        // workstation's memory cannot make a test pass.
        storage::DataSet reread(folder);
        ScriptedAsker quiet;
        EXPECT_TRUE(reread.loadCategory(category, quiet));
        return reread.families(category);
    }
    storage::IdCounters countersInFiles() const {
        storage::IdCounters counters;
        ScriptedAsker quiet;
        EXPECT_TRUE(storage::readIdCounters(folder / storage::kIdCounterFileName, counters, quiet));
        return counters;
    }
};

// When the wizard refuses to open, the failure is recorded and an empty new family is returned,
// since dereferencing the empty optional would be undefined. The test then continues with that
// substitute.
WizardState opened(Workstation& ws, int category, StartAction action, int index) {
    auto state = wizard::openWizard(ws.context(), category, action, index);
    EXPECT_TRUE(state.has_value());
    return state ? *state : WizardState::newFamily(category, 0);
}

// Starts from the row the size editor itself would offer for appending and replaces just column 0,
// so the remaining columns keep the editor's starting values.
storage::SizeRow sizeNamed(WizardState& state, const std::string& name) {
    storage::SizeRow row = state.sizeEditorStart(wizard::EditorMode::Append);
    row.set(0, name);
    return row;
}

TEST(WizardStore, EditedFamilyIsStoredAndReadBackByAnotherWorkstation) {
    Workstation ws;
    const auto before = ws.familiesInFiles(kProfiles);
    WizardState state = opened(ws, kProfiles, StartAction::Edit, 1);
    state.setDesignation("Winkel neu");
    state.selectCombination(0);
    state.deactivateCombination();
    ws.asker.answer(MessageAnswer::Yes); // 132
    EXPECT_EQ(wizard::applyWizard(ws.context(), state), ApplyOutcome::Close);
    EXPECT_EQ(ws.asker.numbers(), std::vector<int>{132});
    EXPECT_TRUE(state.stored());
    EXPECT_EQ(state.familyIndex(), 1);

    // The expectation is the old list with exactly the two edits applied. Comparing whole lists
    // also proves that the neighbouring families and the untouched fields survived the store.
    auto expected = before;
    expected[1].designation = "Winkel neu";
    expected[1].combinations[0].set(Combination::kKtrAktiv, "0");
    EXPECT_EQ(ws.familiesInFiles(kProfiles), expected);
    // A lock left behind would block the next store from any workstation.
    EXPECT_FALSE(fs::exists(storage::databaseLockPath(ws.folder)));
}

TEST(WizardStore, SecondHolderOfTheLockCancelledLeavesEveryFileAsItWas) {
    Workstation ws;
    ASSERT_TRUE(storage::createLockFile(storage::databaseLockPath(ws.folder), {"WS-02", "meier"}));
    const Files before = filesIn(ws.folder);
    // Built directly instead of through openWizard, because the foreign lock already exists at
    // this point.
    WizardState state = WizardState::newFamily(kProfiles, 2);
    state.setDesignation("Neu");
    ws.asker.answer(MessageAnswer::Yes);    // 132
    ws.asker.answer(MessageAnswer::Cancel); // 130
    EXPECT_EQ(wizard::applyWizard(ws.context(), state), ApplyOutcome::StayOpen);
    EXPECT_EQ(ws.asker.numbers(), (std::vector<int>{132, 130}));
    // The message lists the holder in the opposite order to the lock record: the record's second
    // field comes first.
    EXPECT_EQ(ws.asker.messages()[1].arguments(), (std::vector<std::string>{"meier", "WS-02"}));
    EXPECT_FALSE(state.stored());
    EXPECT_TRUE(state.stayOpen());
    // A failed store must leave the state in New mode; otherwise a later attempt would try to edit
    // a family that was never added.
    EXPECT_EQ(state.mode(), wizard::WizardMode::New);
    EXPECT_EQ(filesIn(ws.folder), before);
}

// Answers message 130 with Retry after the other workstation released its lock.
class ReleasingAsker : public base::Asker {
public:
    explicit ReleasingAsker(fs::path lock) : lock_(std::move(lock)) {}
    base::MessageAnswer ask(const base::Message& message) override {
        numbers.push_back(message.number());
        // The lock has to be gone before Retry is returned, because the storing code then tries to
        // take it again. Removing a file that no longer exists is no error for fs::remove, so a
        // repeated question would not throw.
        fs::remove(lock_);
        return MessageAnswer::Retry;
    }
    std::vector<int> numbers;

private:
    fs::path lock_;
};

TEST(WizardStore, RetryAfterTheOtherWorkstationReleasedItsLockStores) {
    Workstation ws;
    // Opened before the foreign lock is created, so the lock is first met while storing.
    WizardState state = opened(ws, kProfiles, StartAction::Edit, 0);
    const fs::path lock = storage::databaseLockPath(ws.folder);
    ASSERT_TRUE(storage::createLockFile(lock, {"WS-02", "meier"}));
    state.setShortDesignation("L2");
    ReleasingAsker asker(lock);
    // Calling storeWizard directly skips the confirmation 132 that applyWizard asks, which leaves
    // 130 as the sole message.
    EXPECT_TRUE(wizard::storeWizard({ws.data, ws.platform, asker, 0}, state).stored());
    EXPECT_EQ(asker.numbers, std::vector<int>{130});
    EXPECT_EQ(ws.familiesInFiles(kProfiles)[0].shortDesignation, "L2");
    EXPECT_FALSE(fs::exists(lock));
}

// With 5 families and a counter of 40, for example, the new family gets index 5 and id "41", and
// the counter file then holds 41. The second apply must leave the count at 6 and the counter at
// 41.
TEST(WizardStore, NewFamilyTakesTheNextIdAndLaterAppliesEditIt) {
    Workstation ws;
    const int count = static_cast<int>(ws.data.families(kProfiles).size());
    const int counter = ws.countersInFiles().values[2];
    // The index 0 passed here has no effect for New: the family is placed behind the existing
    // ones.
    WizardState state = opened(ws, kProfiles, StartAction::New, 0);
    EXPECT_EQ(state.familyIndex(), count);
    state.setDesignation("Sonderprofil");
    ScriptedAsker asker;
    // Copied rather than referenced, so its name can still be used below whatever storing does to
    // the families in memory.
    const storage::FamilyMaterial steel = ws.data.families(kProfiles)[0].materials[0];
    ASSERT_EQ(state.addMaterial(steel, {}, asker), wizard::MaterialAdd::Added);
    ASSERT_TRUE(state.applySize(wizard::EditorMode::Append, sizeNamed(state, "SP 1"), asker));

    // Stored while incomplete (no active combination): Yes to 142 keeps the dialog open on view 4.
    ws.asker.answer(MessageAnswer::Yes);
    ws.asker.answer(MessageAnswer::Yes);
    EXPECT_EQ(wizard::applyWizard(ws.context(), state), ApplyOutcome::StayOpen);
    EXPECT_EQ(ws.asker.numbers(), (std::vector<int>{132, 142}));
    EXPECT_EQ(state.view(), wizard::kViewCombinations);
    // The switch to Edit is what makes the second apply update this family instead of appending
    // another one.
    EXPECT_EQ(state.mode(), wizard::WizardMode::Edit);
    EXPECT_EQ(state.family().id, std::to_string(counter + 1));
    EXPECT_EQ(ws.countersInFiles().values[2], counter + 1);

    auto files = ws.familiesInFiles(kProfiles);
    ASSERT_EQ(static_cast<int>(files.size()), count + 1);
    EXPECT_EQ(files.back().designation, "Sonderprofil");
    // One material and one size yield one combination, named after the size and then the material.
    EXPECT_EQ(files.back().combinations[0][Combination::kBez], "SP 1 - " + steel[0]);

    // Completing and applying again stores the same family: no second family, no new id.
    state.familyForEditors().combinations[0].set(Combination::kKgm, "2.5");
    state.selectCombination(0);
    // An active combination makes the family complete, so the next apply asks 132 alone and may
    // close the dialog.
    ASSERT_TRUE(state.activateCombination());
    // Recorded numbers accumulate over calls; without clearing, the first apply's 132 and 142
    // would still be in the list.
    ws.asker.clearMessages();
    ws.asker.answer(MessageAnswer::Yes);
    EXPECT_EQ(wizard::applyWizard(ws.context(), state), ApplyOutcome::Close);
    EXPECT_EQ(ws.asker.numbers(), std::vector<int>{132});
    files = ws.familiesInFiles(kProfiles);
    ASSERT_EQ(static_cast<int>(files.size()), count + 1);
    EXPECT_EQ(files.back().combinations[0][Combination::kKtrAktiv], "1");
    EXPECT_EQ(files.back().id, std::to_string(counter + 1));
    EXPECT_EQ(ws.countersInFiles().values[2], counter + 1);
}

TEST(WizardStore, FamilyChangedByAnotherWorkstationIsNotOverwritten) {
    Workstation ws;
    WizardState state = opened(ws, kProfiles, StartAction::Edit, 0);
    state.setDesignation("mine");

    storage::DataSet other(ws.folder);
    ScriptedAsker quiet;
    ASSERT_TRUE(other.loadAll(quiet));
    // The other workstation touches a single field that this wizard has not edited. That is enough
    // for the family to count as changed.
    other.families(kProfiles)[0].combinations[0].set(Combination::kFav, "1");
    ASSERT_TRUE(other.saveCategory(kProfiles, quiet));
    // Taken after the other workstation saved, so equality at the end means its edit is still
    // there.
    const Files before = filesIn(ws.folder);

    const auto result = wizard::storeWizard(ws.context(), state);
    EXPECT_EQ(result.outcome, StoreOutcome::FamilyChanged);
    EXPECT_EQ(ws.asker.numbers(), std::vector<int>{128});
    EXPECT_FALSE(state.stored());
    EXPECT_EQ(filesIn(ws.folder), before);
}

TEST(WizardStore, ReadOnlyWorkstationStoresNothing) {
    Workstation ws;
    // Opened with the ordinary context first, because the read-only one refuses to open and would
    // leave no state to store.
    WizardState state = opened(ws, kProfiles, StartAction::Edit, 0);
    const Files before = filesIn(ws.folder);
    wizard::StoreContext context{ws.data, ws.platform, ws.asker, 1};
    EXPECT_EQ(wizard::storeWizard(context, state).outcome, StoreOutcome::Refused);
    EXPECT_FALSE(wizard::openWizard(context, kProfiles, StartAction::Edit, 0).has_value());
    EXPECT_EQ(filesIn(ws.folder), before);
}

TEST(WizardApply, NoClosesWithoutStoringAndCancelStays) {
    Workstation ws;
    WizardState state = opened(ws, kProfiles, StartAction::Edit, 0);
    state.setDesignation("never stored");
    const Files before = filesIn(ws.folder);
    ws.asker.answer(MessageAnswer::Cancel);
    EXPECT_EQ(wizard::applyWizard(ws.context(), state), ApplyOutcome::StayOpen);
    // The same state is applied again after Cancel, as a user would do in the dialog that stayed
    // open.
    ws.asker.answer(MessageAnswer::No);
    EXPECT_EQ(wizard::applyWizard(ws.context(), state), ApplyOutcome::Close);
    EXPECT_FALSE(state.stored());
    EXPECT_EQ(filesIn(ws.folder), before);
    EXPECT_EQ(ws.asker.numbers(), (std::vector<int>{132, 132}));
}

// The untouched family is stored first and questioned afterwards. Answering No to 143 therefore
// closes the dialog with the incomplete family already in the files. A family with a material and
// a size but no active combination gets 142 instead.
TEST(WizardApply, IncompleteNewFamilyAnsweredNoCloses) {
    Workstation ws;
    WizardState state = opened(ws, kProfiles, StartAction::New, 0);
    ws.asker.answer(MessageAnswer::Yes);
    ws.asker.answer(MessageAnswer::No);
    EXPECT_EQ(wizard::applyWizard(ws.context(), state), ApplyOutcome::Close);
    EXPECT_EQ(ws.asker.numbers(), (std::vector<int>{132, 143}));
    EXPECT_TRUE(state.stored());
    // A designation that was never entered is found in the file as "-".
    EXPECT_EQ(ws.familiesInFiles(kProfiles).back().designation, "-");
}

TEST(WizardLeave, AsksMessage147) {
    WizardState state = WizardState::newFamily(kProfiles, 0);
    // Answers are used in the order given: No keeps the wizard open, Yes lets it go.
    ScriptedAsker asker({MessageAnswer::No, MessageAnswer::Yes});
    EXPECT_FALSE(wizard::leaveWizard(state, asker));
    EXPECT_TRUE(state.stayOpen());
    EXPECT_TRUE(wizard::leaveWizard(state, asker));
    EXPECT_EQ(asker.numbers(), (std::vector<int>{147, 147}));
    EXPECT_EQ(asker.messages()[0].icon(), base::MessageIcon::Question);
}

TEST(WizardRemove, RemovesTheFamilyFromBothFilesAfter131) {
    Workstation ws;
    const int category = base::kCustomParts;
    const auto before = ws.familiesInFiles(category);
    // Three families are needed so that index 1 has a neighbour on both sides and the move of the
    // later ones becomes visible.
    ASSERT_GE(before.size(), 3u);
    ws.asker.answer(MessageAnswer::No);
    EXPECT_EQ(wizard::removeFamily(ws.context(), category, 1, before[1].designation),
              wizard::RemoveOutcome::NotConfirmed);
    EXPECT_EQ(ws.asker.messages()[0].arguments(),
              std::vector<std::string>{"< " + before[1].designation + " >"});
    EXPECT_EQ(ws.familiesInFiles(category), before);

    ws.asker.answer(MessageAnswer::Yes);
    EXPECT_EQ(wizard::removeFamily(ws.context(), category, 1, before[1].designation),
              wizard::RemoveOutcome::Removed);
    auto expected = before;
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(ws.familiesInFiles(category), expected); // families and their pictures moved up
    // The list in memory must shrink together with the files, or later indexes would point at
    // different families.
    EXPECT_EQ(ws.data.families(category), expected);
}

TEST(WizardRemove, AnotherFamilyAtTheIndexIsNotRemoved) {
    Workstation ws;
    const int category = base::kCustomParts;
    storage::DataSet other(ws.folder);
    ScriptedAsker quiet;
    ASSERT_TRUE(other.loadAll(quiet));
    // If the files held A, B, C, they now hold B, C, while this workstation still has A, B, C in
    // memory. Its index 1 means B but would hit C in the file, so the removal is refused.
    ASSERT_TRUE(other.saveCategory(category, quiet, 0)); // family 0 removed elsewhere: 1 moves to 0
    const Files before = filesIn(ws.folder);
    ws.asker.answer(MessageAnswer::Yes);
    EXPECT_EQ(wizard::removeFamily(ws.context(), category, 1, "x"), wizard::RemoveOutcome::FamilyChanged);
    EXPECT_EQ(ws.asker.numbers(), (std::vector<int>{131, 128}));
    EXPECT_EQ(filesIn(ws.folder), before);
}

TEST(WizardRemove, StandardCategoriesOfferNoRemoval) {
    Workstation ws;
    EXPECT_EQ(wizard::removeFamily(ws.context(), base::kStandardProfiles, 0, "x"),
              wizard::RemoveOutcome::NotOffered);
    // The refusal comes before the confirmation, which is why no answer is queued.
    EXPECT_TRUE(ws.asker.messages().empty());
}

struct StartCase {
    int category;
    int families;
    bool newFamily, edit, remove;
};

class StartChoices : public testing::TestWithParam<StartCase> {};

TEST_P(StartChoices, FollowCategoryAndFamilyCount) {
    const StartCase& c = GetParam();
    const auto choices = wizard::startChoices(c.category, c.families);
    EXPECT_EQ(choices.newFamily, c.newFamily);
    EXPECT_EQ(choices.edit, c.edit);
    EXPECT_EQ(choices.remove, c.remove);
    // Cancel is expected in every case, so it has no column in StartCase.
    EXPECT_TRUE(choices.cancel);
}

// The cases sit on the limits: 39 families still allow a new one and 40 do not, while 0 leaves
// nothing to edit or remove. Standard categories can at most be edited.
INSTANTIATE_TEST_SUITE_P(Cases, StartChoices,
                         testing::Values(StartCase{base::kStandardProfiles, 5, false, true, false},
                                         StartCase{base::kStandardSheets, 0, false, false, false},
                                         StartCase{base::kCustomProfiles, 0, true, false, false},
                                         StartCase{base::kCustomSheets, 39, true, true, true},
                                         StartCase{base::kCustomParts, 40, false, true, true},
                                         StartCase{base::kPrismatic, 0, false, false, false}));

TEST(WizardOpen, NewFamilyRefusedWhenTheCategoryFilledMeanwhile) {
    Workstation ws;
    auto& families = ws.data.families(base::kCustomSheets);
    // Fills the category up to the limit of 40. The first argument grows with the list, 103 when
    // three families exist, so the added ones differ from each other.
    while (families.size() < 40)
        families.push_back(test::makeFamily(static_cast<int>(families.size()) + 100, 1, 1, 2));
    ScriptedAsker quiet;
    ASSERT_TRUE(ws.data.saveCategory(base::kCustomSheets, quiet));
    EXPECT_FALSE(wizard::openWizard(ws.context(), base::kCustomSheets, StartAction::New, 0).has_value());
    EXPECT_EQ(ws.asker.numbers(), std::vector<int>{128});
    // A refused opening must not leave the database locked for others.
    EXPECT_FALSE(fs::exists(storage::databaseLockPath(ws.folder)));
}

} // namespace
