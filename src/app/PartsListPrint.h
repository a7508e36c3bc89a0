#pragma once
// The printout of the parts list as data: pages of texts and lines placed in twips from the top left
// corner of the printable area, landscape. The window layer draws the pages on the printer (or a PDF
// file, or a picture); everything about where a text or a line goes is decided here.
//
// A page: the header with the project lines, the file, the totals, version, date and page number; a
// frame with the column headings under a line; up to 40 entries of the grid as shown, one per text row,
// each column as wide as its share of 197 characters and starting where the one before ends.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::base {
class Platform;
} // namespace ponderix::base

namespace ponderix::partslist {
class PartsList;
} // namespace ponderix::partslist

namespace ponderix::app {

class LanguageTexts;
struct PartsListViewState;

// A text whose top left corner is at (x, y) twips. `width` is the room it has up to the next column or the
// frame: a text wider than that on paper is condensed (or at last clipped) to fit it.
struct PrintText {
    int x = 0, y = 0;
    std::string text;
    int pointSize = 8;
    bool bold = false;
    int width = 0; // twips
    bool operator==(const PrintText&) const = default;
};

// A straight line; its width is counted in dots of a 600 dpi printer.
struct PrintLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 1;
    bool operator==(const PrintLine&) const = default;
};

struct PrintPage {
    std::vector<PrintText> texts;
    std::vector<PrintLine> lines;
};

struct PartsListPrintout {
    std::string title; // the print job's name
    std::vector<PrintPage> pages;
};

inline constexpr int kTwipsPerColumn = 75; // a character column
inline constexpr int kTwipsPerRow = 200;   // a text row
inline constexpr int kEntriesPerPage = 40;
inline constexpr int kLineCharacters = 197; // the characters the chosen fields share
inline constexpr int kFirstFieldColumn = 11;

// The printed columns of a field choice ("trzsetprint:,"): the chosen output fields in output order with
// their start column and width in characters.
struct PrintColumn {
    std::size_t field = 0; // index into partslist::kOutputFields
    int start = 0;         // character column
    int width = 0;         // characters
    bool operator==(const PrintColumn&) const = default;
};
std::vector<PrintColumn> printColumns(std::string_view choice);

struct PrintSources {
    const PartsListViewState& grid;   // the rows in the order shown, their cell texts, totals and units
    const partslist::PartsList& list; // the project lines and the full path
    std::string_view choice;          // "trzsetprint:,"
    const LanguageTexts& texts;
    std::string_view version; // major.minor.revision
    std::string_view date;    // today, as the status bar writes it (printDate)
};

PartsListPrintout partsListPrintout(const PrintSources& sources);

// Today's date written with the status bar's date pattern.
std::string printDate(const LanguageTexts& texts, const base::Platform& platform);

} // namespace ponderix::app
