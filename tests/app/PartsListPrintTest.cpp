// The printout of the parts list (column layout, pages, header, frame, headings, entries and their cut
// texts) and the HTML form of its clipboard copy, on a grid state made here with chosen cell texts.

#include "app/PartsListPrint.h"
#include "app/LanguageTexts.h"
#include "app/PartsListView.h"
#include "base/Platform.h"
#include "partslist/PartsList.h"
#include "partslist/PartsListGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace ponderix::app {
namespace {

// Checks the printed pages as data: texts and lines are looked up by their coordinates, with 75
// units to a character column and 200 to a text row. A test that needs a list builds its own
// Fixture, adds rows, overwrites cells and only then prints, because the result is computed from
// the state at that moment. The lookup helpers then pick texts or lines out of a page, so the
// order in which texts were put on it does not matter. A choice string carries one flag per field,
// in grid column order. The HTML copy works on the same grid state but takes one more flag, for
// its header row.
constexpr std::string_view kAllFields = "1111111111111111111";

// Turns a field key into an index for both the cells of a row and the grid's columns. The cast
// only makes it fit vector indexing, so the key has to be one the grid knows.
std::size_t column(std::string_view key) {
    return static_cast<std::size_t>(partslist::gridColumnIndex(key));
}

struct Fixture {
    LanguageTexts texts;
    PartsListViewState grid;
    partslist::PartsList list;

    Fixture() {
        EXPECT_TRUE(texts.read(std::filesystem::path(PONDERIX_SOURCE_DIR) / "data" / "eng" / "ktr.txt"));
        // Columns are filled in the order of gridColumns(), which keeps their indices in step with
        // column(). The captions are made-up words, so a text taken from the grid can be told from
        // one out of the language file.
        for (const auto& spec : partslist::gridColumns())
            grid.columns.push_back({std::string(spec.key), "Caption " + std::string(spec.key)});
        // The order is volume, mass, surface, price. The values carry decimal points here, while
        // the printout shows commas.
        grid.totals = {"1.250", "3.5", "0.75", "1234.50"};
        grid.volumeUnit = "dm³";
        grid.massUnit = "kg";
        grid.areaUnit = "m²";
        grid.currency = "EUR";
        list.path = "/home/user/Documents/Gearbox.trz";
        list.projectLine(partslist::ProjectLine::Project) = "Gearbox";
        list.projectLine(partslist::ProjectLine::ProjectNumber) = "P-17";
        list.projectLine(partslist::ProjectLine::DrawingNumber) = "D-4711";
        list.projectLine(partslist::ProjectLine::Position) = "3";
    }
    // Rows numbered 1..n in "pos" and "benennung".
    void addRows(int n) {
        // Appends to the rows already there but starts numbering at 1 again, so a second call
        // would repeat positions.
        for (int i = 1; i <= n; ++i) {
            PartsListRow row;
            row.grid.id = i;
            // Every cell must exist before one is set by index. The fields not set below stay
            // empty strings.
            row.grid.cells.resize(partslist::kGridColumnCount);
            row.grid.cells[column("pos")] = std::to_string(i);
            row.grid.cells[column("benennung")] = "Part " + std::to_string(i);
            grid.rows.push_back(std::move(row));
        }
    }
    // The row counts from 0, so entry 1 is row 0, and it must have been added with addRows first.
    // The reference is good only until further rows are added.
    std::string& cell(std::size_t row, std::string_view key) {
        return grid.rows[row].grid.cells[column(key)];
    }
    PartsListPrintout print(std::string_view choice = kAllFields) const {
        return partsListPrintout({grid, list, choice, texts, "7.0.1", "14.12.2026"});
    }
};

// The texts of a page on text row `row` (y = 200 · row), left to right.
std::vector<PrintText> textsOnRow(const PrintPage& page, int row) {
    std::vector<PrintText> found;
    for (const PrintText& text : page.texts)
        if (text.y == 200 * row) found.push_back(text);
    // Sorting by x lets a test compare the n-th text of a row with the n-th column.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    return found;
}

// Returns the first text that starts exactly at this position, or null. The pointer refers into
// the page, so the page has to outlive it.
const PrintText* textAt(const PrintPage& page, int column, int row) {
    for (const PrintText& text : page.texts)
        if (text.x == 75 * column && text.y == 200 * row) return &text;
    return nullptr;
}

// The placeholder makes a missing text differ from an empty one and shows up readably in a failed
// comparison.
std::string textOf(const PrintPage& page, int column, int row) {
    const PrintText* text = textAt(page, column, row);
    return text ? text->text : "(none)";
}

// The y of every full-width horizontal line of width 1 (the lines between entries).
std::vector<int> rowLines(const PrintPage& page) {
    // The pen width keeps out the heading line (2) and the frame (5), which span the same x range.
    // The line below a 40th entry lies on the foot of the frame at y = 11000 and is still found by
    // its width of 1.
    std::vector<int> ys;
    for (const PrintLine& line : page.lines)
        if (line.y1 == line.y2 && line.width == 1 && line.x1 == 800 && line.x2 == 15800)
            ys.push_back(line.y1);
    return ys;
}

std::vector<PrintLine> verticalLines(const PrintPage& page, int width) {
    std::vector<PrintLine> found;
    for (const PrintLine& line : page.lines)
        if (line.x1 == line.x2 && line.width == width) found.push_back(line);
    return found;
}

// Start and width count characters, not drawing units: start 11 lies at x = 825.
struct ColumnCase {
    std::string_view choice;
    std::vector<PrintColumn> columns; // field index, start, width
};

// Each width is 197 · weight / sum of the chosen weights, rounded down, and each start is the
// previous start plus the previous rounded width. The remainders are not handed out: with every
// field chosen the widths add up to 189, which leaves 8 characters free at the right. A choice
// string shorter than the field list leaves the other fields out, and no chosen field gives no
// columns.
TEST(PartsListPrint, ColumnsShareTheLineByWeight) {
    const std::vector<ColumnCase> cases{
        // "benennung" and "bem": 197 · 17 / 22 = 152.2 and 197 · 5 / 22 = 44.8
        {"0001000000000000001", {{3, 11, 152}, {18, 163, 44}}},
        {"1", {{0, 11, 197}}},
        // every field: the weights sum to 209
        {kAllFields,
         {{0, 11, 6},
          {1, 17, 6},
          {2, 23, 16},
          {3, 39, 16},
          {4, 55, 16},
          {5, 71, 21},
          {6, 92, 13},
          {7, 105, 8},
          {8, 113, 9},
          {9, 122, 8},
          {10, 130, 8},
          {11, 138, 8},
          {12, 146, 8},
          {13, 154, 8},
          {14, 162, 8},
          {15, 170, 10},
          {16, 180, 8},
          {17, 188, 8},
          {18, 196, 4}}},
        // "abmessungen" (23) and "pricebase" (11): 133.3 and 63.7
        {"0000010000000001000", {{5, 11, 133}, {15, 144, 63}}},
        {"", {}},
        {"0000000000000000000", {}},
    };
    for (const ColumnCase& c : cases)
        EXPECT_EQ(printColumns(c.choice), c.columns) << c.choice;
}

TEST(PartsListPrint, FortyEntriesAPage) {
    // The page count is the number of entries divided by 40, rounded up, but at least 1. The pairs
    // sit on both sides of each change: 40 and 41, 80 and 81.
    const std::vector<std::pair<int, int>> cases{{0, 1}, {1, 1}, {39, 1}, {40, 1}, {41, 2}, {80, 2}, {81, 3}};
    for (const auto& [rows, pages] : cases) {
        // A new fixture for each case, since rows added to a shared one would pile up.
        Fixture fx;
        fx.addRows(rows);
        const PartsListPrintout printout = fx.print();
        // Has to stop the test on a mismatch, because back() on an empty page list is undefined.
        ASSERT_EQ(static_cast<int>(printout.pages.size()), pages) << rows;
        EXPECT_EQ(textOf(printout.pages.back(), 162, 10),
                  "Page " + std::to_string(pages) + " of " + std::to_string(pages));
        EXPECT_EQ(printout.title, "Ponderix professional – parts list");
    }
}

TEST(PartsListPrint, FortyOneEntriesLeaveOneForThePageAfter) {
    Fixture fx;
    fx.addRows(41);
    const PartsListPrintout printout = fx.print("0001000000000000001");
    ASSERT_EQ(printout.pages.size(), 2u);
    const PrintPage& first = printout.pages[0];
    const PrintPage& second = printout.pages[1];
    // Page 1: entries 1..40 on rows 15..54 and a line above each and below the last.
    EXPECT_EQ(textOf(first, 11, 15), "Part 1");
    EXPECT_EQ(textOf(first, 11, 54), "Part 40");
    std::vector<int> expected;
    // 41 lines for 40 entries: 3000 + 40 · 200 = 11000.
    for (int y = 3000; y <= 11000; y += 200)
        expected.push_back(y);
    EXPECT_EQ(rowLines(first), expected);
    // Page 2: entry 41 alone, with its two lines.
    EXPECT_EQ(textsOnRow(second, 15).size(), 1u);
    EXPECT_EQ(textOf(second, 11, 15), "Part 41");
    EXPECT_TRUE(textsOnRow(second, 16).empty());
    EXPECT_EQ(rowLines(second), (std::vector<int>{3000, 3200}));
    EXPECT_EQ(textOf(first, 162, 10), "Page 1 of 2");
    EXPECT_EQ(textOf(second, 162, 10), "Page 2 of 2");
}

TEST(PartsListPrint, EmptyListIsOnePageOfHeaderAndHeadings) {
    Fixture fx;
    const PartsListPrintout printout = fx.print();
    ASSERT_EQ(printout.pages.size(), 1u);
    const PrintPage& page = printout.pages[0];
    // Without entries even the line above the first one is left out.
    EXPECT_TRUE(rowLines(page).empty());
    for (const PrintText& text : page.texts)
        EXPECT_LE(text.y, 200 * 14) << text.text;
    // One heading for each of the 19 chosen fields, although there is nothing below them.
    EXPECT_EQ(textsOnRow(page, 14).size(), 19u);
    EXPECT_EQ(textOf(page, 162, 10), "Page 1 of 1");
}

TEST(PartsListPrint, HeaderWithProjectFileTotalsVersionAndDate) {
    Fixture fx;
    fx.list.projectLine(partslist::ProjectLine::ProjectNumber) = std::string(50, 'N');
    // The header cut keeps 50 characters and adds the dots after them, so a cut text is 53 long.
    // Entry texts are cut differently: there the dots count towards the width.
    fx.list.projectLine(partslist::ProjectLine::DrawingNumber) = std::string(51, 'D');
    // 50 characters of two bytes each stay whole; one more and the 51st is cut.
    std::string umlauts;
    for (int i = 0; i < 51; ++i)
        umlauts += "ä";
    fx.list.projectLine(partslist::ProjectLine::Position) = umlauts;
    fx.list.projectLine(partslist::ProjectLine::PersonInCharge) = "not printed";
    // Takes a copy of the page, since a reference into the temporary printout would dangle after
    // this statement.
    const PrintPage page = fx.print().pages[0];

    EXPECT_EQ(textOf(page, 11, 8), "Project:");
    EXPECT_EQ(textOf(page, 30, 8), "Gearbox");
    EXPECT_EQ(textOf(page, 11, 9), "Project number:");
    EXPECT_EQ(textOf(page, 30, 9), std::string(50, 'N'));
    EXPECT_EQ(textOf(page, 11, 10), "Drawing number:");
    EXPECT_EQ(textOf(page, 30, 10), std::string(50, 'D') + "...");
    EXPECT_EQ(textOf(page, 11, 11), "Position:");
    // 100 bytes are 50 characters here. A cut that counted bytes would stop after 25 of them.
    EXPECT_EQ(textOf(page, 30, 11), umlauts.substr(0, 100) + "...");
    EXPECT_EQ(textOf(page, 11, 12), "File:");
    // The points of the path stay as they are, as do those of the version and the date below. Only
    // the totals get a decimal comma.
    EXPECT_EQ(textOf(page, 30, 12), "/home/user/Documents/Gearbox.trz");

    EXPECT_EQ(textOf(page, 100, 8), "Total volume:");
    EXPECT_EQ(textOf(page, 120, 8), "1,250 dm³");
    EXPECT_EQ(textOf(page, 100, 9), "Total mass:");
    EXPECT_EQ(textOf(page, 120, 9), "3,5 kg");
    EXPECT_EQ(textOf(page, 100, 10), "Total surface:");
    EXPECT_EQ(textOf(page, 120, 10), "0,75 m²");
    EXPECT_EQ(textOf(page, 100, 11), "Total price:");
    EXPECT_EQ(textOf(page, 120, 11), "1234,50 EUR");

    EXPECT_EQ(textOf(page, 162, 8), "Version 7.0.1");
    EXPECT_EQ(textOf(page, 162, 9), "Date: 14.12.2026");
    for (const PrintText& text : page.texts) {
        EXPECT_EQ(text.pointSize, 8);
        // Bold belongs to the heading row alone, at y = 2800.
        EXPECT_EQ(text.bold, text.y == 200 * 14) << text.text;
        EXPECT_NE(text.text, "not printed");
    }
}

TEST(PartsListPrint, FrameAndHeadingLine) {
    Fixture fx;
    const PrintPage page = fx.print().pages[0];
    // The four sides run round from the top left corner, each starting where the one before ended.
    // Start and end are compared as written, so a side drawn the other way round would not be
    // found.
    const std::vector<PrintLine> frame{{800, 1450, 15800, 1450, 5},
                                       {15800, 1450, 15800, 11000, 5},
                                       {15800, 11000, 800, 11000, 5},
                                       {800, 11000, 800, 1450, 5}};
    for (const PrintLine& line : frame)
        EXPECT_NE(std::find(page.lines.begin(), page.lines.end(), line), page.lines.end())
            << line.x1 << "," << line.y1 << " " << line.x2 << "," << line.y2;
    // Lies 50 above the heading texts at y = 2800, and its width of 2 sets it apart from both the
    // frame and the lines between entries.
    EXPECT_NE(std::find(page.lines.begin(), page.lines.end(), PrintLine{800, 2750, 15800, 2750, 2}),
              page.lines.end());
}

TEST(PartsListPrint, HeadingsWithUnitsAndSeparators) {
    Fixture fx;
    const PrintPage page = fx.print().pages[0];
    const std::vector<PrintColumn> columns = printColumns(kAllFields);
    const std::vector<PrintText> headings = textsOnRow(page, 14);
    // Guards the indexing below, which pairs headings and columns by number.
    ASSERT_EQ(headings.size(), columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) {
        EXPECT_EQ(headings[c].x, 75 * columns[c].start);
        EXPECT_TRUE(headings[c].bold);
    }
    // These words come from the language file, not from the grid's captions, which read "Caption
    // pos" and so on. The units in brackets are those of the grid state.
    EXPECT_EQ(headings[0].text, "Pos.");
    EXPECT_EQ(headings[9].text, "V/piece [dm³]");
    EXPECT_EQ(headings[10].text, "V total [dm³]");
    EXPECT_EQ(headings[12].text, "m total [kg]");
    EXPECT_EQ(headings[13].text, "A/piece [m²]");
    EXPECT_EQ(headings[15].text, "Price/unit");
    EXPECT_EQ(headings[18].text, "Rem.");

    // A separator 50 twips before every field but the first, from the heading line to the frame's foot.
    std::vector<PrintLine> expected;
    for (std::size_t c = 1; c < columns.size(); ++c) {
        // The second field starts at character 17, so its separator is at 75 · 17 - 50 = 1225.
        const int x = 75 * columns[c].start - 50;
        expected.push_back({x, 2750, x, 11000, 1});
    }
    EXPECT_EQ(verticalLines(page, 1), expected);
    // Each heading's room ends before the next separator, the last one's before the frame.
    for (std::size_t c = 0; c < headings.size(); ++c) {
        // The first heading starts at 825 and its separator is at 1225, so its room must be more
        // than 325 and less than 400. The last one starts at 14700 and reaches towards the frame
        // at 15800, well past its own column of 4 characters.
        const int end = c + 1 < headings.size() ? expected[c].x1 : 15800;
        EXPECT_LT(headings[c].x + headings[c].width, end) << headings[c].text;
        EXPECT_GT(headings[c].x + headings[c].width, end - 75) << headings[c].text;
    }
    // A single field has no neighbour and so no separator.
    EXPECT_TRUE(verticalLines(fx.print("1").pages[0], 1).empty());
}

TEST(PartsListPrint, EntryTextsCutToTheirWidthWithDecimalComma) {
    Fixture fx;
    fx.addRows(3);
    // "benennung", "abmessungen" (with a decimal comma) and "bem": 74, 100 and 21 characters.
    const std::string_view choice = "0001010000000000001";
    const std::vector<PrintColumn> columns = printColumns(choice);
    ASSERT_EQ(columns.size(), 3u);
    // The widths are read from the layout, so the texts below stay right at the limit if the
    // weights change.
    const int benennung = columns[0].width;
    const int bem = columns[2].width;
    // Exactly as long as the column is wide, so it must be printed whole. The next one is a single
    // character longer and must be cut: 75 characters become 71 and three dots, again 74.
    fx.cell(0, "benennung") = std::string(static_cast<std::size_t>(benennung), 'x');
    fx.cell(1, "benennung") = std::string(static_cast<std::size_t>(benennung) + 1, 'y');
    fx.cell(0, "abmessungen") = "l=1.5 m; d=20.25 mm";
    // A remark keeps its decimal point, and its line break is printed as " | ", so the entry stays
    // on one text row.
    fx.cell(1, "bem") = "1.5\nline 2";
    fx.cell(2, "bem") = std::string(static_cast<std::size_t>(bem) + 1, 'r');
    fx.cell(2, "benennung") = "1.5 x 2.5";
    const PrintPage page = fx.print(choice).pages[0];

    EXPECT_EQ(textOf(page, columns[0].start, 15), fx.cell(0, "benennung"));
    EXPECT_EQ(textOf(page, columns[0].start, 16),
              std::string(static_cast<std::size_t>(benennung) - 3, 'y') + "...");
    EXPECT_EQ(textOf(page, columns[0].start, 17), "1.5 x 2.5"); // no decimal comma in a designation
    EXPECT_EQ(textOf(page, columns[1].start, 15), "l=1,5 m; d=20,25 mm");
    EXPECT_EQ(textOf(page, columns[2].start, 16), "1.5 | line 2");
    EXPECT_EQ(textOf(page, columns[2].start, 17),
              std::string(static_cast<std::size_t>(bem) - 3, 'r') + "...");
}

TEST(PartsListPrint, DateInTheStatusBarPattern) {
    LanguageTexts texts;
    ASSERT_TRUE(texts.read(std::filesystem::path(PONDERIX_SOURCE_DIR) / "data" / "ger" / "ktr.txt"));
    base::FixedPlatform platform;
    // Single-digit day and month show the padding with zeros, and their different values show the
    // order. The fixed platform makes the result independent of the day the test runs.
    platform.date = {2027, 3, 9};
    EXPECT_EQ(printDate(texts, platform), "09.03.2027");
}

TEST(PartsListCopyHtml, TableOfTheChosenFieldsEscaped) {
    Fixture fx;
    fx.addRows(2);
    // The copy takes its headings from the grid captions, unlike the printout, and they need
    // escaping just as the cells do.
    fx.grid.columns[column("benennung")].caption = "Designation <short>";
    // Holds all five characters that are replaced. The ampersand must not be replaced after the
    // others, or "&lt;" would turn into "&amp;lt;".
    fx.cell(0, "benennung") = "Bolt & nut \"M8\" <x> 'a'";
    fx.cell(0, "rho") = "7.85";
    // The carriage return and line feed count as one break and give one " | ".
    fx.cell(1, "benennung") = "Größe\r\nzweite Zeile";
    // "pos", "benennung", "rho", with and without the header row.
    EXPECT_EQ(
        partsListCopyHtml(fx.grid, "10010001000000000001"),
        "<html><head><meta charset=\"utf-8\"></head><body><table>\r\n"
        "<tr><th>Caption pos</th><th>Designation &lt;short&gt;</th><th>Caption rho</th></tr>\r\n"
        "<tr><td>1</td><td>Bolt &amp; nut &quot;M8&quot; &lt;x&gt; &#39;a&#39;</td><td>7,85</td></tr>\r\n"
        "<tr><td>2</td><td>Größe | zweite Zeile</td><td></td></tr>\r\n"
        "</table></body></html>");
    // Same fields with the last flag off: the header row goes and the entries stay.
    const std::string noHeader = partsListCopyHtml(fx.grid, "10010001000000000000");
    EXPECT_EQ(noHeader.find("<th>"), std::string::npos);
    EXPECT_NE(noHeader.find("<tr><td>1</td>"), std::string::npos);
}

} // namespace
} // namespace ponderix::app
