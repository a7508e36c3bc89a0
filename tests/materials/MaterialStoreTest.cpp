// Storing a change of the material table: lock, re-read, merge with what another workstation stored
// meanwhile, safe write; what stays in memory when the file cannot be changed.

#include "materials/MaterialStore.h"

#include "base/Platform.h"
#include "storage/LockFile.h"
#include "support/ScriptedAsker.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace ponderix;
using materials::MaterialChange;
using materials::MaterialStoreOutcome;
using storage::MaterialRecord;

namespace {

MaterialRecord material(const std::string& name, const std::string& rho, const std::string& cls = "1") {
    return {{name, "-", rho, cls, "210000", "81000", "-", "1.2E-05"}};
}

std::vector<MaterialRecord> threeMaterials() {
    return {material("S235JR", "7.85"), material("AlMg3", "2.66", "4"), material("PA6", "1.13", "5")};
}

struct Folder {
    test::TempDir dir;
    base::FixedPlatform platform;
    test::ScriptedAsker asker;
    std::vector<MaterialRecord> table = threeMaterials();

    Folder() { EXPECT_TRUE(storage::writeMaterialTable(file(), table)); }
    std::filesystem::path file() const { return dir / "material.rdb"; }
    std::string bytes() const { return test::TempDir::read(file()); }
    std::vector<MaterialRecord> onDisk() {
        std::vector<MaterialRecord> read;
        test::ScriptedAsker quiet;
        storage::readMaterialTable(file(), read, quiet);
        return read;
    }
    materials::MaterialStoreResult store(const MaterialChange& change) {
        return materials::storeMaterialChange(dir.path(), platform, asker, table, change);
    }
};

std::vector<std::string> names(const std::vector<MaterialRecord>& table) {
    std::vector<std::string> out;
    for (const auto& record : table)
        out.push_back(record[MaterialRecord::kBez1]);
    return out;
}

} // namespace

TEST(MaterialStore, EachChangeIsWrittenAndTheLockReleased) {
    struct Case {
        const char* what;
        MaterialChange change;
        std::vector<std::string> expected;
        int number;
    };
    const Case cases[] = {
        {"append",
         {MaterialChange::Kind::Append, 0, material("CuZn37", "8.44", "7")},
         {"S235JR", "AlMg3", "PA6", "CuZn37"},
         4},
        {"replace",
         {MaterialChange::Kind::Replace, 2, material("AlMg5", "2.64", "4")},
         {"S235JR", "AlMg5", "PA6"},
         2},
        {"remove renumbers", {MaterialChange::Kind::Remove, 1, {}}, {"AlMg3", "PA6"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        const auto result = f.store(c.change);
        EXPECT_EQ(result.outcome, MaterialStoreOutcome::Written);
        EXPECT_EQ(result.number, c.number);
        EXPECT_EQ(names(f.table), c.expected);
        EXPECT_EQ(f.onDisk(), f.table);
        EXPECT_FALSE(std::filesystem::exists(storage::materialLockPath(f.dir.path())));
        EXPECT_TRUE(f.asker.messages().empty());
    }
}

TEST(MaterialStore, ALockOfAnotherWorkstationAndCancelLeavesTheFileByteIdentical) {
    Folder f;
    const std::string before = f.bytes();
    ASSERT_TRUE(storage::createLockFile(storage::materialLockPath(f.dir.path()), {"WS99", "colleague"}));
    f.asker.answer(base::MessageAnswer::Cancel);
    const auto result = f.store({MaterialChange::Kind::Replace, 1, material("S355J2", "7.85")});
    EXPECT_EQ(result.outcome, MaterialStoreOutcome::InMemoryOnly);
    EXPECT_EQ(f.asker.numbers(), std::vector<int>{130});
    EXPECT_EQ(f.bytes(), before);
    // the change stays in memory, and the colleague's lock stays where it is
    EXPECT_EQ(f.table[0][MaterialRecord::kBez1], "S355J2");
    EXPECT_EQ(storage::readLockHolder(storage::materialLockPath(f.dir.path())).user, "colleague");
}

TEST(MaterialStore, ChangesOfAnotherWorkstationMeanwhileAreKept) {
    Folder f;
    // Another workstation appended a material and changed the third after this dialog opened.
    auto theirs = threeMaterials();
    theirs[2] = material("PA66", "1.14", "5");
    theirs.push_back(material("GJL-250", "7.2", "3"));
    ASSERT_TRUE(storage::writeMaterialTable(f.file(), theirs));

    EXPECT_EQ(f.store({MaterialChange::Kind::Replace, 1, material("S235J2", "7.85")}).outcome,
              MaterialStoreOutcome::Written);
    EXPECT_EQ(names(f.onDisk()), (std::vector<std::string>{"S235J2", "AlMg3", "PA66", "GJL-250"}));
    EXPECT_EQ(f.table, f.onDisk()); // the dialog now shows the file's contents

    const auto added = f.store({MaterialChange::Kind::Append, 0, material("Ti6Al4V", "4.43", "4")});
    EXPECT_EQ(added.outcome, MaterialStoreOutcome::Written);
    EXPECT_EQ(added.number, 5);
    EXPECT_EQ(names(f.onDisk()).back(), "Ti6Al4V");
}

TEST(MaterialStore, AMaterialChangedOrRemovedElsewhereIsNotOverwritten) {
    for (const auto kind : {MaterialChange::Kind::Replace, MaterialChange::Kind::Remove}) {
        Folder f;
        auto theirs = threeMaterials();
        theirs.erase(theirs.begin()); // the colleague deleted S235JR: AlMg3 is number 1 in the file now
        ASSERT_TRUE(storage::writeMaterialTable(f.file(), theirs));
        const std::string before = f.bytes();
        const auto result = f.store({kind, 1, material("S235J2", "7.85")});
        EXPECT_EQ(result.outcome, MaterialStoreOutcome::Refused);
        EXPECT_EQ(f.asker.numbers(), std::vector<int>{128});
        EXPECT_EQ(f.bytes(), before);
        EXPECT_EQ(f.table, theirs);
        EXPECT_FALSE(std::filesystem::exists(storage::materialLockPath(f.dir.path())));
    }
}

TEST(MaterialStore, AnUnwritableFolderKeepsTheChangeInMemoryAndSaysSo) {
    Folder f;
    const auto missing = f.dir / "no-such-folder";
    f.table = threeMaterials();
    const auto result = materials::storeMaterialChange(missing, f.platform, f.asker, f.table,
                                                       {MaterialChange::Kind::Remove, 3, {}});
    EXPECT_EQ(result.outcome, MaterialStoreOutcome::InMemoryOnly);
    EXPECT_EQ(f.asker.numbers(), std::vector<int>{150});
    EXPECT_EQ(f.table.size(), 2u);
}

TEST(MaterialStore, AFileLongerThanTheTableIsNeverWrittenBack) {
    Folder f;
    std::vector<MaterialRecord> many(storage::kMaxMaterials + 5, material("X", "1"));
    ASSERT_TRUE(storage::writeMaterialTable(f.file(), many));
    const std::string before = f.bytes();
    f.table.assign(many.begin(), many.begin() + storage::kMaxMaterials);
    const auto result = f.store({MaterialChange::Kind::Replace, 1, material("Y", "2")});
    EXPECT_EQ(result.outcome, MaterialStoreOutcome::InMemoryOnly);
    EXPECT_EQ(f.asker.numbers(), std::vector<int>{120});
    EXPECT_EQ(f.bytes(), before);
}

TEST(MaterialStore, AFullTableOrANumberOutOfRangeChangesNothing) {
    Folder f;
    const std::string before = f.bytes();
    EXPECT_EQ(f.store({MaterialChange::Kind::Remove, 4, {}}).outcome, MaterialStoreOutcome::Refused);
    EXPECT_EQ(f.store({MaterialChange::Kind::Replace, 0, material("Y", "2")}).outcome,
              MaterialStoreOutcome::Refused);
    f.table.assign(storage::kMaxMaterials, material("X", "1"));
    EXPECT_EQ(f.store({MaterialChange::Kind::Append, 0, material("Y", "2")}).outcome,
              MaterialStoreOutcome::Refused);
    EXPECT_EQ(f.bytes(), before);
    EXPECT_TRUE(f.asker.messages().empty());
}
