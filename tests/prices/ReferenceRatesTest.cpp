/*
 * Checks how parseReferenceRates turns the text of a bank's rate list into rates, line by line. A
 * line that is no rate element leaves no trace; the others go to rates, or to rejected when their
 * code or rate is unusable. A code that turns up again after a valid rate is noted in repeated.
 * attributeValue, which cuts a quoted value out of an element, is tested by itself. Rates are
 * compared by their text as well as by number, so the digits of the file must survive.
 */
#include "prices/ReferenceRates.h"

#include "support/ReferenceRateFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace ponderix;

namespace {

using Codes = std::vector<std::pair<std::string, std::string>>; // code, rate text

// Reduces the records to code and text pairs, so that one comparison covers content, order and
// length of a list. The numeric rate is left out here and has to be checked separately.
Codes codesOf(const std::vector<prices::ReferenceRate>& rates) {
    Codes codes;
    for (const prices::ReferenceRate& rate : rates)
        codes.emplace_back(rate.code, rate.rateText);
    return codes;
}

// The rates both sample texts must give, in file order. A change to those samples has to be
// repeated here and in the count of 11 below.
const Codes kFileRates = {{"USD", "1.0845"},  {"JPY", "162.5"},   {"CZK", "25.049"},  {"DKK", "7.4589"},
                          {"GBP", "0.84183"}, {"HUF", "398.95"},  {"PLN", "4.1873"},  {"SEK", "11.0315"},
                          {"CHF", "0.9641"},  {"NOK", "11.5335"}, {"IDR", "17835.01"}};

TEST(ReferenceRates, ReadsEveryRateOfTheBanksFileIndentedWithTabsOrBlanks) {
    for (const std::string& text : {std::string(test::kRatesWithTabs), test::ratesWithBlanks()}) {
        const prices::ReferenceRates rates = prices::parseReferenceRates(text);
        EXPECT_EQ(codesOf(rates.rates), kFileRates);
        EXPECT_EQ(rates.count(), 11);
        EXPECT_TRUE(rates.rejected.empty());
        // Fatal on failure, because the next lines dereference what find returns.
        ASSERT_NE(rates.find("USD"), nullptr);
        EXPECT_DOUBLE_EQ(rates.find("USD")->rate, 1.0845);
        EXPECT_DOUBLE_EQ(rates.find("IDR")->rate, 17835.01);
        EXPECT_EQ(rates.find("usd"), nullptr); // codes are matched exactly
    }
}

// Text without rates is no error: the result is empty, with nothing rejected either.
TEST(ReferenceRates, TransferredTextWithoutRateElementsGivesNoRates) {
    for (std::string_view text : {test::kNoRates, std::string_view(), std::string_view("\n\n\t \n")}) {
        const prices::ReferenceRates rates = prices::parseReferenceRates(text);
        EXPECT_EQ(rates.count(), 0);
        EXPECT_TRUE(rates.rejected.empty());
    }
}

TEST(ReferenceRates, OnlyCubeLinesStartingWithTheLowerCaseCurrencyAttributeAreRates) {
    struct Case {
        const char* line;
        const char* code; // nullptr: not a rate element at all
        const char* rate; // nullptr: a rate element whose rate or code is rejected
    };
    // Blanks, tabs and a carriage return around the element do no harm, but "currency=" must
    // follow "<Cube" after exactly one blank. From there on the line counts as a rate element, so
    // a bad value such as '0' or '1,08' is rejected with its code instead of being skipped.
    const Case cases[] = {
        {"<Cube currency='USD' rate='1.0845'/>", "USD", "1.0845"},
        {"\t \t<cUbE currency='USD' rate='1.0845'/>  \t", "USD", "1.0845"},
        {"<CUBE currency='USD' rate='1.0845'/>\r", "USD", "1.0845"},
        {"<Cube currency='USD' RATE='1.0845'/>", "USD", "1.0845"}, // attribute names in any case
        {"<Cube currency='USD' rate='1e2'/>", "USD", "1e2"},
        {"<Cube Currency='USD' rate='1.0845'/>", nullptr, nullptr}, // "currency=" is exact
        {"<Cube  currency='USD' rate='1.0845'/>", nullptr, nullptr},
        {"<Cubecurrency='USD' rate='1.0845'/>", nullptr, nullptr},
        {"<Cube time='2025-03-14'>", nullptr, nullptr},
        {"<gesmes:name>European Central Bank</gesmes:name>", nullptr, nullptr},
        {"x <Cube currency='USD' rate='1.0845'/>", nullptr, nullptr},
        {"<Cube currency='USD' rate='abc'/>", "USD", nullptr},
        {"<Cube currency='USD' rate='0'/>", "USD", nullptr},
        {"<Cube currency='USD' rate='-1.08'/>", "USD", nullptr},
        {"<Cube currency='USD' rate='1,08'/>", "USD", nullptr},
        {"<Cube currency='USD' rate='inf'/>", "USD", nullptr},
        {"<Cube currency='USD' rate=\"1.08\"/>", "USD", nullptr}, // values only in single quotes
        {"<Cube currency='USD' rate='1.08/>", "USD", nullptr},    // no closing quote
        {"<Cube currency='USD'/>", "USD", nullptr},
        {"<Cube currency='' rate='1.08'/>", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const prices::ReferenceRates rates = prices::parseReferenceRates(c.line);
        // The code is tested first, since cases without a code have no rate either and would
        // otherwise be taken for rejected ones.
        if (!c.code) {
            EXPECT_TRUE(rates.rates.empty());
            EXPECT_TRUE(rates.rejected.empty());
        } else if (c.rate) {
            EXPECT_EQ(codesOf(rates.rates), (Codes{{c.code, c.rate}}));
        } else {
            EXPECT_TRUE(rates.rates.empty());
            ASSERT_EQ(rates.rejected.size(), 1u);
            EXPECT_EQ(rates.rejected[0].code, c.code);
        }
    }
}

// The rejected 'abc' does not use up the code: 1.08 on the second line is still taken as the USD
// rate. The later 2 is dropped and puts USD into repeated once.
TEST(ReferenceRates, ACodeListedTwiceKeepsItsFirstValidRate) {
    const prices::ReferenceRates rates = prices::parseReferenceRates("<Cube currency='USD' rate='abc'/>\n"
                                                                     "<Cube currency='USD' rate='1.08'/>\n"
                                                                     "<Cube currency='JPY' rate='162.5'/>\n"
                                                                     "<Cube currency='USD' rate='2'/>\n");
    EXPECT_EQ(codesOf(rates.rates), (Codes{{"USD", "1.08"}, {"JPY", "162.5"}}));
    EXPECT_EQ(codesOf(rates.rejected), (Codes{{"USD", "abc"}}));
    EXPECT_EQ(rates.repeated, std::vector<std::string>{"USD"});
}

// A missing attribute, a missing closing quote and an empty value all give empty text, so a caller
// cannot tell them apart by the result.
TEST(ReferenceRates, AttributeValueLiesBetweenTheQuotes) {
    const std::pair<const char*, const char*> cases[] = {
        {"currency='USD' rate='1.0845'/>", "1.0845"},
        {"currency='USD' Rate='1.0845'/>", "1.0845"},
        {"currency='USD' rate=''/>", ""},
        {"currency='USD' rate='1.0845", ""},
        {"currency='USD'", ""},
        {"rate=", ""},
    };
    for (const auto& [piece, value] : cases)
        EXPECT_EQ(prices::attributeValue(piece, "rate"), value) << piece;
}

} // namespace
