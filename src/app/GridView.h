#pragma once
// A grid as the core computes it: its columns (key, caption, width, alignment, hidden or picture column)
// and its rows in display order (the record number the row stands for, one text per column, the icon of
// a picture column and an optional background colour). The window layer shows it through one table model
// and sends header clicks and row choices back; sorting is the core's, so that the order a user sees is
// the order a test checks.

#include <cstdint>
#include <string>
#include <vector>

namespace ponderix::app {

enum class CellAlign { Left, Right, Centre };

struct GridColumn {
    std::string key;     // "id", "bez1", …
    std::string caption; // header text
    int widthTwips = 0;
    CellAlign align = CellAlign::Left;
    bool hidden = false;
    bool picture = false; // shows the row's icon instead of a text
    bool operator==(const GridColumn&) const = default;
};

// An RGB colour 0xRRGGBB.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct GridRow {
    int id = 0;                     // the record the row stands for
    std::vector<std::string> cells; // one per column (a picture column's cell is empty)
    int icon = 0;                   // the picture column's icon (material class 1..7), 0 none
    bool coloured = false;          // whether `background` applies
    Rgb background;
    bool operator==(const GridRow&) const = default;
};

struct GridSort {
    int column = -1; // -1: unsorted
    bool descending = false;
    bool operator==(const GridSort&) const = default;
};

// Sorts `rows` by column `column`: numerically when `numeric` (the lenient number reading of the
// program), else by text without regard to case and with runs of digits by their value ("9" before
// "10"); equal keys keep their order.
void sortGridRows(std::vector<GridRow>& rows, int column, bool numeric, bool descending);

} // namespace ponderix::app
