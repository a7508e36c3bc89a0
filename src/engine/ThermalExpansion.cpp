/*
 * Multiplies length, coefficient and temperature difference into the change in length, then adds
 * it and subtracts it.
 */
#include "engine/ThermalExpansion.h"

namespace ponderix::engine {

ThermalExpansion thermalExpansion(double length, double alpha, double deltaT) {
    ThermalExpansion r;
    r.deltaL = deltaT == 0 ? 0.0 : length * alpha * deltaT;
    r.plus = length + r.deltaL;
    r.minus = length - r.deltaL;
    return r;
}

} // namespace ponderix::engine
