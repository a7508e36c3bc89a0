#include "engine/ValueFinder.h"

#include "base/MainCategory.h"
#include "base/NumberText.h"
#include "storage/DataSetFiles.h"
#include "storage/FamilyFile.h"
#include "storage/TableFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <utility>

namespace ponderix::engine {

namespace {

constexpr int kSearchOrder[] = {base::kStandardProfiles, base::kStandardSheets, base::kCustomProfiles,
                                base::kCustomSheets, base::kCustomParts};

// ⌊x · 10^8 + 0.5⌋ / 10^8
double round8(double x) {
    return std::floor(x * 1e8 + 0.5) / 1e8;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

bool readValueTypes(const std::filesystem::path& path, std::vector<ValueType>& types, base::Asker& asker) {
    storage::TableFile table;
    types.clear();
    if (!storage::ReadTableFile(path, '\t', table, asker)) return false;
    for (int row = 1; row <= table.rowCount(); ++row)
        types.push_back({row, table.cellText(1, row), table.cellText(2, row), table.cellText(3, row)});
    return true;
}

bool codeBelongs(int valueType, int category, std::string_view code) {
    const std::string_view c = trimmed(code);
    const auto in = [c](std::initializer_list<int> codes) {
        return std::any_of(codes.begin(), codes.end(), [c](int k) { return c == std::to_string(k); });
    };
    const bool standardProfile = category == base::kStandardProfiles;
    switch (valueType) {
    case 1:
        return in({11});
    case 2:
        return in({12});
    case 3:
        return in({13, 14, 15, 16}) || (standardProfile && in({34, 35, 36}));
    case 4:
        return in({17, 18, 19, 20}) || (standardProfile && in({37, 38, 39}));
    case 5:
        return in({21, 22, 23, 24});
    case 6:
        return in({25, 26, 27, 28});
    case 7:
        return in({29, 30, 31});
    case 8:
        return in({32});
    case 9:
        return in({33});
    default:
        return false;
    }
}

ValueTolerance resolveTolerance(double value, double percent, double absolute, bool percentLeading) {
    if (value == 0) return {percent, 0.0};
    if (percentLeading) return {percent, round8(value * percent / 100.0)};
    return {value > 0 ? round8(absolute / value * 100.0) : 0.0, absolute};
}

HitTexts hitTexts(const storage::DataSet& data, const ValueHit& hit) {
    HitTexts texts;
    const std::vector<storage::FamilyRecord>& families = data.families(hit.category);
    if (hit.family < 0 || static_cast<std::size_t>(hit.family) >= families.size()) return texts;
    const storage::FamilyRecord& family = families[static_cast<std::size_t>(hit.family)];
    texts.familyName = family.designation;
    if (hit.size >= 0 && static_cast<std::size_t>(hit.size) < family.sizes.size())
        texts.sizeName = std::string(family.sizes[static_cast<std::size_t>(hit.size)][0]);
    if (hit.column >= 0 && static_cast<std::size_t>(hit.column) < family.infoColumns.size())
        texts.symbol = family.infoColumns[static_cast<std::size_t>(hit.column)].symbol;
    return texts;
}

namespace {

// The search of one value: the value, its tolerance and how deviations are rounded.
struct Search {
    double value = 0.0;
    double tolerance = 0.0; // rounded to 8 decimals
    double half = 0.0, tenth = 0.0;
    // Values outside [low, high] cannot come within the tolerance by rounding to 8 decimals: most values
    // are told apart by these bounds without the rounding.
    double low = 0.0, high = 0.0;
    int decimals = 0;

    Search(double v, double t, int d)
        : value(v), tolerance(round8(t)), half(round8(t / 2)), tenth(round8(t / 10)), decimals(d) {
        const double reach = tolerance + 1e-8 + (std::abs(v) + std::abs(tolerance)) * 1e-12;
        low = v - reach;
        high = v + reach;
    }

    // Whether value `x` (within [low, high]) lies within the tolerance; then `hit` gets its value,
    // deviation and band.
    bool test(double x, ValueHit& hit) const {
        // compared at 8 decimals, the precision of the values and tolerances shown: a table value of 5.04
        // lies within 4.8 ± 0.24 although the sum 4.8 + 0.24 is 5.039999…
        const double distance = round8(std::abs(x - value));
        if (distance > tolerance) return false;
        hit.value = x;
        hit.deviation = round8(base::roundDisplay((x / value - 1.0) * 100.0, decimals));
        hit.band = HitBand::None;
        if (distance <= half) hit.band = HitBand::Half;
        if (distance <= tenth) hit.band = HitBand::Tenth;
        if (x == value) hit.band = HitBand::Exact;
        return true;
    }
};

// Appends the hits of one family in search order: column by column, each column's sizes in order. The
// sizes keep their cells as numbers, so a column of a thousand sizes is a thousand comparisons.
template <typename Hits> // the search's store of the hits found
void searchFamily(const storage::FamilyRecord& family, int category, int familyIndex,
                  const std::vector<int>& columns, const Search& search, Hits& hits) {
    ValueHit hit;
    hit.category = static_cast<std::uint8_t>(category);
    hit.family = familyIndex;
    for (const int column : columns) {
        hit.column = column;
        const auto c = static_cast<std::size_t>(column);
        for (std::size_t s = 0; s < family.sizes.size(); ++s) {
            const double x = family.sizes[s].number(c);
            if (x < search.low || x > search.high || !search.test(x, hit)) continue;
            hit.size = static_cast<int>(s);
            hits.push(hit);
        }
    }
}

// A key whose unsigned order is the order of the doubles (−0 and +0 alike).
std::uint64_t orderKey(double x) {
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    const auto bits = std::bit_cast<std::uint64_t>(x == 0 ? 0.0 : x);
    return (bits & kSign) ? ~bits : bits | kSign;
}

} // namespace

void ValueSearch::FoundHits::clear() {
    for (std::vector<ValueHit>& block : blocks_)
        block.clear();
    size_ = 0;
    end_ = 0;
    block_ = 0;
    best_ = HitBand::None;
}

void ValueSearch::FoundHits::nextBlock() {
    if (size_ != 0) ++block_;
    if (block_ == blocks_.size()) {
        blocks_.emplace_back();
        blocks_.back().reserve(kFirst << block_);
    }
    end_ += kFirst << block_;
}

void ValueSearch::clear() {
    found_.clear();
    order_.clear();
    focus_ = 0;
}

void ValueSearch::find(const storage::DataSet& data, int valueType, double value, double tolerance,
                       int decimals) {
    clear();
    if (value == 0) return;
    const Search search(value, tolerance, decimals);
    for (const int category : kSearchOrder) {
        const std::vector<storage::FamilyRecord>& families = data.families(category);
        for (std::size_t f = 0; f < families.size(); ++f) {
            const storage::FamilyRecord& family = families[f];
            columns_.clear();
            for (std::size_t c = 0; c < family.infoColumns.size(); ++c)
                if (codeBelongs(valueType, category, family.infoColumns[c].code))
                    columns_.push_back(static_cast<int>(c));
            if (!columns_.empty())
                searchFamily(family, category, static_cast<int>(f), columns_, search, found_);
        }
    }
    sortByDeviation(decimals);
}

// The sort keys of the hits: unsigned whole numbers in the order of the deviations. The deviations are
// multiples of a step, 10^-decimals (10^-8 unrounded): counted in steps from the least of them, their
// keys are small (a search within ± 10 % at 3 decimals has 20 001 of them). When they are not (far beyond
// 2^50 steps), the keys are the bits of the deviations. Returns the largest key.
std::uint64_t ValueSearch::makeKeys(int decimals) {
    const std::size_t n = found_.size();
    keys_.resize(n);
    const double steps = std::pow(10.0, decimals < 0 ? 0 : (decimals <= 6 ? decimals : 8));
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    bool stepped = true;
    found_.forEach([&](std::size_t k, const ValueHit& hit) {
        if (!stepped) return;
        const double s = hit.deviation * steps;
        const double whole = std::round(s);
        stepped = std::abs(s) < 0x1p50 && std::abs(s - whole) < 0.01;
        if (!stepped) return;
        const auto key = static_cast<std::int64_t>(whole);
        keys_[k] = static_cast<std::uint64_t>(key);
        least = std::min(least, key);
    });
    if (stepped) {
        for (std::uint64_t& key : keys_)
            key -= static_cast<std::uint64_t>(least);
    } else {
        found_.forEach([&](std::size_t k, const ValueHit& hit) { keys_[k] = orderKey(hit.deviation); });
    }
    return n == 0 ? 0 : *std::max_element(keys_.begin(), keys_.end());
}

// Sorts the hits by deviation, equal ones in their order. (A comparison sort of half a million hits takes
// as long as the search itself.) Few distinct keys, the usual case: a counting sort, which places each
// hit once. Else a radix sort over the eight bytes of the key, least significant first, which keeps the
// order of equal keys; bytes that are the same in every key are skipped.
void ValueSearch::sortByDeviation(int decimals) {
    const std::size_t n = found_.size();
    const std::uint64_t largest = makeKeys(decimals);
    order_.resize(n);
    if (largest < std::max<std::uint64_t>(n, 1 << 16)) {
        slots_.assign(static_cast<std::size_t>(largest) + 1, 0);
        for (const std::uint64_t key : keys_)
            ++slots_[static_cast<std::size_t>(key)];
        std::uint32_t sum = 0;
        for (std::uint32_t& slot : slots_)
            sum += std::exchange(slot, sum);
        // placing the hits in search order finds the first of the closest band on the way
        const HitBand best = found_.best();
        std::uint32_t first = std::numeric_limits<std::uint32_t>::max();
        found_.forEach([&](std::size_t k, const ValueHit& hit) {
            const std::uint32_t at = slots_[static_cast<std::size_t>(keys_[k])]++;
            order_[at] = static_cast<std::uint32_t>(k);
            if (hit.band == best) first = std::min(first, at);
        });
        focus_ = best == HitBand::None ? 0 : static_cast<int>(first);
        return;
    }
    keysNext_.resize(n);
    orderNext_.resize(n);
    std::array<std::array<std::size_t, 256>, 8> counts{};
    for (std::size_t k = 0; k < n; ++k) {
        order_[k] = static_cast<std::uint32_t>(k);
        for (std::size_t b = 0; b < 8; ++b)
            ++counts[b][(keys_[k] >> (8 * b)) & 0xFF];
    }
    for (std::size_t b = 0; b < 8 && n > 1; ++b) {
        std::array<std::size_t, 256>& count = counts[b];
        if (count[(keys_[0] >> (8 * b)) & 0xFF] == n) continue; // one value of this byte in all keys
        std::size_t sum = 0;
        for (std::size_t& c : count)
            sum += std::exchange(c, sum);
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t to = count[(keys_[k] >> (8 * b)) & 0xFF]++;
            keysNext_[to] = keys_[k];
            orderNext_[to] = order_[k];
        }
        keys_.swap(keysNext_);
        order_.swap(orderNext_);
    }
    findFocus();
}

// After the radix sort, the first hit of the closest band in the finder's order: of the hits of that
// band, the one sorted first. Each hit's place in the order is looked up in the order's inverse, so that
// the hits are read in search order, where they lie in memory, instead of jumping through the order.
void ValueSearch::findFocus() {
    focus_ = 0;
    const HitBand best = found_.best();
    if (best == HitBand::None) return;
    std::vector<std::uint32_t>& place = orderNext_;
    place.resize(order_.size());
    for (std::size_t k = 0; k < order_.size(); ++k)
        place[order_[k]] = static_cast<std::uint32_t>(k);
    std::uint32_t first = std::numeric_limits<std::uint32_t>::max();
    found_.forEach([&](std::size_t k, const ValueHit& hit) {
        if (hit.band == best) first = std::min(first, place[k]);
    });
    focus_ = static_cast<int>(first);
}

ValueSearch findValues(const storage::DataSet& data, int valueType, double value, double tolerance,
                       int decimals) {
    ValueSearch search;
    search.find(data, valueType, value, tolerance, decimals);
    return search;
}

} // namespace ponderix::engine
