#pragma once
// AreaCalc: the area calculator as the core sees it — 20 plane figures with their drawings and entries,
// the number of pieces, the units of the entries and of the results, the area of one figure and of all
// pieces, the decimals of the results, and whether the total may be handed to the main calculation.
//
// Flow: the main window owns one AreaCalc for the whole run, so that the figure, every figure's values,
// the pieces and the units are there again at the next opening (`AreaCalcState`). `open` prepares an
// opening: texts of the current language, the figure descriptions read again from "areacalc.txt", the
// unit lists with the unit of the main window's area entry, and the figure calculated. Every event arrives
// with the texts the boxes hold (`AreaTexts`), so that nothing typed is lost; selecting a figure, the
// calculate button and choosing a unit compute (mdl_KTR_CalcArea::calcArea), an impossible figure shows
// message 105 and clears the offending entry. After the dialog closed with `applied`, the main window
// takes `totalArea` (m²) in the unit `areaUnit` into its calculation (CalcView::areaApplied). The dialog
// copies `view()` onto its widgets and decides nothing.

#include "app/CalcView.h"
#include "app/GridView.h"
#include "engine/BodyDescription.h"
#include "engine/mdl_KTR_CalcArea.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::app {

class Workspace;

using mdl_KTR_CalcArea::kFigureCount;
using mdl_KTR_CalcArea::kFigureEntryCount;

// Backgrounds of a typed entry and of the derived member of the polygon figures' radius pair.
inline constexpr Rgb kAreaEntryColour{240, 241, 245};
inline constexpr Rgb kAreaDerivedColour{217, 219, 227};

// The figures whose entries 1 and 2 (inscribed and circumscribed radius) are a pair of which one is typed.
inline constexpr int kPolygonFigure = 18;
inline constexpr int kPolygonRingFigure = 19;

// What the calculator keeps while the program runs.
struct AreaCalcState {
    int figure = 0;                                                          // 0..19
    std::array<mdl_KTR_CalcArea::FigureValues, kFigureCount> figureValues{}; // as typed, entry units
    std::array<int, kFigureCount> figureAltChoice{}; // figures 18 and 19: 1 entry 1 typed, 2 entry 2 typed
    double pieces = 0;                               // 0 becomes 1 when the dialog opens
    int lengthUnit = 0;                              // row of the length table; 0 becomes 2
    int areaUnit = 2;                                // row of the area table of the results
    double area = 0, totalArea = 0;                  // m²
    bool calculated = false;                         // the last calculation succeeded
    bool applied = false;                            // the dialog was closed with apply
    int decimalsAc = 3;                              // 0..7, 7 unrounded ("decimal_ac:,")
};

struct AreaEntryView {
    bool visible = false;
    std::string caption; // description, " ", symbol, ":"
    std::string unitText;
    std::string text;
    Rgb background = kAreaEntryColour;
    bool tabStop = true;
    bool operator==(const AreaEntryView&) const = default;
};

// What the dialog shows.
struct AreaCalcView {
    std::string title;
    std::string menuCalculator, menuHelp;              // the two menus of CoolbarACMenu
    std::string menuExit, menuApply, menuHelpContents; // mnuACExit, mnuACApply, mnuHelpContents
    std::array<std::string, 5> toolTips;               // btnExit, btnApply, btnDecPlus, btnDecMinus, btnHelp
    std::string exitCaption, applyCaption, calculateCaption; // cmd_Exit, cmd_Apply, cmd_Berechnung
    std::array<std::string, kFigureCount> figureTips;        // the figure names
    int figure = 0;                                          // the pressed figure button
    std::string figureCaption;                               // lbl_AuswahlInfo
    std::filesystem::path drawing;                           // pic_GFX, or the placeholder
    bool noDrawing = false;                                  // the placeholder is shown
    std::string noDrawingText;
    std::array<AreaEntryView, kFigureEntryCount> entries{};
    std::string piecesCaption, piecesText;
    std::string unitCaption; // both unit selectors
    ListView lengthUnits;    // sevText_Unit_LInput (unit, description), the chosen row shown
    ListView areaUnits;      // sevText_Unit_AResults
    std::array<std::string, 2> resultCaptions, resultTexts; // sevText_AResult(0), (1)
    std::string resultUnit;
    std::string decimalsText; // sevText_DS
    bool decimalsPlusEnabled = true, decimalsMinusEnabled = true;
    bool applyEnabled = false; // cmd_Apply, btnApply, mnuACApply
    // After message 105: the entry that takes the focus (this event only).
    std::optional<int> focusEntry;
};

// The texts of the boxes when an event arrives.
struct AreaTexts {
    std::array<std::string, kFigureEntryCount> entries{};
    std::string pieces;
};

// Where the main window can take the total area: its calculation is shown and its body is a sheet
// (categories 3 and 6) or an extra body given by area (category 4, types 3 and 4).
bool areaTakerShown(const Workspace& ws, bool calculationShown);

class AreaCalc {
public:
    AreaCalc(Workspace& workspace, base::Asker& asker);

    const AreaCalcState& state() const { return state_; }
    const AreaCalcView& view() const { return view_; }

    // Prepares an opening. `calculationShown`: the main window shows the calculation, not the parts
    // list. Missing "areacalc.txt": message 109, and the figures have no captions and no entries.
    void open(bool calculationShown);
    // cmd_AC(figure): the entries of the figure shown are kept, `figure` is set up and calculated.
    void selectFigure(int figure, const AreaTexts& typed);
    // cmd_Berechnung: `calculated` cleared, then a calculation of what is typed.
    void calculateButton(const AreaTexts& typed);
    // A calculation of what is typed (also cmd_Apply's first step).
    void calculate(const AreaTexts& typed);
    // Focusing entry 1 or 2 of the polygon figures makes it the typed one of the pair.
    void entryFocused(int entry, const AreaTexts& typed);
    // An entry or the pieces box was left: its text becomes the number it reads as.
    void entryLeft(const AreaTexts& typed);
    void lengthUnitChosen(int row, const AreaTexts& typed);
    void areaUnitChosen(int row, const AreaTexts& typed);
    // btnDecPlus, btnDecMinus: the decimals within 0..7 (kept in the settings), the results shown again.
    void changeDecimals(int step);
    // cmd_Apply: calculates; true (and `applied`) when a calculation has succeeded, the dialog closes.
    bool applyButton(const AreaTexts& typed);
    // btnApply, mnuACApply: `applied` with the last computed total, without calculating again.
    void applyLast();

private:
    void absorb(const AreaTexts& typed);
    void setUpFigure();
    void compute();
    void showEntries();
    void showResults();
    std::string unitText(int code) const;

    Workspace& ws_;
    base::Asker& asker_;
    AreaCalcState state_;
    AreaCalcView view_;
    engine::BodyDescription figures_;
};

// The display text of an area in m²: in area unit `row`, rounded to `decimals` (7 unrounded).
std::string areaText(const units::UnitTable& areaTable, int row, double squareMetres, int decimals);

} // namespace ponderix::app
