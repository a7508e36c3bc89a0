#include "app/LanguageCode.h"

#include <gtest/gtest.h>

using namespace ponderix;

TEST(LanguageCode, FolderCodesGiveTheTwoLetterCodes) {
    EXPECT_EQ(app::twoLetterLanguageCode("ger"), "de");
    EXPECT_EQ(app::twoLetterLanguageCode("eng"), "en");
    EXPECT_EQ(app::twoLetterLanguageCode("GER"), "de"); // a settings file edited by hand
    EXPECT_EQ(app::twoLetterLanguageCode("fre"), "fr");
    EXPECT_EQ(app::twoLetterLanguageCode("fra"), "fr");
    // unknown codes have no translation of their own: the texts stay as the toolkit writes them
    EXPECT_EQ(app::twoLetterLanguageCode("xyz"), "");
    EXPECT_EQ(app::twoLetterLanguageCode(""), "");
    EXPECT_EQ(app::twoLetterLanguageCode("de"), "");
}
