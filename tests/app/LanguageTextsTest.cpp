/*
 * Checks the reader of the language files with files built in memory, with damaged or missing ones
 * and with the two installed ones. LanguageFile writes the sections in the order of kSections, and
 * the tests parse the bytes and ask for single texts. The reader goes through the file by
 * position: each section starts with a count that says how many lines belong to it, so one wrong
 * count moves what follows. A second parse into the same object lays the new texts over the old
 * ones. The built files hold Windows-1252 bytes, while the expected texts are UTF-8.
 */
#include "app/LanguageTexts.h"
#include "app/Folders.h"
#include "base/Message.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ponderix::app {
namespace {

using enum TextTable;

// Marks tables whose lines carry their own index. The value cannot be mistaken for a first index,
// because the positional tables start at 0 or 1.
constexpr int kIndexed = -1;

// The sections of the file in their order, with the first index of each positional table.
struct SectionSpec {
    TextTable table;
    const char* name;
    // The index of the first line in a positional table. The item before the comma is only a label
    // there: with first 1, the line "a, Neu" fills index 1 and "b, Öffnen" index 2.
    int first;
};
// The order has to match the order in which the program reads the sections. If two rows were
// swapped, the built file would put the lines of one table where the other is expected.
const std::vector<SectionSpec> kSections = {
    {txtInfo, "txtInfo", 0},
    {txtMenu, "txtMenu", kIndexed},
    {txtBarList, "txtBarList", 1},
    {txtBarCalc, "txtBarCalc", 1},
    {txtMainButton, "txtMainButton", 1},
    {txtMainField, "txtMainField", 1},
    {txtResultHead, "txtResultHead", 0},
    {txtFileDialog, "txtFileDialog", 0},
    {txtDecimals, "txtDecimals", 1},
    {txtProjectInfo, "txtProjectInfo", 1},
    {txtListColumn, "txtListColumn", 0},
    {txtPrintColumn, "txtPrintColumn", 0},
    {txtPrint, "txtPrint", 1},
    {txtMatSelect1, "txtMatSelect1", 0},
    {txtMatSelect2, "txtMatSelect2", kIndexed},
    {txtMatSelect3, "txtMatSelect3", 0},
    {txtMatSelect4, "txtMatSelect4", 0},
    {txtMatSelect5, "txtMatSelect5", 0},
    {txtMatSelect6, "txtMatSelect6", 0},
    {txtMatEdit1, "txtMatEdit1", 0},
    {txtMatEdit2, "txtMatEdit2", 0},
    {txtMatEdit3, "txtMatEdit3", 0},
    {txtMatClass, "txtMatClass", 0},
    {txtWizStart, "txtWizStart", 1},
    {txtWiz1, "txtWiz1", kIndexed},
    {txtWiz2, "txtWiz2", kIndexed},
    {txtWiz3, "txtWiz3", kIndexed},
    {txtWiz4, "txtWiz4", kIndexed},
    {txtWiz5, "txtWiz5", kIndexed},
    {txtWiz6, "txtWiz6", kIndexed},
    {txtWiz7, "txtWiz7", kIndexed},
    {txtWiz8, "txtWiz8", kIndexed},
    {txtWiz9, "txtWiz9", kIndexed},
    {txtWizInfo, "txtWizInfo", 1},
    {txtWizType, "txtWizType", 1},
    {txtWizGeo, "txtWizGeo", 1},
    {txtArea1, "txtArea1", kIndexed},
    {txtArea2, "txtArea2", kIndexed},
    {txtArea3, "txtArea3", 1},
    {txtDensity, "txtDensity", 1},
    {txtDeltaL, "txtDeltaL", 1},
    {txtValueFinder, "txtValueFinder", 1},
    {txtTolerance, "txtTolerance", 1},
    {txtSettings, "txtSettings", 1},
};

// Builds a language file (Windows-1252 bytes given directly) with chosen entry lines per section.
struct LanguageFile {
    // The captions include their quotes, because bytes() copies them unchanged. A test can
    // therefore also set one without quotes.
    std::string mainCaption = "\"Ponderix professional\"";
    std::string readOnlySuffix = "\" [schreibgesch\xFCtzt]\"";
    std::string infoCaption = "\"Info\"";
    // Entry lines without the count line, which bytes() adds. A table that is not in the map is
    // written with count 0, so the file always has all its sections.
    std::map<TextTable, std::vector<std::string>> sections;
    std::vector<std::string> languages = {"l1, Deutsch, ger", "l2, English, eng"};
    std::vector<std::string> messages; // heads and lines as they stand in the file
    // Has to be set by hand, because messages mixes heads and text lines and its size is not the
    // number of messages. Nine strings can stand for four messages, as in the test of the message
    // table.
    int messageCount = 0;

    // Puts the file together in reading order: captions, tables, languages, messages. Counts of
    // tables and languages are taken from the lists and so always fit; a test that needs a wrong
    // count changes the finished bytes.
    std::string bytes() const {
        std::vector<std::string> lines = {"[Ponderix],Sprachdatei", "caption," + mainCaption,
                                          "readonly," + readOnlySuffix, "[Info],-", "info," + infoCaption};
        for (const SectionSpec& spec : kSections) {
            // The heading of the main window stands between txtInfo and txtMenu. It is a line of
            // its own without entries, and the reader expects it at this place.
            if (spec.table == txtMenu) lines.push_back("[Hauptfenster],-");
            const auto found = sections.find(spec.table);
            const std::vector<std::string> entries =
                found == sections.end() ? std::vector<std::string>{} : found->second;
            lines.push_back(std::string(spec.name) + "," + std::to_string(entries.size()));
            lines.insert(lines.end(), entries.begin(), entries.end());
        }
        lines.push_back("languages," + std::to_string(languages.size()));
        lines.insert(lines.end(), languages.begin(), languages.end());
        lines.push_back("messages," + std::to_string(messageCount));
        lines.insert(lines.end(), messages.begin(), messages.end());
        // Each line ends with a carriage return and a line feed, the last one too.
        std::string text;
        for (const auto& line : lines)
            text += line + "\r\n";
        return text;
    }
};

TEST(LanguageTexts, EverySectionFillsItsTableInFileOrder) {
    LanguageFile file;
    for (const SectionSpec& spec : kSections) {
        const std::string name = spec.name;
        // The index 7 comes before 3, so a reader that numbered these lines by position would put
        // the texts in the wrong places. Each table also gets one quoted and one unquoted text.
        if (spec.first == kIndexed)
            file.sections[spec.table] = {"7, \"" + name + " seven\"", "3, " + name + " three"};
        else
            file.sections[spec.table] = {"a, \"" + name + " A\"", "b, " + name + " B"};
    }
    LanguageTexts texts;
    texts.parse(file.bytes());

    EXPECT_EQ(texts.MainCaption(), "Ponderix professional");
    EXPECT_EQ(texts.ReadOnlySuffix(), " [schreibgeschützt]");
    EXPECT_EQ(texts.InfoCaption(), "Info");
    for (const SectionSpec& spec : kSections) {
        const std::string name = spec.name;
        // The test's own marker is translated into the program's kIndexedTable, so the two values
        // need not be equal.
        EXPECT_EQ(firstIndex(spec.table), spec.first == kIndexed ? kIndexedTable : spec.first) << name;
        if (spec.first == kIndexed) {
            EXPECT_EQ(texts.text(spec.table, 7), name + " seven");
            EXPECT_EQ(texts.text(spec.table, 3), name + " three");
            // The gaps below and between the used indices read as empty texts.
            EXPECT_EQ(texts.text(spec.table, 0), "") << name;
            EXPECT_EQ(texts.text(spec.table, 1), "") << name;
        } else {
            EXPECT_EQ(texts.text(spec.table, spec.first), name + " A");
            EXPECT_EQ(texts.text(spec.table, spec.first + 1), name + " B");
            // For a table that starts at 0 this asks for index -1. Indices before the first entry
            // and after the last must give an empty text and no access outside the table.
            EXPECT_EQ(texts.text(spec.table, spec.first - 1), "") << name;
            EXPECT_EQ(texts.text(spec.table, spec.first + 2), "") << name;
        }
    }
    // Each table got two lines, and the class count is the number of lines in txtMatClass.
    EXPECT_EQ(texts.materialClassCount(), 2);
    const std::vector<LanguageEntry> languages = {{"Deutsch", "ger"}, {"English", "eng"}};
    EXPECT_EQ(texts.txtLanguages(), languages);
}

TEST(LanguageTexts, QuotedAndUnquotedItems) {
    LanguageFile file;
    // Some literals are split after a hexadecimal escape, because the letter e that follows would
    // otherwise be read as another digit of the escape.
    file.sections[txtMenu] = {
        "1, \"Datei, neu\"",        // a quoted item keeps its commas
        "2,   Bearbeiten   ",       // an unquoted one loses its outer blanks
        "3, Kopieren, Einf\xFCgen", // an unquoted comma cuts the text
        "4, \"  Hilfe  \" danach",  // quoted blanks stay; text after the closing quote is dropped
        "5, \"offen, ohne Ende",    // a missing closing quote: the rest of the line
        "6,",                       // an empty text
        " 8.9 , Gr\xF6\xDF"
        "e",              // the index is a whole number by the lenient rule
        "9",              // no text at all
        "x, ohne Nummer", // an index that is no number reads as 0
    };
    LanguageTexts texts;
    texts.parse(file.bytes());
    EXPECT_EQ(texts.text(txtMenu, 1), "Datei, neu");
    EXPECT_EQ(texts.text(txtMenu, 2), "Bearbeiten");
    EXPECT_EQ(texts.text(txtMenu, 3), "Kopieren");
    EXPECT_EQ(texts.text(txtMenu, 4), "  Hilfe  ");
    EXPECT_EQ(texts.text(txtMenu, 5), "offen, ohne Ende");
    EXPECT_EQ(texts.text(txtMenu, 6), "");
    // The index was written as " 8.9 ": outer blanks are ignored and the fraction is dropped,
    // which gives 8.
    EXPECT_EQ(texts.text(txtMenu, 8), "Größe");
    EXPECT_EQ(texts.text(txtMenu, 9), "");
    EXPECT_EQ(texts.text(txtMenu, 0), "ohne Nummer");
    // The sections after it are still in step.
    EXPECT_EQ(texts.txtLanguages().size(), 2u);
}

TEST(LanguageTexts, LaterIndexedEntryWins) {
    LanguageFile file;
    file.sections[txtArea1] = {"4, erste", "4, zweite"};
    LanguageTexts texts;
    texts.parse(file.bytes());
    EXPECT_EQ(texts.text(txtArea1, 4), "zweite");
}

TEST(LanguageTexts, MessagesWithTitlesAndNumberedLines) {
    LanguageFile file;
    // Four heads, 101, 137, 500 and 914. The number at the end of each head says how many of the
    // following lines belong to it.
    file.messageCount = 4;
    file.messages = {
        "101, \"Bildschirm\", 2",
        "1, \"Gro\xDF"
        "e Schriften, \"",
        "2, aktiv.",
        "137, Willkommen, 2",
        "2, \"Zweite Zeile\"",
        "1, \"Erste Zeile\"",
        "500, \"Nur Titel\", 0", // no lines: the next line is the next message
        "914, Kurs, 1",
        "1, \"Kein Abruf m\xF6glich.\"",
    };
    LanguageTexts texts;
    texts.parse(file.bytes());

    EXPECT_EQ(texts.msgTitle(101), "Bildschirm");
    EXPECT_EQ(texts.msgLine(1, 101), "Große Schriften, ");
    EXPECT_EQ(texts.msgLine(2, 101), "aktiv.");
    EXPECT_EQ(texts.msgLine(1, 137), "Erste Zeile"); // lines are stored by their own number
    EXPECT_EQ(texts.msgLine(2, 137), "Zweite Zeile");
    EXPECT_EQ(texts.msgTitle(500), "Nur Titel");
    EXPECT_EQ(texts.msgLine(1, 500), "");
    EXPECT_EQ(texts.msgTitle(914), "Kurs");
    EXPECT_EQ(texts.msgLine(1, 914), "Kein Abruf möglich.");
    // An unknown message and a line beyond the last one both give an empty text, not an error.
    EXPECT_EQ(texts.msgTitle(102), "");
    EXPECT_EQ(texts.msgLine(3, 101), "");

    // A message is joined from the table with the separators its recipe states.
    const base::Message welcome =
        base::Message(137, base::MessageIcon::Information).line(1).lineBreak().lineBreak().line(2);
    // The message holds only numbers and separators; the texts come from the table passed to
    // title() and body(). The same message can thus be shown in another language.
    EXPECT_EQ(welcome.title(&texts), "Willkommen");
    EXPECT_EQ(welcome.body(&texts), "Erste Zeile\n\nZweite Zeile");
    const base::Message fonts =
        base::Message(101, base::MessageIcon::Information, base::MessageButtons::OkCancel)
            .withoutTitle()
            .line(1)
            .line(2);
    EXPECT_EQ(fonts.title(&texts), "");
    EXPECT_EQ(fonts.body(&texts), "Große Schriften, aktiv.");
    const base::Message rates = base::Message(914, base::MessageIcon::Warning).line(1).text(" (404)");
    // The description starts with the number and leaves out the title "Kurs". The text in brackets
    // is used as given and does not come from the table.
    EXPECT_EQ(rates.describe(&texts), "message 914: Kein Abruf möglich. (404)");
}

TEST(LanguageTexts, ReReadingKeepsWhatTheNewFileDoesNotFill) {
    LanguageFile german;
    german.sections[txtMenu] = {"1, Datei", "2, Bearbeiten", "40, Hilfe"};
    german.sections[txtBarCalc] = {"a, Berechnen",
                                   "b, Zur\xFC"
                                   "cksetzen",
                                   "c, Drucken"};
    german.sections[txtMatClass] = {"a, Stahl", "b, Guss", "c, Aluminium"};
    german.messageCount = 1;
    german.messages = {"109, Fehler, 2", "1, Datei fehlt:",
                       "2, bitte pr\xFC"
                       "fen"};

    LanguageFile english;
    english.mainCaption = "Ponderix professional";
    english.sections[txtMenu] = {"1, File"};
    english.sections[txtBarCalc] = {"a, Calculate"};
    english.sections[txtMatClass] = {"a, Steel", "b, Cast iron"};
    english.languages = {"l1, German, ger"};
    english.messageCount = 1;
    english.messages = {"109, Error, 1", "1, File missing:"};

    LanguageTexts texts;
    texts.parse(german.bytes());
    // The second file is parsed into the same object without clearing it. Its menu has one entry,
    // so index 1 is replaced while index 40 still shows the German text.
    texts.parse(english.bytes());
    EXPECT_EQ(texts.text(txtMenu, 1), "File");
    EXPECT_EQ(texts.text(txtMenu, 40), "Hilfe");
    EXPECT_EQ(texts.text(txtBarCalc, 1), "Calculate");
    EXPECT_EQ(texts.text(txtBarCalc, 2), "Zurücksetzen");
    // The third class name is still there, although the count below is only 2. Callers have to go
    // by the count and not by whether a text is present.
    EXPECT_EQ(texts.text(txtMatClass, 2), "Aluminium");
    EXPECT_EQ(texts.materialClassCount(), 2) << "the count is that of the file read last";
    // The language list is replaced as a whole, unlike the tables: the former second entry is
    // gone.
    EXPECT_EQ(texts.txtLanguages(), (std::vector<LanguageEntry>{{"German", "ger"}}));
    EXPECT_EQ(texts.msgTitle(109), "Error");
    EXPECT_EQ(texts.msgLine(1, 109), "File missing:");
    EXPECT_EQ(texts.msgLine(2, 109), "bitte prüfen");
}

TEST(LanguageTexts, ShortOrMiscountedFilesAreReadAsFarAsTheyGo) {
    // The file ends inside the fourth section.
    const std::string full = [] {
        LanguageFile file;
        file.sections[txtBarList] = {"a, Neu", "b, \xD6"
                                               "ffnen"};
        file.sections[txtBarCalc] = {"a, Rechnen", "b, L\xF6schen"};
        return file.bytes();
    }();
    const std::size_t cut = full.find("b, L\xF6schen");
    // Without this stop, a failed search would give npos, substr would return the complete file
    // and nothing would be cut.
    ASSERT_NE(cut, std::string::npos);
    LanguageTexts texts;
    // The count of txtBarCalc still says 2, but only one line follows. The reader keeps that line
    // and stops at the end of the text.
    texts.parse(full.substr(0, cut));
    EXPECT_EQ(texts.text(txtBarList, 2), "Öffnen");
    EXPECT_EQ(texts.text(txtBarCalc, 1), "Rechnen");
    EXPECT_EQ(texts.text(txtBarCalc, 2), "");

    // A count larger than its entries takes the next count line as an entry: later sections shift.
    LanguageFile miscounted;
    miscounted.sections[txtBarList] = {"a, Neu"};
    miscounted.sections[txtBarCalc] = {"a, Rechnen"};
    std::string bytes = miscounted.bytes();
    const std::string countLine = "txtBarList,1\r\n";
    bytes.replace(bytes.find(countLine), countLine.size(), "txtBarList,2\r\n");
    LanguageTexts shifted;
    shifted.parse(bytes);
    // With count 2 the line "txtBarCalc,1" is read as the second tool bar entry, so its "1"
    // becomes the text. The line "a, Rechnen" then stands where a count is expected, and no number
    // can be read from it, so txtBarCalc stays empty.
    EXPECT_EQ(shifted.text(txtBarList, 2), "1");
    EXPECT_EQ(shifted.text(txtBarCalc, 1), "");

    // Bytes that are no language file at all, and an empty file.
    LanguageTexts garbage;
    // The length has to be given because the first byte is zero: without it the string would end
    // there and be empty.
    garbage.parse(std::string("\0\xFF\"\r,\n\"\"", 8));
    garbage.parse("");
    EXPECT_EQ(garbage.MainCaption(), "");
}

TEST(LanguageTexts, MissingFileIsReportedAndChangesNothing) {
    test::TempDir dir;
    LanguageFile file;
    file.sections[txtMenu] = {"1, Datei"};
    const auto path = dir.write("ktr.txt", file.bytes());

    LanguageTexts texts;
    ASSERT_TRUE(texts.read(path));
    // A failed read reports false and leaves the object alone, so the texts loaded before can
    // still be used.
    EXPECT_FALSE(texts.read(dir / "eng" / "ktr.txt"));
    // On Linux a folder can be opened for reading like a file, so a successful open alone does not
    // prove that there is a file to read.
    EXPECT_FALSE(texts.read(dir.path())); // a folder is no file
    EXPECT_EQ(texts.text(txtMenu, 1), "Datei");
    EXPECT_EQ(texts.MainCaption(), "Ponderix professional");

    Folders folders;
    folders.programFolder = "/opt/ponderix";
    EXPECT_EQ(languageFile(folders, "eng"), std::filesystem::path("/opt/ponderix/eng/ktr.txt"));
    // Without a program folder the path is empty and not the relative eng/ktr.txt, which would
    // depend on the current directory.
    EXPECT_EQ(languageFile(Folders{}, "eng"), std::filesystem::path());
}

// The installed language files are read in step to their end: a miscounted section would shift the
// language list and the message table.
TEST(LanguageTexts, InstalledLanguageFilesReadToTheLastMessage) {
    Folders folders;
    // The data folder takes the place of the program folder, so the path goes through
    // languageFile() just as in the running program.
    folders.programFolder = std::filesystem::path(PONDERIX_SOURCE_DIR) / "data";
    for (const char* code : {"ger", "eng"}) {
        LanguageTexts texts;
        ASSERT_TRUE(texts.read(languageFile(folders, code))) << code;
        EXPECT_FALSE(texts.MainCaption().empty()) << code;
        EXPECT_EQ(texts.materialClassCount(), 7) << code;
        std::vector<std::string> codes;
        for (const LanguageEntry& language : texts.txtLanguages())
            codes.push_back(language.code);
        // The list follows after all the tables, so the right codes also show that the counts
        // before it fit. Codes are compared because they do not depend on the language of the
        // file.
        EXPECT_EQ(codes, (std::vector<std::string>{"ger", "eng"})) << code;
        // The messages form the last part of the file and are reached correctly only if the
        // language count fits as well.
        for (const int message : {101, 137, 914}) {
            EXPECT_FALSE(texts.msgLine(1, message).empty()) << code << " message " << message;
        }
        EXPECT_FALSE(texts.msgTitle(914).empty()) << code;
    }
}

} // namespace
} // namespace ponderix::app
