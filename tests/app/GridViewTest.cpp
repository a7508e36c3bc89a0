/*
 * Checks sorting of grid rows by one column, as numbers or as texts, upwards or downwards. Each
 * test builds rows, sorts them in place and compares the order of their ids.
 */
#include "app/GridView.h"

#include <gtest/gtest.h>

using namespace ponderix::app;

namespace {

// Column 0 holds the id as text and column 1 the given text, so the tests sort by column 1.
std::vector<GridRow> rows(std::initializer_list<std::pair<int, const char*>> cells) {
    std::vector<GridRow> out;
    for (const auto& [id, text] : cells) {
        GridRow row;
        row.id = id;
        row.cells = {std::to_string(id), text};
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<int> ids(const std::vector<GridRow>& rows) {
    std::vector<int> out;
    for (const auto& row : rows)
        out.push_back(row.id);
    return out;
}

} // namespace

TEST(GridView, NumbersSortByValueNotByText) {
    auto r = rows({{1, "10.5"}, {2, "9"}, {3, "-1"}, {4, "100"}, {5, "9"}});
    sortGridRows(r, 1, true, false);
    EXPECT_EQ(ids(r), (std::vector<int>{3, 2, 5, 1, 4})); // equal values keep their order
    sortGridRows(r, 1, true, true);
    // Rows 2 and 5 both hold 9 and keep their order downwards too, so the descending result is not
    // the ascending one reversed.
    EXPECT_EQ(ids(r), (std::vector<int>{4, 1, 2, 5, 3}));
}

TEST(GridView, TextsSortIgnoringCaseAndKeepOrderOfEqualKeys) {
    auto r = rows({{1, "steel"}, {2, "Aluminium"}, {3, "Steel"}, {4, "brass"}, {5, ""}});
    sortGridRows(r, 1, false, false);
    EXPECT_EQ(ids(r), (std::vector<int>{5, 2, 4, 1, 3}));
    sortGridRows(r, 1, false, true);
    EXPECT_EQ(ids(r), (std::vector<int>{1, 3, 4, 2, 5}));
}

TEST(GridView, NoColumnOrAMissingCellLeavesRowsUsable) {
    auto r = rows({{2, "b"}, {1, "a"}});
    sortGridRows(r, -1, false, false);
    EXPECT_EQ(ids(r), (std::vector<int>{2, 1}));
    sortGridRows(r, 7, false, false); // beyond the cells: all keys empty, order kept
    EXPECT_EQ(ids(r), (std::vector<int>{2, 1}));
}

TEST(GridView, DigitsInTextsSortByTheirValue) {
    auto r = rows({{1, "10"},
                   {2, "9"},
                   {3, "AlMg10"},
                   {4, "almg3"},
                   {5, "09"},
                   {6, "2a"},
                   {7, "-"},
                   {8, "1.4301"},
                   {9, "1.4016"}});
    sortGridRows(r, 1, false, false);
    // "2a" comes before "9" because 2 is less than 9. "9" and "09" are equal in value and stay in
    // their order, and "almg3" precedes "AlMg10" because 3 is less than 10.
    EXPECT_EQ(ids(r), (std::vector<int>{7, 9, 8, 6, 2, 5, 1, 4, 3}));
}
