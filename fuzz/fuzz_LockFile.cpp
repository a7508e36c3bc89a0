// Any bytes as a lock file: no crash, no read out of bounds, a process id that is 0 or a plausible one,
// and a holder read from them that is written again reads back the same (names without line breaks and
// in plain ASCII, so that the code page plays no part).
#include "base/Cp1252.h"
#include "storage/LockFile.h"

#include <cstdint>
#include <string_view>

namespace {

bool plain(const std::string& name) {
    for (char c : name)
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\r' || c == '\n') return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ponderix;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const storage::LockHolder holder = storage::parseLockFile(bytes);
    if (holder.pid < 0 || holder.pid > 999999999) __builtin_trap();
    const storage::LockHolder again =
        storage::parseLockFile(base::utf8ToCp1252(storage::lockFileContent(holder)));
    if (again.pid != holder.pid) __builtin_trap();
    if (plain(holder.computer) && plain(holder.user) &&
        (again.computer != holder.computer || again.user != holder.user))
        __builtin_trap();
    return 0;
}
