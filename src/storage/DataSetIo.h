#pragma once
// Line and cell plumbing shared by the readers and writers of the data-set files (material table, family
// files, picture lists, id counters).
//
// Reading: a LineReader hands out the raw Windows-1252 lines of a file, either from bytes in memory or
// from a file read in chunks through one reusable buffer, so that a large family file is never held in
// memory twice. Lines end at CR LF, a lone CR or a lone LF (like the generic table reader). The readers
// split a line into cells with splitLineCells and decode each cell straight into the string that keeps
// it (assignDecoded), reusing that string's storage; the family files keep a combination or size line
// whole (CellRow) and decode the line at once.
//
// Writing: a TextSink collects the encoded file text and hands it to a SafeFileWriter in chunks of about
// a megabyte (or keeps it all when the caller wants the bytes in memory). appendCell encodes a UTF-8 cell
// to Windows-1252 and makes sure no cell can break the line structure (storage/CellText.h).

#include "base/WordScan.h"
#include "storage/CellText.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::storage {

class SafeFileWriter;

// Error codes appended to message 128 by the data-set readers. Code 1 has the meaning it has for the
// generic table reader (TableReadError::TooManySeparators).
enum class DataSetReadError {
    TooManySeparators = 1,  // a line with more than 99 TABs
    PastEnd = 20,           // the file ended before all lines its counts announce were read
    TooManyFamilies = 21,   // more families than the category has buttons
    TooManyMaterials = 22,  // a family with more than 12 materials
    TooManySizes = 23,      // a family with more than 1000 sizes
    TooManyColumns = 24,    // a family with more than 30 information columns
    CounterOutOfRange = 25, // an id counter beyond the 32-bit range
};

// Message 128: line 1, line break, line 2, then the error code appended directly.
void reportDataSetError(base::Asker& asker, DataSetReadError code);
// Message 109: line 1, line break, "(" path ")", line break, line 2.
void reportMissingDataFile(base::Asker& asker, const std::filesystem::path& path);

class LineReader {
public:
    // Over bytes already in memory (they must outlive the reader).
    explicit LineReader(std::string_view bytes);
    // Over an open file stream, read in chunks of `chunk` bytes (a longer line grows the buffer).
    static constexpr std::size_t kDefaultChunk = std::size_t{256} << 10;
    explicit LineReader(std::istream& in, std::size_t chunk = kDefaultChunk);

    // The next line without its line end; false at the end of the input or after a read error.
    // The view stays valid until the next call.
    bool next(std::string_view& line);
    // Whether the last line returned holds only ASCII bytes (then decoding is a plain copy).
    bool lastLineAscii() const { return lastAscii_; }
    // True when reading the file failed (not merely ended).
    bool failed() const { return failed_; }

private:
    bool refill();

    std::istream* in_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    const char* data_ = nullptr; // input bytes: the memory input or buffer_
    std::size_t pos_ = 0;        // first byte not yet handed out
    std::size_t end_ = 0;        // end of the bytes available
    bool eof_ = true;            // no more bytes will arrive
    bool failed_ = false;
    bool lastAscii_ = true;
};

// Opens a data file for a LineReader. NotFound when it does not exist or is a folder, Error when it
// exists but cannot be opened.
enum class OpenStatus { Ok, NotFound, Error };
OpenStatus openDataFile(const std::filesystem::path& path, std::ifstream& in);

// Splits `line` at every TAB into cells[0..maxCells-1] (cells beyond maxCells are counted, not kept) and
// returns the number of TABs. Cells not present in the line are left untouched; callers use the count.
std::size_t splitLineCells(std::string_view line, std::string_view* cells, std::size_t maxCells);

// The text after the last TAB of a count line (the whole line when it has none), read leniently and
// truncated to an integer; negative, non-numeric and absurd values read as 0 or are capped just above
// every capacity, so that the caller's capacity check decides.
long long readCountAfterLastTab(std::string_view line);

// out = the Windows-1252 text `raw` decoded to UTF-8, reusing out's storage.
void assignDecoded(std::string& out, std::string_view raw, bool rawIsAscii);

// Where the encoded text of a data file goes: a SafeFileWriter (flushed in chunks) or memory.
class TextSink {
public:
    explicit TextSink(SafeFileWriter* writer);
    std::string& buffer() { return buffer_; }
    // Hands the buffer to the writer once it has grown beyond a chunk.
    void lineDone() {
        if (writer_ && buffer_.size() >= kChunk) flush();
    }
    void flush();
    std::string take() { return std::move(buffer_); }

    // Appends the cells joined by TAB and a CR LF, each cell as appendCell writes it, then lineDone().
    // Each cell is encoded in one pass straight into the buffer unless a cell holds a TAB or a line
    // break.
    void line(const std::string_view* cells, std::size_t count);
    // Appends a line of cells joined by TAB where no cell holds a TAB or a line break (a CellRow, whose
    // cells never do, or a table row as read from its file), encoded, with a CR LF: what line() writes
    // for the same cells.
    void joinedLine(std::string_view joined);

private:
    // Ends the line whose encoded text ends at `end` of the buffer (with room for the CR LF after it).
    void endLine(std::size_t end);

    static constexpr std::size_t kChunk = std::size_t{1} << 20;
    SafeFileWriter* writer_;
    std::string buffer_;
};

// appendCellContent with leading and trailing blanks removed and "-" for a cell that is then empty.
void appendTrimmedCell(std::string& out, std::string_view cell);

// Writes a file through a SafeFileWriter: `produce` appends the text to the sink. Returns false (with
// the reason in `error` when given) when the file could not be written; the old file then stays.
bool writeDataFile(const std::filesystem::path& path, const std::function<void(TextSink&)>& produce,
                   std::string* error);

std::string_view trimBlanks(std::string_view text);

} // namespace ponderix::storage
