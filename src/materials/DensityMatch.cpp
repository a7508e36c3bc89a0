#include "materials/DensityMatch.h"

#include "base/NumberText.h"
#include "units/UnitTable.h"

#include <algorithm>
#include <cmath>

namespace ponderix::materials {

namespace {

constexpr double kEightDecimals = 1e8;

// Whether a ≤ b once both are rounded to 8 decimals.
bool notAbove(double a, double b) {
    return roundToEightDecimals(a) <= roundToEightDecimals(b);
}

// Whether rho lies within density ± range, the bounds rounded like the density.
bool within(double rho, double density, double range) {
    return notAbove(density - range, rho) && notAbove(rho, density + range);
}

} // namespace

double roundToEightDecimals(double value) {
    const double scaled = value * kEightDecimals;
    if (!std::isfinite(scaled)) return value;
    const double rounded = std::floor(scaled + 0.5) / kEightDecimals;
    return rounded == 0.0 ? 0.0 : rounded; // no "-0"
}

DensityResult computeDensity(const DensityInput& input, const units::UnitTable& massUnits,
                             const units::UnitTable& volumeUnits) {
    DensityResult result;
    result.tolerancePercent = input.tolerancePercent;
    const double kilograms = massUnits.toBase(input.mass, input.massUnit) / 1000.0;
    const double cubicDecimetres = volumeUnits.toBase(input.volume, input.volumeUnit) * 1000.0;
    // No volume, or one given in a unit without a factor: there is no density to compare with.
    if (input.volume == 0.0 || cubicDecimetres == 0.0) return result;
    const double density = kilograms / cubicDecimetres;
    if (input.mode == ToleranceMode::Percent) {
        result.tolerance = roundToEightDecimals(density * input.tolerancePercent / 100.0);
    } else {
        result.tolerance = input.tolerance;
        result.tolerancePercent =
            density > 0.0 ? roundToEightDecimals(input.tolerance / density * 100.0) : 0.0;
    }
    result.density = roundToEightDecimals(density);
    return result;
}

std::vector<DensityHit> findDensityHits(const std::vector<storage::MaterialRecord>& table, double density,
                                        double tolerance, int decimals) {
    std::vector<DensityHit> hits;
    const double d = roundToEightDecimals(density);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double rho = base::readNumber(table[i][storage::MaterialRecord::kRho]);
        if (!within(rho, d, tolerance)) continue;
        DensityHit hit;
        hit.number = static_cast<int>(i) + 1;
        hit.rho = rho;
        if (d != 0.0)
            hit.deviation = roundToEightDecimals(base::roundDisplay((rho / d - 1.0) * 100.0, decimals));
        // the closer band overrides the wider one
        if (within(rho, d, tolerance / 2.0)) hit.band = MatchBand::Half;
        if (within(rho, d, tolerance / 10.0)) hit.band = MatchBand::Tenth;
        if (roundToEightDecimals(rho) == d) hit.band = MatchBand::Exact;
        hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const DensityHit& a, const DensityHit& b) { return a.deviation < b.deviation; });
    return hits;
}

HitScroll hitScroll(const std::vector<DensityHit>& hits) {
    HitScroll scroll;
    for (MatchBand band : {MatchBand::Exact, MatchBand::Tenth, MatchBand::Half}) {
        const auto it = std::find_if(hits.begin(), hits.end(),
                                     [band](const DensityHit& hit) { return hit.band == band; });
        if (it != hits.end()) {
            scroll.row = static_cast<int>(it - hits.begin());
            break;
        }
    }
    scroll.topRow = std::max(0, scroll.row - 3);
    return scroll;
}

} // namespace ponderix::materials
