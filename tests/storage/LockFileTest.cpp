#include "storage/LockFile.h"

#include "base/Platform.h"
#include "support/Processes.h"
#include "support/ScriptedAsker.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace ponderix;
using storage::LockFile;
using storage::LockTake;

namespace {

base::FixedPlatform workstation(const std::string& computer, const std::string& user) {
    base::FixedPlatform p;
    p.computer = computer;
    p.user = user;
    return p;
}

// An asker that runs an action when asked, then answers.
class ActingAsker : public base::Asker {
public:
    ActingAsker(std::function<void()> action, base::MessageAnswer answer)
        : action_(std::move(action)), answer_(answer) {}
    base::MessageAnswer ask(const base::Message& message) override {
        messages.push_back(message);
        if (action_) action_();
        return answer_;
    }
    std::vector<base::Message> messages;

private:
    std::function<void()> action_;
    base::MessageAnswer answer_;
};

TEST(LockFile, TakeCreatesTheFileWithOurNamesAndReleaseDeletesIt) {
    test::TempDir dir;
    const auto me = workstation("WS-07", "Müller");
    test::ScriptedAsker asker;
    storage::DatabaseLock lock(dir.path(), me);
    ASSERT_EQ(lock.take(asker), LockTake::Acquired);
    EXPECT_TRUE(lock.owned());
    EXPECT_EQ(test::TempDir::read(dir / "ktr.lck"),
              "\"WS-07\",\"M\xFCller\",\"" + std::to_string(getpid()) + "\"\r\n");
    const auto holder = storage::readLockHolder(dir / "ktr.lck");
    EXPECT_EQ(holder.computer, "WS-07");
    EXPECT_EQ(holder.user, "Müller");
    EXPECT_EQ(holder.pid, getpid());
    lock.release();
    EXPECT_FALSE(std::filesystem::exists(dir / "ktr.lck"));
    EXPECT_TRUE(asker.messages().empty());
}

TEST(LockFile, AForeignLockNamesItsHolderAndRetrySucceedsOnceItIsGone) {
    test::TempDir dir;
    const auto other = workstation("WS-01", "schmidt");
    const auto me = workstation("WS-02", "meier");
    test::ScriptedAsker quiet;
    storage::MaterialLock theirs(dir.path(), other);
    ASSERT_EQ(theirs.take(quiet), LockTake::Acquired);

    ActingAsker retryAfterRelease([&] { theirs.release(); }, base::MessageAnswer::Retry);
    storage::MaterialLock mine(dir.path(), me);
    ASSERT_EQ(mine.take(retryAfterRelease), LockTake::Acquired);
    ASSERT_EQ(retryAfterRelease.messages.size(), 1u);
    const auto& message = retryAfterRelease.messages[0];
    EXPECT_EQ(message.number(), 130);
    EXPECT_EQ(message.icon(), base::MessageIcon::Warning);
    EXPECT_EQ(message.buttons(), base::MessageButtons::RetryCancel);
    EXPECT_EQ(message.arguments(), (std::vector<std::string>{"schmidt", "WS-01"}));
    EXPECT_EQ(message.body(nullptr),
              "[message 130, line 1]\n[message 130, line 2]schmidt\n[message 130, line 3]WS-01\n\n"
              "[message 130, line 5]");
    EXPECT_EQ(storage::readLockHolder(dir / "mat.lck").computer, "WS-02");
}

TEST(LockFile, CancelLeavesTheForeignLockAndReleaseDoesNotTouchIt) {
    test::TempDir dir;
    const auto other = workstation("WS-01", "schmidt");
    const auto me = workstation("WS-02", "meier");
    test::ScriptedAsker quiet;
    storage::DatabaseLock theirs(dir.path(), other);
    ASSERT_EQ(theirs.take(quiet), LockTake::Acquired);
    test::ScriptedAsker cancel({base::MessageAnswer::Cancel});
    storage::DatabaseLock mine(dir.path(), me);
    EXPECT_EQ(mine.take(cancel), LockTake::Cancelled);
    EXPECT_FALSE(mine.owned());
    mine.release();
    EXPECT_EQ(storage::readLockHolder(dir / "ktr.lck").user, "schmidt");
    EXPECT_EQ(cancel.numbers(), std::vector<int>{130});
    LockFile::forceRemove(dir / "ktr.lck");
    EXPECT_FALSE(std::filesystem::exists(dir / "ktr.lck"));
}

TEST(LockFile, AFolderThatCannotHoldTheLockIsReportedToTheCaller) {
    test::TempDir dir;
    const auto me = workstation("WS-02", "meier");
    test::ScriptedAsker asker;
    storage::DatabaseLock lock(dir / "gone", me);
    EXPECT_EQ(lock.take(asker), LockTake::Unwritable);
    EXPECT_FALSE(lock.owned());
    EXPECT_TRUE(asker.messages().empty());
}

TEST(PartsListLock, OpeningCreatesTheLockOrOpensReadOnly) {
    test::TempDir dir;
    const auto lockPath = storage::partsListLockPath(dir / "Projekt 12.trz");
    EXPECT_EQ(lockPath, dir / "Projekt 12.lck");
    const auto first = workstation("WS-01", "schmidt");
    const auto second = workstation("WS-02", "meier");
    test::ScriptedAsker asker;
    EXPECT_EQ(storage::partsListLockCheck(lockPath, first, asker), storage::PartsListLock::Created);
    EXPECT_TRUE(asker.messages().empty());
    EXPECT_EQ(storage::partsListLockCheck(lockPath, second, asker), storage::PartsListLock::HeldByOther);
    ASSERT_EQ(asker.numbers(), std::vector<int>{145});
    EXPECT_EQ(asker.messages()[0].buttons(), base::MessageButtons::Ok);
    EXPECT_EQ(asker.messages()[0].arguments(), (std::vector<std::string>{"schmidt", "WS-01"}));
    EXPECT_EQ(storage::readLockHolder(lockPath).computer, "WS-01"); // the foreign lock stays
    EXPECT_FALSE(storage::createPartsListLock(lockPath, second));
    std::filesystem::remove(lockPath);
    EXPECT_TRUE(storage::createPartsListLock(lockPath, second));
}

// A folder in which no lock file can be made: the list opens read-only, and message 149 names the folder.
TEST(PartsListLock, NoLockPossibleOpensReadOnlyAndSaysWhy) {
    namespace fs = std::filesystem;
    test::TempDir dir;
    const auto me = workstation("WS-02", "meier");
    auto check = [&](const fs::path& folder) {
        test::ScriptedAsker asker;
        const fs::path lockPath = storage::partsListLockPath(folder / "Liste.trz");
        const auto lock = storage::partsListLockCheck(lockPath, me, asker);
        std::error_code ec;
        return lock == storage::PartsListLock::Impossible && storage::opensReadOnly(lock) &&
               asker.numbers() == std::vector<int>{149} &&
               asker.messages()[0].arguments() == std::vector<std::string>{folder.string()} &&
               asker.messages()[0].icon() == base::MessageIcon::Warning &&
               asker.messages()[0].buttons() == base::MessageButtons::Ok && !fs::exists(lockPath, ec);
    };
    EXPECT_TRUE(check(dir / "gone"));

    const fs::path readOnly = dir / "readonly";
    fs::create_directories(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                  fs::perms::others_exec);
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    EXPECT_TRUE(test::runUnprivileged([&] { return check(readOnly); }));
    fs::permissions(readOnly, fs::perms::owner_all);

    EXPECT_FALSE(storage::opensReadOnly(storage::PartsListLock::Created));
    EXPECT_TRUE(storage::opensReadOnly(storage::PartsListLock::HeldByOther));
}

TEST(LockFile, NamesSurviveOddCharactersAndBrokenFiles) {
    EXPECT_EQ(storage::parseLockFile(storage::lockFileContent({"PC \"3\"", "a,b", 12})).user, "a,b");
    EXPECT_EQ(storage::parseLockFile(storage::lockFileContent({"PC \"3\"", "a,b", 12})).computer, "PC '3'");
    for (const char* broken : {"", "\"", "no quotes", "\"only one\"", "\x00\xFF\""}) {
        const auto holder = storage::parseLockFile(broken);
        EXPECT_LE(holder.computer.size(), 8u);
        EXPECT_EQ(holder.pid, 0);
    }
    // Process ids that cannot be one read as "not named".
    for (const char* odd : {"\"a\",\"b\",\"\"", "\"a\",\"b\",\"-5\"", "\"a\",\"b\",\"12x\"",
                            "\"a\",\"b\",\"99999999999999999999\"", "\"a\",\"b\",\"0\""})
        EXPECT_EQ(storage::parseLockFile(odd).pid, 0) << odd;
}

// The process id is a third field after the two names: a workstation that reads only the two quoted
// names finds them where they always were, and a lock of such a workstation reads with no process id.
TEST(LockFile, TheProcessIdIsAnExtraFieldThatOlderReadersIgnore) {
    const std::string withId = storage::lockFileContent({"WS-07", "mueller", 4711});
    const std::string twoNames = storage::lockFileContent({"WS-07", "mueller", 0});
    EXPECT_EQ(twoNames, "\"WS-07\",\"mueller\"\r\n");
    EXPECT_EQ(withId, "\"WS-07\",\"mueller\",\"4711\"\r\n");
    const auto old = storage::parseLockFile(twoNames);
    EXPECT_EQ(old.computer, "WS-07");
    EXPECT_EQ(old.user, "mueller");
    EXPECT_EQ(old.pid, 0);
    EXPECT_EQ(storage::parseLockFile(withId).pid, 4711);
}

// After a crash of this program its lock stays. Taking the lock then names the lock left behind and offers
// to release it: Yes releases it and takes the lock, No cancels and leaves it.
TEST(LockFileAfterCrash, ALockOfAKilledProcessOfThisUserIsOfferedForRelease) {
    test::TempDir dir;
    const auto me = workstation("WS-07", "meier");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        test::ScriptedAsker quiet;
        storage::DatabaseLock lock(dir.path(), me);
        const char taken = lock.take(quiet) == LockTake::Acquired ? 'y' : 'n';
        (void)!write(ready[1], &taken, 1);
        for (;;)
            pause(); // killed while holding the lock
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    const std::string left = test::TempDir::read(dir / "ktr.lck");
    ASSERT_EQ(storage::parseLockFile(left).pid, holder);

    test::ScriptedAsker no({base::MessageAnswer::No});
    storage::DatabaseLock refused(dir.path(), me);
    EXPECT_EQ(refused.take(no), LockTake::Cancelled);
    EXPECT_EQ(test::TempDir::read(dir / "ktr.lck"), left);
    ASSERT_EQ(no.numbers(), std::vector<int>{155});
    const auto& message = no.messages()[0];
    EXPECT_EQ(message.icon(), base::MessageIcon::Warning);
    EXPECT_EQ(message.buttons(), base::MessageButtons::YesNo);
    EXPECT_EQ(message.body(nullptr),
              "[message 155, line 1]\n[message 155, line 2]meier\n[message 155, line 3]WS-07\n"
              "[message 155, line 4]" +
                  std::to_string(holder) + "\n\n[message 155, line 5]\n[message 155, line 6]");

    test::ScriptedAsker yes({base::MessageAnswer::Yes});
    storage::DatabaseLock released(dir.path(), me);
    ASSERT_EQ(released.take(yes), LockTake::Acquired);
    EXPECT_EQ(yes.numbers(), std::vector<int>{155});
    EXPECT_EQ(storage::readLockHolder(dir / "ktr.lck").pid, getpid());
    released.release();
    EXPECT_FALSE(std::filesystem::exists(dir / "ktr.lck"));
}

// Only a lock of this computer, this user and a process that is known to have ended is offered; any
// other lock gets the usual message 130, and Cancel leaves it as it is.
TEST(LockFileAfterCrash, LiveOrForeignLocksAreNotOffered) {
    test::TempDir dir;
    const auto me = workstation("WS-07", "meier");
    test::LiveProcess running;
    const long gone = test::goneProcessId();
    ASSERT_GT(gone, 0);
    const std::vector<storage::LockHolder> holders = {
        {"WS-07", "meier", running.id()}, // the holder still runs
        {"WS-07", "meier", getpid()},     // this very process (another of its locks)
        {"WS-08", "meier", gone},         // another computer: its processes are not ours to see
        {"WS-07", "schmidt", gone},       // another user of this computer
        {"WS-07", "meier", 0},            // a workstation that writes no process id
    };
    for (const auto& holder : holders) {
        const auto path = dir / "mat.lck";
        std::filesystem::remove(path);
        ASSERT_TRUE(storage::createLockFile(path, holder));
        const std::string before = test::TempDir::read(path);
        test::ScriptedAsker cancel({base::MessageAnswer::Cancel});
        storage::MaterialLock mine(dir.path(), me);
        EXPECT_EQ(mine.take(cancel), LockTake::Cancelled) << before;
        EXPECT_EQ(cancel.numbers(), std::vector<int>{130}) << before;
        EXPECT_EQ(test::TempDir::read(path), before);
    }
}

TEST(PartsListLockAfterCrash, AListLeftLockedByACrashOpensForEditingOnYes) {
    test::TempDir dir;
    const auto me = workstation("WS-07", "meier");
    const auto lockPath = storage::partsListLockPath(dir / "Liste.trz");
    const long gone = test::goneProcessId();
    ASSERT_TRUE(storage::createLockFile(lockPath, {"WS-07", "meier", gone}));
    const std::string left = test::TempDir::read(lockPath);

    test::ScriptedAsker no({base::MessageAnswer::No});
    EXPECT_EQ(storage::partsListLockCheck(lockPath, me, no), storage::PartsListLock::HeldByOther);
    EXPECT_EQ(no.numbers(), std::vector<int>{156});
    EXPECT_EQ(no.messages()[0].buttons(), base::MessageButtons::YesNo);
    EXPECT_EQ(no.messages()[0].arguments(),
              (std::vector<std::string>{"meier", "WS-07", std::to_string(gone)}));
    EXPECT_EQ(test::TempDir::read(lockPath), left);

    test::ScriptedAsker yes({base::MessageAnswer::Yes});
    EXPECT_EQ(storage::partsListLockCheck(lockPath, me, yes), storage::PartsListLock::Created);
    EXPECT_EQ(yes.numbers(), std::vector<int>{156});
    EXPECT_EQ(storage::readLockHolder(lockPath).pid, getpid());

    // The list open in a running program of this user stays read-only here, with the usual message.
    test::ScriptedAsker asker;
    EXPECT_EQ(storage::partsListLockCheck(lockPath, me, asker), storage::PartsListLock::HeldByOther);
    EXPECT_EQ(asker.numbers(), std::vector<int>{145});
}

// Many threads race for one lock file, each with its own LockFile: at no time do two hold it.
TEST(LockFileConcurrency, ThreadsNeverHoldTheLockTogether) {
    test::TempDir dir;
    const auto me = workstation("WS", "u");
    std::atomic<int> holders{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> acquisitions{0};
    constexpr int kThreads = 8;
    constexpr int kRounds = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            test::ScriptedAsker retry(std::deque<base::MessageAnswer>(100000, base::MessageAnswer::Retry));
            LockFile lock(dir / "ktr.lck", me);
            for (int round = 0; round < kRounds; ++round) {
                if (lock.take(retry) != LockTake::Acquired) continue;
                if (holders.fetch_add(1) != 0) overlaps.fetch_add(1);
                ++acquisitions;
                std::this_thread::yield();
                holders.fetch_sub(1);
                lock.release();
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(acquisitions.load(), kThreads * kRounds);
    EXPECT_FALSE(std::filesystem::exists(dir / "ktr.lck"));
}

// The same across processes: each child proves its exclusive hold by creating a marker file that must
// not exist yet, and reports an overlap through its exit code.
TEST(LockFileConcurrency, ProcessesNeverHoldTheLockTogether) {
    test::TempDir dir;
    constexpr int kChildren = 4;
    constexpr int kRounds = 200;
    std::vector<pid_t> children;
    for (int c = 0; c < kChildren; ++c) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const auto me = workstation("WS" + std::to_string(c), "u");
            test::ScriptedAsker retry(std::deque<base::MessageAnswer>(100000, base::MessageAnswer::Retry));
            LockFile lock(dir / "ktr.lck", me);
            int status = 0;
            for (int round = 0; round < kRounds && status == 0; ++round) {
                if (lock.take(retry) != LockTake::Acquired) {
                    status = 2;
                    break;
                }
                bool exists = false;
                if (!storage::createLockFile(dir / "inside.marker", {"x", "y"}, &exists)) status = 1;
                std::error_code ec;
                std::filesystem::remove(dir / "inside.marker", ec);
                lock.release();
            }
            _exit(status);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = -1;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: two processes held the lock at once, 2: take failed";
    }
}

} // namespace
