#pragma once
// Whole-file reading and crash-safe replacing of files.
//
// Every writer builds the complete file in memory and hands it to writeFileReplacing, which writes a
// temporary file in the target's folder, forces it to the disk and renames it over the target. A crash,
// a power loss, a full disk or a read-only folder therefore never leaves a half-written table behind:
// either the new file is complete or the old one is untouched, and the caller learns which.
//
// Temporary files are named
//
//     "." target ".ponderix-tmp-" host "-" process id "-" eight lower-case hex digits
//
// for example ".material.rdb.ponderix-tmp-ws07-4711-09f3a2c1": hidden, listed beside their target, and
// unlike any name a user gives a file. A writer killed before its commit leaves its temporary file
// behind; every successful commit then removes the stale temporary files of its folder (see
// removeStaleTemporaries), and only names of exactly this pattern are ever removed.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace ponderix::storage {

enum class ReadStatus { Ok, NotFound, Error };

// Reads the whole file into `bytes`. NotFound when the path does not exist or is not a regular file.
ReadStatus readWholeFile(const std::filesystem::path& path, std::string& bytes);

// Replaces (or creates) `path` with `bytes`. Returns false, with a reason in `error` when given, if the
// file could not be written completely; the previous file is then left as it was.
bool writeFileReplacing(const std::filesystem::path& path, std::string_view bytes,
                        std::string* error = nullptr);

// The same for files written piece by piece: write() appends to a temporary file in the target's
// folder, commit() forces it to the disk and renames it over the target (a replaced file's permissions
// are kept). A writer destroyed without a successful commit removes its temporary file and leaves the
// target untouched.
class SafeFileWriter {
public:
    explicit SafeFileWriter(std::filesystem::path target);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    void write(std::string_view bytes);
    bool commit();

private:
    void fail(const std::string& what, int error);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::string error_;
    int fd_ = -1;
    bool committed_ = false;
};

// The temporary file name of a write of `targetName` by this process (a target name too long for the
// file system is shortened in it, never cut inside a character).
std::string temporaryFileName(std::string_view targetName, std::uint32_t random);
// Whether `fileName` (a name, not a path) is exactly of the temporary files' pattern.
bool isTemporaryFileName(std::string_view fileName);

// A temporary file last written this long before the folder's current time is stale.
inline constexpr std::chrono::minutes kStaleTemporaryAge{5};

// Removes the stale temporary files of `folder`, and returns how many it removed. A temporary file is
// stale when the process that wrote it, a process of this computer, no longer runs, or when it was last
// written at least kStaleTemporaryAge before `folderNow`. `folderNow` is the folder's own clock: the
// modification time the file system gave the file just written, so that in a folder shared by several
// workstations the differing clocks of the workstations do not matter and a write in progress elsewhere
// is never touched. Only regular files whose names are exactly of the pattern are removed; a file that
// cannot be removed is left.
int removeStaleTemporaries(const std::filesystem::path& folder, std::filesystem::file_time_type folderNow);

// This process's id, and whether this computer runs no process of id `pid` (false when it cannot tell).
long currentProcessId();
bool processGone(long pid);

} // namespace ponderix::storage
