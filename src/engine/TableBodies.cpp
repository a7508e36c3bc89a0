/*
 * Derives the mass, volume, surface and extent of one piece of a table family, and the rows of its
 * results grid. chosenCombination finds the table entry for the selected size and material;
 * massPerUnit reads q from it, and calcTableBody links q and rho with the typed length, area or
 * mass. tableResultRows goes to the combination directly, so a profile's grid shows both masses
 * per metre whichever one the calculation uses.
 */
#include "engine/TableBodies.h"

#include "base/MainCategory.h"
#include "base/NumberText.h"
#include "storage/FamilyFile.h"
#include "units/UnitTable.h"

#include <charconv>

namespace ponderix::engine {

namespace {

using units::UnitSelector;

// The value of information column k of the chosen size as a number (0 when there is none).
double columnValue(const storage::FamilyRecord& family, int size, std::size_t k) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (size < 0 || static_cast<std::size_t>(size) >= family.sizes.size()) return 0.0;
    const auto& row = family.sizes[static_cast<std::size_t>(size)];
    return k < row.size() ? base::readNumber(row[k]) : 0.0;
}

// A cell shown in the grid: a number rounded to the decimals (only the digits it has), any other text as
// it stands.
std::string shownCell(std::string_view cell, int decimals) {
    // Only trailing blanks are dropped. For a cell of blanks alone find_last_not_of gives npos,
    // and npos + 1 wraps to 0, which leaves an empty text.
    const std::string_view trimmed = cell.substr(0, cell.find_last_not_of(' ') + 1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // The number must fill the whole trimmed cell: "12 x 3" stops after 12 and "21,3" at the
    // comma, so both are shown as text.
    if (error != std::errc() || end != trimmed.data() + trimmed.size() || trimmed.empty())
        return std::string(cell);
    return base::formatRounded(value, decimals);
}

// Joins name and symbol on one line: the name "Area", a line break and "net" with the symbol "A"
// give "Area net A:". An empty symbol or "-" adds nothing.
std::string caption(const std::string& name, const std::string& symbol) {
    std::string text;
    for (char c : name)
        text += c == '\n' ? ' ' : c;
    if (!symbol.empty() && symbol != "-") text += " " + symbol;
    return text + ":";
}

} // namespace

const storage::Combination* chosenCombination(const CalcState& state, const storage::FamilyRecord* family) {
    if (!family) return nullptr;
    const int size = state.at(state.selectedSize);
    const int material = state.at(state.selectedMaterial);
    // Negative indices are refused before the casts below would wrap them; the upper limits are
    // left to FamilyRecord::combination.
    if (size < 0 || material < 0) return nullptr;
    return family->combination(static_cast<std::size_t>(size), static_cast<std::size_t>(material));
}

double massPerUnit(const CalcState& state, const storage::FamilyRecord* family) {
    const storage::Combination* combination = chosenCombination(state, family);
    if (!combination) return 0.0;
    // Both conditions are needed: hgPressed has no effect in a category without a commercial
    // weight.
    const bool commercial = state.hgPressed && base::traitsOf(state.hauswahl).commercialWeight;
    return base::readNumber(
        (*combination)[commercial ? storage::Combination::kHgw : storage::Combination::kKgm]);
}

TableBody calcTableBody(const CalcState& state, const units::UnitConverter& units,
                        const storage::FamilyRecord* family) {
    TableBody body;
    const base::CategoryTraits& traits = base::traitsOf(state.hauswahl);
    const double q = massPerUnit(state, family);
    const double rho = state.rho;
    if (traits.tableEntry == base::TableEntry::None) {
        // parts: kg per piece
        body.givenMass = q * 1000.0;
        return body;
    }
    const bool profile = traits.tableEntry == base::TableEntry::Length;
    const bool massTyped = state.at(state.altChoice) == 1;
    // the length or area of one piece in base units, typed or derived from the typed mass
    double extent = 0.0;
    if (massTyped) {
        const double mass = units.toBase(UnitSelector::MInput, state.tableMass); // g
        // g to kg, then by rho to dm³, then to m³: 7850 g at a rho of 7.85 give 0.001 m³.
        body.volume = rho > 0.0 ? mass / 1000.0 / rho / 1000.0 : 0.0;
        // The volume is turned back into kg and divided by q: 0.001 m³ at a rho of 7.85 is 7.85
        // kg, which at 3.925 kg per metre makes 2 m. With a rho of 0 the volume is 0 and so is the
        // extent.
        extent = q > 0.0 ? body.volume * rho * 1000.0 / q : 0.0;
    } else {
        extent = profile ? units.toBase(UnitSelector::LInput2, state.tableLength)
                         : units.toBase(UnitSelector::AInput2, state.tableArea);
        // q times extent is the mass in kg: 7.85 kg per metre over 2 m is 15.7 kg, at a rho of
        // 7.85 then 0.002 m³.
        body.volume = rho > 0.0 ? q * extent / rho / 1000.0 : 0.0;
    }
    if (!profile) {
        body.bodyArea = extent;
        body.surface = 2.0 * extent; // both faces, the edges not counted
        return body;
    }
    body.bodyLength = extent;
    double endFace = 0.0;
    double mantle = 0.0;
    if (family) {
        const int size = state.at(state.selectedSize);
        // Column 0 is passed over because cell 0 of a size row is its designation. If a code
        // occurs twice, the later column counts.
        for (std::size_t k = 1; k < family->infoColumns.size(); ++k) {
            const int code = base::readInteger(family->infoColumns[k].code);
            // cm² to m²: 28.5 becomes 0.00285.
            if (code == kSectionAreaCode) endFace = columnValue(*family, size, k) / 10000.0;
            if (code == kMantlePerMetreCode) mantle = extent * columnValue(*family, size, k);
        }
    }
    body.surface = mantle + 2.0 * endFace;
    return body;
}

std::vector<ResultRow> tableResultRows(const CalcState& state, const storage::FamilyRecord* family,
                                       const TableRowCaptions& captions) {
    std::vector<ResultRow> rows;
    if (!family) return rows;
    const base::CategoryTraits& traits = base::traitsOf(state.hauswahl);
    const int d = state.decimals;
    if (!family->materials.empty()) {
        const storage::Combination* combination = chosenCombination(state, family);
        // Without a combination the cell reads "0", so the mass rows stay in the grid.
        const auto cell = [&](int field) {
            return combination ? shownCell((*combination)[static_cast<std::size_t>(field)], d)
                               : std::string("0");
        };
        if (traits.tableEntry == base::TableEntry::Length) {
            rows.push_back(
                {captions.massPerMetre, cell(storage::Combination::kKgm), captions.massPerMetreUnit});
            rows.push_back(
                {captions.commercialMass, cell(storage::Combination::kHgw), captions.massPerMetreUnit});
        } else if (traits.tableEntry == base::TableEntry::Area) {
            rows.push_back(
                {captions.massPerArea, cell(storage::Combination::kKgm), captions.massPerAreaUnit});
        }
    }
    const int size = state.at(state.selectedSize);
    if (size < 0 || static_cast<std::size_t>(size) >= family->sizes.size()) return rows; // no size: no values
    const storage::SizeRow& row = family->sizes[static_cast<std::size_t>(size)];
    for (std::size_t k = 1; k < family->infoColumns.size(); ++k) {
        const storage::InfoColumn& column = family->infoColumns[k];
        // A size row may be shorter than the column list; its missing cells give rows with a
        // caption and an empty value.
        const std::string value = k < row.size() ? shownCell(row[k], d) : std::string();
        rows.push_back(
            {caption(column.name, column.symbol), value, column.unit == "-" ? std::string() : column.unit});
    }
    return rows;
}

} // namespace ponderix::engine
