#include "engine/EntrySetup.h"

#include "base/NumberText.h"
#include "units/UnitTable.h"

#include <cmath>

namespace ponderix::engine {

namespace {

using units::UnitSelector;

std::string twoDigits(int n) {
    std::string s = std::to_string(n < 0 ? 0 : n % 100);
    return s.size() < 2 ? "0" + s : s;
}

// Unit text of an entry of categories 0 and 1, by its unit code.
std::string unitTextFor(int code, const units::UnitConverter& units) {
    if (code == 1) return units.unitName(UnitSelector::LInput);
    if (code == 99) return "°";
    return {};
}

} // namespace

const BodyDescription* Descriptions::of(int category) const {
    switch (category) {
    case kPrismatic:
        return prismatic;
    case kSolid:
        return solid;
    case kExtra:
        return extra;
    default:
        return nullptr;
    }
}

std::string entryCaption(const DescriptionLine& line) {
    std::string caption;
    for (char c : line.description)
        caption += c == '\n' ? ' ' : c;
    return caption + " " + line.symbol + ":";
}

EntrySetup setUpEntries(const CalcState& state, const Descriptions& descriptions,
                        const units::UnitConverter& units, const TableEntryCaptions& captions,
                        const std::string& familyName) {
    EntrySetup setup;
    const int category = state.hauswahl;
    const int type = state.currentType();
    const BodyDescription* description = descriptions.of(category);
    static const TypeDescription kNone{};
    const TypeDescription& typeDescription = description ? description->type(type) : kNone;

    if (description)
        setup.typeCaption = description->categoryTitle + " - " + typeDescription.typeName;
    else
        setup.typeCaption = familyName;
    if (category >= 0 && category <= 4) setup.drawingName = twoDigits(category) + "_" + twoDigits(type);

    const auto& values = state.currentEntries();
    switch (category) {
    case kPrismatic:
    case kSolid: {
        setup.unitLInput = true;
        const auto count = std::min<std::size_t>(typeDescription.inputs.size(), kEntryCount);
        for (std::size_t k = 0; k < count; ++k) {
            auto& entry = setup.entries[k];
            entry.visible = true;
            entry.caption = entryCaption(typeDescription.inputs[k]);
            entry.unitText = unitTextFor(typeDescription.inputs[k].unitCode, units);
            entry.text = base::formatNumber(values[k]);
        }
        break;
    }
    case kStandardProfiles:
    case kCustomProfiles:
    case kStandardSheets:
    case kCustomSheets: {
        const bool sheets = category == kStandardSheets || category == kCustomSheets;
        setup.unitLInput2 = !sheets;
        setup.unitAInput2 = sheets;
        setup.unitMInput = true;
        setup.areaCalc0 = sheets;
        setup.sizeList = true;
        setup.materialButton = false;
        auto& lengthEntry = setup.entries[7];
        lengthEntry.visible = true;
        lengthEntry.caption = sheets ? captions.area : captions.length;
        lengthEntry.unitText = units.unitName(sheets ? UnitSelector::AInput2 : UnitSelector::LInput2);
        lengthEntry.text = base::formatNumber(sheets ? state.tableArea : state.tableLength);
        auto& massEntry = setup.entries[8];
        massEntry.visible = true;
        massEntry.caption = captions.mass;
        massEntry.unitText = units.unitName(UnitSelector::MInput);
        massEntry.text = base::formatNumber(state.tableMass);
        break;
    }
    case kExtra: {
        const auto& inputs = typeDescription.inputs;
        auto show = [&](int entry, int value, int line, std::string unit) {
            auto& e = setup.entries[static_cast<std::size_t>(entry)];
            e.visible = true;
            e.caption = static_cast<std::size_t>(line) < inputs.size()
                            ? entryCaption(inputs[static_cast<std::size_t>(line)])
                            : std::string();
            e.unitText = std::move(unit);
            e.text = base::formatNumber(values[static_cast<std::size_t>(value)]);
        };
        const std::string length = units.unitName(UnitSelector::LInput);
        switch (type) {
        case 0:
            setup.unitVInput = true;
            show(0, 0, 0, units.unitName(UnitSelector::VInput));
            break;
        case 1:
            setup.unitLInput = true;
            show(0, 0, 1, length);
            show(4, 1, 0, "kg/m");
            break;
        case 2:
            setup.unitLInput = true;
            show(0, 1, 1, length);
            show(1, 2, 2, length);
            show(4, 0, 0, "kg/m²");
            break;
        case 3:
            setup.unitAInput = true;
            setup.areaCalc1 = true;
            show(0, 1, 1, units.unitName(UnitSelector::AInput));
            show(4, 0, 0, "kg/m²");
            break;
        case 4:
            setup.unitAInput = true;
            setup.unitLInput1 = true;
            setup.areaCalc1 = true;
            show(0, 0, 0, units.unitName(UnitSelector::AInput));
            show(4, 1, 1, length);
            break;
        case 5:
            setup.unitMInput2 = true;
            setup.materialButton = false;
            setup.favourites = false; // the mass is entered directly
            show(0, 0, 0, units.unitName(UnitSelector::MInput2));
            break;
        default:
            break;
        }
        break;
    }
    case kCustomParts:
        setup.sizeList = true;
        setup.materialButton = false;
        setup.favourites = false;
        break;
    default:
        break;
    }
    return setup;
}

std::optional<AlternativePair> alternativePair(int category, int type) {
    if (category == kPrismatic) {
        if (type == 13 || type == 14 || type == 24 || type == 25) return AlternativePair{1, 2, 1, 2};
        if (type == 23) return AlternativePair{0, 1, 1, 2};
    } else if (category == kSolid) {
        if (type == 0 || type == 2 || type == 4 || type == 6 || type == 13)
            return AlternativePair{0, 1, 1, 2};
        if (type == 1 || type == 3 || type == 5) return AlternativePair{1, 2, 1, 2};
        if (type == 23) return AlternativePair{2, 3, 2, 3};
    } else if (category == kStandardProfiles || category == kStandardSheets || category == kCustomProfiles ||
               category == kCustomSheets) {
        return AlternativePair{7, 8, 0, 1};
    }
    return std::nullopt;
}

std::optional<int> onEntryFocus(CalcState& state, int entry) {
    const auto pair = alternativePair(state.hauswahl, state.currentType());
    if (!pair || (entry != pair->first && entry != pair->second)) return std::nullopt;
    const bool first = entry == pair->first;
    state.currentAltChoice() = static_cast<std::int16_t>(first ? pair->firstChoice : pair->secondChoice);
    return first ? pair->second : pair->first;
}

std::string formatPriceEntry(double price) {
    if (!std::isfinite(price) || price == 0.0) return "0.00";
    // At most two decimals: exactly two; more: the number as stored.
    const double cents = price * 100.0;
    if (std::fabs(cents - std::round(cents)) < 1e-9 * std::max(1.0, std::fabs(cents)))
        return base::formatFixed(price, 2);
    return base::formatNumber(price);
}

} // namespace ponderix::engine
