#include "wizard/WizardState.h"

#include "base/MainCategory.h"
#include "base/Message.h"
#include "base/NumberText.h"
#include "engine/DrawingFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

namespace ponderix::wizard {

namespace {

using storage::Combination;
using storage::FamilyRecord;
using storage::InfoColumn;
using storage::SizeRow;

// A negative index would wrap to a huge unsigned value, so callers test a selection for -1 before
// they convert it.
std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// "-" for an empty text (the boxes of the designation view and the stored family).
std::string orDash(std::string_view text) {
    return text.empty() ? std::string("-") : std::string(text);
}

// The cells of a row as strings, exactly `count` of them.
std::vector<std::string> cellsOf(const SizeRow& row, std::size_t count) {
    std::vector<std::string> cells;
    cells.reserve(count);
    for (std::size_t k = 0; k < count; ++k)
        cells.emplace_back(row[k]);
    return cells;
}

SizeRow rowOf(const std::vector<std::string>& cells) {
    SizeRow row;
    row.resize(cells.size());
    for (std::size_t k = 0; k < cells.size(); ++k)
        row.set(k, cells[k]);
    return row;
}

// Every size row changed cell by cell: `change` gets the row's cells (one per column before the change).
template <typename Change>
void changeSizeCells(FamilyRecord& family, std::size_t columnsBefore, Change change) {
    // The row is rebuilt from the changed list, so `change` may alter the number of cells. Callers
    // run this while infoColumns still has its old length or pass that length, because
    // `columnsBefore` decides how many cells are read from each row.
    for (SizeRow& size : family.sizes) {
        std::vector<std::string> cells = cellsOf(size, columnsBefore);
        change(cells);
        size = rowOf(cells);
    }
}

// The question before deleting an entry: message 351 with "< " + what + " >" (question icon, Yes/No).
bool confirmDelete(base::Asker& asker, std::string what) {
    // An answer other than Yes counts as a refusal.
    const auto message = base::Message(351, base::MessageIcon::Question, base::MessageButtons::YesNo)
                             .line(1)
                             .lineBreak()
                             .lineBreak()
                             .text("< " + std::move(what) + " >")
                             .lineBreak()
                             .lineBreak()
                             .line(2);
    return asker.ask(message) == base::MessageAnswer::Yes;
}

} // namespace

storage::InfoColumn designationColumn() {
    return {"0", "Bez", "-", "-"};
}

// Having one placeholder material keeps the index formula s × materials + m valid for parts: with
// m = 0 and one material, size s has combination s.
storage::FamilyMaterial partsMaterial() {
    storage::FamilyMaterial material;
    material.cells.fill("0");
    return material;
}

bool isTextColumn(std::string_view code) {
    const int number = base::readInteger(code);
    return number == 0 || number == 2;
}

// Codes outside the two tested cases, such as 0, 10 or 34, give an empty string, which leaves the
// cell of a new size blank.
std::string defaultValue(std::string_view code) {
    const int number = base::readInteger(code);
    if (number == 1 || (number >= 11 && number <= 33)) return "0";
    if (number == 2) return "-";
    return {};
}

// The values are positional and must stay in the field order of Combination; a value added or
// removed in the middle would shift all later fields.
storage::Combination newCombination(std::string_view designation) {
    return Combination{"0", designation, "-", "-", "0", "6", "0", "0", "0", "0",
                       "0", "0",         "0", "-", "0", "",  "",  "",  ""};
}

// For size "DN 50" and material "Steel" this gives "DN 50 - Steel", or just "DN 50" in a category
// without family materials.
std::string combinationDesignation(int category, std::string_view size, std::string_view material) {
    std::string designation(size);
    if (base::traitsOf(category).familyMaterials) {
        designation += " - ";
        designation += material;
    }
    return designation;
}

WizardState::WizardState(int category, WizardMode mode, int familyIndex)
    : category_(category), mode_(mode), familyIndex_(familyIndex) {}

// original_ stays default-constructed here, since there is no stored family yet to compare with.
WizardState WizardState::newFamily(int category, int familyIndex) {
    WizardState state(category, WizardMode::New, familyIndex);
    FamilyRecord& family = state.family_;
    family.designation = family.shortDesignation = family.drawingPath = family.buttonPath = "-";
    family.infoColumns.push_back(designationColumn());
    if (!state.hasMaterialsView()) family.materials.push_back(partsMaterial());
    return state;
}

// original_ is taken before the repairs below, so it keeps the family exactly as passed in while
// only the working copy is padded.
WizardState WizardState::editFamily(int category, int familyIndex, const storage::FamilyRecord& family) {
    WizardState state(category, WizardMode::Edit, familyIndex);
    state.family_ = family;
    state.original_ = family;
    FamilyRecord& copy = state.family_;
    if (copy.infoColumns.empty()) copy.infoColumns.push_back(designationColumn());
    // Each size with one cell per column, as the views and the store expect.
    for (SizeRow& size : copy.sizes)
        size.resize(copy.infoColumns.size());
    if (!state.hasMaterialsView() && copy.materials.empty()) copy.materials.push_back(partsMaterial());
    // Forces the list to sizes × materials, which the index arithmetic elsewhere relies on: 4
    // sizes and 3 materials give 12 entries. Surplus entries are cut from the end, and absent ones
    // are appended as default-constructed combinations, not as those of newCombination.
    copy.combinations.resize(copy.sizes.size() * copy.materials.size());
    return state;
}

bool WizardState::hasPictures() const {
    return base::traitsOf(category_).userDefined;
}

bool WizardState::hasMaterialsView() const {
    return base::traitsOf(category_).familyMaterials;
}

// A refused view leaves both the current view and the combination selection as they were. The size
// and column selections survive a change of view.
bool WizardState::showView(int view) {
    if (view < kViewDesignation || view > kViewCombinations) return false;
    if (view == kViewMaterials && !hasMaterialsView()) return false;
    view_ = view;
    selectedCombination_ = -1;
    return true;
}

void WizardState::selectCombination(int index) {
    selectedCombination_ = index >= 0 && at(index) < family_.combinations.size() ? index : -1;
}

void WizardState::selectSize(int index) {
    selectedSize_ = index >= 0 && index < sizeCount() ? index : -1;
}

// Column 0 counts as out of range, which keeps the insert, edit, delete and move commands away
// from the designation column.
void WizardState::selectInfoColumn(int column) {
    selectedInfoColumn_ = column >= 1 && column < infoColumnCount() ? column : -1;
}

// --- Designation view ---

void WizardState::setDesignation(std::string_view text) {
    family_.designation = orDash(text);
}

void WizardState::setShortDesignation(std::string_view text) {
    family_.shortDesignation = orDash(text);
}

void WizardState::setButtonPicture(std::string_view path) {
    if (hasPictures()) family_.buttonPath = orDash(path);
}

void WizardState::setDrawingPicture(std::string_view path) {
    if (hasPictures()) family_.drawingPath = orDash(path);
}

void WizardState::dropMissingPictures(const std::filesystem::path& programFolder) {
    if (!hasPictures()) return;
    // Looping over pointers to the two fields lets the same check overwrite either path in place.
    // "-" means no picture and is not looked up.
    for (std::string* path : {&family_.buttonPath, &family_.drawingPath})
        if (*path != "-" && !engine::findFamilyDrawing(programFolder, *path)) *path = "-";
}

// --- Materials view ---

bool WizardState::canAddMaterial() const {
    return hasMaterialsView() && materialCount() < storage::kMaxFamilyMaterials;
}

// The last remaining material can't be removed, so a family that has materials keeps at least one.
bool WizardState::canRemoveMaterial(int index) const {
    return hasMaterialsView() && materialCount() > 1 && index >= 0 && index < materialCount();
}

MaterialAdd WizardState::addMaterial(const storage::FamilyMaterial& material, const AutoFill& fill,
                                     base::Asker& asker) {
    using storage::MaterialRecord;
    if (!canAddMaterial()) return MaterialAdd::NotOffered;
    const double density = base::readNumber(material[MaterialRecord::kRho]);
    // Names must match as text but densities are compared as numbers, so 7.85 and 7.850 under the
    // same name are a duplicate.
    for (const auto& assigned : family_.materials)
        if (assigned[MaterialRecord::kBez1] == material[MaterialRecord::kBez1] &&
            base::readNumber(assigned[MaterialRecord::kRho]) == density) {
            asker.ask(base::Message(148, base::MessageIcon::Error).line(1).lineBreak().line(2));
            return MaterialAdd::Duplicate;
        }

    // The old count is needed after the push_back: the combination list is still laid out with
    // `before` entries per size, and `before` > 0 tells whether materials[0] is an earlier
    // material or the one just added.
    const std::size_t before = family_.materials.size();
    family_.materials.push_back(material);
    const double firstDensity =
        before > 0 ? base::readNumber(family_.materials[0][MaterialRecord::kRho]) : 0.0;

    // The list is size-major, so a new last material adds one entry at the end of every size's
    // group, not at the end of the list. With 2 sizes and 2 materials, old entries 0, 1 and 2, 3
    // become 0, 1, new, 2, 3, new.
    std::vector<Combination> rebuilt;
    rebuilt.reserve(family_.sizes.size() * (before + 1));
    for (std::size_t s = 0; s < family_.sizes.size(); ++s) {
        for (std::size_t m = 0; m < before; ++m)
            rebuilt.push_back(family_.combinations[s * before + m]);
        Combination added = newCombination(
            combinationDesignation(category_, family_.sizes[s][0], material[MaterialRecord::kBez1]));
        if (before > 0) {
            const Combination& first = family_.combinations[s * before];
            if (fill.priceUnit)
                added.set(Combination::kBasicpriceunitNr, first[Combination::kBasicpriceunitNr]);
            // No mass can be derived from a first material without density.
            if (fill.kgm && firstDensity != 0.0) {
                // Mass scales with density at equal geometry. With densities 7.85 and 2.7 and a
                // first mass of 10, 2.7 / 7.85 × 10 = 3.4395 is about the result, stored as 3.439.
                const double kgm =
                    roundHalfEven(density / firstDensity * base::readNumber(first[Combination::kKgm]), 3);
                const std::string text = base::formatNumber(kgm);
                added.set(Combination::kKgm, text);
                added.set(Combination::kHgw, text);
                // Activation depends on a mass derived here: with fill.kgm off, or a first mass of
                // 0, the combination stays inactive even if fill.aktiv is on. This matches
                // canActivateCombination, which also demands a mass above 0.
                if (fill.aktiv && kgm > 0.0) added.set(Combination::kKtrAktiv, "1");
            }
        }
        rebuilt.push_back(std::move(added));
    }
    family_.combinations = std::move(rebuilt);
    selectedCombination_ = -1;
    return MaterialAdd::Added;
}

bool WizardState::removeMaterial(int index, base::Asker& asker) {
    if (!canRemoveMaterial(index)) return false;
    const auto question = base::Message(372, base::MessageIcon::Warning, base::MessageButtons::YesNo)
                              .line(1)
                              .lineBreak()
                              .line(2)
                              .lineBreak()
                              .lineBreak()
                              .line(3);
    if (asker.ask(question) != base::MessageAnswer::Yes) return false;
    const std::size_t before = family_.materials.size();
    std::vector<Combination> kept;
    kept.reserve(family_.sizes.size() * (before - 1));
    // The remainder i % before is the material number of entry i. Removing material 1 of 3 drops
    // entries 1, 4, 7 and so on, one per size, and the others keep their order.
    for (std::size_t i = 0; i < family_.combinations.size(); ++i)
        if (i % before != at(index)) kept.push_back(std::move(family_.combinations[i]));
    family_.combinations = std::move(kept);
    family_.materials.erase(family_.materials.begin() + index);
    selectedCombination_ = -1;
    return true;
}

// --- Information columns view ---

bool WizardState::canInsertInfoColumn() const {
    // Inserting needs a selected column as its position as well as room; appending needs only
    // room.
    return selectedInfoColumn_ >= 1 && canAppendInfoColumn();
}

bool WizardState::canAppendInfoColumn() const {
    return infoColumnCount() < storage::kMaxInfoColumns;
}

bool WizardState::canEditInfoColumn() const {
    return selectedInfoColumn_ >= 1;
}

// Column 1 can't move up, because that would exchange it with the designation column at 0.
bool WizardState::canMoveInfoColumnUp() const {
    return selectedInfoColumn_ > 1;
}

bool WizardState::canMoveInfoColumnDown() const {
    return selectedInfoColumn_ >= 1 && selectedInfoColumn_ < infoColumnCount() - 1;
}

storage::InfoColumn WizardState::infoColumnEditorStart(EditorMode mode) const {
    if (mode != EditorMode::Edit || !canEditInfoColumn()) return {"1", "-", "", ""};
    InfoColumn column = family_.infoColumns[at(selectedInfoColumn_)];
    // Only the returned copy has its code replaced; the family's column changes when the editor's
    // result is applied.
    const int code = base::readInteger(column.code);
    if (code == 0 || code == 10) column.code = "1";
    return column;
}

bool WizardState::insertInfoColumn(const storage::InfoColumn& column) {
    if (!canInsertInfoColumn()) return false;
    const std::size_t position = at(selectedInfoColumn_);
    // The cells are shifted before the column list grows, since the current list length is passed
    // as the old cell count. Inserting at column 1 turns a row A, 10, 20 into A, empty, 10, 20.
    changeSizeCells(family_, family_.infoColumns.size(), [&](std::vector<std::string>& cells) {
        cells.insert(cells.begin() + position, std::string());
    });
    family_.infoColumns.insert(family_.infoColumns.begin() + selectedInfoColumn_, column);
    selectedInfoColumn_ = -1;
    return true;
}

bool WizardState::appendInfoColumn(const storage::InfoColumn& column) {
    if (!canAppendInfoColumn()) return false;
    family_.infoColumns.push_back(column);
    // A new last column needs no shifting, so lengthening each row is enough.
    for (SizeRow& size : family_.sizes)
        size.resize(family_.infoColumns.size());
    selectedInfoColumn_ = -1;
    return true;
}

bool WizardState::editInfoColumn(const storage::InfoColumn& column) {
    if (!canEditInfoColumn()) return false;
    // Cell values are not converted when the column's code changes, and the selection stays,
    // unlike after an insert, append or delete.
    family_.infoColumns[at(selectedInfoColumn_)] = column;
    return true;
}

bool WizardState::deleteInfoColumn(base::Asker& asker) {
    if (!canEditInfoColumn()) return false;
    const std::size_t position = at(selectedInfoColumn_);
    const InfoColumn& column = family_.infoColumns[position];
    // `column` refers into the list, so its text is used here, before the erase below ends its
    // validity.
    if (!confirmDelete(asker, column.name + " " + column.symbol)) {
        selectedInfoColumn_ = -1;
        return false;
    }
    changeSizeCells(family_, family_.infoColumns.size(),
                    [&](std::vector<std::string>& cells) { cells.erase(cells.begin() + position); });
    family_.infoColumns.erase(family_.infoColumns.begin() + selectedInfoColumn_);
    selectedInfoColumn_ = -1;
    return true;
}

bool WizardState::moveInfoColumnUp() {
    if (!canMoveInfoColumnUp()) return false;
    const std::size_t a = at(selectedInfoColumn_ - 1), b = at(selectedInfoColumn_);
    std::swap(family_.infoColumns[a], family_.infoColumns[b]);
    // Definitions and cells must be exchanged together, otherwise each value would appear under
    // its neighbour's heading.
    changeSizeCells(family_, family_.infoColumns.size(),
                    [&](std::vector<std::string>& cells) { std::swap(cells[a], cells[b]); });
    --selectedInfoColumn_;
    return true;
}

bool WizardState::moveInfoColumnDown() {
    if (!canMoveInfoColumnDown()) return false;
    // Moving column 2 down is moving column 3 up: the selection goes to 3, moveInfoColumnUp swaps
    // 2 and 3 and sets it back to 2, and the last increment makes it follow the column to 3. The
    // check above ensures that the inner call can succeed.
    ++selectedInfoColumn_;
    moveInfoColumnUp();
    ++selectedInfoColumn_;
    return true;
}

// --- Sizes view ---

bool WizardState::canInsertSize() const {
    return selectedSize_ >= 0 && canAppendSize();
}

bool WizardState::canAppendSize() const {
    return sizeCount() < storage::kMaxFamilySizes;
}

bool WizardState::canEditSize() const {
    return selectedSize_ >= 0;
}

// Mode Edit without a selected size falls through to the default row.
storage::SizeRow WizardState::sizeEditorStart(EditorMode mode) {
    if (mode == EditorMode::Edit && canEditSize()) return family_.sizes[at(selectedSize_)];
    family_.infoColumns[0] = designationColumn();
    SizeRow row;
    row.resize(family_.infoColumns.size());
    row.set(0, "-");
    for (std::size_t k = 1; k < family_.infoColumns.size(); ++k)
        row.set(k, defaultValue(family_.infoColumns[k].code));
    return row;
}

// The group follows the order of the materials, so entry m of the group belongs to material m once
// it is spliced into the list.
std::vector<storage::Combination> WizardState::newGroup(std::string_view sizeDesignation) const {
    std::vector<Combination> group;
    for (const auto& material : family_.materials)
        group.push_back(newCombination(
            combinationDesignation(category_, sizeDesignation, material[storage::MaterialRecord::kBez1])));
    return group;
}

// Only the designation field is rewritten; prices, masses and the active flag of the size's
// combinations are kept.
void WizardState::renameCombinations(std::size_t size) {
    const std::size_t m = family_.materials.size();
    for (std::size_t k = 0; k < m; ++k)
        family_.combinations[size * m + k].set(
            Combination::kBez, combinationDesignation(category_, family_.sizes[size][0],
                                                      family_.materials[k][storage::MaterialRecord::kBez1]));
}

bool WizardState::applySize(EditorMode mode, const storage::SizeRow& row, base::Asker& asker) {
    const bool offered = mode == EditorMode::Insert   ? canInsertSize()
                         : mode == EditorMode::Append ? canAppendSize()
                                                      : canEditSize();
    if (!offered) return false;
    if (row[0].empty() || row[0] == "-") {
        asker.ask(base::Message(371, base::MessageIcon::Error).line(1));
        return false;
    }
    SizeRow size = row;
    // Pads or cuts the row to the current columns, so the editor's row may have another length
    // without breaking the one-cell-per-column rule.
    size.resize(family_.infoColumns.size());
    if (mode == EditorMode::Edit) {
        family_.sizes[at(selectedSize_)] = std::move(size);
        renameCombinations(at(selectedSize_));
    } else {
        // The position is passed by value, so it survives insertSizes clearing selectedSize_. In
        // mode Append the position is the size count, which is one past the last size.
        insertSizes(mode == EditorMode::Insert ? selectedSize_ : sizeCount(), {size});
    }
    selectedSize_ = -1;
    selectedCombination_ = -1;
    return true;
}

// Rows are taken from the front until the family is full: with a capacity of 1000, 998 sizes and 5
// rows, the first 2 go in and 2 is returned. A position out of range is clamped. When nothing can
// be inserted, the selections stay untouched.
int WizardState::insertSizes(int position, const std::vector<storage::SizeRow>& rows) {
    position = std::clamp(position, 0, sizeCount());
    const int room = storage::kMaxFamilySizes - sizeCount();
    const int count = std::min(room, static_cast<int>(rows.size()));
    if (count <= 0) return 0;
    const std::size_t m = family_.materials.size();
    std::vector<SizeRow> sizes;
    std::vector<Combination> combinations;
    // Sizes and combinations are gathered in separate lists first, so each family list is changed
    // by a single insertion and later entries move only once.
    for (int k = 0; k < count; ++k) {
        SizeRow size = rows[at(k)];
        size.resize(family_.infoColumns.size());
        const auto group = newGroup(size[0]);
        combinations.insert(combinations.end(), group.begin(), group.end());
        sizes.push_back(std::move(size));
    }
    family_.sizes.insert(family_.sizes.begin() + position, sizes.begin(), sizes.end());
    // The group of size `position` starts at position × m; inserting before size 2 with 3
    // materials places the new groups at entry 6. `m` entries are added per new size, which keeps
    // later groups aligned.
    family_.combinations.insert(family_.combinations.begin() + static_cast<std::ptrdiff_t>(at(position) * m),
                                combinations.begin(), combinations.end());
    selectedSize_ = -1;
    selectedCombination_ = -1;
    return count;
}

// Column 0 is refused because combination designations are built from it; a size is renamed
// through applySize, which also renames its combinations.
bool WizardState::setSizeValue(int size, int column, std::string_view value) {
    if (size < 0 || size >= sizeCount() || column < 1 || column >= infoColumnCount()) return false;
    family_.sizes[at(size)].set(at(column), value);
    return true;
}

bool WizardState::deleteSize(base::Asker& asker) {
    if (!canEditSize()) return false;
    // The index is copied because it is still needed for the combinations after the size row is
    // gone.
    const std::size_t size = at(selectedSize_);
    if (!confirmDelete(asker, std::string(family_.sizes[size][0]))) {
        selectedSize_ = -1;
        return false;
    }
    const std::size_t m = family_.materials.size();
    family_.sizes.erase(family_.sizes.begin() + selectedSize_);
    const auto first = family_.combinations.begin() + static_cast<std::ptrdiff_t>(size * m);
    // Removes the m neighbouring entries of this size: for size 2 and 3 materials, entries 6 to 8.
    // Later groups move up with their sizes.
    family_.combinations.erase(first, first + static_cast<std::ptrdiff_t>(m));
    selectedSize_ = -1;
    selectedCombination_ = -1;
    return true;
}

// --- Combinations view ---

bool WizardState::canActivateCombination() const {
    if (selectedCombination_ < 0) return false;
    const Combination& c = family_.combinations[at(selectedCombination_)];
    // Flag values other than "1" count as inactive, the same test that completenessMessage makes.
    return c[Combination::kKtrAktiv] != "1" && base::readNumber(c[Combination::kKgm]) > 0.0;
}

bool WizardState::canDeactivateCombination() const {
    return selectedCombination_ >= 0 &&
           family_.combinations[at(selectedCombination_)][Combination::kKtrAktiv] == "1";
}

bool WizardState::activateCombination() {
    if (!canActivateCombination()) return false;
    family_.combinations[at(selectedCombination_)].set(Combination::kKtrAktiv, "1");
    return true;
}

bool WizardState::deactivateCombination() {
    if (!canDeactivateCombination()) return false;
    family_.combinations[at(selectedCombination_)].set(Combination::kKtrAktiv, "0");
    return true;
}

// --- Applying ---

int WizardState::completenessMessage() const {
    // The order matters: without materials or sizes there are no combinations either, so testing
    // those first names the cause and not the resulting lack of an active combination.
    if (family_.materials.empty()) return 143;
    if (family_.sizes.empty()) return 144;
    for (const Combination& combination : family_.combinations)
        if (combination[Combination::kKtrAktiv] == "1") return 0;
    return 142;
}

int WizardState::completenessView() const {
    switch (completenessMessage()) {
    case 143:
        return kViewMaterials;
    case 144:
        return kViewSizes;
    case 142:
        return kViewCombinations;
    default:
        // A complete family keeps the view that is showing.
        return view_;
    }
}

storage::FamilyRecord WizardState::familyToStore() const {
    // Normalizing works on a copy, so the working copy and its selections are unchanged if the
    // store does not go through.
    FamilyRecord family = family_;
    family.designation = orDash(family.designation);
    family.shortDesignation = orDash(family.shortDesignation);
    if (hasPictures()) {
        family.drawingPath = orDash(family.drawingPath);
        family.buttonPath = orDash(family.buttonPath);
    } else {
        // Without pictures in the category the paths go back exactly as they were read, not turned
        // into "-", so a stored family keeps its values. For a new family they are those of a
        // default-constructed record.
        family.drawingPath = original_.drawingPath;
        family.buttonPath = original_.buttonPath;
    }
    // Parts are cut to one material and one combination per size, matching the layout that
    // editFamily sets up.
    if (!hasMaterialsView()) {
        family.materials.resize(1);
        family.combinations.resize(family.sizes.size());
    }
    for (SizeRow& size : family.sizes)
        size.resize(family.infoColumns.size());
    for (Combination& combination : family.combinations)
        combination.set(Combination::kBasicprice,
                        base::formatNumber(base::readNumber(combination[Combination::kBasicprice])));
    return family;
}

// original_ receives the read-back family before the padding below, so the next store compares
// with what was read. From here on, applying again edits the family at `index` instead of adding
// another.
void WizardState::markStored(int index, const storage::FamilyRecord& readBack) {
    mode_ = WizardMode::Edit;
    familyIndex_ = index;
    family_ = readBack;
    original_ = readBack;
    for (SizeRow& size : family_.sizes)
        size.resize(family_.infoColumns.size());
    stored_ = true;
}

} // namespace ponderix::wizard
