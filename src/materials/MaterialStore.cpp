#include "materials/MaterialStore.h"

#include "base/Message.h"
#include "storage/DataSetFiles.h"
#include "storage/LockFile.h"

namespace ponderix::materials {

namespace {

using storage::MaterialRecord;

std::filesystem::path tablePath(const std::filesystem::path& dataFolder) {
    return dataFolder / storage::kMaterialFileName;
}

bool inRange(const std::vector<MaterialRecord>& table, int number) {
    return number >= 1 && number <= static_cast<int>(table.size());
}

int changedNumber(const std::vector<MaterialRecord>& table, const MaterialChange& change) {
    switch (change.kind) {
    case MaterialChange::Kind::Append:
        return static_cast<int>(table.size());
    case MaterialChange::Kind::Replace:
        return change.number;
    case MaterialChange::Kind::Remove:
        break;
    }
    return 0;
}

} // namespace

bool applyMaterialChange(std::vector<MaterialRecord>& table, const MaterialChange& change) {
    switch (change.kind) {
    case MaterialChange::Kind::Append:
        if (static_cast<int>(table.size()) >= storage::kMaxMaterials) return false;
        table.push_back(change.record);
        return true;
    case MaterialChange::Kind::Replace:
        if (!inRange(table, change.number)) return false;
        table[static_cast<std::size_t>(change.number - 1)] = change.record;
        return true;
    case MaterialChange::Kind::Remove:
        if (!inRange(table, change.number)) return false;
        // the materials behind it move up by one: their numbers are their places
        table.erase(table.begin() + (change.number - 1));
        return true;
    }
    return false;
}

MaterialStoreResult storeMaterialChange(const std::filesystem::path& dataFolder,
                                        const base::Platform& platform, base::Asker& asker,
                                        std::vector<MaterialRecord>& table, const MaterialChange& change) {
    const std::vector<MaterialRecord> shown = table;
    if (!applyMaterialChange(table, change)) return {MaterialStoreOutcome::Refused, 0};
    const MaterialStoreResult inMemory{MaterialStoreOutcome::InMemoryOnly, changedNumber(table, change)};

    storage::MaterialLock lock(dataFolder, platform);
    switch (lock.take(asker)) {
    case storage::LockTake::Acquired:
        break;
    case storage::LockTake::Unwritable:
        asker.ask(storage::notStoredMessage(dataFolder));
        return inMemory;
    case storage::LockTake::Cancelled:
        return inMemory;
    }
    struct Release {
        storage::MaterialLock& lock;
        ~Release() { lock.release(); }
    } release{lock};

    // What the file holds now. A missing or unreadable file (the reader said so) is written anew.
    std::vector<MaterialRecord> current;
    std::size_t inFile = 0;
    const bool read = storage::readMaterialTable(tablePath(dataFolder), current, asker, &inFile);
    if (read && inFile > current.size()) return inMemory; // a cut table is never written back
    std::vector<MaterialRecord> result = table;
    if (read && !current.empty() && current != shown) {
        // Another workstation changed the file: make the change on its contents.
        const bool samePlace = change.kind == MaterialChange::Kind::Append ||
                               (inRange(current, change.number) && inRange(shown, change.number) &&
                                current[static_cast<std::size_t>(change.number - 1)] ==
                                    shown[static_cast<std::size_t>(change.number - 1)]);
        if (!samePlace || !applyMaterialChange(current, change)) {
            asker.ask(base::Message(128, base::MessageIcon::Error).line(1));
            table = std::move(current);
            return {MaterialStoreOutcome::Refused, 0};
        }
        result = std::move(current);
    }
    if (!storage::writeMaterialTable(tablePath(dataFolder), result)) {
        asker.ask(storage::notStoredMessage(dataFolder));
        return inMemory;
    }
    table = std::move(result);
    return {MaterialStoreOutcome::Written, changedNumber(table, change)};
}

} // namespace ponderix::materials
