#pragma once
// Small generated data-set records for the storage tests, fuzz seeds and benchmarks: families with a
// chosen number of materials, information columns and sizes whose cells are all distinct, so that a cell
// that lands in the wrong place is noticed.

#include "storage/FamilyFile.h"
#include "storage/MaterialFile.h"

#include <string>

namespace ponderix::test {

inline storage::MaterialRecord makeMaterial(int n) {
    const std::string k = std::to_string(n);
    storage::MaterialRecord material;
    material.cells = {"Werkstoff " + k, "Stahl " + k + " | Bau", "7.8" + k,   "1", "21000" + k,
                      "8100" + k,       "Bemerkung " + k,        "0.0000" + k};
    return material;
}

// A family of `materials` × `sizes` combinations and `columns` information columns (column 0 included).
// Its combination cells are the values a stored family has: no cell is changed by the writers'
// normalisation or by reading a profile (every combination has a commercial mass).
inline storage::FamilyRecord makeFamily(int id, int materials, int sizes, int columns) {
    using storage::Combination;
    storage::FamilyRecord family;
    const std::string tag = std::to_string(id);
    family.id = tag;
    family.designation = "Familie " + tag + " Maß × 2";
    family.shortDesignation = "F" + tag;
    for (int m = 0; m < materials; ++m)
        family.materials.push_back(makeMaterial(m + 1));
    family.infoColumns.push_back({"0", "Bez", "-", "-"});
    for (int c = 1; c < columns; ++c)
        family.infoColumns.push_back({std::to_string(10 + c), "Spalte " + std::to_string(c),
                                      "s" + std::to_string(c), c % 2 ? "mm" : "cm²"});
    for (int s = 0; s < sizes; ++s) {
        const std::string sizeName = family.shortDesignation + " " + std::to_string(s + 1);
        storage::SizeRow row;
        row.set(0, sizeName);
        for (int c = 1; c < columns; ++c)
            row.set(static_cast<std::size_t>(c), std::to_string(s + 1) + "." + std::to_string(c));
        family.sizes.push_back(std::move(row));
        for (int m = 0; m < materials; ++m) {
            const std::string where = std::to_string(s + 1) + "/" + std::to_string(m + 1);
            const std::string bez = sizeName + " - Werkstoff " + std::to_string(m + 1);
            const std::string supplier = "Lieferant " + where;
            const std::string erp = "ERP-" + where;
            const std::string kgm = "1." + std::to_string(s + 1);
            const std::string remark = "Bem " + where;
            family.combinations.push_back(Combination{"1", bez, supplier, erp, "12.5", "2", kgm, "1.6",
                                                      "6000", "3", "5", "20", "0.5", remark, "0",
                                                      "14.12.2026", (s + m) % 2 ? "1" : "", "10110", ""});
        }
    }
    return family;
}

} // namespace ponderix::test
