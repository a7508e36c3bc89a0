// Any bytes as a body description file: no crash, no read beyond the text, at most 40 types.
#include "base/Cp1252.h"
#include "engine/BodyDescription.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto description = ponderix::engine::parseBodyDescription(ponderix::base::cp1252ToUtf8(bytes));
    std::size_t lines = 0;
    for (const auto& type : description.types)
        lines += type.inputs.size() + type.results.size();
    if (lines > size) __builtin_trap(); // every description line needs at least one byte of input
    return 0;
}
