#pragma once
// MaterialSelection: the material selection dialog as the core sees it — which view of the material table
// shows (all materials, one class, the search result), the rows of its grid in their order, the
// selected material, the search mode with its boxes, every caption and status text, which commands of
// its menus and tool bar are enabled and checked, and what each event does.
//
// It lives as long as the main window: the view chosen last is kept between openings, while the
// selection, the hits of a search and whether the user applied are cleared at every opening. Opening
// reads the material table again (changes of other workstations become visible). The record commands
// store through materials::storeMaterialChange (lock, re-read, safe write); with a read-only database
// none of them is offered.
//
// Flow: the form copies `state()` onto its widgets and sends each widget event here, with the texts its
// boxes hold at that moment; a command answers what the form has to do beyond copying the state (close,
// open the editor).

#include "app/GridView.h"
#include "app/MainView.h"
#include "storage/MaterialFile.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::app {

class Help;
class Workspace;

// The views: 0 all materials, 1..7 the materials of one class, 8 the last search result.
inline constexpr int kViewAll = 0;
inline constexpr int kViewSearchResult = 8;
// Material classes are numbered 1..kMaterialClasses.
inline constexpr int kMaterialClasses = 7;

enum class MaterialSearchMode { Text, Density };

// The texts of the three search boxes as they stand.
struct SearchTexts {
    std::string text;
    std::string from;
    std::string to;
};

struct MaterialSelectionState {
    std::string title;    // the dialog caption, " - ", the program title
    std::string heading;  // the heading above the search
    std::string viewText; // "View: all materials", …
    std::string searchCaption, applyCaption, exitCaption;
    std::string textBoxCaption, fromCaption, toCaption;
    std::string textModeTip, densityModeTip;
    std::string dateTip, timeTip;

    // Menus: "mnuMat", "mnuRec", "mnuView", "mnuHelp" and their entries; buttons: "btn…". Captions of
    // menus and entries, tool tips of buttons.
    std::map<std::string, std::string, std::less<>> captions;
    std::map<std::string, std::string, std::less<>> tips;
    std::map<std::string, CommandView, std::less<>> commands;

    int view = kViewAll;
    MaterialSearchMode mode = MaterialSearchMode::Text;
    SearchTexts boxes;
    bool applyIsDefault = false; // the Apply button is the default button (else Search)

    std::vector<GridColumn> columns;
    std::vector<GridRow> rows; // in display order
    GridSort sort;
    int selected = 0; // the selected material's number, 0 none

    std::string statusSelection; // "Selected: " and the designation
    std::string statusCount;     // "Materials shown: " and the number of rows
    std::string date, time;
};

// What the form does after an event besides copying the state.
enum class SelectionAction {
    None,
    Close, // close the dialog (applied or not: see applied())
    Add,   // open the editor for a new material, then recordAdded / editorCancelled
    Copy,  // open the editor with a copy of the selected material, then recordAdded / …
    Edit,  // open the editor on the selected material, then recordEdited / editorCancelled
};

class MaterialSelection {
public:
    explicit MaterialSelection(Workspace& workspace);

    const MaterialSelectionState& state() const { return state_; }

    // The help document that "btnHelp" and "mnuHelpContents" open (null: they are disabled).
    void setHelp(const Help* help);

    // Opening: texts, the table read again (not during the first run of the program, which uses the
    // table just loaded), the view of the last opening, nothing selected.
    void open(base::Asker& asker);
    // The applied flag of this opening and the applied material's number.
    bool applied() const { return applied_; }
    int appliedMaterial() const { return applied_ ? state_.selected : 0; }

    // A command key of a menu entry or tool-bar button ("mnuRecAdd", "btnViewAll", …), or the buttons
    // "cmd_Search", "cmd_Apply", "cmd_Exit". A disabled or unknown command does nothing. The column
    // widths in twips are remembered by Apply and Exit.
    SelectionAction command(std::string_view key, const SearchTexts& typed, base::Asker& asker);
    // The widths the grid's columns have now (twips), remembered before closing.
    void rememberColumnWidths(const std::vector<int>& widthsTwips);

    // A row was clicked or reached with the keyboard (its material number).
    void select(int number);
    // A row was double-clicked: selects, then edits or applies as the settings say (nothing more with a
    // read-only database).
    SelectionAction doubleClicked(int number, const SearchTexts& typed, base::Asker& asker);
    // A header was clicked: sorts by that column, the same column again the other way.
    void sortBy(int column);

    // A search box got the focus: its mode becomes the search mode.
    void boxFocused(MaterialSearchMode mode, const SearchTexts& typed);
    // A density box was left: its text becomes its value, and a "from" above "to" is evened out by the box
    // just left.
    void densityLeft(bool fromBox, const SearchTexts& typed);

    // The editor applied a new material (Add, Copy) or changed the selected one (Edit); it is stored and
    // the view shows its class. The editor was cancelled: the grid is filled again.
    void recordAdded(const storage::MaterialRecord& record, base::Asker& asker);
    void recordEdited(const storage::MaterialRecord& record, base::Asker& asker);
    void editorCancelled();
    // The material the editor starts from for Copy and Edit.
    const storage::MaterialRecord* selectedRecord() const;

    // The clock of the status bar.
    void tick();

private:
    void fill();
    void search(const SearchTexts& typed);
    void deleteSelected(base::Asker& asker);
    void setView(int view);
    void takeTexts(const SearchTexts& typed);
    void updateStatus();
    void updateCommands();
    void sortRows();

    Workspace& ws_;
    MaterialSelectionState state_;
    std::vector<bool> hits_; // per material (index = number − 1)
    bool applied_ = false;
    const Help* help_ = nullptr;
};

} // namespace ponderix::app
