/*
 * Orders grid rows by one column, by number or by text. For numbers, sortGridRows() reads each key
 * once, sorts pairs of key and row index and then moves the rows into that order; for text it
 * sorts the rows in place with compareNatural(). Both ways use a stable sort, so sorting by one
 * column and then by another leaves ties in the earlier order.
 */
#include "app/GridView.h"

#include "base/NumberText.h"

#include <algorithm>
#include <string_view>

namespace ponderix::app {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Texts in the order a person expects of names and positions: ASCII letters without regard to case, and
// runs of digits by their value ("9" before "10", "AlMg3" before "AlMg10"); other bytes (UTF-8
// sequences) by their value. Equal values with more leading zeros come later.
int compareNatural(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            const std::size_t startA = i, startB = j;
            while (i < a.size() && a[i] == '0')
                ++i;
            while (j < b.size() && b[j] == '0')
                ++j;
            const std::size_t digitsA = i, digitsB = j;
            while (i < a.size() && isDigit(a[i]))
                ++i;
            while (j < b.size() && isDigit(b[j]))
                ++j;
            const std::string_view x(a.data() + digitsA, i - digitsA), y(b.data() + digitsB, j - digitsB);
            // With leading zeros skipped, the longer run is the larger number, so runs of any
            // length compare without conversion or overflow: "3" has one digit and "10" two, which
            // gives -1.
            if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
            if (const int c = x.compare(y); c != 0) return c < 0 ? -1 : 1;
            // "007" and "7" get this far with equal values; 2 zeros against 0 puts "7" first.
            const std::size_t zerosA = digitsA - startA, zerosB = digitsB - startB;
            if (zerosA != zerosB) return zerosA < zerosB ? -1 : 1;
            continue;
        }
        // Unsigned, so that bytes from 0x80 up sort after ASCII even where char is signed.
        const auto ca = static_cast<unsigned char>(folded(a[i]));
        const auto cb = static_cast<unsigned char>(folded(b[j]));
        if (ca != cb) return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    const bool restA = i < a.size(), restB = j < b.size();
    return restA == restB ? 0 : (restA ? 1 : -1);
}

} // namespace

void sortGridRows(std::vector<GridRow>& rows, int column, bool numeric, bool descending) {
    if (column < 0) return;
    const auto cell = [column](const GridRow& row) -> const std::string& {
        static const std::string empty;
        const auto c = static_cast<std::size_t>(column);
        // A row with too few cells sorts as if the cell were empty.
        return c < row.cells.size() ? row.cells[c] : empty;
    };
    if (numeric) {
        std::vector<std::pair<double, std::size_t>> keys;
        keys.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            keys.emplace_back(base::readNumber(cell(rows[i])), i);
        // Descending swaps the operands instead of negating the result, which keeps equal keys in
        // their order.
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
        const int c = compareNatural(cell(x), cell(y));
        return descending ? c > 0 : c < 0;
    });
}

} // namespace ponderix::app
