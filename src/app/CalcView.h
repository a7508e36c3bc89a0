#pragma once
// CalcView: the calculation view of the main window as the core sees it — which controls are shown and
// enabled, every text, number and list entry they display, and what each user event does.
//
// Flow: the window forwards every event (a category or type button pressed, an entry focused or left, a
// unit, material, size or price unit chosen, the calculate button, a panel switched) together with the
// texts its editable fields hold now (`FieldTexts`), so that nothing typed is lost when the state is
// copied back. CalcView takes those texts into the Workspace's CalcState the way the
// driver saves entries, does what the event means (set-up of the entry area, calculation, message 105
// through the Asker), and computes a new `CalcViewState`. The window copies that state onto its widgets
// and decides nothing itself. Static captions and tool tips are the window's: it copies them from the
// language tables by their fixed numbers.

#include "base/MainCategory.h"
#include "engine/CalcDriver.h"
#include "engine/EntrySetup.h"
#include "partslist/TakeOver.h"
#include "storage/MaterialFile.h"
#include "units/UnitTable.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::storage {
struct FamilyRecord;
} // namespace ponderix::storage

namespace ponderix::app {

class Workspace;

// One row of a drop-down list: the cells of its columns (the closed list shows the first), the value it
// stands for and an icon file ("" for none).
struct ListItem {
    std::vector<std::string> cells;
    int value = 0;
    std::filesystem::path icon;
    bool operator==(const ListItem&) const = default;
};

struct ListView {
    std::vector<ListItem> items;
    int current = -1; // the row shown, -1 for none
    bool operator==(const ListView&) const = default;
};

// A unit selector's list: one row per unit (unit, description; currencies also the date of the rate),
// each standing for its row number, with row `selected` shown.
ListView unitList(const units::UnitTable& table, int selected);

// The icon of material class `cls` (1..7) in the drawing folder `gfx`; "" for another class.
std::filesystem::path materialClassIcon(const std::filesystem::path& gfx, int cls);

struct EntryBoxView {
    bool visible = false;
    bool active = true; // normal colour and in the tab order; false: the derived member of a pair
    std::string caption;
    std::string unitText;
    std::string text;
    bool operator==(const EntryBoxView&) const = default;
};

// A type button: a picture, a text, or both (the user-defined families show a number beside the
// default picture, or their own picture alone).
struct TypeButtonView {
    std::string text;
    std::string toolTip;
    std::filesystem::path icon;
    bool visible = true;
    bool operator==(const TypeButtonView&) const = default;
};

// The unit selectors of the view in the order of units::UnitSelector (LInput .. PResults).
inline constexpr int kViewSelectorCount = static_cast<int>(units::UnitSelector::PResults) + 1;

struct UnitSelectorView {
    bool shown = true;
    ListView list;
    bool operator==(const UnitSelectorView&) const = default;
};

enum class ResultsPanel { Description = 0, Price = 1, Grid = 2 };

struct CalcViewState {
    int category = base::kPrismatic;
    int type = 0;
    std::array<int, base::kCategoryCount> types{}; // the pressed type button of every category
    std::array<std::vector<TypeButtonView>, base::kCategoryCount> typeButtons;
    std::string typeCaption;
    bool tipShown = false; // the hint that leads to the wizard (a user category without families)
    bool wizardEnabled = false;

    std::filesystem::path drawing; // the drawing file, or the placeholder
    bool noDrawing = false;        // the "no drawing" label over the placeholder

    std::array<EntryBoxView, engine::kEntryCount> entries{};
    std::array<UnitSelectorView, kViewSelectorCount> selectors{};
    bool areaCalc0 = false, areaCalc1 = false; // where the area calculator would hand its result
    bool areaCalcEnabled = false;              // the area calculator exists
    bool sizeListShown = false;
    ListView sizes;

    // The head panel of the table categories: favourites only, favourite mark, commercial weight.
    bool headPanelShown = false;
    bool favouritesOnlyEnabled = false; // some offered size is a favourite
    bool favouritesOnlyChecked = false;
    bool setFavouriteEnabled = false;
    bool hgShown = false; // profiles: the commercial mass per metre instead of kgm
    bool hgEnabled = false;
    bool hgChecked = false;
    bool hgMarkShown = false;

    ListView materials; // the favourite materials, or the family's materials
    bool materialsEnabled = true;
    std::string rhoText;
    std::string rhoUnit;
    bool rhoEnabled = true;
    bool materialButtonEnabled = false;

    std::string quantityText;
    bool calculateEnabled = true;

    bool surfaceSwitchShown = true; // the surface/volume switch and the surface check box
    bool surfaceView = false;       // the surface results shown instead of the volume results
    bool surfaceChecked = false;    // the surface goes into the parts list's total
    bool surfaceMarkShown = false;
    std::array<std::string, 2> volume, mass, surface; // per piece and in all
    std::string volumeUnit, massUnit, surfaceUnit;

    ResultsPanel panel = ResultsPanel::Description;
    std::string priceText;
    ListView priceUnits;
    std::string priceUnitText; // beside the price entry
    std::array<std::string, 2> price;
    std::string currencyUnit;
    std::string rateDate;
    bool erpButtonShown = false, priceButtonShown = false, priceDateShown = false;
    bool erpButtonEnabled = false, priceButtonEnabled = false, exchangeButtonEnabled = false;
    bool erpAttention = false, priceAttention = false; // a typed value differs from the family table's
    bool priceDateEnabled = true;
    std::string priceDate;
    std::string erpText; // the ERP box
    // The other boxes of a parts-list entry on the description panel.
    std::string positionText;            // sevText_Pos
    std::string partNumberText;          // sevText_sInput(0)
    std::string designationText;         // sevText_sInput(1)
    std::string remarksText;             // sevText_sInput(3), several lines ("\n")
    std::vector<engine::ResultRow> rows; // the results grid

    std::string decimalsText; // the status bar's decimals field

    // What a calculation is for (img_KTR_Status): picture 1 plain calculation, 2 new entry, 3 copy of an
    // entry, 4 edit of an entry, with its file and tool tip.
    partslist::PartsListEntryMode entryMode = partslist::PartsListEntryMode::Plain;
    int statusPicture = 1;
    std::filesystem::path statusIcon;
    std::string statusToolTip;
    // cmd_Berechnung(1): calculate and take into the parts list (an entry mode, a writable parts list)
    bool takeOverEnabled = false;

    // After message 105: the entry that takes the focus with its text selected (this event only).
    std::optional<int> focusEntry;
};

// The texts of the editable fields as the window holds them when it forwards an event.
struct FieldTexts {
    std::array<std::string, engine::kEntryCount> entries{};
    std::string rho;
    std::string quantity;
    std::string price;
    std::string erp; // the ERP box of the description panel
    std::string position;
    std::string partNumber;
    std::string designation;
    std::string remarks; // line breaks "\n"
};

// Which windows exist to be opened from the view; a command whose window does not exist stays disabled.
struct CalcViewWindows {
    bool materialSelection = false; // the material selection dialog behind cmd_MatAuswahl
    bool valueWriteBack = false;    // storing favourites, ERP numbers and prices into the family tables
    bool settings = false;          // the settings dialog behind cmd_SetCashExchange
    bool areaCalculator = false;    // the area calculator behind cmd_AreaCalc
    bool wizard = false;            // the wizard behind cmd_Wiz
};

// Opens the material editor in its mode for a material taken from a parts-list entry, with `record`
// (the entry's designation, density and class) as its source. True when the user applied: `record`
// then holds the new material. The window implements it with its dialog; tests answer as a user would.
using MaterialRecreation = std::function<bool(storage::MaterialRecord& record)>;

class CalcView {
public:
    CalcView(Workspace& workspace, base::Asker& asker);

    const CalcViewState& state() const { return state_; }

    // The program is loading: nothing is calculated until it ends.
    void setLoading(bool loading);
    void setWindows(const CalcViewWindows& windows);

    // Start-up: category 0 with every category's first type, the description panel, volume results.
    void resetCatalogue(const FieldTexts& typed);
    // The families or the language tables changed: buttons, entries and results are set up again.
    void rebuildFamilyButtons(const FieldTexts& typed);
    void textsChanged(const FieldTexts& typed);

    void selectCategory(int category, const FieldTexts& typed);
    void selectType(int type, const FieldTexts& typed);
    void entryFocused(int entry, const FieldTexts& typed);
    void entryLeft(int entry, const FieldTexts& typed);
    void unitChosen(units::UnitSelector selector, int row, const FieldTexts& typed);
    void materialChosen(int value, const FieldTexts& typed);
    // The material dialog handed back a material: it becomes favourite slot 1 (a slot holding the same
    // material moves to the front) and the density of the calculation, which runs again.
    void materialApplied(const storage::MaterialRecord& record, const FieldTexts& typed);
    void sizeChosen(int value, const FieldTexts& typed);
    // The area calculator handed back a total area (m²) and the row of its result unit: a sheet takes it
    // as its typed area (entry 7) and an extra body given by area as its area (entry 0), each in that
    // unit, and the calculation runs again. Other bodies keep their entries.
    void areaApplied(double totalArea, int areaUnit, const FieldTexts& typed);
    void priceUnitChosen(std::optional<int> unit, const FieldTexts& typed);
    void priceLeft(const FieldTexts& typed);
    // The calculate button (or Enter): a calculation of what is typed now.
    void calculate(const FieldTexts& typed);
    // The decimals changed: the results are shown again without calculating.
    void showResults(const FieldTexts& typed);

    // The head panel of the table categories.
    void hgToggled(bool pressed, const FieldTexts& typed);
    void favouritesOnlyToggled(bool on, const FieldTexts& typed);
    // The user typed into the ERP box or the price box: storing the value back is offered.
    void erpEdited(const FieldTexts& typed);
    void priceEdited(const FieldTexts& typed);
    // Text typed while the size drop-down has the keyboard: the size it names is chosen.
    void sizeTyped(std::string_view text, const FieldTexts& typed);
    // The favourite mark of the chosen size, the ERP number and the price (after confirmation, messages
    // 114 and 115) written back into the family file of the shared data folder.
    void toggleFavourite(const FieldTexts& typed);
    void storeErp(const FieldTexts& typed);
    void storePrice(const FieldTexts& typed);

    // Parts-list entries. The entry mode decides what cmd_Berechnung(1) does and which status picture
    // is shown; it stays until it is set again (a take-over does not change it). Setting it (as showing
    // the calculator does) and a new entry hide the ERP and price attention marks.
    void setEntryMode(partslist::PartsListEntryMode mode, const FieldTexts& typed);
    // A new entry (mode New): quantity 1; position, part number, designation and remarks "-"; for the
    // formula bodies also the ERP number "-" and the price and price unit of the body type 0. The
    // calculation runs again.
    void newEntry(const FieldTexts& typed);
    // cmd_Berechnung(1): calculates what is typed, as the calculate button does, and makes the entry of
    // the result (its `id` empty). Nothing when the take-over is not enabled or the calculation gave no
    // result (message 105 was shown then).
    std::optional<partslist::PartsListEntry> takeOverEntry(const FieldTexts& typed);
    // Copy (mode Copy) or edit (mode Edit) of `entry`: the calculator shows its category and body type or
    // family, its boxes, material, inputs and units, size and family material, ERP number and price, and
    // calculates. A material the material table no longer holds is told (message 139 with a read-only
    // database, else message 138 and `recreate` offers to add it again). A differing ERP number (message
    // 116) or price (117) of the family table is asked about. False, and nothing changed, when the
    // entry's family is gone from the data tables. A re-created material is appended to the material
    // table (written under the material lock) and becomes favourite slot 1.
    bool loadEntry(const partslist::PartsListEntry& entry, partslist::PartsListEntryMode mode,
                   const FieldTexts& typed, const MaterialRecreation& recreate = {});

    void showPanel(ResultsPanel panel, const FieldTexts& typed);
    void showSurfaceView(bool surface, const FieldTexts& typed);
    void setSurfaceChecked(bool checked, const FieldTexts& typed);

private:
    const storage::FamilyRecord* currentFamily() const;
    // Takes the typed texts into the state: the entries of the type the boxes show, the price, the
    // density and the quantity.
    void absorb(const FieldTexts& typed);
    void setUpEntries();
    // The table categories: the chosen size normalised to one the size list offers, and its price, price
    // unit, price date and ERP number taken from its combination.
    void takeCombination();
    // The chosen material and size of the family made ones the lists offer (after the families changed).
    void normaliseChoice();
    // The price unit of the current type's stored price, when the body offers it.
    void takePriceUnit();
    bool writeBackOffered() const;
    void runCalculation();
    void refresh();
    void fillTypeButtons();
    void fillUnitSelectors();
    void fillMaterials();
    void fillSizes();
    void fillPrices();
    void fillResults();
    void fillEntryMode();
    // Steps of loading a parts-list entry.
    void loadMaterial(const partslist::PartsListEntry& entry, const MaterialRecreation& recreate);
    // A material re-created for a loaded entry: appended to the material table, which is written under
    // the material lock, and made favourite slot 1 when `favourite`.
    void storeRecreatedMaterial(const storage::MaterialRecord& record, bool favourite);
    void loadInputs(const partslist::PartsListEntry& entry);
    void loadErpAndPrice(const partslist::PartsListEntry& entry);

    Workspace& ws_;
    base::Asker& asker_;
    CalcViewState state_;
    CalcViewWindows windows_;
    bool loading_ = false;
    // the category and type whose entries the boxes show (-1: none yet)
    int shownCategory_ = -1;
    int shownType_ = -1;
    std::optional<int> derivedEntry_; // the greyed member of an alternative pair
    bool derivedCleared_ = false;     // it reads "0" until the next calculation derives it
    engine::EntrySetup setup_;
    std::optional<int> priceUnit_; // none: the price counts per kilogram and no unit is shown
    std::string rhoText_;
    std::string quantityText_;
    std::string priceText_; // as typed, normalised when the box is left or the body set up
    bool favouritesOnly_ = false;
    std::string erpText_;
    std::string priceDate_;
    bool erpOffered_ = false;
    bool priceOffered_ = false;
    bool surfaceView_ = false;
    bool surfaceChecked_ = false;
    ResultsPanel panel_ = ResultsPanel::Description;
    partslist::PartsListEntryMode entryMode_ = partslist::PartsListEntryMode::Plain;
    std::string positionText_;
    std::string partNumberText_;
    std::string designationText_;
    std::string remarksText_;
};

} // namespace ponderix::app
