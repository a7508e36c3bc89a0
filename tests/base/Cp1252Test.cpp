#include "base/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

using namespace ponderix;

TEST(Cp1252, DecodesUmlautsAndSpecialSigns) {
    // "Maß × 5 €" in Windows-1252
    const std::string bytes = "Ma\xDF \xD7 5 \x80";
    EXPECT_EQ(base::cp1252ToUtf8(bytes), "Maß × 5 €");
    EXPECT_EQ(base::utf8ToCp1252("Maß × 5 €"), bytes);
    EXPECT_EQ(base::cp1252ToUtf8("\xB5m \xB2 \xB3 \xB0"), "µm ² ³ °");
    // Appending keeps what the string held; long ASCII runs on both sides of the encoded characters.
    std::string out = "vorher ";
    base::appendCp1252AsUtf8("Breitflanschtr\xE4ger HEB 100 \x96 S235JR nach Ma\xDF", out);
    EXPECT_EQ(out, "vorher Breitflanschträger HEB 100 – S235JR nach Maß");
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(base::utf8ToCp1252(base::cp1252ToUtf8(all)), all);
}

TEST(Cp1252, UnrepresentableAndMalformedTextBecomesQuestionMarks) {
    EXPECT_EQ(base::utf8ToCp1252("a\xE2\x88\x9A"
                                 "b"),
              "a?b");                                                // √ is not in Windows-1252
    EXPECT_EQ(base::utf8ToCp1252("\xF0\x9F\x98\x80"), "?");          // emoji: one "?"
    EXPECT_EQ(base::utf8ToCp1252("x\xC3"), "x?");                    // truncated sequence
    EXPECT_EQ(base::utf8ToCp1252("\xC0\xAF\t\xFF\r\n"), "?\t?\r\n"); // overlong and invalid bytes
    EXPECT_EQ(base::utf8ToCp1252("\xED\xA0\x80"), "?");              // surrogate
}
