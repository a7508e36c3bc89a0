#pragma once
// The size drop-down of the table-based categories (profiles, sheets, parts): which sizes of a family
// are offered for one of its materials, which line is chosen, and the line a typed text jumps to.
//
// A family of h materials and u sizes holds h·u combinations, size-major; the combinations of material
// m are m, m + h, m + 2h, … and the k-th of them belongs to size k. A size is offered when that
// combination is active; its favourite mark is shown beside it, and with the favourites-only filter the
// unmarked sizes are left out.
//
// Flow: the window fills the drop-down from sizeListView (on choosing a family or a material, after a
// value was written back, when an entry of the parts list is loaded) and remembers the size index of the
// chosen line; a typed text moves the choice to sizeListMatch's line.

#include "storage/FamilyFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace ponderix::engine {

struct SizeListEntry {
    int size = 0;            // index of the size in the family
    std::string designation; // cell 0 of the size row
    bool favourite = false;  // the combination carries the favourite mark
    bool operator==(const SizeListEntry&) const = default;
};

// The sizes offered for `material` (0-based) of `family`, in size order. A material out of range, or a
// family without materials, offers nothing. With `favouritesOnly` only the marked sizes are offered, so
// that a family without favourites offers an empty list.
std::vector<SizeListEntry> sizeListEntries(const storage::FamilyRecord& family, int material,
                                           bool favouritesOnly = false);

// The position in `entries` of size `size`; 0 when it is not offered (the first line is chosen then).
int sizeListPosition(const std::vector<SizeListEntry>& entries, int size);

// Whether any offered line carries the favourite mark.
bool sizeListHasFavourite(const std::vector<SizeListEntry>& entries);

// How the drop-down is filled.
struct SizeListRequest {
    int material = 0;            // the family's chosen material (0-based)
    int rememberedSize = -1;     // the family's remembered size index; -1: none (the first line)
    bool favouritesOnly = false; // the favourites-only toggle (cmd_ShowFavsOnly) is on
    bool toggleSwitched = false; // the toggle was just switched: the first line is chosen
};

// The drop-down as the window shows it.
struct SizeListView {
    std::vector<SizeListEntry> entries;
    int position = -1; // the chosen line, -1 when the list is empty
    // cmd_ShowFavsOnly: enabled when a line carries the favourite mark, and always while it is on, so that
    // a filter that has left the list empty (the last favourite unmarked at another workstation, a family
    // without favourites) can still be switched off.
    bool favouritesToggleEnabled = false;
    // cmd_SetFav may be offered: a line is chosen and the favourites-only filter is off (the caller adds
    // the rights of the workstation).
    bool favouriteToggleOffered = false;

    // The size index of the chosen line, -1 when the list is empty.
    int chosenSize() const { return position < 0 ? -1 : entries[static_cast<std::size_t>(position)].size; }
};

SizeListView sizeListView(const storage::FamilyRecord& family, const SizeListRequest& request);

// The line a text typed into the drop-down jumps to; -1 when none matches (the choice stays).
//
// The typed text and every designation are compared as keys: blanks are left out, upper and lower case
// are the same (ASCII and the accented Latin letters), and a "," counts as "." as it does in every
// numeric entry ("CHS 21,3" finds "CHS 21.3x2.3"). Digits are characters, not numbers. A line whose key
// equals the typed key wins; otherwise the first line, in list order, whose key begins with it. So
// "ipe2" and "IPE 2" find "IPE 200" (the first of IPE 200, 220, 240, 270 in size order), "RD 20" finds
// "RD 20" even where "RD 200" comes first, and "IPE 2000" finds nothing. An empty text (or blanks only)
// matches nothing.
int sizeListMatch(const std::vector<SizeListEntry>& entries, std::string_view typed);

} // namespace ponderix::engine
