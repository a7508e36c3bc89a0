// Formulas of the solid bodies. Every mode reads the stored entries of its type, converts the lengths to
// metres (angles and counts stay as typed), checks them in a fixed order (the first failing check decides)
// and returns volume, total surface and the result vector in base units.
//
// Beyond the plain formulas the modes guard against inputs that would otherwise give a negative volume or a
// value that is not a number: such inputs are reported as impossible geometry on the entry that causes them,
// and a final check in `calcSolid` turns any result that does not fit into a double into an impossible
// outcome as well, so that no caller ever sees NaN or infinity.

#include "engine/mdl_KTR_CalcSolid.h"

#include "engine/FormulaParts.h"
#include "engine/mdl_KTR_Functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace ponderix::mdl_KTR_CalcSolid {

namespace {

using engine::FormulaInput;
using engine::FormulaResult;
using engine::Outcome;
using mdl_KTR_Functions::asind;
using mdl_KTR_Functions::kFourPiThird;
using mdl_KTR_Functions::kPi;
using mdl_KTR_Functions::kPiQuarter;
using mdl_KTR_Functions::kPiSixth;
using mdl_KTR_Functions::kPiSquared;
using mdl_KTR_Functions::kPiThird;
using mdl_KTR_Functions::kTwoPiSquared;
using mdl_KTR_Functions::kTwoPiThird;
using mdl_KTR_Functions::sind;

using engine::cube;
using engine::EntryReader;
using engine::sq;

// A derived member of an alternative pair that is written back into its entry after a success.
struct Derived {
    int entry = -1; // -1: nothing to write back
    double metres = 0.0;
};

using engine::impossible;
using engine::incomplete;

FormulaResult success(double volume, double surface, std::initializer_list<double> results,
                      const EntryReader& e, Derived derived = {}) {
    FormulaResult r;
    r.outcome = Outcome::success();
    r.volume = volume;
    r.surface = surface;
    std::copy_n(results.begin(), std::min(results.size(), r.results.size()), r.results.begin());
    if (derived.entry >= 0)
        r.writeBack[static_cast<std::size_t>(derived.entry)] = e.toEntryUnit(derived.metres);
    return r;
}

// Sphere-based bodies take their size as diameter (entry 0) or radius (entry 1). altChoice 1: the
// diameter is typed and the radius follows; 2: the radius is typed and the diameter follows; otherwise
// both are used as stored.
struct DiameterRadius {
    double d;
    double r;
    Derived derived;
};

DiameterRadius diameterRadius(const EntryReader& e) {
    const double d = e.length(0);
    const double r = e.length(1);
    switch (e.altChoice()) {
    case 1:
        return {d, d / 2.0, {1, d / 2.0}};
    case 2:
        return {2.0 * r, r, {0, 2.0 * r}};
    default:
        return {d, r, {}};
    }
}

// Hollow bodies take the inner diameter d or the wall s; the other follows from the outer diameter D.
enum class WallTyped { None, InnerDiameter, Wall };

struct WallPair {
    double d = 0.0;
    double s = 0.0;
    Derived derived;
    int failedEntry = -1; // the pair's check failed on this entry
    int blameEntry = -1;  // entry to report when the body comes out with a negative volume
};

WallPair wallPair(double D, double d, double s, WallTyped typed, int dEntry, int sEntry) {
    WallPair p;
    switch (typed) {
    case WallTyped::InnerDiameter:
        if (D <= d) {
            p.failedEntry = dEntry;
            return p;
        }
        p.d = d;
        p.s = (D - d) / 2.0;
        p.derived = {sEntry, p.s};
        p.blameEntry = dEntry;
        return p;
    case WallTyped::Wall:
        if (D <= 2.0 * s) {
            p.failedEntry = sEntry;
            return p;
        }
        p.d = D - 2.0 * s;
        p.s = s;
        p.derived = {dEntry, p.d};
        p.blameEntry = sEntry;
        return p;
    case WallTyped::None:
        break;
    }
    // Neither member chosen yet: both stored values are used, but neither may lie outside the outer
    // diameter (an inner diameter above the outer one, or a wall thicker than the outer radius, has no
    // body). Equality stays allowed here: it only means a zero wall.
    if (d > D || 2.0 * s > D) {
        p.failedEntry = dEntry;
        return p;
    }
    p.d = d;
    p.s = s;
    p.blameEntry = dEntry;
    return p;
}

// Types 1, 3, 5: altChoice 1 = inner diameter typed, 2 = wall typed.
WallTyped wallTypedOneTwo(int altChoice) {
    if (altChoice == 1) return WallTyped::InnerDiameter;
    if (altChoice == 2) return WallTyped::Wall;
    return WallTyped::None;
}

// Horizontal width of a wall of normal thickness s on a face inclined at `angle` degrees to the base.
// A zero wall stays zero even when the face lies flat (where s / sin would be 0 / 0).
double horizontalWall(double s, double angle) {
    return s == 0.0 ? 0.0 : s / sind(angle);
}

double frustumVolume(double D, double d, double h) {
    return kPi * h / 12.0 * (sq(D) + sq(d) + D * d);
}

double prismatoidVolume(double a1, double b1, double a2, double b2, double h) {
    return h / 6.0 * (2.0 * a1 * b1 + a1 * b2 + b1 * a2 + 2.0 * b2 * a2);
}

// ---- Type 0: sphere ----------------------------------------------------------------------------------
FormulaResult sphere(const EntryReader& e) {
    const auto p = diameterRadius(e);
    const double S = kPi * sq(p.d);
    const double V = kPi * cube(p.d) / 6.0;
    return success(V, S, {S}, e, p.derived);
}

// ---- Type 1: hollow sphere ---------------------------------------------------------------------------
FormulaResult hollowSphere(const EntryReader& e) {
    const double D = e.length(0);
    if (D == 0.0) return incomplete();
    const auto p = wallPair(D, e.length(1), e.length(2), wallTypedOneTwo(e.altChoice()), 1, 2);
    if (p.failedEntry >= 0) return impossible(p.failedEntry);
    const double So = kPi * sq(D);
    const double Si = kPi * sq(p.d);
    const double V = kPi * cube(D) / 6.0 - kPi * cube(D - 2.0 * p.s) / 6.0;
    if (V < 0.0) return impossible(p.blameEntry);
    // Total surface: the outer and the inner sphere.
    return success(V, So + Si, {So, Si}, e, p.derived);
}

// ---- Type 2: hemisphere ------------------------------------------------------------------------------
FormulaResult hemisphere(const EntryReader& e) {
    const auto p = diameterRadius(e);
    const double S = kPi * sq(p.d) / 2.0 + kPiQuarter * sq(p.d);
    const double V = kPi * cube(p.d) / 12.0;
    return success(V, S, {S}, e, p.derived);
}

// ---- Type 3: hollow hemisphere -----------------------------------------------------------------------
FormulaResult hollowHemisphere(const EntryReader& e) {
    const double D = e.length(0);
    if (D == 0.0) return incomplete();
    const auto p = wallPair(D, e.length(1), e.length(2), wallTypedOneTwo(e.altChoice()), 1, 2);
    if (p.failedEntry >= 0) return impossible(p.failedEntry);
    const double d = p.d;
    const double S = kPi * sq(D) / 2.0 + kPi * sq(d) / 2.0 + kPiQuarter * sq(D) - kPiQuarter * sq(d);
    const double V = kPi * cube(D) / 12.0 - kPi * cube(D - 2.0 * p.s) / 12.0;
    if (V < 0.0) return impossible(p.blameEntry);
    return success(V, S, {S}, e, p.derived);
}

// ---- Type 4: spherical cap ---------------------------------------------------------------------------
FormulaResult sphericalCap(const EntryReader& e) {
    const double h = e.length(2);
    if (h == 0.0) return incomplete();
    const auto p = diameterRadius(e);
    // The cap is at most a hemisphere. With the radius typed, d/2 is that radius; with nothing chosen yet
    // the stored diameter is the one the formulas use, so it is checked the same way.
    if (p.d / 2.0 < h) return impossible(2);
    const double baseRadiusSq = h * (p.d - h);
    if (baseRadiusSq < 0.0) return impossible(2); // a negative height
    const double a = std::sqrt(baseRadiusSq);
    const double Fc = kPi * p.d * h;
    const double Ab = kPiQuarter * sq(2.0 * a);
    const double S = kPi * (sq(2.0 * a) / 2.0 + sq(h));
    const double V = kPi * sq(h) * (p.d / 2.0 - h / 3.0);
    return success(V, S, {2.0 * a, Fc, Ab, S}, e, p.derived);
}

// ---- Type 5: hollow spherical cap --------------------------------------------------------------------
// The shell between the cap of the outer sphere (diameter D, height h) and the cap of the concentric inner
// sphere (diameter d = D - 2s) cut by the same base plane; the inner cap has the height h - s. When the wall
// is at least as thick as the cap is high the inner sphere does not reach the base plane and the body is
// a solid cap (inner height 0).
FormulaResult hollowSphericalCap(const EntryReader& e) {
    const double D = e.length(0);
    const double h = e.length(3);
    if (D == 0.0 || h == 0.0) return incomplete();
    const auto p = wallPair(D, e.length(1), e.length(2), wallTypedOneTwo(e.altChoice()), 1, 2);
    if (p.failedEntry >= 0) return impossible(p.failedEntry);
    if (h > D / 2.0) return impossible(3);
    const double baseRadiusSq = h * (D - h);
    if (baseRadiusSq < 0.0) return impossible(3); // a negative height
    const double a = std::sqrt(baseRadiusSq);
    const double d = p.d;
    const double s = p.s;
    const double hi = std::max(h - s, 0.0);
    const double Vo = kPiThird * sq(h) * (1.5 * D - h);
    const double Vi = kPiThird * sq(hi) * (1.5 * (D - 2.0 * s) - hi);
    const double V = Vo - Vi;
    if (V < 0.0) return impossible(p.blameEntry);
    // Outer curved face pi D h, inner curved face pi d hi, base ring pi (a^2 - ai^2) with the inner base
    // radius ai^2 = hi (d - hi).
    const double S = kPi * D * h + kPi * d * hi + kPi * (sq(a) - hi * (d - hi));
    return success(V, S, {D / 2.0, d / 2.0, 2.0 * a, S}, e, p.derived);
}

// ---- Type 6: spherical sector ------------------------------------------------------------------------
FormulaResult sphericalSector(const EntryReader& e) {
    const auto p = diameterRadius(e);
    const double h = e.length(2);
    if (h == 0.0) return incomplete();
    if (h > p.d / 2.0) return impossible(2);
    const double baseRadiusSq = h * (p.d - h);
    if (baseRadiusSq < 0.0) return impossible(2); // a negative height
    const double a = std::sqrt(baseRadiusSq);
    const double S = kPiQuarter * p.d * (4.0 * h + 2.0 * a);
    const double V = kTwoPiThird * sq(p.d / 2.0) * h;
    if (V < 0.0) return impossible(2);
    return success(V, S, {2.0 * a, S}, e, p.derived);
}

// ---- Type 7: spherical zone --------------------------------------------------------------------------
FormulaResult sphericalZone(const EntryReader& e) {
    const double d1 = e.length(0);
    const double d2 = e.length(1);
    const double h = e.length(2);
    if (h == 0.0) return incomplete();
    if (d1 >= d2) return impossible(1);
    if (h > d2 / 2.0) return impossible(2);
    // x: distance of the sphere centre from the larger end circle's plane.
    const double x = (sq(d2) / 4.0 - sq(d1) / 4.0 - sq(h)) / (2.0 * h);
    const double R = std::sqrt(sq(d2) / 4.0 + sq(x));
    const double Fc = kPi * (2.0 * R) * h;
    const double S = Fc + kPiQuarter * sq(d1) + kPiQuarter * sq(d2);
    const double V = kPiSixth * h * (3.0 * sq(d1 / 2.0) + 3.0 * sq(d2 / 2.0) + sq(h));
    return success(V, S, {2.0 * R, Fc, S}, e);
}

// ---- Type 8: ellipsoid -------------------------------------------------------------------------------
FormulaResult ellipsoid(const EntryReader& e) {
    const double a = e.length(0);
    const double b = e.length(1);
    const double c = e.length(2);
    const double V = (a / 2.0) * kFourPiThird * (b / 2.0) * (c / 2.0);
    auto r = success(V, 0.0, {}, e);
    r.bodyLength = c;
    return r;
}

// ---- Type 9: torus -----------------------------------------------------------------------------------
FormulaResult torus(const EntryReader& e) {
    const double D = e.length(0);
    const double d = e.length(1);
    if (D == 0.0) return incomplete();
    if (D < 2.0 * d) return impossible(1);
    const double m = D - d; // mean diameter
    const double S = kTwoPiSquared * (m / 2.0) * d;
    const double V = kPiSquared * m * sq(d) / 4.0;
    return success(V, S, {m - d, m / 2.0, S}, e);
}

// ---- Type 10: rectangular pyramid --------------------------------------------------------------------
FormulaResult rectangularPyramid(const EntryReader& e) {
    const double a = e.length(0);
    const double b = e.length(1);
    const double h = e.length(2);
    if (h == 0.0) return incomplete();
    const double ha = std::sqrt(sq(h) + sq(b) / 4.0);
    const double hb = std::sqrt(sq(h) + sq(a) / 4.0);
    const double alpha1 = asind(h / ha);
    const double alpha2 = asind(h / hb);
    const double k = std::sqrt(sq(ha) + sq(a) / 4.0);
    const double alpha3 = asind(h / k);
    const double diagonal = std::sqrt(sq(a) + sq(b));
    const double Ab = a * b;
    const double Fa = a * ha / 2.0;
    const double Fb = b * hb / 2.0;
    const double S = 2.0 * Fa + 2.0 * Fb + Ab;
    const double V = a * b * h / 3.0;
    return success(V, S, {ha, alpha1, hb, alpha2, k, alpha3, diagonal, Ab, Fa, Fb, S}, e);
}

// ---- Type 11: rectangular frustum of a pyramid -------------------------------------------------------
// Face heights and angles of a rectangular frustum (also used for the inner faces of type 12).
struct FrustumFaces {
    double ha, alpha1, hb, alpha2, k, alpha3, Fa, Fb;
};

FrustumFaces frustumFaces(double a1, double b1, double a2, double b2, double h) {
    FrustumFaces f{};
    f.ha = std::sqrt(sq(h) + sq((b1 - b2) / 2.0));
    f.alpha1 = asind(h / f.ha);
    f.hb = std::sqrt(sq(h) + sq((a1 - a2) / 2.0));
    f.alpha2 = asind(h / f.hb);
    f.k = std::sqrt(sq(f.ha) + sq((a1 - a2) / 2.0));
    f.alpha3 = asind(h / f.k);
    f.Fa = (a1 + a2) / 2.0 * f.ha;
    f.Fb = (b1 + b2) / 2.0 * f.hb;
    return f;
}

FormulaResult rectangularFrustum(const EntryReader& e) {
    const double a1 = e.length(0);
    const double b1 = e.length(1);
    const double a2 = e.length(2);
    const double b2 = e.length(3);
    const double h = e.length(4);
    if (h == 0.0) return incomplete();
    const auto f = frustumFaces(a1, b1, a2, b2, h);
    const double diagonal = std::sqrt(sq(a1) + sq(b1));
    const double A1 = a1 * b1;
    const double A2 = a2 * b2;
    const double S = A1 + A2 + 2.0 * f.Fa + 2.0 * f.Fb;
    const double V = prismatoidVolume(a1, b1, a2, b2, h);
    return success(V, S, {f.ha, f.alpha1, f.hb, f.alpha2, f.k, f.alpha3, diagonal, A1, A2, f.Fa, f.Fb, S}, e);
}

// ---- Type 12: hollow rectangular frustum -------------------------------------------------------------
FormulaResult hollowRectangularFrustum(const EntryReader& e) {
    const double a1 = e.length(0);
    const double b1 = e.length(1);
    const double a2 = e.length(2);
    const double b2 = e.length(3);
    const double h = e.length(4);
    const double s = e.length(5);
    if (h == 0.0) return incomplete();
    const auto f = frustumFaces(a1, b1, a2, b2, h);
    if (s < 0.0) return impossible(5); // a negative wall would put the cavity outside the body
    const double ta = horizontalWall(s, f.alpha1);
    const double tb = horizontalWall(s, f.alpha2);
    if (2.0 * ta >= b1 || 2.0 * ta >= b2) return impossible(5);
    if (2.0 * tb >= a1 || 2.0 * tb >= a2) return impossible(5);
    const double diagonal = std::sqrt(sq(a1) + sq(b1));
    const double a1i = a1 - 2.0 * tb;
    const double b1i = b1 - 2.0 * ta;
    const double a2i = a2 - 2.0 * tb;
    const double b2i = b2 - 2.0 * ta;
    const double V = prismatoidVolume(a1, b1, a2, b2, h) - prismatoidVolume(a1i, b1i, a2i, b2i, h);
    if (V < 0.0) return impossible(5);
    // Closed surface of the tube-like body: outer and inner lateral faces and the two end rims.
    const auto fi = frustumFaces(a1i, b1i, a2i, b2i, h);
    const double S =
        2.0 * f.Fa + 2.0 * f.Fb + 2.0 * fi.Fa + 2.0 * fi.Fb + (a1 * b1 - a1i * b1i) + (a2 * b2 - a2i * b2i);
    return success(V, S, {f.ha, f.alpha1, f.hb, f.alpha2, f.k, f.alpha3, diagonal, f.Fa, f.Fb}, e);
}

// ---- Type 13: cone -----------------------------------------------------------------------------------
FormulaResult cone(const EntryReader& e) {
    const double h = e.length(2);
    if (h == 0.0) return incomplete();
    const auto p = diameterRadius(e);
    const double s = std::sqrt(sq(h) + sq(p.r));
    const double gamma = 2.0 * asind(p.r / s);
    const double Ab = kPiQuarter * sq(p.d);
    const double M = kPi * p.d * s / 2.0;
    const double S = Ab + M;
    const double V = kPi * sq(p.r) * h / 3.0;
    if (V < 0.0) return impossible(2); // a negative height
    return success(V, S, {s, gamma, 90.0 - gamma / 2.0, Ab, M, S}, e, p.derived);
}

// ---- Type 14: frustum of a cone ----------------------------------------------------------------------
FormulaResult coneFrustum(const EntryReader& e) {
    const double D = e.length(0);
    const double d = e.length(1);
    const double h = e.length(2);
    if (h == 0.0) return incomplete();
    if (D <= d) return impossible(1);
    const double w = (D - d) / 2.0;
    const double s = std::sqrt(sq(h) + sq(w));
    const double gamma = 2.0 * asind(w / s);
    const double ht = d / 2.0 * h / w;
    const double st = std::sqrt(sq(h + ht) + sq(D / 2.0)) - s;
    const double A1 = kPiQuarter * sq(D);
    const double A2 = kPiQuarter * sq(d);
    const double M = (D + d) / 2.0 * kPi * s;
    const double S = A1 + A2 + M;
    const double V = frustumVolume(D, d, h);
    return success(V, S, {s, gamma, 90.0 - gamma / 2.0, ht, st, A1, A2, M, S}, e);
}

// ---- Type 15: hollow frustum of a cone (conical tube) ------------------------------------------------
// The wall has the normal thickness s; measured horizontally it is t = s / sin(beta), so the inner end
// diameters are D - 2t and d - 2t, and the cavity is the frustum between them.
FormulaResult hollowConeFrustum(const EntryReader& e) {
    const double D = e.length(0);
    const double d = e.length(1);
    const double h = e.length(2);
    const double s = e.length(3);
    if (h == 0.0) return incomplete();
    if (d >= D) return impossible(1);
    const double w = (D - d) / 2.0;
    const double so = std::sqrt(sq(h) + sq(w));
    const double gamma = 2.0 * asind(w / so);
    const double beta = 90.0 - gamma / 2.0;
    if (s < 0.0) return impossible(3); // a negative wall would put the cavity outside the body
    const double t = horizontalWall(s, beta);
    if (2.0 * t >= D || 2.0 * t >= d) return impossible(3);
    const double Di = D - 2.0 * t;
    const double di = d - 2.0 * t;
    const double si = std::sqrt(sq(h) + sq((Di - di) / 2.0));
    const double ht = d / 2.0 * h / w;
    const double st = std::sqrt(sq(h + ht) + sq(D / 2.0)) - so;
    const double A1 = kPiQuarter * sq(D) - kPiQuarter * sq(Di);
    const double A2 = kPiQuarter * sq(d) - kPiQuarter * sq(di);
    const double Mo = (D + d) / 2.0 * kPi * so;
    const double Mi = (Di + di) / 2.0 * kPi * si;
    const double S = A1 + A2 + Mo + Mi;
    const double V = frustumVolume(D, d, h) - frustumVolume(Di, di, h);
    if (V < 0.0) return impossible(h < 0.0 ? 2 : 3);
    return success(V, S, {so, gamma, beta, ht, st, A1, A2, Mo, Mi, S}, e);
}

// ---- Type 16: barrel ---------------------------------------------------------------------------------
FormulaResult barrel(const EntryReader& e) {
    const double D = e.length(0);
    const double d = e.length(1);
    const double h = e.length(2);
    if (D == 0.0) return incomplete();
    if (D < d) return impossible(1);
    const double V = kPi * h / 12.0 * (2.0 * sq(D) + sq(d));
    return success(V, 0.0, {}, e);
}

// ---- Types 17 to 21: regular polyhedra ---------------------------------------------------------------
FormulaResult tetrahedron(const EntryReader& e) {
    const double a = e.length(0);
    const double Du = a / 2.0 * std::sqrt(6.0);
    const double Di = a / 6.0 * std::sqrt(6.0);
    const double S = sq(a) * std::sqrt(3.0);
    const double V = cube(a) / 12.0 * std::sqrt(2.0);
    const double height = a / 3.0 * std::sqrt(6.0);
    const double faceHeight = a / 2.0 * std::sqrt(3.0);
    return success(V, S, {height, faceHeight, Du, Di, 6.0, 4.0, 4.0, S}, e);
}

FormulaResult hexahedron(const EntryReader& e) {
    const double a = e.length(0);
    const double S = 6.0 * sq(a);
    return success(cube(a), S, {a * std::sqrt(3.0), a, 12.0, 8.0, 6.0, S}, e);
}

FormulaResult octahedron(const EntryReader& e) {
    const double a = e.length(0);
    const double S = 2.0 * sq(a) * std::sqrt(3.0);
    const double V = cube(a) / 3.0 * std::sqrt(2.0);
    return success(V, S, {a * std::sqrt(2.0), a / 3.0 * std::sqrt(6.0), 12.0, 6.0, 8.0, S}, e);
}

FormulaResult dodecahedron(const EntryReader& e) {
    const double a = e.length(0);
    const double r5 = std::sqrt(5.0);
    const double Du = a / 2.0 * (1.0 + r5) * std::sqrt(3.0);
    const double Di = a / 10.0 * std::sqrt(10.0 * (25.0 + 11.0 * r5));
    const double S = 3.0 * sq(a) * std::sqrt(25.0 + 10.0 * r5);
    const double V = cube(a) / 4.0 * (15.0 + 7.0 * r5);
    return success(V, S, {Du, Di, 30.0, 20.0, 12.0, S}, e);
}

FormulaResult icosahedron(const EntryReader& e) {
    const double a = e.length(0);
    const double r5 = std::sqrt(5.0);
    const double Du = a / 2.0 * std::sqrt(10.0 + 2.0 * r5);
    const double Di = a / 6.0 * (3.0 + r5) * std::sqrt(3.0);
    const double S = 5.0 * sq(a) * std::sqrt(3.0);
    const double V = 5.0 * cube(a) / 12.0 * (3.0 + r5);
    return success(V, S, {Du, Di, 30.0, 12.0, 20.0, S}, e);
}

// ---- Type 22: bent round bar (torus segment) ---------------------------------------------------------
FormulaResult bentBar(const EntryReader& e) {
    const double D = e.length(0);
    const double d = e.length(1);
    const double alpha = e.plain(2);
    if (D == 0.0) return incomplete();
    if (D < 2.0 * d) return impossible(1);
    if (alpha > 360.0) return impossible(2);
    const double m = D - d; // mean bend diameter
    const double A = kPiQuarter * sq(d);
    const double M = kTwoPiSquared * (m / 2.0) * d * alpha / 360.0;
    const double S = M + 2.0 * A;
    const double V = kPiSquared * m * sq(d) / 4.0 * alpha / 360.0;
    return success(V, S, {m - d, m / 2.0, A, M, S}, e);
}

// ---- Type 23: pipe bend ------------------------------------------------------------------------------
FormulaResult pipeBend(const EntryReader& e) {
    const double alpha = e.plain(0);
    const double D = e.length(1);
    const double R = e.length(4);
    if (D == 0.0) return incomplete();
    const WallTyped typed = e.altChoice() == 2   ? WallTyped::InnerDiameter
                            : e.altChoice() == 3 ? WallTyped::Wall
                                                 : WallTyped::None;
    const auto p = wallPair(D, e.length(2), e.length(3), typed, 2, 3);
    if (p.failedEntry >= 0) return impossible(p.failedEntry);
    if (alpha > 360.0) return impossible(0);
    if (R < D / 2.0) return impossible(4);
    const double d = p.d;
    const double F = R + D / 2.0;
    const double A = kPiQuarter * sq(D) - kPiQuarter * sq(d);
    const double Mo = kTwoPiSquared * R * D * alpha / 360.0;
    const double Mi = kTwoPiSquared * R * d * alpha / 360.0;
    const double S = Mo + Mi + 2.0 * A;
    const double V =
        (kPiSquared * (2.0 * F - D) * sq(D) / 4.0 - kPiSquared * (2.0 * R) * sq(d) / 4.0) * alpha / 360.0;
    if (V < 0.0) return impossible(alpha < 0.0 ? 0 : p.blameEntry);
    return success(V, S, {F, R - D / 2.0, A, Mo, Mi, S}, e, p.derived);
}

struct Mode {
    FormulaResult (*calc)(const EntryReader&);
    int entryCount; // entries 0..entryCount-1 belong to the type
};

constexpr std::array<Mode, kModeCount> kModes{{
    {sphere, 2},
    {hollowSphere, 3},
    {hemisphere, 2},
    {hollowHemisphere, 3},
    {sphericalCap, 3},
    {hollowSphericalCap, 4},
    {sphericalSector, 3},
    {sphericalZone, 3},
    {ellipsoid, 3},
    {torus, 2},
    {rectangularPyramid, 3},
    {rectangularFrustum, 5},
    {hollowRectangularFrustum, 6},
    {cone, 3},
    {coneFrustum, 3},
    {hollowConeFrustum, 4},
    {barrel, 3},
    {tetrahedron, 1},
    {hexahedron, 1},
    {octahedron, 1},
    {dodecahedron, 1},
    {icosahedron, 1},
    {bentBar, 3},
    {pipeBend, 5},
}};

} // namespace

engine::FormulaResult calcSolid(int mode, const engine::FormulaInput& input) {
    if (mode < 1 || mode > kModeCount) return incomplete();
    const Mode& m = kModes[static_cast<std::size_t>(mode - 1)];
    return engine::checkedResult(m.calc(EntryReader(input)), input, m.entryCount);
}

} // namespace ponderix::mdl_KTR_CalcSolid
