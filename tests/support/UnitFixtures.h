#pragma once
// Unit tables built in the test, with the rows where the program's default selections expect them:
// length row 2 mm, area row 5 m², volume row 4 m³, mass row 5 kg, currency row 1 the base currency.

#include "units/UnitTable.h"

#include <string>
#include <utility>
#include <vector>

namespace ponderix::test {

inline units::UnitTable unitTable(units::UnitKind kind, std::vector<std::pair<std::string, double>> rows) {
    units::UnitTable t(kind);
    for (auto& [unit, factor] : rows)
        t.addRow({unit, factor, {}, {}, {}, {}});
    return t;
}

struct Units {
    units::UnitTables tables;
    units::UnitSelection selection;
    Units() {
        tables.length = unitTable(units::UnitKind::Length, {{"m", 1}, {"mm", 1000}, {"cm", 100}, {"bad", 0}});
        tables.area =
            unitTable(units::UnitKind::Area, {{"m²", 1}, {"mm²", 1e6}, {"cm²", 1e4}, {"bad²", 0}, {"m²", 1}});
        tables.volume = unitTable(units::UnitKind::Volume,
                                  {{"mm³", 1e9}, {"cm³", 1e6}, {"dm³", 1e3}, {"m³", 1}, {"l", 1e3}});
        tables.mass = unitTable(
            units::UnitKind::Mass,
            {{"mg", 1e3}, {"g", 1}, {"oz", 1 / 28.349523125}, {"lb", 1 / 453.59237}, {"kg", 0.001}});
        tables.currency = unitTable(units::UnitKind::Currency, {{"EUR", 1}, {"USD", 1.5}});
    }
    units::UnitConverter converter() const { return {tables, selection}; }
};

} // namespace ponderix::test
