#pragma once
// Number text rules. Every number that is read from or written to a text (entries, table cells, results)
// goes through these functions, so the user's locale can never change a stored or shown number: "." is
// the only decimal separator and there is never digit grouping.

#include <optional>
#include <string>
#include <string_view>

namespace ponderix::base {

// Lenient reading: optional leading blanks, optional sign, digits with at most one ".", optional
// exponent; reading stops at the first other character. A text without a leading number reads as 0
// (so "12,5" reads as 12 and "-" as 0). A number beyond the range of a double reads as 0.
double readNumber(std::string_view text);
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

} // namespace ponderix::base
