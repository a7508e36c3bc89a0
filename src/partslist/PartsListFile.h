#pragma once
// The parts-list file (".trz") and the locks that guard it.
//
// File: Windows-1252, CR LF. Line 1 "ktr070" (the reader also accepts "ktr060"), lines 2 to 7 the six
// project lines, then one line per entry with the 45 fields joined by TAB; the first field is the entry
// number and equals the line's position among the entry lines (empty lines are skipped). The lines are
// read by the generic table reader (storage::ParseTableBytes) with the project lines as its preamble.
//
// Reading is all or nothing: a refused file (message 109 missing, 129 wrong first line or entry number,
// 128 malformed) leaves the list as it was. A file of more than 4999 entry lines loads the first 4999 and
// says so (message 151); such a list is never written back under its own path.
//
// Locks: the list's lock file lies beside it (".trz" → ".lck"). PartsListFile keeps the list's file and
// lock state together: opening creates the own lock or opens read-only (message 145 held by another
// workstation, 149 no lock possible), saving refuses a path another workstation holds (message 146),
// "save as" moves the own lock, and only a lock this object created is ever deleted.

#include "base/Message.h"
#include "partslist/PartsList.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace ponderix::base {
class Asker;
class Platform;
} // namespace ponderix::base

namespace ponderix::partslist {

inline constexpr std::string_view kFileHeader = "ktr070";
inline constexpr std::string_view kOldFileHeader = "ktr060";

// Reads a list from a file's bytes into `list` (entries and project lines; path and flags stay). False
// when the file is refused: the user has been told through `asker` and `list` is unchanged.
bool parsePartsList(std::string_view bytes, PartsList& list, base::Asker& asker);
// The same from a file; message 109 when it does not exist or cannot be read.
bool readPartsListFile(const std::filesystem::path& path, PartsList& list, base::Asker& asker);

// The file's bytes: "ktr070", the six project lines (an empty one as "-"), the n entry lines. A cell
// never breaks a line: a TAB becomes a blank, a line break " | ".
std::string partsListBytes(const PartsList& list);
// Replaces the file safely (temporary file, then rename). False with the reason in `error` when it could
// not be written; the old file is then unchanged.
bool writePartsListFile(const std::filesystem::path& path, const PartsList& list,
                        std::string* error = nullptr);

// Message 151: the file held `lines` entry lines, only the first 4999 were loaded.
base::Message truncatedListMessage(int lines);

enum class OpenOutcome {
    Opened,   // editable, the own lock was created (or none is used: access mode 1 gives ReadOnly)
    ReadOnly, // opened read-only: held by another workstation (145), no lock possible (149), access mode 1
    Refused,  // not read (109, 128, 129): the list is the empty new list
};

enum class SaveOutcome {
    Saved,
    NeedsPath,   // the list has no path yet: the caller asks for one (save as)
    Refused,     // read-only list or the path is held by another workstation (message 146) or the list
                 // was cut when read (message 151): nothing written
    WriteFailed, // message 152: the file could not be written, the old one is unchanged
};

class PartsListFile {
public:
    // `accessMode` is "mode_trz:,": 0 this workstation may change parts lists, 1 read only (no locks).
    PartsListFile(PartsList& list, const base::Platform& platform, base::Asker& asker, int accessMode = 0);
    // Releases the own lock.
    ~PartsListFile();
    PartsListFile(const PartsListFile&) = delete;
    PartsListFile& operator=(const PartsListFile&) = delete;

    // Closes the current list (its own lock is released) and reads `path`. A refused file leaves the
    // empty new list.
    OpenOutcome open(const std::filesystem::path& path);
    // Writes the list to its own path.
    SaveOutcome save();
    // Writes the list to `path` and makes it the list's path: the lock of `path` is created first (message
    // 146 when another workstation holds it), then the file written, then the old own lock released. A
    // failure leaves path and locks as they were.
    SaveOutcome saveAs(const std::filesystem::path& path);
    // Releases the own lock and makes the list the empty new list.
    void close();
    // Deletes the lock file when this object created it; a lock of another workstation stays.
    void releaseLock();

    bool ownsLock() const { return ownsLock_; }
    // Whether the list may not be changed or saved under its own path.
    bool readOnly() const { return accessMode_ != 0 || list_.heldByOther; }
    int accessMode() const { return accessMode_; }

private:
    SaveOutcome write(const std::filesystem::path& path);

    PartsList& list_;
    const base::Platform& platform_;
    base::Asker& asker_;
    int accessMode_;
    bool ownsLock_ = false;
    std::filesystem::path lockPath_;
};

} // namespace ponderix::partslist
