/*
 * Reads the language file into lookup tables and answers text queries from them. parse() converts
 * the bytes to UTF-8, then walks kLayout step by step; each step takes one head line from the
 * LineCursor, splits it with Items and, for the counted parts, takes as many following lines as
 * the second item says. A wrong count therefore shifts the parts after it, since no line is
 * checked against the step that reads it. The getters only look up, and give empty texts for what
 * is not there.
 */
#include "app/LanguageTexts.h"

#include "app/Folders.h"
#include "base/Cp1252.h"
#include "base/NumberText.h"
#include "storage/SafeFile.h"
#include "storage/TableFile.h"

#include <climits>

namespace ponderix::app {

namespace {

using enum TextTable;

// ---- the file's order --------------------------------------------------------------------------------

enum class Step { Heading, MainCaption, ReadOnlySuffix, InfoCaption, Section, Languages, Messages };

struct LayoutStep {
    Step step;
    TextTable table = txtInfo; // Step::Section only
};

constexpr LayoutStep section(TextTable table) {
    return {Step::Section, table};
}

// The order here is the file format: moving, adding or dropping a step makes the later lines land
// in the wrong tables.
constexpr LayoutStep kLayout[] = {
    {Step::Heading},        {Step::MainCaption},     {Step::ReadOnlySuffix}, {Step::Heading},
    {Step::InfoCaption},    section(txtInfo),        {Step::Heading},        section(txtMenu),
    section(txtBarList),    section(txtBarCalc),     section(txtMainButton), section(txtMainField),
    section(txtResultHead), section(txtFileDialog),  section(txtDecimals),   section(txtProjectInfo),
    section(txtListColumn), section(txtPrintColumn), section(txtPrint),      section(txtMatSelect1),
    section(txtMatSelect2), section(txtMatSelect3),  section(txtMatSelect4), section(txtMatSelect5),
    section(txtMatSelect6), section(txtMatEdit1),    section(txtMatEdit2),   section(txtMatEdit3),
    section(txtMatClass),   section(txtWizStart),    section(txtWiz1),       section(txtWiz2),
    section(txtWiz3),       section(txtWiz4),        section(txtWiz5),       section(txtWiz6),
    section(txtWiz7),       section(txtWiz8),        section(txtWiz9),       section(txtWizInfo),
    section(txtWizType),    section(txtWizGeo),      section(txtArea1),      section(txtArea2),
    section(txtArea3),      section(txtDensity),     section(txtDeltaL),     section(txtValueFinder),
    section(txtTolerance),  section(txtSettings),    {Step::Languages},      {Step::Messages},
};
// 3 headings, 3 caption and marker lines, 44 sections, the languages and the messages: 3 + 3 + 44
// + 2 = 52.
static_assert(std::size(kLayout) == 52, "the language file has 52 parts");

// Looked up by the enum's value, so the entries must stay in the order of TextTable. A forgotten
// entry would still compile; the entries after it would move up and the last one would silently
// become 0.
constexpr int kFirstIndex[kTextTableCount] = {
    0,             // txtInfo
    kIndexedTable, // txtMenu
    1,
    1,
    1,
    1, // txtBarList, txtBarCalc, txtMainButton, txtMainField
    0,
    0, // txtResultHead, txtFileDialog
    1,
    1, // txtDecimals, txtProjectInfo
    0,
    0,             // txtListColumn, txtPrintColumn
    1,             // txtPrint
    0,             // txtMatSelect1
    kIndexedTable, // txtMatSelect2
    0,
    0,
    0,
    0, // txtMatSelect3 .. txtMatSelect6
    0,
    0,
    0, // txtMatEdit1 .. txtMatEdit3
    0, // txtMatClass
    1, // txtWizStart
    kIndexedTable,
    kIndexedTable,
    kIndexedTable,
    kIndexedTable,
    kIndexedTable,
    kIndexedTable,
    kIndexedTable,
    kIndexedTable,
    kIndexedTable, // txtWiz1 .. txtWiz9
    1,
    1,
    1, // txtWizInfo, txtWizType, txtWizGeo
    kIndexedTable,
    kIndexedTable, // txtArea1, txtArea2
    1,
    1,
    1,
    1,
    1,
    1, // txtArea3, txtDensity, txtDeltaL, txtValueFinder,
       // txtTolerance, txtSettings
};

constexpr int kFirstLanguageIndex = 1;

// ---- line grammar --------------------------------------------------------------------------------------

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// The items of a line: an item that starts (after blanks) with a double quote runs to the next double
// quote and may hold commas, whatever follows it up to the next comma is dropped; an unquoted item runs
// to the next comma and loses its leading and trailing blanks. A line kind uses at most three items, so
// only those are split off; item k is "" when the line has fewer.
class Items {
public:
    explicit Items(std::string_view line) {
        std::size_t pos = 0;
        for (std::size_t k = 0; k < kMaxItems; ++k) {
            while (pos < line.size() && isBlank(line[pos]))
                ++pos;
            std::size_t comma = std::string_view::npos;
            if (pos < line.size() && line[pos] == '"') {
                const std::size_t close = line.find('"', pos + 1);
                if (close == std::string_view::npos) {
                    // A quote that is never closed takes the rest of the line, commas and trailing
                    // blanks included, and leaves the later items empty.
                    items_[k] = line.substr(pos + 1);
                    return;
                }
                items_[k] = line.substr(pos + 1, close - pos - 1);
                comma = line.find(',', close + 1);
            } else {
                comma = line.find(',', pos);
                items_[k] = trimmed(line.substr(pos, comma == std::string_view::npos ? comma : comma - pos));
            }
            if (comma == std::string_view::npos) return;
            pos = comma + 1;
        }
    }

    std::string_view operator[](std::size_t k) const {
        return k < kMaxItems ? items_[k] : std::string_view();
    }
    std::string text(std::size_t k) const { return std::string((*this)[k]); }

private:
    static constexpr std::size_t kMaxItems = 3;
    std::array<std::string_view, kMaxItems> items_{};
};

// A count of following lines: negative counts read as none.
long long toCount(std::string_view text) {
    const int count = base::readInteger(text);
    return count > 0 ? count : 0;
}

// Hands out the lines of the file one by one; nullopt once the file has ended.
class LineCursor {
public:
    // The lines are views, so the text handed in must outlive the cursor; parse() keeps it in a
    // local declared before the cursor.
    explicit LineCursor(std::string_view text) : lines_(storage::splitLines(text)) {}
    bool atEnd() const { return next_ >= lines_.size(); }
    // No bounds check: callers test atEnd() before each call.
    std::string_view next() { return lines_[next_++]; }

private:
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

// text() returns a reference, so a miss needs a string that outlives the call.
const std::string kEmpty;

} // namespace

int firstIndex(TextTable table) {
    const int t = static_cast<int>(table);
    return t >= 0 && t < kTextTableCount ? kFirstIndex[t] : kIndexedTable;
}

bool LanguageTexts::read(const std::filesystem::path& file) {
    std::string bytes;
    // The file is read completely before parse() touches a table, which is what leaves the tables
    // unchanged on failure.
    if (storage::readWholeFile(file, bytes) != storage::ReadStatus::Ok) return false;
    parse(bytes);
    return true;
}

void LanguageTexts::parse(std::string_view bytes) {
    const std::string text = base::cp1252ToUtf8(bytes);
    LineCursor cursor(text);

    for (const LayoutStep& step : kLayout) {
        // A file that ends early leaves the parts it does not reach as they were.
        if (cursor.atEnd()) return;
        const Items head(cursor.next());
        switch (step.step) {
        case Step::Heading:
            break;
        case Step::MainCaption:
            mainCaption_ = head.text(1);
            break;
        case Step::ReadOnlySuffix:
            readOnlySuffix_ = head.text(1);
            break;
        case Step::InfoCaption:
            infoCaption_ = head.text(1);
            break;
        case Step::Section: {
            auto& table = tables_[static_cast<std::size_t>(step.table)];
            const int first = firstIndex(step.table);
            const long long count = toCount(head[1]);
            // Counts the entries actually read, which are fewer than the head line says when the
            // file ends first.
            long long read = 0;
            for (; read < count && !cursor.atEnd(); ++read) {
                const Items entry(cursor.next());
                // An indexed entry carries its index in its first item, so gaps are possible and a
                // repeated index keeps the later text. The first item of a positional entry is
                // ignored: with first = 1, the third line has read = 2 and fills entry 3.
                if (first == kIndexedTable) {
                    table[base::readInteger(entry[0])] = entry.text(1);
                } else if (first + read <= INT_MAX) {
                    table[static_cast<int>(first + read)] = entry.text(1);
                }
            }
            // A file that ends before this section keeps the previous count.
            if (step.table == txtMatClass) materialClassCount_ = static_cast<int>(read);
            break;
        }
        case Step::Languages: {
            const long long count = toCount(head[1]);
            long long read = 0;
            for (; read < count && !cursor.atEnd(); ++read) {
                const Items entry(cursor.next());
                languages_[static_cast<int>(kFirstLanguageIndex + read)] = {entry.text(1), entry.text(2)};
            }
            // A shorter list leaves older entries in languages_, so this count, not the size of
            // the map, bounds txtLanguages().
            languageCount_ = static_cast<int>(read);
            break;
        }
        case Step::Messages: {
            const long long count = toCount(head[1]);
            for (long long m = 0; m < count && !cursor.atEnd(); ++m) {
                // A message is a head line with number, title and line count, followed by that
                // many lines, each giving its line number and text. After the head 5, "Delete?", 2
                // the next two lines belong to message 5, and the one after them is the head of
                // the next message.
                const Items message(cursor.next());
                const int number = base::readInteger(message[0]);
                titles_[number] = message.text(1);
                const long long lines = toCount(message[2]);
                for (long long k = 0; k < lines && !cursor.atEnd(); ++k) {
                    const Items line(cursor.next());
                    lines_[{number, base::readInteger(line[0])}] = line.text(1);
                }
            }
            break;
        }
        }
    }
}

const std::string& LanguageTexts::text(TextTable table, int index) const {
    const int t = static_cast<int>(table);
    if (t < 0 || t >= kTextTableCount) return kEmpty;
    const auto& entries = tables_[static_cast<std::size_t>(t)];
    // find() instead of [], because a lookup must not add an entry and the method is const.
    const auto found = entries.find(index);
    return found == entries.end() ? kEmpty : found->second;
}

std::vector<LanguageEntry> LanguageTexts::txtLanguages() const {
    std::vector<LanguageEntry> result;
    for (int k = 0; k < languageCount_; ++k) {
        const auto found = languages_.find(kFirstLanguageIndex + k);
        result.push_back(found == languages_.end() ? LanguageEntry{} : found->second);
    }
    return result;
}

std::string LanguageTexts::msgTitle(int number) const {
    const auto found = titles_.find(number);
    return found == titles_.end() ? std::string() : found->second;
}

std::string LanguageTexts::msgLine(int line, int number) const {
    // The key has the message number first, the reverse of the parameters.
    const auto found = lines_.find({number, line});
    return found == lines_.end() ? std::string() : found->second;
}

std::filesystem::path languageFile(const Folders& folders, std::string_view code) {
    const std::filesystem::path folder = folders.languageFolder(code);
    // Without this test an unknown folder would turn into the relative path ktr.txt.
    if (folder.empty()) return {};
    return folder / std::string(kLanguageFileName);
}

} // namespace ponderix::app
