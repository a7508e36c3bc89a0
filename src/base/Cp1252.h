#pragma once
// Windows-1252 <-> UTF-8. Files are Windows-1252, memory is UTF-8; the storage readers and writers are
// the only places that convert.
//
// Decoding is total and lossless: the five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) decode to the C1 control characters of the same value, so every byte string survives a
// decode/encode round trip. Encoding writes "?" for a character that Windows-1252 cannot hold and for
// every byte of malformed UTF-8, one "?" per offending sequence; it never produces a TAB, CR or LF that
// was not in the text.

#include <string>
#include <string_view>

namespace ponderix::base {

std::string cp1252ToUtf8(std::string_view bytes);
std::string utf8ToCp1252(std::string_view text);

// Appends the decoded text to `out` (used by readers that decode large buffers in one pass).
void appendCp1252AsUtf8(std::string_view bytes, std::string& out);
void appendUtf8AsCp1252(std::string_view text, std::string& out);

// The Windows-1252 byte of the UTF-8 sequence that starts at `p` (a byte from 0x80 on), "?" as above;
// `p` is advanced past the sequence (a malformed one with all its continuation bytes).
char encodeUtf8Sequence(const unsigned char*& p, const unsigned char* end);

} // namespace ponderix::base
