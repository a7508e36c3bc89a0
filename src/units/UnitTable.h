#pragma once
// Unit tables and conversion between entry, base and display units.
//
// Inside the program every quantity is held in one base unit (length m, area m², volume m³, mass g,
// density kg/dm³, money the base currency). A unit table lists the units of one kind with the factor
// "units of this kind per base unit": base × factor = value in the unit. Entries are converted to base
// units when a calculation reads them (toBase) and results back when they are shown (fromBase). A unit
// whose factor is 0 (or not a number) converts everything to 0.

#include <string>
#include <vector>

namespace ponderix::units {

enum class UnitKind { Length, Area, Volume, Mass, Density, Price, Currency };

struct UnitRow {
    std::string unit;       // short name shown in selectors and beside values
    double factor = 0.0;    // units per base unit (currencies: units per base currency)
    std::string factorText; // cell 2 as written (the price units keep their category letters here)
    std::string descr;      // longer description for the selector list
    std::string date;       // currencies: date of the rate
    std::string rateCode;   // currencies: code under which the reference rates list the currency
};

class UnitTable {
public:
    UnitTable() = default;
    explicit UnitTable(UnitKind kind) : kind_(kind) {}

    UnitKind kind() const { return kind_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // Row 1..rowCount; any other row is an empty row with factor 0.
    const UnitRow& row(int number) const;
    double factor(int number) const { return row(number).factor; }
    const std::string& unit(int number) const { return row(number).unit; }

    void addRow(UnitRow row) { rows_.push_back(std::move(row)); }
    std::vector<UnitRow>& rows() { return rows_; }
    const std::vector<UnitRow>& rows() const { return rows_; }

    // Entry value in unit `number` -> base unit: x / factor (0 when the factor is 0).
    double toBase(double value, int number) const;
    // Base value -> unit `number`: x × factor (0 when the factor is 0).
    double fromBase(double value, int number) const;

    // Price units: whether unit `number` is offered for body category 0..7 (its letter 'A' + category
    // appears among the category letters, in either case).
    bool offersCategory(int number, int category) const;

private:
    UnitKind kind_ = UnitKind::Length;
    std::vector<UnitRow> rows_;
};

// The unit selectors of the main window. Each holds a row number of its table.
enum class UnitSelector {
    LInput,   // length entries of categories 0, 1 and 4; length and area units of the results grid
    LInput1,  // the same setting, shown for extra type 4
    LInput2,  // profile length entry
    AInput,   // area entries of extra types 3 and 4
    AInput2,  // sheet area entry
    VInput,   // volume entry of extra type 0
    MInput,   // mass entry of the table categories
    MInput2,  // mass entry of extra type 5
    AResults, // surface results
    VResults, // volume results
    MResults, // mass results
    PResults, // price results (currency)
    TrzArea,
    TrzVol,
    TrzMass,
    TrzPrice,
};

UnitKind kindOf(UnitSelector selector);

class UnitSelection {
public:
    UnitSelection(); // the default rows
    int row(UnitSelector selector) const;
    // Selecting a row; LInput and LInput1 are one setting, choosing in either sets both.
    void setRow(UnitSelector selector, int row);

private:
    std::vector<int> rows_;
};

// The six tables of the language folder and the exchange-rate table of the data folder.
struct UnitTables {
    UnitTable length{UnitKind::Length};
    UnitTable area{UnitKind::Area};
    UnitTable volume{UnitKind::Volume};
    UnitTable mass{UnitKind::Mass};
    UnitTable density{UnitKind::Density};
    UnitTable price{UnitKind::Price};
    UnitTable currency{UnitKind::Currency};

    const UnitTable& table(UnitKind kind) const;
};

// Conversions through a selector's current row.
class UnitConverter {
public:
    UnitConverter(const UnitTables& tables, const UnitSelection& selection)
        : tables_(tables), selection_(selection) {}

    double toBase(UnitSelector selector, double value) const;
    double fromBase(UnitSelector selector, double value) const;
    double factor(UnitSelector selector) const;
    const std::string& unitName(UnitSelector selector) const;

    const UnitTables& tables() const { return tables_; }
    const UnitSelection& selection() const { return selection_; }

private:
    const UnitTables& tables_;
    const UnitSelection& selection_;
};

} // namespace ponderix::units
