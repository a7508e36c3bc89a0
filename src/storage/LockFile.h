#pragma once
// Advisory lock files of the shared data folder.
//
// Several workstations may share one data folder. Before a workstation changes shared tables it creates
// a lock file ("ktr.lck" for the family files, id counters and exchange rates, "mat.lck" for the
// material table); a parts-list file is guarded by a ".lck" file beside it. A lock file holds the
// holder's computer and user names and its process id, each quoted, so that others can be told who holds
// it: "WS-07","mueller","4711". Readers that know only the two names read the first two fields and
// ignore the third.
//
// Creating a lock file is one atomic step: its content is written to a temporary file that is then
// hard-linked under the lock's name (exclusive create and write where the file system has no hard links).
// Two workstations racing for the same lock never both get it, the existence test is the creation
// attempt itself, and a crash never leaves a lock file without its names.
//
// A lock whose holder is this computer and this user, and whose process no longer runs, was left behind
// by a crash of this program: it can never be released by its holder. Taking such a lock offers to
// release it (message 155), and so does opening a parts list guarded by one (message 156). The lock of a
// running process, of another user or of another computer is never offered: another workstation's
// processes cannot be seen from here, and its locks are removed with the settings' unlock command.

#include "base/Message.h"

#include <filesystem>
#include <string>

namespace ponderix::base {
class Asker;
class Platform;
} // namespace ponderix::base

namespace ponderix::storage {

struct LockHolder {
    std::string computer;
    std::string user;
    long pid = 0; // 0: not named (a lock of a workstation that writes only the two names)
};

// The holder this process writes into its locks: the platform's names and this process's id.
LockHolder lockHolderOf(const base::Platform& platform);

// Whether `holder` is this computer and this user with a process that no longer runs.
bool leftByGoneProcess(const LockHolder& holder, const base::Platform& platform);

enum class LockTake {
    Acquired,   // this process created the lock file and owns it
    Cancelled,  // another workstation holds it and the user chose Cancel (message 130), or a lock left
                // behind by a crash was not released (No to message 155)
    Unwritable, // the lock file could not be created (folder missing or not writable); no message shown:
                // the caller reports that it cannot change the shared data
};

// The content of a lock file: "computer","user","pid" (one line; without the pid when it is 0).
std::string lockFileContent(const LockHolder& holder);
// The names and the process id read back from a lock file's bytes (missing names are empty, a missing or
// unreadable id is 0).
LockHolder parseLockFile(std::string_view bytes);
LockHolder readLockHolder(const std::filesystem::path& path);

// Creates `path` exclusively with the holder's names and process id. False when it exists or cannot be
// created; `exists` then tells which.
bool createLockFile(const std::filesystem::path& path, const LockHolder& holder, bool* exists = nullptr);

// A lock taken before and released after a change of shared data (DatabaseLock and MaterialLock below).
class LockFile {
public:
    LockFile(std::filesystem::path path, const base::Platform& platform);

    // Up to five attempts 1 ms apart; while another workstation holds the lock, message 130 names it
    // and offers Retry (five more attempts) or Cancel. A lock left behind by a crash of this program
    // (leftByGoneProcess) is named by message 155 instead: Yes releases it and takes the lock, No
    // cancels.
    LockTake take(base::Asker& asker);
    // Deletes the lock file when this object created it.
    void release();
    bool owned() const { return owned_; }
    const std::filesystem::path& path() const { return path_; }

    // Deletes the lock file whoever holds it (the unlock command of the settings).
    static void forceRemove(const std::filesystem::path& path);

private:
    std::filesystem::path path_;
    const base::Platform& platform_;
    bool owned_ = false;
};

// Message 150: a change of shared data could not be written (no lock file could be created, or the file
// could not be replaced): line 1, line break, the data folder, line break, line 2.
base::Message notStoredMessage(const std::filesystem::path& dataFolder);

std::filesystem::path databaseLockPath(const std::filesystem::path& dataFolder); // DataFolder/ktr.lck
std::filesystem::path materialLockPath(const std::filesystem::path& dataFolder); // DataFolder/mat.lck

// The lock of the five family files, their picture lists, the id counters and the exchange-rate table.
class DatabaseLock : public LockFile {
public:
    DatabaseLock(const std::filesystem::path& dataFolder, const base::Platform& platform)
        : LockFile(databaseLockPath(dataFolder), platform) {}
};

// The lock of the material table.
class MaterialLock : public LockFile {
public:
    MaterialLock(const std::filesystem::path& dataFolder, const base::Platform& platform)
        : LockFile(materialLockPath(dataFolder), platform) {}
};

// The lock of a parts-list file: its path without the last four characters (".trz"), then ".lck".
std::filesystem::path partsListLockPath(const std::filesystem::path& partsListPath);

// What opening a parts list found at its lock.
enum class PartsListLock {
    Created,     // this workstation created the lock: the list opens for editing
    HeldByOther, // another workstation holds the lock (message 145 named it): the list opens read-only
    Impossible,  // no lock file can be created there, the folder is missing or write-protected (message
                 // 149 said so): the list opens read-only, since others could not see that it is open
};

// Whether a list whose lock check gave `lock` opens read-only.
constexpr bool opensReadOnly(PartsListLock lock) {
    return lock != PartsListLock::Created;
}

// Opening a parts list: creates its lock when there is none (the list is editable); otherwise tells the
// user why the list opens read-only: message 145 names the holder of an existing lock, message 149 the
// folder in which no lock can be created. A lock left behind by a crash of this program is named by
// message 156: Yes releases it and the list opens for editing, No opens it read-only.
PartsListLock partsListLockCheck(const std::filesystem::path& lockPath, const base::Platform& platform,
                                 base::Asker& asker);

// Saving a parts list under its own path: creates its lock when there is none. True when this call
// created it (the list becomes editable).
bool createPartsListLock(const std::filesystem::path& lockPath, const base::Platform& platform);

} // namespace ponderix::storage
