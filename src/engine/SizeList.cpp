/*
 * Turns the combinations of a family into the lines of a size drop-down and finds a line again by
 * size index or typed text. sizeListView builds the entries first and takes the chosen position
 * and both toggle states from them. A position counts lines of the filtered list while
 * SizeListEntry::size counts sizes of the family, so the two differ once a size is left out.
 */
#include "engine/SizeList.h"

#include "base/NumberText.h"

#include <algorithm>

namespace ponderix::engine {

namespace {

// The comparison key of a designation or a typed text (UTF-8): blanks left out, letters in lower case,
// "," as ".".
std::string matchKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        // Past the end 0 is taken, which fits neither two-byte case below, so a lead byte in last
        // place is copied unchanged.
        const auto next = k + 1 < text.size() ? static_cast<unsigned char>(text[k + 1]) : 0u;
        if (c == ' ' || c == '\t') continue;
        if (c == 0xC2 && next == 0xA0) { // no-break space
            ++k;
            continue;
        }
        if (c >= 'A' && c <= 'Z') {
            key.push_back(static_cast<char>(c - 'A' + 'a'));
        } else if (c == ',') {
            key.push_back('.');
        } else if (c == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {
            // U+00C0..U+00DE, the accented capitals (U+00D7 is the multiplication sign): their small
            // letters lie 0x20 above them.
            key.push_back(static_cast<char>(c));
            // "Ä" (C3 84) becomes "ä" (C3 A4); the second byte is used up here, so the loop must
            // step over it.
            key.push_back(static_cast<char>(next + 0x20));
            ++k;
        } else {
            key.push_back(static_cast<char>(c));
        }
    }
    return key;
}

} // namespace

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

bool sizeListHasFavourite(const std::vector<SizeListEntry>& entries) {
    return std::any_of(entries.begin(), entries.end(), [](const SizeListEntry& e) { return e.favourite; });
}

SizeListView sizeListView(const storage::FamilyRecord& family, const SizeListRequest& request) {
    SizeListView view;
    view.entries = sizeListEntries(family, request.material, request.favouritesOnly);
    // An empty list must keep position -1: sizeListPosition would return 0, and chosenSize would
    // then read an entry that does not exist.
    if (!view.entries.empty())
        view.position = request.toggleSwitched ? 0 : sizeListPosition(view.entries, request.rememberedSize);
    view.favouritesToggleEnabled = request.favouritesOnly || sizeListHasFavourite(view.entries);
    view.favouriteToggleOffered = !view.entries.empty() && !request.favouritesOnly;
    return view;
}

int sizeListMatch(const std::vector<SizeListEntry>& entries, std::string_view typed) {
    const std::string wanted = matchKey(typed);
    // Every key begins with the empty text, so without this test blanks would jump to the first
    // line.
    if (wanted.empty()) return -1;
    int prefix = -1;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const std::string key = matchKey(entries[k].designation);
        if (key == wanted) return static_cast<int>(k);
        // Only remembered, not returned, because an equal key may still follow further down.
        if (prefix < 0 && key.starts_with(wanted)) prefix = static_cast<int>(k);
    }
    return prefix;
}

} // namespace ponderix::engine
