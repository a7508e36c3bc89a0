#pragma once
// WizardState: the working copy of one family while the wizard is open, and every operation of its five
// views (designation, materials, information columns, sizes, combinations).
//
// Flow: the wizard opens on a copy of a family of a category (WizardStore.h: openWizard re-reads the
// category first) or on a new, empty family. Every command of the views changes only this copy; the
// family in the category's list and the files change when the user applies (WizardStore.h: applyWizard
// stores the copy under the database lock). The window copies the view states (WizardViews.h) onto its
// widgets after each operation.
//
// Invariants of the copy, kept by every operation: column 0 of the information columns is the
// designation column; every size row has one cell per information column; there is one combination per
// size and material, size-major (combination of size s and material m at s × materials + m); a family of
// parts has exactly one material whose fields are all "0".
//
// Operations that ask the user (deleting a material, a column or a size; a size without designation; a
// duplicate material) take the Asker and return whether they changed anything.

#include "storage/FamilyFile.h"
#include "wizard/Maintenance.h" // roundHalfEven

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::wizard {

enum class WizardMode { New, Edit };

// The five views, numbered as the view commands number them.
enum WizardView : int {
    kViewDesignation = 0,
    kViewMaterials = 1,
    kViewInfoColumns = 2,
    kViewSizes = 3,
    kViewCombinations = 4,
};

// The settings that fill the combinations of a material added to the family ("bWizSetAutokgm:,",
// "bWizSetAutoAktiv:,", "bWizSetAutoPriceUnit:,"). The wizard is given them as they stand when a material
// is added.
struct AutoFill {
    bool kgm = true;       // derive kgm and hgw from the density ratio to the first material
    bool aktiv = true;     // with a derived mass above 0, the combination becomes active
    bool priceUnit = true; // take the price unit of the same size's first combination (else "6")
};

// The information column editor's modes, as the size editor's: insert at the selection, append, edit.
enum class EditorMode { Insert = 0, Append = 1, Edit = 2 };

// Why adding a material did or did not change the family.
enum class MaterialAdd {
    Added,
    Duplicate, // message 148: a material with the same name and density is assigned already
    NotOffered // the command is disabled: 12 materials, or a family of parts
};

// The designation column every family has as its column 0.
storage::InfoColumn designationColumn();
// The single material of a family of parts: eight fields "0".
storage::FamilyMaterial partsMaterial();
// Whether information type `code` takes free text (codes 0 and 2); every other code is numeric.
bool isTextColumn(std::string_view code);
// The value a new size starts with in a column of `code`: "0" for code 1 and 11 to 33, "-" for code 2,
// empty for any other code.
std::string defaultValue(std::string_view code);
// A combination just created for a size: inactive, no supplier or ERP number, price 0 in price unit 6,
// masses and stock data 0, no remarks, the dates and flags empty.
storage::Combination newCombination(std::string_view designation);
// The designation of a combination: size designation, " - " and material name; for parts (category 7)
// the size designation alone.
std::string combinationDesignation(int category, std::string_view size, std::string_view material);

class WizardState {
public:
    // A new family of `category`, to be appended at index `familyIndex` (the category's family count):
    // designation, short designation and pictures "-", no size, column 0 only, no material (parts: their
    // one material).
    static WizardState newFamily(int category, int familyIndex);
    // The family at `familyIndex` of `category`, copied.
    static WizardState editFamily(int category, int familyIndex, const storage::FamilyRecord& family);

    int category() const { return category_; }
    WizardMode mode() const { return mode_; }
    int familyIndex() const { return familyIndex_; }
    // The working copy.
    const storage::FamilyRecord& family() const { return family_; }
    // The family as it was read when the wizard opened or last stored (empty for a new family): a store
    // refuses when the files hold something else at the family's place by then.
    const storage::FamilyRecord& original() const { return original_; }

    // Whether the category has picture paths (user-defined categories), a materials view (not parts).
    bool hasPictures() const;
    bool hasMaterialsView() const;
    int materialCount() const { return static_cast<int>(family_.materials.size()); }
    int sizeCount() const { return static_cast<int>(family_.sizes.size()); }
    int infoColumnCount() const { return static_cast<int>(family_.infoColumns.size()); } // column 0 included

    // View and selections.
    int view() const { return view_; }
    // Shows a view: the combination selection is cleared. The materials view is refused for parts.
    bool showView(int view);
    int selectedCombination() const { return selectedCombination_; }
    int selectedSize() const { return selectedSize_; }
    int selectedInfoColumn() const { return selectedInfoColumn_; } // 1.. (column 0 is never listed)
    // Selects (a value out of range clears the selection).
    void selectCombination(int index);
    void selectSize(int index);
    void selectInfoColumn(int column);

    // Flags: stored once the copy has been written; stay open after an apply or exit that keeps the
    // dialog; the combination editor's confirmation (on at every opening).
    bool stored() const { return stored_; }
    bool stayOpen() const { return stayOpen_; }
    void setStayOpen(bool stay) { stayOpen_ = stay; }
    bool confirmation() const { return confirmation_; }
    void setConfirmation(bool on) { confirmation_ = on; }

    // --- Designation view ---
    // The boxes' texts as typed; an emptied box becomes "-" (as when it loses focus).
    void setDesignation(std::string_view text);
    void setShortDesignation(std::string_view text);
    // A chosen picture file (user-defined categories only); "" or the delete button give "-".
    void setButtonPicture(std::string_view path);
    void setDrawingPicture(std::string_view path);
    // A picture path whose file does not exist becomes "-" (the view then shows the default picture). A
    // relative path is taken relative to the program folder, as the main window takes it.
    void dropMissingPictures(const std::filesystem::path& programFolder);

    // --- Materials view ---
    bool canAddMaterial() const;
    bool canRemoveMaterial(int index) const;
    // Adds a copy of `material` as the last material and gives every size its combination in it.
    MaterialAdd addMaterial(const storage::FamilyMaterial& material, const AutoFill& fill,
                            base::Asker& asker);
    // Removes material `index` with its combination in every size after message 372 (Yes/No).
    bool removeMaterial(int index, base::Asker& asker);

    // --- Information columns view ---
    bool canInsertInfoColumn() const; // a selection and fewer than 30 columns
    bool canAppendInfoColumn() const;
    bool canEditInfoColumn() const; // a selection (also delete)
    bool canMoveInfoColumnUp() const;
    bool canMoveInfoColumnDown() const;
    // The four fields the information column editor starts with: mode Insert and Append code "1", name
    // "-", symbol and unit empty; mode Edit the selected column's fields, a code 0 or 10 taken as "1".
    storage::InfoColumn infoColumnEditorStart(EditorMode mode) const;
    // The editor applied: the column goes in at the selected column (which moves one place right with
    // all after it, values included), at the end, or replaces the selected column's fields (its values
    // stay). A new column's value is empty in every size. False when the command is not offered.
    bool insertInfoColumn(const storage::InfoColumn& column);
    bool appendInfoColumn(const storage::InfoColumn& column);
    bool editInfoColumn(const storage::InfoColumn& column);
    // Removes the selected column with its values after message 351 (No clears the selection).
    bool deleteInfoColumn(base::Asker& asker);
    // Exchanges the selected column with its neighbour, definitions and values; the selection follows.
    bool moveInfoColumnUp();
    bool moveInfoColumnDown();

    // --- Sizes view ---
    bool canInsertSize() const; // a selection and fewer than 1000 sizes
    bool canAppendSize() const;
    bool canEditSize() const; // a selection (also delete)
    // The row the size editor starts with: mode Insert and Append designation "-" and each column's
    // default value; mode Edit the selected size. Resets column 0 to the designation column in modes
    // Insert and Append, as the size editor does when it opens.
    storage::SizeRow sizeEditorStart(EditorMode mode);
    // The size editor applied `row` (cell 0 the designation, cell k the value of column k): an empty or
    // "-" designation is refused with message 371. Insert: the row becomes size `selectedSize` and the
    // combination groups from there move one group on, the new size getting one new combination per
    // material. Append: a new last size with its new combinations. Edit: replaces the selected size and
    // gives its combinations their designations anew. The selection is cleared.
    bool applySize(EditorMode mode, const storage::SizeRow& row, base::Asker& asker);
    // Inserts sizes at `position` (0..size count) with their new combination groups; rows beyond the
    // capacity are not inserted. Returns the number inserted. The rows' designations are not checked.
    int insertSizes(int position, const std::vector<storage::SizeRow>& rows);
    // Sets the value of information column `column` (1..) of size `size`. False when either does not exist.
    bool setSizeValue(int size, int column, std::string_view value);
    // Removes the selected size and its combinations after message 351 (No clears the selection).
    bool deleteSize(base::Asker& asker);

    // --- Combinations view ---
    bool canEditCombination() const { return selectedCombination_ >= 0; }
    bool canActivateCombination() const;   // selected, inactive, kgm above 0
    bool canDeactivateCombination() const; // selected, active
    bool activateCombination();
    bool deactivateCombination();

    // The combination editor and the maintenance commands change field values of the working copy
    // directly: combinations and size cells, never the number of sizes, materials or columns. The
    // combination editor reports whether it changed anything; the view is then rebuilt from the copy.
    storage::FamilyRecord& familyForEditors() { return family_; }

    // --- Applying ---
    // The completeness question due after a store: 143 without a material (materials view), else 144
    // without a size (sizes view), else 142 without an active combination (combinations view); 0 when
    // the family is complete. The matching view is the one `completenessView` gives.
    int completenessMessage() const;
    int completenessView() const;
    // The copy as it is stored: designation and short designation "-" when empty, picture paths only in
    // the user-defined categories ("-" when empty), each size with one cell per column, base prices as
    // their numeric value with ".".
    storage::FamilyRecord familyToStore() const;
    // After a successful store: the copy becomes the family as read back, at `index` of the category,
    // in mode Edit; stored is set.
    void markStored(int index, const storage::FamilyRecord& readBack);

private:
    WizardState(int category, WizardMode mode, int familyIndex);
    void renameCombinations(std::size_t size);
    std::vector<storage::Combination> newGroup(std::string_view sizeDesignation) const;

    int category_ = 0;
    WizardMode mode_ = WizardMode::New;
    int familyIndex_ = 0;
    storage::FamilyRecord family_;
    storage::FamilyRecord original_;
    int view_ = kViewDesignation;
    int selectedCombination_ = -1;
    int selectedSize_ = -1;
    int selectedInfoColumn_ = -1;
    bool stored_ = false;
    bool stayOpen_ = false;
    bool confirmation_ = true;
};

} // namespace ponderix::wizard
