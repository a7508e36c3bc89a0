#pragma once
// Taking a calculation into the parts list: the entry made from the calculator's state, storing it as a
// new entry or over the current one, and deleting the rows selected in the grid.
//
// Flow: the main window holds the entry mode. The take-over button calculates first; when that gave a
// result, the window builds the entry with entryFromCalculation from the calculator's state and its entry
// boxes and stores it with takeOver, then rebuilds the grid. Deleting asks deletionQuestion's message and,
// on Yes, keeps the other rows with deleteEntries.

#include "base/Message.h"
#include "engine/CalcState.h"
#include "engine/Formula.h"
#include "partslist/PartsList.h"
#include "storage/MaterialFile.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ponderix::engine {
struct TypeDescription;
} // namespace ponderix::engine

namespace ponderix::storage {
struct FamilyRecord;
} // namespace ponderix::storage

namespace ponderix::partslist {

// What the calculator does with its result: a plain calculation, or a new, copied or edited entry.
enum class PartsListEntryMode { Plain = 0, New = 1, Copy = 2, Edit = 3 };

// The calculator's boxes that belong to a parts-list entry.
struct CalculatorEntryFields {
    std::string position;
    double quantity = 1.0;
    std::string partNumber;
    std::string designation;
    std::string erp;
    std::string remarks;     // may hold line breaks
    bool surface = false;    // the surface counts in the list's total
    std::string typeCaption; // the body type's caption above the drawing
};

// What the entry is made from besides the calculator's state and boxes.
struct TakeOverSources {
    // The unit label beside each entry box, as the calculator shows it.
    std::array<std::string, engine::kEntryCount> unitLabels{};
    // The body description of the current type (categories 0, 1, 4): its inputs' unit codes.
    const engine::TypeDescription* type = nullptr;
    // The chosen family (categories 2, 3, 5, 6, 7).
    const storage::FamilyRecord* family = nullptr;
    // Slot 1 of the favourite materials: the material of the formula-based bodies.
    storage::MaterialRecord favourite;
};

// The entry for the calculator's current body (its `id` is left empty: takeOver numbers it). Nothing
// when the state holds no result, or a table category's family, size or material is not there.
std::optional<PartsListEntry> entryFromCalculation(const engine::CalcState& state,
                                                   const CalculatorEntryFields& boxes,
                                                   const TakeOverSources& sources);

// Stores `entry`: modes New and Copy append it and make it the current entry, Edit overwrites the current
// entry, keeping its number and place. The list is marked as changed. Returns the entry's number; 0 when
// nothing was stored (mode Plain, a full list, Edit without a current entry).
int takeOver(PartsList& list, PartsListEntryMode mode, PartsListEntry entry);

// The question before the grid deletes `selectedRows` of its `rowCount` rows: message 107 when every row
// goes, else message 140 with the number of rows. Nothing when no row is selected, or while the
// calculator panel is visible (the deletion is refused without a question then).
std::optional<base::Message> deletionQuestion(int selectedRows, int rowCount, bool calculatorVisible);

// Deletes the entries `deleted` (entry numbers). The others stay in `rowOrder` (the entry numbers in
// the grid's row order; entries it does not name follow in list order) and are numbered 1..n, keeping
// their stored fields. The list is marked as changed and has no current entry afterwards.
void deleteEntries(PartsList& list, const std::vector<int>& rowOrder, const std::vector<int>& deleted);

} // namespace ponderix::partslist
