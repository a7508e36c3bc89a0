#pragma once
// Reference-rate files as the bank writes them (an XML envelope, the sender, the element with the rates'
// date and one Cube element per currency on its own line), for the reader, the apply and the download
// tests.

#include <string>
#include <string_view>
#include <utility>

namespace ponderix::test {

// Indented with TABs, lines ending in LF.
inline constexpr std::string_view kRatesWithTabs =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
    "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
    "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
    "\t<gesmes:Sender>\n"
    "\t\t<gesmes:name>European Central Bank</gesmes:name>\n"
    "\t</gesmes:Sender>\n"
    "\t<Cube>\n"
    "\t\t<Cube time='2025-03-14'>\n"
    "\t\t\t<Cube currency='USD' rate='1.0845'/>\n"
    "\t\t\t<Cube currency='JPY' rate='162.5'/>\n"
    "\t\t\t<Cube currency='CZK' rate='25.049'/>\n"
    "\t\t\t<Cube currency='DKK' rate='7.4589'/>\n"
    "\t\t\t<Cube currency='GBP' rate='0.84183'/>\n"
    "\t\t\t<Cube currency='HUF' rate='398.95'/>\n"
    "\t\t\t<Cube currency='PLN' rate='4.1873'/>\n"
    "\t\t\t<Cube currency='SEK' rate='11.0315'/>\n"
    "\t\t\t<Cube currency='CHF' rate='0.9641'/>\n"
    "\t\t\t<Cube currency='NOK' rate='11.5335'/>\n"
    "\t\t\t<Cube currency='IDR' rate='17835.01'/>\n"
    "\t\t</Cube>\n"
    "\t</Cube>\n"
    "</gesmes:Envelope>\n";

// The same rates indented with blanks, lines ending in CR LF, the element names in other letter cases.
inline std::string ratesWithBlanks() {
    std::string text;
    bool leading = true;
    for (char c : kRatesWithTabs) {
        if (c == '\n') {
            text += "\r\n";
            leading = true;
        } else if (c == '\t' && leading) {
            text += "    ";
        } else {
            leading = false;
            text += c;
        }
    }
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<Cube currency='JPY'", "<CUBE"}, {"<Cube currency='GBP'", "<cube"}, {"<Cube time", "<cUBE"}};
    for (const auto& [from, to] : cases)
        text.replace(text.find(from), to.size(), to);
    return text;
}

// Transferred, but holding no rates (a page of the web server instead of the file).
inline constexpr std::string_view kNoRates =
    "<!DOCTYPE html>\n<html><head><title>Reference rates</title></head>\n<body>\n"
    "<p>The page has moved.</p>\n</body></html>\n";

} // namespace ponderix::test
