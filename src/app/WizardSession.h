#pragma once
// WizardSession: the wizard dialog (frm_KTR_Wizard) as the program runs it — the working copy of one
// family, the commands of its menus, tool bars and grids, the sub-dialogs they open, applying into the
// shared data folder and leaving.
//
// Flow: the main window's wizard command asks the start dialog (`startState`), opens the working copy
// with `open` (re-reading the category under the database lock) or removes the family with `remove`. For
// new and edit it builds a session on the copy and shows the dialog, which copies `window()` and the view
// states onto its widgets after every event and forwards each event here. Commands that need a
// sub-dialog (material selection, information column editor, size editor, combination editor, picture
// file dialog, paste preview) call WizardDialogs, which the window implements with its dialogs and tests
// implement as a user would answer. When the session says Close, the dialog closes; `stored()` then tells
// the main window to show the category's families again and select `familyIndex()`.

#include "app/PartsListSession.h" // FileDialogSpec
#include "storage/FamilyFile.h"
#include "storage/MaterialFile.h"
#include "wizard/CombinationEditor.h"
#include "wizard/InfoColumnEditor.h"
#include "wizard/SizeEditor.h"
#include "wizard/WizardPaste.h"
#include "wizard/WizardStore.h"
#include "wizard/WizardViews.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::app {

class Help;
class Workspace;
class WizardLanguageTexts;

// The picture file dialog: title, filters in order, the path offered.
struct PictureDialogSpec {
    std::string title;
    std::vector<wizard::PictureFilter> filters;
    std::string current; // "" when the family has none
};

// The paste preview: one line per pasted row, what will be inserted or why the row does not fit.
struct PastePreviewView {
    std::string title;
    std::string heading; // "3 of 4 lines will be inserted."
    std::vector<std::string> columnCaptions;
    struct Row {
        int line = 0;
        std::vector<std::string> cells; // empty when the row does not fit
        std::string problem;            // the message text of a row that does not fit
    };
    std::vector<Row> rows;
    std::string insertCaption, cancelCaption;
    bool insertEnabled = false; // at least one row fits
};

// The sub-dialogs of the wizard.
class WizardDialogs {
public:
    virtual ~WizardDialogs() = default;
    // The material selection; nothing when the user did not apply a material.
    virtual std::optional<storage::MaterialRecord> chooseMaterial() = 0;
    // The information column editor; the column when the user applied.
    virtual std::optional<storage::InfoColumn> editInfoColumn(wizard::InfoColumnEditor& editor) = 0;
    // The size editor, modal until it closes; whether it applied (also by a confirmed move).
    virtual bool editSize(wizard::SizeEditor& editor) = 0;
    // The combination editor, modal until it closes; whether any combination changed.
    virtual bool editCombination(wizard::CombinationEditor& editor) = 0;
    // The picture file dialog; the chosen file's path.
    virtual std::optional<std::string> choosePicture(const PictureDialogSpec& spec) = 0;
    // The paste preview; true when the user inserts.
    virtual bool confirmPaste(const PastePreviewView& preview) = 0;
};

enum class WizardPicture { Button, Drawing };

enum class WizardOutcome {
    Stay,  // the dialog stays open
    Close, // the dialog closes (applied and complete, not completed by choice, or left)
};

class WizardSession {
public:
    // The start dialog for the main window's current family of `category`.
    static wizard::StartDialogState startState(const Workspace& ws, int category);
    // New or edit: the working copy on the newest data (nothing when the lock was refused, the files
    // could not be read or the family is gone; the messages have been shown).
    static std::optional<wizard::WizardState> open(Workspace& ws, base::Asker& asker, int category,
                                                   wizard::StartAction action, int familyIndex);
    // Remove: message 131 naming the family by `caption`, then the category written without it.
    static wizard::RemoveOutcome remove(Workspace& ws, base::Asker& asker, int category, int familyIndex,
                                        std::string_view caption);

    // `help` is the help document that "btnHelp" and "mnuHelpContents" open (null: they are disabled).
    WizardSession(Workspace& ws, base::Asker& asker, WizardDialogs& dialogs, wizard::WizardState state,
                  const Help* help = nullptr);
    ~WizardSession();

    const wizard::WizardState& state() const { return state_; }
    bool stored() const { return state_.stored(); }
    int category() const { return state_.category(); }
    int familyIndex() const { return state_.familyIndex(); }

    // For standard categories the designation view shows the main window's button picture and drawing.
    void setMainPictures(std::filesystem::path button, std::filesystem::path drawing);

    // What the dialog shows.
    wizard::WizardWindowState window() const;
    wizard::DesignationViewState designation() const;
    wizard::MaterialsViewState materials() const;
    wizard::WizardGrid infoColumns() const;
    wizard::WizardGrid sizes() const;
    wizard::WizardGrid combinations() const;
    // The grid of a view (2, 3 or 4).
    wizard::WizardGrid grid(int view) const;
    // The caption of the paste command (sizes view) and whether it is offered.
    std::string pasteCaption() const;
    bool canPaste() const;

    // A command of the menus or tool bars (btnApply, mnuViewGeo, btnGeoAddEnd, …). Disabled or unknown
    // commands do nothing.
    WizardOutcome command(std::string_view key);
    // Closing the window by its frame: as leaving without applying.
    WizardOutcome closeRequested();

    // The designation boxes left (an emptied box becomes "-").
    void designationLeft(std::string_view text);
    void shortDesignationLeft(std::string_view text);
    // The picture boxes: a file chosen through the file dialog, or the picture removed.
    void choosePicture(WizardPicture which);
    void removePicture(WizardPicture which);
    // The delete button of material row `row` (cmd_MatDel).
    void removeMaterial(int row);

    // Grid rows of view 2, 3 or 4: selected, double-clicked (edits), the delete key (views 2 and 3).
    void rowSelected(int view, int row);
    void rowActivated(int view, int row);
    void deletePressed(int view);
    // Text pasted into the sizes grid. `column` is the grid column of the current cell: the "#" or size
    // column pastes whole sizes at the selected size (or at the end), an information column pastes that
    // column's values from the selected size (or the first) on. True when anything was inserted.
    bool paste(std::string_view text, int column);

private:
    wizard::StoreContext context();
    void editInfoColumn(wizard::EditorMode mode);
    void editSize(wizard::EditorMode mode);
    void editCombination();
    PastePreviewView previewView(const wizard::PastePreview& preview) const;

    Workspace& ws_;
    base::Asker& asker_;
    WizardDialogs& dialogs_;
    std::unique_ptr<WizardLanguageTexts> texts_;
    wizard::WizardState state_;
    wizard::CombinationEditorMemory memory_;
    std::filesystem::path mainButton_, mainDrawing_;
    const Help* help_;
};

} // namespace ponderix::app
