// Every writer killed at random moments. A child process runs the program's writers in a loop —the
// default-data import, the material table (under its lock), the family files with their picture lists
// and the id counters (under the database lock, as the wizard and the write-backs store them), the
// exchange-rate table (under the database lock), the settings file and a parts list (opened with its lock,
// saved, closed) — alternating between two versions of every file's content. The test kills the child
// with SIGKILL at a random moment, then checks:
//   - every file is byte for byte one of its two versions (the old or the new: never empty, torn or
//     missing), and nothing else is in the folders but temporary files and lock files;
//   - the next write into a folder leaves no temporary file behind there;
//   - the next child gets through the locks the killed one left (offered for release, messages 155 and
//     156) and never meets message 130 or 145.
// The number of kills is PONDERIX_CRASH_ROUNDS (scripts/crashtest sets it; a short run by default), the
// random sequence PONDERIX_CRASH_SEED (printed, to repeat a run).

#include "app/Folders.h"
#include "app/Settings.h"
#include "base/Platform.h"
#include "materials/MaterialStore.h"
#include "partslist/PartsListFile.h"
#include "storage/DataSetFiles.h"
#include "storage/LockFile.h"
#include "storage/SafeFile.h"
#include "storage/UnitTableFile.h"
#include "support/TempDir.h"
#include "units/UnitTable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace ponderix;
namespace fs = std::filesystem;

namespace {

const fs::path kProgramFolder = fs::path(PONDERIX_SOURCE_DIR) / "data";
constexpr const char* kImportFolder = "import";
constexpr const char* kListName = "Liste.trz";
constexpr int kListEntries = 1000; // about 400 KB: a write long enough to be killed in the middle

// Answers Yes to the offer to release a lock left behind by a crash; any other message is a failure of
// the writers (a reader that found a torn file, a lock said to be held by someone else).
class CrashAsker : public base::Asker {
public:
    base::MessageAnswer ask(const base::Message& message) override {
        if (message.number() == 155 || message.number() == 156) {
            ++released;
            return base::MessageAnswer::Yes;
        }
        unexpected.push_back(message.number());
        return base::MessageAnswer::Cancel;
    }
    int released = 0;
    std::vector<int> unexpected;
};

std::string variantText(int variant, std::string_view what) {
    return std::string(what) + (variant == 0 ? " A" : " B");
}

// The settings file of version `variant` (its folders fixed, so that the versions do not depend on the
// folder they are written in).
bool writeSettingsFile(const fs::path& folder, int variant, std::string& error) {
    const app::Folders folders{kProgramFolder, "/home/tester/.local/share", "/home/tester/Dokumente"};
    app::Settings settings;
    settings.decimal = 2 + variant;
    settings.shared_path = "/srv/ponderix";
    return app::writeSettings(folder / "ktr.ini", folders, settings, &error);
}

// The files a round changes; every other file keeps the content the import gave it.
const std::set<std::string> kChangedFiles = {"material.rdb",      "s_profile.rdb", "c_profile.rdb",
                                             "c_profile_gfx.txt", "uidc.txt",      "units_priceconv.rdb",
                                             "ktr.ini",           kListName};

// One round of every writer, writing version `variant` of each file into `folder` (and the default data
// into its "import" subfolder). False, with `failure` set, when a writer did not write.
bool writeRound(const fs::path& folder, int variant, base::Asker& asker, std::string& failure) {
    base::FixedPlatform platform;
    std::string error;
    if (!storage::importDefaultData(kProgramFolder, folder / kImportFolder, asker, &error)) {
        failure = "import: " + error;
        return false;
    }

    std::vector<storage::MaterialRecord> materials;
    storage::readMaterialTable(folder / storage::kMaterialFileName, materials, asker);
    if (materials.empty()) {
        failure = "no materials";
        return false;
    }
    materials::MaterialChange change{materials::MaterialChange::Kind::Replace, 1, materials[0]};
    change.record[storage::MaterialRecord::kRho] = variant == 0 ? "7.85" : "7.87";
    if (materials::storeMaterialChange(folder, platform, asker, materials, change).outcome !=
        materials::MaterialStoreOutcome::Written) {
        failure = "material table";
        return false;
    }

    {
        storage::DatabaseLock lock(folder, platform);
        if (lock.take(asker) != storage::LockTake::Acquired) {
            failure = "database lock for the families";
            return false;
        }
        storage::DataSet set(folder);
        set.loadAll(asker);
        set.families(2).at(0).designation = variantText(variant, "IPE");
        set.families(5).at(0).designation = variantText(variant, "Profil");
        set.families(5).at(0).drawingPath = variant == 0 ? "a.bmp" : "b.bmp";
        set.idCounters().values[2] = 100 + variant;
        for (int category : {5, 2})
            if (!set.saveCategory(category, asker, -1, &error)) {
                failure = "category " + std::to_string(category) + ": " + error;
                return false;
            }
        lock.release();
    }

    {
        storage::DatabaseLock lock(folder, platform);
        if (lock.take(asker) != storage::LockTake::Acquired) {
            failure = "database lock for the rates";
            return false;
        }
        units::UnitTable rates(units::UnitKind::Currency);
        storage::loadUnitTable(folder / storage::kExchangeRateFileName, rates, asker);
        if (rates.rowCount() < 2) {
            failure = "no exchange rates";
            return false;
        }
        units::UnitRow& row = rates.rows()[1];
        row.factor = variant == 0 ? 1.0845 : 1.0912;
        row.factorText = variant == 0 ? "1.0845" : "1.0912";
        if (!storage::writeExchangeRateTable(folder / storage::kExchangeRateFileName, rates, &error)) {
            failure = "exchange rates: " + error;
            return false;
        }
        lock.release();
    }

    if (!writeSettingsFile(folder, variant, error)) {
        failure = "settings: " + error;
        return false;
    }

    partslist::PartsList list;
    partslist::PartsListFile file(list, platform, asker);
    if (file.open(folder / kListName) != partslist::OpenOutcome::Opened) {
        failure = "parts list not opened for editing";
        return false;
    }
    list.projectLine(partslist::ProjectLine::Project) = variantText(variant, "Projekt");
    if (file.save() != partslist::SaveOutcome::Saved) {
        failure = "parts list not saved";
        return false;
    }
    return true;
}

// The first state of a folder: version B of everything and a parts list of many entries.
void prepare(const fs::path& folder, CrashAsker& asker) {
    std::string error;
    ASSERT_TRUE(storage::importDefaultData(kProgramFolder, folder, asker, &error)) << error;
    partslist::PartsList list = partslist::PartsList::newList("tester");
    for (int k = 1; k <= kListEntries; ++k) {
        partslist::PartsListEntry entry;
        for (int f = 0; f < partslist::kFieldCount; ++f)
            entry.fields[static_cast<std::size_t>(f)] =
                "Feld " + std::to_string(f) + " der Position " + std::to_string(k);
        list.append(entry);
    }
    ASSERT_TRUE(partslist::writePartsListFile(folder / kListName, list, &error)) << error;
    std::string failure;
    ASSERT_TRUE(writeRound(folder, 1, asker, failure)) << failure;
    ASSERT_TRUE(asker.unexpected.empty());
}

// The regular files under `folder`, by path relative to it, with their bytes.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            storage::readWholeFile(entry.path(), files[fs::relative(entry.path(), folder).string()]);
    return files;
}

// The temporary files under `folder`.
std::vector<std::string> temporariesUnder(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (storage::isTemporaryFileName(entry.path().filename().string()))
            names.push_back(entry.path().string());
    return names;
}

bool isLockFile(const fs::path& relative) {
    return relative.extension() == ".lck";
}

unsigned seedOfRun() {
    if (const char* seed = std::getenv("PONDERIX_CRASH_SEED"))
        return static_cast<unsigned>(std::strtoul(seed, nullptr, 10));
    return std::random_device{}();
}

int roundsOfRun() {
    if (const char* rounds = std::getenv("PONDERIX_CRASH_ROUNDS")) return std::max(1, std::atoi(rounds));
#if defined(__SANITIZE_ADDRESS__)
    return 10; // every writer runs ten times slower under the sanitizers: fewer kills, as many seconds
#else
    return 30;
#endif
}

TEST(CrashSafety, EveryWriterKilledAtRandomLeavesTheOldOrTheNewFileAndNoLitter) {
    const unsigned seed = seedOfRun();
    const int rounds = roundsOfRun();
    std::printf("crash test: %d kills, PONDERIX_CRASH_SEED=%u\n", rounds, seed);
    std::mt19937 random(seed);

    // The two versions of every file, written by the same writers in folders of their own.
    test::TempDir a, b, work;
    CrashAsker quiet;
    for (const test::TempDir* dir : {&a, &b, &work})
        prepare(dir->path(), quiet);
    std::string failure;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(writeRound(a.path(), 0, quiet, failure)) << failure;
    const auto roundTime = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(quiet.unexpected.empty());
    const auto versionA = filesUnder(a.path());
    const auto versionB = filesUnder(b.path());
    ASSERT_EQ(versionA.size(), versionB.size());
    for (const auto& [name, bytes] : versionA) {
        ASSERT_EQ(versionB.count(name), 1u) << name;
        ASSERT_FALSE(isLockFile(name)) << name;
        if (kChangedFiles.count(name))
            EXPECT_NE(bytes, versionB.at(name)) << name;
        else
            EXPECT_EQ(bytes, versionB.at(name)) << name;
    }

    int temporariesLeft = 0;
    int locksLeft = 0;
    const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(roundTime * 3 / 2).count();
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CrashAsker asker;
            std::string why;
            for (int variant = 0;; variant = 1 - variant) {
                if (!writeRound(work.path(), variant, asker, why) || !asker.unexpected.empty()) {
                    std::fprintf(stderr, "writer failed: %s (first message %d)\n", why.c_str(),
                                 asker.unexpected.empty() ? 0 : asker.unexpected.front());
                    _exit(3);
                }
            }
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<long long>(0, longest)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "round " << round << ": the writer stopped by itself";

        // Every file is one of its versions; besides them only temporary files and locks.
        for (const auto& [name, bytes] : filesUnder(work.path())) {
            const fs::path relative(name);
            if (storage::isTemporaryFileName(relative.filename().string())) {
                ++temporariesLeft;
                continue;
            }
            if (isLockFile(relative)) {
                ++locksLeft;
                continue;
            }
            ASSERT_EQ(versionA.count(name), 1u) << "round " << round << ": unexpected file " << name;
            ASSERT_TRUE(bytes == versionA.at(name) || bytes == versionB.at(name))
                << "round " << round << ": " << name << " is neither version (" << bytes.size() << " bytes)";
        }
        for (const auto& [name, bytes] : versionA)
            ASSERT_TRUE(fs::exists(work / name)) << "round " << round << ": " << name << " is missing";

        // The next write into each folder removes the temporary files of the killed writer.
        std::string error;
        ASSERT_TRUE(writeSettingsFile(work.path(), 0, error)) << error;
        ASSERT_TRUE(storage::importDefaultData(kProgramFolder, work / kImportFolder, quiet, &error)) << error;
        for (const std::string& name : temporariesUnder(work.path()))
            ADD_FAILURE() << "round " << round << ": " << name << " outlived the next write";
    }

    // A last round, not killed, gets through whatever locks the last kill left and leaves version A.
    CrashAsker last;
    ASSERT_TRUE(writeRound(work.path(), 0, last, failure)) << failure;
    EXPECT_TRUE(last.unexpected.empty());
    EXPECT_EQ(filesUnder(work.path()), versionA);
    std::printf("crash test: %d temporary files and %d lock files found after the kills, all cleared\n",
                temporariesLeft, locksLeft);
    if (rounds >= 20) {
        // A run that never killed a writer in the middle of a write or while it held a lock tested nothing.
        EXPECT_GT(temporariesLeft, 0);
        EXPECT_GT(locksLeft, 0);
    }
}

} // namespace
