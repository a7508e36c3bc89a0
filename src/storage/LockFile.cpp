#include "storage/LockFile.h"

#include "base/Cp1252.h"
#include "base/Message.h"
#include "base/Platform.h"
#include "storage/SafeFile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include <sys/stat.h>
#include <unistd.h> // link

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

// Reads a lock file's bytes; empty when it cannot be read.
std::string lockBytes(const fs::path& path) {
    std::string bytes;
    if (readWholeFile(path, bytes) != ReadStatus::Ok) bytes.clear();
    return bytes;
}

// Deletes a lock left behind, unless it has changed since it was read as `seen` (someone released it and
// another took it meanwhile).
void removeIfUnchanged(const fs::path& path, std::string_view seen) {
    if (lockBytes(path) != seen) return;
    std::error_code ec;
    fs::remove(path, ec);
}

// The head of the lock messages: line 1, line break, line 2 and the user, line break, line 3 and the
// computer, line break.
base::Message holderHead(int number, const LockHolder& holder, base::MessageButtons buttons) {
    base::Message message(number, base::MessageIcon::Warning, buttons);
    message.line(1)
        .lineBreak()
        .line(2)
        .text(holder.user)
        .lineBreak()
        .line(3)
        .text(holder.computer)
        .lineBreak();
    return message;
}

// Messages 130 and 145: the head, a line break, line 5.
base::Message holderMessage(int number, const LockHolder& holder, base::MessageButtons buttons) {
    base::Message message = holderHead(number, holder, buttons);
    message.lineBreak().line(5);
    return message;
}

// Messages 155 and 156: the head, line 4 and the process id, two line breaks, line 5, line break, line 6;
// Yes and No.
base::Message goneHolderMessage(int number, const LockHolder& holder) {
    base::Message message = holderHead(number, holder, base::MessageButtons::YesNo);
    message.line(4).text(std::to_string(holder.pid)).lineBreak().lineBreak().line(5).lineBreak().line(6);
    return message;
}

enum class LeftBehind { No, Released, Kept };

// Reads the holder of the lock at `path`. When the lock was left behind by a crash of this program,
// message `number` offers to release it, and Yes releases it.
LeftBehind offerRelease(const fs::path& path, const base::Platform& platform, base::Asker& asker, int number,
                        LockHolder& holder) {
    const std::string bytes = lockBytes(path);
    holder = parseLockFile(bytes);
    if (!leftByGoneProcess(holder, platform)) return LeftBehind::No;
    if (asker.ask(goneHolderMessage(number, holder)) != base::MessageAnswer::Yes) return LeftBehind::Kept;
    removeIfUnchanged(path, bytes);
    return LeftBehind::Released;
}

} // namespace

LockHolder lockHolderOf(const base::Platform& platform) {
    return {platform.computerName(), platform.userName(), currentProcessId()};
}

bool leftByGoneProcess(const LockHolder& holder, const base::Platform& platform) {
    return holder.pid > 0 && holder.computer == platform.computerName() &&
           holder.user == platform.userName() && holder.pid != currentProcessId() && processGone(holder.pid);
}

std::string lockFileContent(const LockHolder& holder) {
    std::string line = "\"" + quotable(holder.computer) + "\",\"" + quotable(holder.user) + "\"";
    if (holder.pid > 0) line += ",\"" + std::to_string(holder.pid) + "\"";
    return line + "\r\n";
}

LockHolder parseLockFile(std::string_view bytes) {
    const std::string text = base::cp1252ToUtf8(bytes);
    std::string fields[3];
    std::size_t pos = 0;
    for (auto& field : fields) {
        const auto open = text.find('"', pos);
        if (open == std::string::npos) break;
        const auto close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        field = text.substr(open + 1, close - open - 1);
        pos = close + 1;
    }
    // The process id: decimal digits only, at most nine of them (every process id fits); otherwise 0.
    long pid = 0;
    const std::string& digits = fields[2];
    if (!digits.empty() && digits.size() <= 9 && digits.find_first_not_of("0123456789") == std::string::npos)
        for (char c : digits)
            pid = pid * 10 + (c - '0');
    return {fields[0], fields[1], pid};
}

LockHolder readLockHolder(const fs::path& path) {
    return parseLockFile(lockBytes(path));
}

namespace {

// Creates `path`, which must not exist yet (exclusive create, O_EXCL), with `bytes`. On failure `error`
// is the reason (EEXIST: the name exists) and nothing is left behind.
bool createExclusively(const fs::path& path, std::string_view bytes, int& error) {
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file) {
        error = errno;
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    error = EIO;
    std::error_code ec;
    fs::remove(path, ec);
    return false;
}

// The file system has no hard links (a FAT stick, some network shares).
bool noHardLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS || error == EMLINK;
}

} // namespace

bool createLockFile(const fs::path& path, const LockHolder& holder, bool* exists) {
    if (exists) *exists = false;
    const std::string bytes = base::utf8ToCp1252(lockFileContent(holder));
    std::error_code ec;
    // The lock appears with its content in one step: the names are written to a temporary file, which is
    // then linked under the lock's name; the link fails when that name exists, on network file systems
    // too. A crash therefore never leaves an empty lock file that names nobody (and so could never be
    // recognised as left behind); a temporary file left by a crash is removed by the next safe write in
    // the folder. Without hard links the lock file is created exclusively and then written.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const fs::path temporary = folder / temporaryFileName(path.filename().string(), std::random_device{}());
    int error = 0;
    if (createExclusively(temporary, bytes, error)) {
        bool linked = ::link(temporary.c_str(), path.c_str()) == 0;
        const int linkError = errno;
        // Over NFS a link can succeed while its answer is lost; the second name is then there.
        struct stat created {};
        if (!linked && ::stat(temporary.c_str(), &created) == 0 && created.st_nlink == 2) linked = true;
        fs::remove(temporary, ec);
        if (linked) return true;
        if (!noHardLinks(linkError)) {
            if (exists) *exists = linkError == EEXIST || fs::exists(path, ec);
            return false;
        }
    } else if (error != EEXIST) {
        // No file can be made in the folder (missing, write-protected, full).
        if (exists) *exists = fs::exists(path, ec);
        return false;
    }
    if (createExclusively(path, bytes, error)) return true;
    if (exists) *exists = error == EEXIST || fs::exists(path, ec);
    return false;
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
            if (createLockFile(path_, lockHolderOf(platform_), &exists)) {
                owned_ = true;
                return LockTake::Acquired;
            }
            sawHeld = sawHeld || exists;
        }
        // Never seen held: the lock cannot be created there at all.
        if (!sawHeld) return LockTake::Unwritable;
        // Released since the last attempt: try again at once rather than name a holder who has gone.
        std::error_code ec;
        if (!fs::exists(path_, ec)) continue;
        LockHolder holder;
        const LeftBehind left = offerRelease(path_, platform_, asker, 155, holder);
        if (left == LeftBehind::Kept) return LockTake::Cancelled;
        if (left == LeftBehind::Released) continue;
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
    if (createLockFile(lockPath, lockHolderOf(platform), &exists)) return PartsListLock::Created;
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
    LockHolder holder;
    const LeftBehind left = offerRelease(lockPath, platform, asker, 156, holder);
    if (left == LeftBehind::Kept) return PartsListLock::HeldByOther;
    if (left == LeftBehind::Released) {
        if (createLockFile(lockPath, lockHolderOf(platform))) return PartsListLock::Created;
        holder = readLockHolder(lockPath); // taken by another meanwhile
    }
    asker.ask(holderMessage(145, holder, base::MessageButtons::Ok));
    return PartsListLock::HeldByOther;
}

bool createPartsListLock(const fs::path& lockPath, const base::Platform& platform) {
    return createLockFile(lockPath, lockHolderOf(platform));
}

} // namespace ponderix::storage
