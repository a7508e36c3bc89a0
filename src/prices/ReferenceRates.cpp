#include "prices/ReferenceRates.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ponderix::prices {

namespace {

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Position of `needle` in `text`, ignoring the letter case of ASCII letters; npos when absent.
std::size_t findIgnoringCase(std::string_view text, std::string_view needle) {
    const auto hit = std::search(text.begin(), text.end(), needle.begin(), needle.end(),
                                 [](char a, char b) { return lower(a) == lower(b); });
    return hit == text.end() && !needle.empty() ? std::string_view::npos
                                                : static_cast<std::size_t>(hit - text.begin());
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && findIgnoringCase(text.substr(0, prefix.size()), prefix) == 0;
}

// A piece of the file: TABs removed, leading and trailing blanks trimmed.
std::string cleanPiece(std::string_view piece) {
    std::string cleaned;
    cleaned.reserve(piece.size());
    for (char c : piece)
        if (c != '\t') cleaned.push_back(c);
    const std::size_t first = cleaned.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::size_t last = cleaned.find_last_not_of(' ');
    return cleaned.substr(first, last - first + 1);
}

// The rate as a number: the whole text must be a finite decimal number greater than 0.
double rateValue(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value) || value <= 0.0) return 0.0;
    return value;
}

} // namespace

const ReferenceRate* ReferenceRates::find(std::string_view code) const {
    for (const ReferenceRate& rate : rates)
        if (rate.code == code) return &rate;
    return nullptr;
}

std::string attributeValue(std::string_view piece, std::string_view name) {
    const std::string key = std::string(name) + "=";
    const std::size_t at = findIgnoringCase(piece, key);
    if (at == std::string_view::npos) return {};
    const std::size_t begin = at + key.size() + 1; // after the opening quote
    if (begin > piece.size()) return {};
    const std::size_t end = piece.find('\'', begin);
    if (end == std::string_view::npos) return {};
    return std::string(piece.substr(begin, end - begin));
}

ReferenceRates parseReferenceRates(std::string_view text) {
    constexpr std::string_view kCube = "<cube ";
    constexpr std::string_view kCurrency = "currency=";
    ReferenceRates result;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string piece = cleanPiece(text.substr(start, end - start));
        start = end + 1;
        if (!startsWithIgnoringCase(piece, kCube)) continue;
        const std::string_view rest = std::string_view(piece).substr(kCube.size());
        if (rest.substr(0, kCurrency.size()) != kCurrency) continue;
        ReferenceRate rate{attributeValue(rest, "currency"), attributeValue(rest, "rate"), 0.0};
        rate.rate = rateValue(rate.rateText);
        if (rate.code.empty() || rate.rate <= 0.0) {
            rate.rate = 0.0;
            result.rejected.push_back(std::move(rate));
        } else if (result.find(rate.code)) {
            result.repeated.push_back(rate.code);
        } else {
            result.rates.push_back(std::move(rate));
        }
    }
    return result;
}

} // namespace ponderix::prices
