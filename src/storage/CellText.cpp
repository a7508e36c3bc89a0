#include "storage/CellText.h"

#include "base/Cp1252.h"

#include <algorithm>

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
