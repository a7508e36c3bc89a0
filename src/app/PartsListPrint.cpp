#include "app/PartsListPrint.h"

#include "app/LanguageTexts.h"
#include "app/MainView.h"
#include "app/MaterialEditor.h"
#include "app/PartsListView.h"
#include "base/Platform.h"
#include "partslist/OutputFields.h"
#include "partslist/PartsList.h"
#include "storage/CellText.h"

#include <algorithm>
#include <array>

namespace ponderix::app {

namespace {

using partslist::kOutputFields;
using partslist::ProjectLine;

constexpr int kCaptionColumn = 11;       // project lines and file: captions
constexpr int kValueColumn = 30;         // and values
constexpr int kTotalCaptionColumn = 100; // totals: captions
constexpr int kTotalValueColumn = 120;   // and values
constexpr int kJobColumn = 162;          // version, date and page
constexpr int kFirstHeaderRow = 8;
constexpr int kFileRow = 12;
constexpr int kHeadingRow = 14;
constexpr int kFirstEntryRow = 15;
constexpr std::size_t kProjectValueLength = 50;

constexpr int kLeft = 800, kTop = 1450, kRight = 15800, kBottom = 11000;
constexpr int kHeadingLineY = 2750;
constexpr int kFrameWidth = 5, kHeadingLineWidth = 2, kGridLineWidth = 1;
constexpr int kSeparatorOffset = 50; // a field's separator lies this far left of its first character
constexpr int kFirstSeparatorX = 801;
constexpr int kCellGap = 20; // between a column's texts and the separator after them

constexpr int kDateText = 39; // txtMainField 39: the status bar's date pattern
// txtPrint entries
constexpr int kJobTitle = 1, kFileCaption = 2, kVersionCaption = 3, kDateCaption = 4, kPageCaption = 5,
              kOfCaption = 6;
// txtProjectInfo 4..7: project, project number, drawing number, position
constexpr int kFirstProjectCaption = 4;
constexpr std::array<ProjectLine, 4> kHeaderLines{ProjectLine::Project, ProjectLine::ProjectNumber,
                                                  ProjectLine::DrawingNumber, ProjectLine::Position};
// txtMainField: the captions of the total boxes for volume, mass, surface and price
constexpr std::array<int, 4> kTotalCaptions{14, 16, 34, 9};

int columnX(int column) {
    return kTwipsPerColumn * column;
}
int rowY(int row) {
    return kTwipsPerRow * row;
}

// `text` when it has at most `length` characters; else its first `keep` characters and "...".
std::string cut(const std::string& text, std::size_t length, std::size_t keep) {
    if (capCharacters(text, length).size() == text.size()) return text;
    return capCharacters(text, keep) + "...";
}

std::string withDecimalComma(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// A text at a character column and text row that must end `gap` twips before `nextX`, where the next
// text, a separator or the frame begins.
void addText(PrintPage& page, int column, int row, std::string text, int nextX, bool bold = false,
             int gap = kTwipsPerColumn) {
    if (text.empty()) return;
    const int x = columnX(column);
    page.texts.push_back({x, rowY(row), std::move(text), 8, bold, nextX - x - gap});
}

void addHorizontal(PrintPage& page, int y, int width) {
    page.lines.push_back({kLeft, y, kRight, y, width});
}

// The unit that the heading of output field `k` ends with ("" none): volume for "ve" and "vg", mass for
// "me" and "mg", area for "ae" and "ag".
std::string headingUnit(std::string_view key, const PartsListViewState& grid) {
    if (key == "ve" || key == "vg") return grid.volumeUnit;
    if (key == "me" || key == "mg") return grid.massUnit;
    if (key == "ae" || key == "ag") return grid.areaUnit;
    return {};
}

void addHeader(PrintPage& page, const PrintSources& s, int number, int count) {
    for (std::size_t i = 0; i < kHeaderLines.size(); ++i) {
        const int row = kFirstHeaderRow + static_cast<int>(i);
        addText(page, kCaptionColumn, row,
                s.texts.text(TextTable::txtProjectInfo, kFirstProjectCaption + static_cast<int>(i)),
                columnX(kValueColumn));
        addText(page, kValueColumn, row,
                cut(s.list.projectLine(kHeaderLines[i]), kProjectValueLength, kProjectValueLength),
                columnX(kTotalCaptionColumn));
    }
    addText(page, kCaptionColumn, kFileRow, s.texts.text(TextTable::txtPrint, kFileCaption),
            columnX(kValueColumn));
    addText(page, kValueColumn, kFileRow, s.list.path, kRight);

    const std::array<std::string, 4> totals{
        s.grid.totals.volume + " " + s.grid.volumeUnit, s.grid.totals.mass + " " + s.grid.massUnit,
        s.grid.totals.surface + " " + s.grid.areaUnit, s.grid.totals.price + " " + s.grid.currency};
    for (std::size_t i = 0; i < totals.size(); ++i) {
        const int row = kFirstHeaderRow + static_cast<int>(i);
        addText(page, kTotalCaptionColumn, row, s.texts.text(TextTable::txtMainField, kTotalCaptions[i]),
                columnX(kTotalValueColumn));
        addText(page, kTotalValueColumn, row, withDecimalComma(totals[i]), columnX(kJobColumn));
    }

    const auto print = [&](int entry) { return s.texts.text(TextTable::txtPrint, entry); };
    addText(page, kJobColumn, kFirstHeaderRow, print(kVersionCaption) + std::string(s.version), kRight);
    addText(page, kJobColumn, kFirstHeaderRow + 1, print(kDateCaption) + std::string(s.date), kRight);
    addText(page, kJobColumn, kFirstHeaderRow + 2,
            print(kPageCaption) + std::to_string(number) + print(kOfCaption) + std::to_string(count), kRight);
}

void addFrame(PrintPage& page) {
    page.lines.push_back({kLeft, kTop, kRight, kTop, kFrameWidth});
    page.lines.push_back({kRight, kTop, kRight, kBottom, kFrameWidth});
    page.lines.push_back({kRight, kBottom, kLeft, kBottom, kFrameWidth});
    page.lines.push_back({kLeft, kBottom, kLeft, kTop, kFrameWidth});
    addHorizontal(page, kHeadingLineY, kHeadingLineWidth);
}

// Where the texts of printed column c end: at the next column's separator, the last one's at the frame.
int nextX(const std::vector<PrintColumn>& columns, std::size_t c) {
    return c + 1 < columns.size() ? columnX(columns[c + 1].start) - kSeparatorOffset : kRight;
}

void addHeadings(PrintPage& page, const PrintSources& s, const std::vector<PrintColumn>& columns) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const PrintColumn& column = columns[c];
        std::string heading = s.texts.text(TextTable::txtPrintColumn, static_cast<int>(column.field) + 1);
        const std::string unit = headingUnit(kOutputFields[column.field].key, s.grid);
        if (!unit.empty()) heading += " [" + unit + "]";
        addText(page, column.start, kHeadingRow, std::move(heading), nextX(columns, c), true, kCellGap);
        const int separator = columnX(column.start) - kSeparatorOffset;
        if (c > 0 && separator >= kFirstSeparatorX)
            page.lines.push_back({separator, kHeadingLineY, separator, kBottom, kGridLineWidth});
    }
}

void addEntries(PrintPage& page, const PrintSources& s, const std::vector<PrintColumn>& columns,
                std::size_t first) {
    const std::size_t end = std::min(s.grid.rows.size(), first + kEntriesPerPage);
    int row = kFirstEntryRow;
    for (std::size_t r = first; r < end; ++r, ++row) {
        addHorizontal(page, rowY(row), kGridLineWidth);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const PrintColumn& column = columns[c];
            const auto width = static_cast<std::size_t>(column.width);
            // A line break would run the text off its row: " | " as in the copy.
            std::string text;
            storage::appendCellContent(text, partslist::outputText(s.grid.rows[r].grid.cells, column.field));
            addText(page, column.start, row, cut(text, width, width > 3 ? width - 3 : 0), nextX(columns, c),
                    false, kCellGap);
        }
    }
    if (end > first) addHorizontal(page, rowY(row), kGridLineWidth);
}

} // namespace

std::vector<PrintColumn> printColumns(std::string_view choice) {
    const std::vector<std::size_t> fields = partslist::chosenOutputFields(choice);
    int weights = 0;
    for (const std::size_t k : fields)
        weights += kOutputFields[k].printWeight;
    std::vector<PrintColumn> columns;
    int start = kFirstFieldColumn;
    for (const std::size_t k : fields) {
        const int width = kLineCharacters * kOutputFields[k].printWeight / weights;
        columns.push_back({k, start, width});
        start += width;
    }
    return columns;
}

PartsListPrintout partsListPrintout(const PrintSources& sources) {
    PartsListPrintout printout;
    printout.title = sources.texts.text(TextTable::txtPrint, kJobTitle);
    const std::vector<PrintColumn> columns = printColumns(sources.choice);
    const std::size_t rows = sources.grid.rows.size();
    // A list of 40 entries prints one page: no page of headings alone follows a full one.
    const int count = rows == 0 ? 1 : static_cast<int>((rows + kEntriesPerPage - 1) / kEntriesPerPage);
    for (int number = 1; number <= count; ++number) {
        PrintPage page;
        addHeader(page, sources, number, count);
        addFrame(page);
        addHeadings(page, sources, columns);
        addEntries(page, sources, columns, static_cast<std::size_t>(number - 1) * kEntriesPerPage);
        printout.pages.push_back(std::move(page));
    }
    return printout;
}

std::string printDate(const LanguageTexts& texts, const base::Platform& platform) {
    return formatDateTime(texts.text(TextTable::txtMainField, kDateText), platform.now());
}

} // namespace ponderix::app
