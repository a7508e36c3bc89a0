#include "storage/SafeFile.h"

#include "support/Processes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace ponderix;
namespace fs = std::filesystem;
using storage::isTemporaryFileName;
using storage::temporaryFileName;

namespace {

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::string hostPart() {
    // The host as this process writes it into its names: between the marker and the process id.
    const std::string name = temporaryFileName("x", 0);
    const std::string marker = ".ponderix-tmp-";
    const auto from = name.find(marker) + marker.size();
    const auto to = name.rfind('-', name.size() - 10);
    return name.substr(from, to - from);
}

std::string nameOf(const std::string& target, const std::string& host, long pid) {
    return "." + target + ".ponderix-tmp-" + host + "-" + std::to_string(pid) + "-0badf00d";
}

TEST(TemporaryName, IsHiddenBesideItsTargetAndMatchedExactly) {
    const std::string name = temporaryFileName("material.rdb", 0x09f3a2c1u);
    EXPECT_EQ(name.rfind(".material.rdb.ponderix-tmp-", 0), 0u) << name;
    EXPECT_EQ(name.substr(name.size() - 9), "-09f3a2c1");
    EXPECT_NE(name.find("-" + std::to_string(getpid()) + "-"), std::string::npos);
    EXPECT_TRUE(isTemporaryFileName(name));
    EXPECT_TRUE(isTemporaryFileName(".Projekt 12.trz.ponderix-tmp-ws-07.corp-4711-0123abcd"));
    EXPECT_TRUE(isTemporaryFileName(temporaryFileName(".hidden", 1)));

    // Names a user or an older version may have in the folder are never taken for ours.
    for (const char* other : {
             "material.rdb",
             "material.rdb.tmp30380612",                  // the older writers' pattern
             "notes.ponderix-tmp-ws07-4711-0123abcd",     // not hidden
             ".ponderix-tmp-ws07-4711-0123abcd",          // no target
             ".x.ponderix-tmp--4711-0123abcd",            // no host
             ".x.ponderix-tmp-ws07-0123abcd",             // no process id
             ".x.ponderix-tmp-ws07-04711-0123abcd",       // a process id never written so
             ".x.ponderix-tmp-ws07-4711-0123ABCD",        // upper-case digits
             ".x.ponderix-tmp-ws07-4711-0123abc",         // seven digits
             ".x.ponderix-tmp-ws07-4711-0123abcd.bak",    // something after it
             ".x.ponderix-tmp-ws 07-4711-0123abcd",       // a blank in the host
             ".x.ponderix-tmp-ws07-47114711471-0123abcd", // eleven-digit process id
         })
        EXPECT_FALSE(isTemporaryFileName(other)) << other;
}

TEST(TemporaryName, ALongTargetIsShortenedAtACharacterBoundary) {
    std::string target;
    for (int k = 0; k < 120; ++k)
        target += "\xC3\xA4"; // "ä", 240 bytes
    const std::string name = temporaryFileName(target + ".trz", 7);
    EXPECT_LE(name.size(), 255u);
    EXPECT_TRUE(isTemporaryFileName(name));
    const std::string kept = name.substr(1, name.find(".ponderix-tmp-") - 1);
    EXPECT_EQ(kept.size() % 2, 0u) << "cut inside a character";
    EXPECT_EQ(target.rfind(kept, 0), 0u);

    // A long name that is not UTF-8 (bytes of another code page) is cut all the same, and never to nothing.
    const std::string latin(200, '\xB0');
    const std::string other = temporaryFileName(latin, 7);
    EXPECT_LE(other.size(), 255u);
    EXPECT_TRUE(isTemporaryFileName(other)) << "its litter would never be cleaned up";
    EXPECT_EQ(other.rfind("." + latin.substr(0, 100), 0), 0u);

    // The writer itself copes with a target whose name alone is as long as a file name may be.
    test::TempDir dir;
    const fs::path longest = dir / std::string(255, 'n');
    ASSERT_TRUE(storage::writeFileReplacing(longest, "data"));
    EXPECT_EQ(test::TempDir::read(longest), "data");
    EXPECT_EQ(namesIn(dir.path()).size(), 1u);
}

TEST(SafeFileWriter, ReplacesKeepingPermissionsAndLeavesNothingOnFailure) {
    test::TempDir dir;
    const fs::path target = dir.write("material.rdb", "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(storage::writeFileReplacing(target, "new"));
    EXPECT_EQ(test::TempDir::read(target), "new");
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    {
        storage::SafeFileWriter abandoned(target);
        abandoned.write("half");
        ASSERT_TRUE(abandoned.ok());
        EXPECT_EQ(namesIn(dir.path()).size(), 2u); // the target and the temporary file
    }
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"material.rdb"});
    EXPECT_EQ(test::TempDir::read(target), "new");

    std::string error;
    EXPECT_FALSE(storage::writeFileReplacing(dir / "gone" / "material.rdb", "x", &error));
    EXPECT_NE(error.find("gone"), std::string::npos) << error;

    // A target that cannot be replaced (a folder of that name) keeps nothing of the attempt.
    fs::create_directories(dir / "c_parts.rdb" / "inside");
    EXPECT_FALSE(storage::writeFileReplacing(dir / "c_parts.rdb", "x", &error));
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"c_parts.rdb", "material.rdb"}));
}

// The next write into a folder removes the temporary files there that will never be committed, and
// nothing else: not a write in progress, not a file of another workstation that may still be writing,
// not a user's file.
TEST(StaleTemporaries, TheNextWriteRemovesOnlyWhatNoWriterWillCommit) {
    test::TempDir dir;
    const std::string here = hostPart();
    const long gone = test::goneProcessId();
    test::LiveProcess running;
    ASSERT_GT(gone, 0);
    ASSERT_GT(running.id(), 0);
    const auto now = fs::file_time_type::clock::now();
    using std::chrono::minutes;

    struct Case {
        std::string name;
        minutes age;
        bool removed;
    };
    const std::vector<Case> cases = {
        {nameOf("c_parts.rdb", here, gone), minutes(0), true},                 // its writer was killed
        {nameOf("uidc.txt", here, running.id()), minutes(0), false},           // still writing
        {nameOf("ktr.ini", here, getpid()), minutes(0), false},                // this process's own
        {nameOf("material.rdb", "ws-other", gone), minutes(1), false},         // another computer, recent
        {nameOf("s_profile.rdb", "ws-other", running.id()), minutes(6), true}, // another, stale
        {nameOf("c_sheets.rdb", "ws-other", 12), minutes(-30), false},         // stamped ahead of us
        {"material.rdb.tmp30380612", minutes(600), false},                     // not our pattern
        {".material.rdb.ponderix-tmp-x", minutes(600), false},
        {"liste.trz", minutes(600), false},
    };
    for (const Case& c : cases) {
        dir.write(c.name, "x");
        fs::last_write_time(dir / c.name, now - c.age);
    }
    const std::string aDirectory = nameOf("gfx", "ws-other", 7);
    fs::create_directories(dir / aDirectory);
    fs::last_write_time(dir / aDirectory, now - minutes(60));

    ASSERT_TRUE(storage::writeFileReplacing(dir / "c_parts.rdb", "new"));
    const auto left = namesIn(dir.path());
    for (const Case& c : cases)
        EXPECT_EQ(left.count(c.name), c.removed ? 0u : 1u) << c.name;
    EXPECT_EQ(left.count(aDirectory), 1u);
    EXPECT_EQ(test::TempDir::read(dir / "c_parts.rdb"), "new");
}

// Ages are measured by the folder's clock: a workstation whose own clock is hours ahead of the file
// server (or behind it) removes exactly what one with the server's time would.
TEST(StaleTemporaries, AgeIsMeasuredByTheFolderClockNotTheLocalOne) {
    test::TempDir dir;
    const auto serverNow = fs::file_time_type::clock::now() - std::chrono::hours(3);
    const std::string recent = nameOf("material.rdb", "ws-other", 10);
    const std::string old = nameOf("c_parts.rdb", "ws-other", 11);
    dir.write(recent, "x");
    dir.write(old, "x");
    fs::last_write_time(dir / recent, serverNow - std::chrono::minutes(4));
    fs::last_write_time(dir / old, serverNow - std::chrono::minutes(5));
    EXPECT_EQ(storage::removeStaleTemporaries(dir.path(), serverNow), 1);
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{recent});
    // Odd clocks do not overflow into a removal.
    EXPECT_EQ(storage::removeStaleTemporaries(dir.path(), fs::file_time_type::min()), 0);
    EXPECT_EQ(storage::removeStaleTemporaries(dir.path(), fs::file_time_type::max()), 1);
    EXPECT_EQ(storage::removeStaleTemporaries(dir / "gone", serverNow), 0);
}

TEST(Processes, GoneAndRunningAreToldApart) {
    test::LiveProcess running;
    EXPECT_FALSE(storage::processGone(running.id()));
    EXPECT_FALSE(storage::processGone(storage::currentProcessId()));
    EXPECT_TRUE(storage::processGone(test::goneProcessId()));
    for (long never : {0L, -1L, 1L << 40})
        EXPECT_FALSE(storage::processGone(never)) << never; // cannot tell: never taken as gone
}

} // namespace
