#include "app/Settings.h"

#include "app/Folders.h"
#include "base/Cp1252.h"
#include "base/NumberText.h"
#include "storage/SafeFile.h"
#include "storage/TableFile.h"

#include <sodium.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace ponderix::app {

namespace fs = std::filesystem;

namespace {

// ---- password ------------------------------------------------------------------------------------------

// Hashing cost: libsodium's interactive limits (2 passes over 64 MiB) take well under a second.
constexpr unsigned long long kHashOps = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kHashMemory = crypto_pwhash_MEMLIMIT_INTERACTIVE;
// A stored hash is verified with the cost it names; a hash that names more than this is refused rather
// than letting a damaged file make the check take minutes or exhaust the memory.
constexpr unsigned long long kMaxVerifyOps = crypto_pwhash_OPSLIMIT_SENSITIVE;
constexpr unsigned long long kMaxVerifyMemoryKiB = crypto_pwhash_MEMLIMIT_MODERATE / 1024;

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool sodiumReady() {
    return sodium_init() >= 0;
}

// The value of "<name>=<digits>" at `pos` of an encoded hash; nullopt when it is not there.
std::optional<unsigned long long> hashParameter(std::string_view text, std::size_t& pos, char name) {
    if (pos + 2 > text.size() || text[pos] != name || text[pos + 1] != '=') return std::nullopt;
    pos += 2;
    unsigned long long value = 0;
    const std::size_t first = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (value > (ULLONG_MAX - 9) / 10) return std::nullopt;
        value = value * 10 + static_cast<unsigned long long>(text[pos] - '0');
        ++pos;
    }
    if (pos == first) return std::nullopt;
    return value;
}

// Memory (KiB) and passes named by "$argon2id$v=19$m=65536,t=2,p=1$…"; nullopt when malformed.
std::optional<std::pair<unsigned long long, unsigned long long>> hashCost(std::string_view hash) {
    const std::size_t params = hash.find("$m=");
    if (params == std::string_view::npos) return std::nullopt;
    std::size_t pos = params + 1;
    const auto memory = hashParameter(hash, pos, 'm');
    if (!memory || pos >= hash.size() || hash[pos] != ',') return std::nullopt;
    ++pos;
    const auto ops = hashParameter(hash, pos, 't');
    if (!ops) return std::nullopt;
    return std::make_pair(*memory, *ops);
}

bool isPasswordHash(const std::string& value) {
    if (!startsWith(value, crypto_pwhash_argon2id_STRPREFIX) &&
        !startsWith(value, crypto_pwhash_argon2i_STRPREFIX))
        return false;
    if (value.size() >= crypto_pwhash_STRBYTES || value.find('\0') != std::string::npos) return false;
    if (!sodiumReady()) return false;
    // -1: not a string libsodium can decode; 0 or 1: a valid hash (with our cost or another one).
    return crypto_pwhash_str_needs_rehash(value.c_str(), kHashOps, kHashMemory) != -1;
}

// ---- line format ---------------------------------------------------------------------------------------

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Splits a line at the commas outside double quotes; every item loses its leading blanks and its double
// quotes. Item 0 is the key text.
std::vector<std::string> splitItems(std::string_view line) {
    std::vector<std::string> items;
    std::string item;
    bool inQuotes = false;
    bool leading = true;
    for (const char c : line) {
        if (c == '"') {
            inQuotes = !inQuotes;
            leading = false;
        } else if (c == ',' && !inQuotes) {
            items.push_back(std::move(item));
            item.clear();
            leading = true;
        } else if (!(leading && isBlank(c))) {
            item += c;
            leading = false;
        }
    }
    items.push_back(std::move(item));
    return items;
}

// Reads the lines of the file one after the other. An absent line (the file ended) yields nullopt, so
// that the setting keeps its default.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : lines_(storage::splitLines(text)) {}

    std::optional<std::string_view> peek() const {
        if (next_ >= lines_.size()) return std::nullopt;
        return lines_[next_];
    }
    void skip() { ++next_; }

    // The values of the next line (the items after the key text).
    std::optional<std::vector<std::string>> values() {
        const auto line = peek();
        if (!line) return std::nullopt;
        skip();
        std::vector<std::string> items = splitItems(*line);
        items.erase(items.begin());
        return items;
    }

    // The single text value of the next line: everything between the first double quote after the key
    // text and the last double quote of the line, so that a path holding a comma or a double quote reads
    // back whole. A line without a quoted value falls back to the item rule.
    std::optional<std::string> text() {
        const auto line = peek();
        if (!line) return std::nullopt;
        const std::size_t keyEnd = line->find(',');
        if (keyEnd != std::string_view::npos) {
            const std::size_t open = line->find('"', keyEnd + 1);
            const std::size_t close = line->rfind('"');
            if (open != std::string_view::npos && close > open) {
                bool onlyBlanks = true;
                for (std::size_t i = keyEnd + 1; i < open; ++i)
                    onlyBlanks = onlyBlanks && isBlank((*line)[i]);
                if (onlyBlanks) {
                    skip();
                    return std::string(line->substr(open + 1, close - open - 1));
                }
            }
        }
        auto items = values();
        return items->empty() ? std::string() : std::move(items->front());
    }

private:
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

bool toFlag(std::string_view text) {
    return base::readNumber(text) == 1.0;
}

const std::string& valueAt(const std::vector<std::string>& values, std::size_t k) {
    static const std::string kEmpty;
    return k < values.size() ? values[k] : kEmpty;
}

// × (the multiplication sign) stands for a double quote in favourite texts.
constexpr std::string_view kQuoteStandIn = "\xC3\x97";

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

constexpr std::array<std::size_t, 3> kFavouriteQuotedCells = {0, 1, 6}; // bez1, bez2, bem

// A value never breaks the line structure: a line break inside it (CR LF, CR or LF) is written as " | ",
// the way every text file of the program stores a line break inside a text cell.
std::string oneLine(std::string_view value) {
    std::string result;
    result.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\r' || c == '\n') {
            result += " | ";
            if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
        } else {
            result += c;
        }
    }
    return result;
}

class LineWriter {
public:
    void key(std::string_view keyText) {
        out_ += keyText;
        first_ = true;
    }
    void value(std::string_view text) {
        if (!first_) out_ += ',';
        first_ = false;
        out_ += '"';
        out_ += text;
        out_ += '"';
    }
    void end() { out_ += "\r\n"; }

    const std::string& text() const { return out_; }

private:
    std::string out_;
    bool first_ = true;
};

// ---- the lines of the file -----------------------------------------------------------------------------

// The kind of values a line holds.
enum class Kind {
    Version,   // the file version; the line is optional on reading and always written as this version
    Text,      // one text, read from its first to its last double quote so that it may hold both
    Integer,   // one integer, read leniently
    Flag,      // one flag: "1" on, "0" off; read as on exactly when its number is 1
    Integers,  // `count` integers into consecutive entries of a list
    Favourite, // the eight cells of a favourite material
};

using RecentFiles = std::array<std::string, 4>;
using PartsListWidths = std::array<int, kPartsListWidthEntries>;
using MaterialWidths = std::array<int, kMaterialColumns + 1>;
using Favourites = std::array<MaterialCells, kFavouriteSlots>;

// The member of Settings a line reads and writes.
using Member =
    std::variant<std::string Settings::*, int Settings::*, bool Settings::*, RecentFiles Settings::*,
                 PartsListWidths Settings::*, MaterialWidths Settings::*, Favourites Settings::*>;

struct Line {
    std::string_view key;   // the key text that labels the line
    Kind kind;              // what the values are
    Member member;          // where they are held
    std::size_t entry = 0;  // of a list member: the element (recent file, favourite) or the first entry
    std::size_t count = 1;  // how many values the line holds
    double fromVersion = 0; // above 0: only files of this version or later have the line
};

// The 49 lines in file order.
constexpr std::array<Line, 49> kLines = {{
    {"ktr-version:,", Kind::Version, &Settings::fileVersion},
    {"runs:,", Kind::Integer, &Settings::runs},
    {"language:,", Kind::Text, &Settings::language},
    {"decimal:,", Kind::Integer, &Settings::decimal},
    {"shared_path:,", Kind::Text, &Settings::shared_path},
    {"trz_path:,", Kind::Text, &Settings::trz_path},
    {"user_pw:,", Kind::Text, &Settings::user_pw},
    {"mode_db:,", Kind::Integer, &Settings::mode_db},
    {"mode_trz:,", Kind::Integer, &Settings::mode_trz},
    {"recent_1:,", Kind::Text, &Settings::recent, 0},
    {"recent_2:,", Kind::Text, &Settings::recent, 1},
    {"recent_3:,", Kind::Text, &Settings::recent, 2},
    {"recent_4:,", Kind::Text, &Settings::recent, 3},
    {"loadlast:,", Kind::Flag, &Settings::loadlast},
    {"mainmax:,", Kind::Flag, &Settings::mainmax},
    {"mainwidth:,", Kind::Integer, &Settings::mainwidth},
    {"mainheight:,", Kind::Integer, &Settings::mainheight},
    {"imc_bgcol:,", Kind::Integer, &Settings::imc_bgcol},
    // The parts-list grid columns 1..55, ten per line and five on the last.
    {"trz_gcwmin1:,", Kind::Integers, &Settings::trz_gcwmin, 1, 10},
    {"trz_gcwmin2:,", Kind::Integers, &Settings::trz_gcwmin, 11, 10},
    {"trz_gcwmin3:,", Kind::Integers, &Settings::trz_gcwmin, 21, 10},
    {"trz_gcwmin4:,", Kind::Integers, &Settings::trz_gcwmin, 31, 10},
    {"trz_gcwmin5:,", Kind::Integers, &Settings::trz_gcwmin, 41, 10},
    {"trz_gcwmin6:,", Kind::Integers, &Settings::trz_gcwmin, 51, 5},
    {"trz_gcw1:,", Kind::Integers, &Settings::trz_gcw, 1, 10},
    {"trz_gcw2:,", Kind::Integers, &Settings::trz_gcw, 11, 10},
    {"trz_gcw3:,", Kind::Integers, &Settings::trz_gcw, 21, 10},
    {"trz_gcw4:,", Kind::Integers, &Settings::trz_gcw, 31, 10},
    {"trz_gcw5:,", Kind::Integers, &Settings::trz_gcw, 41, 10},
    {"trz_gcw6:,", Kind::Integers, &Settings::trz_gcw, 51, 5},
    {"matmax:,", Kind::Flag, &Settings::matmax},
    {"matwidth:,", Kind::Integer, &Settings::matwidth},
    {"matheight:,", Kind::Integer, &Settings::matheight},
    {"mat_gcw1:,", Kind::Integers, &Settings::mat_gcw, 1, kMaterialColumns},
    {"matfav_1:,", Kind::Favourite, &Settings::matfav, 0, kMaterialCells},
    {"matfav_2:,", Kind::Favourite, &Settings::matfav, 1, kMaterialCells},
    {"matfav_3:,", Kind::Favourite, &Settings::matfav, 2, kMaterialCells},
    {"matfav_4:,", Kind::Favourite, &Settings::matfav, 3, kMaterialCells},
    {"matfav_5:,", Kind::Favourite, &Settings::matfav, 4, kMaterialCells},
    {"mat_dc_edit:,", Kind::Flag, &Settings::mat_dc_edit},
    {"link_trz:,", Kind::Flag, &Settings::link_trz},
    {"decimal_ac:,", Kind::Integer, &Settings::decimal_ac},
    {"trzsetcopy:,", Kind::Text, &Settings::trzsetcopy},
    {"trzsetprint:,", Kind::Text, &Settings::trzsetprint},
    {"bWizSetAutokgm:,", Kind::Flag, &Settings::bWizSetAutokgm},
    {"bWizSetAutoAktiv:,", Kind::Flag, &Settings::bWizSetAutoAktiv},
    {"bWizSetAutoPriceUnit:,", Kind::Flag, &Settings::bWizSetAutoPriceUnit},
    {"bSetAutoCurrency:,", Kind::Flag, &Settings::bSetAutoCurrency},
    {"bSetAutoUpdateCheck:,", Kind::Flag, &Settings::bSetAutoUpdateCheck, 0, 1, kFirstVersionWithUpdateCheck},
}};

// The members of a line, in a Settings being read (S = Settings) or written (S = const Settings).
template <typename S> auto& textOf(S& s, const Line& line) {
    if (const auto* list = std::get_if<RecentFiles Settings::*>(&line.member)) return (s.**list)[line.entry];
    return s.*std::get<std::string Settings::*>(line.member);
}
template <typename S> auto& favouriteOf(S& s, const Line& line) {
    return (s.*std::get<Favourites Settings::*>(line.member))[line.entry];
}
// Calls use(list) with the integer list of a line.
template <typename S, typename Use> void withIntegers(S& s, const Line& line, Use use) {
    if (const auto* widths = std::get_if<PartsListWidths Settings::*>(&line.member))
        use(s.**widths);
    else
        use(s.*std::get<MaterialWidths Settings::*>(line.member));
}

// ---- reading and writing one line -------------------------------------------------------------------

void readFavourite(const std::vector<std::string>& values, MaterialCells& favourite) {
    for (std::size_t cell = 0; cell < favourite.size(); ++cell)
        favourite[cell] = valueAt(values, cell);
    for (const std::size_t cell : kFavouriteQuotedCells)
        replaceAll(favourite[cell], kQuoteStandIn, "\"");
}

// Reads the line of `line` into `s`. A line the file does not have (the file ended) keeps its default;
// a line that is present but short reads its missing values as 0, off or empty.
void readLine(LineCursor& cursor, const Line& line, Settings& s) {
    if (line.fromVersion > 0 && base::readNumber(s.fileVersion) < line.fromVersion) return;
    if (line.kind == Kind::Version) {
        // A file without the version line starts with "runs:,".
        s.fileVersion = std::string(kVersionlessFileVersion);
        if (const auto first = cursor.peek()) {
            const std::vector<std::string> items = splitItems(*first);
            if (startsWith(items.front(), "ktr-ver")) {
                s.fileVersion = valueAt(items, 1);
                cursor.skip();
            }
        }
        return;
    }
    if (line.kind == Kind::Text) {
        if (auto value = cursor.text()) textOf(s, line) = std::move(*value);
        return;
    }
    const auto values = cursor.values();
    if (!values) return;
    switch (line.kind) {
    case Kind::Integer:
        s.*std::get<int Settings::*>(line.member) = base::readInteger(valueAt(*values, 0));
        break;
    case Kind::Flag:
        s.*std::get<bool Settings::*>(line.member) = toFlag(valueAt(*values, 0));
        break;
    case Kind::Integers:
        withIntegers(s, line, [&](auto& list) {
            for (std::size_t k = 0; k < line.count && line.entry + k < list.size(); ++k)
                list[line.entry + k] = base::readInteger(valueAt(*values, k));
        });
        break;
    case Kind::Favourite:
        readFavourite(*values, favouriteOf(s, line));
        break;
    case Kind::Version:
    case Kind::Text:
        break;
    }
}

// The file format has no escape for a double quote inside a value. The text cells of a favourite (name,
// further names, remarks) carry × in its place, which reading turns back. The other cells hold numbers
// and a class code, in which a double quote has no meaning: it is left out, so that it neither breaks the
// line nor comes back as a × that was never typed.
std::string favouriteCellText(std::size_t cell, std::string_view text) {
    std::string value = oneLine(text);
    if (std::find(kFavouriteQuotedCells.begin(), kFavouriteQuotedCells.end(), cell) !=
        kFavouriteQuotedCells.end())
        replaceAll(value, "\"", kQuoteStandIn);
    else
        std::erase(value, '"');
    return value;
}

void writeLine(LineWriter& w, const Line& line, const Settings& s) {
    w.key(line.key);
    switch (line.kind) {
    case Kind::Version:
        w.value(kSettingsFileVersion);
        break;
    case Kind::Text:
        w.value(oneLine(textOf(s, line)));
        break;
    case Kind::Integer:
        w.value(std::to_string(s.*std::get<int Settings::*>(line.member)));
        break;
    case Kind::Flag:
        w.value(s.*std::get<bool Settings::*>(line.member) ? "1" : "0");
        break;
    case Kind::Integers:
        withIntegers(s, line, [&](const auto& list) {
            for (std::size_t k = 0; k < line.count; ++k)
                w.value(line.entry + k < list.size() ? std::to_string(list[line.entry + k])
                                                     : std::string("0"));
        });
        break;
    case Kind::Favourite: {
        const MaterialCells& favourite = favouriteOf(s, line);
        for (std::size_t cell = 0; cell < favourite.size(); ++cell)
            w.value(favouriteCellText(cell, favourite[cell]));
        break;
    }
    }
    w.end();
}

} // namespace

// ---- Settings ------------------------------------------------------------------------------------------

Settings::Settings() {
    for (int column = 1; column <= kPartsListColumns; ++column) {
        trz_gcwmin[static_cast<std::size_t>(column)] = 300;
        trz_gcw[static_cast<std::size_t>(column)] = 1200;
    }
    for (int column = 1; column <= kMaterialColumns; ++column)
        mat_gcw[static_cast<std::size_t>(column)] = 1400;
}

bool Settings::passwordIsHashed() const {
    return isPasswordHash(user_pw);
}

bool Settings::setPassword(std::string_view plain) {
    if (plain.empty()) {
        user_pw.clear();
        return true;
    }
    if (!sodiumReady()) return false;
    char hash[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str(hash, plain.data(), plain.size(), kHashOps, kHashMemory) != 0) return false;
    user_pw = hash;
    return true;
}

bool Settings::checkPassword(std::string_view typed) const {
    if (user_pw.empty()) return typed.empty();
    if (!isPasswordHash(user_pw)) return typed == user_pw; // plain text of an older file
    const auto cost = hashCost(user_pw);
    if (!cost || cost->first > kMaxVerifyMemoryKiB || cost->second > kMaxVerifyOps) return false;
    return crypto_pwhash_str_verify(user_pw.c_str(), typed.data(), typed.size()) == 0;
}

bool Settings::hashPlainPassword() {
    if (user_pw.empty() || passwordIsHashed()) return true;
    const std::string plain = user_pw;
    return setPassword(plain);
}

// ---- reading -------------------------------------------------------------------------------------------

Settings parseSettings(std::string_view bytes, const Folders& folders) {
    Settings s;
    const std::string text = base::cp1252ToUtf8(bytes);
    LineCursor cursor(text);
    for (const Line& line : kLines)
        readLine(cursor, line, s);
    if (s.shared_path.empty()) s.shared_path = folders.defaultDataFolder().string();
    return s;
}

bool readSettings(const fs::path& file, const Folders& folders, Settings& settings) {
    std::string bytes;
    if (storage::readWholeFile(file, bytes) != storage::ReadStatus::Ok) return false;
    settings = parseSettings(bytes, folders);
    return true;
}

// ---- writing -------------------------------------------------------------------------------------------

std::string settingsFileBytes(const Settings& settings, const Folders& folders) {
    // Empty folders are written as their defaults.
    Settings s = settings;
    if (s.shared_path.empty() && !folders.programFolder.empty())
        s.shared_path = (folders.programFolder / "user").string();
    if (s.trz_path.empty()) s.trz_path = folders.documentsFolder.string();
    LineWriter w;
    for (const Line& line : kLines)
        writeLine(w, line, s);
    return base::utf8ToCp1252(w.text());
}

bool writeSettings(const fs::path& file, const Folders& folders, Settings& settings, std::string* error) {
    // Should hashing fail (out of memory), the plain text stays as the older file had it.
    settings.hashPlainPassword();
    return storage::writeFileReplacing(file, settingsFileBytes(settings, folders), error);
}

} // namespace ponderix::app
