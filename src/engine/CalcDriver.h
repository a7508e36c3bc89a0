#pragma once
// The calculation driver: entries in, volume, mass, surface and price of one piece and of all pieces
// out, plus the rows of the results grid.
//
// Flow: saveEntries copies the entry texts of the current type into CalcState (as numbers, in entry
// units); calculate reads density and quantity, runs the type's formula (prismatic and solid bodies) or
// the extra-body computation, multiplies by the quantity, computes the mass and the price of one piece,
// and marks the state calculated. resultRows turns the type's result vector into the grid's text rows
// using the type's description and the current units.

#include "engine/BodyDescription.h"
#include "engine/CalcState.h"
#include "engine/ExtraBodies.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::units {
class UnitConverter;
}
namespace ponderix::base {
class Message;
} // namespace ponderix::base
namespace ponderix::storage {
struct FamilyRecord;
} // namespace ponderix::storage

namespace ponderix::engine {

// The texts of the entry boxes and of the price box as the window holds them.
struct EntryTexts {
    std::array<std::string, kEntryCount> entries{};
    std::string price;
    int priceUnit = 0;
};

// Copies the entry texts of the current category and type into the state (a text that is not a number
// is stored as 0), and the price and price unit of the type.
void saveEntries(CalcState& state, const EntryTexts& texts);

// The entry texts the window shows for the current type of categories 0, 1 and 4: each stored value
// written with "." (entries the type does not use stay empty).
EntryTexts entryTextsFor(const CalcState& state, const BodyDescription& description);

// Runs one calculation of the current category and type. Returns the formula's outcome (the bodies of
// the family tables always succeed; `family` is the current family of a table category, null for the
// formula categories or when the category has none). On Impossible the offending entry has been reset to
// 0, the per-piece and total results are unchanged and `calculated` stays false; the caller tells the
// user (impossibleGeometryMessage) and puts the focus on that entry. For the table categories the derived
// member of the length (area) and mass pair is written back into the state in its entry unit.
Outcome calculate(CalcState& state, const units::UnitConverter& units, std::string_view rhoText,
                  std::string_view quantityText, const storage::FamilyRecord* family = nullptr);

// The number of types of a formula category (its type buttons): 31 prismatic bodies, 24 solid bodies,
// 6 extra bodies; 0 for a category whose bodies come from the family tables.
int formulaTypeCount(int category);

// Message 105: the dimensions contradict each other (its two lines joined by a line break, error icon).
base::Message impossibleGeometryMessage();

// The price of one piece and of all pieces of the last calculation in the result currency chosen now
// (the base-currency price converted at that currency's rate).
struct ResultPrices {
    double piece = 0.0;
    double total = 0.0;
};
ResultPrices resultPrices(const CalcState& state, const units::UnitConverter& units);

// Scaling of a result line's value and the unit shown beside it, by the line's unit code:
//   0 none ×1; 1 the length entry unit ×its factor; 13 "cm³" ×1e6; 14 "cm^4" ×1e8;
//   20..29 the area unit in the same row as the length entry unit ×its factor; 99 "°" ×1.
// Any other code shows the value in base units (×1) with no unit text: a value is never scaled by a
// guess, and the missing unit makes the unknown code visible instead of showing a plausible wrong unit.
struct DisplayUnit {
    double factor = 1.0;
    std::string unit;
};
DisplayUnit displayUnitFor(int unitCode, const units::UnitConverter& units);

struct ResultRow {
    std::string label; // description, " ", symbol, ":"; line breaks shown as "/ "
    std::string value; // value × display factor, rounded to the decimals, only the digits it has
    std::string unit;
    bool operator==(const ResultRow&) const = default;
};

// The results grid of categories 0, 1 and 4: one row per "Results" line of the current type.
std::vector<ResultRow> resultRows(const CalcState& state, const BodyDescription& description,
                                  const units::UnitConverter& units);

} // namespace ponderix::engine
