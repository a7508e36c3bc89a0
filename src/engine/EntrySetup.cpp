#include "engine/EntrySetup.h"

#include "base/NumberText.h"
#include "engine/ExtraBodies.h"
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
    case base::kPrismatic:
        return prismatic;
    case base::kSolid:
        return solid;
    case base::kExtra:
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
    const base::CategoryTraits& traits = base::traitsOf(category);
    const BodyDescription* description = descriptions.of(category);
    static const TypeDescription kNone{};
    const TypeDescription& typeDescription = description ? description->type(type) : kNone;

    if (description)
        setup.typeCaption = description->categoryTitle + " - " + typeDescription.typeName;
    else
        setup.typeCaption = familyName;
    // the formula categories and the standard tables have a drawing per type in the program folder; the
    // user-defined families store their own
    if (traits.valid && !traits.userDefined) setup.drawingName = twoDigits(category) + "_" + twoDigits(type);

    const auto& values = state.currentEntries();
    if (category == base::kExtra) {
        const auto& inputs = typeDescription.inputs;
        const auto map = extraEntryMap(type);
        for (std::size_t line = 0; line < map.size(); ++line) {
            const ExtraEntry& e = map[line];
            auto& entry = setup.entries[static_cast<std::size_t>(e.entry)];
            entry.visible = true;
            entry.caption = line < inputs.size() ? entryCaption(inputs[line]) : std::string();
            // the length beside an area is shown in the unit of the length entries (one setting)
            entry.unitText = !e.selector                            ? std::string(e.fixedUnit)
                             : *e.selector == UnitSelector::LInput1 ? units.unitName(UnitSelector::LInput)
                                                                    : units.unitName(*e.selector);
            entry.text = base::formatNumber(values[static_cast<std::size_t>(e.value)]);
            if (!e.selector) continue;
            switch (*e.selector) {
            case UnitSelector::VInput:
                setup.unitVInput = true;
                break;
            case UnitSelector::LInput:
                setup.unitLInput = true;
                break;
            case UnitSelector::LInput1:
                setup.unitLInput1 = true;
                break;
            case UnitSelector::AInput:
                setup.unitAInput = true;
                setup.areaCalc1 = true;
                break;
            case UnitSelector::MInput2:
                setup.unitMInput2 = true;
                break;
            default:
                break;
            }
        }
        if (type == kExtraGivenByMass) {
            setup.materialButton = false;
            setup.favourites = false; // the mass is entered directly
        }
    } else if (traits.formula) {
        setup.unitLInput = true;
        const auto count = std::min<std::size_t>(typeDescription.inputs.size(), kEntryCount);
        for (std::size_t k = 0; k < count; ++k) {
            auto& entry = setup.entries[k];
            entry.visible = true;
            entry.caption = entryCaption(typeDescription.inputs[k]);
            entry.unitText = unitTextFor(typeDescription.inputs[k].unitCode, units);
            entry.text = base::formatNumber(values[k]);
        }
    } else if (traits.tableEntry != base::TableEntry::None) {
        const bool sheets = traits.tableEntry == base::TableEntry::Area;
        setup.unitLInput2 = !sheets;
        setup.unitAInput2 = sheets;
        setup.unitMInput = true;
        setup.areaCalc0 = sheets;
        setup.sizeList = true;
        setup.materialButton = false;
        // the typed member of the pair as stored, the derived one rounded like the results
        const bool massTyped = state.at(state.altChoice) == 1;
        const auto shown = [&](double value, bool typed) {
            return typed ? base::formatNumber(value) : base::formatDisplay(value, state.decimals);
        };
        auto& lengthEntry = setup.entries[7];
        lengthEntry.visible = true;
        lengthEntry.caption = sheets ? captions.area : captions.length;
        lengthEntry.unitText = units.unitName(sheets ? UnitSelector::AInput2 : UnitSelector::LInput2);
        lengthEntry.text = shown(sheets ? state.tableArea : state.tableLength, !massTyped);
        auto& massEntry = setup.entries[8];
        massEntry.visible = true;
        massEntry.caption = captions.mass;
        massEntry.unitText = units.unitName(UnitSelector::MInput);
        massEntry.text = shown(state.tableMass, massTyped);
    } else if (traits.hasSizeList) {
        // parts: the size list alone; the mass comes with the size
        setup.sizeList = true;
        setup.materialButton = false;
        setup.favourites = false;
    }
    return setup;
}

std::optional<AlternativePair> alternativePair(int category, int type) {
    if (category == base::kPrismatic) {
        if (type == 13 || type == 14 || type == 24 || type == 25) return AlternativePair{1, 2, 1, 2};
        if (type == 23) return AlternativePair{0, 1, 1, 2};
    } else if (category == base::kSolid) {
        if (type == 0 || type == 2 || type == 4 || type == 6 || type == 13)
            return AlternativePair{0, 1, 1, 2};
        if (type == 1 || type == 3 || type == 5) return AlternativePair{1, 2, 1, 2};
        if (type == 23) return AlternativePair{2, 3, 2, 3};
    } else if (base::traitsOf(category).tableEntry != base::TableEntry::None) {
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
