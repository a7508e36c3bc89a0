#pragma once
// The wizard and the shared data folder: opening on the newest data, applying (storing the working copy
// into the category's files), leaving, and removing a family.
//
// Flow of the main window's wizard command:
//   1. the start dialog (startChoices) gives new, edit, remove or cancel;
//   2. new and edit: openWizard takes the DatabaseLock, re-reads the category's files and the id
//      counters, releases the lock and returns the WizardState (nothing when the lock was refused or the
//      family is gone meanwhile);
//   3. remove: removeFamily asks message 131 and removes the family under the lock;
//   4. while the wizard is open, applyWizard asks message 132 and stores under the lock:
//        take the DatabaseLock (message 130 with Retry and Cancel while another workstation holds it),
//        re-read the category, refuse with message 128 when the family at the index is not the one the
//        wizard opened on (changed or removed by another workstation meanwhile), place the copy (a new
//        family is appended and gets its id from the category's counter), write the family file and
//        the picture list (both written completely before either replaces its old file) and the id
//        counters, release the lock;
//      then it asks the completeness questions 143, 144, 142;
//   5. leaveWizard asks message 147.
// The lock is held only while the files are read or written, never while the user edits: another
// workstation can change other families meanwhile, and a change of the same family is found when storing.
// After a store the caller refreshes the catalogue and selects the category's family `familyIndex()`.

#include "base/Message.h"
#include "wizard/WizardState.h"

#include <optional>
#include <string>
#include <string_view>

namespace ponderix::base {
class Platform;
} // namespace ponderix::base

namespace ponderix::storage {
class DataSet;
} // namespace ponderix::storage

namespace ponderix::wizard {

// What storing needs of the program.
struct StoreContext {
    storage::DataSet& data;         // the loaded families: re-read and written back
    const base::Platform& platform; // names written into the lock file
    base::Asker& asker;             // messages 128, 130, 150, the readers' and the wizard's questions
    int databaseAccessMode = 0;     // "mode_db:,": 0 read and write, anything else read only
};

// The start dialog: which of its buttons are enabled. Standard categories (2, 3) offer only edit (with
// a family) and cancel; user-defined ones new below 40 families, edit and remove with at least one.
enum class StartAction { New = 0, Edit = 1, Remove = 2, Cancel = 3 };
struct StartChoices {
    bool newFamily = false;
    bool edit = false;
    bool remove = false;
    bool cancel = true;
    bool offers(StartAction action) const;
};
StartChoices startChoices(int category, int familyCount);

enum class StoreOutcome {
    Stored,          // the files hold the working copy; the DataSet holds the files as written
    Refused,         // a read-only workstation: nothing done
    LockNotObtained, // message 130 cancelled, or no lock file can be created (message 150)
    ReadFailed,      // re-reading the category gave a reader's message: nothing written
    FamilyChanged,   // message 128: the family was changed or removed elsewhere, or the category is full
    WriteFailed,     // message 150: the files could not be written; the old ones stay
};

struct StoreResult {
    StoreOutcome outcome = StoreOutcome::Refused;
    std::string error; // WriteFailed: what could not be written
    bool stored() const { return outcome == StoreOutcome::Stored; }
};

// Opens the wizard for a new family or on family `familyIndex` of `category`, on the newest data (step 2
// above). Nothing when the lock was refused, the files could not be read, a new family does not fit
// (40 families; message 128) or the family to edit no longer exists (message 128).
std::optional<WizardState> openWizard(const StoreContext& context, int category, StartAction action,
                                      int familyIndex);

// Stores the working copy (step 4 above, without the questions).
StoreResult storeWizard(const StoreContext& context, WizardState& state);

// The question after a store when the family is incomplete: message 143, 144 or 142 (warning, Yes/No).
// Nothing when the family is complete.
std::optional<base::Message> completenessQuestion(const WizardState& state);

enum class ApplyOutcome {
    StayOpen, // Cancel, a store that failed, or the user chose to complete the family
    Close,    // stored and complete (or not completed by choice), or No: closed without storing
};

// Apply: message 132 (Yes/No/Cancel). Yes stores; on success an incomplete family brings its question
// and shows its view, Yes keeping the dialog open. Sets `stayOpen` on the state as the result says.
ApplyOutcome applyWizard(const StoreContext& context, WizardState& state);

// Leave: message 147 (question, Yes/No, No the default). True when the dialog closes; changes not
// applied are lost.
bool leaveWizard(WizardState& state, base::Asker& asker);

enum class RemoveOutcome {
    Removed,
    NotConfirmed, // No to message 131
    NotOffered,   // a standard category, or no family at the index
    LockNotObtained,
    ReadFailed,
    FamilyChanged, // message 128: another family is at the index by now
    WriteFailed,
};

// Removes family `familyIndex` of a user-defined category after message 131, which names the family by
// `caption` (the main window's selection caption). On success the category's files hold the families
// without it; the caller selects family 0.
RemoveOutcome removeFamily(const StoreContext& context, int category, int familyIndex,
                           std::string_view caption);

} // namespace ponderix::wizard
