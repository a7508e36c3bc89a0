#include "app/Settings.h"

#include "app/Folders.h"
#include "base/Cp1252.h"
#include "base/NumberText.h"
#include "storage/SafeFile.h"
#include "storage/TableFile.h"

#include <sodium.h>

#include <cstdint>
#include <optional>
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

void readInteger(LineCursor& cursor, int& target) {
    if (auto values = cursor.values()) target = base::readInteger(valueAt(*values, 0));
}

void readFlag(LineCursor& cursor, bool& target) {
    if (auto values = cursor.values()) target = toFlag(valueAt(*values, 0));
}

void readText(LineCursor& cursor, std::string& target) {
    if (auto value = cursor.text()) target = std::move(*value);
}

// `count` integers into target[first], target[first + 1], …
template <std::size_t N>
void readIntegers(LineCursor& cursor, std::array<int, N>& target, std::size_t first, std::size_t count) {
    auto values = cursor.values();
    if (!values) return;
    for (std::size_t k = 0; k < count && first + k < N; ++k)
        target[first + k] = base::readInteger(valueAt(*values, k));
}

// × (the multiplication sign) stands for a double quote in favourite texts.
constexpr std::string_view kQuoteStandIn = "\xC3\x97";

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

constexpr std::array<std::size_t, 3> kFavouriteQuotedCells = {0, 1, 6}; // bez1, bez2, bem

// ---- writing -------------------------------------------------------------------------------------------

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

    void text(std::string_view keyText, std::string_view value) {
        key(keyText);
        this->value(oneLine(value));
        end();
    }
    void integer(std::string_view keyText, int value) {
        key(keyText);
        this->value(std::to_string(value));
        end();
    }
    void flag(std::string_view keyText, bool value) {
        key(keyText);
        this->value(value ? "1" : "0");
        end();
    }
    template <std::size_t N>
    void integers(std::string_view keyText, const std::array<int, N>& values, std::size_t first,
                  std::size_t count) {
        key(keyText);
        for (std::size_t k = 0; k < count; ++k)
            value(first + k < N ? std::to_string(values[first + k]) : std::string("0"));
        end();
    }

    const std::string& text() const { return out_; }

private:
    std::string out_;
    bool first_ = true;
};

std::string numbered(std::string_view stem, int n) {
    return std::string(stem) + std::to_string(n) + ":,";
}

// The parts-list width lines: 10, 10, 10, 10, 10 and 5 columns.
constexpr int kWidthLines = 6;
constexpr std::size_t widthLineFirst(int line) {
    return static_cast<std::size_t>(1 + 10 * (line - 1));
}
constexpr std::size_t widthLineCount(int line) {
    return line == kWidthLines ? 5 : 10;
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

    s.fileVersion = std::string(kVersionlessFileVersion);
    if (const auto first = cursor.peek()) {
        const std::vector<std::string> items = splitItems(*first);
        if (startsWith(items.front(), "ktr-ver")) {
            s.fileVersion = valueAt(items, 1);
            cursor.skip();
        }
    }

    readInteger(cursor, s.runs);
    readText(cursor, s.language);
    readInteger(cursor, s.decimal);
    readText(cursor, s.shared_path);
    readText(cursor, s.trz_path);
    readText(cursor, s.user_pw);
    readInteger(cursor, s.mode_db);
    readInteger(cursor, s.mode_trz);
    for (std::string& recent : s.recent)
        readText(cursor, recent);
    readFlag(cursor, s.loadlast);
    readFlag(cursor, s.mainmax);
    readInteger(cursor, s.mainwidth);
    readInteger(cursor, s.mainheight);
    readInteger(cursor, s.imc_bgcol);
    // A present width line fills its columns; the entries beyond column 55 are always 0.
    for (auto* widths : {&s.trz_gcwmin, &s.trz_gcw})
        for (int line = 1; line <= kWidthLines; ++line)
            readIntegers(cursor, *widths, widthLineFirst(line), widthLineCount(line));
    readFlag(cursor, s.matmax);
    readInteger(cursor, s.matwidth);
    readInteger(cursor, s.matheight);
    readIntegers(cursor, s.mat_gcw, 1, kMaterialColumns);
    for (MaterialCells& favourite : s.matfav) {
        auto values = cursor.values();
        if (!values) continue;
        for (std::size_t cell = 0; cell < favourite.size(); ++cell)
            favourite[cell] = valueAt(*values, cell);
        for (const std::size_t cell : kFavouriteQuotedCells)
            replaceAll(favourite[cell], kQuoteStandIn, "\"");
    }
    readFlag(cursor, s.mat_dc_edit);
    readFlag(cursor, s.link_trz);
    readInteger(cursor, s.decimal_ac);
    readText(cursor, s.trzsetcopy);
    readText(cursor, s.trzsetprint);
    readFlag(cursor, s.bWizSetAutokgm);
    readFlag(cursor, s.bWizSetAutoAktiv);
    readFlag(cursor, s.bWizSetAutoPriceUnit);
    readFlag(cursor, s.bSetAutoCurrency);
    // The update-check line exists only in files of version 6000170 or later.
    s.bSetAutoUpdateCheck = false;
    if (base::readNumber(s.fileVersion) >= kFirstVersionWithUpdateCheck)
        readFlag(cursor, s.bSetAutoUpdateCheck);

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

std::string settingsFileBytes(const Settings& s, const Folders& folders) {
    LineWriter w;
    w.text("ktr-version:,", kSettingsFileVersion);
    w.integer("runs:,", s.runs);
    w.text("language:,", s.language);
    w.integer("decimal:,", s.decimal);
    std::string sharedPath = s.shared_path;
    if (sharedPath.empty() && !folders.programFolder.empty())
        sharedPath = (folders.programFolder / "user").string();
    w.text("shared_path:,", sharedPath);
    w.text("trz_path:,", s.trz_path.empty() ? folders.documentsFolder.string() : s.trz_path);
    w.text("user_pw:,", s.user_pw);
    w.integer("mode_db:,", s.mode_db);
    w.integer("mode_trz:,", s.mode_trz);
    for (int n = 1; n <= 4; ++n)
        w.text(numbered("recent_", n), s.recent[static_cast<std::size_t>(n - 1)]);
    w.flag("loadlast:,", s.loadlast);
    w.flag("mainmax:,", s.mainmax);
    w.integer("mainwidth:,", s.mainwidth);
    w.integer("mainheight:,", s.mainheight);
    w.integer("imc_bgcol:,", s.imc_bgcol);
    for (int line = 1; line <= kWidthLines; ++line)
        w.integers(numbered("trz_gcwmin", line), s.trz_gcwmin, widthLineFirst(line), widthLineCount(line));
    for (int line = 1; line <= kWidthLines; ++line)
        w.integers(numbered("trz_gcw", line), s.trz_gcw, widthLineFirst(line), widthLineCount(line));
    w.flag("matmax:,", s.matmax);
    w.integer("matwidth:,", s.matwidth);
    w.integer("matheight:,", s.matheight);
    w.integers("mat_gcw1:,", s.mat_gcw, 1, kMaterialColumns);
    for (int slot = 1; slot <= kFavouriteSlots; ++slot) {
        w.key(numbered("matfav_", slot));
        // The file format has no escape for a double quote inside a value: the favourites carry × in its
        // place (turned back on reading in the three text cells; the other cells hold numbers and ids).
        for (const std::string& cell : s.matfav[static_cast<std::size_t>(slot - 1)]) {
            std::string value = oneLine(cell);
            replaceAll(value, "\"", kQuoteStandIn);
            w.value(value);
        }
        w.end();
    }
    w.flag("mat_dc_edit:,", s.mat_dc_edit);
    w.flag("link_trz:,", s.link_trz);
    w.integer("decimal_ac:,", s.decimal_ac);
    w.text("trzsetcopy:,", s.trzsetcopy);
    w.text("trzsetprint:,", s.trzsetprint);
    w.flag("bWizSetAutokgm:,", s.bWizSetAutokgm);
    w.flag("bWizSetAutoAktiv:,", s.bWizSetAutoAktiv);
    w.flag("bWizSetAutoPriceUnit:,", s.bWizSetAutoPriceUnit);
    w.flag("bSetAutoCurrency:,", s.bSetAutoCurrency);
    w.flag("bSetAutoUpdateCheck:,", s.bSetAutoUpdateCheck);
    return base::utf8ToCp1252(w.text());
}

bool writeSettings(const fs::path& file, const Folders& folders, Settings& settings, std::string* error) {
    // Should hashing fail (out of memory), the plain text stays as the older file had it.
    settings.hashPlainPassword();
    return storage::writeFileReplacing(file, settingsFileBytes(settings, folders), error);
}

} // namespace ponderix::app
