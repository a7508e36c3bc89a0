// Any bytes as the user's "user-dirs.dirs", read for the documents folder (the first folder offered for
// parts lists): no crash, no read out of bounds, and the folder found is absolute and on one line, with a
// home folder and without one.
#include "FuzzSupport.h"
#include "app/SystemPlatform.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const char* home : {"/home/fuzz", ""}) {
        const std::filesystem::path found = ponderix::app::documentsFolderFromUserDirs(bytes, home);
        FUZZ_CHECK(found.empty() || found.is_absolute());
        FUZZ_CHECK(found.string().find('\n') == std::string::npos);
    }
    return 0;
}
