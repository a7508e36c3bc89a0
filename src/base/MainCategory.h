#pragma once
// The eight body categories and what sets them apart, in one table.
//
// The category number is stored in parts-list files and in the family files, so the numbers are fixed.
// Three categories compute their geometry from formulas and take their entries, names and result lines
// from a body description file; the other five take sizes, materials and masses from the family tables
// of the data folder. Every rule that depends on the kind of category asks `traitsOf` instead of
// repeating category numbers.

#include <array>
#include <string_view>

namespace ponderix::base {

inline constexpr int kCategoryCount = 8;

enum MainCategory : int {
    kPrismatic = 0,        // prismatic bodies: a cross-section times a length
    kSolid = 1,            // solid bodies
    kStandardProfiles = 2, // standard profiles
    kStandardSheets = 3,   // standard sheets
    kExtra = 4,            // extra bodies: given by volume, mass per length or area, or mass
    kCustomProfiles = 5,   // profiles defined with the wizard
    kCustomSheets = 6,     // sheets defined with the wizard
    kCustomParts = 7,      // parts defined with the wizard
};

// What entry 7 of a table category holds (entry 8 is always the mass).
enum class TableEntry { None, Length, Area };

struct CategoryTraits {
    bool valid = false;       // false only for numbers outside 0..7
    bool formula = false;     // geometry from the formula modules, else from the family tables
    bool userDefined = false; // families defined with the wizard, with a picture list
    bool surfaceView = false; // the surface results and the surface switch are offered (not for extra bodies)
    TableEntry tableEntry = TableEntry::None;
    bool recalculatesOnLeave = false;   // leaving an entry recalculates (profiles and sheets)
    bool hasSizeList = false;           // the size drop-down of the families
    bool familyMaterials = false;       // the material list offers the family's materials
    bool commercialWeight = false;      // the commercial mass per metre can be chosen
    std::string_view descriptionFile{}; // body description file of the language folder, or ""
    std::string_view familyFile{};      // data-set file of the data folder, or ""
    std::string_view pictureFile{};     // picture list of the data folder, or ""
    std::string_view familyHeader{};    // first line of the family file
    int familyCapacity = 0;             // families the category holds
    int idCounterSlot = -1;             // line of the id counter file that numbers its families
};

inline constexpr std::array<CategoryTraits, kCategoryCount> kCategoryTraits{{
    {.valid = true, .formula = true, .surfaceView = true, .descriptionFile = "trans.txt"},
    {.valid = true, .formula = true, .surfaceView = true, .descriptionFile = "solid.txt"},
    {.valid = true,
     .surfaceView = true,
     .tableEntry = TableEntry::Length,
     .recalculatesOnLeave = true,
     .hasSizeList = true,
     .familyMaterials = true,
     .commercialWeight = true,
     .familyFile = "s_profile.rdb",
     .familyHeader = "KTR070-SProfile",
     .familyCapacity = 32,
     .idCounterSlot = 0},
    {.valid = true,
     .surfaceView = true,
     .tableEntry = TableEntry::Area,
     .recalculatesOnLeave = true,
     .hasSizeList = true,
     .familyMaterials = true,
     .familyFile = "s_sheets.rdb",
     .familyHeader = "KTR070-SSheets",
     .familyCapacity = 18,
     .idCounterSlot = 1},
    {.valid = true, .formula = true, .descriptionFile = "extra.txt"},
    {.valid = true,
     .userDefined = true,
     .surfaceView = true,
     .tableEntry = TableEntry::Length,
     .recalculatesOnLeave = true,
     .hasSizeList = true,
     .familyMaterials = true,
     .commercialWeight = true,
     .familyFile = "c_profile.rdb",
     .pictureFile = "c_profile_gfx.txt",
     .familyHeader = "KTR070-CProfile",
     .familyCapacity = 40,
     .idCounterSlot = 2},
    {.valid = true,
     .userDefined = true,
     .surfaceView = true,
     .tableEntry = TableEntry::Area,
     .recalculatesOnLeave = true,
     .hasSizeList = true,
     .familyMaterials = true,
     .familyFile = "c_sheets.rdb",
     .pictureFile = "c_sheets_gfx.txt",
     .familyHeader = "KTR070-CSheets",
     .familyCapacity = 40,
     .idCounterSlot = 3},
    {.valid = true,
     .userDefined = true,
     .surfaceView = true,
     .hasSizeList = true,
     .familyFile = "c_parts.rdb",
     .pictureFile = "c_parts_gfx.txt",
     .familyHeader = "KTR070-CParts",
     .familyCapacity = 40,
     .idCounterSlot = 4},
}};

inline constexpr CategoryTraits kNoCategory{};

// The traits of `category`; a number outside 0..7 has none (valid false, everything off).
constexpr const CategoryTraits& traitsOf(int category) {
    return category >= 0 && category < kCategoryCount ? kCategoryTraits[static_cast<std::size_t>(category)]
                                                      : kNoCategory;
}

// The categories whose bodies come from family tables, in number order.
inline constexpr std::array<int, 5> kTableCategories{kStandardProfiles, kStandardSheets, kCustomProfiles,
                                                     kCustomSheets, kCustomParts};

} // namespace ponderix::base
