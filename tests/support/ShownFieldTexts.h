#pragma once
// What the calculation window's fields hold after it copied a CalcViewState: the starting point of what a
// user types, for the tests and fuzz targets that drive a CalcView.

#include "app/CalcView.h"

namespace ponderix::test {

inline app::FieldTexts shownFieldTexts(const app::CalcViewState& state) {
    app::FieldTexts t;
    for (std::size_t k = 0; k < t.entries.size(); ++k)
        t.entries[k] = state.entries[k].text;
    t.rho = state.rhoText;
    t.quantity = state.quantityText;
    t.price = state.priceText;
    t.erp = state.erpText;
    t.position = state.positionText;
    t.partNumber = state.partNumberText;
    t.designation = state.designationText;
    t.remarks = state.remarksText;
    return t;
}

} // namespace ponderix::test
