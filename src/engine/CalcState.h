#pragma once
// CalcState: the state of the current calculation, owned by the main window for the whole run.
//
// Per category (0..7) it remembers the selected type and, per type, the entries as typed, the result
// vector in base units, the alternative-entry choice and the price with its price unit. The driver
// (CalcDriver.h) reads the entries, runs the type's formula and fills the per-piece and total results.

#include "base/MainCategory.h"
#include "engine/Formula.h"

#include <array>
#include <cstdint>

namespace ponderix::engine {

inline constexpr int kTypesPerCategory = 40;

template <typename T> using PerType = std::array<std::array<T, kTypesPerCategory>, base::kCategoryCount>;

struct CalcState {
    int hauswahl = base::kPrismatic;                 // current category
    std::array<int, base::kCategoryCount> auswahl{}; // selected type (or family) per category
    PerType<EntryValues> inputValues{};              // entries as typed, categories 0, 1 and 4
    PerType<ResultVector> resultValues{};            // result vectors in base units, categories 0, 1 and 4
    PerType<std::int16_t> altChoice{};               // active member of an alternative pair
    double tableLength = 0.0;                        // profile length as typed (categories 2, 5)
    double tableArea = 0.0;                          // sheet area as typed (categories 3, 6)
    double tableMass = 0.0;                          // mass as typed (categories 2, 3, 5, 6)
    PerType<int> selectedSize{};                     // per table category and family
    PerType<int> selectedMaterial{};
    bool hgPressed = false;                        // use the commercial mass per metre
    double rho = 0.0;                              // density, kg/dm³
    double stck = 0.0;                             // quantity
    double bodyLength = 0.0;                       // m
    double bodyArea = 0.0;                         // m²
    double givenMass = 0.0;                        // g
    double volumePiece = 0.0, volumeTotal = 0.0;   // m³
    double massPiece = 0.0, massTotal = 0.0;       // g
    double surfacePiece = 0.0, surfaceTotal = 0.0; // m²
    double pricePiece = 0.0, priceTotal = 0.0;     // in the chosen result currency
    double basePricePiece = 0.0;                   // price of one piece in the base currency
    bool calculated = false;
    int decimals = 3;             // 0..7, 7 = unrounded
    PerType<double> typePrice{};  // stored price per category and type
    PerType<int> typePriceUnit{}; // its price unit (0 = none yet)

    int currentType() const { return auswahl[static_cast<std::size_t>(clampedCategory())]; }
    EntryValues& currentEntries() { return at(inputValues); }
    const EntryValues& currentEntries() const { return at(inputValues); }
    ResultVector& currentResults() { return at(resultValues); }
    const ResultVector& currentResults() const { return at(resultValues); }
    std::int16_t& currentAltChoice() { return at(altChoice); }

    template <typename T> T& at(PerType<T>& table) {
        return table[static_cast<std::size_t>(clampedCategory())][static_cast<std::size_t>(clampedType())];
    }
    template <typename T> const T& at(const PerType<T>& table) const {
        return table[static_cast<std::size_t>(clampedCategory())][static_cast<std::size_t>(clampedType())];
    }

private:
    int clampedCategory() const { return hauswahl < 0 || hauswahl >= base::kCategoryCount ? 0 : hauswahl; }
    int clampedType() const {
        const int t = currentType();
        return t < 0 ? 0 : (t >= kTypesPerCategory ? kTypesPerCategory - 1 : t);
    }
};

} // namespace ponderix::engine
