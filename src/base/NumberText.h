#pragma once
// Number text rules. Every number that is read from or written to a text (entries, table cells, results)
// goes through these functions, so the user's locale can never change a stored or shown number: "." is
// the only decimal separator and there is never digit grouping.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ponderix::base {

// Lenient reading: optional leading blanks, optional sign, digits with at most one ".", optional
// exponent; reading stops at the first other character. A text without a leading number reads as 0
// (so "12,5" reads as 12 and "-" as 0). A number beyond the range of a double reads as 0.
double readNumber(std::string_view text);
// Walking a row of cells joined by TAB: reads the cell that starts at `at` as readNumber reads it and moves
// `at` to the start of the next cell (to the end of the text after the last cell, where every further
// cell reads as the empty cell, 0). Inline for readers of millions of cells.
double readCellNumber(std::string_view text, std::size_t& at);
// readNumber as a whole number: the fraction dropped, kept within the range of an int.
int readInteger(std::string_view text);

// Up to 15 significant digits, "." as decimal separator, no trailing zeros; exponent form ("1E-05",
// "1E+15") only for very small or very large magnitudes. -0 is written "0".
std::string formatNumber(double value);

// Display rounding with d decimals: d in 0..6 gives floor(x · 10^d + 0.5) / 10^d; d = 7 (or more)
// leaves the value unrounded.
double roundDisplay(double value, int decimals);

// Display text with d decimals: 0..6 rounded and written with exactly d decimals; 7 unrounded, written
// by formatNumber.
std::string formatDisplay(double value, int decimals);

// Display rounding without fixed decimals (the results grid): the rounded value written by formatNumber.
std::string formatRounded(double value, int decimals);

// Exactly d decimals after rounding half up (prices: 2).
std::string formatFixed(double value, int decimals);

// Shortest text that reads back to the same double (JSON output of the command line program).
std::string formatRoundTrip(double value);

// Typing into a numeric entry box: the character a key inserts, or nothing when the key is refused.
// Only the digits, "," and "." are accepted (no sign: dimensions cannot be negative), and "-" in the
// quantity box; a "," is turned into "."; a "." is refused when `current` (the text that stays beside the
// insertion) already holds one.
std::optional<char> acceptEntryKey(std::string_view current, char key, bool allowMinus = false);

// Text that enters a numeric entry box at once (pasted, dropped, committed by an input method): what
// typing it key by key would have entered, each character judged by acceptEntryKey against `current`
// and the characters accepted before it. "12,5" gives "12.5", "-100" gives "100" (or "-100" where
// `allowMinus`), "1 234,5 mm" gives "1234.5"; a "." after the first is dropped.
std::string filterEntryInsertion(std::string_view current, std::string_view inserted,
                                 bool allowMinus = false);

// The number a box's text stands for when a "," was typed for the decimal point ("12,5" → 12.5).
double readEntryNumber(std::string_view text);

// Normalises an entry text the way leaving an entry box does: the number it reads as, written by
// formatNumber.
std::string normaliseEntryText(std::string_view text);

namespace detail {

// Every whole number of up to 15 digits and every power of ten up to 10^15 is a double exactly.
inline constexpr std::size_t kExactDigits = 15;
inline constexpr std::array<double, kExactDigits + 1> kExactPowersOfTen = {
    1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The digits of a decimal without sign or exponent ("250", "1.5", ".5", "5."), read from `p` on.
struct DecimalDigits {
    std::uint64_t mantissa = 0; // the digits as a whole number (meaningful up to 19 digits)
    std::size_t digits = 0, decimals = 0;

    // Up to 15 digits: the digits as a whole number and the power of ten are both exact doubles, so
    // their quotient is the correctly rounded value of the text, the very double from_chars gives.
    bool exact() const { return digits != 0 && digits <= kExactDigits; }
    double value() const { return static_cast<double>(mantissa) / kExactPowersOfTen[decimals]; }
};

inline bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

inline DecimalDigits scanDigits(const char*& p, const char* end) {
    DecimalDigits d;
    for (; p < end && isDecimalDigit(*p); ++p, ++d.digits)
        d.mantissa = d.mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
    if (p < end && *p == '.') {
        for (++p; p < end && isDecimalDigit(*p); ++p, ++d.digits, ++d.decimals)
            d.mantissa = d.mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    return d;
}

// readCellNumber for every cell that is not plain digits with a point.
double readCellNumberAnyway(std::string_view text, std::size_t& at);

} // namespace detail

inline double readCellNumber(std::string_view text, std::size_t& at) {
    const char* const end = text.data() + text.size();
    const char* p = text.data() + std::min(at, text.size());
    // the common cell: digits with a point, then the TAB or the end
    const detail::DecimalDigits d = detail::scanDigits(p, end);
    if (!d.exact() || (p != end && *p != '\t')) return detail::readCellNumberAnyway(text, at);
    at = p == end ? text.size() : static_cast<std::size_t>(p - text.data()) + 1;
    return d.value();
}

} // namespace ponderix::base
