#include "storage/TableFile.h"

#include "base/Cp1252.h"
#include "base/Message.h"
#include "base/NumberText.h"
#include "storage/CellText.h"
#include "storage/SafeFile.h"

#include <array>
#include <cstring>

namespace ponderix::storage {

namespace {

void reportMissing(base::Asker& asker) {
    asker.ask(base::Message(109, base::MessageIcon::Error).line(1).lineBreak().line(2));
}

void reportUnreadable(base::Asker& asker, TableReadError code) {
    asker.ask(base::Message(128, base::MessageIcon::Error)
                  .line(1)
                  .lineBreak()
                  .line(2)
                  .text(std::to_string(static_cast<int>(code))));
}

void reportWrongRow(base::Asker& asker) {
    asker.ask(base::Message(129, base::MessageIcon::Error).line(1));
}

} // namespace

std::string_view TableFile::cell(int column, int row) const {
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= rows_.size()) return {};
    const RowRef& r = rows_[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(column) >= r.count) return {};
    const CellRef& c = cells_[r.first + static_cast<std::size_t>(column)];
    return std::string_view(text_).substr(c.offset, c.length);
}

TableFile::RowRef& TableFile::ensureRow(int row) {
    if (static_cast<std::size_t>(row) >= rows_.size()) rows_.resize(static_cast<std::size_t>(row) + 1);
    return rows_[static_cast<std::size_t>(row)];
}

void TableFile::setCell(int column, int row, std::string_view text) {
    if (row < 0 || column < 0) return;
    RowRef& r = ensureRow(row);
    const auto col = static_cast<std::size_t>(column);
    if (col >= r.count) {
        // Grow the row: its references move to the end of the list with room for the new column.
        const std::size_t first = cells_.size();
        cells_.resize(first + col + 1);
        for (std::size_t k = 0; k < r.count; ++k)
            cells_[first + k] = cells_[r.first + k];
        r.first = first;
        r.count = col + 1;
    }
    // The old text stays in the buffer unreferenced; texts are appended, never moved.
    CellRef& c = cells_[r.first + col];
    c.offset = text_.size();
    c.length = text.size();
    text_.append(text);
}

int TableFile::rowCount() const {
    const double n = base::readNumber(cell(0, 0));
    return n > 0 && n < 2147483647.0 ? static_cast<int>(n) : 0;
}

int TableFile::cellCount(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return 0;
    return static_cast<int>(rows_[static_cast<std::size_t>(row)].count);
}

std::vector<std::string> TableFile::rowCells(int row) const {
    std::vector<std::string> result;
    const int n = cellCount(row);
    result.reserve(static_cast<std::size_t>(n));
    for (int c = 0; c < n; ++c)
        result.emplace_back(cell(c, row));
    return result;
}

void TableFile::clear() {
    text_.clear();
    cells_.clear();
    rows_.clear();
}

std::vector<std::string_view> splitCells(std::string_view line, char separator) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (;;) {
        const auto pos = line.find(separator, start);
        if (pos == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, pos - start));
        start = pos + 1;
    }
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(text.substr(start, i - start));
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n) lines.push_back(text.substr(start));
    return lines;
}

bool isPartsListPath(const std::filesystem::path& path) {
    const std::string name = path.string();
    return name.size() >= 3 && name.compare(name.size() - 3, 3, "trz") == 0;
}

bool ReadTableFile(const std::filesystem::path& path, char separator, TableFile& table, base::Asker& asker,
                   TablePreamble* preamble) {
    table.clear();
    // The file is read straight into the buffer that will hold the cells and decoded there.
    switch (readWholeFile(path, table.text_)) {
    case ReadStatus::Ok:
        break;
    case ReadStatus::NotFound:
    case ReadStatus::Error:
        table.clear();
        reportMissing(asker);
        return false;
    }
    base::cp1252ToUtf8InPlace(table.text_);
    return table.parseText(path, separator, asker, preamble);
}

bool ParseTableBytes(std::string_view bytes, const std::filesystem::path& path, char separator,
                     TableFile& table, base::Asker& asker, TablePreamble* preamble) {
    table.clear();
    table.text_.assign(bytes);
    base::cp1252ToUtf8InPlace(table.text_);
    return table.parseText(path, separator, asker, preamble);
}

bool TableFile::parseText(const std::filesystem::path& path, char separator, base::Asker& asker,
                          TablePreamble* preamble) {
    const char* const base = text_.data();
    const std::size_t n = text_.size();
    std::size_t pos = 0;

    if (preamble && isPartsListPath(path)) {
        const std::vector<std::string_view> lines = splitLines(text_);
        std::size_t next = 0;
        if (!preamble->read(lines, next, path.string(), asker)) {
            clear();
            return false;
        }
        pos = next < lines.size() ? static_cast<std::size_t>(lines[next].data() - base) : n;
    }

    // Line ends (CR, LF) and the separator are the only bytes the scan stops at.
    std::array<bool, 256> special{};
    special[static_cast<unsigned char>('\r')] = true;
    special[static_cast<unsigned char>('\n')] = true;
    special[static_cast<unsigned char>(separator)] = true;

    auto& cells = cells_;
    auto& rows = rows_;
    cells.reserve(n / 8 + 4);
    rows.reserve(n / 64 + 2);
    rows.emplace_back(); // row 0 holds the count once the read succeeded
    int r = 0;
    while (pos < n) {
        // One line: [pos, lineEnd), cells split at the separator.
        const std::size_t first = cells.size();
        std::size_t cellStart = pos;
        std::size_t i = pos;
        std::size_t separators = 0;
        bool tooMany = false;
        while (i < n) {
            const auto c = static_cast<unsigned char>(base[i]);
            if (!special[c]) {
                ++i;
                continue;
            }
            if (base[i] != separator) break;
            if (separators == kMaxSeparatorsPerLine) tooMany = true;
            ++separators;
            cells.push_back({cellStart, i - cellStart});
            cellStart = ++i;
        }
        const std::size_t lineEnd = i;
        // Step past the line end: CR LF, lone CR or lone LF.
        if (i < n) i += (base[i] == '\r' && i + 1 < n && base[i + 1] == '\n') ? 2 : 1;
        const bool empty = lineEnd == pos;
        pos = i;
        if (empty) continue;
        ++r;
        if (tooMany) {
            cells.resize(first);
            reportUnreadable(asker, TableReadError::TooManySeparators);
            return false;
        }
        if (separators == 0) {
            reportUnreadable(asker, TableReadError::NoSeparator);
            return false;
        }
        cells.push_back({cellStart, lineEnd - cellStart});
        rows.push_back({first, cells.size() - first});
        if (base::readNumber(std::string_view(base + cells[first].offset, cells[first].length)) !=
            static_cast<double>(r)) {
            reportWrongRow(asker);
            return false;
        }
    }
    setCell(0, 0, std::to_string(r));
    return true;
}

bool WriteTableFile(const std::filesystem::path& path, const TableFile& table, int rowCount, int columnCount,
                    TablePreamble* preamble, std::string* error) {
    SafeFileWriter writer(path);
    std::string bytes;
    if (preamble && isPartsListPath(path)) {
        std::string head;
        preamble->write(head, path.string());
        base::appendUtf8AsCp1252(head, bytes);
    }
    // Encoded in chunks of about a megabyte: a large table never needs a second copy of itself in memory.
    constexpr std::size_t kChunk = 1u << 20;
    bytes.reserve(kChunk + 4096);
    for (int r = 1; r <= rowCount && writer.ok(); ++r) {
        for (int c = 0; c < columnCount; ++c) {
            if (c > 0) bytes.push_back('\t');
            appendCell(bytes, table.cell(c, r));
        }
        bytes += "\r\n";
        if (bytes.size() >= kChunk) {
            writer.write(bytes);
            bytes.clear();
        }
    }
    writer.write(bytes);
    const bool done = writer.commit();
    if (!done && error) *error = writer.error();
    return done;
}

} // namespace ponderix::storage
