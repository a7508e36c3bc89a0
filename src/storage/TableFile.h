#pragma once
// Tab-separated tables: the in-memory TableFile and the generic numbered reader and writer.
//
// A table file is a sequence of lines (CR LF, a lone CR or a lone LF ends a line) of cells separated by
// TAB, in Windows-1252. Every data line starts with its running number (1, 2, …, counting only
// non-empty lines, compared numerically). ReadTableFile decodes to UTF-8 and fills rows 1..n of the
// TableFile; cell (0, 0) then holds n. WriteTableFile writes rows 1..n back.
//
// Parts-list files (".trz") start with a preamble of their own before the numbered rows; the parts-list
// module supplies it as a TablePreamble. Without a preamble a ".trz" file is read as a plain table.

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::storage {

inline constexpr int kMaxSeparatorsPerLine = 99; // 100 cells

// Error codes appended to message 128 ("the table could not be read").
enum class TableReadError {
    TooManySeparators = 1, // a line with more than 99 TABs
    NoSeparator = 2,       // a data line without any TAB
    InputOutput = 3,       // the file system failed while reading
};

class TableFile;
class TablePreamble;

bool ReadTableFile(const std::filesystem::path& path, char separator, TableFile& table, base::Asker& asker,
                   TablePreamble* preamble);

// The same on a file's bytes already in memory; `path` only decides whether a preamble applies.
bool ParseTableBytes(std::string_view bytes, const std::filesystem::path& path, char separator,
                     TableFile& table, base::Asker& asker, TablePreamble* preamble = nullptr);

// Cells are stored in one text buffer with a reference per cell, so that reading a large table costs one
// decoding pass and no allocation per cell. Views returned by cell() stay valid until the table is
// changed or read again; consumers copy what they keep right after a read.
class TableFile {
public:
    // Cell text ("" when the cell was never filled).
    std::string_view cell(int column, int row) const;
    std::string cellText(int column, int row) const { return std::string(cell(column, row)); }
    void setCell(int column, int row, std::string_view text);

    // Number of data rows: cell (0, 0) read as a number (0 after a failed read).
    int rowCount() const;
    // Number of cells held in `row` (0 for a row that does not exist).
    int cellCount(int row) const;
    // Copies of all cells of a row (empty for a row that does not exist).
    std::vector<std::string> rowCells(int row) const;
    // Cells 0..count-1 of a row as one text joined by TAB, when they lie so in the buffer (a row read
    // from a TAB-separated file and not changed since: no cell then holds a TAB or a line break); empty
    // otherwise.
    std::string_view joinedCells(int row, int count) const;

    void clear();

private:
    friend bool ReadTableFile(const std::filesystem::path&, char, TableFile&, base::Asker&, TablePreamble*);
    friend bool ParseTableBytes(std::string_view, const std::filesystem::path&, char, TableFile&,
                                base::Asker&, TablePreamble*);
    // Splits the decoded text held in text_ into rows and cells.
    bool parseText(const std::filesystem::path& path, char separator, base::Asker& asker,
                   TablePreamble* preamble);
    struct CellRef {
        std::size_t offset = 0;
        std::size_t length = 0;
    };
    struct RowRef {
        std::size_t first = 0; // index of the row's first cell in cells_
        std::size_t count = 0;
        bool joined = false; // read from a file and not changed since: its cells lie in text_ as in the line
    };
    RowRef& ensureRow(int row);

    std::string text_;           // all cell texts, UTF-8
    std::vector<CellRef> cells_; // cell references into text_
    std::vector<RowRef> rows_;
};

// Reads the line by line preamble of a special table kind (parts lists) and writes it back.
class TablePreamble {
public:
    virtual ~TablePreamble() = default;
    // The most lines the preamble takes; read() is given that many lines (fewer when the file has fewer)
    // and the one after them.
    virtual std::size_t lineCount() const = 0;
    // Takes the preamble's lines from `lines` (decoded text, line ends removed); `next` is the index of
    // the first line not yet consumed and must be advanced past the preamble. Returns false after having
    // told the user through `asker` why the file is refused.
    virtual bool read(const std::vector<std::string_view>& lines, std::size_t& next, const std::string& path,
                      base::Asker& asker) = 0;
    // Appends the preamble lines (UTF-8, each ended by "\r\n") to `out`.
    virtual void write(std::string& out, const std::string& path) = 0;
};

// Reads a numbered table. Returns true only when the whole file was read and accepted; otherwise the
// user has been told through `asker` (109 missing or unreadable, 128 malformed, 129 wrong row number)
// and table.rowCount() is 0.
bool ReadTableFile(const std::filesystem::path& path, char separator, TableFile& table, base::Asker& asker,
                   TablePreamble* preamble = nullptr);

// The same rules for readers that take the rows as they come instead of keeping a TableFile: `row` is
// called for rows 1, 2, … in order with the row's cells (UTF-8, valid during the call). False as
// ReadTableFile; the rows handed over before the file was refused are then to be dropped.
using TableRowSink = std::function<void(int row, const std::string_view* cells, std::size_t count)>;
bool ReadTableRows(const std::filesystem::path& path, char separator, base::Asker& asker,
                   TablePreamble* preamble, const TableRowSink& row);
bool ParseTableRows(std::string_view bytes, const std::filesystem::path& path, char separator,
                    base::Asker& asker, TablePreamble* preamble, const TableRowSink& row);

// Writes rows 1..rowCount with cells 0..columnCount-1 each, replacing the file safely. Returns false when
// the file could not be written (the old file is then unchanged); `error` receives the reason.
bool WriteTableFile(const std::filesystem::path& path, const TableFile& table, int rowCount, int columnCount,
                    TablePreamble* preamble = nullptr, std::string* error = nullptr);

// Splits one line into cells at every separator (a line without one is one cell).
std::vector<std::string_view> splitCells(std::string_view line, char separator);

// Splits a decoded text into lines at CR LF, lone CR and lone LF. Empty lines are kept. With `maxLines`,
// only the first so many lines are split off.
std::vector<std::string_view> splitLines(std::string_view text,
                                         std::size_t maxLines = std::numeric_limits<std::size_t>::max());

// True when the file name ends in the parts-list extension "trz" (exactly these lower-case letters).
bool isPartsListPath(const std::filesystem::path& path);

} // namespace ponderix::storage
