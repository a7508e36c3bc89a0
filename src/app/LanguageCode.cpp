/*
 * Maps a three-letter language code to its two-letter code by lower-casing a copy and scanning a
 * small table for an exact match. Where a language has two three-letter forms, each has its own
 * row, so "GER" and "deu" both give "de". A code that already has two letters, such as "de", is
 * not found and gives an empty string.
 */
#include "app/LanguageCode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace ponderix::app {

namespace {

// Bibliographic codes and, where it differs, the terminological code of the same language.
constexpr std::array<std::pair<std::string_view, std::string_view>, 26> kCodes{{
    {"ger", "de"}, {"deu", "de"}, {"eng", "en"}, {"fre", "fr"}, {"fra", "fr"}, {"ita", "it"}, {"spa", "es"},
    {"dut", "nl"}, {"nld", "nl"}, {"por", "pt"}, {"dan", "da"}, {"swe", "sv"}, {"fin", "fi"}, {"pol", "pl"},
    {"cze", "cs"}, {"ces", "cs"}, {"slo", "sk"}, {"slk", "sk"}, {"hun", "hu"}, {"rus", "ru"}, {"ukr", "uk"},
    {"tur", "tr"}, {"jpn", "ja"}, {"kor", "ko"}, {"chi", "zh"}, {"zho", "zh"},
}};

} // namespace

std::string twoLetterLanguageCode(std::string_view languageCode) {
    std::string lower(languageCode);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [three, two] : kCodes)
        if (lower == three) return std::string(two);
    return {};
}

} // namespace ponderix::app
