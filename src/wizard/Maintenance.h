#pragma once
// The fourteen maintenance commands of the combination editor: each recomputes the mass per metre and
// cross-section properties of one size from its dimension columns and says which texts it writes into
// the combination (`kgm`, `hgw`, `ll_check`) and into which columns of the size row.
//
// The commands assume the column layout of the families they were made for (for example the I-section
// command reads h, b, s, t, r from columns 1 to 5 and writes the inner height into column 6); they do not
// check the family's columns. All lengths are in mm, areas in mm²; the cross-section area is written as
// Aq = A / 100 (cm²), the surface per metre as Am = U / 1000 (m²/m) and the mass per metre as
// kgm = A × ρ / 1000 with ρ in kg/dm³. Values are rounded to the command's decimals with halves to the
// even digit and written as decimal text with "." and no trailing zeros ("3.77", "0.194"); the commercial
// mass is rounded with halves away from zero to 2 decimals below 20, 1 decimal below 100 and whole
// numbers from 100 on. An empty or non-numeric value counts as 0; a result that is not a finite number
// (a section of zero area has no centroid) is written as "0".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::wizard {

inline constexpr int kMaintenanceCommandCount = 14;
// Steel, kg/dm³: the density the commands compute the mass per metre with unless told otherwise.
inline constexpr double kSteelDensity = 7.85;

// One size as the commands read it.
struct MaintenanceRow {
    std::vector<double> values; // values[k] = v(k), the value of column k; values[0] is not used
    std::string kgm;            // the combination's `kgm` (read by commands 1 and 13)
    std::string hgw;            // the combination's `hgw` (read by command 1)
    double density = kSteelDensity;

    // v(k): 0 for a column the row does not have.
    double v(int k) const;
};

struct ColumnText {
    int column = 0; // column k of the size row
    std::string text;
    bool operator==(const ColumnText&) const = default;
};

// What one command writes for one size; a field left empty is not written.
struct MaintenanceResult {
    std::optional<std::string> kgm;
    std::optional<std::string> hgw;
    std::optional<std::string> llCheck;
    std::vector<ColumnText> columns; // in column order
    // The text the command shows for the first size ("" for the commands that show nothing): "kgm: …
    // Aq: … Am: …" with the additions of the command, or for command 9 the first value before conversion.
    std::string summary;

    // The text written into column k, or nothing.
    const std::string* column(int k) const;
};

// Runs command 1..14 on one size. Any other number writes nothing.
MaintenanceResult runMaintenance(int command, const MaintenanceRow& row);

// Whether command 1..14 shows its summary for the first size.
bool maintenanceShowsSummary(int command);

// Rounding of the commands: to `decimals` decimals with a decimal half going to the even digit. A value
// that is a decimal half only up to the representation error of a double (2.675 is stored as
// 2.67499999…) counts as the half it stands for. Non-finite values are returned as they are.
double roundHalfEven(double value, int decimals);
// Rounding to `decimals` decimals with a decimal half going away from zero (same half detection).
double roundHalfAway(double value, int decimals);
// The commercial mass of a mass per metre: halves away from zero to 2 decimals below 20, to 1 decimal
// from 20 to below 100, to whole numbers from 100 on (by magnitude).
double roundCommercial(double value);

// A command's number as written: "." as separator, a "0" before a leading ".", no trailing zeros;
// a value that is not finite as "0".
std::string maintenanceText(double value);

} // namespace ponderix::wizard
