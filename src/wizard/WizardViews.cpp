/*
 * Turns the wizard's state and the language texts into plain structures that a window can show:
 * captions, tips, enabled buttons, grids and the start dialog. The state is passed as const and
 * nothing is kept between calls, so the structures have to be built again after a change. Texts
 * are found by table and entry number, often a base number plus the view or category, so the order
 * of the arrays here and of the texts must agree. Grid rows are filled cell by cell in the order
 * of the columns declared before them.
 */
#include "wizard/WizardViews.h"

#include "base/MainCategory.h"
#include "base/NumberText.h"
#include "engine/DrawingFile.h"
#include "units/UnitTable.h"
#include "wizard/WizardStore.h"

#include <array>

namespace ponderix::wizard {

namespace {

using storage::Combination;
using T = WizardTextTable;

// 7 gives "07", 12 gives "12" and 100 stays "100". Callers pass a number counted from 1.
std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

struct ViewKeys {
    const char* button;
    const char* menu;
};
// The view commands in view order.
constexpr std::array<ViewKeys, 5> kViewKeys{{{"btnViewBez", "mnuViewBez"},
                                             {"btnViewMat", "mnuViewMat"},
                                             {"btnViewGeoDef", "mnuViewGeoDef"},
                                             {"btnViewGeo", "mnuViewGeo"},
                                             {"btnViewTyp", "mnuViewTyp"}}};

// A button that belongs to one view. Its key must also be known to enabledButton, which decides
// whether it can be used.
struct ViewButton {
    const char* key;
    int view;
    int tip; // entry of txtWiz3
};
constexpr std::array<ViewButton, 14> kViewButtons{{
    {"btnMatAdd", kViewMaterials, 1},
    {"btnInfoAddHere", kViewInfoColumns, 11},
    {"btnInfoAddEnd", kViewInfoColumns, 12},
    {"btnInfoEdit", kViewInfoColumns, 13},
    {"btnInfoDel", kViewInfoColumns, 14},
    {"btnInfoUp", kViewInfoColumns, 15},
    {"btnInfoDown", kViewInfoColumns, 16},
    {"btnGeoAddHere", kViewSizes, 21},
    {"btnGeoAddEnd", kViewSizes, 22},
    {"btnGeoEdit", kViewSizes, 23},
    {"btnGeoDel", kViewSizes, 24},
    {"btnTypEdit", kViewCombinations, 31},
    {"btnTypActivate", kViewCombinations, 32},
    {"btnTypDeactivate", kViewCombinations, 33},
}};

// Maps a button key to the matching rule in the state. The keys of kViewButtons are all covered;
// one added there without a line here would fall through to true and be enabled at all times.
bool enabledButton(const WizardState& state, std::string_view key) {
    if (key == "btnMatAdd") return state.canAddMaterial();
    if (key == "btnInfoAddHere") return state.canInsertInfoColumn();
    if (key == "btnInfoAddEnd") return state.canAppendInfoColumn();
    if (key == "btnInfoEdit" || key == "btnInfoDel") return state.canEditInfoColumn();
    if (key == "btnInfoUp") return state.canMoveInfoColumnUp();
    if (key == "btnInfoDown") return state.canMoveInfoColumnDown();
    if (key == "btnGeoAddHere") return state.canInsertSize();
    if (key == "btnGeoAddEnd") return state.canAppendSize();
    if (key == "btnGeoEdit" || key == "btnGeoDel") return state.canEditSize();
    if (key == "btnTypEdit") return state.canEditCombination();
    if (key == "btnTypActivate") return state.canActivateCombination();
    if (key == "btnTypDeactivate") return state.canDeactivateCombination();
    return true;
}

// Decided by the column's code, not by its values, so the whole column aligns one way even when a
// single cell holds text.
bool isNumericCell(const storage::InfoColumn& column) {
    return !isTextColumn(column.code);
}

} // namespace

WizardWindowState wizardWindowState(const WizardState& state, const WizardTexts& texts) {
    WizardWindowState window;
    window.view = state.view();
    window.title = texts.text(T::txtWiz1, 1);
    // Category 2 takes entry 12. When there is no text for it, the title stays without the dash.
    const std::string category = texts.text(T::txtWiz4, 10 + state.category());
    if (!category.empty()) window.title += " - " + category;
    window.heading = texts.text(T::txtWiz4, state.view() + 1);

    window.captions["mnuDataWizard"] = texts.text(T::txtWiz1, 2);
    window.captions["mnuView"] = texts.text(T::txtWiz1, 3);
    window.captions["mnuHelp"] = texts.text(T::txtWiz1, 4);
    window.captions["mnuDWApply"] = texts.text(T::txtWiz1, 11);
    window.captions["mnuDWExit"] = texts.text(T::txtWiz1, 12);
    window.captions["mnuHelpContents"] = texts.text(T::txtWiz1, 41);
    window.tips["btnExit"] = texts.text(T::txtWiz2, 1);
    window.tips["btnApply"] = texts.text(T::txtWiz2, 2);
    window.tips["btnHelp"] = texts.text(T::txtWiz2, 8);
    for (const char* key : {"mnuDataWizard", "mnuView", "mnuHelp", "mnuDWApply", "mnuDWExit",
                            "mnuHelpContents", "btnExit", "btnApply", "btnHelp"})
        window.commands[key] = {};

    // The position in kViewKeys is the view number, and it also picks the texts: view 2 has tip
    // entry 5 and menu caption entry 23.
    for (int view = 0; view < static_cast<int>(kViewKeys.size()); ++view) {
        const auto& keys = kViewKeys[static_cast<std::size_t>(view)];
        // Only the materials view can be unavailable; the others are enabled for every family. The
        // second flag marks the current view.
        const WizardCommand command{view != kViewMaterials || state.hasMaterialsView(), view == state.view(),
                                    true};
        window.commands[keys.button] = command;
        window.commands[keys.menu] = command;
        window.tips[keys.button] = texts.text(T::txtWiz2, 3 + view);
        window.captions[keys.menu] = texts.text(T::txtWiz1, 21 + view);
    }
    for (const auto& button : kViewButtons) {
        // Each button gets an entry whatever the view is; the last flag is true only when its own
        // view is the current one.
        window.commands[button.key] = {enabledButton(state, button.key), false, button.view == state.view()};
        window.tips[button.key] = texts.text(T::txtWiz3, button.tip);
    }
    return window;
}

// The way back from a command key to its view. The button and the menu entry of a view give the
// same number, and -1 tells the caller that the key is some other command.
int viewOfCommand(std::string_view key) {
    for (int view = 0; view < static_cast<int>(kViewKeys.size()); ++view) {
        const auto& keys = kViewKeys[static_cast<std::size_t>(view)];
        if (key == keys.button || key == keys.menu) return view;
    }
    return -1;
}

DesignationViewState designationViewState(const WizardState& state, const WizardTexts& texts,
                                          const std::filesystem::path& programFolder) {
    const auto& family = state.family();
    DesignationViewState view;
    view.designationCaption = texts.text(T::txtWiz5, 1);
    view.shortDesignationCaption = texts.text(T::txtWiz5, 2);
    view.designation = family.designation;
    view.shortDesignation = family.shortDesignation;
    view.picturesShown = state.hasPictures();
    view.buttonCaption = texts.text(T::txtWiz5, 3);
    view.drawingCaption = texts.text(T::txtWiz5, 4);
    view.selectCaption = texts.text(T::txtWiz5, 5);
    view.removeCaption = texts.text(T::txtWiz5, 6);
    view.buttonHelp = texts.text(T::txtWiz5, 7);
    view.drawingHelp = texts.text(T::txtWiz5, 8);
    view.noDrawingText = texts.text(T::txtWiz5, 9);
    view.fileDialogTitle = texts.text(T::txtWiz5, 10);
    view.previewCaption = texts.text(T::txtWiz5, 16);
    // An empty path, "-" and a path for which no file is found all give an empty result, so the
    // lines below need only one test for a missing picture.
    const auto shown = [&](const std::string& path) {
        const auto file =
            path.empty() || path == "-" ? std::nullopt : engine::findFamilyDrawing(programFolder, path);
        return file ? *file : std::filesystem::path();
    };
    view.buttonFile = shown(family.buttonPath);
    view.drawingFile = shown(family.drawingPath);
    // A stored path whose file is not found is shown as "-" too. The family itself keeps the path,
    // as only the view is filled here.
    view.buttonPath = view.buttonFile.empty() ? "-" : family.buttonPath;
    view.drawingPath = view.drawingFile.empty() ? "-" : family.drawingPath;
    view.defaultButtonPicture = view.buttonFile.empty();
    view.defaultDrawing = view.drawingFile.empty();
    view.defaultButtonText = twoDigits(state.familyIndex() + 1);
    view.filters = {{texts.text(T::txtWiz5, 11), "*.bmp;*.gif;*.ico;*.jpg"},
                    {texts.text(T::txtWiz5, 12), "*.bmp"},
                    {texts.text(T::txtWiz5, 13), "*.gif"},
                    {texts.text(T::txtWiz5, 14), "*.ico"},
                    {texts.text(T::txtWiz5, 15), "*.jpg"}};
    return view;
}

MaterialsViewState materialsViewState(const WizardState& state, const WizardTexts& texts) {
    MaterialsViewState view;
    view.numberCaption = texts.text(T::txtWiz6, 1);
    view.nameCaption = texts.text(T::txtWiz6, 2);
    view.densityCaption = texts.text(T::txtWiz6, 3);
    view.removeTip = texts.text(T::txtWiz6, 4);
    view.addEnabled = state.canAddMaterial();
    const auto& materials = state.family().materials;
    for (int m = 0; m < static_cast<int>(materials.size()); ++m) {
        const auto& material = materials[static_cast<std::size_t>(m)];
        // The shown number counts from 1 while the state counts materials from 0, so
        // canRemoveMaterial gets m and not the number in the row.
        view.rows.push_back({twoDigits(m + 1), material[storage::MaterialRecord::kBez1],
                             material[storage::MaterialRecord::kRho], state.canRemoveMaterial(m)});
    }
    return view;
}

WizardGrid infoColumnsGrid(const WizardState& state, const WizardTexts& texts) {
    WizardGrid grid;
    grid.columns = {{texts.text(T::txtWiz7, 1), 800, Align::Right, CellKind::Text},
                    {texts.text(T::txtWiz7, 2), 3000, Align::Left, CellKind::Text},
                    {texts.text(T::txtWiz7, 3), 1200, Align::Left, CellKind::Text}};
    const auto& columns = state.family().infoColumns;
    // Column 0 is left out of this grid; sizesGrid shows its values under a fixed caption instead.
    for (std::size_t k = 1; k < columns.size(); ++k)
        grid.rows.push_back({columns[k].code, columns[k].name + " " + columns[k].symbol, columns[k].unit});
    // With column 0 left out, grid rows are one behind the column numbers: column 1 is row 0. A
    // selected column of 0 or less gives -1, no row.
    grid.selectedRow = state.selectedInfoColumn() >= 1 ? state.selectedInfoColumn() - 1 : -1;
    return grid;
}

// Name "Height", symbol "h" and unit "mm" give "Height h  [mm]". The unit "-" stands for none and
// adds nothing.
std::string sizeColumnCaption(const storage::InfoColumn& column) {
    std::string caption = column.name + " " + column.symbol;
    if (column.unit != "-") caption += "  [" + column.unit + "]";
    return caption;
}

WizardGrid sizesGrid(const WizardState& state, const WizardTexts& texts) {
    WizardGrid grid;
    const auto& family = state.family();
    grid.columns = {{texts.text(T::txtWiz8, 1), 500, Align::Right, CellKind::Text},
                    {texts.text(T::txtWiz8, 2), 2000, Align::Left, CellKind::Text}};
    for (std::size_t k = 1; k < family.infoColumns.size(); ++k)
        grid.columns.push_back({sizeColumnCaption(family.infoColumns[k]), 0,
                                isNumericCell(family.infoColumns[k]) ? Align::Right : Align::Left,
                                CellKind::Text});
    for (std::size_t s = 0; s < family.sizes.size(); ++s) {
        std::vector<std::string> row{std::to_string(s)};
        // Starts at 0, unlike the captions above, because the value of column 0 fills the second
        // fixed column. With 3 info columns there are 2 + 2 captions and 1 + 3 cells, so the row
        // lines up. A size must hold a value for each info column.
        for (std::size_t k = 0; k < family.infoColumns.size(); ++k)
            row.emplace_back(family.sizes[s][k]);
        grid.rows.push_back(std::move(row));
    }
    grid.selectedRow = state.selectedSize();
    return grid;
}

// Shows at least two decimals without dropping stored ones: "12" gives "12.00", "12.5" gives
// "12.50" and "12.345" stays as it is.
std::string basePriceText(std::string_view stored) {
    const double value = base::readNumber(stored);
    // Zero is settled first, so "0.000" also becomes "0.00" instead of being kept as stored.
    if (value == 0.0) return "0.00";
    const auto point = stored.find('.');
    if (point != std::string_view::npos) {
        std::size_t decimals = 0;
        while (point + 1 + decimals < stored.size() && stored[point + 1 + decimals] >= '0' &&
               stored[point + 1 + decimals] <= '9')
            ++decimals;
        if (decimals > 2) return std::string(stored);
    }
    return base::formatFixed(value, 2);
}

WizardGrid combinationsGrid(const WizardState& state, const WizardTexts& texts,
                            const units::UnitTable& priceUnits) {
    const bool profiles = base::traitsOf(state.category()).commercialWeight;
    const int massCaption = profiles ? 9 : base::traitsOf(state.category()).familyMaterials ? 10 : 11;
    WizardGrid grid;
    const auto caption = [&](int index) { return texts.text(T::txtWiz9, index); };
    // A column only profiles have: no caption and a width of 1 for sheets and parts.
    const auto profileColumn = [&](int index, int width, Align align, CellKind kind) {
        // The column stays in the grid for the other groups, so a cell has the same index in every
        // category and the row code below needs no case for it.
        return profiles ? GridColumn{caption(index), width, align, kind} : GridColumn{"", 1, align, kind};
    };
    grid.columns = {{caption(1), 500, Align::Left, CellKind::Text},
                    {caption(2), 350, Align::Centre, CellKind::Check},
                    {caption(3), 700, Align::Left, CellKind::Picture},
                    {caption(4), 3000, Align::Left, CellKind::Text},
                    {caption(5), 1100, Align::Left, CellKind::Text},
                    {caption(6), 1100, Align::Left, CellKind::Text},
                    {caption(7), 1100, Align::Right, CellKind::Text},
                    {caption(8), 800, Align::Centre, CellKind::Text},
                    {caption(massCaption), 1100, Align::Right, CellKind::Text},
                    profileColumn(12, 1100, Align::Right, CellKind::Text)};
    for (int index = 13; index <= 17; ++index)
        grid.columns.push_back(profileColumn(index, 1100, Align::Right, CellKind::Text));
    grid.columns.push_back({caption(18), 1100, Align::Left, CellKind::Text});
    grid.columns.push_back(profileColumn(19, 350, Align::Centre, CellKind::Check));

    const auto& combinations = state.family().combinations;
    for (std::size_t i = 0; i < combinations.size(); ++i) {
        const Combination& c = combinations[i];
        int unit = base::readInteger(c[Combination::kBasicpriceunitNr]);
        // Unit number 0 is replaced by 6 before the lookup, so the table is not asked for unit 0.
        if (unit == 0) unit = 6;
        // Cells follow the column order above. A flag counts as set only when the stored text is
        // exactly "1"; anything else shows as off, which is "0" in the check columns and an empty
        // text in the picture column.
        std::vector<std::string> row{std::to_string(i),
                                     c[Combination::kKtrAktiv] == "1" ? "1" : "0",
                                     c[Combination::kFav] == "1" ? "1" : "",
                                     std::string(c[Combination::kBez]),
                                     std::string(c[Combination::kErp]),
                                     std::string(c[Combination::kLieferant]),
                                     basePriceText(c[Combination::kBasicprice]),
                                     priceUnits.unit(unit)};
        // These fields fill the eight columns from the mass to caption 18. The range must stay
        // eight fields long and in that order, otherwise the check cell after it lands in the
        // wrong column.
        for (int field = Combination::kKgm; field <= Combination::kBem; ++field)
            row.emplace_back(c[field]);
        row.emplace_back(c[Combination::kPcoAktiv] == "1" ? "1" : "0");
        grid.rows.push_back(std::move(row));
    }
    grid.selectedRow = state.selectedCombination();
    return grid;
}

StartDialogState startDialogState(int category, int familyCount, const WizardTexts& texts) {
    StartDialogState dialog;
    dialog.title = texts.text(T::txtWizStart, 1);
    dialog.heading = texts.text(T::txtWizStart, 2);
    // Tool tips of new, edit and remove by the category's group: profiles, sheets, parts.
    const auto& traits = base::traitsOf(category);
    // New, edit and remove take three entries in a row from here: 7 to 9, 10 to 12 or 13 to 15.
    // commercialWeight is tested first, so it decides when both traits are set.
    const int group = traits.commercialWeight ? 7 : traits.familyMaterials ? 10 : 13;
    const StartChoices choices = startChoices(category, familyCount);
    // k is both the button's position and the value of StartAction, so the enum's order must match
    // captions 3 to 6. Cancel is k = 3 and has the same tip, entry 16, for all groups.
    for (int k = 0; k < 4; ++k) {
        dialog.buttonCaptions.push_back(texts.text(T::txtWizStart, 3 + k));
        dialog.buttonTips.push_back(texts.text(T::txtWizStart, k < 3 ? group + k : 16));
        dialog.buttonEnabled.push_back(choices.offers(static_cast<StartAction>(k)));
    }
    return dialog;
}

} // namespace ponderix::wizard
