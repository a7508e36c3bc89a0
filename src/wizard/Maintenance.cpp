/*
 * Computes what one maintenance command writes for one size and material: runMaintenance() picks
 * the formula by command number, reads the dimensions with row.v() and returns texts, without
 * touching the family. Section commands work out area and perimeter in mm² and mm and hand them to
 * a Writer, which rounds them and files them under their column numbers. Fields a command does not
 * set stay empty in the result, and the caller leaves those alone. No state is kept between calls.
 */
#include "wizard/Maintenance.h"

#include "base/NumberText.h"
#include "engine/AngleSection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace ponderix::wizard {

namespace {

// π as the section tables were computed with.
constexpr double kPi = 3.14159265358979;
constexpr double kRadToDeg = 57.29577951308238;

// Beyond 2^52 a double has no fraction left to round.
constexpr double kNoFraction = 4503599627370496.0;

double roundDecimal(double value, int decimals, bool halfEven) {
    if (!std::isfinite(value)) return value;
    decimals = std::clamp(decimals, 0, 15);
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    if (!std::isfinite(scaled) || std::abs(scaled) >= kNoFraction) return value;
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    // A decimal half is rarely exact in binary: 2.675 × 100 gives 267.49999999999997. Anything that
    // close to a half stands for the half the decimal text meant.
    const double tolerance = 1e-12 * std::max(1.0, std::abs(scaled));
    double rounded = 0.0;
    if (std::abs(fraction - 0.5) <= tolerance) {
        // With `below` at 267 the half goes to 268, at 266 it stays at 266. For -2.5 `below` is
        // -3, so the even rule gives -2 and the other branch -3.
        if (halfEven)
            rounded = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
        else
            rounded = scaled > 0.0 ? below + 1.0 : below;
    } else {
        rounded = fraction < 0.5 ? below : below + 1.0;
    }
    rounded /= scale;
    return rounded == 0.0 ? 0.0 : rounded; // no "-0"
}

std::string rounded(double value, int decimals) {
    return maintenanceText(roundHalfEven(value, decimals));
}

// The writes of one command, collected in column order.
class Writer {
public:
    void kgm(double massPerMetre, int decimals) { result_.kgm = rounded(massPerMetre, decimals); }
    void column(int k, std::string text) {
        // Sorted after each write, because commands do not always write in column order:
        // commandEqualAngle() writes 12 last. The sort is not stable, so a command must write each
        // column once.
        result_.columns.push_back({k, std::move(text)});
        std::sort(result_.columns.begin(), result_.columns.end(),
                  [](const ColumnText& x, const ColumnText& y) { return x.column < y.column; });
    }
    void column(int k, double value, int decimals) { column(k, rounded(value, decimals)); }
    // "kgm: … Aq: … Am: …" from the texts written, then the additions.
    void summary(int aqColumn, int amColumn, std::initializer_list<std::pair<const char*, int>> more = {}) {
        // Reads the texts already collected, so it has to be called after kgm and the columns; one
        // not yet written shows as "0".
        std::string text =
            "kgm: " + result_.kgm.value_or("0") + " Aq: " + written(aqColumn) + " Am: " + written(amColumn);
        for (const auto& [label, k] : more)
            text.append(" ").append(label).append(": ").append(written(k));
        result_.summary = std::move(text);
    }
    MaintenanceResult& result() { return result_; }

private:
    std::string written(int k) const {
        const std::string* text = result_.column(k);
        return text ? *text : "0";
    }
    MaintenanceResult result_;
};

// Area in mm² and density in kg/dm³ give kg per metre: 1000 mm² at 7.85 is 7.85 kg/m.
double massPerMetre(double area, const MaintenanceRow& row) {
    return area * row.density / 1000.0;
}

// Commands 2 to 7: a section of area A and perimeter U; kgm with 4 decimals, Aq and Am into two columns.
MaintenanceResult simpleSection(double area, double perimeter, int aqColumn, const MaintenanceRow& row) {
    Writer w;
    w.kgm(massPerMetre(area, row), 4);
    // mm² become cm² and mm become m² per metre: a round bar of 20 mm has 314.159 and 62.832,
    // written as 3.1416 and 0.0628.
    w.column(aqColumn, area / 100.0, 4);
    w.column(aqColumn + 1, perimeter / 1000.0, 4);
    return std::move(w.result());
}

// Command 3: the opening angle of a circular segment in degrees from x = (r − h) / r, as arccos computed
// through the arc tangent; 0 from x = 1 on (no segment) and 180 from x = −1 down (the full half circle).
double segmentAngle(double x) {
    // Both ends are cut off before the formula, which would divide by zero at 1 and -1. The result
    // is half the angle at the centre, which the caller doubles: x = 0.5 gives 60, x = 0 gives 90.
    if (!(x < 1.0)) return 0.0; // also a zero radius (x not a number)
    if (x <= -1.0) return 180.0;
    return (std::atan(-x / std::sqrt(1.0 - x * x)) + 2.0 * std::atan(1.0)) * kRadToDeg;
}

MaintenanceResult commandCopyHgw(const MaintenanceRow& row) {
    MaintenanceResult r;
    if (base::readNumber(row.hgw) == 6000.0) r.hgw = row.kgm;
    r.llCheck = "00010";
    return r;
}

MaintenanceResult commandTemperature(const MaintenanceRow& row) {
    MaintenanceResult r;
    // The caller writes this over the stored value, so each run multiplies again: 1.2 becomes 12,
    // then 120. The summary shows the value before scaling.
    r.columns.push_back({18, maintenanceText(10.0 * row.v(18))});
    r.summary = "dWX_cm_mm: " + maintenanceText(row.v(18));
    return r;
}

MaintenanceResult commandISection(const MaintenanceRow& row) {
    const double h = row.v(1), b = row.v(2), s = row.v(3), t = row.v(4), r = row.v(5);
    const double hi = h - 2 * t;
    // Flange outer faces, flange edges, inner flange faces, web sides and four quarter-circle
    // fillets. With h = b = 100, s = 6, t = 10, r = 12 the perimeter is 567.398 and the area below
    // 2603.611, so Aq is 26.036.
    const double U = 2 * b + 4 * t + 2 * (b - 2 * r - s) + 2 * (hi - 2 * r) + 2 * kPi * r;
    const double A = 2 * b * t + s * hi + (4 * r * r - kPi * 4 * r * r / 4);
    Writer w;
    w.column(6, maintenanceText(hi));
    w.column(7, U, 3);
    w.column(8, A / 100.0, 3);
    w.column(9, U / 1000.0, 3);
    w.kgm(massPerMetre(A, row), 3);
    w.summary(8, 9);
    return std::move(w.result());
}

// Commands 11 and 12: a hollow section with outer corner radius ro and inner ri.
MaintenanceResult hollowSection(double h, double b, double t, double ro, double ri, int uColumn,
                                const MaintenanceRow& row) {
    const double U = 2 * (b - 2 * ro) + 2 * (h - 2 * ro) + 2 * kPi * ro;
    // Outer rectangle less inner rectangle, less what the outer corners lose, plus the same at the
    // inner corners. For h = b = 100, t = 5, ro = 10, ri = 5 that is 1900 - 85.841 + 21.460 =
    // 1835.619.
    const double A =
        b * h - (b - 2 * t) * (h - 2 * t) - (4 * ro * ro - kPi * ro * ro) + (4 * ri * ri - kPi * ri * ri);
    Writer w;
    w.column(uColumn, U, 3);
    w.column(uColumn + 1, A / 100.0, 3);
    w.column(uColumn + 2, U / 1000.0, 3);
    w.kgm(massPerMetre(A, row), 3);
    // Derived from the mass text just written, so kgm() has to come first; the optional is empty
    // before it.
    w.result().hgw = maintenanceText(roundCommercial(base::readNumber(*w.result().kgm)));
    w.summary(uColumn + 1, uColumn + 2);
    return std::move(w.result());
}

MaintenanceResult commandUnequalAngle(const MaintenanceRow& row) {
    const double b = row.v(1), a = row.v(2), t = row.v(3), r1 = row.v(4), r2 = row.v(5);
    const engine::AngleSection s = engine::angleSection(a, b, t, r1, r2);
    Writer w;
    w.kgm(massPerMetre(s.area, row), 4);
    w.column(6, s.perimeter, 2);
    w.column(7, s.area / 100.0, 3);
    w.column(8, s.perimeter / 1000.0, 3);
    w.column(9, s.aboutLegA / 1e4, 3);
    w.column(10, s.aboutLegB / 1e4, 3);
    // Columns 13 and 14 are rescaled from the stored values, not derived from the section, so a
    // second run scales them again.
    w.column(13, 10.0 * row.v(13), 2);
    w.column(14, 10.0 * row.v(14), 2);
    w.column(15, s.alongB, 2);
    w.column(16, s.alongA, 2);
    w.summary(7, 8, {{"Iy", 9}, {"Iz", 10}, {"ey", 15}, {"ez", 16}});
    return std::move(w.result());
}

MaintenanceResult commandEqualAngle(const MaintenanceRow& row) {
    const double a = row.v(1), t = row.v(2), r1 = row.v(3), r2 = row.v(4);
    const engine::AngleSection s = engine::angleSection(a, a, t, r1, r2);
    Writer w;
    w.kgm(massPerMetre(s.area, row), 4);
    w.column(5, s.perimeter, 2);
    w.column(6, s.area / 100.0, 3);
    w.column(7, s.perimeter / 1000.0, 3);
    w.column(8, s.alongB, 2);
    for (const int k : {9, 10, 11, 14, 16, 18})
        w.column(k, 10.0 * row.v(k), 2);
    w.column(12, s.aboutLegA / 1e4, 3);
    w.summary(6, 7, {{"Iyz", 12}, {"eyz", 8}});
    return std::move(w.result());
}

} // namespace

double MaintenanceRow::v(int k) const {
    // A column the family lacks reads as 0, so formulas need no bounds checks of their own.
    if (k < 0 || static_cast<std::size_t>(k) >= values.size()) return 0.0;
    const double value = values[static_cast<std::size_t>(k)];
    return std::isfinite(value) ? value : 0.0;
}

const std::string* MaintenanceResult::column(int k) const {
    for (const ColumnText& c : columns)
        if (c.column == k) return &c.text;
    return nullptr;
}

double roundHalfEven(double value, int decimals) {
    return roundDecimal(value, decimals, true);
}

double roundHalfAway(double value, int decimals) {
    return roundDecimal(value, decimals, false);
}

double roundCommercial(double value) {
    const double magnitude = std::abs(value);
    // The size of the value sets the decimals: 14.4096 becomes 14.41, 45.25 becomes 45.3 and 120.5
    // becomes 121.
    return roundHalfAway(value, magnitude < 20.0 ? 2 : magnitude < 100.0 ? 1 : 0);
}

std::string maintenanceText(double value) {
    return base::formatNumber(value); // "0" for a value that is not finite
}

bool maintenanceShowsSummary(int command) {
    return command == 8 || command == 9 || command == 10 || command == 11 || command == 12 || command == 14;
}

MaintenanceResult runMaintenance(int command, const MaintenanceRow& row) {
    switch (command) {
    case 1:
        return commandCopyHgw(row);
    case 2: { // tube: wall s, inner diameter d
        const double s = row.v(2), d = row.v(3), D = d + 2 * s;
        return simpleSection(kPi / 4 * (D * D - d * d), kPi * D, 4, row);
    }
    case 3: { // circular segment: chord s, height h, radius r
        const double s = row.v(1), h = row.v(2), r = row.v(3);
        // The area is the sector less the triangle. A half circle shows it: s = 20, h = r = 10
        // give alpha 90, arc 31.416 and area 157.08.
        const double alpha = segmentAngle((r - h) / r);
        const double arc = kPi * r * 2 * alpha / 180;
        return simpleSection((r * (arc - s) + s * h) / 2, arc + s, 4, row);
    }
    case 4: { // round bar
        const double d = row.v(1);
        return simpleSection(kPi / 4 * d * d, kPi * d, 3, row);
    }
    case 5: { // hexagon across flats s, side a
        const double s = row.v(1);
        // Side a is s times tan 30°, and six triangles of height s / 2 make the area: s = 20 gives
        // a = 11.547 and 346.41 mm².
        const double a = s / std::cos(30 * kPi / 180) * std::sin(30 * kPi / 180);
        return simpleSection(6 * a * s / 4, 6 * a, 4, row);
    }
    case 6: { // flat bar
        const double b = row.v(1), t = row.v(2);
        return simpleSection(b * t, 2 * b + 2 * t, 4, row);
    }
    case 7: { // square bar
        const double a = row.v(1);
        return simpleSection(a * a, 4 * a, 3, row);
    }
    case 8:
        return commandUnequalAngle(row);
    case 9:
        return commandTemperature(row);
    case 10:
        return commandISection(row);
    case 11:
        return hollowSection(row.v(1), row.v(2), row.v(3), row.v(6), row.v(7), 8, row);
    case 12:
        return hollowSection(row.v(1), row.v(1), row.v(2), row.v(4), row.v(5), 6, row);
    case 13: {
        MaintenanceResult r;
        r.hgw = maintenanceText(roundCommercial(base::readNumber(row.kgm)));
        return r;
    }
    case 14:
        return commandEqualAngle(row);
    default:
        // An unknown number gives an empty result, so the caller writes no field.
        return {};
    }
}

} // namespace ponderix::wizard
