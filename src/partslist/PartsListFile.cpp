#include "partslist/PartsListFile.h"

#include "base/Message.h"
#include "base/NumberText.h"
#include "base/Platform.h"
#include "storage/CellText.h"
#include "storage/LockFile.h"
#include "storage/SafeFile.h"
#include "storage/TableFile.h"

#include <system_error>

namespace fs = std::filesystem;

namespace ponderix::partslist {

namespace {

void reportInvalid(base::Asker& asker) {
    asker.ask(base::Message(129, base::MessageIcon::Error).line(1));
}

// Line 1 and the six project lines in front of the numbered entry lines.
class ProjectPreamble : public storage::TablePreamble {
public:
    explicit ProjectPreamble(std::array<std::string, kProjectLineCount>& project) : project_(project) {}

    bool read(const std::vector<std::string_view>& lines, std::size_t& next, const std::string&,
              base::Asker& asker) override {
        // A file that ends within its project lines is as invalid as one with another first line.
        if (lines.size() < 1 + kProjectLineCount || (lines[0] != kFileHeader && lines[0] != kOldFileHeader)) {
            reportInvalid(asker);
            return false;
        }
        for (std::size_t k = 0; k < kProjectLineCount; ++k)
            project_[k] = std::string(lines[1 + k]);
        next = 1 + kProjectLineCount;
        return true;
    }
    void write(std::string&, const std::string&) override {}

private:
    std::array<std::string, kProjectLineCount>& project_;
};

// The flags and the surface read as "0" when their value is 0, whatever their text.
void normaliseZero(std::string& cell) {
    if (base::readNumber(cell) == 0.0) cell = "0";
}

} // namespace

base::Message truncatedListMessage(int lines) {
    return base::Message(151, base::MessageIcon::Warning)
        .line(1)
        .text(std::to_string(lines))
        .line(2)
        .lineBreak()
        .line(3)
        .text(std::to_string(kMaxEntries))
        .line(4);
}

bool parsePartsList(std::string_view bytes, PartsList& list, base::Asker& asker) {
    std::array<std::string, kProjectLineCount> project;
    ProjectPreamble preamble(project);
    storage::TableFile table;
    // The name only tells the table reader to take the preamble.
    if (!storage::ParseTableBytes(bytes, "list.trz", '\t', table, asker, &preamble)) return false;

    const int lines = table.rowCount();
    const int n = std::min(lines, kMaxEntries);
    std::vector<PartsListEntry> entries(static_cast<std::size_t>(n));
    for (int r = 1; r <= n; ++r) {
        PartsListEntry& entry = entries[static_cast<std::size_t>(r - 1)];
        const int cells = std::min(table.cellCount(r), kFieldCount);
        for (int c = 0; c < cells; ++c)
            entry[c] = std::string(table.cell(c, r));
        normaliseZero(entry[field::kHgIco]);
        normaliseZero(entry[field::kAe]);
        normaliseZero(entry[field::kSurfaceIco]);
    }
    list.entries = std::move(entries);
    list.project = std::move(project);
    list.truncatedFrom = lines > kMaxEntries ? lines : 0;
    list.current = 0;
    if (list.truncatedFrom > 0) asker.ask(truncatedListMessage(lines));
    return true;
}

bool readPartsListFile(const fs::path& path, PartsList& list, base::Asker& asker) {
    std::string bytes;
    if (storage::readWholeFile(path, bytes) != storage::ReadStatus::Ok) {
        asker.ask(base::Message(109, base::MessageIcon::Error).line(1).lineBreak().line(2));
        return false;
    }
    return parsePartsList(bytes, list, asker);
}

std::string partsListBytes(const PartsList& list) {
    std::string out;
    out.reserve(64 + list.entries.size() * 400);
    out.append(kFileHeader).append("\r\n");
    for (const std::string& line : list.project) {
        storage::appendCell(out, line.empty() ? std::string_view("-") : std::string_view(line));
        out += "\r\n";
    }
    for (const PartsListEntry& entry : list.entries) {
        for (int c = 0; c < kFieldCount; ++c) {
            if (c > 0) out.push_back('\t');
            storage::appendCell(out, entry[c]);
        }
        out += "\r\n";
    }
    return out;
}

bool writePartsListFile(const fs::path& path, const PartsList& list, std::string* error) {
    storage::SafeFileWriter writer(path);
    writer.write(partsListBytes(list));
    const bool done = writer.commit();
    if (!done && error) *error = writer.error();
    return done;
}

PartsListFile::PartsListFile(PartsList& list, const base::Platform& platform, base::Asker& asker,
                             int accessMode)
    : list_(list), platform_(platform), asker_(asker), accessMode_(accessMode) {}

PartsListFile::~PartsListFile() {
    releaseLock();
}

void PartsListFile::releaseLock() {
    if (!ownsLock_) return;
    ownsLock_ = false;
    std::error_code ec;
    fs::remove(lockPath_, ec);
}

void PartsListFile::close() {
    releaseLock();
    list_ = PartsList::newList(platform_.userName());
}

OpenOutcome PartsListFile::open(const fs::path& path) {
    close();
    // The whole file is read before its lock is looked at: a refused file leaves no lock behind.
    if (!readPartsListFile(path, list_, asker_)) return OpenOutcome::Refused;
    list_.path = path.string();
    list_.unsaved = false;
    list_.heldByOther = false;
    if (accessMode_ != 0) return OpenOutcome::ReadOnly;
    lockPath_ = storage::partsListLockPath(path);
    const storage::PartsListLock lock = storage::partsListLockCheck(lockPath_, platform_, asker_);
    ownsLock_ = lock == storage::PartsListLock::Created;
    list_.heldByOther = storage::opensReadOnly(lock);
    return list_.heldByOther ? OpenOutcome::ReadOnly : OpenOutcome::Opened;
}

namespace {

base::Message heldByOtherMessage() {
    return base::Message(146, base::MessageIcon::Error).line(1).lineBreak().line(2);
}

base::Message notSavedMessage(const fs::path& path) {
    return base::Message(152, base::MessageIcon::Error)
        .line(1)
        .lineBreak()
        .text(path.string())
        .lineBreak()
        .line(2);
}

bool samePath(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    return fs::absolute(a, ec).lexically_normal() == fs::absolute(b, ec).lexically_normal();
}

} // namespace

SaveOutcome PartsListFile::save() {
    if (list_.path.empty()) return SaveOutcome::NeedsPath;
    if (accessMode_ != 0) return SaveOutcome::Refused;
    if (list_.heldByOther) {
        asker_.ask(heldByOtherMessage());
        return SaveOutcome::Refused;
    }
    if (list_.truncatedFrom > 0) {
        asker_.ask(truncatedListMessage(list_.truncatedFrom));
        return SaveOutcome::Refused;
    }
    return write(list_.path);
}

SaveOutcome PartsListFile::write(const fs::path& path) {
    std::string error;
    if (!writePartsListFile(path, list_, &error)) {
        asker_.ask(notSavedMessage(path));
        return SaveOutcome::WriteFailed;
    }
    if (!ownsLock_) {
        lockPath_ = storage::partsListLockPath(path);
        ownsLock_ = storage::createPartsListLock(lockPath_, platform_);
    }
    list_.heldByOther = false;
    list_.unsaved = false;
    return SaveOutcome::Saved;
}

SaveOutcome PartsListFile::saveAs(const fs::path& path) {
    if (accessMode_ != 0) return SaveOutcome::Refused;
    if (!list_.path.empty() && samePath(path, list_.path)) return save();

    // The new path's lock first: its exclusive creation is the test whether another workstation holds it.
    const fs::path newLock = storage::partsListLockPath(path);
    bool exists = false;
    const bool created = storage::createLockFile(newLock, storage::lockHolderOf(platform_), &exists);
    if (!created && exists) {
        asker_.ask(heldByOtherMessage());
        return SaveOutcome::Refused;
    }
    std::string error;
    if (!writePartsListFile(path, list_, &error)) {
        std::error_code ec;
        if (created) fs::remove(newLock, ec);
        asker_.ask(notSavedMessage(path));
        return SaveOutcome::WriteFailed;
    }
    releaseLock();
    lockPath_ = newLock;
    ownsLock_ = created;
    list_.path = path.string();
    list_.heldByOther = false;
    list_.truncatedFrom = 0;
    list_.unsaved = false;
    return SaveOutcome::Saved;
}

} // namespace ponderix::partslist
