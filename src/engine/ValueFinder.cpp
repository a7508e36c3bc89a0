#include "engine/ValueFinder.h"

#include "base/MainCategory.h"
#include "base/NumberText.h"
#include "storage/DataSetFiles.h"
#include "storage/FamilyFile.h"
#include "storage/TableFile.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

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

std::vector<ValueHit> findValues(const storage::DataSet& data, int valueType, double value, double tolerance,
                                 int decimals) {
    std::vector<ValueHit> hits;
    if (value == 0) return hits;
    for (const int category : kSearchOrder) {
        const std::vector<storage::FamilyRecord>& families = data.families(category);
        for (std::size_t f = 0; f < families.size(); ++f) {
            const storage::FamilyRecord& family = families[f];
            for (std::size_t c = 0; c < family.infoColumns.size(); ++c) {
                const storage::InfoColumn& column = family.infoColumns[c];
                if (!codeBelongs(valueType, category, column.code)) continue;
                for (std::size_t s = 0; s < family.sizes.size(); ++s) {
                    const double x = base::readNumber(family.sizes[s][c]);
                    // compared at 8 decimals, the precision of the values and tolerances shown: a table
                    // value of 5.04 lies within 4.8 ± 0.24 although the sum 4.8 + 0.24 is 5.039999…
                    const double distance = round8(std::abs(x - value));
                    if (distance > round8(tolerance)) continue;
                    ValueHit hit;
                    hit.category = category;
                    hit.family = static_cast<int>(f);
                    hit.size = static_cast<int>(s);
                    hit.familyName = family.designation;
                    hit.sizeName = std::string(family.sizes[s][0]);
                    hit.symbol = column.symbol;
                    hit.value = x;
                    hit.deviation = round8(base::roundDisplay((x / value - 1.0) * 100.0, decimals));
                    if (distance <= round8(tolerance / 2)) hit.band = HitBand::Half;
                    if (distance <= round8(tolerance / 10)) hit.band = HitBand::Tenth;
                    if (x == value) hit.band = HitBand::Exact;
                    hits.push_back(std::move(hit));
                }
            }
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const ValueHit& a, const ValueHit& b) { return a.deviation < b.deviation; });
    return hits;
}

int focusHit(const std::vector<ValueHit>& hits) {
    for (const HitBand band : {HitBand::Exact, HitBand::Tenth, HitBand::Half})
        for (std::size_t k = 0; k < hits.size(); ++k)
            if (hits[k].band == band) return static_cast<int>(k);
    return 0;
}

} // namespace ponderix::engine
