#pragma once
// The value finder: every size of every family of the table categories whose technical value of a chosen
// kind (cross-section area, surface per metre, …) lies within a tolerance around a value, with its
// deviation and how close it is.
//
// A value type searches the information columns whose type code belongs to it; standard profiles have a
// few more codes for some types (their across-flats and principal-axis columns).

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::storage {
class DataSet;
} // namespace ponderix::storage

namespace ponderix::engine {

// A row of the value type table ("vftyp.rdb" of the language folder). Rows named "." are not offered.
struct ValueType {
    int code = 0;
    std::string name, symbol, unit;
    bool operator==(const ValueType&) const = default;
};

// The information types of the family columns ("wiztyp.rdb" of the language folder) have the same layout.
using InfoType = ValueType;

// Reads a value type (or information type) table; false (message through `asker`) when it cannot be
// read. The row number is the code.
bool readValueTypes(const std::filesystem::path& path, std::vector<ValueType>& types, base::Asker& asker);

// Whether an information column of type `code` (compared as text after trimming blanks) holds values of
// value type `valueType` in `category`.
bool codeBelongs(int valueType, int category, std::string_view code);

// The tolerance around the search value: the leading one given, the other computed from it (rounded to 8
// decimals). A search value of 0 gives no search: absolute 0.
struct ValueTolerance {
    double percent = 0.0;
    double absolute = 0.0;
};
ValueTolerance resolveTolerance(double value, double percent, double absolute, bool percentLeading);

// How close a hit is: within half, a tenth of the tolerance, or exactly the value.
enum class HitBand : std::uint8_t { None, Half, Tenth, Exact };

// A hit as the search makes it: where it is (indices into the data set) and how close. No texts: a search
// may find hundreds of thousands of sizes, of which a window shows a screenful; hitTexts() gives the texts
// of the hits that are shown.
struct ValueHit {
    double value = 0.0;
    double deviation = 0.0; // (value / v − 1) × 100, rounded to the result decimals, then to 8 decimals
    int family = 0;         // index in the category's list
    int column = 0;         // index of the information column
    int size = 0;           // index of the size row
    std::uint8_t category = 0;
    HitBand band = HitBand::None;
};

// The texts of a hit: its family's designation, the size's designation (cell 0) and the column's symbol.
struct HitTexts {
    std::string familyName, sizeName, symbol;
};
HitTexts hitTexts(const storage::DataSet& data, const ValueHit& hit);

// A search of the value finder and its hits, in the order the finder lists them: the categories 2, 3, 5,
// 6, 7, their families, columns and sizes in order, then sorted by deviation (stably). A window that
// searches again and again keeps one: the memory of a search (the hits and what sorting them needs, tens
// of megabytes at the largest) stays for the next, which so does without asking the system for fresh
// memory. The hits stay where the search put them; the finder's order is a list of their indices, and
// the row to bring into view is found with the sorting.
class ValueSearch {
public:
    // Searches `valueType` around `value` ± `tolerance`, deviations rounded to `decimals`; nothing for a
    // value of 0. The hits stay until the next search.
    void find(const storage::DataSet& data, int valueType, double value, double tolerance, int decimals);
    // The hits of the last search in the finder's order.
    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    const ValueHit& operator[](std::size_t k) const { return found_[order_[k]]; }
    // The row the grid brings into view: the first exact hit, else the first of the tenth band, else the
    // first of the half band, else 0.
    int focus() const { return focus_; }
    // No hits (the memory stays for the next search).
    void clear();

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ValueHit;
        using difference_type = std::ptrdiff_t;
        using pointer = const ValueHit*;
        using reference = const ValueHit&;

        const_iterator() = default;
        const ValueHit& operator*() const { return (*search_)[k_]; }
        const ValueHit* operator->() const { return &(*search_)[k_]; }
        const_iterator& operator++() {
            ++k_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++k_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return k_ == other.k_; }

    private:
        friend class ValueSearch;
        const_iterator(const ValueSearch* search, std::size_t k) : search_(search), k_(k) {}
        const ValueSearch* search_ = nullptr;
        std::size_t k_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    // The hits in search order, in blocks that stay where they are once filled: a single array growing
    // by doubling would copy every hit found so far and touch twice their memory. Block b holds
    // kFirst · 2^b hits, so a few blocks hold any search.
    class FoundHits {
    public:
        void clear();
        void push(const ValueHit& hit) {
            if (size_ == end_) nextBlock();
            blocks_[block_].push_back(hit);
            ++size_;
            best_ = std::max(best_, hit.band);
        }
        std::size_t size() const { return size_; }
        // The closest band of any hit.
        HitBand best() const { return best_; }
        const ValueHit& operator[](std::size_t k) const {
            const std::size_t b = static_cast<std::size_t>(std::bit_width(k / kFirst + 1)) - 1;
            return blocks_[b][k - kFirst * ((std::size_t{1} << b) - 1)];
        }
        // Calls visit(k, hit) for every hit in order.
        template <typename Visit> void forEach(Visit visit) const {
            std::size_t k = 0;
            for (std::size_t b = 0; b < blocks_.size() && k < size_; ++b)
                for (const ValueHit& hit : blocks_[b])
                    visit(k++, hit);
        }

    private:
        static constexpr std::size_t kFirst = std::size_t{1} << 14;
        void nextBlock();

        std::vector<std::vector<ValueHit>> blocks_; // kept when cleared
        std::size_t size_ = 0;
        std::size_t end_ = 0;   // the hits the blocks up to block_ hold
        std::size_t block_ = 0; // the block filled now
        HitBand best_ = HitBand::None;
    };

    std::uint64_t makeKeys(int decimals);
    // Sorts the hits into order_ and finds focus_.
    void sortByDeviation(int decimals);
    void findFocus();

    FoundHits found_;
    std::vector<std::uint32_t> order_; // the finder's order: indices into found_
    int focus_ = 0;
    std::vector<int> columns_;
    std::vector<std::uint64_t> keys_, keysNext_;
    std::vector<std::uint32_t> orderNext_;
    std::vector<std::uint32_t> slots_;
};

// A search as a whole: its hits, for a caller that searches once.
ValueSearch findValues(const storage::DataSet& data, int valueType, double value, double tolerance,
                       int decimals);

} // namespace ponderix::engine
