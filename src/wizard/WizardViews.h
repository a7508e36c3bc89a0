#pragma once
// What the wizard's windows show, computed from a WizardState: the dialog's menus and tool bars, and
// each of its five views (designation, materials, information columns, sizes, combinations), plus the
// start dialog. The forms copy these plain structs onto their widgets after every event; they decide
// nothing themselves.
//
// Every caption comes from the wizard's text tables through WizardTexts, which the program implements
// over its language texts (app::WizardLanguageTexts) and which gives "" for an entry not filled.

#include "wizard/WizardState.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ponderix::units {
class UnitTable;
} // namespace ponderix::units

namespace ponderix::wizard {

// The text tables of the wizard and its sub-dialogs.
enum class WizardTextTable {
    txtWizStart,
    txtWiz1,
    txtWiz2,
    txtWiz3,
    txtWiz4,
    txtWiz5,
    txtWiz6,
    txtWiz7,
    txtWiz8,
    txtWiz9,
    txtWizInfo,
    txtWizGeo,
};

class WizardTexts {
public:
    virtual ~WizardTexts() = default;
    // Entry `index` of a table ("" when not filled).
    virtual std::string text(WizardTextTable table, int index) const = 0;
};

// A command of a menu or tool bar ("btnApply", "mnuViewMat", …).
struct WizardCommand {
    bool enabled = true;
    bool checked = false;
    bool visible = true;
    bool operator==(const WizardCommand&) const = default;
};

// The dialog: caption, the current view's sub-heading, and every command of its menus and tool bars
// with its caption (menus) or tool tip (buttons). The per-view buttons are visible in their view only.
struct WizardWindowState {
    std::string title;   // "Wizard for profiles, sheets and parts - Custom profiles"
    std::string heading; // the sub-heading of the current view
    int view = kViewDesignation;
    std::map<std::string, WizardCommand, std::less<>> commands;
    std::map<std::string, std::string, std::less<>> captions; // menus and menu entries
    std::map<std::string, std::string, std::less<>> tips;     // tool bar buttons
};
WizardWindowState wizardWindowState(const WizardState& state, const WizardTexts& texts);

// The view to show for a command key ("btnViewGeo", "mnuViewGeo" → 3); -1 for any other key.
int viewOfCommand(std::string_view key);

enum class Align { Left, Centre, Right };
enum class CellKind {
    Text,
    Check,   // "1" checked, anything else unchecked
    Picture, // "1" shows the column's picture (the favourite), anything else nothing
};

struct GridColumn {
    std::string caption;
    int widthTwips = 1100; // 0: the form sizes it to its content
    Align align = Align::Left;
    CellKind kind = CellKind::Text;
    bool operator==(const GridColumn&) const = default;
};

// A grid as the forms show it: one text per column in each row, rows in display order.
struct WizardGrid {
    std::vector<GridColumn> columns;
    std::vector<std::vector<std::string>> rows;
    int selectedRow = -1;
};

// One filter of the picture file dialog: its language text and its patterns.
struct PictureFilter {
    std::string text;
    std::string patterns; // "*.bmp;*.gif;*.ico;*.jpg"
    bool operator==(const PictureFilter&) const = default;
};

struct DesignationViewState {
    std::string designationCaption, shortDesignationCaption;
    std::string designation, shortDesignation;
    // The picture boxes (user-defined categories only; the standard ones show the main window's pictures).
    bool picturesShown = false;
    std::string buttonCaption, drawingCaption, selectCaption, removeCaption, previewCaption;
    std::string buttonHelp, drawingHelp;
    std::string buttonPath, drawingPath;           // "-" none
    std::filesystem::path buttonFile, drawingFile; // the files shown (empty: the default picture)
    bool defaultButtonPicture = true; // no button picture: the built-in one with `defaultButtonText`
    std::string defaultButtonText;    // family index + 1, two digits: "01"
    bool defaultDrawing = true;       // no drawing: the built-in empty one with `noDrawingText`
    std::string noDrawingText;
    std::string fileDialogTitle;
    std::vector<PictureFilter> filters; // all pictures, then bmp, gif, ico, jpg
};
DesignationViewState designationViewState(const WizardState& state, const WizardTexts& texts,
                                          const std::filesystem::path& programFolder);

struct MaterialRow {
    std::string number; // "01" … "12"
    std::string name;
    std::string density;
    bool removeEnabled = false; // the row's delete button cmd_MatDel
    bool operator==(const MaterialRow&) const = default;
};

struct MaterialsViewState {
    std::string numberCaption, nameCaption, densityCaption, removeTip;
    std::vector<MaterialRow> rows; // one per material; the form hides its rows beyond
    bool addEnabled = false;
};
MaterialsViewState materialsViewState(const WizardState& state, const WizardTexts& texts);

// One row per information column from column 1 on: type code, name and symbol, unit. The selected row
// is the selected column − 1.
WizardGrid infoColumnsGrid(const WizardState& state, const WizardTexts& texts);

// The caption of an information column in the sizes grid: name, " ", symbol, and "  [" unit "]" unless
// the unit is "-".
std::string sizeColumnCaption(const storage::InfoColumn& column);
// Columns "#", the size designation and one per information column from 1 on; values as stored.
WizardGrid sizesGrid(const WizardState& state, const WizardTexts& texts);

// The base price as the combinations grid shows it: "0.00" for 0; the stored text when it has more than
// two decimals; else exactly two decimals.
std::string basePriceText(std::string_view stored);
// Columns: id, active, favourite, designation, ERP number, supplier, base price, price unit, mass, HGW,
// minimum stock length, allowances per cut and per end, cutting time, cost per cut, remarks,
// optimisation. For sheets and parts the HGW, stock and cutting and optimisation columns have no caption
// and a width of 1. `priceUnits` gives the price unit texts.
WizardGrid combinationsGrid(const WizardState& state, const WizardTexts& texts,
                            const units::UnitTable& priceUnits);

// The start dialog: captions, the tool tips of the category's group, which buttons are enabled.
struct StartDialogState {
    std::string title, heading;
    std::vector<std::string> buttonCaptions; // cmd_WizStart(0..3): new, edit, remove, cancel
    std::vector<std::string> buttonTips;
    std::vector<bool> buttonEnabled;
};
StartDialogState startDialogState(int category, int familyCount, const WizardTexts& texts);

} // namespace ponderix::wizard
