#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>

#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace ponderix;

namespace {

struct ReadCase {
    const char* name;
    const char* text;
    double expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(base::readNumber(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Lenient, ReadNumberTest,
    ::testing::Values(ReadCase{"PlainInteger", "250", 250}, ReadCase{"LeadingSpaces", "  1.5", 1.5},
                      ReadCase{"MinusSign", "-3.25", -3.25}, ReadCase{"PlusSign", "+7", 7},
                      ReadCase{"NoDigitBeforePoint", ".5", 0.5}, ReadCase{"NoDigitAfterPoint", "5.", 5},
                      ReadCase{"CommaEndsTheNumber", "12,5", 12},
                      ReadCase{"SecondPointEndsTheNumber", "1.2.3", 1.2}, ReadCase{"Exponent", "1e3", 1000},
                      ReadCase{"NegativeExponentThenUnit", "2.5E-3mm", 0.0025},
                      ReadCase{"ExponentWithoutDigits", "1e", 1},
                      ReadCase{"ExponentSignWithoutDigits", "1e+", 1}, ReadCase{"TrailingUnit", "7kg", 7},
                      ReadCase{"Empty", "", 0}, ReadCase{"SignOnly", "-", 0},
                      ReadCase{"LetterFirst", "x12", 0}, ReadCase{"PointOnly", ".", 0},
                      ReadCase{"SignAndPointOnly", "-.", 0}, ReadCase{"NanIsNoNumber", "nan", 0},
                      ReadCase{"InfinityIsNoNumber", "inf", 0}, ReadCase{"OverflowIsNoNumber", "1e999", 0},
                      ReadCase{"ZeroFraction", "2.0", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Plain decimal texts (most of what the tables hold) take a short way; every one must read as the correctly
// rounded double that from_chars gives, on both sides of 15 digits and at every position of the point.
TEST(ReadNumber, PlainDecimalsReadAsFromCharsReadsThem) {
    std::mt19937_64 random(2718);
    for (int round = 0; round < 200000; ++round) {
        const int digits = 1 + static_cast<int>(random() % 18);
        std::string text;
        for (int k = 0; k < digits; ++k)
            text += static_cast<char>('0' + random() % 10);
        const auto point = random() % static_cast<unsigned>(digits + 1);
        if (point < static_cast<unsigned>(digits)) text.insert(point, ".");
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(base::readNumber(text), expected) << text;
        ASSERT_EQ(base::readNumber("-" + text), -expected) << text;
    }
}

// A row of cells joined by TAB, walked cell by cell, reads each cell as readNumber reads the cell alone;
// beyond the last cell every cell is empty.
TEST(ReadNumber, WalkingARowReadsEachCellAsItself) {
    const std::vector<std::string> cells = {
        "12.5", "",   " 7", "-3.25", "1e3", "12,5", "x", "0.000000000000001", "1234567890123456",
        "5.",   ".5", "+2", "1.2.3", "42"};
    std::string row = cells.front();
    for (std::size_t k = 1; k < cells.size(); ++k)
        row += "\t" + cells[k];
    std::size_t at = 0;
    for (const std::string& cell : cells)
        EXPECT_EQ(base::readCellNumber(row, at), base::readNumber(cell)) << cell;
    EXPECT_EQ(at, row.size());
    EXPECT_EQ(base::readCellNumber(row, at), 0.0);
    EXPECT_EQ(at, row.size());
    std::size_t inEmpty = 0;
    EXPECT_EQ(base::readCellNumber("", inEmpty), 0.0);
}

TEST(ReadInteger, DropsTheFractionAndStaysWithinAnInt) {
    EXPECT_EQ(base::readInteger("12.9"), 12);
    EXPECT_EQ(base::readInteger("-3.7"), -3);
    EXPECT_EQ(base::readInteger("7 Zeilen"), 7);
    EXPECT_EQ(base::readInteger("x"), 0);
    EXPECT_EQ(base::readInteger("1e12"), INT_MAX);
    EXPECT_EQ(base::readInteger("-1e12"), INT_MIN);
}

TEST(FormatNumber, FifteenSignificantDigitsWithPoint) {
    EXPECT_EQ(base::formatNumber(0.25), "0.25");
    EXPECT_EQ(base::formatNumber(250), "250");
    EXPECT_EQ(base::formatNumber(-0.0), "0");
    EXPECT_EQ(base::formatNumber(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(base::formatNumber(0.1 + 0.2), "0.3");
    EXPECT_EQ(base::formatNumber(123456789012345.0), "123456789012345");
    EXPECT_EQ(base::formatNumber(1e15), "1E+15");
    EXPECT_EQ(base::formatNumber(0.0001), "0.0001");
    EXPECT_EQ(base::formatNumber(0.00001), "1E-05");
    EXPECT_EQ(base::formatNumber(4.9087385212340517e-06), "4.90873852123405E-06");
    EXPECT_EQ(base::formatNumber(std::numeric_limits<double>::quiet_NaN()), "0");
}

TEST(FormatNumber, WrittenTextReadsBackWithinFifteenDigits) {
    for (double value : {39250.0, 0.005, 1234.5678, 6.02e23, 1.5e-7, -42.125}) {
        EXPECT_NEAR(base::readNumber(base::formatNumber(value)), value, std::abs(value) * 1e-14) << value;
    }
}

TEST(DisplayRounding, FixedDecimalsRoundHalfUp) {
    EXPECT_EQ(base::formatDisplay(1234.5678, 2), "1234.57");
    EXPECT_EQ(base::formatDisplay(1234.5678, 7), "1234.5678");
    EXPECT_EQ(base::formatDisplay(39.25, 0), "39");
    EXPECT_EQ(base::formatDisplay(39.5, 0), "40");
    EXPECT_EQ(base::formatDisplay(-2.5, 0), "-2"); // floor(x + 0.5): halves go up, also for negatives
    EXPECT_EQ(base::formatDisplay(0.005, 3), "0.005");
    EXPECT_EQ(base::formatDisplay(2.0, 3), "2.000");
    EXPECT_EQ(base::formatDisplay(-0.0001, 2), "0.00");
    EXPECT_EQ(base::formatDisplay(490.8738521234052, 2), "490.87");
    EXPECT_EQ(base::formatFixed(12.5, 2), "12.50");
}

TEST(DisplayRounding, GridRoundsButKeepsOnlyTheDigitsItHas) {
    EXPECT_EQ(base::formatRounded(490.8738521234052, 3), "490.874");
    EXPECT_EQ(base::formatRounded(2.0, 3), "2");
    EXPECT_EQ(base::formatRounded(0.31, 7), "0.31");
}

TEST(NumberText, LocaleNeverChangesTheText) {
    // A German locale would write "0,25"; the rules must not care.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) std::setlocale(LC_ALL, "C");
    EXPECT_EQ(base::formatNumber(0.25), "0.25");
    EXPECT_EQ(base::formatDisplay(1.5, 2), "1.50");
    EXPECT_DOUBLE_EQ(base::readNumber("0.25"), 0.25);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(NumberText, NormalisingAnEntry) {
    EXPECT_EQ(base::normaliseEntryText("1.50"), "1.5");
    EXPECT_EQ(base::normaliseEntryText("abc"), "0");
    EXPECT_EQ(base::normaliseEntryText("0100"), "100");
}

TEST(NumberText, EntryKeys) {
    // Typing one, comma, five gives "1.5"; a second point is refused.
    std::string text;
    for (char key : std::string("1,5")) {
        if (auto c = base::acceptEntryKey(text, key)) text += *c;
    }
    EXPECT_EQ(text, "1.5");
    EXPECT_FALSE(base::acceptEntryKey(text, '.'));
    EXPECT_FALSE(base::acceptEntryKey(text, ','));
    EXPECT_FALSE(base::acceptEntryKey("", '-'));
    EXPECT_EQ(base::acceptEntryKey("", '-', true), '-');
    EXPECT_FALSE(base::acceptEntryKey("", 'e'));
    EXPECT_FALSE(base::acceptEntryKey("", '+'));
    EXPECT_EQ(base::acceptEntryKey("12", '7'), '7');
}

// Pasted, dropped or composed text obeys the rules of typing the same characters one by one.
TEST(NumberText, InsertedTextObeysTheTypingRules) {
    struct Case {
        const char* current; // the text that stays beside the insertion
        const char* inserted;
        bool allowMinus;
        const char* expected;
    };
    const Case cases[] = {
        {"", "12,5", false, "12.5"},
        {"", "-100", false, "100"},
        {"", "-100", true, "-100"},
        {"", "-7e300abc", false, "7300"},
        {"", "1 234,56 mm", false, "1234.56"},
        {"", "1.2.3", false, "1.23"},
        {"1.5", ".25", false, "25"},     // the box holds a point already
        {"15", ",25", false, ".25"},     // 15 → 15.25 when pasted at the end
        {"", "12\xc2\xbd", false, "12"}, // a character beyond ASCII ("½" in UTF-8) is no digit
        {"", "\t3\r\n", false, "3"},
        {"7", "", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base::filterEntryInsertion(c.current, c.inserted, c.allowMinus), c.expected)
            << c.current << " + " << c.inserted;
    }
}

TEST(NumberText, RoundTripTextReadsBackExactly) {
    for (double value : {0.1, 1.0 / 3.0, 4.9087385212340517e-06, 39250.0, 1e-300}) {
        EXPECT_EQ(base::readNumber(base::formatRoundTrip(value)), value);
    }
}

} // namespace

TEST(NumberText, EntryNumbersTakeACommaForThePoint) {
    EXPECT_DOUBLE_EQ(ponderix::base::readEntryNumber("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(ponderix::base::readEntryNumber("4000.1"), 4000.1);
    EXPECT_DOUBLE_EQ(ponderix::base::readEntryNumber("-0,6"), -0.6);
    EXPECT_DOUBLE_EQ(ponderix::base::readEntryNumber(""), 0);
}
