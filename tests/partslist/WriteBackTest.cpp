/*
 * Stores favourite marks, ERP numbers and prices in the family files of a data folder and checks
 * what memory, files and user messages hold afterwards. Most tests load a temporary copy of the
 * default data as a workstation, name a combination by its indexes, and pass it with a context to
 * a store function. A second workstation, a held lock, a cut file or missing permissions provoke
 * the other outcomes. A store reads the category again, so changes made in memory must be saved
 * first and references looked up afresh. The concurrency test runs several processes on one file.
 */
#include "partslist/WriteBack.h"

#include "engine/CalcState.h"
#include "engine/SizeList.h"
#include "storage/DataSetFiles.h"
#include "storage/LockFile.h"
#include "support/DataSetFixtures.h"
#include "support/ScriptedAsker.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ponderix;
using partslist::CombinationChoice;
using partslist::WriteBackOutcome;
using storage::Combination;
using test::ScriptedAsker;
using test::TempDir;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

// Every file of a folder by name with its bytes.
Files filesIn(const fs::path& folder) {
    // The lock file and temporary files are part of the snapshot, so comparing two of them shows
    // both changed and left-over files.
    Files files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = TempDir::read(entry.path());
    return files;
}

// A data folder filled with the installation's default data, and one workstation's view of it.
struct Workstation {
    // The members are complete before the body loads the data. A failed load is noted with EXPECT,
    // as ASSERT cannot be used in a constructor.
    explicit Workstation(const fs::path& folder, std::string computer = "WS-01") : data(folder) {
        platform.computer = std::move(computer);
        platform.user = "schmidt";
        EXPECT_TRUE(data.loadAll(asker));
    }
    partslist::WriteBackContext context(int mode = 0) { return {data, platform, asker, mode}; }

    base::FixedPlatform platform; // today: 14.12.2026
    ScriptedAsker asker;
    storage::DataSet data;
};

fs::path defaultDataFolder(const TempDir& dir) {
    ScriptedAsker asker;
    const fs::path folder = dir / "data";
    // The import goes into a fresh folder, so the tests change a copy and not the source tree.
    // EXPECT is used because ASSERT needs a function that returns void.
    EXPECT_TRUE(storage::importDefaultData(fs::path(PONDERIX_SOURCE_DIR) / "data", folder, asker));
    EXPECT_TRUE(asker.messages().empty());
    return folder;
}

// Size 1 of family 1 of a category in its last material.
CombinationChoice choiceIn(const storage::DataSet& data, int category) {
    // Indexes count from 0, so the choice is the second family and second size; at() throws if the
    // category has fewer than two families.
    const auto& family = data.families(category).at(1);
    return {category, 1, 1, static_cast<int>(family.materials.size()) - 1};
}

// The result refers into the given list and is void once that list is read again. The choice must
// exist in the list.
storage::Combination& combinationOf(std::vector<storage::FamilyRecord>& families,
                                    const CombinationChoice& c) {
    return *families.at(static_cast<std::size_t>(c.family))
                .combination(static_cast<std::size_t>(c.size), static_cast<std::size_t>(c.material));
}

// describe uses these values as indexes into its names, so both must keep the same order.
enum class Store { Favourite, Erp, Price };

struct StoreCase {
    int category;
    Store store;
};

// Gives names such as Category3Erp. GoogleTest accepts letters, digits and underscores in them,
// and they must be unique within the suite.
std::string describe(const StoreCase& c) {
    const char* what[] = {"Favourite", "Erp", "Price"};
    return "Category" + std::to_string(c.category) + what[static_cast<int>(c.store)];
}
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of StoreCase.
void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << describe(c);
}
std::string storeCaseName(const testing::TestParamInfo<StoreCase>& info) {
    return describe(info.param);
}

class WriteBackStores : public testing::TestWithParam<StoreCase> {};

TEST_P(WriteBackStores, ChangesOnlyTheChosenCombinationInItsCategorysFile) {
    const auto [category, store] = GetParam();
    TempDir dir;
    const fs::path folder = defaultDataFolder(dir);
    Workstation ws(folder);
    const Files before = filesIn(folder);
    const CombinationChoice choice = choiceIn(ws.data, category);
    // A copy, so target changes the expectation and leaves the loaded data alone.
    auto expected = ws.data.families(category);
    Combination& target = combinationOf(expected, choice);

    partslist::WriteBackResult result;
    switch (store) {
    case Store::Favourite:
        // Starting from an empty mark makes the result "1" certain; with a mark already set the
        // toggle would write "0".
        ASSERT_EQ(target[Combination::kFav], "");
        target.set(Combination::kFav, "1");
        result = partslist::toggleFavourite(ws.context(), choice);
        break;
    case Store::Erp:
        target.set(Combination::kErp, "ERP 4711 / Ä");
        result = partslist::storeErpNumber(ws.context(), choice, "ERP 4711 / Ä");
        break;
    case Store::Price:
        // A price touches three fields: the number in normal form, 12.50 as 12.5, the unit number,
        // and the date from the workstation's platform.
        target.set(Combination::kBasicprice, "12.5");
        target.set(Combination::kBasicpriceunitNr, "8");
        target.set(Combination::kDatumGp, "14.12.2026");
        result = partslist::storePrice(ws.context(), choice, "12.50", 8);
        break;
    }
    EXPECT_EQ(result.outcome, WriteBackOutcome::Written);
    EXPECT_TRUE(result.written());
    EXPECT_TRUE(ws.asker.messages().empty());
    EXPECT_EQ(ws.data.families(category), expected);

    const Files after = filesIn(folder); // the lock is gone, and no temporary file is left
    const std::string familyFile(storage::familyFileName(category));
    // An extra lock or temporary file shows here, as the loop below goes through the old names
    // alone.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before) {
        if (name == familyFile)
            EXPECT_NE(after.at(name), bytes);
        else
            EXPECT_EQ(after.at(name), bytes) << name << " changed";
    }
    // A second data set reads the file anew, which shows that the change reached the disk and that
    // the remaining contents survived.
    storage::DataSet reread(folder);
    ScriptedAsker quiet;
    ASSERT_TRUE(reread.loadCategory(category, quiet));
    EXPECT_EQ(reread.families(category), expected);
}

INSTANTIATE_TEST_SUITE_P(Categories, WriteBackStores,
                         testing::Values(StoreCase{2, Store::Favourite}, StoreCase{2, Store::Erp},
                                         StoreCase{2, Store::Price}, StoreCase{3, Store::Favourite},
                                         StoreCase{3, Store::Erp}, StoreCase{3, Store::Price},
                                         StoreCase{5, Store::Erp}, StoreCase{6, Store::Price},
                                         StoreCase{7, Store::Favourite}, StoreCase{7, Store::Erp}),
                         storeCaseName);

TEST(WriteBack, TogglingTheFavouriteSetsOneThenZero) {
    TempDir dir;
    const fs::path folder = defaultDataFolder(dir);
    Workstation ws(folder);
    // The choice is a set of indexes and so stays valid when the lists are read again, unlike a
    // reference to the combination.
    const CombinationChoice choice = choiceIn(ws.data, 3);
    // (the lists are read again by every write-back: they are looked up afresh each time)
    auto favourite = [&] {
        return std::string(combinationOf(ws.data.families(3), choice)[Combination::kFav]);
    };
    auto marked = [&] {
        return engine::sizeListEntries(ws.data.families(3)[1], choice.material)[1].favourite;
    };
    // A mark that reads as any number but 0 counts as set; one that reads as 0 ("-", "0", "") as not.
    const std::pair<const char*, const char*> cases[] = {{"", "1"},  {"1", "0"}, {"0", "1"},
                                                         {"-", "1"}, {"2", "0"}, {"1", "0"}};
    for (const auto& [mark, toggled] : cases) {
        SCOPED_TRACE(mark);
        combinationOf(ws.data.families(3), choice).set(Combination::kFav, mark);
        // The toggle reads the file before it changes the mark, so a start value set just in
        // memory would be lost.
        ASSERT_TRUE(ws.data.saveCategory(3, ws.asker));
        ASSERT_EQ(partslist::toggleFavourite(ws.context(), choice).outcome, WriteBackOutcome::Written);
        EXPECT_EQ(favourite(), toggled);
        EXPECT_EQ(marked(), std::string(toggled) == "1");
    }
    EXPECT_TRUE(ws.asker.messages().empty());
}

TEST(WriteBack, ErpNumbersAreStoredAsTypedAndAnEmptyBoxAsADash) {
    TempDir dir;
    const fs::path folder = defaultDataFolder(dir);
    Workstation ws(folder);
    const CombinationChoice choice = choiceIn(ws.data, 5);
    // The text is stored as typed, outer spaces included, except that a tab becomes a space and an
    // empty text a dash.
    const std::pair<const char*, const char*> cases[] = {
        {"4711-A", "4711-A"}, {"", "-"}, {" 12 ", " 12 "}, {"A\tB", "A B"}, {"Maß 3", "Maß 3"}};
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(partslist::storeErpNumber(ws.context(), choice, typed).written());
        storage::DataSet reread(folder);
        ASSERT_TRUE(reread.loadCategory(5, ws.asker));
        EXPECT_EQ(std::string(combinationOf(reread.families(5), choice)[Combination::kErp]), stored);
    }
}

TEST(WriteBack, TheCurrentChoiceIsTheCalculationsFamilySizeAndMaterial) {
    engine::CalcState state;
    state.hauswahl = 6;
    // Size and material are kept per category and family. The 7 below belongs to another family of
    // the same category and shows up if the wrong one is read.
    state.auswahl[6] = 3;
    state.selectedSize[6][3] = 12;
    state.selectedMaterial[6][3] = 2;
    state.selectedSize[6][2] = 7; // another family's choice
    const CombinationChoice choice = partslist::currentChoice(state);
    EXPECT_EQ(choice.category, 6);
    EXPECT_EQ(choice.family, 3);
    EXPECT_EQ(choice.size, 12);
    EXPECT_EQ(choice.material, 2);
}

TEST(WriteBack, PriceDatesAreWrittenDayMonthYear) {
    // Day and month are padded to two digits and the year to four, so 999 becomes 0999.
    const std::pair<base::Date, const char*> cases[] = {
        {{2026, 12, 14}, "14.12.2026"}, {{2025, 3, 5}, "05.03.2025"}, {{999, 1, 1}, "01.01.0999"}};
    for (const auto& [date, text] : cases)
        EXPECT_EQ(partslist::priceDateText(date), text);
}

TEST(WriteBack, StoringAPriceWritesTheNumberTheUnitAndToday) {
    TempDir dir;
    const fs::path folder = defaultDataFolder(dir);
    Workstation ws(folder);
    // Set after loading, so the stored date has to come from the platform at the moment of the
    // store. Day 3 and month 2 differ, which would reveal swapped parts.
    ws.platform.date = {2027, 2, 3};
    const CombinationChoice choice = choiceIn(ws.data, 6);
    struct Case {
        const char* typed;
        int unit;
        const char* stored;
    };
    // An empty price is stored as "0" and still gets a unit and a date.
    const Case cases[] = {{"12.50", 8, "12.5"}, {"0.125", 1, "0.125"}, {"", 6, "0"}, {"7", 30, "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(partslist::storePrice(ws.context(), choice, c.typed, c.unit).written());
        std::vector<storage::FamilyRecord> reread;
        ASSERT_TRUE(storage::readFamilyFile(folder / "c_sheets.rdb", 6, reread, ws.asker));
        const Combination& stored = combinationOf(reread, choice);
        EXPECT_EQ(stored[Combination::kBasicprice], c.stored);
        EXPECT_EQ(stored[Combination::kBasicpriceunitNr], std::to_string(c.unit));
        EXPECT_EQ(stored[Combination::kDatumGp], "03.02.2027");
    }
}

// Another workstation changes the family file between the moment the size was chosen here and the store.
struct ElsewhereCase {
    // Used as the test's name as well, so it must be letters and digits without spaces.
    const char* what;
    std::function<void(storage::FamilyRecord&)> change; // on family 1 of the standard sheets
    WriteBackOutcome outcome;
};

// std::function has no readable output of its own, so failures print the name.
void PrintTo(const ElsewhereCase& c, std::ostream* os) {
    *os << c.what;
}

class WriteBackAfterAChangeElsewhere : public testing::TestWithParam<ElsewhereCase> {};

TEST_P(WriteBackAfterAChangeElsewhere, RefusesWhenTheCombinationIsNotTheSameAnyMore) {
    TempDir dir;
    const fs::path folder = defaultDataFolder(dir);
    // Both load the same state first; the other one's change then makes the data held here
    // outdated before the store begins.
    Workstation here(folder);
    Workstation there(folder, "WS-02");
    const CombinationChoice choice = choiceIn(here.data, 3);
    GetParam().change(there.data.families(3)[1]);
    ASSERT_TRUE(there.data.saveCategory(3, there.asker));
    const Files theirs = filesIn(folder);

    const auto result = partslist::storeErpNumber(here.context(), choice, "4711");
    EXPECT_EQ(result.outcome, GetParam().outcome);
    // Either way this workstation now holds what the other one stored.
    auto expected = there.data.families(3);
    if (GetParam().outcome == WriteBackOutcome::Written) {
        combinationOf(expected, choice).set(Combination::kErp, "4711");
        EXPECT_TRUE(here.asker.messages().empty());
    } else {
        EXPECT_EQ(filesIn(folder), theirs); // nothing written, the lock released
        ASSERT_EQ(here.asker.numbers(), std::vector<int>{128});
        const base::Message& message = here.asker.messages()[0];
        EXPECT_EQ(message.icon(), base::MessageIcon::Error);
        EXPECT_EQ(message.body(nullptr), "[message 128, line 1]");
    }
    EXPECT_EQ(here.data.families(3), expected);
}

// Family 1 has two materials, and combinations lie size by size: place = size × 2 + material. The
// chosen size 1 in material 1 is place 3, so renaming combinations[3] is refused, while a change
// at place 0 does not stop the store.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteBackAfterAChangeElsewhere,
    testing::Values(
        ElsewhereCase{"OtherCombinationChanged",
                      [](storage::FamilyRecord& f) { f.combinations[0].set(Combination::kErp, "theirs"); },
                      WriteBackOutcome::Written},
        ElsewhereCase{"BezRenamed",
                      [](storage::FamilyRecord& f) { f.combinations[3].set(Combination::kBez, "renamed"); },
                      WriteBackOutcome::CombinationChanged},
        ElsewhereCase{"SizeInsertedBefore",
                      [](storage::FamilyRecord& f) {
                          // a new first size: every combination moves two places on
                          f.sizes.insert(f.sizes.begin(), storage::SizeRow{"Sheet 1.2"});
                          // Two copies, one for each material of the new size, renamed right
                          // after. Place 3 now holds what was at place 1, so writing there would
                          // hit the wrong size.
                          f.combinations.insert(f.combinations.begin(), 2, f.combinations[0]);
                          f.combinations[0].set(Combination::kBez, "Sheet 1.2 - 1.0038 S235JR");
                          f.combinations[1].set(Combination::kBez, "Sheet 1.2 - 1.0577 S355J2");
                      },
                      WriteBackOutcome::CombinationChanged},
        ElsewhereCase{"CombinationGone",
                      [](storage::FamilyRecord& f) {
                          // One size in two materials leaves places 0 and 1, so place 3 is gone.
                          f.sizes.resize(1);
                          f.combinations.resize(2);
                      },
                      WriteBackOutcome::CombinationChanged},
        ElsewhereCase{"MaterialRemoved",
                      [](storage::FamilyRecord& f) {
                          // The even places belong to material 0. Keeping them alone fits the list
                          // to one material; the choice still asks for material 1.
                          f.materials.resize(1);
                          std::vector<Combination> kept;
                          for (std::size_t k = 0; k < f.combinations.size(); k += 2)
                              kept.push_back(f.combinations[k]);
                          f.combinations = kept;
                      },
                      WriteBackOutcome::CombinationChanged}),
    [](const testing::TestParamInfo<ElsewhereCase>& info) { return info.param.what; });

TEST(WriteBack, AHeldLockStoresNothingWhenTheUserGivesUp) {
    TempDir dir;
    const fs::path folder = defaultDataFolder(dir);
    Workstation here(folder);
    base::FixedPlatform other;
    other.computer = "WS-09";
    other.user = "meier";
    storage::DatabaseLock theirs(folder, other);
    ScriptedAsker quiet;
    ASSERT_EQ(theirs.take(quiet), storage::LockTake::Acquired);
    // Taken while the other lock exists, so its file belongs to the expected state and must
    // survive the attempts.
    const Files before = filesIn(folder);
    const auto loaded = here.data.families(2);

    const CombinationChoice choice = choiceIn(here.data, 2);
    const std::function<partslist::WriteBackResult()> stores[] = {
        [&] { return partslist::toggleFavourite(here.context(), choice); },
        [&] { return partslist::storeErpNumber(here.context(), choice, "4711"); },
        [&] { return partslist::storePrice(here.context(), choice, "3", 1); }};
    for (const auto& store : stores) {
        // One retry and then giving up makes message 130 appear twice. context() is built inside
        // the call, after the asker has been replaced.
        here.asker = ScriptedAsker({base::MessageAnswer::Retry, base::MessageAnswer::Cancel});
        const auto result = store();
        EXPECT_EQ(result.outcome, WriteBackOutcome::LockNotObtained);
        EXPECT_FALSE(result.written());
        EXPECT_EQ(here.asker.numbers(), (std::vector<int>{130, 130}));
        EXPECT_EQ(here.asker.messages()[0].arguments(), (std::vector<std::string>{"meier", "WS-09"}));
    }
    EXPECT_EQ(filesIn(folder), before); // their lock untouched, nothing written
    EXPECT_EQ(here.data.families(2), loaded);
    theirs.release();
}

TEST(WriteBack, AReadOnlyWorkstationAndAnEmptyChoiceStoreNothing) {
    TempDir dir;
    const fs::path folder = defaultDataFolder(dir);
    Workstation ws(folder);
    const Files before = filesIn(folder);
    const CombinationChoice chosen = choiceIn(ws.data, 2);
    struct Case {
        const char* what;
        int mode;
        CombinationChoice choice;
        WriteBackOutcome outcome;
    };
    // The family used has two materials, so index 2 is the first one beyond it. These refusals
    // come without a message to the user.
    const Case cases[] = {
        {"read-only workstation", 1, chosen, WriteBackOutcome::Refused},
        {"size beyond the family", 0, {2, 1, 9999, 0}, WriteBackOutcome::NothingChosen},
        {"material beyond the family", 0, {2, 1, 1, 2}, WriteBackOutcome::NothingChosen},
        {"family beyond the category", 0, {2, 99, 0, 0}, WriteBackOutcome::NothingChosen},
        {"negative size", 0, {2, 1, -1, 0}, WriteBackOutcome::NothingChosen},
        {"category without families", 0, {4, 0, 0, 0}, WriteBackOutcome::NothingChosen},
    };
    // The three store functions must agree on the outcome of each case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(partslist::toggleFavourite(ws.context(c.mode), c.choice).outcome, c.outcome);
        EXPECT_EQ(partslist::storeErpNumber(ws.context(c.mode), c.choice, "1").outcome, c.outcome);
        EXPECT_EQ(partslist::storePrice(ws.context(c.mode), c.choice, "1", 1).outcome, c.outcome);
    }
    EXPECT_TRUE(ws.asker.messages().empty());
    EXPECT_EQ(filesIn(folder), before);
}

TEST(WriteBack, AFamilyFileThatNoLongerReadsWholeIsNotWrittenBack) {
    TempDir dir;
    const fs::path folder = defaultDataFolder(dir);
    Workstation ws(folder);
    // Another program cut the file short after family 2: writing back would lose the rest.
    const std::string whole = TempDir::read(folder / "s_sheets.rdb");
    // The chosen family is still whole in the cut text, yet the store is refused because writing
    // would drop the families behind it. If the searched words were missing, substr would keep the
    // full text and nothing would be cut.
    const std::string cut = whole.substr(0, whole.find("Hot-dip galvanised"));
    fs::remove(folder / "s_sheets.rdb");
    dir.write("data/s_sheets.rdb", cut);
    const auto result = partslist::storeErpNumber(ws.context(), choiceIn(ws.data, 3), "4711");
    EXPECT_EQ(result.outcome, WriteBackOutcome::ReadFailed);
    // The user gets the same message 128 as for a changed combination; the outcome tells the two
    // apart.
    EXPECT_EQ(ws.asker.numbers(), std::vector<int>{128});
    EXPECT_EQ(TempDir::read(folder / "s_sheets.rdb"), cut);
    EXPECT_FALSE(fs::exists(folder / "ktr.lck"));
}

TEST(WriteBack, NoLockFileInAReadOnlyFolderStoresNothingAndSaysSo) {
    TempDir dir;
    const fs::path folder = defaultDataFolder(dir);
    Workstation ws(folder);
    const Files before = filesIn(folder);
    // The other user needs search rights on the parent folder to reach the data folder at all.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const CombinationChoice choice = choiceIn(ws.data, 2);
    // Permissions do not stop root, so the store runs as another user. The callback joins its
    // checks into a single bool as its result.
    EXPECT_TRUE(test::runUnprivileged([&] {
        const auto result = partslist::toggleFavourite(ws.context(), choice);
        return result.outcome == WriteBackOutcome::LockNotObtained && !result.error.empty() &&
               ws.asker.numbers() == std::vector<int>{150};
    }));
    // Write permission has to come back, as the files could not be deleted with the folder
    // otherwise.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(filesIn(folder), before);
}

TEST(WriteBack, AFileThatCannotBeReplacedStoresNothingAndSaysSo) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give the files to another user than the writer";
    TempDir dir;
    const fs::path folder = defaultDataFolder(dir);
    Workstation ws(folder);
    // A shared folder with the sticky bit: everyone may create files in it, but only a file's owner may
    // replace it. The data files belong to root; the write-back runs as another user.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // The lock can be created here but a data file of root cannot be replaced, so the store gets
    // past the lock and fails at the writing step.
    ASSERT_EQ(chmod(folder.c_str(), 01777), 0);
    const Files before = filesIn(folder);
    const CombinationChoice choice = choiceIn(ws.data, 3);
    const auto loaded = ws.data.families(3);
    EXPECT_TRUE(test::runUnprivileged([&] {
        const auto result = partslist::storeErpNumber(ws.context(), choice, "4711");
        // shown may be null; it is dereferenced behind the check for the one message 150, and &&
        // stops before it when that fails.
        const base::Message* shown = ws.asker.messages().empty() ? nullptr : &ws.asker.messages().back();
        return result.outcome == WriteBackOutcome::WriteFailed && !result.error.empty() &&
               ws.asker.numbers() == std::vector<int>{150} && shown->arguments().at(0) == folder.string() &&
               ws.data.families(3) == loaded; // what the files hold, not the change that failed
    }));
    EXPECT_EQ(filesIn(folder), before); // no lock and no temporary file left behind
}

TEST(WriteBack, ConfirmationsNameTheValueTheSizeAndTheMaterial) {
    struct Case {
        base::Message message;
        std::vector<std::string> arguments;
    };
    // Size and material are joined as "IPE 200 - 1.0038 S235JR". For category 7 the material is
    // left out, even though "0" is passed.
    const Case cases[] = {
        {partslist::erpConfirmation(2, "4711", "IPE 200", "1.0038 S235JR"),
         {"4711", "IPE 200 - 1.0038 S235JR"}},
        {partslist::erpConfirmation(6, "A-1", "Rv 3-5 x 1", "EN AW-5754"),
         {"A-1", "Rv 3-5 x 1 - EN AW-5754"}},
        {partslist::erpConfirmation(7, "", "DIN 934 M4", "0"), {"", "DIN 934 M4"}}, // parts: no material
        {partslist::priceConfirmation(3, "12.50", "EUR/kg", "Sheet 2", "DC01"),
         {"12.50 EUR/kg", "Sheet 2 - DC01"}},
        {partslist::priceConfirmation(7, "0.35", "EUR/St", "DIN 933 M6x16", "0"),
         {"0.35 EUR/St", "DIN 933 M6x16"}},
    };
    for (const Case& c : cases) {
        const int n = c.message.number();
        EXPECT_EQ(c.message.icon(), base::MessageIcon::Question);
        EXPECT_EQ(c.message.buttons(), base::MessageButtons::YesNo);
        EXPECT_EQ(c.message.arguments(), c.arguments);
        const std::string line = "[message " + std::to_string(n) + ", line ";
        EXPECT_EQ(c.message.body(nullptr),
                  line + "1]" + c.arguments[0] + "\n" + line + "2]" + c.arguments[1] + "\n" + line + "3]");
    }
}

// An asker for a workstation that keeps retrying a held lock; any other message is noted.
class RetryingAsker : public base::Asker {
public:
    base::MessageAnswer ask(const base::Message& message) override {
        // Message 130 is the held lock, which is expected with two writers. Other messages are
        // also answered with Retry but counted, so the child can report them.
        if (message.number() != 130) ++others;
        return base::MessageAnswer::Retry;
    }
    int others = 0;
};

// Two workstations (processes) toggle the favourites of two combinations of the same family file at the
// same time, while a third reads the file without a lock throughout.
TEST(WriteBackConcurrency, NoToggleIsLostAndReadersAlwaysSeeAWholeFile) {
    TempDir dir;
    constexpr int kCategory = 3;
    {
        storage::DataSet data(dir.path());
        // Two materials and four sizes give 8 combinations in each of the three families, the
        // numbers the reader checks.
        for (int f = 1; f <= 3; ++f)
            data.families(kCategory).push_back(test::makeFamily(f, 2, 4, 3));
        ScriptedAsker asker;
        ASSERT_TRUE(data.saveCategory(kCategory, asker));
    }
    const fs::path file = dir / "s_sheets.rdb";
    const fs::path stop = dir / "stop";
    // Both start unmarked; their numbers of toggles differ in parity.
    const CombinationChoice choices[] = {{kCategory, 1, 0, 0}, {kCategory, 1, 1, 1}};
    // An even count ends at "0", an odd one at "1"; one lost toggle would flip the mark. Both
    // combinations are in the same file, so a store based on old contents could also undo the
    // other's mark.
    const int rounds[] = {200, 151};

    std::vector<pid_t> writers;
    for (int w = 0; w < 2; ++w) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            base::FixedPlatform platform;
            platform.computer = "WS-" + std::to_string(w);
            RetryingAsker asker;
            storage::DataSet data(dir.path());
            // Loaded in the child, so each process has its own lists. Status 3 skips the loop, and
            // the first failed toggle ends it with 2.
            int status = data.loadCategory(kCategory, asker) ? 0 : 3;
            for (int round = 0; round < rounds[w] && status == 0; ++round)
                if (!partslist::toggleFavourite({data, platform, asker, 0}, choices[w]).written()) status = 2;
            // _exit leaves without running the test's remaining code or exit handlers; the folder
            // and the test report belong to the parent.
            _exit(status != 0 ? status : asker.others == 0 ? 0 : 1);
        }
        writers.push_back(pid);
    }
    const pid_t reader = fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        int reads = 0;
        std::vector<storage::FamilyRecord> families;
        for (;;) {
            // Asked before the read, so one complete read still follows after the writers have
            // finished.
            const bool last = fs::exists(stop);
            ScriptedAsker asker;
            const bool whole = storage::readFamilyFile(file, kCategory, families, asker);
            if (!whole || !asker.messages().empty() || families.size() != 3) _exit(1);
            for (const auto& f : families)
                if (f.combinations.size() != 8 || f.sizes.size() != 4) _exit(1);
            ++reads;
            if (last) break;
        }
        _exit(reads > 1 ? 0 : 4);
    }
    for (pid_t pid : writers) {
        int status = -1;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << "1: a message other than 130, 2: a write-back failed, 3: no load";
    }
    // Written after both writers have ended; the reader runs until it sees this file.
    dir.write("stop", "");
    int status = -1;
    waitpid(reader, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a read gave an incomplete file or a message, 4: too few reads";

    std::vector<storage::FamilyRecord> families;
    ScriptedAsker asker;
    ASSERT_TRUE(storage::readFamilyFile(file, kCategory, families, asker));
    for (int w = 0; w < 2; ++w)
        EXPECT_EQ(std::string(combinationOf(families, choices[w])[Combination::kFav]),
                  rounds[w] % 2 ? "1" : "0");
    EXPECT_FALSE(fs::exists(dir / "ktr.lck"));
}

} // namespace
