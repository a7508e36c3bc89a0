#pragma once
// Values of a combination that the main window writes back into the shared family files: the favourite
// mark, the ERP number, and the base price with its price unit and the date of the price.
//
// Flow: the window knows the chosen family, size and material of a table category (CombinationChoice);
// for an ERP number or a price it first asks the user the confirmation that erpConfirmation or
// priceConfirmation builds (a favourite is toggled without asking). Each write-back then
//   1. remembers the `bez` of the chosen combination as it is loaded,
//   2. takes the DatabaseLock (while another workstation holds it, message 130 offers Retry and Cancel),
//   3. re-reads the category's family file, picture list and id counters into the DataSet, so that what
//      other workstations stored meanwhile is kept,
//   4. refuses with message 128 when the combination at the same index is gone or carries another `bez`
//      (sizes or materials were inserted or removed elsewhere meanwhile),
//   5. changes the field and writes the category's files safely (DataSet::saveCategory),
//   6. releases the lock, whatever happened after it was taken.
// The window's choices of family, size and material are the caller's (CalcState) and stay as they are.
// Once the lock was taken the DataSet holds what the files hold (as far as they could be read), so the
// caller fills the size drop-down again. A workstation that may only read the database (DatabaseAccessMode
// not 0) writes nothing: the window disables the commands, and these functions refuse as well.

#include "base/Message.h"
#include "base/Platform.h"

#include <string>
#include <string_view>

namespace ponderix::engine {
struct CalcState;
} // namespace ponderix::engine

namespace ponderix::storage {
class Combination;
class DataSet;
} // namespace ponderix::storage

namespace ponderix::partslist {

// The combination chosen in the main window.
struct CombinationChoice {
    int category = 0; // a table category: 2, 3, 5, 6, 7
    int family = 0;   // index in the category's family list
    int size = 0;     // size index in the family (the value of the size drop-down's line)
    int material = 0; // material index in the family (0 for parts, which have one material)
};

// The choice of the current calculation: its category, the category's family, and that family's size
// and material.
CombinationChoice currentChoice(const engine::CalcState& state);

// The combination `choice` points at in `data`; nullptr when the category, family, size or material does
// not exist.
const storage::Combination* chosenCombination(const storage::DataSet& data, const CombinationChoice& choice);

// What a write-back needs of the program.
struct WriteBackContext {
    storage::DataSet& data;         // the loaded families: re-read and written back
    const base::Platform& platform; // names written into the lock file, today's date
    base::Asker& asker;             // messages 128, 130 and 150 and those of the readers
    int databaseAccessMode = 0;     // "mode_db:,": 0 read and write, anything else read only
};

enum class WriteBackOutcome {
    Written,            // stored; the DataSet holds the files as written
    Refused,            // the workstation may only read the database: nothing done, no message
    NothingChosen,      // the choice points at no combination (an empty size list): nothing done
    LockNotObtained,    // the user cancelled message 130, or no lock file can be created in the data
                        // folder (message 150): nothing stored
    ReadFailed,         // re-reading the category gave a reader's message: nothing stored, since writing
                        // back what was read would lose the part of the file that could not be read
    CombinationChanged, // message 128: the combination is gone or carries another `bez`; nothing stored
    WriteFailed,        // message 150: the files could not be written and the old ones stay
};

struct WriteBackResult {
    WriteBackOutcome outcome = WriteBackOutcome::Refused;
    std::string error; // WriteFailed, LockNotObtained without a lock file: what could not be written
    bool written() const { return outcome == WriteBackOutcome::Written; }
};

// The favourite mark: "0" when its numeric value is not 0, else "1".
WriteBackResult toggleFavourite(const WriteBackContext& context, const CombinationChoice& choice);
// The ERP number: the ERP box's text as it stands; an empty box is stored as "-", the files' empty text
// cell.
WriteBackResult storeErpNumber(const WriteBackContext& context, const CombinationChoice& choice,
                               std::string_view erp);
// The base price: the price box's text as the number it reads as (the "." form the files hold), the
// price unit's number and today's date (priceDateText).
WriteBackResult storePrice(const WriteBackContext& context, const CombinationChoice& choice,
                           std::string_view price, int priceUnit);

// The date of a stored price, as the data files hold dates: "dd.MM.yyyy" (14.03.2025), the same on
// every workstation whatever its language, since the files are shared.
std::string priceDateText(const base::Date& date);

// The confirmations asked before a store (question icon, Yes and No; No ends the command). `size` and
// `material` are the texts of the size and material drop-downs; the material is named only in
// categories whose families offer materials (not for parts).
//   Message 114: line 1 and the ERP number, line break, line 2 and the size [" - " material], line
//   break, line 3.
base::Message erpConfirmation(int category, std::string_view erp, std::string_view size,
                              std::string_view material);
//   Message 115: line 1, the price, a blank and the price unit's name, line break, line 2 and the size
//   [" - " material], line break, line 3.
base::Message priceConfirmation(int category, std::string_view price, std::string_view priceUnit,
                                std::string_view size, std::string_view material);

} // namespace ponderix::partslist
