#pragma once
// Areas of the plane figures of the area calculator: 20 figures (rectangle, frame, trapezoid, the
// triangles, circle and ring figures, segment, sector, fillet, ellipse, slots and the regular polygon
// with its ring), each with up to seven entries.
//
// Flow: the calculator hands `calcArea` the figure's entries as typed (lengths in the length entry unit
// whose factor is `lengthFactor`, angles in degrees and the number of corners as typed) and, for the two
// polygon figures, which of the two radii was typed. The figure converts the lengths to metres, checks
// them like a cross-section formula does (a needed entry 0: incomplete, area 0; dimensions that
// contradict each other: impossible with the offending entry) and returns the area of one figure in m².
// The polygon figures hand back the radius they derived, in entry units, for the calculator to show.

#include "engine/Formula.h"

#include <array>
#include <optional>

namespace ponderix::mdl_KTR_CalcArea {

inline constexpr int kFigureCount = 20;
inline constexpr int kFigureEntryCount = 7; // entries 0..6

using FigureValues = std::array<double, kFigureEntryCount>;

struct AreaResult {
    engine::Outcome outcome;
    double area = 0.0; // m² of one figure; 0 unless the outcome is Success
    // Derived entries to show after a successful calculation, in entry units (figures 18 and 19: the
    // radius that was not typed).
    std::array<std::optional<double>, kFigureEntryCount> writeBack{};
};

// The area of figure 0..19; another figure is Incomplete. `altChoice` 1: the inscribed radius (entry 1)
// was typed, 2: the circumscribed one (entry 2), anything else: both count as stored.
AreaResult calcArea(int figure, const FigureValues& values, int altChoice, double lengthFactor);

} // namespace ponderix::mdl_KTR_CalcArea
