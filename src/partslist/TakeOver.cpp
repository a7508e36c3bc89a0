/*
 * Turns a finished calculation into a parts-list entry, puts it into the list and deletes entries
 * from it. entryFromCalculation fills the fields common to all bodies and then branches into
 * formula bodies or table bodies; its result goes to takeOver, which appends it or replaces the
 * current entry. Table entries are stored with family id, size name, material name and density,
 * which checkConsistency later uses to find them again. Entry numbers count from 1, and a current
 * number of 0 means that no entry is current.
 */
#include "partslist/TakeOver.h"

#include "base/MainCategory.h"
#include "base/NumberText.h"
#include "engine/BodyDescription.h"
#include "engine/SizeList.h"
#include "storage/FamilyFile.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

namespace ponderix::partslist {

namespace {

// A text box's content as the list stores it: "-" when empty.
std::string textOrDash(std::string text) {
    return text.empty() ? std::string("-") : text;
}

// Remarks on one line: every line break (CR LF, LF or CR) becomes " | ".
std::string remarksLine(std::string_view remarks) {
    std::string out;
    for (std::size_t i = 0; i < remarks.size(); ++i) {
        const char c = remarks[i];
        if (c == '\r' || c == '\n') {
            out += " | ";
            // Skips the LF of a CR LF pair, which would otherwise give a second separator: "a",
            // CR, LF, "b" becomes "a | b". Two separate line breaks still give two.
            if (c == '\r' && i + 1 < remarks.size() && remarks[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// The texts are copied into the entry, so it keeps its material even if the tables change later.
void setMaterial(PartsListEntry& entry, const storage::MaterialRecord& material) {
    entry[field::kMatbez] = material[storage::MaterialRecord::kBez1];
    entry[field::kRho] = material[storage::MaterialRecord::kRho];
    entry[field::kMatico] = material[storage::MaterialRecord::kIcoId];
}

// Replaces the favourite material that entryFromCalculation has already entered. Class "0" gives
// no material picture.
void setNoMaterial(PartsListEntry& entry) {
    entry[field::kMatbez] = "-";
    entry[field::kRho] = "0";
    entry[field::kMatico] = "0";
}

// The formula-based categories: the type index, the stored inputs and their units.
void fillFormulaBody(PartsListEntry& entry, const engine::CalcState& state, const TakeOverSources& sources) {
    const int type = state.currentType();
    entry[field::kAuswahl] = std::to_string(type);
    const engine::EntryValues& values = state.currentEntries();
    // Stores all dimensions, including those the type does not use. Fields count from 1, the
    // calculator's values from 0.
    for (int k = 1; k <= kDimensionCount; ++k)
        entry[field::mass(k)] = base::formatNumber(values[static_cast<std::size_t>(k - 1)]);
    auto label = [&](int box) { return sources.unitLabels[static_cast<std::size_t>(box)]; };
    auto code = [&](int input) {
        // An input the type does not have, or an unknown type, gets unit code 0.
        const bool known = sources.type && input < static_cast<int>(sources.type->inputs.size());
        return std::to_string(known ? sources.type->inputs[static_cast<std::size_t>(input)].unitCode : 0);
    };
    // unit k: the label of entry box `box` with the unit code of input k - 1.
    auto unit = [&](int k, int box) {
        // Label and code come from different places: the label from the box on display, the code
        // from the type's input. They are passed separately because box and input differ for extra
        // bodies.
        entry[field::unit(k)] = label(box);
        entry[field::unittyp(k)] = code(k - 1);
    };
    if (state.hauswahl != base::kExtra) {
        for (int k = 1; k <= kDimensionCount; ++k)
            unit(k, k - 1);
        return;
    }
    // Extra bodies show their entries in boxes that depend on the kind of the given value.
    switch (type) {
    // Units not set in a case stay as they are in the new entry. For type 2 the first unit comes
    // from box 4, the second from box 0 and the third from box 1.
    case 0:
        unit(1, 0);
        break;
    case 1:
    case 4:
        unit(1, 0);
        unit(2, 4);
        break;
    case 2:
        unit(1, 4);
        unit(2, 0);
        unit(3, 1);
        break;
    case 3:
        unit(1, 4);
        unit(2, 0);
        break;
    // The same type number as kExtraWithoutMaterial in the grid code; the two must stay equal, or
    // the grid would show a material for this body.
    case 5:
        unit(1, 0);
        setNoMaterial(entry); // a body given by its mass has no material
        break;
    default:
        break;
    }
}

// The table categories: the family, the chosen size and material, the length or area. False when the
// family's size or material is not there.
bool fillTableBody(PartsListEntry& entry, const engine::CalcState& state, const TakeOverSources& sources) {
    // All checks come before the first write, and a failure makes entryFromCalculation drop the
    // whole entry.
    if (!sources.family) return false;
    const storage::FamilyRecord& family = *sources.family;
    const int category = state.hauswahl;
    const base::CategoryTraits& traits = base::traitsOf(category);
    const int size = state.at(state.selectedSize);
    const int material = traits.familyMaterials ? state.at(state.selectedMaterial) : 0;
    // Both ends are tested because the selection is used as an index below.
    if (size < 0 || size >= static_cast<int>(family.sizes.size())) return false;
    if (traits.familyMaterials && (material < 0 || material >= static_cast<int>(family.materials.size())))
        return false;

    // The id is stored rather than the position in the list, so the family is still found after
    // the list is reordered.
    entry[field::kAuswahl] = family.id;
    const std::vector<engine::SizeListEntry> offered = engine::sizeListEntries(family, material);
    // Position of the size among those offered for this material, not its row in the family;
    // checkConsistency works it out anew against the current tables.
    entry[field::mass(2)] = std::to_string(engine::sizeListPosition(offered, size));
    entry[field::mass(4)] = std::string(family.sizes[static_cast<std::size_t>(size)][0]);
    // Custom parts end here: they have neither a length or area nor a material, so those fields
    // keep their initial content.
    if (category == base::kCustomParts) {
        setNoMaterial(entry);
        return true;
    }
    const bool sheet = traits.tableEntry == base::TableEntry::Area;
    entry[field::mass(1)] = base::formatNumber(sheet ? state.tableArea : state.tableLength);
    entry[field::mass(3)] = std::to_string(material);
    entry[field::mass(5)] = std::to_string(size);
    entry[field::unit(1)] = sources.unitLabels[7];
    entry[field::unittyp(1)] = sheet ? "2" : "1";
    setMaterial(entry, family.materials[static_cast<std::size_t>(material)]);
    return true;
}

} // namespace

// Gives nothing if there is no finished calculation or the category is not valid. The order
// matters: the favourite material is entered first, so that the body functions can replace or
// clear it.
std::optional<PartsListEntry> entryFromCalculation(const engine::CalcState& state,
                                                   const CalculatorEntryFields& boxes,
                                                   const TakeOverSources& sources) {
    const base::CategoryTraits& traits = base::traitsOf(state.hauswahl);
    if (!state.calculated || !traits.valid) return std::nullopt;
    PartsListEntry entry;
    entry[field::kPos] = textOrDash(boxes.position);
    entry[field::kStck] = base::formatNumber(boxes.quantity);
    entry[field::kSachnr] = textOrDash(boxes.partNumber);
    entry[field::kBenennung] = textOrDash(boxes.designation);
    entry[field::kErp] = textOrDash(boxes.erp);
    entry[field::kBem] = textOrDash(remarksLine(boxes.remarks));
    entry[field::kAuswahlbez] = boxes.typeCaption;
    entry[field::kHauswahl] = std::to_string(state.hauswahl);
    setMaterial(entry, sources.favourite);

    // These are values for one piece; the grid and the totals multiply them by the quantity, so
    // they must not be multiplied here.
    entry[field::kVe] = base::formatNumber(state.volumePiece);
    entry[field::kMe] = base::formatNumber(state.massPiece);
    entry[field::kAe] = base::formatNumber(state.surfacePiece);
    entry[field::kPrice] = base::formatNumber(state.at(state.typePrice));
    entry[field::kPriceunittyp] = std::to_string(state.at(state.typePriceUnit));
    entry[field::kPe] = base::formatNumber(state.basePricePiece);
    entry[field::kSurfaceIco] = boxes.surface ? "1" : "0";
    // The flag needs both the pressed state and a category that knows the commercial weight, so a
    // state left over from another category has no effect.
    entry[field::kHgIco] = traits.commercialWeight && state.hgPressed ? "1" : "0";

    if (traits.formula)
        fillFormulaBody(entry, state, sources);
    else if (!fillTableBody(entry, state, sources))
        return std::nullopt;
    return entry;
}

// Returns the number of the entry taken over, or 0 if nothing was. New and Copy both append; they
// differ only in how the calculator was filled beforehand.
int takeOver(PartsList& list, PartsListEntryMode mode, PartsListEntry entry) {
    int number = 0;
    switch (mode) {
    case PartsListEntryMode::New:
    case PartsListEntryMode::Copy:
        number = list.append(std::move(entry));
        break;
    case PartsListEntryMode::Edit:
        if (PartsListEntry* current = list.entry(list.current)) {
            // The id must be saved into the new entry before the assignment overwrites the old
            // one, so the edited entry keeps its identity.
            entry[field::kId] = (*current)[field::kId];
            *current = std::move(entry);
            number = list.current;
        }
        break;
    case PartsListEntryMode::Plain:
        break;
    }
    // With 0 neither the current entry nor the unsaved mark changes, for example in Plain mode or
    // when Edit finds no current entry.
    if (number == 0) return 0;
    list.current = number;
    list.unsaved = true;
    return number;
}

std::optional<base::Message> deletionQuestion(int selectedRows, int rowCount, bool calculatorVisible) {
    if (calculatorVisible || selectedRows <= 0) return std::nullopt;
    if (selectedRows >= rowCount) {
        base::Message all(107, base::MessageIcon::Question, base::MessageButtons::YesNo);
        all.line(1);
        return all;
    }
    base::Message some(140, base::MessageIcon::Question, base::MessageButtons::YesNo);
    some.line(1)
        .lineBreak()
        .line(2)
        .text(std::to_string(selectedRows))
        .line(3)
        .lineBreak()
        .lineBreak()
        .line(4);
    return some;
}

// Also puts the remaining entries into the order of the grid rows. With four entries, row order 3,
// 1, 4, 2 and entry 1 deleted, the old entries 3, 4 and 2 remain in that order and are numbered
// anew.
void deleteEntries(PartsList& list, const std::vector<int>& rowOrder, const std::vector<int>& deleted) {
    const int n = list.count();
    // One slot more than entries, so that numbers from 1 serve as the index; slot 0 is unused.
    std::vector<bool> taken(static_cast<std::size_t>(n) + 1, false);
    for (int number : deleted)
        if (number >= 1 && number <= n) taken[static_cast<std::size_t>(number)] = true;
    std::vector<PartsListEntry> kept;
    auto keep = [&](int number) {
        if (number < 1 || number > n || taken[static_cast<std::size_t>(number)]) return;
        // Marks a kept entry as taken too. A number that occurs twice would otherwise add an entry
        // whose content has already been moved away.
        taken[static_cast<std::size_t>(number)] = true;
        kept.push_back(std::move(list.entries[static_cast<std::size_t>(number - 1)]));
    };
    for (int number : rowOrder)
        keep(number);
    // Second pass for entries the row order does not mention: they follow in their old order
    // instead of being lost.
    for (int number = 1; number <= n; ++number)
        keep(number);
    list.entries = std::move(kept);
    list.renumber();
    list.unsaved = true;
    // The old current number would point to a different entry after the renumbering.
    list.current = 0;
}

} // namespace ponderix::partslist
