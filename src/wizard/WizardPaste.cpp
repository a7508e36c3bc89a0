/*
 * Turns pasted spreadsheet text into new sizes or into values of one column, in two steps. A
 * preview parses the text and checks each row without changing the wizard's state; the insertion
 * then takes only the rows that fit. A row keeps the first problem found, because later checks run
 * only while it still fits. The preview also records the size and column counts it was made with,
 * and the insertion returns −1 without changing anything when they no longer match.
 */
#include "wizard/WizardPaste.h"

#include "base/NumberText.h"

#include <algorithm>
#include <optional>

namespace ponderix::wizard {

namespace {

// Blanks around a pasted cell: spaces, and the no-break space spreadsheets put in numbers.
std::string_view trimmed(std::string_view text) {
    // The no-break space is two bytes in UTF-8 and is removed only as a pair; cutting a single A0
    // byte would damage letters such as "à", which ends in the same byte. The result is a view
    // into the caller's text.
    for (;;) {
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        else if (text.substr(0, 2) == "\xC2\xA0")
            text.remove_prefix(2);
        else
            break;
    }
    // The size is tested before the two-byte comparison because size() − 2 would wrap around for a
    // shorter text.
    for (;;) {
        if (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            text.remove_suffix(1);
        else if (text.size() >= 2 && text.substr(text.size() - 2) == "\xC2\xA0")
            text.remove_suffix(2);
        else
            break;
    }
    return text;
}

// A pasted number as stored ("12,5" → "12.5"); nothing when the text is not a plain decimal number.
std::optional<std::string> pastedNumber(std::string_view text) {
    int digits = 0, separators = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' || c == ',')
            ++separators;
        else
            return std::nullopt;
    }
    // "12,5" and ",5" pass; "." has no digit and "1.234,5" has two separators, so both are
    // refused. A sign, an exponent or a blank inside the number has already ended the loop above.
    if (digits == 0 || separators > 1) return std::nullopt;
    std::string number(text);
    std::replace(number.begin(), number.end(), ',', '.');
    return base::normaliseEntryText(number);
}

// The value a pasted cell stores in a column of `code`; sets the row's problem when it does not fit.
std::string storedValue(std::string_view cell, const storage::InfoColumn& column, int k, PasteRow& row) {
    const std::string_view value = trimmed(cell);
    // An empty cell is no problem: it takes the default of its column, numeric or text.
    if (value.empty()) return defaultValue(column.code);
    if (isTextColumn(column.code)) return std::string(value);
    if (auto number = pastedNumber(value)) return *number;
    if (row.fits()) {
        row.problem = PasteProblem::NotANumber;
        row.column = k;
        row.value = std::string(value);
    }
    // The empty text still fills the cell's place, so the cells after it stay aligned with their
    // columns.
    return {};
}

bool blankRow(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](const std::string& cell) { return trimmed(cell).empty(); });
}

} // namespace

int PastePreview::fitting() const {
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const PasteRow& row) { return row.fits(); }));
}

// Cells end at a tab, rows at LF, CR or CR LF. Rows may differ in length; the previews check the
// cell count.
std::vector<std::vector<std::string>> parsePastedRows(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool rowStarted = false;
    std::size_t i = 0;
    const auto endCell = [&] {
        row.push_back(std::move(cell));
        cell.clear();
    };
    const auto endRow = [&] {
        endCell();
        rows.push_back(std::move(row));
        row.clear();
        rowStarted = false;
    };
    while (i < text.size()) {
        const char c = text[i];
        // Tells a started row from the end of the text: "a" followed by a line break gives one
        // row, not a second empty one, while a last row without a line break is still added after
        // the loop.
        rowStarted = true;
        // A quote opens a quoted cell only while the cell is empty, so a text such as 5" keeps its
        // quote.
        if (c == '"' && cell.empty()) {
            // A quoted cell: up to the closing quote; a doubled quote is one quote.
            ++i;
            while (i < text.size()) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                // Tabs and line breaks inside the quotes belong to the cell. Without a closing
                // quote the cell runs to the end of the text.
                cell += text[i++];
            }
            continue;
        }
        if (c == '\t') {
            endCell();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            endRow();
        } else {
            cell += c;
        }
        ++i;
    }
    if (rowStarted) endRow();
    // Only blank rows at the end are dropped; those in between stay, because the previews number
    // the rows by their place in this list.
    while (!rows.empty() && blankRow(rows.back()))
        rows.pop_back();
    return rows;
}

PastePreview previewSizePaste(const WizardState& state, int position, std::string_view text) {
    const auto& family = state.family();
    PastePreview preview;
    preview.target = PastePreview::Target::Sizes;
    preview.position = std::clamp(position, 0, state.sizeCount());
    preview.sizeCount = state.sizeCount();
    preview.columnCount = state.infoColumnCount();
    // Only fitting rows use up room. With room for two, the rows good, bad, good, good give the
    // last one TooManySizes, since the bad row takes no place.
    int room = storage::kMaxFamilySizes - state.sizeCount();
    int line = 0;
    for (const auto& cells : parsePastedRows(text)) {
        ++line;
        if (blankRow(cells)) continue; // an empty spreadsheet row between sizes
        PasteRow row;
        row.line = line;
        // This check also protects the loop below, which uses the cell index as the column index.
        if (static_cast<int>(cells.size()) != preview.columnCount) {
            row.problem = PasteProblem::ColumnCount;
            row.found = static_cast<int>(cells.size());
            row.expected = preview.columnCount;
        } else {
            const std::string_view designation = trimmed(cells[0]);
            row.cells.emplace_back(designation);
            for (std::size_t k = 1; k < cells.size(); ++k)
                row.cells.push_back(storedValue(cells[k], family.infoColumns[k], static_cast<int>(k), row));
            if (row.fits() && (designation.empty() || designation == "-"))
                row.problem = PasteProblem::NoDesignation;
            if (row.fits() && room <= 0) row.problem = PasteProblem::TooManySizes;
            if (row.fits()) --room;
        }
        preview.rows.push_back(std::move(row));
    }
    return preview;
}

int insertPastedSizes(WizardState& state, const PastePreview& preview) {
    if (preview.target != PastePreview::Target::Sizes || preview.sizeCount != state.sizeCount() ||
        preview.columnCount != state.infoColumnCount())
        return -1;
    // Fitting rows are collected first and handed over in one call, so they enter at the preview's
    // position in pasted order.
    std::vector<storage::SizeRow> sizes;
    for (const PasteRow& row : preview.rows) {
        if (!row.fits()) continue;
        storage::SizeRow size;
        size.resize(row.cells.size());
        for (std::size_t k = 0; k < row.cells.size(); ++k)
            size.set(k, row.cells[k]);
        sizes.push_back(std::move(size));
    }
    return state.insertSizes(preview.position, sizes);
}

PastePreview previewValuePaste(const WizardState& state, int column, int firstSize, std::string_view text) {
    PastePreview preview;
    preview.target = PastePreview::Target::Values;
    preview.column = column;
    preview.position = std::max(firstSize, 0);
    preview.sizeCount = state.sizeCount();
    preview.columnCount = state.infoColumnCount();
    // An unknown column gives a preview without rows, and insertPastedValues() rejects it by the
    // same range.
    if (column < 1 || column >= state.infoColumnCount()) return preview;
    const auto& definition = state.family().infoColumns[static_cast<std::size_t>(column)];
    int line = 0;
    for (const auto& cells : parsePastedRows(text)) {
        PasteRow row;
        row.line = ++line;
        // Pasted rows map to consecutive sizes: starting at size 3, the second row belongs to size
        // 4. Blank rows in between are not skipped here; they give the column's default, so the
        // values after them still meet their sizes.
        row.size = preview.position + line - 1;
        if (cells.size() != 1) {
            row.problem = PasteProblem::ColumnCount;
            row.found = static_cast<int>(cells.size());
            row.expected = 1;
        } else {
            row.cells.push_back(storedValue(cells[0], definition, column, row));
            if (row.fits() && row.size >= state.sizeCount()) row.problem = PasteProblem::NoSize;
        }
        preview.rows.push_back(std::move(row));
    }
    return preview;
}

int insertPastedValues(WizardState& state, const PastePreview& preview) {
    if (preview.target != PastePreview::Target::Values || preview.sizeCount != state.sizeCount() ||
        preview.columnCount != state.infoColumnCount() || preview.column < 1 ||
        preview.column >= state.infoColumnCount())
        return -1;
    int set = 0;
    // Counts the values setSizeValue() reports as set, which can be fewer than the fitting rows. A
    // fitting row has exactly one cell, so cells[0] exists.
    for (const PasteRow& row : preview.rows)
        if (row.fits() && state.setSizeValue(row.size, preview.column, row.cells[0])) ++set;
    return set;
}

base::Message pasteProblemMessage(const PasteRow& row, const WizardState& state) {
    base::Message message(373, base::MessageIcon::Error);
    // Numbered lines of message 373 alternate with inserted values: the row number first, then the
    // part for the problem. Each case uses only the fields its check filled in, such as found and
    // expected for a wrong cell count.
    message.line(1).text(std::to_string(row.line)).line(2);
    switch (row.problem) {
    case PasteProblem::ColumnCount:
        message.line(3).text(std::to_string(row.found)).line(4).text(std::to_string(row.expected)).line(5);
        break;
    case PasteProblem::NotANumber: {
        const auto& columns = state.family().infoColumns;
        const std::string name = row.column >= 0 && row.column < state.infoColumnCount()
                                     ? columns[static_cast<std::size_t>(row.column)].name
                                     : std::string();
        message.line(6).text(row.value).line(7).text(name).line(8);
        break;
    }
    case PasteProblem::NoDesignation:
        message.line(9);
        break;
    case PasteProblem::NoSize:
        message.line(10);
        break;
    case PasteProblem::TooManySizes:
        message.line(11);
        break;
    case PasteProblem::None:
        break;
    }
    return message;
}

} // namespace ponderix::wizard
