/*
 * Creates, reads and deletes lock files: the existence of the file is the lock, and its content
 * only names the holder for messages. take() retries, asks the user and records ownership, so that
 * release() deletes only a file this object created; the caller must pair the two, as no
 * destructor does it. Parts-list locks make a single attempt and keep no owner object. Both ways
 * rest on createLockFile, whose `exists` output separates a held lock from a place where none can
 * be created.
 */
#include "storage/LockFile.h"

#include "base/Cp1252.h"
#include "base/Message.h"
#include "base/Platform.h"
#include "storage/SafeFile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

namespace ponderix::storage {

namespace fs = std::filesystem;

namespace {

constexpr int kAttempts = 5;

// A name inside double quotes cannot hold a double quote or a line break.
std::string quotable(std::string name) {
    for (char& c : name)
        if (c == '"' || c == '\r' || c == '\n') c = '\'';
    return name;
}

LockHolder holderOf(const base::Platform& platform) {
    return {platform.computerName(), platform.userName()};
}

// Messages 130 and 145 share this layout, which shows the user before the computer, the reverse of
// the order in the lock file.
base::Message holderMessage(int number, const LockHolder& holder, base::MessageButtons buttons) {
    return base::Message(number, base::MessageIcon::Warning, buttons)
        .line(1)
        .lineBreak()
        .line(2)
        .text(holder.user)
        .lineBreak()
        .line(3)
        .text(holder.computer)
        .lineBreak()
        .lineBreak()
        .line(5);
}

} // namespace

std::string lockFileContent(const LockHolder& holder) {
    return "\"" + quotable(holder.computer) + "\",\"" + quotable(holder.user) + "\"\r\n";
}

// Takes the text between successive pairs of double quotes: `"PC1","Ann"` has its first pair at 0
// and 4, so the second search starts at 5 and finds 6 and 10. A missing or unclosed quote leaves
// the remaining names empty.
LockHolder parseLockFile(std::string_view bytes) {
    const std::string text = base::cp1252ToUtf8(bytes);
    std::string names[2];
    std::size_t pos = 0;
    for (auto& name : names) {
        const auto open = text.find('"', pos);
        if (open == std::string::npos) break;
        const auto close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        name = text.substr(open + 1, close - open - 1);
        pos = close + 1;
    }
    return {names[0], names[1]};
}

LockHolder readLockHolder(const fs::path& path) {
    std::string bytes;
    if (readWholeFile(path, bytes) != ReadStatus::Ok) return {};
    return parseLockFile(bytes);
}

bool createLockFile(const fs::path& path, const LockHolder& holder, bool* exists) {
    if (exists) *exists = false;
    // "x": exclusive create (O_EXCL), one atomic step that fails when the file exists.
    std::FILE* file = std::fopen(path.string().c_str(), "wbx");
    if (!file) {
        // Saved first, because the calls below may change errno.
        const int error = errno;
        std::error_code ec;
        if (exists) *exists = error == EEXIST || fs::exists(path, ec);
        return false;
    }
    const std::string bytes = base::utf8ToCp1252(lockFileContent(holder));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose writes out what is still buffered, so a full disk may show only here.
    const bool closed = std::fclose(file) == 0;
    // A partly written file is deleted, or it would block everyone as a lock without an owner.
    // `exists` stays false, so take() does not count this attempt as held.
    if (!written || !closed) {
        std::error_code ec;
        fs::remove(path, ec);
        return false;
    }
    return true;
}

LockFile::LockFile(fs::path path, const base::Platform& platform)
    : path_(std::move(path)), platform_(platform) {}

LockTake LockFile::take(base::Asker& asker) {
    owned_ = false;
    for (;;) {
        bool sawHeld = false;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            bool exists = false;
            if (createLockFile(path_, holderOf(platform_), &exists)) {
                owned_ = true;
                return LockTake::Acquired;
            }
            // One sighting in the round is enough, even if later attempts fail for another reason.
            sawHeld = sawHeld || exists;
        }
        // Never seen held: the lock cannot be created there at all.
        if (!sawHeld) return LockTake::Unwritable;
        // Released since the last attempt: try again at once rather than name a holder who has gone.
        std::error_code ec;
        if (!fs::exists(path_, ec)) continue;
        const LockHolder holder = readLockHolder(path_);
        const auto answer = asker.ask(holderMessage(130, holder, base::MessageButtons::RetryCancel));
        if (answer != base::MessageAnswer::Retry) return LockTake::Cancelled;
    }
}

base::Message notStoredMessage(const std::filesystem::path& dataFolder) {
    return base::Message(150, base::MessageIcon::Error)
        .line(1)
        .lineBreak()
        .text(dataFolder.string())
        .lineBreak()
        .line(2);
}

void LockFile::release() {
    if (!owned_) return;
    // Cleared along with the deletion, so a second release() cannot delete a lock that another
    // workstation has created since.
    owned_ = false;
    std::error_code ec;
    fs::remove(path_, ec);
}

void LockFile::forceRemove(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

fs::path databaseLockPath(const fs::path& dataFolder) {
    return dataFolder / "ktr.lck";
}
fs::path materialLockPath(const fs::path& dataFolder) {
    return dataFolder / "mat.lck";
}

fs::path partsListLockPath(const fs::path& partsListPath) {
    std::string text = partsListPath.string();
    // The length test keeps the unsigned subtraction from wrapping: `list.trz` has 8 characters
    // and is cut at 4 to `list`, while a shorter path than four characters becomes just `.lck`.
    text.erase(text.size() >= 4 ? text.size() - 4 : 0);
    return fs::path(text + ".lck");
}

PartsListLock partsListLockCheck(const fs::path& lockPath, const base::Platform& platform,
                                 base::Asker& asker) {
    bool exists = false;
    if (createLockFile(lockPath, holderOf(platform), &exists)) return PartsListLock::Created;
    if (!exists) {
        // Message 149: line 1, line break, the folder, line break, line 2, line break, line 3.
        asker.ask(base::Message(149, base::MessageIcon::Warning)
                      .line(1)
                      .lineBreak()
                      .text(lockPath.parent_path().string())
                      .lineBreak()
                      .line(2)
                      .lineBreak()
                      .line(3));
        return PartsListLock::Impossible;
    }
    asker.ask(holderMessage(145, readLockHolder(lockPath), base::MessageButtons::Ok));
    return PartsListLock::HeldByOther;
}

// False covers both a lock already there and one that cannot be created; no message is shown.
bool createPartsListLock(const fs::path& lockPath, const base::Platform& platform) {
    return createLockFile(lockPath, holderOf(platform));
}

} // namespace ponderix::storage
