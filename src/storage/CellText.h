#pragma once
// The text of a cell in a TAB-separated line, shared by every table writer and by the records that keep
// cells joined as in their file. A cell can hold neither a TAB nor a line break: a TAB becomes a blank and
// a line break (CR LF, CR or LF) the " | " that marks line breaks inside texts, so that no cell can ever
// break the line structure of a file.

#include <cstddef>
#include <string>
#include <string_view>

namespace ponderix::storage {

// Appends a UTF-8 text as cell content (still UTF-8).
void appendCellContent(std::string& out, std::string_view text);
// Appends TAB-joined UTF-8 cells, each as cell content, keeping the TABs between them.
void appendJoinedCellsContent(std::string& out, std::string_view joined);
// Appends a UTF-8 cell as it is written to a file: cell content, encoded to Windows-1252. With `keepTabs`
// (whole-line fields) the TABs stay.
void appendCell(std::string& out, std::string_view cell, bool keepTabs = false);

// Encodes UTF-8 text as appendCell does, into `out` (room for text.size() bytes: the encoding is never
// longer), and adds the number of TABs it holds to `tabs`. Returns the number of bytes written, or npos
// when the text holds a line break (CR or LF), which this fast path does not rewrite.
std::size_t encodeLineText(std::string_view text, char* out, std::size_t& tabs);

// The text a cell stands for: every " | " turned back into a line break ("\n").
std::string decodeLineBreaks(std::string_view cell);

} // namespace ponderix::storage
