#pragma once
// Linear thermal expansion of a bar: dL = L · alpha · dT.

namespace ponderix::engine {

struct ThermalExpansion {
    double deltaL = 0.0;
    double plus = 0.0;  // L + dL
    double minus = 0.0; // L − dL
};

// `length` in any unit (the results are in the same one), `alpha` in 1/K, `deltaT` in K. A cooling
// (negative dT) gives a negative dL, so that L + dL is then the shorter length.
ThermalExpansion thermalExpansion(double length, double alpha, double deltaT);

} // namespace ponderix::engine
