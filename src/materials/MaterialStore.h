#pragma once
// Storing a change of the material table in the shared data folder.
//
// The table in memory is what the user saw when the material dialog opened. Other workstations may have
// changed the file since. A change is therefore stored in these steps: the change is made in memory; the
// material lock "mat.lck" is taken (message 130 offers Retry while another workstation holds it); the file
// is read again; when it still holds what the dialog showed, the table in memory is written. When another
// workstation changed the file meanwhile, the change is made on the file's current contents instead —
// a new material is appended to them; an edited or deleted material only when that same material is
// still at its place (else message 128 and nothing is stored, and the table in memory becomes the file's)
// — so that no workstation's change is lost. The lock is released on every way out.
//
// When the lock is not obtained (Cancel of message 130, or no lock file can be created: message 150),
// the change stays in memory only and the file is left as it was. A file that holds more materials than
// the table (it was cut when read, message 120) is never written: that would drop the rest.

#include "storage/MaterialFile.h"

#include <filesystem>
#include <vector>

namespace ponderix::base {
class Asker;
class Platform;
} // namespace ponderix::base

namespace ponderix::materials {

struct MaterialChange {
    enum class Kind { Append, Replace, Remove };
    Kind kind = Kind::Append;
    int number = 0;                 // Replace, Remove: the material's number 1..n
    storage::MaterialRecord record; // Append, Replace: the new values
};

enum class MaterialStoreOutcome {
    Written,      // the file holds the change
    InMemoryOnly, // the lock was not obtained or the file could not be written: only memory has it
    Refused,      // the material was changed or removed at another workstation: nothing changed
};

struct MaterialStoreResult {
    MaterialStoreOutcome outcome = MaterialStoreOutcome::Refused;
    int number = 0; // the number the changed or added material has now (0 after Remove or Refused)
};

// Makes `change` in `table` (the table the dialog showed, `shown`) and stores it as described above.
// `table` afterwards holds what the user is to see.
MaterialStoreResult storeMaterialChange(const std::filesystem::path& dataFolder,
                                        const base::Platform& platform, base::Asker& asker,
                                        std::vector<storage::MaterialRecord>& table,
                                        const MaterialChange& change);

// Makes `change` in `table` in memory. False when the material number is out of range or the table is
// full (kMaxMaterials).
bool applyMaterialChange(std::vector<storage::MaterialRecord>& table, const MaterialChange& change);

} // namespace ponderix::materials
