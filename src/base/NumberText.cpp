/*
 * Turns text into doubles and back without looking at the user's locale, since the conversions
 * rest on std::from_chars and std::to_chars. readNumber has a short exact path for plain decimals
 * and hands the rest to from_chars; cells, whole numbers and entry texts are read through it. On
 * the way out roundDisplay does the rounding and formatNumber or formatFixed the writing, and the
 * display functions combine these. A value that is not finite is written as "0".
 */
#include "base/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>

namespace ponderix::base {

namespace {

constexpr std::array<double, 8> kPowersOfTen = {1.0, 10.0, 100.0, 1000.0, 1e4, 1e5, 1e6, 1e7};

std::string toChars(double value, std::chars_format format, int precision) {
    // In fixed notation the largest double has 309 digits; with a sign, a point and six decimals
    // it still fits into 400 characters.
    std::array<char, 400> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    if (ec != std::errc()) return "0";
    return std::string(buffer.data(), end);
}

} // namespace

double readNumber(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    const char* const mantissaStart = p;
    const detail::DecimalDigits d = detail::scanDigits(p, end);
    if (d.digits == 0) return 0.0;
    const bool hasExponent = p < end && (*p == 'e' || *p == 'E');
    // Plain decimals end here: "2.50" scans to the mantissa 250 with 2 decimals and gives 250 /
    // 100 = 2.5. With an exponent or more than 15 digits that quotient would not be the value of
    // the text, so such texts go on to from_chars.
    if (d.exact() && !hasExponent) return negative ? -d.value() : d.value();
    const char* numberEnd = p;
    // An exponent counts only when it has at least one digit ("1e" reads as 1).
    if (hasExponent) {
        const char* q = p + 1;
        if (q < end && (*q == '+' || *q == '-')) ++q;
        if (q < end && detail::isDecimalDigit(*q)) {
            while (q < end && detail::isDecimalDigit(*q))
                ++q;
            numberEnd = q;
        }
    }
    // from_chars does not accept a leading '+', so the sign is applied here.
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(mantissaStart, numberEnd, value);
    if (ec != std::errc() || ptr == mantissaStart) return 0.0;
    if (!std::isfinite(value)) return 0.0;
    return negative ? -value : value;
}

double detail::readCellNumberAnyway(std::string_view text, std::size_t& at) {
    // A start beyond the text is moved to its end, which makes an empty cell that reads as 0.
    // Otherwise `at` passes the TAB: for "a\t5" the first call returns 0 and moves `at` from 0 to
    // 2.
    const char* const begin = text.data() + std::min(at, text.size());
    const char* const end = text.data() + text.size();
    const char* const tab = std::find(begin, end, '\t');
    at = tab == end ? text.size() : static_cast<std::size_t>(tab - text.data()) + 1;
    return readNumber(std::string_view(begin, static_cast<std::size_t>(tab - begin)));
}

int readInteger(std::string_view text) {
    const double value = readNumber(text);
    if (!(value == value)) return 0;
    // The limits are tested before the cast, because converting a double outside the range of an
    // int is undefined. Within it the cast cuts toward zero, so -3.9 gives -3.
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

std::string formatNumber(double value) {
    if (!std::isfinite(value) || value == 0.0) return "0";
    // Fixed notation from 1E-04 up to 15 integer digits, as a general format with 15 significant digits.
    std::string text = toChars(value, std::chars_format::general, 15);
    const auto e = text.find('e');
    if (e == std::string::npos) return text;
    // general format writes "1.5e-07"; keep the exponent with sign and at least two digits, upper case.
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    char sign = '+';
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        sign = exponent[0];
        exponent.erase(0, 1);
    }
    while (exponent.size() > 2 && exponent[0] == '0')
        exponent.erase(0, 1);
    if (exponent.size() < 2) exponent.insert(0, 2 - exponent.size(), '0');
    return mantissa + "E" + sign + exponent;
}

double roundDisplay(double value, int decimals) {
    if (decimals >= 7 || !std::isfinite(value)) return value;
    if (decimals < 0) decimals = 0;
    const double scale = kPowersOfTen[static_cast<std::size_t>(decimals)];
    // A half goes upward, not away from zero: with 0 decimals 2.5 gives 3 but -2.5 gives -2.
    const double rounded = std::floor(value * scale + 0.5) / scale;
    return rounded == 0.0 ? 0.0 : rounded; // no "-0"
}

std::string formatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return formatFixed(0.0, decimals);
    if (decimals < 0) decimals = 0;
    if (decimals > 6) decimals = 6;
    // Rounding comes first because to_chars would settle an exact tie toward the even digit: 0.125
    // with 2 decimals would become "0.12", while roundDisplay makes it 0.13.
    const double rounded = roundDisplay(value, decimals);
    std::string text = toChars(rounded, std::chars_format::fixed, decimals);
    // A tiny negative value that rounds to zero must not show as "-0.00".
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string formatDisplay(double value, int decimals) {
    if (decimals >= 7) return formatNumber(value);
    return formatFixed(value, decimals);
}

std::string formatRounded(double value, int decimals) {
    return formatNumber(roundDisplay(value, decimals));
}

std::string formatRoundTrip(double value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0.0) return "0";
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) return "0";
    return std::string(buffer.data(), end);
}

std::optional<char> acceptEntryKey(std::string_view current, char key, bool allowMinus) {
    if (detail::isDecimalDigit(key)) return key;
    if (key == '-' && allowMinus) return key;
    if (key == ',' || key == '.') {
        if (current.find('.') != std::string_view::npos) return std::nullopt;
        return '.';
    }
    return std::nullopt;
}

std::string filterEntryInsertion(std::string_view current, std::string_view inserted, bool allowMinus) {
    // `kept` grows with each accepted character, so a second point within the inserted text is
    // refused too: "1.2.3" put into an empty box gives "1.23".
    std::string kept(current);
    std::string accepted;
    for (char c : inserted) {
        if (const auto k = acceptEntryKey(kept, c, allowMinus)) {
            accepted += *k;
            kept += *k;
        }
    }
    return accepted;
}

std::string normaliseEntryText(std::string_view text) {
    return formatNumber(readNumber(text));
}

double readEntryNumber(std::string_view text) {
    std::string point(text);
    for (char& c : point)
        if (c == ',') c = '.';
    return readNumber(point);
}

} // namespace ponderix::base
