#pragma once
// The id counters "uidc.txt": five positional lines, each a key text directly followed by the counter in
// double quotes, for example `cprofil_uidc:,"17"`. The counters give the ids of new user-defined
// families (DataSet::newFamilyId); the standard categories' counters are kept but never raised.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::storage {

struct IdCounters {
    static constexpr int kCount = 5;
    // The key texts in file order: standard profiles, standard sheets, user-defined profiles, sheets, parts.
    static constexpr std::array<std::string_view, kCount> kKeys = {
        "sprofil_uidc:,", "ssheet_uidc:,", "cprofil_uidc:,", "csheet_uidc:,", "cparts_uidc:,"};

    std::array<std::int32_t, kCount> values{};

    // The slot of a category (2, 3, 5, 6, 7 → 0..4), -1 for a category without families.
    static int slotOf(int category);

    bool operator==(const IdCounters&) const = default;
};

// Reads the five counters by position (the key texts are not checked). The value is the text after the
// line's first comma up to a second one, without its enclosing double quotes, read leniently and
// truncated to an integer. Missing or unreadable file: message 109 with the path. Fewer than five lines
// or a value beyond the 32-bit range: message 128 (DataSetReadError::PastEnd / CounterOutOfRange), and
// reading stops. Counters not read keep their values.
bool readIdCounters(const std::filesystem::path& path, IdCounters& counters, base::Asker& asker);
bool parseIdCounters(std::string_view bytes, IdCounters& counters, base::Asker& asker);

bool writeIdCounters(const std::filesystem::path& path, const IdCounters& counters,
                     std::string* error = nullptr);
std::string idCounterBytes(const IdCounters& counters);

} // namespace ponderix::storage
