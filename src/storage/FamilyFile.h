#pragma once
// Family files ("s_profile.rdb", "s_sheets.rdb", "c_profile.rdb", "c_sheets.rdb", "c_parts.rdb") and the
// picture lists of the user-defined categories ("c_profile_gfx.txt", "c_sheets_gfx.txt",
// "c_parts_gfx.txt").
//
// A family file is positional: a header line (header text, TAB, number of families F), then F blocks of
//   id line, designation line, short designation line (each taken whole, TABs included),
//   "-Mat" TAB M, M lines "M<n>" TAB <8 material cells>,
//   "-Typ" TAB S, S×M combination lines of 19 cells (size-major),
//   "-Geo" TAB K, four lines of K cells (codes, names, symbols, units of the information columns),
//   S size lines of K cells.
// Counts are the text after the last TAB of their line. Reading a file clears the family list first and
// keeps the families read completely when it stops early. Reading normalises `pco_aktiv` of the
// profiles and sheets; writing normalises `basicpriceunit_nr` (and for standard profiles `bem` and
// `pco_aktiv`) and otherwise writes every cell as held.
//
// A picture list holds two whole lines per family of its family file, in the same order: the path of the
// dimension drawing and the path of the button picture ("-" for none).
//
// Categories are the MainCategory values: 2 standard profiles, 3 standard sheets, 5 user-defined
// profiles, 6 user-defined sheets, 7 user-defined parts. The lists are read into in place: the strings
// of a list that is read again keep their storage, so re-reading a large category allocates nothing.

#include "storage/MaterialFile.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::storage {

class SafeFileWriter;

// Capacities of a family.
inline constexpr int kMaxFamilyMaterials = 12;
inline constexpr int kMaxInfoColumns = 30; // column 0 (the designation column) included
inline constexpr int kMaxFamilySizes = 1000;

struct InfoColumn {
    std::string code;   // row of the information type table; "0" for column 0
    std::string name;   // column name ("Bez" for column 0)
    std::string symbol; // "-" for none
    std::string unit;   // "-" for no unit
    bool operator==(const InfoColumn&) const = default;
};

// A row of text cells held in one string, the cells joined by TAB as in the file. One allocation per row
// instead of one per cell keeps a category of half a million combinations to about the size of its file
// in memory and lets it load at file speed. A cell never holds a TAB or a line break: set() and
// assignJoined() replace them the way the writers would (a TAB by a blank, a line break by " | "), so
// the joined text is always exactly the row's cells.
class CellRow {
public:
    CellRow() = default;
    CellRow(std::initializer_list<std::string_view> values);

    // Number of cells.
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Cell k ("" beyond the row).
    std::string_view operator[](std::size_t k) const;
    // Sets cell k, growing the row with empty cells when needed.
    void set(std::size_t k, std::string_view text);
    // Grows the row with empty cells or drops the cells from `count` on.
    void resize(std::size_t count);
    // Replaces the row by `count` cells taken from TAB-joined text (UTF-8): cells beyond `count` are
    // dropped, missing ones are empty.
    void assignJoined(std::string_view joined, std::size_t count);
    // The cells joined by TAB.
    std::string_view joined() const { return text_; }

    // Iterates over the cells as string views.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        std::string_view operator*() const;
        const_iterator& operator++();
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        friend class CellRow;
        const_iterator(std::string_view text, std::size_t index, std::size_t offset)
            : text_(text), index_(index), offset_(offset) {}
        std::string_view text_;
        std::size_t index_ = 0;
        std::size_t offset_ = 0; // first byte of cell index_ in text_
    };
    const_iterator begin() const { return {text_, 0, 0}; }
    const_iterator end() const { return {text_, count_, text_.size()}; }

    bool operator==(const CellRow&) const = default;

private:
    std::string text_;
    std::size_t count_ = 0;
};

// One size: cell 0 its designation, cell k the value of information column k (the reader gives it as many
// cells as the family has information columns). Beside its cells a size keeps what each cell reads as, a
// number by base::readNumber's rule, renewed with every change of a cell: a search over the values of
// every size (millions of cells at the capacities) compares numbers instead of reading texts. The numbers
// cost 8 bytes a cell; the cells themselves stay the row as the file holds it.
class SizeRow {
public:
    SizeRow() = default;
    SizeRow(std::initializer_list<std::string_view> values);

    std::size_t size() const { return cells_.size(); }
    bool empty() const { return cells_.empty(); }
    // Cell k ("" beyond the row).
    std::string_view operator[](std::size_t k) const { return cells_[k]; }
    // Cell k as a number (0 beyond the row), the value base::readNumber reads from the cell's text.
    double number(std::size_t k) const { return k < numbers_.size() ? numbers_[k] : 0.0; }
    // The numbers of all cells, one per cell.
    const std::vector<double>& numbers() const { return numbers_; }

    // As CellRow's: set, resize and assignJoined change the cells and their numbers together.
    void set(std::size_t k, std::string_view text);
    void resize(std::size_t count);
    void assignJoined(std::string_view joined, std::size_t count);
    std::string_view joined() const { return cells_.joined(); }
    const CellRow& cells() const { return cells_; }

    CellRow::const_iterator begin() const { return cells_.begin(); }
    CellRow::const_iterator end() const { return cells_.end(); }

    // The numbers follow from the cells.
    bool operator==(const SizeRow& other) const { return cells_ == other.cells_; }

private:
    void readNumbers();

    CellRow cells_;
    std::vector<double> numbers_;
};

// The record of one size in one material: always 19 fields.
class Combination {
public:
    static constexpr int kKtrAktiv = 0;         // "1" active (offered in the size list), "0" inactive
    static constexpr int kBez = 1;              // designation: size designation " - " material name
    static constexpr int kLieferant = 2;        // supplier
    static constexpr int kErp = 3;              // ERP or article number
    static constexpr int kBasicprice = 4;       // base price
    static constexpr int kBasicpriceunitNr = 5; // price unit row the base price refers to
    static constexpr int kKgm = 6;              // kg per metre / per m² / per piece
    static constexpr int kHgw = 7;              // commercial mass per metre
    static constexpr int kLlMin = 8;            // minimum stock length, mm
    static constexpr int kZSchnitt = 9;         // allowance per cut, mm
    static constexpr int kZEnde = 10;           // allowance per profile end, mm
    static constexpr int kTSchnitt = 11;        // cutting time per cut, s
    static constexpr int kPSchnitt = 12;        // cost per cut
    static constexpr int kBem = 13;             // remarks, line breaks stored as " | "
    static constexpr int kPcoAktiv = 14;        // "1": takes part in cut optimisation
    static constexpr int kDatumGp = 15;         // date of the last base price change
    static constexpr int kFav = 16;             // "1": favourite
    static constexpr int kLlCheck = 17;         // delivery length flags, five "1"/"0"
    static constexpr int kLlUser = 18;          // user-defined delivery length, mm
    static constexpr int kFieldCount = 19;

    Combination() { fields_.resize(kFieldCount); }
    // The fields in order; missing ones are empty, more than 19 are ignored.
    Combination(std::initializer_list<std::string_view> values);

    // Field `field` ("" outside 0..18).
    std::string_view operator[](int field) const {
        return field < 0 ? std::string_view() : fields_[static_cast<std::size_t>(field)];
    }
    // Sets a field (nothing outside 0..18); a TAB becomes a blank and a line break " | ".
    void set(std::size_t field, std::string_view text);
    // Replaces all fields by TAB-joined text, as CellRow::assignJoined does with 19 cells.
    void assignJoined(std::string_view joined) { fields_.assignJoined(joined, kFieldCount); }
    // A combination made from TAB-joined text, as assignJoined() makes it (one allocation).
    static Combination joinedFrom(std::string_view joined) {
        Combination combination(Unfilled{});
        combination.assignJoined(joined);
        return combination;
    }
    // The 19 fields joined by TAB.
    std::string_view joined() const { return fields_.joined(); }

    CellRow::const_iterator begin() const { return fields_.begin(); }
    CellRow::const_iterator end() const { return fields_.end(); }

    bool operator==(const Combination&) const = default;

private:
    struct Unfilled {};
    explicit Combination(Unfilled) {}

    CellRow fields_;
};

struct FamilyRecord {
    std::string id; // decimal number, unique within the category
    std::string designation;
    std::string shortDesignation;
    std::string drawingPath; // user-defined categories; "-" or empty: none
    std::string buttonPath;
    std::vector<FamilyMaterial> materials;
    std::vector<InfoColumn> infoColumns; // column 0 included
    std::vector<SizeRow> sizes;
    std::vector<Combination> combinations; // size-major: index size × materials + material

    std::size_t combinationIndex(std::size_t size, std::size_t material) const {
        return size * materials.size() + material;
    }
    // The combination of a size and a material, nullptr when either is out of range.
    Combination* combination(std::size_t size, std::size_t material);
    const Combination* combination(std::size_t size, std::size_t material) const;

    bool operator==(const FamilyRecord&) const = default;
};

// Categories 2, 3, 5, 6 and 7 have a family file; 5, 6 and 7 also a picture list.
bool hasFamilyFile(int category);
bool hasPictureFile(int category);
// "KTR070-SProfile", "KTR070-SSheets", "KTR070-CProfile", "KTR070-CSheets", "KTR070-CParts"; "" otherwise.
std::string_view familyHeaderText(int category);
// Number of family buttons of the category: 32, 18, 40, 40, 40 (0 for the others).
int familyCapacity(int category);

// Reads a family file into `families` (cleared first). Returns true when the whole file was read without
// a message. Missing or unreadable file: message 109 with the path; malformed file (reading past its end,
// more families than the category holds, a family beyond 12 materials, 30 columns or 1000 sizes, a line
// with more than 99 TABs): message 128 with a DataSetReadError code, the families before the faulty one
// stay loaded.
bool readFamilyFile(const std::filesystem::path& path, int category, std::vector<FamilyRecord>& families,
                    base::Asker& asker);
// The same on the file's bytes already in memory.
bool parseFamilyFile(std::string_view bytes, int category, std::vector<FamilyRecord>& families,
                     base::Asker& asker);

// Writes the family file of `category`, leaving out family `removedFamily` (an index; -1 for none).
// Refuses (false, file untouched) a list that the reader would refuse: more families than the category
// holds or a family beyond the capacities above. False also when the file could not be written; the old
// file then stays. Combination cells are normalised on the way out; all other cells are written as held.
bool writeFamilyFile(const std::filesystem::path& path, int category,
                     const std::vector<FamilyRecord>& families, int removedFamily = -1,
                     std::string* error = nullptr);
// The bytes the writer produces ("" when it would refuse the list; `error` then says why).
std::string familyFileBytes(int category, const std::vector<FamilyRecord>& families, int removedFamily = -1,
                            std::string* error = nullptr);

// Reads the picture paths of `families` (in order, two whole lines each) from a picture list; all paths
// are cleared first. Missing file: message 109 with the path; an empty file (0 bytes) leaves every family
// without pictures; a file that ends early: message 128 (DataSetReadError::PastEnd), the paths read so
// far stay.
bool readFamilyPictureFile(const std::filesystem::path& path, std::vector<FamilyRecord>& families,
                           base::Asker& asker);
bool parseFamilyPictureFile(std::string_view bytes, std::vector<FamilyRecord>& families, base::Asker& asker);

// Writes two lines per family ("-" for an empty path), leaving out family `removedFamily`.
bool writeFamilyPictureFile(const std::filesystem::path& path, const std::vector<FamilyRecord>& families,
                            int removedFamily = -1, std::string* error = nullptr);
std::string familyPictureFileBytes(const std::vector<FamilyRecord>& families, int removedFamily = -1);

// The writers' text streamed into an open SafeFileWriter that the caller commits, so that a family file
// and its picture list can be written completely before either replaces its old file. streamFamilyFile
// returns false (writing nothing) when writeFamilyFile would refuse the list.
bool streamFamilyFile(SafeFileWriter& writer, int category, const std::vector<FamilyRecord>& families,
                      int removedFamily = -1, std::string* error = nullptr);
void streamFamilyPictureFile(SafeFileWriter& writer, const std::vector<FamilyRecord>& families,
                             int removedFamily = -1);

} // namespace ponderix::storage
