// Any bytes as a file name met in a folder that a safe write cleans up (the user's files, other
// workstations' temporary files): no crash, no read out of bounds; and the temporary name of a write of a
// target so named stays within the 255 bytes a file name may hold, is recognised as a temporary name, and
// keeps a UTF-8 name UTF-8 where it shortens it.
#include "FuzzSupport.h"
#include "storage/SafeFile.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80           ? 1
                                   : (c >> 5) == 0x6  ? 2
                                   : (c >> 4) == 0xE  ? 3
                                   : (c >> 3) == 0x1E ? 4
                                                      : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ponderix;
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    (void)storage::isTemporaryFileName(name);

    // A target's name holds neither a separator nor a NUL.
    if (name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos) return 0;
    std::uint32_t random = 0;
    std::memcpy(&random, data, std::min(size, sizeof random));
    const std::string temporary = storage::temporaryFileName(name, random);
    FUZZ_CHECK(temporary.size() <= 255);
    FUZZ_CHECK(temporary.find('/') == std::string::npos);
    FUZZ_CHECK(storage::isTemporaryFileName(temporary));
    if (validUtf8(name)) FUZZ_CHECK(validUtf8(temporary));
    return 0;
}
