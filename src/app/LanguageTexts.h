#pragma once
// The language texts: every caption, tool tip, list entry and message of the user interface, read from
// "ktr.txt" in the language folder.
//
// The file is positional. Its lines are read in one fixed order: a heading, the main window caption,
// the read-only marker, a heading, the info window caption, then 44 sections of text tables (a count
// line and that many entry lines each; a heading before the second), the language list and the message
// table. A section fills its table either by position (entries counted up from the table's first index)
// or by the index each entry line gives. Lines hold two or three comma-separated items; an item in
// double quotes may contain commas, an unquoted one ends at the next comma and loses its outer blanks.
//
// Reading again (after a change of language) overwrites the entries the new file fills and keeps the
// others, so that a text missing from a newer translation still shows the previous one instead of
// nothing. An entry no file has filled reads as "".

#include "base/Message.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ponderix::app {

struct Folders;

inline constexpr std::string_view kLanguageFileName = "ktr.txt";

// The text tables in the order of their sections in the file.
enum class TextTable {
    txtInfo,
    txtMenu,
    txtBarList,
    txtBarCalc,
    txtMainButton,
    txtMainField,
    txtResultHead,
    txtFileDialog,
    txtDecimals,
    txtProjectInfo,
    txtListColumn,
    txtPrintColumn,
    txtPrint,
    txtMatSelect1,
    txtMatSelect2,
    txtMatSelect3,
    txtMatSelect4,
    txtMatSelect5,
    txtMatSelect6,
    txtMatEdit1,
    txtMatEdit2,
    txtMatEdit3,
    txtMatClass,
    txtWizStart,
    txtWiz1,
    txtWiz2,
    txtWiz3,
    txtWiz4,
    txtWiz5,
    txtWiz6,
    txtWiz7,
    txtWiz8,
    txtWiz9,
    txtWizInfo,
    txtWizType,
    txtWizGeo,
    txtArea1,
    txtArea2,
    txtArea3,
    txtDensity,
    txtDeltaL,
    txtValueFinder,
    txtTolerance,
    txtSettings,
};
inline constexpr int kTextTableCount = static_cast<int>(TextTable::txtSettings) + 1;

// The first index of a positional table, or kIndexedTable for a table whose lines give their index.
inline constexpr int kIndexedTable = -1;
int firstIndex(TextTable table);

// One selectable language of the language list.
struct LanguageEntry {
    std::string name;
    std::string code; // the name of its language folder
    bool operator==(const LanguageEntry&) const = default;
};

class LanguageTexts : public base::MessageTexts {
public:
    // Reads a language file. Returns false, with every table unchanged, when the file does not exist or
    // cannot be read. The caller decides what then happens: at start-up it should try the folder of the
    // default language ("ger") and then any other language folder that has a language file; when none
    // can be read, the messages can still be shown without texts (Message then names the message and
    // line numbers) to tell the user that the installation is incomplete, and the program should end,
    // since every caption would be empty. After a change of language a failed read keeps the previous
    // language's texts, and the caller should keep the previous language setting.
    bool read(const std::filesystem::path& file);

    // Reads a language file's bytes (Windows-1252). Never fails: whatever the bytes hold is read by the
    // line rules as far as it goes.
    void parse(std::string_view bytes);

    // Entry `index` of a table; "" when no file read so far has filled it.
    const std::string& text(TextTable table, int index) const;

    const std::string& MainCaption() const { return mainCaption_; }
    const std::string& ReadOnlySuffix() const { return readOnlySuffix_; }
    const std::string& InfoCaption() const { return infoCaption_; }

    // The languages of the list of the last file read, entries 1..n in file order.
    std::vector<LanguageEntry> txtLanguages() const;
    // The number of material classes: the number of entries of the last `txtMatClass` section read.
    int materialClassCount() const { return materialClassCount_; }

    // The message table: title of message n and line j of message n ("" when not filled).
    std::string msgTitle(int number) const override;
    std::string msgLine(int line, int number) const override;

private:
    std::array<std::map<int, std::string>, kTextTableCount> tables_;
    std::string mainCaption_;
    std::string readOnlySuffix_;
    std::string infoCaption_;
    std::map<int, LanguageEntry> languages_;
    int languageCount_ = 0;
    int materialClassCount_ = 0;
    std::map<int, std::string> titles_;
    std::map<std::pair<int, int>, std::string> lines_; // (message number, line number) -> text
};

// ProgramFolder/<code>/ktr.txt
std::filesystem::path languageFile(const Folders& folders, std::string_view code);

} // namespace ponderix::app
