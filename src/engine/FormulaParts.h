#pragma once
// What both formula modules use around their formulas: reading the entries of one calculation, small
// powers, and the last check of a result (no caller may ever see a value that is not a finite number).

#include "engine/Formula.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ponderix::engine {

// Which member of an alternative entry pair the user typed (altChoice 1 or 2; otherwise both count).
enum class PairChoice { Both, First, Second };

// Read access to the entries of one calculation.
class EntryReader {
public:
    explicit EntryReader(const FormulaInput& input) : input_(input) {}

    // A length entry in metres.
    double length(int k) const { return lengthToBase(input_.entries[index(k)], input_.lengthFactor); }
    // An entry used as typed (angle in degrees, number of corners).
    double plain(int k) const { return input_.entries[index(k)]; }
    // A length in metres expressed in the length entry unit, for writing a derived entry back.
    double toEntryUnit(double metres) const { return lengthFromBase(metres, input_.lengthFactor); }

    int altChoice() const { return input_.altChoice; }
    PairChoice pair() const {
        switch (input_.altChoice) {
        case 1:
            return PairChoice::First;
        case 2:
            return PairChoice::Second;
        default:
            return PairChoice::Both;
        }
    }

private:
    static std::size_t index(int k) { return static_cast<std::size_t>(k); }
    const FormulaInput& input_;
};

inline double sq(double x) {
    return x * x;
}
inline double cube(double x) {
    return x * x * x;
}

// Whether every value of a result (vector, volume, surface, length, write-backs) is a finite number.
inline bool allFinite(const FormulaResult& r) {
    const auto finite = [](double x) { return std::isfinite(x); };
    if (!std::all_of(r.results.begin(), r.results.end(), finite)) return false;
    if (!finite(r.volume) || !finite(r.surface)) return false;
    if (r.bodyLength && !finite(*r.bodyLength)) return false;
    return std::all_of(r.writeBack.begin(), r.writeBack.end(),
                       [&](const auto& w) { return !w || finite(*w); });
}

// The entry to blame when a result does not fit into a double: the first of the first `entryCount`
// entries that is not a finite number itself or in metres, otherwise the first of the largest magnitude (a
// dimension so large that its fourth power overflows).
inline int entryOutOfRange(const FormulaInput& input, int entryCount = kEntryCount) {
    const int count = std::clamp(entryCount, 1, kEntryCount);
    int worst = 0;
    for (int k = 0; k < count; ++k) {
        const double typed = input.entries[static_cast<std::size_t>(k)];
        if (!std::isfinite(typed) || !std::isfinite(lengthToBase(typed, input.lengthFactor))) return k;
        if (std::fabs(typed) > std::fabs(input.entries[static_cast<std::size_t>(worst)])) worst = k;
    }
    return worst;
}

// A successful result that holds a value beyond a double becomes impossible geometry on the entry to
// blame; every other result passes unchanged.
inline FormulaResult checkedResult(FormulaResult result, const FormulaInput& input,
                                   int entryCount = kEntryCount) {
    if (result.outcome.kind == OutcomeKind::Success && !allFinite(result))
        return impossible(entryOutOfRange(input, entryCount));
    return result;
}

} // namespace ponderix::engine
