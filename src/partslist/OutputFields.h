#pragma once
// The nineteen output fields of the parts list's clipboard copy and printout, in output order: the grid
// column each one takes, whether its decimal point is shown as "," and its share of the printed line.
// A field choice is a text of "0"/"1" characters, character k (from 0) choosing output field k.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::partslist {

struct OutputField {
    std::string_view key; // the grid column
    bool decimalComma;    // "." shown as ","
    int printWeight;      // the printed width is this share of the sum over the chosen fields
};

inline constexpr std::size_t kOutputFieldCount = 19;
inline constexpr std::array<OutputField, kOutputFieldCount> kOutputFields{{{"pos", false, 7},
                                                                           {"stck", false, 7},
                                                                           {"sachnr", false, 17},
                                                                           {"benennung", false, 17},
                                                                           {"auswahlbez", false, 17},
                                                                           {"abmessungen", true, 23},
                                                                           {"matbez", false, 14},
                                                                           {"rho", true, 9},
                                                                           {"erp", false, 10},
                                                                           {"ve", true, 9},
                                                                           {"vg", true, 9},
                                                                           {"me", true, 9},
                                                                           {"mg", true, 9},
                                                                           {"ae", true, 9},
                                                                           {"ag", true, 9},
                                                                           {"pricebase", true, 11},
                                                                           {"pe", true, 9},
                                                                           {"pg", true, 9},
                                                                           {"bem", false, 5}}};

// Whether character k of `choice` is "1" (a missing character chooses nothing).
inline bool outputChosen(std::string_view choice, std::size_t k) {
    return k < choice.size() && choice[k] == '1';
}

// The chosen output fields (their indexes into kOutputFields) in output order.
std::vector<std::size_t> chosenOutputFields(std::string_view choice);

// The text of output field `k` for a grid row (`cells` in grid column order): the cell text, with "," for
// "." in the fields that show a decimal comma.
std::string outputText(const std::vector<std::string>& cells, std::size_t k);

// The grid column index of output field `k`.
std::size_t outputColumn(std::size_t k);

} // namespace ponderix::partslist
