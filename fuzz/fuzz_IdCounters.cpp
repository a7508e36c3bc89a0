// Any bytes as the id counter file: no crash, no read out of bounds, at most one message, and counters
// that were read write back to bytes that read to the same counters.
#include "storage/IdCounters.h"
#include "support/ScriptedAsker.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ponderix::storage;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ponderix::test::ScriptedAsker asker;
    IdCounters counters;
    const bool complete = parseIdCounters(bytes, counters, asker);
    // At most one message, message 128, exactly when the read stopped early.
    if (complete != asker.messages().empty() || (!complete && asker.numbers() != std::vector<int>{128}))
        __builtin_trap();
    const std::string written = idCounterBytes(counters);
    IdCounters reread;
    reread.values = {1, 1, 1, 1, 1};
    ponderix::test::ScriptedAsker again;
    if (!parseIdCounters(written, reread, again) || !again.messages().empty() || reread != counters)
        __builtin_trap();
    return 0;
}
