/*
 * Turns data-set files into lines and cells and back again, in Windows-1252 on disk and UTF-8 in
 * memory. On the way in, a LineReader hands out raw views into its buffer, splitLineCells cuts
 * such a view at its TABs and assignDecoded copies a cell out. Those views die with the next call
 * to next(), which may move or replace the buffer, so cells have to be decoded before that. On the
 * way out, writeDataFile lets a callback fill a TextSink, flushes the rest and then commits the
 * SafeFileWriter.
 */
#include "storage/DataSetIo.h"

#include "base/Cp1252.h"
#include "base/Message.h"
#include "base/NumberText.h"
#include "base/WordScan.h"
#include "storage/SafeFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <system_error>

namespace ponderix::storage {

namespace {

// Index of the first CR or LF in d[i, end) (end when there is none). The bytes passed over are OR-ed into
// `high`, whose high bits then tell whether any of them was a non-ASCII byte. Eight bytes at a time.
std::size_t findLineEnd(const char* d, std::size_t i, std::size_t end, std::uint64_t& high) {
    // The word that holds a line end is not OR-ed in here: the byte loop below finds the exact
    // index and adds just the bytes before it to `high`.
    while (end - i >= 8) {
        const std::uint64_t word = base::loadWord(d + i);
        if (base::bytesEqual(word, '\r') | base::bytesEqual(word, '\n')) break;
        high |= word;
        i += 8;
    }
    for (; i < end; ++i) {
        const auto c = static_cast<unsigned char>(d[i]);
        if (c == '\r' || c == '\n') return i;
        high |= c;
    }
    return end;
}

} // namespace

void reportDataSetError(base::Asker& asker, DataSetReadError code) {
    asker.ask(base::Message(128, base::MessageIcon::Error)
                  .line(1)
                  .lineBreak()
                  .line(2)
                  .text(std::to_string(static_cast<int>(code))));
}

void reportMissingDataFile(base::Asker& asker, const std::filesystem::path& path) {
    asker.ask(base::Message(109, base::MessageIcon::Error)
                  .line(1)
                  .lineBreak()
                  .text("(" + path.string() + ")")
                  .lineBreak()
                  .line(2));
}

// eof_ keeps its default of true, so next() never asks for a refill and the views point straight
// into the caller's bytes.
LineReader::LineReader(std::string_view bytes) : data_(bytes.data()), end_(bytes.size()) {}

// A chunk of 0 is raised to 1, because refill() grows the buffer by doubling and 0 would stay 0.
LineReader::LineReader(std::istream& in, std::size_t chunk)
    : in_(&in), buffer_(new char[std::max<std::size_t>(chunk, 1)]),
      capacity_(std::max<std::size_t>(chunk, 1)), eof_(false) {
    data_ = buffer_.get();
}

bool LineReader::refill() {
    if (!in_ || eof_) {
        eof_ = true;
        return false;
    }
    // Keep the unconsumed bytes (a partial line) at the front; grow when a single line fills the buffer.
    const std::size_t keep = end_ - pos_;
    if (pos_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + pos_, keep);
        pos_ = 0;
        end_ = keep;
    }
    // After the move the buffer is full only when unconsumed bytes fill it: with 256 KB and a 300
    // KB line it grows once, to 512 KB.
    if (end_ == capacity_) {
        const std::size_t grown = capacity_ * 2;
        std::unique_ptr<char[]> bigger(new char[grown]);
        std::memcpy(bigger.get(), buffer_.get(), end_);
        buffer_ = std::move(bigger);
        capacity_ = grown;
    }
    data_ = buffer_.get();
    in_->read(buffer_.get() + end_, static_cast<std::streamsize>(capacity_ - end_));
    const auto got = static_cast<std::size_t>(in_->gcount());
    end_ += got;
    // A read that reaches the end of the file sets the stream's fail bit even when it delivered
    // bytes, so eof_ can turn true together with got > 0. Only bad() counts as a failure.
    if (!*in_ || got == 0) {
        eof_ = true;
        failed_ = in_->bad();
    }
    return got > 0;
}

// `scan` runs ahead of pos_, so after a refill only new bytes are searched while `high` keeps what
// was seen before. Positions are carried over as offsets from pos_, because refill() moves the
// partial line to the front.
bool LineReader::next(std::string_view& line) {
    std::uint64_t high = 0;
    std::size_t scan = pos_;
    for (;;) {
        const std::size_t i = findLineEnd(data_, scan, end_, high);
        if (i < end_) {
            if (data_[i] == '\r' && i + 1 == end_ && !eof_) {
                // Whether an LF follows this CR is decided by the next chunk.
                const std::size_t offset = i - pos_;
                refill();
                scan = pos_ + offset;
                continue;
            }
            line = std::string_view(data_ + pos_, i - pos_);
            pos_ = i + ((data_[i] == '\r' && i + 1 < end_ && data_[i + 1] == '\n') ? 2 : 1);
            lastAscii_ = (high & base::kHighBits) == 0;
            return true;
        }
        if (!eof_) {
            const std::size_t offset = end_ - pos_;
            refill();
            scan = pos_ + offset;
            continue;
        }
        // Nothing is left here when the input ended with a line end: "a" and CR LF give one line,
        // not a second empty one.
        if (pos_ < end_) { // a last line without a line end
            line = std::string_view(data_ + pos_, end_ - pos_);
            pos_ = end_;
            lastAscii_ = (high & base::kHighBits) == 0;
            return true;
        }
        return false;
    }
}

OpenStatus openDataFile(const std::filesystem::path& path, std::ifstream& in) {
    std::error_code ec;
    // The error_code form does not throw; a path whose status cannot be determined counts as
    // NotFound too.
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status) || std::filesystem::is_directory(status))
        return OpenStatus::NotFound;
    in.open(path, std::ios::binary);
    return in ? OpenStatus::Ok : OpenStatus::Error;
}

std::size_t splitLineCells(std::string_view line, std::string_view* cells, std::size_t maxCells) {
    const char* const p = line.data();
    const std::size_t n = line.size();
    std::size_t tabs = 0;
    std::size_t start = 0;
    auto cellEnds = [&](std::size_t at) {
        if (tabs < maxCells) cells[tabs] = std::string_view(p + start, at - start);
        ++tabs;
        start = at + 1;
    };
    // Markers are taken lowest first, which is text order on a little-endian machine; other
    // machines use the byte loop alone. With maxCells 2, the cells a, b and c give cells[0] = "a",
    // cells[1] = "b" and the result 2.
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; n - i >= 8; i += 8)
            for (std::uint64_t tab = base::bytesEqual(base::loadWord(p + i), '\t'); tab; tab &= tab - 1)
                cellEnds(i + static_cast<std::size_t>(std::countr_zero(tab)) / 8);
    }
    for (; i < n; ++i)
        if (p[i] == '\t') cellEnds(i);
    if (tabs < maxCells) cells[tabs] = std::string_view(p + start, n - start);
    return tabs;
}

long long readCountAfterLastTab(std::string_view line) {
    const auto tab = line.rfind('\t');
    const double value = base::readNumber(tab == std::string_view::npos ? line : line.substr(tab + 1));
    // Above every capacity of the data-set files, so that the capacity check refuses it.
    constexpr double kCap = 1e9;
    if (!(value >= 1.0)) return 0; // also NaN
    if (value > kCap) return static_cast<long long>(kCap);
    // The value lies between 1 and 1e9 here, so the cast cannot overflow; 3.9 becomes 3.
    return static_cast<long long>(std::floor(value));
}

void assignDecoded(std::string& out, std::string_view raw, bool rawIsAscii) {
    // A line with a non-ASCII byte still has mostly ASCII cells: those are copied too.
    if (rawIsAscii || base::isAscii(raw)) {
        out.assign(raw);
        return;
    }
    out.clear();
    base::appendCp1252AsUtf8(raw, out);
}

TextSink::TextSink(SafeFileWriter* writer) : writer_(writer) {
    // The extra sixteenth takes the text that carries the buffer past kChunk before the next check
    // flushes it.
    if (writer_) buffer_.reserve(kChunk + (kChunk >> 4));
}

void TextSink::flush() {
    if (!writer_ || buffer_.empty()) return;
    writer_->write(buffer_);
    buffer_.clear();
}

void TextSink::line(const std::string_view* cells, std::size_t count) {
    const std::size_t at = buffer_.size();
    // Each cell encoded straight into the buffer; a cell holding a TAB or a line break sends the whole
    // line down the careful path, cell by cell.
    std::size_t length = count > 0 ? count - 1 : 0;
    for (std::size_t k = 0; k < count; ++k)
        length += cells[k].size();
    // Room for the UTF-8 length of the cells, the TABs and the CR LF. Encoding can shorten the
    // text ("ü" goes from two bytes to one), and endLine() then cuts off the surplus.
    buffer_.resize(at + length + 2);
    char* const start = buffer_.data() + at;
    char* o = start;
    std::size_t tabs = 0;
    bool plain = true;
    for (std::size_t k = 0; k < count && plain; ++k) {
        if (k > 0) *o++ = '\t';
        const std::size_t n = encodeLineText(cells[k], o, tabs);
        plain = n != std::string_view::npos && tabs == 0;
        if (plain) o += n;
    }
    if (plain) {
        endLine(at + static_cast<std::size_t>(o - start));
        return;
    }
    // Drops what the fast pass has written of this line, so that the careful path starts from a
    // clean end.
    buffer_.resize(at);
    for (std::size_t k = 0; k < count; ++k) {
        if (k > 0) buffer_.push_back('\t');
        appendCell(buffer_, cells[k]);
    }
    buffer_ += "\r\n";
    lineDone();
}

void TextSink::joinedLine(std::string_view joined) {
    // No cell holds a TAB or a line break: the text only needs encoding.
    base::appendUtf8AsCp1252(joined, buffer_);
    buffer_ += "\r\n";
    lineDone();
}

void TextSink::endLine(std::size_t end) {
    buffer_[end] = '\r';
    buffer_[end + 1] = '\n';
    buffer_.resize(end + 2);
    lineDone();
}

std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

void appendTrimmedCell(std::string& out, std::string_view cell) {
    const std::string_view trimmed = trimBlanks(cell);
    if (trimmed.empty())
        out.push_back('-');
    else
        appendCell(out, trimmed);
}

bool writeDataFile(const std::filesystem::path& path, const std::function<void(TextSink&)>& produce,
                   std::string* error) {
    SafeFileWriter writer(path);
    if (writer.ok()) {
        TextSink sink(&writer);
        produce(sink);
        // Text below the last full chunk is still in the sink; without this flush before commit()
        // it would be missing from the file.
        sink.flush();
    }
    const bool done = writer.commit();
    if (!done && error) *error = writer.error();
    return done;
}

} // namespace ponderix::storage
