#include "storage/SafeFile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <system_error>

// The durable replace needs what the standard library does not offer (exclusive create, fsync of a file
// and of a folder, process ids), so this file speaks POSIX directly.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ponderix::storage {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarker = ".ponderix-tmp-";
constexpr std::size_t kHexDigits = 8;
constexpr std::size_t kMaxHost = 64;
constexpr std::size_t kMaxPidDigits = 10;
// The target's part of a temporary name: short enough that the whole name stays far below the 255 bytes
// a file name may have.
constexpr std::size_t kMaxTargetPart = 120;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLowerHex(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f');
}
bool isHostChar(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_' || c == '.';
}

// This computer's name as it appears in temporary names: characters outside [A-Za-z0-9._-] become "_".
std::string hostForNames() {
    char name[256] = {};
    std::string host;
    if (gethostname(name, sizeof name - 1) == 0)
        for (const char* p = name; *p != '\0' && host.size() < kMaxHost; ++p)
            host.push_back(isHostChar(*p) ? *p : '_');
    return host.empty() ? std::string("host") : host;
}

struct TemporaryOwner {
    std::string_view host;
    long pid = 0;
};

// Who wrote a temporary file, read from its name; nothing when the name is not exactly of the pattern
// "." target ".ponderix-tmp-" host "-" pid "-" hex8 (target and host not empty).
std::optional<TemporaryOwner> parseTemporaryName(std::string_view name) {
    if (name.empty() || name.front() != '.') return std::nullopt;
    const std::size_t marker = name.rfind(kMarker);
    if (marker == std::string_view::npos || marker < 2) return std::nullopt;
    std::string_view tail = name.substr(marker + kMarker.size());
    // hex8 at the end, after a "-"
    if (tail.size() < kHexDigits + 1 || tail[tail.size() - kHexDigits - 1] != '-') return std::nullopt;
    for (char c : tail.substr(tail.size() - kHexDigits))
        if (!isLowerHex(c)) return std::nullopt;
    tail.remove_suffix(kHexDigits + 1);
    // the process id before it, after another "-"
    const std::size_t dash = tail.rfind('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view digits = tail.substr(dash + 1);
    if (digits.empty() || digits.size() > kMaxPidDigits || digits.front() == '0') return std::nullopt;
    long pid = 0;
    for (char c : digits) {
        if (!isDigit(c)) return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    const std::string_view host = tail.substr(0, dash);
    if (host.empty() || host.size() > kMaxHost) return std::nullopt;
    for (char c : host)
        if (!isHostChar(c)) return std::nullopt;
    return TemporaryOwner{host, pid};
}

// Whether `written` lies at least kStaleTemporaryAge before `now`, without overflowing on odd times.
bool agedOut(fs::file_time_type written, fs::file_time_type now) {
    const auto w = written.time_since_epoch().count();
    const auto n = now.time_since_epoch().count();
    if (w >= n) return false;
    const auto age = static_cast<unsigned long long>(n) - static_cast<unsigned long long>(w);
    const auto limit = std::chrono::duration_cast<fs::file_time_type::duration>(kStaleTemporaryAge).count();
    return age >= static_cast<unsigned long long>(limit);
}

// Makes a rename in `folder` durable. Some file systems cannot sync a folder; the rename is then as
// durable as they make it.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path folderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

} // namespace

ReadStatus readWholeFile(const fs::path& path, std::string& bytes) {
    bytes.clear();
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (ec || !fs::exists(status) || fs::is_directory(status)) return ReadStatus::NotFound;
    std::ifstream in(path, std::ios::binary);
    if (!in) return ReadStatus::Error;
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    if (size < 0) return ReadStatus::Error;
    in.seekg(0, std::ios::beg);
    bytes.resize(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(bytes.data(), size)) {
        bytes.clear();
        return ReadStatus::Error;
    }
    return ReadStatus::Ok;
}

std::string temporaryFileName(std::string_view targetName, std::uint32_t random) {
    if (targetName.empty()) targetName = "file";
    if (targetName.size() > kMaxTargetPart) {
        std::size_t cut = kMaxTargetPart;
        while (cut > 0 && (static_cast<unsigned char>(targetName[cut]) & 0xC0) == 0x80)
            --cut;                          // not inside a UTF-8 character
        if (cut == 0) cut = kMaxTargetPart; // no character starts there: not UTF-8, any cut will do
        targetName = targetName.substr(0, cut);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name;
    name.reserve(1 + targetName.size() + kMarker.size() + kMaxHost + 2 + kMaxPidDigits + kHexDigits);
    name.append(".").append(targetName).append(kMarker).append(hostForNames());
    name.append("-").append(std::to_string(currentProcessId())).append("-");
    for (int shift = 28; shift >= 0; shift -= 4)
        name.push_back(kHex[(random >> shift) & 0xFu]);
    return name;
}

bool isTemporaryFileName(std::string_view fileName) {
    return parseTemporaryName(fileName).has_value();
}

int removeStaleTemporaries(const fs::path& folder, fs::file_time_type folderNow) {
    // readdir rather than a directory_iterator: a folder of many files (a documents folder full of parts
    // lists) is looked through at every commit, and only hidden names need a closer look.
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return 0;
    const std::string host = hostForNames();
    const long self = currentProcessId();
    int removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        if (entry->d_name[0] != '.') continue;
        const auto owner = parseTemporaryName(entry->d_name);
        if (!owner) continue;
        const fs::path path = folder / entry->d_name;
        std::error_code fileError;
        if (!fs::is_regular_file(fs::symlink_status(path, fileError)) || fileError) continue;
        // A process of this computer that no longer runs will never commit its file. This process's own
        // files are left to the age rule: one of them may be a write in progress.
        bool stale = owner->host == host && owner->pid != self && processGone(owner->pid);
        if (!stale) {
            const auto written = fs::last_write_time(path, fileError);
            stale = !fileError && agedOut(written, folderNow);
        }
        if (stale && fs::remove(path, fileError)) ++removed;
    }
    ::closedir(listing);
    return removed;
}

long currentProcessId() {
    return static_cast<long>(::getpid());
}

bool processGone(long pid) {
    if (pid <= 0 || pid > INT_MAX) return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

SafeFileWriter::SafeFileWriter(fs::path target) : target_(std::move(target)) {
    const fs::path folder = folderOf(target_);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error_ = "folder does not exist: " + folder.string();
        return;
    }
    std::random_device random;
    int error = 0;
    for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
        const fs::path candidate = folder / temporaryFileName(target_.filename().string(), random());
        // Exclusive create: a name that exists, whoever made it, is never opened or removed by this writer.
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        error = errno;
        if (fd_ >= 0)
            temporary_ = candidate;
        else if (error != EEXIST)
            break;
    }
    if (fd_ < 0) {
        fail("cannot create a temporary file in " + folder.string(), error);
        return;
    }
    // A replaced file keeps its permissions (a table made read-only for some users stays so).
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd_, old.st_mode & 0777);
}

SafeFileWriter::~SafeFileWriter() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !temporary_.empty()) {
        std::error_code ec;
        fs::remove(temporary_, ec);
    }
}

void SafeFileWriter::fail(const std::string& what, int error) {
    if (!error_.empty()) return;
    error_ = what;
    if (error != 0) error_ += std::string(": ") + std::strerror(error);
}

void SafeFileWriter::write(std::string_view bytes) {
    while (ok() && !bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot write " + temporary_.string(), errno);
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool SafeFileWriter::commit() {
    if (!ok() || committed_) return ok() && committed_;
    // The data reach the disk before the rename makes them the target: after a power loss the target is
    // the old file or the complete new one, never a new name over missing data. File systems that cannot
    // sync (EINVAL) keep their own guarantees.
    if (::fsync(fd_) != 0 && errno != EINVAL) {
        fail("cannot write " + temporary_.string(), errno);
        return false;
    }
    const int closed = ::close(fd_);
    const int closeError = errno;
    fd_ = -1;
    if (closed != 0 && closeError != EINTR) {
        fail("cannot write " + temporary_.string(), closeError);
        return false;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        fail("cannot replace " + target_.string(), errno);
        return false;
    }
    committed_ = true;
    const fs::path folder = folderOf(target_);
    syncFolder(folder);
    // The file just written carries the folder's clock; without it only the files of gone processes of
    // this computer are stale.
    std::error_code ec;
    const auto folderNow = fs::last_write_time(target_, ec);
    removeStaleTemporaries(folder, ec ? fs::file_time_type::min() : folderNow);
    return true;
}

bool writeFileReplacing(const fs::path& path, std::string_view bytes, std::string* error) {
    SafeFileWriter writer(path);
    writer.write(bytes);
    const bool done = writer.commit();
    if (!done && error) *error = writer.error();
    return done;
}

} // namespace ponderix::storage
