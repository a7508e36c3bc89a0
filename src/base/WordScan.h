#pragma once
// Scanning text eight bytes at a time, as the table readers, writers and the Windows-1252 codec do on
// their hot paths: finding TABs and line ends, and telling ASCII from the rest.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace ponderix::base {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ull;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
inline constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;

// Eight bytes from p (any alignment).
inline std::uint64_t loadWord(const void* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

// The high bit of every byte of `word` that equals `c`. Exact per byte (no carry crosses a byte), so
// every set bit marks one such byte.
inline std::uint64_t bytesEqual(std::uint64_t word, char c) {
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// The number of bytes marked in a result of bytesEqual (a sum of the bytes' high bits, without needing
// a population count instruction).
inline std::size_t countMarked(std::uint64_t marks) {
    return static_cast<std::size_t>(((marks >> 7) * kOnes) >> 56);
}

// Length of the ASCII run (bytes below 0x80) at the start of [p, end).
inline std::size_t asciiRunLength(const char* p, const char* end) {
    const char* const start = p;
    while (end - p >= 8 && (loadWord(p) & kHighBits) == 0)
        p += 8;
    while (p < end && static_cast<unsigned char>(*p) < 0x80)
        ++p;
    return static_cast<std::size_t>(p - start);
}

inline bool isAscii(std::string_view bytes) {
    return asciiRunLength(bytes.data(), bytes.data() + bytes.size()) == bytes.size();
}

} // namespace ponderix::base
