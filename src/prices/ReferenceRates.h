#pragma once
// The daily reference-rate file of the European Central Bank and the rates read from it.
//
// Flow: the window layer (or the command line) transfers the file into memory; parseReferenceRates turns
// its text into ReferenceRates, code → rate, which app::applyReferenceRates writes into the exchange-rate
// table under the database lock. The file is read line by line, not as XML: every rate is one Cube
// element on its own line, "<Cube currency='USD' rate='1.0845'/>", and every other line (the sender, the
// element with the rates' date) plays no part. The bank's rates are units of a currency per euro.

#include <string>
#include <string_view>
#include <vector>

namespace ponderix::prices {

struct ReferenceRate {
    std::string code;     // the currency code, as the file writes it ("USD")
    std::string rateText; // the rate exactly as written in the file ("1.0845")
    double rate = 0.0;    // its value, always > 0 in ReferenceRates::rates
};

struct ReferenceRates {
    // The rates in file order, each code once: a code listed twice keeps its first rate.
    std::vector<ReferenceRate> rates;
    // Rate elements that were ignored: an empty code, or a rate that is not a positive number ("abc",
    // "0", "-1", "1,08", a missing closing quote). rate is 0 in these.
    std::vector<ReferenceRate> rejected;
    // Codes listed again after their first rate (the later rates are ignored).
    std::vector<std::string> repeated;

    int count() const { return static_cast<int>(rates.size()); }
    // The rate of `code` (exact case), or null.
    const ReferenceRate* find(std::string_view code) const;
};

// The value of attribute `name` in an element's line: `name` followed by "=" is looked for in any letter
// case; the value starts after the opening quote (the character after "=") and ends before the next
// single quote. Empty when the attribute or the closing quote is missing.
std::string attributeValue(std::string_view piece, std::string_view name);

// Reads the rates of a reference-rate file. The text is split at every line feed; each piece loses its
// TABs and its leading and trailing blanks. A piece that starts with "<cube " in any letter case and
// continues with "currency=" (exactly so, lower case) is a rate element: its attributes "currency" and
// "rate" give the code and the rate. Everything else is ignored. Never fails: a text without rate
// elements gives no rates.
ReferenceRates parseReferenceRates(std::string_view text);

} // namespace ponderix::prices
