#include "storage/TableFile.h"

#include "base/Cp1252.h"
#include "base/Message.h"
#include "base/NumberText.h"
#include "base/WordScan.h"
#include "storage/CellText.h"
#include "storage/DataSetIo.h"
#include "storage/SafeFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>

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
    r.joined = false;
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

std::string_view TableFile::joinedCells(int row, int count) const {
    if (count <= 0 || cellCount(row) < count || !rows_[static_cast<std::size_t>(row)].joined) return {};
    const CellRef* c = cells_.data() + rows_[static_cast<std::size_t>(row)].first;
    for (int k = 1; k < count; ++k) {
        const std::size_t gap = c[k - 1].offset + c[k - 1].length;
        if (c[k].offset != gap + 1 || text_[gap] != '\t') return {};
    }
    const std::size_t end = c[count - 1].offset + c[count - 1].length;
    return std::string_view(text_).substr(c[0].offset, end - c[0].offset);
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

std::vector<std::string_view> splitLines(std::string_view text, std::size_t maxLines) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && lines.size() < maxLines) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(text.substr(start, i - start));
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n && lines.size() < maxLines) lines.push_back(text.substr(start));
    return lines;
}

bool isPartsListPath(const std::filesystem::path& path) {
    const std::string name = path.string();
    return name.size() >= 3 && name.compare(name.size() - 3, 3, "trz") == 0;
}

namespace {

// Reads the file through a small buffer and decodes each piece into `text` while it is in the cache, so
// that the file's bytes are never held twice in memory.
ReadStatus readDecoded(const std::filesystem::path& path, std::string& text) {
    text.clear();
    std::ifstream in;
    switch (openDataFile(path, in)) {
    case OpenStatus::Ok:
        break;
    case OpenStatus::NotFound:
        return ReadStatus::NotFound;
    case OpenStatus::Error:
        return ReadStatus::Error;
    }
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // Room for the decoded text: the file's size and a little for the letters that take two bytes.
    if (!ec && size < text.max_size() / 2) text.reserve(static_cast<std::size_t>(size + size / 16 + 16));
    constexpr std::size_t kChunk = std::size_t{256} << 10;
    const std::unique_ptr<char[]> chunk(new char[kChunk]);
    while (in) {
        in.read(chunk.get(), static_cast<std::streamsize>(kChunk));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got > 0) base::appendCp1252AsUtf8(std::string_view(chunk.get(), got), text);
    }
    if (in.bad()) {
        text.clear();
        return ReadStatus::Error;
    }
    return ReadStatus::Ok;
}

// The row number check: a cell of plain digits is compared as a whole number, anything else as
// base::readNumber reads it.
bool isRowNumber(std::string_view cell, int row) {
    if (!cell.empty() && cell.size() <= 9) {
        // at most nine digits, so the value fits an int; the first other character ends the fast path
        int value = 0;
        bool digits = true;
        for (const char c : cell) {
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            value = value * 10 + (c - '0');
        }
        if (digits) return value == row;
    }
    return base::readNumber(cell) == static_cast<double>(row);
}

} // namespace

bool ReadTableFile(const std::filesystem::path& path, char separator, TableFile& table, base::Asker& asker,
                   TablePreamble* preamble) {
    table.clear();
    if (readDecoded(path, table.text_) != ReadStatus::Ok) {
        table.clear();
        reportMissing(asker);
        return false;
    }
    return table.parseText(path, separator, asker, preamble);
}

bool ParseTableBytes(std::string_view bytes, const std::filesystem::path& path, char separator,
                     TableFile& table, base::Asker& asker, TablePreamble* preamble) {
    table.clear();
    base::appendCp1252AsUtf8(bytes, table.text_);
    return table.parseText(path, separator, asker, preamble);
}

namespace {

// The row reader shared by TableFile and the readers that take the rows as they come: splits the
// decoded `text` from `pos` on into lines and cells, checks every rule of a numbered table and hands
// each row to `row(number, cells, count)`. False, after telling the user, when the file is refused.
template <typename RowFn>
bool parseRows(std::string_view text, std::size_t pos, char separator, base::Asker& asker, RowFn&& row) {
    const char* const base = text.data();
    const std::size_t n = text.size();
    int r = 0;
    std::array<std::string_view, kMaxSeparatorsPerLine + 1> cells;
    // The line being read: [lineStart, ...), its cells so far and where the next one starts.
    std::size_t lineStart = pos;
    std::size_t cellStart = pos;
    std::size_t separators = 0;
    std::size_t afterCr = std::string_view::npos; // the position after the last CR (where an LF joins it)
    bool failed = false;

    // A line end at `at`: a non-empty line becomes the next row. False when the file is refused.
    const auto endLine = [&](std::size_t at) {
        if (at == lineStart) return true; // empty lines are skipped
        ++r;
        if (separators > static_cast<std::size_t>(kMaxSeparatorsPerLine)) {
            reportUnreadable(asker, TableReadError::TooManySeparators);
            return false;
        }
        if (separators == 0) {
            reportUnreadable(asker, TableReadError::NoSeparator);
            return false;
        }
        cells[separators] = std::string_view(base + cellStart, at - cellStart);
        if (!isRowNumber(cells[0], r)) {
            reportWrongRow(asker);
            return false;
        }
        row(r, cells.data(), separators + 1);
        return true;
    };
    // One special byte at `at`: the separator ends a cell, CR, LF or CR LF a line.
    const auto special = [&](std::size_t at) {
        const char c = base[at];
        if (c == separator) {
            if (separators < kMaxSeparatorsPerLine)
                cells[separators] = std::string_view(base + cellStart, at - cellStart);
            ++separators;
            cellStart = at + 1;
            return true;
        }
        if (c == '\n' && at == afterCr) { // the LF of a CR LF
            lineStart = cellStart = at + 1;
            return true;
        }
        if (!endLine(at)) return false;
        if (c == '\r') afterCr = at + 1;
        lineStart = cellStart = at + 1;
        separators = 0;
        return true;
    };
    // The special bytes are found eight at a time; a word usually holds one or two.
    std::size_t i = pos;
    if constexpr (std::endian::native == std::endian::little) {
        for (; !failed && n - i >= 8; i += 8) {
            const std::uint64_t word = base::loadWord(base + i);
            std::uint64_t marks = base::bytesEqual(word, separator) | base::bytesEqual(word, '\r') |
                                  base::bytesEqual(word, '\n');
            for (; marks && !failed; marks &= marks - 1)
                failed = !special(i + static_cast<std::size_t>(std::countr_zero(marks)) / 8);
        }
    }
    for (; !failed && i < n; ++i)
        if (base[i] == separator || base[i] == '\r' || base[i] == '\n') failed = !special(i);
    return !failed && endLine(n);
}

// Where the numbered rows start: after the preamble of a parts list, else at the beginning. False when
// the preamble refuses the file.
bool rowsStart(std::string_view text, const std::filesystem::path& path, base::Asker& asker,
               TablePreamble* preamble, std::size_t& pos) {
    pos = 0;
    if (!preamble || !isPartsListPath(path)) return true;
    const std::vector<std::string_view> lines = splitLines(text, preamble->lineCount() + 1);
    std::size_t next = 0;
    if (!preamble->read(lines, next, path.string(), asker)) return false;
    pos = next < lines.size() ? static_cast<std::size_t>(lines[next].data() - text.data()) : text.size();
    return true;
}

bool parseDecodedRows(std::string_view text, const std::filesystem::path& path, char separator,
                      base::Asker& asker, TablePreamble* preamble, const TableRowSink& row) {
    std::size_t pos = 0;
    return rowsStart(text, path, asker, preamble, pos) && parseRows(text, pos, separator, asker, row);
}

} // namespace

bool TableFile::parseText(const std::filesystem::path& path, char separator, base::Asker& asker,
                          TablePreamble* preamble) {
    std::size_t pos = 0;
    if (!rowsStart(text_, path, asker, preamble, pos)) {
        clear();
        return false;
    }
    const char* const base = text_.data();
    const std::size_t n = text_.size();
    cells_.reserve(n / 8 + 4);
    rows_.reserve(n / 64 + 2);
    rows_.emplace_back(); // row 0 holds the count once the read succeeded
    int count = 0;
    const bool done =
        parseRows(text_, pos, separator, asker, [&](int r, const std::string_view* cells, std::size_t k) {
            const std::size_t first = cells_.size();
            for (std::size_t c = 0; c < k; ++c)
                cells_.push_back({static_cast<std::size_t>(cells[c].data() - base), cells[c].size()});
            rows_.push_back({first, k, true});
            count = r;
        });
    if (!done) return false;
    setCell(0, 0, std::to_string(count));
    return true;
}

bool ReadTableRows(const std::filesystem::path& path, char separator, base::Asker& asker,
                   TablePreamble* preamble, const TableRowSink& row) {
    std::string text;
    if (readDecoded(path, text) != ReadStatus::Ok) {
        reportMissing(asker);
        return false;
    }
    return parseDecodedRows(text, path, separator, asker, preamble, row);
}

bool ParseTableRows(std::string_view bytes, const std::filesystem::path& path, char separator,
                    base::Asker& asker, TablePreamble* preamble, const TableRowSink& row) {
    return parseDecodedRows(base::cp1252ToUtf8(bytes), path, separator, asker, preamble, row);
}

bool WriteTableFile(const std::filesystem::path& path, const TableFile& table, int rowCount, int columnCount,
                    TablePreamble* preamble, std::string* error) {
    return writeDataFile(
        path,
        [&](TextSink& sink) {
            if (preamble && isPartsListPath(path)) {
                std::string head;
                preamble->write(head, path.string());
                base::appendUtf8AsCp1252(head, sink.buffer());
            }
            std::vector<std::string_view> cells(static_cast<std::size_t>(std::max(columnCount, 0)));
            for (int r = 1; r <= rowCount; ++r) {
                // A row as read from the file is written from its text in one piece.
                if (const std::string_view joined = table.joinedCells(r, columnCount); !joined.empty()) {
                    sink.joinedLine(joined);
                    continue;
                }
                for (int c = 0; c < columnCount; ++c)
                    cells[static_cast<std::size_t>(c)] = table.cell(c, r);
                sink.line(cells.data(), cells.size());
            }
        },
        error);
}

} // namespace ponderix::storage
