// The favourite lines of the settings file: which cells carry × for a double quote, and what becomes of a
// double quote in the other cells.
#include "app/Folders.h"
#include "app/Settings.h"

#include <gtest/gtest.h>

#include <string>

namespace ponderix::app {
namespace {

// The favourite line `slot` (1..5) of the written file, in Windows-1252 without its line end.
std::string favouriteLine(const std::string& bytes, int slot) {
    const std::string key = "\r\nmatfav_" + std::to_string(slot) + ":,";
    const auto start = bytes.find(key);
    EXPECT_NE(start, std::string::npos);
    if (start == std::string::npos) return {};
    const auto end = bytes.find("\r\n", start + 2);
    return bytes.substr(start + 2, end - start - 2);
}

TEST(SettingsFavouriteCells, OnlyTheTextCellsCarryTheMultiplicationSign) {
    const Folders folders;
    Settings s;
    // A double quote in every cell: the text cells 0, 1 and 6 keep it as ×, the cells of numbers and codes
    // cannot hold it and lose it.
    s.matfav[0] = {"Rohr \"A\"", "2\"", "7.85\"", "\"1", "210\"000", "\"", "Bem. \"x\"", "0.5\"\""};
    s.matfav[1] = {"Blech", "", "2.7", "4", "0", "0", "", "0"};
    s.mat_dc_edit = true;
    s.bSetAutoUpdateCheck = true;

    const std::string bytes = settingsFileBytes(s, folders);
    EXPECT_EQ(favouriteLine(bytes, 1),
              "matfav_1:,\"Rohr \xD7"
              "A\xD7\",\"2\xD7\",\"7.85\",\"1\",\"210000\",\"\",\"Bem. \xD7x\xD7\",\"0.5\"");

    const Settings back = parseSettings(bytes, folders);
    const MaterialCells expected = {"Rohr \"A\"", "2\"", "7.85", "1", "210000", "", "Bem. \"x\"", "0.5"};
    EXPECT_EQ(back.matfav[0], expected);
    // The lines behind it are still in their places.
    EXPECT_EQ(back.matfav[1], s.matfav[1]);
    EXPECT_TRUE(back.mat_dc_edit);
    EXPECT_TRUE(back.bSetAutoUpdateCheck);
}

} // namespace
} // namespace ponderix::app
