// Areas of the area calculator's figures.
//
// Each figure reads its entries through an EntryReader (lengths in metres, angles and the number of
// corners as typed), runs its zero checks (incomplete) and its plausibility checks (impossible, the first
// failing check decides) and returns the area. The segment and the polygons are the shapes the prismatic
// bodies of types 12, 24 and 25 extrude, computed by the same pieces.

#include "engine/mdl_KTR_CalcArea.h"

#include "engine/FormulaParts.h"
#include "engine/SectionShapes.h"
#include "engine/mdl_KTR_Functions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ponderix::mdl_KTR_CalcArea {

namespace {

using engine::EntryReader;
using engine::Outcome;
using engine::PairChoice;
using engine::sq;
using mdl_KTR_Functions::kPi;
using mdl_KTR_Functions::kPiQuarter;

AreaResult success(double area) {
    AreaResult r;
    r.area = area;
    return r;
}
AreaResult incomplete() {
    AreaResult r;
    r.outcome = Outcome::incomplete();
    return r;
}
AreaResult impossible(int entry) {
    AreaResult r;
    r.outcome = Outcome::impossible(entry);
    return r;
}

// 0: rectangle a × b; 3: parallelogram, base a and height b.
AreaResult rectangle(const EntryReader& in) {
    return success(in.length(0) * in.length(1));
}

// 1: rectangular frame, outer a × b, frame width s.
AreaResult frame(const EntryReader& in) {
    const double a = in.length(0), b = in.length(1), s = in.length(2);
    if (a == 0 || b == 0 || s == 0) return incomplete();
    if (a <= 2 * s || 2 * s > b) return impossible(2);
    return success(a * b - (a - 2 * s) * (b - 2 * s));
}

// 2: trapezoid, bases a1 > a2, height h.
AreaResult trapezoid(const EntryReader& in) {
    const double a1 = in.length(0), a2 = in.length(1), h = in.length(2);
    if (a1 == 0) return incomplete();
    if (a1 <= a2) return impossible(1);
    return success((a1 + a2) / 2 * h);
}

// 4: triangle, base a and height h.
AreaResult triangle(const EntryReader& in) {
    return success(in.length(0) * in.length(1) / 2);
}

// 5: isosceles triangle, legs s and base a.
AreaResult isosceles(const EntryReader& in) {
    const double s = in.length(0), a = in.length(1);
    if (s == 0 || a == 0) return incomplete();
    const double q = 4 * s * s - a * a;
    if (q <= 0) return impossible(1);
    return success(0.25 * a * std::sqrt(q));
}

// 6: equilateral triangle of side a.
AreaResult equilateral(const EntryReader& in) {
    return success(0.25 * sq(in.length(0)) * std::sqrt(3.0));
}

// 7: right isosceles triangle of leg a.
AreaResult rightIsosceles(const EntryReader& in) {
    return success(sq(in.length(0)) / 2);
}

// 8: circle of diameter d.
AreaResult circle(const EntryReader& in) {
    const double d = in.length(0);
    if (d == 0) return incomplete();
    return success(kPiQuarter * d * d);
}

// The ring of outer diameter D and width s (entries 0 and 1), for figures 9 and 10.
std::optional<double> ringArea(double D, double s) {
    if (D <= 2 * s) return std::nullopt;
    return kPiQuarter * D * D - kPiQuarter * sq(D - 2 * s);
}

// 9: annulus.
AreaResult annulus(const EntryReader& in) {
    const double D = in.length(0);
    if (D == 0) return incomplete();
    const auto ring = ringArea(D, in.length(1));
    if (!ring) return impossible(1);
    return success(*ring);
}

// 10: annulus less a cut-out of angle α.
AreaResult annulusCutOut(const EntryReader& in) {
    const double D = in.length(0), alpha = in.plain(2);
    if (D == 0) return incomplete();
    const auto ring = ringArea(D, in.length(1));
    if (!ring) return impossible(1);
    if (alpha >= 360) return impossible(2);
    return success(*ring / (360 / (360 - alpha)));
}

// 11: semicircle of diameter d.
AreaResult semicircle(const EntryReader& in) {
    const double d = in.length(0);
    if (d == 0) return incomplete();
    return success(kPiQuarter * d * d / 2);
}

// 12: circular segment of height h on a circle of diameter d.
AreaResult segment(const EntryReader& in) {
    const double d = in.length(0), h = in.length(1);
    if (d == 0) return incomplete();
    const double r = d / 2;
    if (h >= r) return impossible(1);
    return success(engine::circularSegmentShape(r, h).area);
}

// 13: circular sector of radius r and angle α.
AreaResult sector(const EntryReader& in) {
    const double r = in.length(0), alpha = in.plain(1);
    if (alpha == 0) return incomplete();
    if (alpha >= 360) return impossible(1);
    return success(kPiQuarter * sq(2 * r) * alpha / 360);
}

// 14: fillet, the square r × r less a quarter circle of radius r.
AreaResult fillet(const EntryReader& in) {
    const double r = in.length(0);
    return success(r * r - kPi * r * r / 4);
}

// 15: ellipse of full axes a and b.
AreaResult ellipse(const EntryReader& in) {
    return success(kPi * in.length(0) * in.length(1) / 4);
}

// 16: slot, overall length a over both rounded ends, width b.
AreaResult slot(const EntryReader& in) {
    const double a = in.length(0), b = in.length(1);
    if (a == 0 || b == 0) return incomplete();
    if (b >= a) return impossible(1);
    return success((a - b) * b + kPiQuarter * b * b);
}

// 17: rectangle with one semicircular end, overall length a, width b.
AreaResult halfSlot(const EntryReader& in) {
    const double a = in.length(0), b = in.length(1);
    if (a == 0 || b == 0) return incomplete();
    if (b >= a) return impossible(1);
    return success((a - b / 2) * b + kPiQuarter * b * b / 2);
}

// The radius of a polygon figure that was not typed, in entry units.
void writeBackRadius(const EntryReader& in, const engine::RegularPolygon& p, AreaResult& r) {
    if (in.pair() == PairChoice::First) r.writeBack[2] = in.toEntryUnit(p.du / 2);
    if (in.pair() == PairChoice::Second) r.writeBack[1] = in.toEntryUnit(p.di / 2);
}

// 18: regular polygon of n corners (rounded down), radii ri and ru.
AreaResult polygon(const EntryReader& in) {
    const double n = std::floor(in.plain(0));
    if (!(n >= 3)) return incomplete();
    const engine::RegularPolygon p = engine::readRegularPolygon(in, n);
    AreaResult r = success(p.area());
    writeBackRadius(in, p, r);
    return r;
}

// 19: regular polygon ring of wall s.
AreaResult polygonRing(const EntryReader& in) {
    const double n = std::floor(in.plain(0));
    const double s = in.length(3);
    if (!(n >= 3)) return incomplete();
    const engine::RegularPolygon p = engine::readRegularPolygon(in, n);
    if (s >= p.di / 2) return impossible(3);
    const double area = engine::polygonRing(p, s).area();
    // With both radii as stored, a circumscribed radius too small for the inscribed one can leave the
    // outer polygon smaller than the inner one; that has no area.
    if (in.pair() == PairChoice::Both && area < 0) return impossible(2);
    AreaResult r = success(area);
    writeBackRadius(in, p, r);
    return r;
}

using FigureFunction = AreaResult (*)(const EntryReader&);

constexpr std::array<FigureFunction, kFigureCount> kFigures = {
    rectangle,      frame,   trapezoid, rectangle,     triangle,   isosceles,   equilateral,
    rightIsosceles, circle,  annulus,   annulusCutOut, semicircle, segment,     sector,
    fillet,         ellipse, slot,      halfSlot,      polygon,    polygonRing,
};

} // namespace

AreaResult calcArea(int figure, const FigureValues& values, int altChoice, double lengthFactor) {
    if (figure < 0 || figure >= kFigureCount) return incomplete();
    engine::FormulaInput input;
    std::copy(values.begin(), values.end(), input.entries.begin());
    input.altChoice = altChoice;
    input.lengthFactor = lengthFactor;
    AreaResult r = kFigures[static_cast<std::size_t>(figure)](EntryReader(input));
    // an area or a derived radius beyond a double is blamed on the entry out of range
    const bool finite = std::isfinite(r.area) && std::all_of(r.writeBack.begin(), r.writeBack.end(),
                                                             [](auto& w) { return !w || std::isfinite(*w); });
    if (r.outcome.kind == engine::OutcomeKind::Success && !finite)
        return impossible(engine::entryOutOfRange(input, kFigureEntryCount));
    return r;
}

} // namespace ponderix::mdl_KTR_CalcArea
