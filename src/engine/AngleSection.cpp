/*
 * Computes the area, perimeter, centroid and centroidal second moments of a rolled angle from five
 * parts. The first pass over the parts finds the centroid, which the second needs to shift each
 * part's own moment by the parallel axis theorem. The toe parts carry a negative area, so both
 * passes subtract them without a special case.
 */
#include "engine/AngleSection.h"

#include "engine/FormulaParts.h"
#include "engine/mdl_KTR_Functions.h"

#include <array>

namespace ponderix::engine {

AngleSection angleSection(double a, double b, double t, double r1, double r2) {
    using mdl_KTR_Functions::kPi;
    using mdl_KTR_Functions::kPiQuarter;
    struct Part {
        double area, x, y, ix, iy; // centroid along leg a and leg b, own moments about x and y
    };
    const double root = r1 * r1 - kPiQuarter * (2 * r1) * (2 * r1) / 4;
    const double toe = -(r2 * r2 - kPiQuarter * (2 * r2) * (2 * r2) / 4);
    const double rootOwn = 0.00755 * r1 * r1 * r1 * r1;
    const double toeOwn = 0.00755 * r2 * r2 * r2 * r2;
    const std::array<Part, 5> parts{{
        {t * a, a / 2, t / 2, a * cube(t) / 12, t * cube(a) / 12},
        {(b - t) * t, t / 2, t + (b - t) / 2, t * cube(b - t) / 12, (b - t) * cube(t) / 12},
        {root, 0.2234 * r1 + t, 0.2234 * r1 + t, rootOwn, rootOwn},
        {toe, a - 0.2234 * r2, t - 0.2234 * r2, toeOwn, toeOwn},
        {toe, t - 0.2234 * r2, b - 0.2234 * r2, toeOwn, toeOwn},
    }};
    AngleSection s;
    // The two toe arcs together make kPi * r2, the root adds one quarter arc, and a and b are the
    // outer faces.
    s.perimeter = kPi * r1 / 2 + (b - t - r1 - r2) + (a - t - r1 - r2) + kPi * r2 + 2 * (t - r2) + a + b;
    double momentX = 0, momentY = 0;
    for (const Part& part : parts) {
        s.area += part.area;
        momentX += part.area * part.x;
        momentY += part.area * part.y;
    }
    // Without radii, a = 100, b = 50 and t = 10 give 52000 / 1400 = 37.14 here and 17000 / 1400 =
    // 12.14 for alongB.
    s.alongA = s.area == 0.0 ? 0.0 : momentX / s.area;
    s.alongB = s.area == 0.0 ? 0.0 : momentY / s.area;
    for (const Part& part : parts) {
        s.aboutLegB += part.iy + part.area * (s.alongA - part.x) * (s.alongA - part.x);
        s.aboutLegA += part.ix + part.area * (s.alongB - part.y) * (s.alongB - part.y);
    }
    return s;
}

} // namespace ponderix::engine
