#include "units/UnitTable.h"

#include "base/MainCategory.h"
#include "base/NumberText.h"

#include <cctype>

namespace ponderix::units {

namespace {
const UnitRow kNoRow{};
constexpr int kSelectorCount = static_cast<int>(UnitSelector::TrzPrice) + 1;
} // namespace

const UnitRow& UnitTable::row(int number) const {
    if (number < 1 || number > rowCount()) return kNoRow;
    return rows_[static_cast<std::size_t>(number - 1)];
}

double UnitTable::toBase(double value, int number) const {
    const double f = factor(number);
    return f == 0.0 ? 0.0 : value / f;
}

double UnitTable::fromBase(double value, int number) const {
    const double f = factor(number);
    return f == 0.0 ? 0.0 : value * f;
}

bool UnitTable::offersCategory(int number, int category) const {
    if (!base::traitsOf(category).valid) return false;
    const char letter = static_cast<char>('A' + category);
    for (char c : row(number).factorText)
        if (std::toupper(static_cast<unsigned char>(c)) == letter) return true;
    return false;
}

UnitKind kindOf(UnitSelector selector) {
    switch (selector) {
    case UnitSelector::LInput:
    case UnitSelector::LInput1:
    case UnitSelector::LInput2:
        return UnitKind::Length;
    case UnitSelector::AInput:
    case UnitSelector::AInput2:
    case UnitSelector::AResults:
    case UnitSelector::TrzArea:
        return UnitKind::Area;
    case UnitSelector::VInput:
    case UnitSelector::VResults:
    case UnitSelector::TrzVol:
        return UnitKind::Volume;
    case UnitSelector::MInput:
    case UnitSelector::MInput2:
    case UnitSelector::MResults:
    case UnitSelector::TrzMass:
        return UnitKind::Mass;
    case UnitSelector::PResults:
    case UnitSelector::TrzPrice:
        return UnitKind::Currency;
    }
    return UnitKind::Length;
}

UnitSelection::UnitSelection() : rows_(kSelectorCount, 1) {
    // Defaults: mm (row 2), m² (row 5), m³ (row 4), kg (row 5), base currency (row 1).
    for (int i = 0; i < kSelectorCount; ++i) {
        switch (kindOf(static_cast<UnitSelector>(i))) {
        case UnitKind::Length:
            rows_[static_cast<std::size_t>(i)] = 2;
            break;
        case UnitKind::Area:
        case UnitKind::Mass:
            rows_[static_cast<std::size_t>(i)] = 5;
            break;
        case UnitKind::Volume:
            rows_[static_cast<std::size_t>(i)] = 4;
            break;
        default:
            rows_[static_cast<std::size_t>(i)] = 1;
            break;
        }
    }
}

int UnitSelection::row(UnitSelector selector) const {
    return rows_[static_cast<std::size_t>(selector)];
}

void UnitSelection::setRow(UnitSelector selector, int row) {
    rows_[static_cast<std::size_t>(selector)] = row;
    if (selector == UnitSelector::LInput) rows_[static_cast<std::size_t>(UnitSelector::LInput1)] = row;
    if (selector == UnitSelector::LInput1) rows_[static_cast<std::size_t>(UnitSelector::LInput)] = row;
}

const UnitTable& UnitTables::table(UnitKind kind) const {
    switch (kind) {
    case UnitKind::Length:
        return length;
    case UnitKind::Area:
        return area;
    case UnitKind::Volume:
        return volume;
    case UnitKind::Mass:
        return mass;
    case UnitKind::Density:
        return density;
    case UnitKind::Price:
        return price;
    case UnitKind::Currency:
        return currency;
    }
    return length;
}

double UnitConverter::toBase(UnitSelector selector, double value) const {
    return tables_.table(kindOf(selector)).toBase(value, selection_.row(selector));
}

double UnitConverter::fromBase(UnitSelector selector, double value) const {
    return tables_.table(kindOf(selector)).fromBase(value, selection_.row(selector));
}

double UnitConverter::factor(UnitSelector selector) const {
    return tables_.table(kindOf(selector)).factor(selection_.row(selector));
}

const std::string& UnitConverter::unitName(UnitSelector selector) const {
    return tables_.table(kindOf(selector)).unit(selection_.row(selector));
}

} // namespace ponderix::units
