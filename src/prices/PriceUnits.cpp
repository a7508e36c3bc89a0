#include "prices/PriceUnits.h"

#include "base/MainCategory.h"
#include "prices/PiecePrice.h"
#include "units/UnitTable.h"

#include <array>

namespace ponderix::prices {

namespace {

// Extra bodies by type: 0 by volume (kg, t, m³, piece), 1 and 4 with a length (also per metre), 2 and 3
// with an area (also per m²), 5 by mass (per piece only); in each of the first three currencies.
const std::vector<int>& extraUnits(int type) {
    static const std::vector<int> byVolume{1, 2, 5, 6, 7, 8, 11, 12, 13, 14, 17, 18};
    static const std::vector<int> withLength{1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 17, 18};
    static const std::vector<int> withArea{1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18};
    static const std::vector<int> byMass{6, 12, 18};
    static const std::vector<int> none;
    switch (type) {
    case 0:
        return byVolume;
    case 1:
    case 4:
        return withLength;
    case 2:
    case 3:
        return withArea;
    case 5:
        return byMass;
    default:
        return none;
    }
}

} // namespace

std::vector<int> offeredPriceUnits(const units::UnitTable& priceUnits, int category, int type) {
    std::vector<int> offered;
    if (category == base::kExtra) {
        for (int unit : extraUnits(type))
            if (unit <= priceUnits.rowCount()) offered.push_back(unit);
        return offered;
    }
    if (!base::traitsOf(category).valid) return offered;
    for (int unit = 1; unit <= priceUnits.rowCount(); ++unit)
        if (priceUnits.offersCategory(unit, category)) offered.push_back(unit);
    return offered;
}

int priceUnitOrDefault(int storedUnit) {
    return storedUnit >= 1 && storedUnit <= kPriceUnitCount ? storedUnit : kDefaultPriceUnit;
}

} // namespace ponderix::prices
