#include "materials/MaterialSearch.h"

#include "base/NumberText.h"

namespace ponderix::materials {

std::string foldCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out.push_back(static_cast<char>(c + 32));
        } else if (c == 0xC3 && i + 1 < text.size()) {
            // U+00C0..U+00DE are the upper-case Latin-1 letters (U+00D7 × excepted); lower case is +0x20.
            const auto next = static_cast<unsigned char>(text[i + 1]);
            out.push_back(static_cast<char>(c));
            out.push_back(
                static_cast<char>(next >= 0x80 && next <= 0x9E && next != 0x97 ? next + 0x20 : next));
            ++i;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

std::vector<int> searchByText(const std::vector<storage::MaterialRecord>& table, std::string_view text) {
    const std::string needle = foldCase(text);
    std::vector<int> hits;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& r = table[i];
        bool hit = needle.empty();
        for (int field : {storage::MaterialRecord::kBez1, storage::MaterialRecord::kBez2,
                          storage::MaterialRecord::kBem}) {
            if (hit) break;
            hit = foldCase(r[field]).find(needle) != std::string::npos;
        }
        if (hit) hits.push_back(static_cast<int>(i) + 1);
    }
    return hits;
}

std::vector<int> searchByDensity(const std::vector<storage::MaterialRecord>& table, double from, double to) {
    std::vector<int> hits;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double rho = base::readNumber(table[i][storage::MaterialRecord::kRho]);
        if (from <= rho && rho <= to) hits.push_back(static_cast<int>(i) + 1);
    }
    return hits;
}

void adjustDensityRange(double& from, double& to, bool leftFromBox) {
    if (from <= to) return;
    if (leftFromBox)
        to = from;
    else
        from = to;
}

void FavouriteMaterials::choose(const storage::MaterialRecord& record) {
    using storage::MaterialRecord;
    int match = -1;
    for (int k = 0; k < kFavouriteSlots && match < 0; ++k) {
        const auto& slot = slots_[static_cast<std::size_t>(k)];
        if (slot[MaterialRecord::kBez1] == record[MaterialRecord::kBez1] &&
            slot[MaterialRecord::kRho] == record[MaterialRecord::kRho])
            match = k;
    }
    const storage::MaterialRecord chosen = match >= 0 ? slots_[static_cast<std::size_t>(match)] : record;
    const int last = match >= 0 ? match : kFavouriteSlots - 1;
    for (int k = last; k > 0; --k)
        slots_[static_cast<std::size_t>(k)] = slots_[static_cast<std::size_t>(k - 1)];
    slots_[0] = chosen;
}

void FavouriteMaterials::chooseSlot(int slot) {
    if (slot <= 0 || slot >= kFavouriteSlots) return;
    const storage::MaterialRecord chosen = slots_[static_cast<std::size_t>(slot)];
    for (int k = slot; k > 0; --k)
        slots_[static_cast<std::size_t>(k)] = slots_[static_cast<std::size_t>(k - 1)];
    slots_[0] = chosen;
}

} // namespace ponderix::materials
