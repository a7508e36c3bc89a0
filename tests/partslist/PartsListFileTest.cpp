// The parts-list file: reader and writer, the limit of 4999 entries, and the locks of two workstations.

#include "partslist/PartsListFile.h"
#include "base/Platform.h"
#include "storage/LockFile.h"
#include "support/ScriptedAsker.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace ponderix::partslist {
namespace {

using test::ScriptedAsker;
using test::TempDir;

// An entry whose every field is distinct, so that a field read from the wrong position shows.
PartsListEntry sampleEntry(int number) {
    PartsListEntry entry;
    for (int f = 0; f < kFieldCount; ++f)
        entry[f] = std::string(fieldKey(f)) + "-" + std::to_string(number);
    entry[field::kId] = std::to_string(number);
    entry[field::kStck] = "2.5";
    entry[field::kMatbez] = "Stahl Ä €"; // Windows-1252 holds both
    entry[field::kHgIco] = "0";
    entry[field::kAe] = "0.0125";
    entry[field::kSurfaceIco] = "1";
    return entry;
}

PartsList sampleList(int count) {
    PartsList list;
    list.project = {"Pumpe", "P-17", "Z 4711", "3", "Müller", "Zeile 1 | Zeile 2"};
    for (int k = 1; k <= count; ++k)
        list.append(sampleEntry(k));
    return list;
}

std::string fileOf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

std::string entryLine(int number) {
    std::string line = std::to_string(number);
    for (int f = 1; f < kFieldCount; ++f)
        line += "\tf" + std::to_string(f);
    return line;
}

const std::vector<std::string> kProject = {"p", "pn", "dn", "pos", "who", "rem"};

std::vector<std::string> withHeader(std::string header, std::vector<std::string> entries) {
    std::vector<std::string> lines{std::move(header)};
    lines.insert(lines.end(), kProject.begin(), kProject.end());
    lines.insert(lines.end(), entries.begin(), entries.end());
    return lines;
}

TEST(PartsListFile, WritesHeaderProjectAndOneLinePerEntry) {
    PartsList list = sampleList(3);
    list.projectLine(ProjectLine::Position) = ""; // an empty project line is stored as "-"
    const std::string bytes = partsListBytes(list);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto end = bytes.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 7u + 3u);
    EXPECT_EQ(lines[0], "ktr070");
    EXPECT_EQ(lines[4], "-");
    EXPECT_EQ(lines[5], "M\xFCller"); // Windows-1252
    // The fifth dimension's unit and unit type are fields 23 and 24.
    std::vector<std::string> cells;
    for (std::size_t at = 0;;) {
        const auto tab = lines[8].find('\t', at);
        cells.push_back(lines[8].substr(at, tab - at));
        if (tab == std::string::npos) break;
        at = tab + 1;
    }
    ASSERT_EQ(cells.size(), 45u);
    EXPECT_EQ(cells[0], "2");
    EXPECT_EQ(cells[22], "mass5-2");
    EXPECT_EQ(cells[23], "unit5-2");
    EXPECT_EQ(cells[24], "unittyp5-2");
    EXPECT_EQ(cells[44], "1");
}

TEST(PartsListFile, FullListRoundTripsByteForByte) {
    TempDir dir;
    const PartsList list = sampleList(kMaxEntries);
    ASSERT_TRUE(writePartsListFile(dir / "a.trz", list));
    ScriptedAsker asker;
    PartsList read;
    ASSERT_TRUE(readPartsListFile(dir / "a.trz", read, asker));
    EXPECT_TRUE(asker.messages().empty());
    EXPECT_EQ(read.entries, list.entries);
    EXPECT_EQ(read.project, list.project);
    ASSERT_TRUE(writePartsListFile(dir / "b.trz", read));
    EXPECT_EQ(TempDir::read(dir / "b.trz"), TempDir::read(dir / "a.trz"));
}

struct ReadCase {
    const char* name;
    std::vector<std::string> lines;
    int message; // 0: read without a message
    int entries;
};

class PartsListRead : public testing::TestWithParam<ReadCase> {};

TEST_P(PartsListRead, AcceptsOrRefusesAsAWhole) {
    const ReadCase& c = GetParam();
    PartsList list = sampleList(2); // what a refused file must leave untouched
    const PartsList before = list;
    ScriptedAsker asker;
    const bool read = parsePartsList(fileOf(c.lines), list, asker);
    if (c.message == 0) {
        EXPECT_TRUE(read);
        EXPECT_TRUE(asker.messages().empty());
        ASSERT_EQ(list.count(), c.entries);
        if (c.entries > 0) {
            EXPECT_EQ(list.entries.back()[field::kId], std::to_string(c.entries));
            EXPECT_EQ(list.projectLine(ProjectLine::Remarks), "rem");
        }
    } else {
        EXPECT_FALSE(read);
        EXPECT_EQ(asker.numbers(), std::vector<int>{c.message});
        EXPECT_EQ(list, before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PartsListRead,
    testing::Values(ReadCase{"Current", withHeader("ktr070", {entryLine(1), entryLine(2)}), 0, 2},
                    ReadCase{"OlderVersion", withHeader("ktr060", {entryLine(1)}), 0, 1},
                    ReadCase{"NoEntries", withHeader("ktr070", {}), 0, 0},
                    ReadCase{"EmptyLinesBetweenEntries",
                             withHeader("ktr070", {entryLine(1), "", "", entryLine(2)}), 0, 2},
                    ReadCase{"ShortLineKeepsEmptyFields", withHeader("ktr070", {"1\tpos\t3"}), 0, 1},
                    ReadCase{"OtherVersion", withHeader("ktr050", {entryLine(1)}), 129, 0},
                    ReadCase{"HeaderCase", withHeader("KTR070", {entryLine(1)}), 129, 0},
                    ReadCase{"ThirdEntryNumberedFour",
                             withHeader("ktr070", {entryLine(1), entryLine(2), entryLine(4)}), 129, 0},
                    ReadCase{"EndsInProjectLines", {"ktr070", "p", "pn"}, 129, 0},
                    ReadCase{"EntryWithoutTab", withHeader("ktr070", {"1"}), 128, 0},
                    ReadCase{"EmptyFile", {}, 129, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PartsListFile, ZeroFlagsReadAsZero) {
    PartsList list;
    ScriptedAsker asker;
    std::vector<std::string> cells(kFieldCount, "x");
    cells[0] = "1";
    cells[field::kHgIco] = "0.0";
    cells[field::kAe] = "-";
    cells[field::kSurfaceIco] = "00";
    std::string joined;
    for (const auto& cell : cells)
        joined += (joined.empty() ? "" : "\t") + cell;
    ASSERT_TRUE(parsePartsList(fileOf(withHeader("ktr070", {joined})), list, asker));
    EXPECT_EQ(list.entries[0][field::kHgIco], "0");
    EXPECT_EQ(list.entries[0][field::kAe], "0");
    EXPECT_EQ(list.entries[0][field::kSurfaceIco], "0");
}

TEST(PartsListFile, LongerFileLoadsTheFirst4999AndIsNotWrittenBack) {
    TempDir dir;
    std::vector<std::string> entries;
    for (int k = 1; k <= kMaxEntries + 1; ++k)
        entries.push_back(entryLine(k));
    const auto path = dir.write("long.trz", fileOf(withHeader("ktr070", entries)));
    const std::string original = TempDir::read(path);

    base::FixedPlatform platform;
    ScriptedAsker asker;
    PartsList list;
    PartsListFile file(list, platform, asker);
    EXPECT_EQ(file.open(path), OpenOutcome::Opened);
    EXPECT_EQ(list.count(), kMaxEntries);
    EXPECT_EQ(list.truncatedFrom, kMaxEntries + 1);
    ASSERT_EQ(asker.numbers(), std::vector<int>{151});
    EXPECT_EQ(asker.messages()[0].arguments(), (std::vector<std::string>{"5000", "4999"}));
    EXPECT_TRUE(list.full());
    EXPECT_EQ(list.append(sampleEntry(1)), 0);

    EXPECT_EQ(file.save(), SaveOutcome::Refused);
    EXPECT_EQ(file.saveAs(path), SaveOutcome::Refused);
    EXPECT_EQ(TempDir::read(path), original);
    // Under another name the loaded entries are kept.
    EXPECT_EQ(file.saveAs(dir / "copy.trz"), SaveOutcome::Saved);
    EXPECT_EQ(list.truncatedFrom, 0);
    EXPECT_EQ(file.save(), SaveOutcome::Saved);
}

TEST(PartsListFile, RefusedFileLeavesTheNewListAndNoLock) {
    TempDir dir;
    const auto path = dir.write("bad.trz", fileOf(withHeader("ktr070", {entryLine(2)})));
    base::FixedPlatform platform;
    ScriptedAsker asker;
    PartsList list = sampleList(3);
    PartsListFile file(list, platform, asker);
    EXPECT_EQ(file.open(path), OpenOutcome::Refused);
    EXPECT_EQ(asker.numbers(), std::vector<int>{129});
    EXPECT_EQ(list, PartsList::newList(platform.user));
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.lck"));
    EXPECT_EQ(file.open(dir / "missing.trz"), OpenOutcome::Refused);
    EXPECT_EQ(asker.numbers().back(), 109);
}

TEST(PartsListFile, ReadOnlyAccessModeMakesNoLockAndSavesNothing) {
    TempDir dir;
    ASSERT_TRUE(writePartsListFile(dir / "a.trz", sampleList(1)));
    base::FixedPlatform platform;
    ScriptedAsker asker;
    PartsList list;
    PartsListFile file(list, platform, asker, 1);
    EXPECT_EQ(file.open(dir / "a.trz"), OpenOutcome::ReadOnly);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.lck"));
    EXPECT_EQ(file.save(), SaveOutcome::Refused);
    EXPECT_EQ(file.saveAs(dir / "b.trz"), SaveOutcome::Refused);
    EXPECT_FALSE(std::filesystem::exists(dir / "b.trz"));
    EXPECT_TRUE(asker.messages().empty());
}

TEST(PartsListFile, NewListSavesThroughSaveAsAndTakesItsLock) {
    TempDir dir;
    base::FixedPlatform platform;
    ScriptedAsker asker;
    PartsList list = PartsList::newList(platform.user);
    EXPECT_EQ(list.projectLine(ProjectLine::PersonInCharge), "tester");
    PartsListFile file(list, platform, asker);
    EXPECT_EQ(file.save(), SaveOutcome::NeedsPath);
    list.append(sampleEntry(1));
    list.unsaved = true;
    EXPECT_EQ(file.saveAs(dir / "n.trz"), SaveOutcome::Saved);
    EXPECT_FALSE(list.unsaved);
    EXPECT_TRUE(file.ownsLock());
    EXPECT_EQ(storage::readLockHolder(dir / "n.lck").user, "tester");
    file.close();
    EXPECT_FALSE(std::filesystem::exists(dir / "n.lck"));
}

TEST(PartsListFile, UnwritableTargetKeepsPathAndLock) {
    TempDir dir;
    ASSERT_TRUE(writePartsListFile(dir / "a.trz", sampleList(1)));
    base::FixedPlatform platform;
    ScriptedAsker asker;
    PartsList list;
    PartsListFile file(list, platform, asker);
    ASSERT_EQ(file.open(dir / "a.trz"), OpenOutcome::Opened);
    EXPECT_EQ(file.saveAs(dir / "missing-folder" / "b.trz"), SaveOutcome::WriteFailed);
    EXPECT_EQ(asker.numbers().back(), 152);
    EXPECT_EQ(list.path, (dir / "a.trz").string());
    EXPECT_TRUE(file.ownsLock());
    EXPECT_TRUE(std::filesystem::exists(dir / "a.lck"));
}

// Runs `work` in a child process (a second workstation) and returns its exit status.
template <typename Work> int inOtherProcess(Work work) {
    const pid_t pid = fork();
    if (pid == 0) _exit(work());
    int status = -1;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST(PartsListFile, TwoWorkstationsShareALockBesideTheList) {
    TempDir dir;
    const auto path = dir / "shared.trz";
    ASSERT_TRUE(writePartsListFile(path, sampleList(2)));
    const std::string original = TempDir::read(path);

    base::FixedPlatform first;
    first.computer = "WS01";
    ScriptedAsker firstAsker;
    PartsList firstList;
    PartsListFile firstFile(firstList, first, firstAsker);
    ASSERT_EQ(firstFile.open(path), OpenOutcome::Opened);
    ASSERT_TRUE(firstFile.ownsLock());

    const int second = inOtherProcess([&] {
        base::FixedPlatform platform;
        platform.computer = "WS02";
        ScriptedAsker asker;
        PartsList list;
        PartsListFile file(list, platform, asker);
        if (file.open(path) != OpenOutcome::ReadOnly) return 1;
        if (asker.numbers() != std::vector<int>{145}) return 2;
        if (asker.messages()[0].arguments() != std::vector<std::string>{"tester", "WS01"}) return 3;
        if (list.count() != 2 || !file.readOnly()) return 4;
        // Neither save nor "save as" under its own path writes over the held list.
        if (file.save() != SaveOutcome::Refused || file.saveAs(path) != SaveOutcome::Refused) return 5;
        if (asker.numbers() != std::vector<int>{145, 146, 146}) return 6;
        // Releasing a lock it does not own removes nothing.
        file.releaseLock();
        if (!std::filesystem::exists(dir / "shared.lck")) return 7;
        // Saved elsewhere the list becomes its own, with its own lock.
        if (file.saveAs(dir / "mine.trz") != SaveOutcome::Saved) return 8;
        if (file.readOnly() || !file.ownsLock()) return 9;
        if (storage::readLockHolder(dir / "mine.lck").computer != "WS02") return 10;
        if (file.save() != SaveOutcome::Saved) return 11;
        file.releaseLock();
        if (std::filesystem::exists(dir / "mine.lck") || !std::filesystem::exists(dir / "shared.lck"))
            return 12;
        return 0;
    });
    EXPECT_EQ(second, 0);
    EXPECT_EQ(TempDir::read(path), original);
    EXPECT_EQ(storage::readLockHolder(dir / "shared.lck").computer, "WS01");

    // The first workstation cannot "save as" over the list the second one saved and holds.
    const auto held = dir / "held.trz";
    const int holder = inOtherProcess([&] {
        base::FixedPlatform platform;
        platform.computer = "WS02";
        ScriptedAsker asker;
        PartsList list = sampleList(1);
        PartsListFile file(list, platform, asker);
        if (file.saveAs(held) != SaveOutcome::Saved) return 1;
        // The process ends without releasing: its lock stays behind like that of a running workstation.
        _exit(0);
    });
    ASSERT_EQ(holder, 0);
    const std::string heldBytes = TempDir::read(held);
    EXPECT_EQ(firstFile.saveAs(held), SaveOutcome::Refused);
    EXPECT_EQ(firstAsker.numbers().back(), 146);
    EXPECT_EQ(TempDir::read(held), heldBytes);
    EXPECT_EQ(firstList.path, path.string());

    // "Save as" moves the own lock: the new one is created, the old one released.
    EXPECT_EQ(firstFile.saveAs(dir / "moved.trz"), SaveOutcome::Saved);
    EXPECT_TRUE(std::filesystem::exists(dir / "moved.lck"));
    EXPECT_FALSE(std::filesystem::exists(dir / "shared.lck"));
    firstFile.releaseLock();
    EXPECT_FALSE(std::filesystem::exists(dir / "moved.lck"));
    EXPECT_TRUE(std::filesystem::exists(dir / "held.lck"));
}

} // namespace
} // namespace ponderix::partslist
