#pragma once
// The value finder: every size of every family of the table categories whose technical value of a chosen
// kind (cross-section area, surface per metre, …) lies within a tolerance around a value, with its
// deviation and how close it is.
//
// A value type searches the information columns whose type code belongs to it; standard profiles have a
// few more codes for some types (their across-flats and principal-axis columns).

#include <filesystem>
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
enum class HitBand { None, Half, Tenth, Exact };

struct ValueHit {
    int category = 0;
    int family = 0; // index in the category's list
    int size = 0;   // index of the size row
    std::string familyName, sizeName, symbol;
    double value = 0.0;
    double deviation = 0.0; // (value / v − 1) × 100, rounded to the result decimals, then to 8 decimals
    HitBand band = HitBand::None;
};

// The hits in the order the finder lists them: the categories 2, 3, 5, 6, 7, their families, columns and
// sizes in order, then sorted by deviation (stably). Nothing for a value of 0.
std::vector<ValueHit> findValues(const storage::DataSet& data, int valueType, double value, double tolerance,
                                 int decimals);

// The row the grid brings into view: the first exact hit, else the first of the tenth band, else the
// first of the half band, else 0.
int focusHit(const std::vector<ValueHit>& hits);

} // namespace ponderix::engine
