/*
 * Carries one body from typed texts to displayed results, with CalcState as the shared store.
 * saveEntries parses the texts into the state; calculate then derives volume, surface, mass and
 * price from it in that order, since each step uses the ones before. The category decides where
 * the volume comes from: the formula modules, the extra bodies here, or the table bodies.
 * entryTextsFor and resultRows turn the state back into text, with labels and units taken from the
 * body description.
 */
#include "engine/CalcDriver.h"

#include "base/Message.h"
#include "base/NumberText.h"
#include "engine/TableBodies.h"
#include "engine/mdl_KTR_CalcSolid.h"
#include "engine/mdl_KTR_CalcTrans.h"
#include "prices/PiecePrice.h"
#include "units/UnitTable.h"

namespace ponderix::engine {

namespace {

using units::UnitSelector;

bool isFormulaCategory(int category) {
    return base::traitsOf(category).formula;
}

struct ExtraOutcome {
    double volume = 0.0;
};

// Extra bodies: given by volume, mass per length or area, area × length, or mass.
ExtraOutcome calcExtra(CalcState& state, const units::UnitConverter& units) {
    const int type = state.currentType();
    const auto& w = state.currentEntries();
    const double rho = state.rho;
    ExtraOutcome out;
    switch (type) {
    case 0:
        out.volume = units.toBase(UnitSelector::VInput, w[0]);
        break;
    case 1:
        state.bodyLength = units.toBase(UnitSelector::LInput, w[0]);
        // Dividing by the density here cancels when calculate multiplies by it again. 6 m at 2
        // kg/m with density 7.85 gives 12 / 7.85 / 1000 = 0.00153 m³, and the mass comes back as
        // 12000 g. A density of zero gives volume 0 and so mass 0.
        out.volume = rho > 0 ? state.bodyLength * w[1] / rho / 1000.0 : 0.0;
        break;
    case 2: {
        // The third entry is the length and the second the width; their product is also stored as
        // the first result for display.
        state.bodyLength = units.toBase(UnitSelector::LInput, w[2]);
        const double area = state.bodyLength * units.toBase(UnitSelector::LInput, w[1]);
        state.currentResults()[0] = area;
        out.volume = rho > 0 ? area * w[0] / rho / 1000.0 : 0.0;
        break;
    }
    case 3:
        state.bodyArea = units.toBase(UnitSelector::AInput, w[1]);
        out.volume = rho > 0 ? state.bodyArea * w[0] / rho / 1000.0 : 0.0;
        break;
    case 4:
        state.bodyArea = units.toBase(UnitSelector::AInput, w[0]);
        state.bodyLength = units.toBase(UnitSelector::LInput1, w[1]);
        out.volume = state.bodyLength * state.bodyArea;
        break;
    case 5:
        state.givenMass = units.toBase(UnitSelector::MInput2, w[0]);
        // A given mass says nothing about volume; calculate takes the mass from givenMass for this
        // type.
        out.volume = 0.0;
        break;
    default:
        break;
    }
    return out;
}

} // namespace

void saveEntries(CalcState& state, const EntryTexts& texts) {
    auto number = [&](int entry) { return base::readNumber(texts.entries[static_cast<std::size_t>(entry)]); };
    const base::CategoryTraits& traits = base::traitsOf(state.hauswahl);
    // Tested before the general formula case because these fields reach their values through a map
    // that depends on the type, while the formula bodies store field k as value k.
    if (state.hauswahl == base::kExtra) {
        auto& values = state.currentEntries();
        for (const auto& e : extraEntryMap(state.currentType()))
            values[static_cast<std::size_t>(e.value)] = number(e.entry);
    } else if (traits.formula) {
        auto& values = state.currentEntries();
        for (int k = 0; k <= 6; ++k)
            values[static_cast<std::size_t>(k)] = number(k);
    } else if (traits.tableEntry != base::TableEntry::None) {
        (traits.tableEntry == base::TableEntry::Length ? state.tableLength : state.tableArea) = number(7);
        // Both members of the pair are stored, whichever one was typed; altChoice decides in
        // calculate which of them is derived.
        state.tableMass = number(8);
    }
    state.at(state.typePrice) = base::readNumber(texts.price);
    state.at(state.typePriceUnit) = texts.priceUnit;
}

// The way back from stored values to entry fields. Prismatic and solid bodies fill as many fields
// as the description lists, up to kEntryCount, and extra bodies use the same map as saveEntries.
// Other categories get no entry texts, and the price is not filled in for any category.
EntryTexts entryTextsFor(const CalcState& state, const BodyDescription& description) {
    EntryTexts texts;
    const auto& values = state.currentEntries();
    if (state.hauswahl == base::kPrismatic || state.hauswahl == base::kSolid) {
        const auto count =
            std::min<std::size_t>(description.type(state.currentType()).inputs.size(), kEntryCount);
        for (std::size_t k = 0; k < count; ++k)
            texts.entries[k] = base::formatNumber(values[k]);
    } else if (state.hauswahl == base::kExtra) {
        for (const auto& e : extraEntryMap(state.currentType()))
            texts.entries[static_cast<std::size_t>(e.entry)] =
                base::formatNumber(values[static_cast<std::size_t>(e.value)]);
    }
    return texts;
}

// Expects the entries, price and choices to be in the state already; density and quantity are read
// here from their texts. An impossible geometry returns early, while an incomplete one runs
// through the remaining steps.
Outcome calculate(CalcState& state, const units::UnitConverter& units, std::string_view rhoText,
                  std::string_view quantityText, const storage::FamilyRecord* family) {
    const int category = state.hauswahl;
    const base::CategoryTraits& traits = base::traitsOf(category);
    // Leaves before anything in the state is touched.
    if (!traits.valid) return Outcome::incomplete();

    // 1. density and quantity
    state.rho = base::readNumber(rhoText);
    state.stck = base::readNumber(quantityText);

    // 2. fresh result vectors for every prismatic and solid type
    for (int c : {static_cast<int>(base::kPrismatic), static_cast<int>(base::kSolid)})
        for (auto& vector : state.resultValues[static_cast<std::size_t>(c)])
            vector.fill(0.0);

    // 3. volume and surface of one piece
    double volume = 0.0;
    double surface = 0.0;
    Outcome outcome = Outcome::success();
    if (category == base::kPrismatic || category == base::kSolid) {
        FormulaInput input;
        input.entries = state.currentEntries();
        input.altChoice = state.currentAltChoice();
        input.lengthFactor = units.factor(UnitSelector::LInput);
        // Types count from 0 and formula modes from 1, so type 0 runs mode 1.
        const int mode = state.currentType() + 1;
        const FormulaResult result = category == base::kPrismatic ? mdl_KTR_CalcTrans::calcTrans(mode, input)
                                                                  : mdl_KTR_CalcSolid::calcSolid(mode, input);
        if (result.outcome.kind == OutcomeKind::Impossible) {
            // 8. nothing changes but the offending entry, which is cleared for the user to correct
            const int entry = result.outcome.entry;
            // An entry number outside the array clears nothing.
            if (entry >= 0 && entry < kEntryCount)
                state.currentEntries()[static_cast<std::size_t>(entry)] = 0.0;
            // Mass, totals and prices still hold the values of an earlier calculation at this
            // point, so the state must not count as calculated.
            state.calculated = false;
            return result.outcome;
        }
        // An incomplete body skips this block, keeps volume and surface at 0, and so overwrites
        // old totals with zeros further down.
        if (result.outcome.kind == OutcomeKind::Success) {
            state.currentResults() = result.results;
            // Only slots the formula filled replace an entry; an empty slot leaves the typed value
            // alone.
            for (int k = 0; k < kEntryCount; ++k)
                if (result.writeBack[static_cast<std::size_t>(k)])
                    state.currentEntries()[static_cast<std::size_t>(k)] =
                        *result.writeBack[static_cast<std::size_t>(k)];
            volume = result.volume;
            surface = result.surface;
        }
        outcome = result.outcome;
        // A body without a length of its own must not keep the previous body's length for prices per metre.
        state.bodyLength =
            result.outcome.kind == OutcomeKind::Success ? result.bodyLength.value_or(0.0) : 0.0;
        state.bodyArea = 0.0;
    } else if (category == base::kExtra) {
        state.bodyLength = 0.0;
        state.bodyArea = 0.0;
        volume = calcExtra(state, units).volume;
        surface = 0.0; // extra bodies have no surface
    } else {
        // Length, area and given mass are replaced together, so none of them survives from the
        // body calculated before.
        const TableBody body = calcTableBody(state, units, family);
        state.bodyLength = body.bodyLength;
        state.bodyArea = body.bodyArea;
        state.givenMass = body.givenMass;
        volume = body.volume;
        surface = body.surface;
    }
    state.volumePiece = volume;
    state.surfacePiece = surface;

    // 4. totals
    state.volumeTotal = state.volumePiece * state.stck;
    state.surfaceTotal = state.surfacePiece * state.stck;

    // 5. mass: density × volume (kg/dm³ × m³ × 10^6 = g), or the given mass of extra type 5
    if ((category == base::kExtra && state.currentType() == kExtraGivenByMass) ||
        category == base::kCustomParts)
        state.massPiece = state.givenMass;
    else
        state.massPiece = state.rho * state.volumePiece * 1000000.0;
    state.massTotal = state.massPiece * state.stck;

    // 6. price of one piece in the base currency, shown in the result currency
    const auto& rates = units.tables().currency;
    // Built after the mass step because a price may depend on any of these four quantities. A body
    // given by mass arrives here with volume 0 but a valid mass.
    prices::PieceQuantities piece{state.massPiece, state.bodyLength, state.bodyArea, state.volumePiece};
    state.basePricePiece =
        prices::basePiecePrice(state.at(state.typePrice), state.at(state.typePriceUnit), piece, rates);
    // Needs basePricePiece and the quantity to be set. The base price stays in the state, so
    // resultPrices can be called again for another result currency without a new calculation.
    const ResultPrices inCurrencyNow = resultPrices(state, units);
    state.pricePiece = inCurrencyNow.piece;
    state.priceTotal = inCurrencyNow.total;

    // the derived member of a table body's pair: the mass from the length or area, or the length or area
    // of one piece from the typed mass
    if (traits.tableEntry != base::TableEntry::None) {
        // Choice 1 rewrites the length or area and leaves the mass as typed; any other choice
        // rewrites the mass. The typed member is not overwritten here.
        if (state.at(state.altChoice) == 1) {
            if (traits.tableEntry == base::TableEntry::Length)
                state.tableLength = units.fromBase(UnitSelector::LInput2, state.bodyLength);
            else
                state.tableArea = units.fromBase(UnitSelector::AInput2, state.bodyArea);
        } else {
            state.tableMass = units.fromBase(UnitSelector::MInput, state.massPiece);
        }
    }

    // 7. done (an incomplete body is a finished calculation with zero volume, mass and surface)
    state.calculated = true;
    return outcome;
}

int formulaTypeCount(int category) {
    switch (category) {
    case base::kPrismatic:
        return mdl_KTR_CalcTrans::kModeCount;
    case base::kSolid:
        return mdl_KTR_CalcSolid::kModeCount;
    case base::kExtra:
        return kExtraTypeCount;
    default:
        return 0;
    }
}

base::Message impossibleGeometryMessage() {
    return base::Message(105, base::MessageIcon::Error).line(1).lineBreak().line(2);
}

// The total is the converted piece price times the quantity, so both are in the currency selected
// for results.
ResultPrices resultPrices(const CalcState& state, const units::UnitConverter& units) {
    const double piece = prices::inCurrency(
        state.basePricePiece, units.selection().row(UnitSelector::PResults), units.tables().currency);
    return {piece, piece * state.stck};
}

// Returns the factor from the base unit to the shown unit, together with its name. Code 14 turns
// 0.0000025 m⁴ into 250 cm^4. A code without a case here shows the plain value with no unit.
DisplayUnit displayUnitFor(int unitCode, const units::UnitConverter& units) {
    if (unitCode == 1) return {units.factor(UnitSelector::LInput), units.unitName(UnitSelector::LInput)};
    if (unitCode == 13) return {1000000.0, "cm³"};
    if (unitCode == 14) return {100000000.0, "cm^4"};
    if (unitCode >= 20 && unitCode <= 29) {
        const auto& area = units.tables().area;
        // The row chosen for lengths is used in the area table, so areas follow the length unit;
        // the two tables must keep matching row order.
        const int row = units.selection().row(UnitSelector::LInput);
        return {area.factor(row), area.unit(row)};
    }
    if (unitCode == 99) return {1.0, "°"};
    return {1.0, {}};
}

std::vector<ResultRow> resultRows(const CalcState& state, const BodyDescription& description,
                                  const units::UnitConverter& units) {
    std::vector<ResultRow> rows;
    if (!isFormulaCategory(state.hauswahl)) return rows;
    const auto& lines = description.type(state.currentType()).results;
    const auto& values = state.currentResults();
    // The description decides which rows appear: a line past the end of the result vector shows 0,
    // and a result without a line is not shown.
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const auto& line = lines[k];
        ResultRow row;
        // Line breaks would split the row, so they become "/ ". A description of "Area", a break
        // and "total" with the symbol A gives "Area/ total A:".
        for (char c : line.description) {
            if (c == '\n')
                row.label += "/ ";
            else
                row.label += c;
        }
        row.label += " " + line.symbol + ":";
        const DisplayUnit unit = displayUnitFor(line.unitCode, units);
        const double value = k < values.size() ? values[k] : 0.0;
        // Conversion and rounding affect the text alone; the state keeps the full value in base
        // units.
        row.value = base::formatRounded(value * unit.factor, state.decimals);
        row.unit = unit.unit;
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace ponderix::engine
