// Checks the installed language files data/ger/ktr.txt and data/eng/ktr.txt: every entry and message
// line the program uses is filled in both languages, and both files fill the same entries, so that a
// text added to one translation and forgotten in the other is found before it shows up empty.

#include "app/LanguageTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ponderix::app {
namespace {

using enum TextTable;

// The codes are also the names of the folders below data, from which load() builds the path.
const std::vector<std::string> kLanguageCodes = {"ger", "eng"};

// The name of every table, in the order of the enumeration, for the reports.
const std::vector<std::pair<TextTable, std::string>> kTableNames = {
    {txtInfo, "txtInfo"},
    {txtMenu, "txtMenu"},
    {txtBarList, "txtBarList"},
    {txtBarCalc, "txtBarCalc"},
    {txtMainButton, "txtMainButton"},
    {txtMainField, "txtMainField"},
    {txtResultHead, "txtResultHead"},
    {txtFileDialog, "txtFileDialog"},
    {txtDecimals, "txtDecimals"},
    {txtProjectInfo, "txtProjectInfo"},
    {txtListColumn, "txtListColumn"},
    {txtPrintColumn, "txtPrintColumn"},
    {txtPrint, "txtPrint"},
    {txtMatSelect1, "txtMatSelect1"},
    {txtMatSelect2, "txtMatSelect2"},
    {txtMatSelect3, "txtMatSelect3"},
    {txtMatSelect4, "txtMatSelect4"},
    {txtMatSelect5, "txtMatSelect5"},
    {txtMatSelect6, "txtMatSelect6"},
    {txtMatEdit1, "txtMatEdit1"},
    {txtMatEdit2, "txtMatEdit2"},
    {txtMatEdit3, "txtMatEdit3"},
    {txtMatClass, "txtMatClass"},
    {txtWizStart, "txtWizStart"},
    {txtWiz1, "txtWiz1"},
    {txtWiz2, "txtWiz2"},
    {txtWiz3, "txtWiz3"},
    {txtWiz4, "txtWiz4"},
    {txtWiz5, "txtWiz5"},
    {txtWiz6, "txtWiz6"},
    {txtWiz7, "txtWiz7"},
    {txtWiz8, "txtWiz8"},
    {txtWiz9, "txtWiz9"},
    {txtWizInfo, "txtWizInfo"},
    {txtWizType, "txtWizType"},
    {txtWizGeo, "txtWizGeo"},
    {txtArea1, "txtArea1"},
    {txtArea2, "txtArea2"},
    {txtArea3, "txtArea3"},
    {txtDensity, "txtDensity"},
    {txtDeltaL, "txtDeltaL"},
    {txtValueFinder, "txtValueFinder"},
    {txtTolerance, "txtTolerance"},
    {txtSettings, "txtSettings"},
};

// A table without a name in the list is reported by its number, so a gap in kTableNames does not
// hide which table has an empty entry.
std::string tableName(TextTable table) {
    for (const auto& [t, name] : kTableNames)
        if (t == table) return name;
    return "table " + std::to_string(static_cast<int>(table));
}

// Both ends belong to the range: range(1, 3) gives 1, 2, 3. If last is less than first, the result
// is empty.
std::vector<int> range(int first, int last) {
    std::vector<int> result;
    for (int k = first; k <= last; ++k)
        result.push_back(k);
    return result;
}

// The first list is taken by value and extended, so calls can be nested. join(range(1, 4),
// range(11, 15)) gives the nine numbers 1 to 4 and 11 to 15. Order is kept and duplicates are not
// removed.
std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The indices are those passed to LanguageTexts::text(), so a table that counts from 1 starts with
// 1 here and not with 0. An index listed by mistake makes the test fail for both languages.
struct RequiredEntries {
    TextTable table;
    std::vector<int> indices;
};

// The entries the program reads by number: the main window, its menus and tool bars, the parts list
// with its file dialogs, print and project information, and every dialog's captions, columns, menus
// and tool tips. The tool bar tables hold one entry per button position, separators included.
const std::vector<RequiredEntries> kRequiredEntries = {
    {txtInfo, range(0, 5)},
    {txtMenu,
     join(join(range(1, 4), range(11, 15)), {20, 21, 22, 23, 24, 31, 32, 41, 45, 46, 47, 48, 98, 99})},
    {txtBarList, range(1, 33)},
    {txtBarCalc, range(1, 19)},
    {txtMainButton, range(1, 29)},
    {txtMainField, range(1, 39)},
    {txtResultHead, range(0, 2)},
    {txtFileDialog, range(0, 3)},
    {txtDecimals, range(1, 3)},
    {txtProjectInfo, range(1, 9)},
    {txtListColumn, range(0, 19)},
    {txtPrintColumn, range(0, 19)},
    {txtPrint, range(1, 6)},
    {txtMatSelect1, range(0, 9)},
    {txtMatSelect2, {1, 2, 3, 4, 11, 12, 21, 22, 23, 24, 30, 38, 41}},
    {txtMatSelect3, range(0, 8)},
    {txtMatSelect4, range(0, 9)},
    {txtMatSelect5, range(0, 3)},
    {txtMatSelect6, range(0, 2)},
    {txtMatEdit1, range(0, 1)},
    {txtMatEdit2, range(0, 10)},
    {txtMatEdit3, range(0, 1)},
    {txtMatClass, range(0, 6)},
    {txtWizStart, range(1, 16)},
    {txtWiz1, {1, 2, 3, 4, 11, 12, 21, 22, 23, 24, 25, 41}},
    {txtWiz2, range(1, 8)},
    {txtWiz3, join(join(join({1}, range(11, 16)), range(21, 24)), range(31, 33))},
    {txtWiz4, join(range(1, 5), {12, 13, 15, 16, 17})},
    {txtWiz5, range(1, 16)},
    {txtWiz6, range(1, 5)},
    {txtWiz7, range(1, 3)},
    {txtWiz8, range(1, 2)},
    {txtWiz9, range(1, 19)},
    {txtWizInfo, range(1, 11)},
    {txtWizType, range(1, 52)},
    {txtWizGeo, range(1, 12)},
    {txtArea1, {1, 2, 11, 12, 41}},
    {txtArea2, range(1, 5)},
    {txtArea3, range(1, 6)},
    {txtDensity, range(1, 11)},
    {txtDeltaL, range(1, 18)},
    {txtValueFinder, range(1, 16)},
    {txtTolerance, range(1, 25)},
    {txtSettings, range(1, 44)},
};

// Every message with the lines that are joined into its text. Messages 130 and 145 show lines 1, 2, 3
// and 5 around the lock holder's names; their line 4 is not shown. Messages 155 and 156, of locks left
// behind by a crash, show all six lines.
const std::map<int, std::vector<int>> kRequiredMessages = {
    {101, range(1, 6)},  {105, range(1, 2)},  {107, range(1, 1)}, {108, range(1, 2)}, {109, range(1, 2)},
    {110, range(1, 2)},  {111, range(1, 2)},  {114, range(1, 3)}, {115, range(1, 3)}, {116, range(1, 4)},
    {117, range(1, 4)},  {118, range(1, 2)},  {119, range(1, 2)}, {120, range(1, 4)}, {124, range(1, 2)},
    {125, range(1, 1)},  {126, range(1, 1)},  {128, range(1, 2)}, {129, range(1, 1)}, {130, {1, 2, 3, 5}},
    {131, range(1, 3)},  {132, range(1, 2)},  {133, range(1, 3)}, {137, range(1, 2)}, {138, range(1, 4)},
    {139, range(1, 4)},  {140, range(1, 4)},  {141, range(1, 3)}, {142, range(1, 3)}, {143, range(1, 2)},
    {144, range(1, 2)},  {145, {1, 2, 3, 5}}, {146, range(1, 2)}, {147, range(1, 2)}, {148, range(1, 2)},
    {149, range(1, 3)},  {150, range(1, 2)},  {151, range(1, 4)}, {152, range(1, 2)}, {155, range(1, 6)},
    {156, range(1, 6)},  {161, range(1, 6)},  {171, range(1, 4)}, {172, range(1, 2)}, {301, range(1, 2)},
    {302, range(1, 2)},  {351, range(1, 2)},  {352, range(1, 1)}, {371, range(1, 1)}, {372, range(1, 3)},
    {373, range(1, 11)}, {381, range(1, 1)},  {382, range(1, 1)}, {905, range(1, 2)}, {906, range(1, 1)},
    {911, range(1, 2)},  {912, range(1, 8)},  {913, range(1, 1)}, {914, range(1, 1)}, {915, range(1, 1)},
    {916, range(1, 1)},
};

// Where the presence of entries is compared between the languages.
constexpr int kHighestTableIndex = 999;
// The limits must lie above everything the files use, because whatever lies beyond them is not
// compared. The highest required message is 916, and the longest, 373, has 11 lines.
constexpr int kHighestMessageNumber = 999;
constexpr int kHighestMessageLine = 30;

// Reads the file from the source tree, not from an installed copy. The check is an EXPECT because
// an ASSERT can only be used in a function that returns nothing. If reading fails, the returned
// texts are empty, so the calling test goes on and reports the entries as missing too.
LanguageTexts load(const std::string& code) {
    LanguageTexts texts;
    const auto file = std::filesystem::path(PONDERIX_SOURCE_DIR) / "data" / code / "ktr.txt";
    EXPECT_TRUE(texts.read(file)) << file;
    return texts;
}

// Puts each problem on a line of its own. An empty list gives an empty text.
std::string listed(const std::vector<std::string>& problems) {
    std::string result;
    for (const auto& problem : problems)
        result += "\n  " + problem;
    return result;
}

// Guards the list that the comparison of the languages runs over: a table missing from it would
// never be compared.
TEST(LanguageFilesTest, EveryTableNameIsKnown) {
    EXPECT_EQ(kTableNames.size(), static_cast<std::size_t>(kTextTableCount));
    std::set<int> seen;
    for (const auto& [table, name] : kTableNames)
        seen.insert(static_cast<int>(table));
    // The size alone would not reveal one table listed twice while another is left out. The set
    // drops the duplicate and comes out smaller than the count.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kTextTableCount));
}

// Problems are collected per language and reported by one expectation, so a single run names all
// gaps. An entry that is missing and one that is present but empty look the same here, since
// text() returns an empty string for both.
TEST(LanguageFilesTest, RequiredEntriesAreFilled) {
    for (const auto& code : kLanguageCodes) {
        const LanguageTexts texts = load(code);
        std::vector<std::string> missing;
        if (texts.MainCaption().empty()) missing.push_back(code + ": MainCaption");
        if (texts.ReadOnlySuffix().empty()) missing.push_back(code + ": ReadOnlySuffix");
        if (texts.InfoCaption().empty()) missing.push_back(code + ": InfoCaption");
        for (const auto& required : kRequiredEntries)
            for (int index : required.indices)
                if (texts.text(required.table, index).empty())
                    missing.push_back(code + ": " + tableName(required.table) + " " + std::to_string(index));
        EXPECT_TRUE(missing.empty()) << "empty entries:" << listed(missing);
    }
}

TEST(LanguageFilesTest, RequiredMessageLinesAreFilled) {
    for (const auto& code : kLanguageCodes) {
        const LanguageTexts texts = load(code);
        std::vector<std::string> missing;
        // The map gives the message number first, while msgLine() takes the line first and the
        // number second. Both are plain integers, so the compiler does not notice if they are
        // swapped.
        for (const auto& [number, lines] : kRequiredMessages) {
            // The title is required for each listed message, even if the program shows it without
            // one.
            if (texts.msgTitle(number).empty())
                missing.push_back(code + ": message " + std::to_string(number) + " title");
            for (int line : lines)
                if (texts.msgLine(line, number).empty())
                    missing.push_back(code + ": message " + std::to_string(number) + " line " +
                                      std::to_string(line));
        }
        EXPECT_TRUE(missing.empty()) << "empty message lines:" << listed(missing);
    }
}

// Works without the lists of required entries, so it also finds a text that was added to one file
// and is not yet listed above. It cannot see an entry that is empty in both files; for the listed
// entries the two tests before it do that.
TEST(LanguageFilesTest, BothLanguagesFillTheSameEntries) {
    const LanguageTexts german = load("ger");
    const LanguageTexts english = load("eng");
    std::vector<std::string> differences;
    // Only a difference is recorded. Entries filled in both or empty in both pass, and the wording
    // of the texts is not compared.
    auto compare = [&](bool inGerman, bool inEnglish, const std::string& what) {
        if (inGerman != inEnglish) differences.push_back(what + (inGerman ? " only in ger" : " only in eng"));
    };

    // The loop runs over the same indices for each table, whatever its length or first index.
    // Positions outside a table give an empty text in both languages and so cause no difference.
    for (const auto& [table, name] : kTableNames)
        for (int index = 0; index <= kHighestTableIndex; ++index)
            compare(!german.text(table, index).empty(), !english.text(table, index).empty(),
                    name + " " + std::to_string(index));
    // Numbers that no message uses are empty on both sides. Titles and lines are compared
    // separately, so a message with an extra line in one language is found although its title
    // exists in both.
    for (int number = 1; number <= kHighestMessageNumber; ++number) {
        compare(!german.msgTitle(number).empty(), !english.msgTitle(number).empty(),
                "message " + std::to_string(number) + " title");
        for (int line = 1; line <= kHighestMessageLine; ++line)
            compare(!german.msgLine(line, number).empty(), !english.msgLine(line, number).empty(),
                    "message " + std::to_string(number) + " line " + std::to_string(line));
    }
    // The count comes from the number of class lines in the file, so it also differs when one file
    // has an additional class line with an empty text.
    EXPECT_EQ(german.materialClassCount(), english.materialClassCount());
    EXPECT_TRUE(differences.empty()) << "entries filled in one language only:" << listed(differences);
}

TEST(LanguageFilesTest, LanguageListCaptionAndMaterialClasses) {
    const std::vector<LanguageEntry> languages = {{"Deutsch", "ger"}, {"English", "eng"}};
    for (const auto& code : kLanguageCodes) {
        SCOPED_TRACE(code);
        const LanguageTexts texts = load(code);
        // The names of the languages are not translated: the English file lists "Deutsch" as well.
        // Both files must give the same pairs in the same order.
        EXPECT_EQ(texts.txtLanguages(), languages);
        // The second program instance finds the first one by this caption, whatever its language.
        EXPECT_EQ(texts.MainCaption(), "Ponderix professional");
        // Seven classes in a fixed order: the class numbers of the material table depend on it.
        EXPECT_EQ(texts.materialClassCount(), 7);
    }
    // Entry k - 1 names class k; the non-metals are classes 5 and 6, the classes the material editor keeps
    // without moduli and expansion coefficient.
    const LanguageTexts german = load("ger");
    // The file holds Windows-1252 bytes and the reader returns UTF-8, so the umlauts here match
    // only if this source is compiled with UTF-8 literals.
    const char* const germanClasses[] = {
        "Unlegierte und niedriglegierte Stähle", "Nichtrostende Stähle", "Gusseisen und Stahlguss",
        "Aluminium und Leichtmetalle",           "Kunststoffe",          "Holz, Mineralien und Sonstiges",
        "Kupferlegierungen und Schwermetalle"};
    const LanguageTexts english = load("eng");
    const char* const englishClasses[] = {
        "Unalloyed and low-alloy steels", "Stainless steels", "Cast iron and cast steel",
        "Aluminium and light metals",     "Plastics",         "Wood, minerals and others",
        "Copper alloys and heavy metals"};
    // The index starts at 0 and the class number at 1: entry 4 is class 5, the plastics, and entry
    // 5 is class 6, wood and minerals. Swapping two lines in one file would keep the count at
    // seven, and only this comparison by position would notice.
    for (int entry = 0; entry < 7; ++entry) {
        EXPECT_EQ(german.text(txtMatClass, entry), germanClasses[entry]) << "class " << entry + 1;
        EXPECT_EQ(english.text(txtMatClass, entry), englishClasses[entry]) << "class " << entry + 1;
    }
    EXPECT_EQ(german.text(txtMainField, 26), "(kein Maßbild verfügbar)");
    EXPECT_EQ(english.text(txtMainField, 26), "(no dimension drawing available)");
}

// Texts that are joined directly with a number, a name or another text must keep the blank between
// them; a lost quote in the file drops it silently.
TEST(LanguageFilesTest, TextsJoinedWithArgumentsKeepTheirBlanks) {
    const std::vector<std::pair<int, int>> lineEndsWithBlank = {
        {114, 1}, {114, 2}, {115, 1}, {115, 2}, {116, 1}, {116, 2}, {117, 1}, {117, 2}, {128, 2}, {130, 2},
        {130, 3}, {140, 2}, {145, 2}, {145, 3}, {905, 2}, {911, 1}, {912, 1}, {912, 3}, {916, 1}};
    const std::vector<std::pair<int, int>> lineStartsWithBlank = {{140, 3}, {911, 2}, {912, 2}};
    for (const auto& code : kLanguageCodes) {
        SCOPED_TRACE(code);
        const LanguageTexts texts = load(code);
        for (const auto& [number, line] : lineEndsWithBlank)
            EXPECT_TRUE(texts.msgLine(line, number).ends_with(' ')) << number << " line " << line;
        for (const auto& [number, line] : lineStartsWithBlank)
            EXPECT_TRUE(texts.msgLine(line, number).starts_with(' ')) << number << " line " << line;
        EXPECT_TRUE(texts.ReadOnlySuffix().starts_with(' '));
        EXPECT_TRUE(texts.text(txtInfo, 3).ends_with(' '));
        EXPECT_TRUE(texts.text(txtDecimals, 2).ends_with(' '));
        for (int index : {3, 4, 5})
            EXPECT_TRUE(texts.text(txtPrint, index).ends_with(' ')) << "txtPrint " << index;
        EXPECT_TRUE(texts.text(txtPrint, 6).starts_with(' '));
        EXPECT_TRUE(texts.text(txtPrint, 6).ends_with(' '));
    }
}

} // namespace
} // namespace ponderix::app
