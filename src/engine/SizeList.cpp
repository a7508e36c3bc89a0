#include "engine/SizeList.h"

#include "base/NumberText.h"

namespace ponderix::engine {

std::vector<SizeListEntry> sizeListEntries(const storage::FamilyRecord& family, int material,
                                           bool favouritesOnly) {
    std::vector<SizeListEntry> entries;
    const std::size_t h = family.materials.size();
    if (material < 0 || static_cast<std::size_t>(material) >= h) return entries;
    const std::size_t u = family.sizes.size();
    for (std::size_t s = 0; s < u; ++s) {
        const storage::Combination* combination = family.combination(s, static_cast<std::size_t>(material));
        if (!combination) break; // a family with fewer combinations than sizes × materials ends here
        if (base::readNumber((*combination)[storage::Combination::kKtrAktiv]) != 1.0) continue;
        const bool favourite = base::readNumber((*combination)[storage::Combination::kFav]) == 1.0;
        if (favouritesOnly && !favourite) continue;
        entries.push_back({static_cast<int>(s), std::string(family.sizes[s][0]), favourite});
    }
    return entries;
}

int sizeListPosition(const std::vector<SizeListEntry>& entries, int size) {
    for (std::size_t k = 0; k < entries.size(); ++k)
        if (entries[k].size == size) return static_cast<int>(k);
    return 0;
}

} // namespace ponderix::engine
