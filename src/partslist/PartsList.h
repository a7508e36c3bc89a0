#pragma once
// The parts list: entries of calculated parts with their 45 stored fields (all text, as in the file),
// the project lines and the state of the list's file.
//
// Per-piece values are held in fixed base units (volume m³, mass g, surface m², price in the base
// currency); the grid converts them for display. The three consistency flags and the resolved type
// position of an entry are derived again on every grid build (PartsListGrid.h) and never stored.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::partslist {

inline constexpr int kMaxEntries = 4999;
inline constexpr int kFieldCount = 45;
inline constexpr int kProjectLineCount = 6;
inline constexpr int kDimensionCount = 8;

// Field numbers of an entry (its position in a file row).
namespace field {
inline constexpr int kId = 0;
inline constexpr int kPos = 1;
inline constexpr int kStck = 2;
inline constexpr int kSachnr = 3;
inline constexpr int kBenennung = 4;
inline constexpr int kHauswahl = 5;
inline constexpr int kAuswahl = 6;
inline constexpr int kMatico = 7;
inline constexpr int kMatbez = 8;
inline constexpr int kRho = 9;
// The k-th dimension (k = 1..8): value, unit symbol and unit type.
constexpr int mass(int k) {
    return 10 + 3 * (k - 1);
}
constexpr int unit(int k) {
    return 11 + 3 * (k - 1);
}
constexpr int unittyp(int k) {
    return 12 + 3 * (k - 1);
}
inline constexpr int kErp = 34;
inline constexpr int kVe = 35;
inline constexpr int kMe = 36;
inline constexpr int kPrice = 37;
inline constexpr int kPriceunittyp = 38;
inline constexpr int kPe = 39;
inline constexpr int kBem = 40;
inline constexpr int kAuswahlbez = 41;
inline constexpr int kHgIco = 42;
inline constexpr int kAe = 43;
inline constexpr int kSurfaceIco = 44;
} // namespace field

// The key of field `number` ("id", "pos", …, "mass1", "unit1", "unittyp1", …, "surface_ico").
std::string_view fieldKey(int number);

// The six project lines, in file order.
enum class ProjectLine { Project, ProjectNumber, DrawingNumber, Position, PersonInCharge, Remarks };

struct PartsListEntry {
    std::array<std::string, kFieldCount> fields;
    // Derived on every grid build.
    int typePosition = 0;  // categories 0, 1, 4: the type index; else the family's position, -1 none
    char editable = '1';   // '1' can be loaded back, '0' gone from the data tables, '2' inactive
    char erpcheck = '1';   // '0' the data table's ERP number differs
    char pricecheck = '1'; // '0' the data table's price or price unit differs

    std::string& operator[](int number) { return fields[static_cast<std::size_t>(number)]; }
    const std::string& operator[](int number) const { return fields[static_cast<std::size_t>(number)]; }
    int category() const;
    double quantity() const;

    bool operator==(const PartsListEntry&) const = default;
};

class PartsList {
public:
    std::vector<PartsListEntry> entries; // entry k (1..n) at index k - 1; its `id` is k
    std::array<std::string, kProjectLineCount> project;
    std::string path;         // empty for a new list
    bool unsaved = false;     // changed since it was opened or saved
    bool heldByOther = false; // read-only: another workstation holds it, or no lock can be made beside it
    // The number of entry lines of the file when it held more than kMaxEntries (only the first ones were
    // loaded); 0 otherwise. Such a list is never written back under its own path.
    int truncatedFrom = 0;
    int current = 0; // the current entry (1..n), 0 none

    int count() const { return static_cast<int>(entries.size()); }
    bool full() const { return count() >= kMaxEntries; }
    std::string& projectLine(ProjectLine line) { return project[static_cast<std::size_t>(line)]; }
    const std::string& projectLine(ProjectLine line) const { return project[static_cast<std::size_t>(line)]; }
    // The part of the path after the last "\" or "/" ("" for a new list).
    std::string fileName() const;
    // Entry k (1..n); nullptr for any other number.
    PartsListEntry* entry(int number);
    const PartsListEntry* entry(int number) const;

    // A new, empty list: no entries and no path; the project lines empty except the person in charge,
    // preset with `userName`.
    static PartsList newList(std::string_view userName);

    // Appends an entry (its `id` becomes n + 1) unless the list is full; the new entry's number, or 0.
    int append(PartsListEntry entry);
    // Numbers the entries 1..n in their order.
    void renumber();

    bool operator==(const PartsList&) const = default;
};

} // namespace ponderix::partslist
