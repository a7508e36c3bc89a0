#pragma once
// The value finder: every size of every family of the table categories whose technical value of a chosen
// kind (cross-section area, surface per metre, …) lies within a tolerance around a value, with its
// deviation and how close it is.
//
// A value type searches the information columns whose type code belongs to it; standard profiles have a
// few more codes for some types (their across-flats and principal-axis columns).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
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

// The hits in the order the finder lists them: the categories 2, 3, 5, 6, 7, their families, columns and
// sizes in order, then sorted by deviation (stably). Nothing for a value of 0.
std::vector<ValueHit> findValues(const storage::DataSet& data, int valueType, double value, double tolerance,
                                 int decimals);

// findValues for a window that searches again and again: the memory of a search (the hits and what
// sorting them needs, tens of megabytes at the largest) is kept for the next one, which so does without
// asking the system for fresh memory.
class ValueSearch {
public:
    // Searches as findValues does; the hits stay until the next search.
    const std::vector<ValueHit>& find(const storage::DataSet& data, int valueType, double value,
                                      double tolerance, int decimals);
    const std::vector<ValueHit>& hits() const { return hits_; }
    // No hits (the memory stays for the next search).
    void clear() { hits_.clear(); }
    // The hits, leaving none.
    std::vector<ValueHit> takeHits() { return std::move(hits_); }

private:
    void makeKeys(int decimals);
    void sortByDeviation(int decimals);

    std::vector<ValueHit> found_; // in search order
    std::vector<ValueHit> hits_;  // sorted
    std::vector<std::vector<ValueHit>> byColumn_;
    std::vector<int> columns_;
    std::vector<std::uint64_t> keys_, keysNext_;
    std::vector<std::uint32_t> order_, orderNext_;
};

// The row the grid brings into view: the first exact hit, else the first of the tenth band, else the
// first of the half band, else 0.
int focusHit(const std::vector<ValueHit>& hits);

} // namespace ponderix::engine
