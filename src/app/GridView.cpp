#include "app/GridView.h"

#include "base/NumberText.h"

#include <algorithm>

namespace ponderix::app {

namespace {

// ASCII letters folded; other bytes (UTF-8 sequences) compare as they are, which keeps "Ä" after "Z"
// but groups every spelling of a name together.
int compareFolded(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto ca = static_cast<unsigned char>(a[i]);
        auto cb = static_cast<unsigned char>(b[i]);
        if (ca >= 'A' && ca <= 'Z') ca = static_cast<unsigned char>(ca + 32);
        if (cb >= 'A' && cb <= 'Z') cb = static_cast<unsigned char>(cb + 32);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

void sortGridRows(std::vector<GridRow>& rows, int column, bool numeric, bool descending) {
    if (column < 0) return;
    const auto cell = [column](const GridRow& row) -> const std::string& {
        static const std::string empty;
        const auto c = static_cast<std::size_t>(column);
        return c < row.cells.size() ? row.cells[c] : empty;
    };
    if (numeric) {
        std::vector<std::pair<double, std::size_t>> keys;
        keys.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            keys.emplace_back(base::readNumber(cell(rows[i])), i);
        std::stable_sort(keys.begin(), keys.end(), [descending](const auto& x, const auto& y) {
            return descending ? y.first < x.first : x.first < y.first;
        });
        std::vector<GridRow> sorted;
        sorted.reserve(rows.size());
        for (const auto& key : keys)
            sorted.push_back(std::move(rows[key.second]));
        rows = std::move(sorted);
        return;
    }
    std::stable_sort(rows.begin(), rows.end(), [&](const GridRow& x, const GridRow& y) {
        const int c = compareFolded(cell(x), cell(y));
        return descending ? c > 0 : c < 0;
    });
}

} // namespace ponderix::app
