#pragma once
// DensityCalc: the density calculator dialog as the core sees it — its captions, the four number boxes
// (mass, volume, tolerance in percent, tolerance as a density) with their units and colours, the three
// unit lists, the density found, and the hit list of materials with its columns, rows and the row to
// bring into view.
//
// Flow: the main window owns one DensityCalc for the whole run, so that the typed values, the units and
// the tolerance mode are there again at the next opening. `open` prepares an opening (texts and unit
// lists of the current language, the hit list of the kept density and tolerance against the current
// material table). Every event arrives with the texts the four boxes hold (`DensityTexts`): focusing a
// tolerance box chooses which tolerance is entered, leaving a box writes its number again, choosing a
// unit or the calculate button computes (materials::computeDensity) and lists the hits
// (materials::findDensityHits). The dialog copies `state()` onto its widgets and decides nothing.

#include "app/CalcView.h"
#include "app/GridView.h"
#include "materials/DensityMatch.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace ponderix::app {

class Workspace;

// The number boxes of the calculator, in the order of their control array.
enum class DensityBox { Mass = 0, Volume = 1, TolerancePercent = 2, Tolerance = 3 };
inline constexpr int kDensityBoxCount = 4;

// The unit drop-downs.
enum class DensityUnit { Mass = 0, Volume = 1, Density = 2 };
inline constexpr int kDensityUnitCount = 3;

// Backgrounds of an entered and of a derived (or result) box.
inline constexpr Rgb kDensityInputColour{240, 240, 245};
inline constexpr Rgb kDensityResultColour{217, 218, 227};

// Row colours of the hits within half, a tenth of the tolerance and of the exact matches.
inline constexpr Rgb kHalfMatchColour{236, 240, 113};
inline constexpr Rgb kTenthMatchColour{205, 255, 35};
inline constexpr Rgb kExactMatchColour{128, 255, 0};

struct DensityBoxView {
    std::string caption;
    std::string unitText;
    std::string text;
    Rgb background = kDensityInputColour;
    bool tabStop = true; // a derived tolerance is skipped by the Tab key
    bool operator==(const DensityBoxView&) const = default;
};

struct DensityCalcState {
    std::string title;            // the window's title
    std::string heading;          // above the boxes
    std::string calculateCaption; // cmd_Berechnung
    std::string exitCaption;      // cmd_Exit
    std::array<DensityBoxView, kDensityBoxCount> boxes{};
    std::array<ListView, kDensityUnitCount> units{}; // mass, volume and density units (symbol, description)
    std::string densityCaption;
    std::string densityText; // in the chosen density unit, rounded by the decimals setting
    std::string densityUnit;
    Rgb densityBackground = kDensityResultColour;
    std::string hitsCaption;
    std::string hitsText; // the number of hits
    std::vector<GridColumn> columns;
    std::vector<GridRow> rows;                     // sorted by deviation
    std::vector<std::filesystem::path> classIcons; // icon k of a row is classIcons[k - 1]
    int scrollRow = 0;                             // the best match, shown as the fourth visible row
    int topRow = 0;                                // the row at the top of the grid
};

// The texts the four boxes hold when an event arrives.
struct DensityTexts {
    std::array<std::string, kDensityBoxCount> boxes{};
};

class DensityCalc {
public:
    explicit DensityCalc(Workspace& workspace);

    const DensityCalcState& state() const { return state_; }
    materials::ToleranceMode mode() const { return mode_; }
    // The density (kg/dm³) and the tolerances of the last computation.
    const materials::DensityResult& result() const { return result_; }

    // An opening of the dialog: texts and unit lists from the current language; the percent tolerance
    // becomes 5 when neither tolerance is set; the hit list of the kept density and tolerance against
    // the current material table.
    void open();
    // A box got the focus: a tolerance box makes its tolerance the entered one, the other becomes "0".
    void boxFocused(DensityBox box, const DensityTexts& typed);
    // A box was left: its text becomes the number it reads as.
    void boxLeft(DensityBox box, const DensityTexts& typed);
    // A unit was chosen (its row number): shown beside the box, then computed.
    void unitChosen(DensityUnit unit, int row, const DensityTexts& typed);
    // The calculate button.
    void calculate(const DensityTexts& typed);

private:
    void absorb(const DensityTexts& typed);
    void compute();
    void listHits();
    void refresh();
    const units::UnitTable& unitTable(DensityUnit unit) const;
    int unitRow(DensityUnit unit) const { return unitRows_[static_cast<std::size_t>(unit)]; }
    std::string& text(DensityBox box) { return texts_[static_cast<std::size_t>(box)]; }

    Workspace& ws_;
    std::array<std::string, kDensityBoxCount> texts_{"0", "0", "0", "0"};
    std::array<int, kDensityUnitCount> unitRows_{materials::kInitialMassUnit, materials::kInitialVolumeUnit,
                                                 materials::kInitialDensityUnit};
    materials::ToleranceMode mode_ = materials::ToleranceMode::Percent;
    materials::DensityResult result_;
    std::vector<materials::DensityHit> hits_;
    DensityCalcState state_;
};

} // namespace ponderix::app
