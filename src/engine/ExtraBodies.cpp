#include "engine/ExtraBodies.h"

#include <array>
#include <vector>

namespace ponderix::engine {

namespace {

using units::UnitSelector;

const std::array<std::vector<ExtraEntry>, kExtraTypeCount> kExtraEntries = {{
    // 0: volume
    {{0, 0, UnitSelector::VInput, {}}},
    // 1: mass per metre, length
    {{4, 1, std::nullopt, "kg/m"}, {0, 0, UnitSelector::LInput, {}}},
    // 2: mass per square metre, width, length
    {{4, 0, std::nullopt, "kg/m²"}, {0, 1, UnitSelector::LInput, {}}, {1, 2, UnitSelector::LInput, {}}},
    // 3: mass per square metre, area
    {{4, 0, std::nullopt, "kg/m²"}, {0, 1, UnitSelector::AInput, {}}},
    // 4: area, length (the length selector shown beside the area is the same setting as LInput)
    {{0, 0, UnitSelector::AInput, {}}, {4, 1, UnitSelector::LInput1, {}}},
    // 5: mass
    {{0, 0, UnitSelector::MInput2, {}}},
}};

} // namespace

std::span<const ExtraEntry> extraEntryMap(int type) {
    if (type < 0 || type >= kExtraTypeCount) return {};
    return kExtraEntries[static_cast<std::size_t>(type)];
}

} // namespace ponderix::engine
