// Cross-section formulas of the prismatic bodies.
//
// Every mode reads its entries through an EntryReader (length entries converted to metres with the factor
// of the length entry unit, angles and the number of corners used as typed), runs the zero checks
// ("incomplete") and the plausibility checks ("impossible", first failing check decides), and on success
// returns the result vector in base units together with area × length as volume, the total surface and
// the length of the body. Derived entries (wall of a tube, the other width of a hexagon, the other radius
// of a polygon, the whole number of corners) are handed back in entry units and only on success.

#include "engine/mdl_KTR_CalcTrans.h"

#include "engine/AngleSection.h"
#include "engine/FormulaParts.h"
#include "engine/SectionShapes.h"
#include "engine/mdl_KTR_Functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace ponderix::mdl_KTR_CalcTrans {

namespace {

using engine::FormulaInput;
using engine::FormulaResult;
using engine::Outcome;
using mdl_KTR_Functions::atand;
using mdl_KTR_Functions::cosd;
using mdl_KTR_Functions::kPi;
using mdl_KTR_Functions::kPiQuarter;
using mdl_KTR_Functions::kTwoPi;
using mdl_KTR_Functions::sind;

using engine::cube;
using engine::EntryReader;
using engine::PairChoice;

using engine::impossible;
using engine::incomplete;

// A successful section: area A, body length L, total surface S and the result vector R0, R1, ...
FormulaResult success(double area, double length, double surface, std::initializer_list<double> results) {
    FormulaResult r;
    r.outcome = Outcome::success();
    std::copy(results.begin(), results.end(), r.results.begin());
    r.volume = area * length;
    r.surface = surface;
    r.bodyLength = length;
    return r;
}

// Centroid distance Σ(A·x) / A of a composed section. For dimensions inside the accepted range the area
// is never 0; a zero area can only come from dimensions outside it (for example a negative thickness
// read from a file) and then gives 0 instead of a division by zero.
double centroid(double moment, double area) {
    return area == 0.0 ? 0.0 : moment / area;
}

// Type 0: rectangle (cuboid).
FormulaResult rectangle(const EntryReader& in) {
    const double a = in.length(0), b = in.length(1), L = in.length(2);
    const double A = a * b;
    const double U = 2 * a + 2 * b;
    const double S = 2 * a * b + U * L;
    const double d = std::sqrt(a * a + b * b);
    return success(A, L, S,
                   {A, U * L, S, d, U, b / 2, a / 2, a * b * b * b / 12, a * a * a * b / 12, a * b * b / 6,
                    a * a * b / 6});
}

// Type 1: square.
FormulaResult square(const EntryReader& in) {
    const double a = in.length(0), L = in.length(1);
    const double A = a * a;
    const double U = 4 * a;
    const double S = 2 * a * a + 4 * a * L;
    const double d = std::sqrt(2.0) * a;
    const double a3 = a * a * a, a4 = a3 * a;
    return success(A, L, S,
                   {A, 4 * a * L, S, d, U, a / 2, a4 / 12, a3 / 6, 0.14 * a4, 0.208 * a3, 0.289 * a});
}

// Type 2: square with a round bore.
FormulaResult squareWithBore(const EntryReader& in) {
    const double a = in.length(0), d = in.length(1), L = in.length(2);
    if (a == 0) return incomplete();
    if (a <= d) return impossible(1);
    const double A = a * a - kPiQuarter * d * d;
    const double S = 2 * A + 4 * a * L + kPi * d * L;
    const double a4 = a * a * a * a, d4 = d * d * d * d;
    const double twiceI = a4 / 3 - kPi * d4 / 16; // (a⁴/12 − π d⁴/64) × 4
    const double diagonal = std::sqrt(2.0) * a;
    return success(A, L, S,
                   {A, 4 * a * L, kPi * d * L, S, diagonal, (a - d) / 2, (diagonal - d) / 2, 4 * a, kPi * d,
                    a / 2, twiceI / 4, twiceI / 2 / a});
}

// Type 3: isosceles trapezoid.
FormulaResult trapezoid(const EntryReader& in) {
    const double a1 = in.length(0), a2 = in.length(1), h = in.length(2), L = in.length(3);
    if (a1 == 0) return incomplete();
    if (a1 <= a2) return impossible(1);
    const double A = (a1 + a2) / 2 * h;
    const double c = (a1 - a2) / 2;
    const double s = std::sqrt(c * c + h * h);
    const double alpha = atand(h / c);
    const double U = a1 + a2 + 2 * s;
    // 2 a2 + 2c = a1 + a2 and 3 a2 + 4c = 2 a1 + a2 are positive for every accepted pair of bases; they
    // can only vanish for a negative short base read from a file.
    const double sumBases = 2 * a2 + 2 * c;
    const double sumForModulus = 3 * a2 + 2 * (2 * c);
    const double e1 = h - centroid(h / 3 * (3 * a2 + 4 * c), sumBases);
    const double e2 = a1 / 2;
    const double shape = 6 * a2 * a2 + 6 * a2 * (2 * c) + (2 * c) * (2 * c);
    const double I1 = centroid(shape, 36 * sumBases) * h * h * h;
    const double quartic = a1 * a1 * a1 * a1 - a2 * a2 * a2 * a2;
    const double I2 = h * quartic / (48 * (a1 - a2));
    const double W1 = centroid(shape, 12 * sumForModulus) * h * h;
    const double W2 = h * quartic / (24 * a1 * (a1 - a2));
    return success(A, L, U * L + 2 * A, {A, U * L, U * L + 2 * A, c, s, alpha, U, e1, e2, I1, I2, W1, W2});
}

// Type 4: parallelogram.
FormulaResult parallelogram(const EntryReader& in) {
    const double a = in.length(0), h = in.length(1), a1 = in.length(2), L = in.length(3);
    if (h == 0 || a1 == 0) return incomplete();
    if (a1 <= a) return impossible(2);
    const double A = a * h;
    const double c = a1 - a;
    const double s = std::sqrt(c * c + h * h);
    const double alpha = atand(h / c);
    const double U = 2 * a + 2 * s;
    const double S = U * L + 2 * A;
    return success(A, L, S, {A, U * L, S, c, s, alpha, U, h / 2, a1 / 2});
}

// Type 5: isosceles triangle.
FormulaResult isoscelesTriangle(const EntryReader& in) {
    const double a = in.length(0), h = in.length(1), L = in.length(2);
    if (a == 0) return incomplete();
    const double A = a * h / 2;
    const double c = a / 2;
    const double s = std::sqrt(c * c + h * h);
    const double alpha = atand(h / c);
    const double U = a + 2 * s;
    const double S = U * L + 2 * A;
    const double twoThirdsH = 0.6666666666666666 * h;
    return success(A, L, S,
                   {A, U * L, S, s, alpha, 180 - 2 * alpha, U, h - twoThirdsH, twoThirdsH, a / 2,
                    a * h * h * h / 36, a * a * a * h / 48, a * h * h / 24, a * a * h / 24, 0.236 * h});
}

// Type 6: right isosceles triangle.
FormulaResult rightIsoscelesTriangle(const EntryReader& in) {
    const double a = in.length(0), L = in.length(1);
    const double c = std::sqrt(2 * a * a);
    const double hc = c / 2;
    const double o = 0.6666666666666666 * c / 2; // centroid distance from the right-angle corner
    const double e = std::sqrt(o * o / 2);
    const double A = a * a / 2;
    const double U = 2 * a + c;
    const double S = U * L + 2 * A;
    return success(A, L, S, {A, U * L, S, c, hc, U, e, a * a * a * a / 36});
}

// Type 7: fillet section (square r × r minus a quarter circle of radius r).
FormulaResult fillet(const EntryReader& in) {
    const double r = in.length(0), L = in.length(1);
    const double A = r * r - kPi * r * r / 4;
    const double curved = kTwoPi * r / 4 * L;
    const double U = kPi * r / 2 + 2 * r;
    const double S = U * L + 2 * A;
    return success(A, L, S, {A, curved, U * L, S, U, 0.2234 * r, 0.00755 * r * r * r * r});
}

// Type 8: circle (round bar).
FormulaResult circle(const EntryReader& in) {
    const double d = in.length(0), L = in.length(1);
    if (d == 0) return incomplete();
    const double A = kPiQuarter * d * d;
    const double U = kPi * d;
    const double S = U * L + 2 * A;
    const double d3 = d * d * d, d4 = d3 * d;
    return success(A, L, S,
                   {A, U * L, S, d / 2, U, kPi * d4 / 64, kPi * d3 / 32, kPi * d4 / 32, kPi * d3 / 16});
}

// Type 9: semicircle.
FormulaResult semicircle(const EntryReader& in) {
    const double d = in.length(0), L = in.length(1);
    if (d == 0) return incomplete();
    const double A = kPiQuarter * d * d / 2;
    const double mantle = kPi * d * L / 2 + d * L;
    const double S = mantle + 2 * A;
    const double r = d / 2;
    const double arc = kPi * d / 2;
    const double U = arc + d;
    const double e1 = 0.424413181578388 * r;
    const double e2 = r - e1;
    const double d4 = d * d * d * d;
    return success(A, L, S, {A, mantle, S, r, arc, U, e1, e2, 0.0068 * d4, 0.0245 * d4});
}

// Type 10: quarter circle.
FormulaResult quarterCircle(const EntryReader& in) {
    const double r = in.length(0), L = in.length(1);
    const double A = kPi * r * r / 4;
    const double arc = kPi * r / 2;
    const double U = arc + 2 * r;
    const double curved = arc * L;
    const double S = 2 * A + U * L;
    return success(A, L, S,
                   {A, curved, U * L, S, arc, U, 0.424413181578388 * r, 0.05487848032323256 * r * r * r * r});
}

// Type 11: circular sector.
FormulaResult circularSector(const EntryReader& in) {
    const double r = in.length(0), alpha = in.plain(1), L = in.length(2);
    if (alpha == 0) return incomplete();
    if (alpha >= 360) return impossible(1);
    const double d = 2 * r;
    const double A = kPiQuarter * d * d * alpha / 360;
    const double b = kPi * d * alpha / 360;
    const double U = d + b;
    const double curved = b * L;
    const double mantle = (d + b) * L;
    const double S = 2 * A + mantle;
    return success(A, L, S, {A, curved, mantle, S, b, U});
}

// Type 12: circular segment.
FormulaResult circularSegment(const EntryReader& in) {
    const double d = in.length(0), h = in.length(1), L = in.length(2);
    if (d == 0 || h == 0) return incomplete();
    const double r = d / 2;
    if (h >= r) return impossible(1);
    const engine::CircularSegment segment = engine::circularSegmentShape(r, h);
    const double alpha = segment.alpha, b = segment.arc, s = segment.chord;
    const double U = b + s;
    const double A = segment.area;
    const double mantle = (b + s) * L;
    const double S = 2 * A + mantle;
    // A segment so flat that (r − h) / r rounds to 1 has no angle and no area; its centroid then lies on
    // the chord, at r − h from the centre, instead of the 0 / 0 of the formula.
    const double e1 = A == 0 ? r - h : s * s * s / 12 / A;
    const double e2 = r - e1;
    return success(A, L, S, {A, mantle, S, r, alpha, b, s, U, e1, e2});
}

// Type 13: tube. Alternative pair: inner diameter (entry 1) and wall (entry 2).
FormulaResult tube(const EntryReader& in) {
    const double D = in.length(0), L = in.length(3);
    double d = in.length(1), s = in.length(2);
    if (D == 0) return incomplete();
    const PairChoice pair = in.pair();
    switch (pair) {
    case PairChoice::First:
        if (D <= d) return impossible(1);
        s = (D - d) / 2;
        break;
    case PairChoice::Second:
        if (D <= 2 * s) return impossible(2);
        d = D - 2 * s;
        break;
    case PairChoice::Both:
        // Both entries as stored: only a bore larger than the tube, which has no area, is refused.
        if (d > D) return impossible(1);
        break;
    }
    const double A = kPiQuarter * D * D - kPiQuarter * d * d;
    const double S = kPi * D * L + kPi * d * L + 2 * A;
    const double quartic = D * D * D * D - d * d * d * d;
    FormulaResult r = success(A, L, S,
                              {A, kPi * D * L, kPi * d * L, S, kPi * D, kPi * d, kPi * quartic / 64,
                               kPi * quartic / 32 / D, kPi * quartic / 32, kPi * quartic / 16 / D});
    if (pair == PairChoice::First) r.writeBack[2] = in.toEntryUnit(s);
    if (pair == PairChoice::Second) r.writeBack[1] = in.toEntryUnit(d);
    return r;
}

// Type 14: ring sector (tube with an angle cut out). Alternative pair: inner radius (1) and wall (2).
FormulaResult ringSector(const EntryReader& in) {
    const double R = in.length(0), alpha = in.plain(3), L = in.length(4);
    double r = in.length(1), s = in.length(2);
    if (alpha == 0) return incomplete();
    if (alpha >= 360) return impossible(3);
    const PairChoice pair = in.pair();
    switch (pair) {
    case PairChoice::First:
        if (R <= r) return impossible(1);
        s = R - r;
        break;
    case PairChoice::Second:
        if (s >= R) return impossible(2);
        r = R - s;
        break;
    case PairChoice::Both:
        if (r > R) return impossible(1);
        break;
    }
    const double D = 2 * R;
    const double d = 2 * r;
    const double beta = 360 - alpha;
    const double A = (kPiQuarter * D * D - kPiQuarter * d * d) * beta / 360;
    const double Fo = kPi * D * beta / 360 * L;
    const double Fi = kPi * d * beta / 360 * L;
    const double S = Fo + Fi + 2 * A + 2 * s * L;
    FormulaResult result = success(A, L, S, {A, Fo, Fi, s * L, S});
    if (pair == PairChoice::First) result.writeBack[2] = in.toEntryUnit(s);
    if (pair == PairChoice::Second) result.writeBack[1] = in.toEntryUnit(r);
    return result;
}

// Type 15: slot section (rectangle with two semicircular ends).
FormulaResult slot(const EntryReader& in) {
    const double a = in.length(0), b = in.length(1), L = in.length(2);
    if (a == 0 || b == 0) return incomplete();
    if (a <= b) return impossible(1);
    const double r = b / 2;
    const double c = a - b;
    const double U = 2 * c + kPi * b;
    const double A = c * b + kPiQuarter * b * b;
    // The round ends as four quarter circles about the axes of the section.
    const double Aq = kPi * r * r / 4;
    const double Iq = 0.05487848032323256 * r * r * r * r;
    const double eq = 4 * r / 3 / kPi;
    const double eq2 = 4 * r / 3 / kPi + c / 2;
    const double I1 = c * b * b * b / 12 + 4 * (Iq + eq * eq * Aq);
    const double I2 = c * c * c * b / 12 + 4 * (Iq + eq2 * eq2 * Aq);
    const double S = U * L + 2 * A;
    return success(A, L, S, {A, U * L, S, r, c, U, b / 2, a / 2, I1, I2});
}

// The thin-walled sections 16 to 20 and 22 share the entries a, b, t1, t2, L.
struct OpenSection {
    double a, b, t1, t2, L;
    explicit OpenSection(const EntryReader& in)
        : a(in.length(0)), b(in.length(1)), t1(in.length(2)), t2(in.length(3)), L(in.length(4)) {}
    bool complete() const { return a != 0 && b != 0 && t1 != 0 && t2 != 0; }
};

// Type 16: unequal angle.
FormulaResult unequalAngle(const EntryReader& in) {
    const OpenSection p(in);
    const double a = p.a, b = p.b, t1 = p.t1, t2 = p.t2, L = p.L;
    if (!p.complete()) return incomplete();
    if (t1 >= a) return impossible(2);
    if (t2 >= b) return impossible(3);
    const double A = a * b - (a - t2) * (b - t1);
    const double U = 2 * a + 2 * b;
    const double e1 = centroid(t1 * t1 * (a - t2) + b * b * t2, 2 * A);
    const double e2 = centroid(t2 * t2 * (b - t1) + a * a * t1, 2 * A);
    const double I1 = (t2 * cube(b - e1) + a * cube(e1) - (a - t2) * cube(e1 - t1)) / 3;
    const double I2 = (t1 * cube(a - e2) + b * cube(e2) - (b - t1) * cube(e2 - t2)) / 3;
    const double S = U * L + 2 * A;
    return success(A, L, S, {A, U * L, S, a - t2, b - t1, U, e1, b - e1, e2, a - e2, I1, I2});
}

// Type 17: channel.
FormulaResult channel(const EntryReader& in) {
    const OpenSection p(in);
    const double a = p.a, b = p.b, t1 = p.t1, t2 = p.t2, L = p.L;
    if (!p.complete()) return incomplete();
    if (t1 >= b) return impossible(2);
    if (a <= 2 * t2) return impossible(3);
    const double A = a * b - (a - 2 * t2) * (b - t1);
    const double U = 2 * a + 2 * b + 2 * (b - t1);
    const double e1 = centroid(t1 * t1 * (a - 2 * t2) + b * b * (2 * t2), 2 * A);
    const double I1 = (2 * t2 * cube(b - e1) + a * cube(e1) - (a - 2 * t2) * cube(e1 - t1)) / 3;
    const double I2 = (b * cube(a) - (b - t1) * cube(a - 2 * t2)) / 12;
    const double S = U * L + 2 * A;
    return success(A, L, S, {A, U * L, S, a - 2 * t2, b - t1, U, e1, b - e1, a / 2, I1, I2});
}

// Type 18: I section.
FormulaResult iSection(const EntryReader& in) {
    const OpenSection p(in);
    const double a = p.a, b = p.b, t1 = p.t1, t2 = p.t2, L = p.L;
    if (!p.complete()) return incomplete();
    if (t1 >= a) return impossible(2);
    if (b <= 2 * t2) return impossible(3);
    const double A = a * b - (b - 2 * t2) * (a - t1);
    const double U = 2 * (a - t1) + 2 * a + 2 * b;
    const double strongAxis = a * cube(b) - (a - t1) * cube(b - 2 * t2);
    const double weakAxis = (b - 2 * t2) * cube(t1) + 2 * t2 * cube(a);
    const double S = U * L + 2 * A;
    return success(A, L, S,
                   {A, U * L, S, (a - t1) / 2, b - 2 * t2, U, b / 2, a / 2, strongAxis / 12, weakAxis / 12,
                    strongAxis / (6 * b), weakAxis / (6 * a)});
}

// Type 19: T section.
FormulaResult tSection(const EntryReader& in) {
    const OpenSection p(in);
    const double a = p.a, b = p.b, t1 = p.t1, t2 = p.t2, L = p.L;
    if (!p.complete()) return incomplete();
    if (t1 >= a) return impossible(2);
    if (t2 >= b) return impossible(3);
    const double A = a * b - (a - t1) * (b - t2);
    const double U = 2 * a + 2 * b;
    const double e = centroid(t2 * t2 * (a - t1) + b * b * t1, 2 * A);
    const double I1 = (t1 * cube(b - e) + a * cube(e) - (a - t1) * cube(e - t2)) / 3;
    const double I2 = ((b - t2) * cube(t1) + t2 * cube(a)) / 12;
    const double S = U * L + 2 * A;
    return success(A, L, S, {A, U * L, S, (a - t1) / 2, b - t2, U, b - e, e, a / 2, I1, I2});
}

// Type 20: Z section.
FormulaResult zSection(const EntryReader& in) {
    const OpenSection p(in);
    const double a = p.a, b = p.b, t1 = p.t1, t2 = p.t2, L = p.L;
    if (!p.complete()) return incomplete();
    if (t1 >= a) return impossible(2);
    if (b < 2 * t2) return impossible(3);
    const double w = 2 * a - t1; // overall width
    const double o = a - t1;     // flange overhang beside the web
    const double h = b - t2;
    const double A = w * b - 2 * o * h;
    const double U = 2 * a + 2 * o + 2 * h + 2 * t2;
    const double I1 = (a * cube(b) - o * cube(b - 2 * t2)) / 12;
    const double I2 = (b * cube(w) - 2 * cube(o) * h - 6 * o * a * a * h) / 12;
    const double S = U * L + 2 * A;
    return success(A, L, S, {A, U * L, S, w, o, h, U, b / 2, w / 2, I1, I2});
}

// Type 21: rectangular tube.
FormulaResult rectangularTube(const EntryReader& in) {
    const double a = in.length(0), b = in.length(1), s = in.length(2), L = in.length(3);
    if (a == 0 || b == 0 || s == 0) return incomplete();
    if (a <= 2 * s || b < 2 * s) return impossible(2);
    const double ai = a - 2 * s;
    const double bi = b - 2 * s;
    const double A = a * b - ai * bi;
    const double So = 2 * a * L + 2 * b * L;
    const double Si = 2 * ai * L + 2 * bi * L;
    const double So2 = 2 * A + So;
    const double S = 2 * A + So + Si;
    const double Uo = 2 * a + 2 * b;
    const double Ui = 2 * ai + 2 * bi;
    const double I1 = (a * cube(b) - ai * cube(bi)) / 12;
    const double I2 = (b * cube(a) - bi * cube(ai)) / 12;
    const double W1 = (a * cube(b) - ai * cube(bi)) / 6 / b;
    const double W2 = (cube(a) * b - cube(ai) * bi) / 6 / a;
    const double Wt = s * (b + bi) * (a + ai) / 2; // 2 × (area enclosed by the wall centre line) × s
    return success(A, L, S, {A, So, Si, So2, S, ai, bi, Uo, Ui, b / 2, a / 2, I1, I2, W1, W2, Wt});
}

// Type 22: cross section (+).
FormulaResult crossSection(const EntryReader& in) {
    const OpenSection p(in);
    const double a = p.a, b = p.b, t1 = p.t1, t2 = p.t2, L = p.L;
    if (!p.complete()) return incomplete();
    if (t2 >= a) return impossible(2);
    if (t1 >= b) return impossible(3);
    const double A = a * b - (a - t2) * (b - t1);
    const double U = 2 * a + 2 * b;
    const double horizontal = cube(t1) * (a - t2) + cube(b) * t2;
    const double vertical = cube(t2) * (b - t1) + cube(a) * t1;
    const double S = U * L + 2 * A;
    return success(A, L, S,
                   {A, U * L, S, (a - t2) / 2, (b - t1) / 2, U, b / 2, a / 2, horizontal / 12, vertical / 12,
                    horizontal / (6 * b), vertical / (6 * a)});
}

// Type 23: hexagon. Alternative pair: width across flats (entry 0) and across corners (entry 1).
FormulaResult hexagon(const EntryReader& in) {
    double s = in.length(0), e = in.length(1);
    const double L = in.length(2);
    const PairChoice pair = in.pair();
    if (pair == PairChoice::First) e = s / cosd(30);
    if (pair == PairChoice::Second) s = e * cosd(30);
    const double c = e * sind(30);
    const double U = 6 * c;
    const double A = U * s / 4;
    const double s3 = cube(s), s4 = s3 * s;
    const double S = U * L + 2 * A;
    FormulaResult r = success(A, L, S,
                              {A, U * L, S, c, U, 5 * std::sqrt(3.0) * s4 / 144, 5 * s3 / 24 / std::sqrt(3.0),
                               5 * s3 / 48, 0.188 * s3});
    if (pair == PairChoice::First) r.writeBack[1] = in.toEntryUnit(e);
    if (pair == PairChoice::Second) r.writeBack[0] = in.toEntryUnit(s);
    return r;
}

using engine::RegularPolygon;

// The whole number of corners and the derived radius of types 24 and 25, in entry units.
void writeBackPolygon(const EntryReader& in, const RegularPolygon& p, FormulaResult& r) {
    r.writeBack[0] = p.n;
    if (in.pair() == PairChoice::First) r.writeBack[2] = in.toEntryUnit(p.du / 2);
    if (in.pair() == PairChoice::Second) r.writeBack[1] = in.toEntryUnit(p.di / 2);
}

// Type 24: regular polygon.
FormulaResult regularPolygon(const EntryReader& in) {
    const double n = std::floor(in.plain(0));
    const double L = in.length(3);
    if (!(n >= 3)) return incomplete();
    const RegularPolygon p = engine::readRegularPolygon(in, n);
    const double c = p.side();
    const double U = p.perimeter();
    const double A = p.area();
    const double S = U * L + 2 * A;
    FormulaResult r = success(A, L, S, {A, U * L, S, c, U, 360 / n, 180 - 360 / n});
    writeBackPolygon(in, p, r);
    return r;
}

// Type 25: regular polygon tube.
FormulaResult polygonTube(const EntryReader& in) {
    const double n = std::floor(in.plain(0));
    const double s = in.length(3), L = in.length(4);
    if (!(n >= 3)) return incomplete();
    const RegularPolygon p = engine::readRegularPolygon(in, n);
    if (s >= p.di / 2) return impossible(3);
    const engine::PolygonRing ring = engine::polygonRing(p, s);
    const double c = p.side();
    const double Uo = p.perimeter();
    const double Ui = ring.inner.perimeter();
    const double A = ring.area();
    // With both radii as stored, a circumscribed radius too small for the inscribed one can leave the
    // outer polygon smaller than the inner one; that has no area.
    if (in.pair() == PairChoice::Both && A < 0) return impossible(2);
    const double So = Uo * L;
    const double Si = Ui * L;
    const double So2 = So + 2 * A;
    const double S = So2 + Si;
    FormulaResult r = success(A, L, S, {A, So, Si, So2, S, c, Uo, Ui, 360 / n, 180 - 360 / n});
    writeBackPolygon(in, p, r);
    return r;
}

// Type 26: ellipse (a, b full axes). The perimeter is the approximation π √((a² + b²) / 2).
FormulaResult ellipse(const EntryReader& in) {
    const double a = in.length(0), b = in.length(1), L = in.length(2);
    const double A = kPi * a * b / 4;
    const double U = kPi * std::sqrt((a * a + b * b) / 2);
    const double ha = a / 2, hb = b / 2;
    const double m = a < b ? a : b;
    const double I1 = kPi * cube(hb) * ha / 4;
    const double I2 = kPi * cube(ha) * hb / 4;
    const double W1 = kPi * hb * hb * ha / 4;
    const double W2 = kPi * ha * ha * hb / 4;
    const double Wt = hb * kPi * ha * (m / 2) * 0.5;
    const double S = U * L + 2 * A;
    return success(A, L, S, {A, U * L, S, U, hb, ha, I1, I2, W1, W2, Wt});
}

// Type 27: elliptical tube.
FormulaResult ellipticalTube(const EntryReader& in) {
    const double a = in.length(0), b = in.length(1), s = in.length(2), L = in.length(3);
    if (a == 0 || b == 0) return incomplete();
    if (a <= 2 * s || b <= 2 * s) return impossible(2);
    const double ai = a - 2 * s;
    const double bi = b - 2 * s;
    const double A = kPi * a * b / 4 - kPi * ai * bi / 4;
    const double Uo = kPi * std::sqrt((a * a + b * b) / 2);
    const double Ui = kPi * std::sqrt((ai * ai + bi * bi) / 2);
    const double So = Uo * L;
    const double Si = Ui * L;
    const double So2 = So + 2 * A;
    const double S = So2 + Si;
    const double I1 = kPiQuarter * ((a / 2) * cube(b / 2) - (ai / 2) * cube(bi / 2));
    const double I2 = kPiQuarter * (cube(a / 2) * (b / 2) - cube(ai / 2) * (bi / 2));
    const double W1 = I1 / (b / 2);
    const double W2 = I2 / (a / 2);
    return success(A, L, S, {A, ai, bi, Uo, Ui, So, Si, So2, S, b / 2, a / 2, I1, I2, W1, W2});
}

// Type 28: rolled angle with root and toe radii, composed of five parts.
FormulaResult rolledAngle(const EntryReader& in) {
    const double a = in.length(0), b = in.length(1), t = in.length(2), r1 = in.length(3), r2 = in.length(4),
                 L = in.length(5);
    if (a == 0 || b == 0 || t == 0) return incomplete();
    if (t >= a) return impossible(2);
    if (t >= b) return impossible(2);
    if (r1 > a - t) return impossible(3);
    if (r1 > b - t) return impossible(3);
    if (r2 > t) return impossible(4);
    const engine::AngleSection section = engine::angleSection(a, b, t, r1, r2);
    const double A = section.area, U = section.perimeter;
    const double ex = section.alongA, ey = section.alongB, Iy = section.aboutLegB, Ix = section.aboutLegA;
    const double S = U * L + 2 * A;
    return success(A, L, S, {A, U * L, S, U, ex, ey, Iy, Ix});
}

// Type 29: rectangle with 45° chamfered corners.
FormulaResult chamferedRectangle(const EntryReader& in) {
    const double a = in.length(0), b = in.length(1), c = in.length(2), L = in.length(3);
    if (a == 0 || b == 0 || c == 0) return incomplete();
    if (a <= 2 * c) return impossible(2);
    if (b <= 2 * c) return impossible(2);
    const double Ac = c * c / 2;
    const double A = a * b - 4 * Ac;
    const double k = std::sqrt(2 * c * c);
    const double U = 2 * (a - 2 * c) + 2 * (b - 2 * c) + 4 * k;
    const double d = std::sqrt(a * a + b * b);
    // Dimension across the chamfers: the distance between two opposite chamfer faces. The faces at the
    // corners (0, 0) and (a, b) lie on x + y = c and x + y = a + b − c, so their distance is
    // (a + b − 2c) × sin 45°.
    const double q = (a + b - 2 * c) * sind(45);
    const double c4 = c * c * c * c;
    const double I1 = a * cube(b) / 12 - 4 * (c4 / 36 + (b / 2 - c / 3) * (b / 2 - c / 3) * Ac);
    const double I2 = cube(a) * b / 12 - 4 * (c4 / 36 + (a / 2 - c / 3) * (a / 2 - c / 3) * Ac);
    const double S = U * L + 2 * A;
    return success(A, L, S, {A, U * L, S, a - 2 * c, b - 2 * c, k, d, q, U, b / 2, a / 2, I1, I2});
}

// Type 30: rectangle with rounded corners.
FormulaResult roundedRectangle(const EntryReader& in) {
    const double a = in.length(0), b = in.length(1), r = in.length(2), L = in.length(3);
    if (a == 0 || b == 0 || r == 0) return incomplete();
    if (a <= 2 * r || b <= 2 * r) return impossible(2);
    const double Ac = (4 * r * r - kPi * r * r) / 4;
    const double A = a * b - 4 * Ac;
    const double U = 2 * (a - 2 * r) + 2 * (b - 2 * r) + kTwoPi * r;
    const double d = std::sqrt(a * a + b * b);
    const double own = 0.00755 * r * r * r * r;
    const double I1 = a * cube(b) / 12 - 4 * (own + (b / 2 - 0.2234 * r) * (b / 2 - 0.2234 * r) * Ac);
    const double I2 = cube(a) * b / 12 - 4 * (own + (a / 2 - 0.2234 * r) * (a / 2 - 0.2234 * r) * Ac);
    const double S = U * L + 2 * A;
    return success(A, L, S, {A, U * L, S, a - 2 * r, b - 2 * r, d, U, b / 2, a / 2, I1, I2});
}

using ModeFunction = FormulaResult (*)(const EntryReader&);

constexpr std::array<ModeFunction, kModeCount> kModes{
    rectangle,
    square,
    squareWithBore,
    trapezoid,
    parallelogram,
    isoscelesTriangle,
    rightIsoscelesTriangle,
    fillet,
    circle,
    semicircle,
    quarterCircle,
    circularSector,
    circularSegment,
    tube,
    ringSector,
    slot,
    unequalAngle,
    channel,
    iSection,
    tSection,
    zSection,
    rectangularTube,
    crossSection,
    hexagon,
    regularPolygon,
    polygonTube,
    ellipse,
    ellipticalTube,
    rolledAngle,
    chamferedRectangle,
    roundedRectangle,
};

} // namespace

engine::FormulaResult calcTrans(int mode, const engine::FormulaInput& input) {
    if (mode < 1 || mode > kModeCount) return incomplete();
    const EntryReader reader(input);
    return engine::checkedResult(kModes[static_cast<std::size_t>(mode - 1)](reader), input);
}

} // namespace ponderix::mdl_KTR_CalcTrans
