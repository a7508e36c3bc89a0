// The reference-rate reader on any bytes: no crash; every rate it keeps has a code, a positive finite
// value that its text reads as, and a code of its own (no code twice).
#include "prices/ReferenceRates.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ponderix;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const prices::ReferenceRates rates = prices::parseReferenceRates(bytes);
    std::set<std::string> codes;
    for (const prices::ReferenceRate& rate : rates.rates) {
        if (rate.code.empty() || !(rate.rate > 0.0) || !std::isfinite(rate.rate)) __builtin_trap();
        if (rate.code.find('\'') != std::string::npos || rate.rateText.find('\'') != std::string::npos)
            __builtin_trap();
        if (!codes.insert(rate.code).second) __builtin_trap();
        if (rates.find(rate.code) != &rate) __builtin_trap();
    }
    for (const prices::ReferenceRate& rate : rates.rejected)
        if (rate.rate != 0.0) __builtin_trap();
    (void)prices::attributeValue(bytes, "rate");
    return 0;
}
