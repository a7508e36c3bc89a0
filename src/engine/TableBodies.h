#pragma once
// The bodies of the family tables: standard and user-defined profiles and sheets, and user-defined parts.
//
// Their mass comes from the chosen combination of size and material: `kgm` is kg per metre (profiles),
// kg per m² (sheets) or kg per piece (parts); profiles may use the commercial mass per metre `hgw`
// instead. A profile is given by its length or by the mass of one piece, a sheet by its area or by the
// mass of one piece (CalcState::altChoice 0 or 1 of the family); the other one of the pair is derived:
// the mass from the length or area, or the length or area of that one piece from its mass (mass / q, so
// that length × quantity × q is the total mass). A mass per unit of 0 derives 0, never a division by zero.
//
// The surface of a profile is its mantle — the length times the value of the information column with
// code 12 (m² per metre) — plus both end faces, twice the value of the column with code 11 (cm²); a sheet's
// surface is both of its faces; parts have none. A family without materials or sizes has q = 0.

#include "engine/CalcDriver.h"
#include "engine/CalcState.h"

#include <optional>
#include <string>
#include <vector>

namespace ponderix::storage {
struct FamilyRecord;
class Combination;
} // namespace ponderix::storage

namespace ponderix::units {
class UnitConverter;
}

namespace ponderix::engine {

// The information column codes that carry the surface of a profile.
inline constexpr int kSectionAreaCode = 11;    // cross-section area, cm²
inline constexpr int kMantlePerMetreCode = 12; // surface per metre, m²/m

// The combination of the family's chosen size and material, nullptr when there is none.
const storage::Combination* chosenCombination(const CalcState& state, const storage::FamilyRecord* family);

// q: the chosen combination's `kgm`, or its `hgw` for a profile while the commercial mass is chosen.
double massPerUnit(const CalcState& state, const storage::FamilyRecord* family);

struct TableBody {
    double volume = 0.0;     // m³ of one piece
    double surface = 0.0;    // m² of one piece
    double bodyLength = 0.0; // m (profiles)
    double bodyArea = 0.0;   // m² (sheets)
    double givenMass = 0.0;  // g (parts)
};

// Volume, surface, length or area of one piece of the current table category (rho and the entries as
// stored in the state).
TableBody calcTableBody(const CalcState& state, const units::UnitConverter& units,
                        const storage::FamilyRecord* family);

// The label texts of the rows that show a combination's mass per unit (language texts).
struct TableRowCaptions {
    std::string massPerMetre, massPerMetreUnit; // profiles: kgm
    std::string commercialMass;                 // profiles: hgw (unit as kgm)
    std::string massPerArea, massPerAreaUnit;   // sheets: kgm
};

// The results grid of a table category: kgm (and hgw for profiles) of the chosen combination when the
// family has a material, then one row per information column (from column 1) with the chosen size's value.
std::vector<ResultRow> tableResultRows(const CalcState& state, const storage::FamilyRecord* family,
                                       const TableRowCaptions& captions);

} // namespace ponderix::engine
