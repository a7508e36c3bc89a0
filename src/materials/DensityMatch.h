#pragma once
// The density calculator's computation: a density from a measured mass and volume, a tolerance around it
// (entered in percent or as a density, the other one derived), and the materials of the material table
// whose density lies within that tolerance, best matches first.
//
// Flow: computeDensity converts the mass into kilograms and the volume into cubic decimetres through
// their unit tables (mass base unit g, volume base unit m³), divides, derives the tolerance the user did
// not enter and rounds the derived tolerance and the density to 8 decimals. findDensityHits lists the
// materials within density ± tolerance with their deviation in percent and how close they are (within a
// half or a tenth of the tolerance, or equal), sorted by deviation; hitScroll names the row a window
// brings into view.
//
// Every comparison happens on values rounded to 8 decimals, the precision the density itself is given
// with: a material of 7.85 kg/dm³ equals a density of 7.85 computed as 7.85 kg / 1 dm³, and a bound of
// 7.85 − 0.3925 admits a material of 7.4575, although the sums in binary floating point miss by a few
// units in the last place.

#include "storage/MaterialFile.h"

#include <vector>

namespace ponderix::units {
class UnitTable;
} // namespace ponderix::units

namespace ponderix::materials {

// The unit rows the calculator starts with: kilograms, cubic metres and kilograms per cubic decimetre
// (the fifth, fourth and second entries of the installed tables).
inline constexpr int kInitialMassUnit = 5;
inline constexpr int kInitialVolumeUnit = 4;
inline constexpr int kInitialDensityUnit = 2;
// The percent tolerance a calculator starts with when no tolerance is set.
inline constexpr double kDefaultTolerancePercent = 5.0;

enum class ToleranceMode {
    Percent = 1,  // the percent tolerance is entered, the absolute one derived
    Absolute = 2, // the absolute tolerance is entered, the percent one derived
};

struct DensityInput {
    double mass = 0.0;                   // in unit `massUnit`
    int massUnit = kInitialMassUnit;     // row of the mass table
    double volume = 0.0;                 // in unit `volumeUnit`
    int volumeUnit = kInitialVolumeUnit; // row of the volume table
    ToleranceMode mode = ToleranceMode::Percent;
    double tolerancePercent = 0.0; // %, entered in mode Percent
    double tolerance = 0.0;        // kg/dm³, entered in mode Absolute
};

struct DensityResult {
    double density = 0.0;          // kg/dm³, 8 decimals
    double tolerancePercent = 0.0; // %
    double tolerance = 0.0;        // kg/dm³
};

// ⌊x · 10⁸ + 0.5⌋ / 10⁸ (a value too large for it stays as it is).
double roundToEightDecimals(double value);

// The density of `input` and both tolerances. A volume that is 0 (or converts to 0 through a unit whose
// factor is 0) gives density 0 and tolerance 0; the percent tolerance then stays as entered. Mode
// Absolute with density 0 derives 0 %.
DensityResult computeDensity(const DensityInput& input, const units::UnitTable& massUnits,
                             const units::UnitTable& volumeUnits);

// How close a hit lies to the density; each band lies within the one before.
enum class MatchBand {
    None,  // within the tolerance
    Half,  // within half the tolerance
    Tenth, // within a tenth of the tolerance
    Exact, // equal to the density
};

struct DensityHit {
    int number = 0;         // the material's record number, 1..n
    double rho = 0.0;       // its density, kg/dm³
    double deviation = 0.0; // (rho / density − 1) × 100, rounded to `decimals` and then to 8 decimals
    MatchBand band = MatchBand::None;
    bool operator==(const DensityHit&) const = default;
};

// The materials with density − tolerance ≤ rho ≤ density + tolerance (both bounds included), sorted by
// deviation ascending; equal deviations keep the order of the table. `decimals` is the display setting
// 0..6 (7: unrounded). At density 0 every hit has density 0 and deviation 0.
std::vector<DensityHit> findDensityHits(const std::vector<storage::MaterialRecord>& table, double density,
                                        double tolerance, int decimals);

struct HitScroll {
    int row = 0;    // the row to bring into view (0-based): the first exact hit, else the first within a
                    // tenth, else the first within a half, else the first row
    int topRow = 0; // the row to show at the top, so that `row` is the fourth visible row where it can be
    bool operator==(const HitScroll&) const = default;
};
HitScroll hitScroll(const std::vector<DensityHit>& hits);

} // namespace ponderix::materials
