#pragma once
// Pasting a block copied from a spreadsheet into the wizard: whole sizes into the sizes view, or the
// values of one information column for consecutive sizes.
//
// Flow: the form hands the clipboard text to previewSizePaste or previewValuePaste, shows the preview
// (each row with the values it will store, or the message that says why it does not fit) and, when the
// user confirms, calls insertPastedSizes or insertPastedValues with the same preview. Rows that do not fit
// are left out; the others go in.
//
// The text is read as spreadsheets put it on the clipboard: rows end at a line break, cells are
// separated by TAB, a cell in double quotes may hold TABs, line breaks and doubled quotes. In a numeric
// column a value may be written with "," or "." as decimal separator (no sign, no digit grouping, no
// exponent) and is stored with "."; an empty cell takes the column's default value ("0" numeric, "-"
// text).

#include "base/Message.h"
#include "wizard/WizardState.h"

#include <string>
#include <string_view>
#include <vector>

namespace ponderix::wizard {

enum class PasteProblem {
    None,
    ColumnCount,   // a size row with another number of cells than the family has columns
    NotANumber,    // a value that is not a number in a numeric column
    NoDesignation, // a size row whose designation is empty or "-"
    NoSize,        // a value below the last size
    TooManySizes,  // the family would hold more than 1000 sizes
};

struct PasteRow {
    int line = 0;                   // the row's number in the pasted block, from 1
    std::vector<std::string> cells; // the cells as they will be stored (sizes: designation and values)
    PasteProblem problem = PasteProblem::None;
    int found = 0, expected = 0; // ColumnCount: the row's cells and the family's columns
    int column = -1;             // NotANumber: the information column
    std::string value;           // NotANumber: the cell as pasted
    int size = -1;               // values: the size the value goes to
    bool fits() const { return problem == PasteProblem::None; }
};

struct PastePreview {
    enum class Target { Sizes, Values };
    Target target = Target::Sizes;
    int position = 0;  // sizes: where they are inserted; values: the first size
    int column = -1;   // values: the information column
    int sizeCount = 0; // the family's sizes and columns when the preview was made: an insert checks them
    int columnCount = 0;
    std::vector<PasteRow> rows;
    int fitting() const;
};

// The rows of a pasted text, each a list of cells (empty rows dropped only at the end).
std::vector<std::vector<std::string>> parsePastedRows(std::string_view text);

// Whole sizes, inserted at `position` (0..size count; the selected size, or the end).
PastePreview previewSizePaste(const WizardState& state, int position, std::string_view text);
// Inserts the fitting rows with their new combination groups. Returns the number of sizes inserted, or
// -1 when the family's sizes or columns changed since the preview.
int insertPastedSizes(WizardState& state, const PastePreview& preview);

// The values of information column `column` (1..) for the sizes from `firstSize` on, one cell per row.
PastePreview previewValuePaste(const WizardState& state, int column, int firstSize, std::string_view text);
// Sets the fitting values. Returns the number set, or -1 when the family changed since the preview.
int insertPastedValues(WizardState& state, const PastePreview& preview);

// The message that explains a row that does not fit (message 373: "Line 3 does not fit: …").
base::Message pasteProblemMessage(const PasteRow& row, const WizardState& state);

} // namespace ponderix::wizard
