#pragma once
// The material table "material.rdb": one MaterialRecord per line, eight TAB-separated cells, no header
// and no row number. Materials are numbered 1, 2, … in file order (index + 1 in the vector).
//
// Reading keeps the loaded table when the file is missing (message 119), malformed (message 128) or holds
// no material, and turns a "-" in the two moduli and the expansion coefficient into "0". The table holds
// at most kMaxMaterials materials; of a longer file the first ones are loaded and message 120 tells the
// user how many the file holds. Writing trims every cell of leading and trailing blanks and writes "-"
// for an empty cell.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::storage {

struct MaterialRecord {
    static constexpr int kBez1 = 0;   // designation
    static constexpr int kBez2 = 1;   // further designations, line breaks stored as " | "
    static constexpr int kRho = 2;    // density, kg/dm³
    static constexpr int kIcoId = 3;  // material class 1..7
    static constexpr int kEmodul = 4; // modulus of elasticity, N/mm²
    static constexpr int kGmodul = 5; // shear modulus, N/mm²
    static constexpr int kBem = 6;    // remarks, line breaks stored as " | "
    static constexpr int kWKoeff = 7; // linear thermal expansion coefficient, 1/K
    static constexpr int kFieldCount = 8;

    std::array<std::string, kFieldCount> cells;

    std::string& operator[](int field) { return cells[static_cast<std::size_t>(field)]; }
    const std::string& operator[](int field) const { return cells[static_cast<std::size_t>(field)]; }
    bool operator==(const MaterialRecord&) const = default;
};

// The materials of a family are full copies of material records, taken when they were added.
using FamilyMaterial = MaterialRecord;

// The capacity of the material table.
inline constexpr int kMaxMaterials = 1999;

// Reads the material table. Missing or unreadable file: message 119, `table` unchanged, false. A line with
// more than 99 TABs anywhere in the file: message 128 (DataSetReadError::TooManySeparators), `table`
// unchanged, false. A file without any material leaves `table` unchanged too (and returns true). More
// than kMaxMaterials materials: the first kMaxMaterials are taken and message 120 names the number in the
// file (true). Empty lines are skipped; cells beyond the eighth are ignored, missing ones are empty.
// `materialsInFile`, when given, receives the number of materials the file holds (more than the table
// when it was cut).
bool readMaterialTable(const std::filesystem::path& path, std::vector<MaterialRecord>& table,
                       base::Asker& asker, std::size_t* materialsInFile = nullptr);
// The same on the file's bytes already in memory.
bool parseMaterialTable(std::string_view bytes, std::vector<MaterialRecord>& table, base::Asker& asker);

// Writes all materials, replacing the file safely. False (old file unchanged) when it could not be written.
bool writeMaterialTable(const std::filesystem::path& path, const std::vector<MaterialRecord>& table,
                        std::string* error = nullptr);
// The bytes the writer produces.
std::string materialTableBytes(const std::vector<MaterialRecord>& table);

} // namespace ponderix::storage
