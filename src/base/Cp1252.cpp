#include "base/Cp1252.h"

#include "base/WordScan.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace ponderix::base {

namespace {

// Code points of the bytes 0x80..0x9F. Undefined bytes map to the C1 control of the same value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int encodeCodePoint(char32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    if (cp >= 0xA0 && cp <= 0xFF) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

std::size_t utf8Length(char32_t cp) {
    return cp < 0x80 ? 1 : cp < 0x800 ? 2 : 3;
}

std::size_t asciiRun(const unsigned char* p, const unsigned char* end) {
    return asciiRunLength(reinterpret_cast<const char*>(p), reinterpret_cast<const char*>(end));
}

} // namespace

void appendCp1252AsUtf8(std::string_view bytes, std::string& out) {
    // The output length first, then one resize and a write through a pointer: ASCII runs (most of any
    // table text) are measured and copied eight bytes at a time, without an append per piece.
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = begin + bytes.size();
    std::size_t length = bytes.size();
    for (const unsigned char* p = begin; p < end;) {
        p += asciiRun(p, end);
        if (p == end) break;
        const unsigned char byte = *p++;
        length += utf8Length(byte < 0xA0 ? kHighControls[byte - 0x80] : static_cast<char32_t>(byte)) - 1;
    }
    const std::size_t at = out.size();
    out.resize(at + length);
    char* o = out.data() + at;
    for (const unsigned char* p = begin; p < end;) {
        const std::size_t run = asciiRun(p, end);
        if (run > 0) std::memcpy(o, p, run);
        o += run;
        p += run;
        if (p == end) break;
        const unsigned char byte = *p++;
        const char32_t cp = byte < 0xA0 ? kHighControls[byte - 0x80] : static_cast<char32_t>(byte);
        if (cp < 0x800) {
            *o++ = static_cast<char>(0xC0 | (cp >> 6));
            *o++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *o++ = static_cast<char>(0xE0 | (cp >> 12));
            *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *o++ = static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
}

char encodeUtf8Sequence(const unsigned char*& p, const unsigned char* end) {
    const unsigned char lead = *p;
    std::size_t length = 0;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    }
    bool valid = length != 0 && static_cast<std::size_t>(end - p) >= length;
    for (std::size_t k = 1; valid && k < length; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            valid = false;
        else
            cp = (cp << 6) | (p[k] & 0x3F);
    }
    // Reject overlong forms and surrogates.
    if (valid && ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
                  (cp >= 0xD800 && cp <= 0xDFFF)))
        valid = false;
    if (!valid) {
        ++p;
        // Skip the continuation bytes of the broken sequence so it yields a single "?".
        while (p < end && (*p & 0xC0) == 0x80)
            ++p;
        return '?';
    }
    p += length;
    const int byte = encodeCodePoint(cp);
    return byte < 0 ? '?' : static_cast<char>(byte);
}

void appendUtf8AsCp1252(std::string_view text, std::string& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        // ASCII runs (most of any table text) are found eight bytes at a time and copied in one piece.
        const std::size_t run = asciiRun(p, end);
        out.append(reinterpret_cast<const char*>(p), run);
        p += run;
        if (p == end) break;
        out.push_back(encodeUtf8Sequence(p, end));
    }
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    appendCp1252AsUtf8(bytes, out);
    return out;
}

std::string utf8ToCp1252(std::string_view text) {
    std::string out;
    appendUtf8AsCp1252(text, out);
    return out;
}

} // namespace ponderix::base
