// Number reading and the Windows-1252 codec on any bytes: no crash; decoding is lossless; every number
// read is finite and survives writing and reading back to 15 digits.
#include "base/Cp1252.h"
#include "base/NumberText.h"

#include <cmath>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ponderix;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (base::utf8ToCp1252(base::cp1252ToUtf8(bytes)) != bytes) __builtin_trap();
    (void)base::utf8ToCp1252(bytes);
    const double value = base::readNumber(bytes);
    if (!std::isfinite(value)) __builtin_trap();
    const double again = base::readNumber(base::formatNumber(value));
    if (std::fabs(again - value) > std::fabs(value) * 1e-14) __builtin_trap();
    for (int d = 0; d <= 7; ++d)
        (void)base::formatDisplay(value, d);
    return 0;
}
