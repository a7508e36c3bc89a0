#pragma once
// The extra bodies (category 4): bodies given by what is known of them rather than by their dimensions —
// a volume, a mass per metre and a length, a mass per square metre and a width and length or an area, an
// area and a length, or simply a mass.
//
// Each type keeps up to three stored values w0, w1, w2 and shows them in different entry boxes. The map
// below is the one place that says which box shows which value and in which unit; the entry set-up, the
// saving of the entries, the calculation and the command line all read it.

#include "units/UnitTable.h"

#include <optional>
#include <span>
#include <string_view>

namespace ponderix::engine {

struct ExtraEntry {
    int entry; // entry box 0..8
    int value; // stored value w0..w2
    // The unit selector whose unit the value is typed in; none for a mass per length or area, which is
    // typed in the fixed unit `fixedUnit`.
    std::optional<units::UnitSelector> selector;
    std::string_view fixedUnit;
};

inline constexpr int kExtraTypeCount = 6;
// The type given by its mass alone: no material, no density.
inline constexpr int kExtraGivenByMass = 5;

// The entries of extra type 0..5 in the order of the type's description lines (empty for another type).
std::span<const ExtraEntry> extraEntryMap(int type);

} // namespace ponderix::engine
