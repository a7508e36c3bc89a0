#include "partslist/PartsList.h"

#include "base/NumberText.h"

namespace ponderix::partslist {

namespace {

constexpr std::array<std::string_view, kFieldCount> kFieldKeys = {
    "id",       "pos",        "stck",     "sachnr",   "benennung",  "hauswahl", "auswahl",      "matico",
    "matbez",   "rho",        "mass1",    "unit1",    "unittyp1",   "mass2",    "unit2",        "unittyp2",
    "mass3",    "unit3",      "unittyp3", "mass4",    "unit4",      "unittyp4", "mass5",        "unit5",
    "unittyp5", "mass6",      "unit6",    "unittyp6", "mass7",      "unit7",    "unittyp7",     "mass8",
    "unit8",    "unittyp8",   "erp",      "ve",       "me",         "price",    "priceunittyp", "pe",
    "bem",      "auswahlbez", "hg_ico",   "ae",       "surface_ico"};

} // namespace

std::string_view fieldKey(int number) {
    return number >= 0 && number < kFieldCount ? kFieldKeys[static_cast<std::size_t>(number)] : "";
}

int PartsListEntry::category() const {
    return base::readInteger((*this)[field::kHauswahl]);
}

double PartsListEntry::quantity() const {
    return base::readNumber((*this)[field::kStck]);
}

std::string PartsList::fileName() const {
    const auto slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

PartsListEntry* PartsList::entry(int number) {
    return number >= 1 && number <= count() ? &entries[static_cast<std::size_t>(number - 1)] : nullptr;
}

const PartsListEntry* PartsList::entry(int number) const {
    return number >= 1 && number <= count() ? &entries[static_cast<std::size_t>(number - 1)] : nullptr;
}

PartsList PartsList::newList(std::string_view userName) {
    PartsList list;
    list.projectLine(ProjectLine::PersonInCharge) = std::string(userName);
    return list;
}

int PartsList::append(PartsListEntry entry) {
    if (full()) return 0;
    entry[field::kId] = std::to_string(count() + 1);
    entries.push_back(std::move(entry));
    return count();
}

void PartsList::renumber() {
    for (int k = 1; k <= count(); ++k)
        entries[static_cast<std::size_t>(k - 1)][field::kId] = std::to_string(k);
}

} // namespace ponderix::partslist
