// Any bytes read as a parts-list file must neither crash nor read out of bounds; an accepted list is
// normalised by one write (empty project lines become "-", short entry lines get all 45 fields, characters
// outside Windows-1252 become "?"), after which writing and reading again gives the same bytes.
#include "partslist/PartsListFile.h"
#include "support/ScriptedAsker.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ponderix;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    test::ScriptedAsker asker;
    partslist::PartsList list;
    if (!partslist::parsePartsList(bytes, list, asker)) return 0;
    if (list.count() > partslist::kMaxEntries) std::abort();
    const std::string once = partslist::partsListBytes(list);
    partslist::PartsList again;
    if (!partslist::parsePartsList(once, again, asker)) std::abort();
    if (partslist::partsListBytes(again) != once) std::abort();
    return 0;
}
