// Any bytes as the user's "mimeapps.list", merged as registering and unregistering the parts-list file
// type merge it: no crash, no read out of bounds; a registration leaves exactly one default entry of ours
// right below a default-applications section, unregistering leaves none, each is the same when done twice,
// and registering after unregistering gives what registering gave (every other line kept in its place).
#include "FuzzSupport.h"
#include "app/DesktopIntegration.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const auto end = text.find('\n');
        out.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Our default entries inside default-applications sections, and whether each follows a section header.
struct Defaults {
    int count = 0;
    bool belowHeader = true;
};

Defaults ourDefaults(std::string_view text) {
    using namespace ponderix::app;
    Defaults found;
    bool inDefault = false;
    std::string_view previous;
    for (std::string_view line : lines(text)) {
        const std::string_view bare = trimmed(line);
        if (bare.starts_with('[')) inDefault = bare == "[Default Applications]";
        const auto equals = line.find('=');
        if (inDefault && equals != std::string_view::npos &&
            trimmed(line.substr(0, equals)) == kTrzMimeType) {
            ++found.count;
            if (trimmed(previous) != "[Default Applications]") found.belowHeader = false;
        }
        previous = line;
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ponderix::app::mergedMimeApps;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string added = mergedMimeApps(bytes, true);
    const Defaults defaults = ourDefaults(added);
    FUZZ_CHECK(defaults.count == 1 && defaults.belowHeader);
    FUZZ_CHECK(added.find(std::string(ponderix::app::kTrzMimeType) + "=" +
                          std::string(ponderix::app::kDesktopFileName) + "\n") != std::string::npos);
    FUZZ_CHECK(mergedMimeApps(added, true) == added);

    const std::string removed = mergedMimeApps(bytes, false);
    FUZZ_CHECK(ourDefaults(removed).count == 0);
    FUZZ_CHECK(mergedMimeApps(removed, false) == removed);
    if (!removed.empty()) FUZZ_CHECK(mergedMimeApps(removed, true) == added);
    return 0;
}
