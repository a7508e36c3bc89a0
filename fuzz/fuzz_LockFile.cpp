// Any bytes as a lock file, read as the program reads another workstation's lock to name its holder: no
// crash, no read out of bounds, names without a double quote; and the names read, written to a new lock
// file, read back as the same names (a line break in a name, which no lock file can hold, becomes "'").
#include "FuzzSupport.h"
#include "storage/LockFile.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace {

std::string writable(std::string name) {
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }, '\'');
    return name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ponderix;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto& folder = fuzz::scratch();
    const storage::LockHolder holder = storage::readLockHolder(folder.write("held.lck", bytes));
    FUZZ_CHECK(holder.computer.find('"') == std::string::npos && holder.user.find('"') == std::string::npos);

    const std::filesystem::path own = folder.path() / "own.lck";
    FUZZ_CHECK(storage::createLockFile(own, holder));
    const storage::LockHolder again = storage::readLockHolder(own);
    std::filesystem::remove(own);
    FUZZ_CHECK(again.computer == writable(holder.computer));
    FUZZ_CHECK(again.user == writable(holder.user));
    return 0;
}
