#include "storage/CellText.h"

#include "base/Cp1252.h"
#include "base/WordScan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace ponderix::storage {

namespace {

bool holdsLineStructure(std::string_view text, bool keepTabs) {
    for (const char c : text)
        if (c == '\r' || c == '\n' || (c == '\t' && !keepTabs)) return true;
    return false;
}

} // namespace

void appendCellContent(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t') {
            out.push_back(' ');
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += " | ";
        } else {
            out.push_back(c);
        }
    }
}

void appendJoinedCellsContent(std::string& out, std::string_view joined) {
    for (std::size_t start = 0; start <= joined.size();) {
        const std::size_t tab = std::min(joined.find('\t', start), joined.size());
        appendCellContent(out, joined.substr(start, tab - start));
        if (tab < joined.size()) out.push_back('\t');
        start = tab + 1;
    }
}

void appendCell(std::string& out, std::string_view cell, bool keepTabs) {
    if (!holdsLineStructure(cell, keepTabs)) {
        base::appendUtf8AsCp1252(cell, out);
        return;
    }
    std::string cleaned;
    cleaned.reserve(cell.size() + 8);
    if (keepTabs)
        appendJoinedCellsContent(cleaned, cell);
    else
        appendCellContent(cleaned, cell);
    base::appendUtf8AsCp1252(cleaned, out);
}

std::size_t encodeLineText(std::string_view text, char* out, std::size_t& tabs) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    char* o = out;
    while (p < end) {
        // Eight ASCII bytes without a line end at a time, copied as they are (the common case).
        if constexpr (std::endian::native == std::endian::little) {
            while (end - p >= 8) {
                const std::uint64_t word = base::loadWord(p);
                if ((word & base::kHighBits) | base::bytesEqual(word, '\r') | base::bytesEqual(word, '\n'))
                    break;
                tabs += base::countMarked(base::bytesEqual(word, '\t'));
                std::memcpy(o, &word, 8);
                o += 8;
                p += 8;
            }
        }
        if (p == end) break;
        const unsigned char c = *p;
        if (c >= 0x80) {
            *o++ = base::encodeUtf8Sequence(p, end);
            continue;
        }
        if (c == '\r' || c == '\n') return std::string_view::npos;
        if (c == '\t') ++tabs;
        *o++ = static_cast<char>(c);
        ++p;
    }
    return static_cast<std::size_t>(o - out);
}

std::string decodeLineBreaks(std::string_view cell) {
    std::string result;
    result.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size();) {
        if (cell.compare(i, 3, " | ") == 0) {
            result += '\n';
            i += 3;
        } else {
            result += cell[i++];
        }
    }
    return result;
}

} // namespace ponderix::storage
