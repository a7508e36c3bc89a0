// The installation's default data, loaded with the program's own readers: the family files with their
// picture lists and the families' drawings and button pictures, the id counters, the exchange-rate table, the
// information and value type tables, the area calculator's figure descriptions and the default settings file.
// Masses and section values are checked against independent geometry where the data were derived from
// geometry.

#include "app/Folders.h"
#include "app/Settings.h"
#include "base/NumberText.h"
#include "engine/BodyDescription.h"
#include "engine/DrawingFile.h"
#include "storage/DataSetFiles.h"
#include "storage/FamilyFile.h"
#include "storage/IdCounters.h"
#include "storage/MaterialFile.h"
#include "storage/SafeFile.h"
#include "storage/TableFile.h"
#include "storage/UnitTableFile.h"
#include "support/PolygonSection.h"
#include "support/ScriptedAsker.h"
#include "support/TempDir.h"
#include "units/UnitTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace ponderix;
namespace fs = std::filesystem;
using storage::Combination;
using storage::FamilyRecord;

namespace {

const fs::path kData = fs::path(PONDERIX_SOURCE_DIR) / "data";
const fs::path kRdx = kData / "rdx";
constexpr double kSteelDensity = 7.85; // kg/dm³

struct FamilySource {
    int category;
    const char* file;
    const char* pictures; // nullptr: the category has no picture list
};

// The five family files in the order of the default data import.
const std::vector<FamilySource> kFamilySources = {{2, "0b.rdx", nullptr},
                                                  {3, "1b.rdx", nullptr},
                                                  {5, "3.rdx", "3a.rdx"},
                                                  {6, "4.rdx", "4a.rdx"},
                                                  {7, "5.rdx", "5a.rdx"}};

double number(std::string_view text) {
    return base::readNumber(text);
}

std::vector<FamilyRecord> loadFamilies(const std::string& file, int category) {
    test::ScriptedAsker asker;
    std::vector<FamilyRecord> families;
    EXPECT_TRUE(storage::readFamilyFile(kRdx / file, category, families, asker)) << file;
    EXPECT_TRUE(asker.messages().empty()) << file;
    return families;
}

std::vector<storage::MaterialRecord> loadMaterials() {
    test::ScriptedAsker asker;
    std::vector<storage::MaterialRecord> materials;
    EXPECT_TRUE(storage::readMaterialTable(kRdx / "9b.rdx", materials, asker));
    return materials;
}

// Index of the first information column with `code` in the family; -1 when it has none.
int columnOf(const FamilyRecord& family, std::string_view code) {
    for (std::size_t k = 0; k < family.infoColumns.size(); ++k)
        if (family.infoColumns[k].code == code) return static_cast<int>(k);
    return -1;
}

// Index of the information column with `symbol`; -1 when it has none.
int columnWithSymbol(const FamilyRecord& family, std::string_view symbol) {
    for (std::size_t k = 0; k < family.infoColumns.size(); ++k)
        if (family.infoColumns[k].symbol == symbol) return static_cast<int>(k);
    return -1;
}

double value(const FamilyRecord& family, std::size_t size, int column) {
    EXPECT_GE(column, 0) << family.designation;
    if (column < 0) return 0.0;
    return number(family.sizes[size][static_cast<std::size_t>(column)]);
}

double value(const FamilyRecord& family, std::size_t size, std::string_view code) {
    return value(family, size, columnOf(family, code));
}

double kgm(const FamilyRecord& family, std::size_t size, std::size_t material) {
    return number((*family.combination(size, material))[Combination::kKgm]);
}

const FamilyRecord* familyWithShort(const std::vector<FamilyRecord>& families, std::string_view shortName) {
    for (const FamilyRecord& family : families)
        if (family.shortDesignation == shortName) return &family;
    return nullptr;
}

std::size_t lineCount(const std::string& bytes) {
    std::size_t lines = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
        ++lines;
    return lines;
}

std::string fileBytes(const fs::path& file) {
    std::string bytes;
    EXPECT_EQ(storage::readWholeFile(file, bytes), storage::ReadStatus::Ok) << file;
    return bytes;
}

} // namespace

// ---- family files -------------------------------------------------------------------------------------

TEST(DefaultDataTest, EveryFamilyIsCompleteAndEveryCombinationOffered) {
    const std::vector<storage::MaterialRecord> materialTable = loadMaterials();
    for (const FamilySource& source : kFamilySources) {
        SCOPED_TRACE(source.file);
        const std::vector<FamilyRecord> families = loadFamilies(source.file, source.category);
        ASSERT_GE(families.size(), 1u);
        ASSERT_LE(static_cast<int>(families.size()), storage::familyCapacity(source.category));
        for (std::size_t f = 0; f < families.size(); ++f) {
            const FamilyRecord& family = families[f];
            SCOPED_TRACE(family.designation);
            EXPECT_EQ(family.id, std::to_string(f + 1));
            ASSERT_FALSE(family.materials.empty());
            ASSERT_FALSE(family.sizes.empty());
            ASSERT_EQ(family.combinations.size(), family.sizes.size() * family.materials.size());
            ASSERT_GE(family.infoColumns.size(), 2u);
            EXPECT_EQ(family.infoColumns[0], (storage::InfoColumn{"0", "Bez", "-", "-"}));

            std::set<std::string> designations;
            for (const storage::SizeRow& size : family.sizes) {
                EXPECT_EQ(size.size(), family.infoColumns.size()) << size[0];
                EXPECT_TRUE(designations.insert(std::string(size[0])).second) << "twice: " << size[0];
            }
            for (std::size_t s = 0; s < family.sizes.size(); ++s)
                for (std::size_t m = 0; m < family.materials.size(); ++m) {
                    const Combination& c = *family.combination(s, m);
                    const std::string size(family.sizes[s][0]);
                    EXPECT_EQ(c[Combination::kKtrAktiv], "1") << size;
                    EXPECT_GT(number(c[Combination::kKgm]), 0.0) << size;
                    EXPECT_EQ(c[Combination::kBez],
                              source.category == 7 ? size : size + " - " + family.materials[m][0]);
                }

            if (source.category == 7) {
                // A part's mass is its own: the one material of a parts family is all zeros.
                ASSERT_EQ(family.materials.size(), 1u);
                for (const std::string& cell : family.materials[0].cells)
                    EXPECT_EQ(cell, "0");
            } else if (source.category != 2) {
                // A family's material is a copy of a record of the default material table.
                for (const storage::MaterialRecord& material : family.materials) {
                    const auto found =
                        std::find_if(materialTable.begin(), materialTable.end(),
                                     [&](const storage::MaterialRecord& r) { return r[0] == material[0]; });
                    ASSERT_NE(found, materialTable.end()) << material[0];
                    EXPECT_EQ(*found, material);
                }
            }
        }
    }
}

TEST(DefaultDataTest, PictureListsHoldTwoLinesPerFamily) {
    for (const FamilySource& source : kFamilySources) {
        if (source.pictures == nullptr) continue;
        SCOPED_TRACE(source.pictures);
        std::vector<FamilyRecord> families = loadFamilies(source.file, source.category);
        EXPECT_EQ(lineCount(fileBytes(kRdx / source.pictures)), 2 * families.size());

        test::ScriptedAsker asker;
        EXPECT_TRUE(storage::readFamilyPictureFile(kRdx / source.pictures, families, asker));
        EXPECT_TRUE(asker.messages().empty());
        // The pictures are installed with the program: their paths are relative to the program folder,
        // wherever it lies.
        for (const FamilyRecord& family : families) {
            EXPECT_TRUE(fs::path(family.drawingPath).is_relative()) << family.drawingPath;
            EXPECT_TRUE(fs::path(family.buttonPath).is_relative()) << family.buttonPath;
        }
    }
}

// ---- pictures of the families -------------------------------------------------------------------------

namespace {

// The labels of a dimension drawing: the texts of its <text> elements, where a text that sets its own
// font size is the subscript of the text before it (a "t" with the subscript "w" labels "tw").
std::vector<std::string> drawingLabels(const std::string& svg) {
    static const std::regex text(R"(<text([^>]*)>([^<]*)</text>)");
    std::vector<std::string> labels;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it) {
        const bool subscript = (*it)[1].str().find("font-size") != std::string::npos;
        if (subscript && !labels.empty())
            labels.back() += (*it)[2].str();
        else
            labels.push_back((*it)[2].str());
    }
    return labels;
}

// The columns a drawing labels: the dimensions of the body and the centroid distances.
bool isDrawnColumn(const storage::InfoColumn& column) {
    return column.unit == "mm" || column.code == "27" || column.code == "28";
}

std::string twoDigits(std::size_t n) {
    return std::string(n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

TEST(DefaultDataTest, EveryFamilyHasADrawingOfItsDimensionsAndAButtonPictureOfItsOwn) {
    // The installation tree is the program folder.
    const fs::path program = kData;
    for (const FamilySource& source : kFamilySources) {
        SCOPED_TRACE(source.file);
        std::vector<FamilyRecord> families = loadFamilies(source.file, source.category);
        if (source.pictures != nullptr) {
            test::ScriptedAsker asker;
            ASSERT_TRUE(storage::readFamilyPictureFile(kRdx / source.pictures, families, asker));
        }
        std::set<std::string> buttons;
        for (std::size_t f = 0; f < families.size(); ++f) {
            const FamilyRecord& family = families[f];
            SCOPED_TRACE(family.designation);
            std::optional<fs::path> drawing;
            std::optional<fs::path> button;
            if (source.pictures == nullptr) {
                // standard families: gfx/cc_ff and gfx/buttons/cc_ff.svg by the family's position
                const std::string name =
                    twoDigits(static_cast<std::size_t>(source.category)) + "_" + twoDigits(f);
                drawing = engine::findDrawing(engine::drawingFolder(program), name);
                const fs::path picture = engine::drawingFolder(program) / "buttons" / (name + ".svg");
                if (fs::is_regular_file(picture)) button = picture;
            } else {
                drawing = engine::findFamilyDrawing(program, family.drawingPath);
                button = engine::findFamilyDrawing(program, family.buttonPath);
            }
            ASSERT_TRUE(drawing.has_value());
            ASSERT_TRUE(button.has_value());

            const std::vector<std::string> labels = drawingLabels(fileBytes(*drawing));
            int drawn = 0;
            for (const storage::InfoColumn& column : family.infoColumns) {
                if (!isDrawnColumn(column)) continue;
                ++drawn;
                EXPECT_NE(std::find(labels.begin(), labels.end(), column.symbol), labels.end())
                    << *drawing << " does not label " << column.symbol;
            }
            EXPECT_GT(drawn, 0) << "every family has a dimension to draw";
            EXPECT_TRUE(buttons.insert(fileBytes(*button)).second)
                << *button << " shows another family's picture";
        }
    }
}

TEST(DefaultDataTest, StandardSheetMassIsThicknessTimesDensity) {
    for (const FamilyRecord& family : loadFamilies("1b.rdx", 3)) {
        SCOPED_TRACE(family.designation);
        const int thickness = columnOf(family, "15");
        ASSERT_GT(thickness, 0);
        EXPECT_EQ(family.infoColumns[static_cast<std::size_t>(thickness)].unit, "mm");
        for (std::size_t s = 0; s < family.sizes.size(); ++s)
            for (std::size_t m = 0; m < family.materials.size(); ++m)
                EXPECT_NEAR(kgm(family, s, m), value(family, s, thickness) * number(family.materials[m][2]),
                            1e-9)
                    << family.sizes[s][0] << " " << family.materials[m][0];
    }
}

TEST(DefaultDataTest, PerforatedSheetMassAllowsForTheOpenArea) {
    const std::vector<FamilyRecord> families = loadFamilies("4.rdx", 6);
    for (const char* pattern : {"Rv", "Qg"}) {
        const FamilyRecord* family = familyWithShort(families, pattern);
        ASSERT_NE(family, nullptr) << pattern;
        const int openArea = columnWithSymbol(*family, "A0");
        const int pitch = columnWithSymbol(*family, "p");
        const int hole =
            std::string_view(pattern) == "Rv" ? columnOf(*family, "18") : columnOf(*family, "30");
        for (std::size_t s = 0; s < family->sizes.size(); ++s) {
            SCOPED_TRACE(family->sizes[s][0]);
            const double p = value(*family, s, pitch);
            const double h = value(*family, s, hole);
            // One hole per cell of the pattern: a 60° staggered round-hole pattern repeats on a rhombus of
            // p × p·sin 60°, a square-hole pattern in line on a square p × p.
            const double open =
                std::string_view(pattern) == "Rv"
                    ? (std::numbers::pi / 4 * h * h) / (p * p * std::sin(std::numbers::pi / 3))
                    : (h * h) / (p * p);
            EXPECT_NEAR(value(*family, s, openArea), 100 * open, 0.005);
            for (std::size_t m = 0; m < family->materials.size(); ++m) {
                const double solid = value(*family, s, "15") * number(family->materials[m][2]);
                EXPECT_NEAR(kgm(*family, s, m), solid * (1 - open), 1e-4) << family->materials[m][0];
            }
        }
    }
}

TEST(DefaultDataTest, ExampleProfilesMatchTheirSharpEdgedSections) {
    const std::vector<FamilyRecord> families = loadFamilies("3.rdx", 5);
    ASSERT_EQ(families.size(), 2u);
    for (const FamilyRecord& family : families) {
        for (std::size_t s = 0; s < family.sizes.size(); ++s) {
            SCOPED_TRACE(family.sizes[s][0]);
            test::PolygonSection section;
            double offsetOfCentroid = 0.0; // the tabulated centroid distance, mm
            if (family.shortDesignation == "L") {
                // Equal angle: the outline of both legs, heel at the origin.
                const double a = value(family, s, "30"), t = value(family, s, "16");
                section.addSolid(test::Ring{{0, 0}, {a, 0}, {a, t}, {t, t}, {t, a}, {0, a}});
                offsetOfCentroid = section.centroid().y;
                EXPECT_NEAR(section.centroid().x, offsetOfCentroid, 1e-9);
            } else {
                ASSERT_EQ(family.shortDesignation, "U");
                // Channel: web s × h with flanges of width b at top and bottom, opening to the right.
                const double h = value(family, s, "13"), b = value(family, s, "14"),
                             w = value(family, s, "15");
                section.addSolid(
                    test::Ring{{0, 0}, {b, 0}, {b, w}, {w, w}, {w, h - w}, {b, h - w}, {b, h}, {0, h}});
                offsetOfCentroid = section.centroid().x;
            }
            const double area = section.area(); // mm²
            EXPECT_NEAR(value(family, s, "11") * 100, area, 0.01);
            EXPECT_NEAR(value(family, s, "12") * 1000, section.perimeter(), 0.05);
            EXPECT_NEAR(value(family, s, "27") * 10, offsetOfCentroid, 0.005);
            EXPECT_NEAR(value(family, s, "19") * 1e4, section.ix(), 0.51);  // 4 decimals in cm4
            EXPECT_NEAR(value(family, s, "20") * 1e3, section.wx(), 0.051); // 4 decimals in cm³
            if (const int gyration = columnOf(family, "21"); gyration >= 0) {
                EXPECT_NEAR(value(family, s, gyration) * 10, std::sqrt(section.ix() / area), 0.005);
            }
            const double rho = number(family.materials[0][2]);
            EXPECT_NEAR(kgm(family, s, 0), area * rho / 1000, 1e-4);
            // The commercial mass equals the computed one, so the optimiser may use these profiles.
            EXPECT_EQ((*family.combination(s, 0))[Combination::kHgw],
                      (*family.combination(s, 0))[Combination::kKgm]);
        }
    }
}

TEST(DefaultDataTest, PartMassesLieWithinTheirSolidBounds) {
    const std::vector<FamilyRecord> families = loadFamilies("5.rdx", 7);
    const double steel = kSteelDensity * 1e-6; // kg/mm³
    auto hexagon = [](double acrossFlats) { return std::sqrt(3.0) / 2 * acrossFlats * acrossFlats; };

    // A nut weighs less than its solid hexagonal prism and more than the prism bored through at the
    // nominal diameter (the real bore is the smaller minor diameter).
    const FamilyRecord* nuts = familyWithShort(families, "DIN 934");
    ASSERT_NE(nuts, nullptr);
    for (std::size_t s = 0; s < nuts->sizes.size(); ++s) {
        SCOPED_TRACE(nuts->sizes[s][0]);
        const double d = value(*nuts, s, "18"), sw = value(*nuts, s, "34"), m = value(*nuts, s, "13");
        const double mass = kgm(*nuts, s, 0);
        EXPECT_LT(mass, hexagon(sw) * m * steel);
        EXPECT_GT(mass, (hexagon(sw) - std::numbers::pi / 4 * d * d) * m * steel);
        if (s > 0) {
            EXPECT_GT(mass, kgm(*nuts, s - 1, 0));
        }
    }

    // A screw weighs less than a solid head plus a shank of the nominal diameter, and more than 90 % of
    // the head plus a core of three quarters of the nominal diameter (the minor diameter is larger).
    const FamilyRecord* screws = familyWithShort(families, "DIN 933");
    ASSERT_NE(screws, nullptr);
    const int length = columnWithSymbol(*screws, "l"), head = columnWithSymbol(*screws, "k");
    for (std::size_t s = 0; s < screws->sizes.size(); ++s) {
        SCOPED_TRACE(screws->sizes[s][0]);
        const double d = value(*screws, s, "18"), l = value(*screws, s, length);
        const double sw = value(*screws, s, "34"), k = value(*screws, s, head);
        const double mass = kgm(*screws, s, 0);
        EXPECT_LT(mass, (hexagon(sw) * k + std::numbers::pi / 4 * d * d * l) * steel);
        EXPECT_GT(mass, (0.9 * hexagon(sw) * k + std::numbers::pi / 4 * 0.5625 * d * d * l) * steel);
    }

    // Washers are computed from their nominal dimensions: an annulus d2/d1 of thickness h.
    const FamilyRecord* washers = familyWithShort(families, "ISO 7089");
    ASSERT_NE(washers, nullptr);
    const int inner = columnWithSymbol(*washers, "d1"), outer = columnWithSymbol(*washers, "d2");
    for (std::size_t s = 0; s < washers->sizes.size(); ++s) {
        SCOPED_TRACE(washers->sizes[s][0]);
        test::PolygonSection annulus;
        annulus.addSolid(test::circle(0, 0, value(*washers, s, outer) / 2))
            .addHole(test::circle(0, 0, value(*washers, s, inner) / 2));
        EXPECT_NEAR(kgm(*washers, s, 0), annulus.area() * value(*washers, s, "13") * steel, 1e-6);
    }

    for (const FamilyRecord& family : families)
        for (const Combination& c : family.combinations)
            EXPECT_EQ(c[Combination::kBasicpriceunitNr], "6") << c[Combination::kBez]; // priced per piece
}

// ---- id counters --------------------------------------------------------------------------------------

TEST(DefaultDataTest, IdCountersStandAtTheHighestFamilyIdOfEachCategory) {
    test::ScriptedAsker asker;
    storage::IdCounters counters;
    ASSERT_TRUE(storage::readIdCounters(kRdx / "uidc.rdx", counters, asker));
    EXPECT_TRUE(asker.messages().empty());
    for (const FamilySource& source : kFamilySources) {
        SCOPED_TRACE(source.file);
        const std::vector<FamilyRecord> families = loadFamilies(source.file, source.category);
        int highest = 0;
        for (const FamilyRecord& family : families)
            highest = std::max(highest, static_cast<int>(number(family.id)));
        EXPECT_EQ(counters.values[static_cast<std::size_t>(storage::IdCounters::slotOf(source.category))],
                  highest);
    }
    EXPECT_EQ(storage::idCounterBytes(counters), fileBytes(kRdx / "uidc.rdx"));
}

// ---- exchange rates -----------------------------------------------------------------------------------

TEST(DefaultDataTest, ExchangeRatesListTheCurrenciesOfThePriceUnitsInTheirOrder) {
    test::ScriptedAsker asker;
    units::UnitTable rates(units::UnitKind::Currency);
    ASSERT_TRUE(storage::loadUnitTable(kRdx / "units_priceconv.rdx", rates, asker));
    ASSERT_EQ(rates.rowCount(), 5);
    EXPECT_EQ(rates.unit(1), "EUR");
    EXPECT_EQ(rates.factor(1), 1.0);
    for (int row = 1; row <= rates.rowCount(); ++row) {
        const units::UnitRow& r = rates.row(row);
        SCOPED_TRACE(r.unit);
        EXPECT_GT(r.factor, 0.0);
        EXPECT_EQ(r.rateCode, r.unit); // found under its own code in the reference rates
        // A German short date dd.mm.yyyy.
        ASSERT_EQ(r.date.size(), 10u);
        EXPECT_EQ(r.date[2], '.');
        EXPECT_EQ(r.date[5], '.');
        const double day = number(r.date.substr(0, 2)), month = number(r.date.substr(3, 2));
        EXPECT_TRUE(day >= 1 && day <= 31 && month >= 1 && month <= 12) << r.date;
    }
    // Price unit u belongs to currency row ⌈u / 6⌉: the price units' names start with its code.
    for (const char* language : {"ger", "eng"}) {
        units::UnitTable priceUnits(units::UnitKind::Price);
        ASSERT_TRUE(storage::loadUnitTable(kData / language / "units_price.rdb", priceUnits, asker));
        ASSERT_EQ(priceUnits.rowCount(), 30);
        for (int u = 1; u <= 30; ++u)
            EXPECT_EQ(priceUnits.unit(u).rfind(rates.unit((u + 5) / 6) + "/", 0), 0u)
                << language << " " << priceUnits.unit(u);
    }
    EXPECT_TRUE(asker.messages().empty());
}

// ---- information and value types ----------------------------------------------------------------------

namespace {

// Reads a numbered type table (code, name, symbol, unit), indexed by code.
std::map<int, std::vector<std::string>> typeTable(const fs::path& file) {
    test::ScriptedAsker asker;
    storage::TableFile table;
    EXPECT_TRUE(storage::ReadTableFile(file, '\t', table, asker)) << file;
    EXPECT_TRUE(asker.messages().empty()) << file;
    std::map<int, std::vector<std::string>> rows;
    for (int r = 1; r <= table.rowCount(); ++r) {
        EXPECT_EQ(table.cellCount(r), 4) << file << " row " << r;
        rows[r] = table.rowCells(r);
    }
    return rows;
}

} // namespace

TEST(DefaultDataTest, InformationTypesHaveARowPerCodeWithTheFixedMeanings) {
    std::map<std::string, std::map<int, std::vector<std::string>>> tables;
    for (const char* language : {"ger", "eng"}) {
        SCOPED_TRACE(language);
        const auto rows = typeTable(kData / language / "wiztyp.rdb");
        // Code 0, the designation column, is never offered; rows 1..39 are codes 1..39.
        ASSERT_EQ(rows.size(), 39u);
        for (const auto& [code, cells] : rows) {
            EXPECT_EQ(number(cells[0]), code);
            const bool unused = (code >= 3 && code <= 10) || code >= 37; // 10 is obsolete
            EXPECT_EQ(cells[1] == ".", unused) << "code " << code;
        }
        EXPECT_EQ(rows.at(11)[3], "cm²");
        EXPECT_EQ(rows.at(12)[3], "m²/m");
        tables[language] = rows;
    }
    // Symbols may differ by language, units may not.
    for (int code = 1; code <= 39; ++code)
        EXPECT_EQ(tables["ger"].at(code)[3], tables["eng"].at(code)[3]) << "code " << code;

    // Every information column of the default families has an offered type and, for a predefined type,
    // that type's unit.
    const auto& types = tables["eng"];
    for (const FamilySource& source : kFamilySources)
        for (const FamilyRecord& family : loadFamilies(source.file, source.category))
            for (std::size_t k = 1; k < family.infoColumns.size(); ++k) {
                const storage::InfoColumn& column = family.infoColumns[k];
                SCOPED_TRACE(family.designation + ": " + column.name);
                const int code = static_cast<int>(number(column.code));
                ASSERT_TRUE(types.count(code) == 1) << column.code;
                EXPECT_NE(types.at(code)[1], ".");
                if (code >= 11) {
                    EXPECT_EQ(column.unit, types.at(code)[3]);
                }
            }
}

TEST(DefaultDataTest, ValueTypesNameAllNineSearchGroups) {
    for (const char* language : {"ger", "eng"}) {
        SCOPED_TRACE(language);
        const auto rows = typeTable(kData / language / "vftyp.rdb");
        ASSERT_EQ(rows.size(), 9u);
        for (const auto& [type, cells] : rows) {
            EXPECT_EQ(number(cells[0]), type);
            EXPECT_NE(cells[1], ".");
        }
        EXPECT_EQ(rows.at(1)[3], "cm²");
        EXPECT_EQ(rows.at(2)[3], "m²/m");
    }
}

// ---- area calculator ----------------------------------------------------------------------------------

TEST(DefaultDataTest, AreaCalculatorDescribesTwentyFiguresWithTheirEntries) {
    // Entries per figure, in the order the calculator reads them; angles are typed in degrees (99) and the
    // number of corners has no unit (0).
    const std::vector<std::vector<int>> units = {
        {1, 1},     {1, 1, 1}, {1, 1, 1}, {1, 1},  {1, 1}, {1, 1}, {1},    {1},    {1},       {1, 1},
        {1, 1, 99}, {1},       {1, 1},    {1, 99}, {1},    {1, 1}, {1, 1}, {1, 1}, {0, 1, 1}, {0, 1, 1, 1}};
    const std::vector<std::vector<std::string>> symbols = {{"a", "b"},
                                                           {"a", "b", "s"},
                                                           {"a1", "a2", "h"},
                                                           {"a", "h"},
                                                           {"a", "h"},
                                                           {"s", "a"},
                                                           {"a"},
                                                           {"a"},
                                                           {"d"},
                                                           {"D", "s"},
                                                           {"D", "s", "alpha"},
                                                           {"d"},
                                                           {"d", "h"},
                                                           {"r", "alpha"},
                                                           {"r"},
                                                           {"a", "b"},
                                                           {"a", "b"},
                                                           {"a", "b"},
                                                           {"n", "ri", "ru"},
                                                           {"n", "ri", "ru", "s"}};
    for (const char* language : {"ger", "eng"}) {
        SCOPED_TRACE(language);
        test::ScriptedAsker asker;
        engine::BodyDescription figures;
        ASSERT_TRUE(engine::loadBodyDescription(kData / language / "areacalc.txt", figures, asker));
        EXPECT_EQ(figures.typeCount, 20);
        for (int f = 0; f < 20; ++f) {
            const engine::TypeDescription& figure = figures.type(f);
            SCOPED_TRACE(figure.typeName);
            EXPECT_FALSE(figure.typeName.empty());
            EXPECT_TRUE(figure.results.empty());
            ASSERT_EQ(figure.inputs.size(), units[static_cast<std::size_t>(f)].size()) << "figure " << f;
            for (std::size_t e = 0; e < figure.inputs.size(); ++e) {
                EXPECT_EQ(figure.inputs[e].unitCode, units[static_cast<std::size_t>(f)][e]);
                EXPECT_EQ(figure.inputs[e].symbol, symbols[static_cast<std::size_t>(f)][e]);
                EXPECT_FALSE(figure.inputs[e].description.empty());
            }
        }
        EXPECT_TRUE(figures.type(20).typeName.empty());
    }
}

// ---- settings -----------------------------------------------------------------------------------------

TEST(DefaultDataTest, DefaultSettingsReadBackAndRewriteByteForByte) {
    const fs::path file = kData / "ini" / "Ponderix" / "ktr.ini";
    const std::string bytes = fileBytes(file);
    EXPECT_EQ(lineCount(bytes), 49u);

    // Without any determined folder the empty data and parts-list folders stay empty on rewriting.
    const app::Folders undetermined;
    app::Settings settings;
    ASSERT_TRUE(app::readSettings(file, undetermined, settings));
    EXPECT_EQ(settings.fileVersion, "7000045");
    EXPECT_EQ(settings.runs, 0);
    EXPECT_EQ(settings.language, "ger");
    EXPECT_EQ(settings.decimal, 3);
    EXPECT_EQ(settings.decimal_ac, 3);
    EXPECT_EQ(settings.mode_db, 0);
    EXPECT_EQ(settings.mode_trz, 0);
    EXPECT_TRUE(settings.shared_path.empty());
    EXPECT_TRUE(settings.user_pw.empty());
    EXPECT_EQ(settings.trzsetcopy, std::string(20, '1'));
    EXPECT_EQ(settings.trzsetprint, std::string(19, '1'));
    EXPECT_EQ(app::settingsFileBytes(settings, undetermined), bytes);

    // Parts-list columns: hidden ones 1 twip wide, the four picture columns fixed at 350, the others
    // at least as wide as their minimum.
    const std::set<int> pictures = {8, 35, 39, 44};
    std::set<int> hidden = {1, 6, 7, 47, 48, 53, 54, 55};
    for (int column = 10; column <= 33; ++column)
        hidden.insert(column);
    for (int column = 1; column <= app::kPartsListColumns; ++column) {
        const int width = settings.trz_gcw[static_cast<std::size_t>(column)];
        const int minimum = settings.trz_gcwmin[static_cast<std::size_t>(column)];
        if (hidden.count(column) != 0)
            EXPECT_EQ(width, 1) << column;
        else if (pictures.count(column) != 0)
            EXPECT_TRUE(width == 350 && minimum == 350) << column;
        else
            EXPECT_TRUE(minimum > 1 && width >= minimum) << column;
    }
    for (int column = 1; column <= app::kMaterialColumns; ++column)
        EXPECT_GT(settings.mat_gcw[static_cast<std::size_t>(column)], 0) << column;

    // The favourites are records of the default material table as loaded.
    const std::vector<storage::MaterialRecord> materials = loadMaterials();
    const std::vector<std::string> favourites = {"1.0038 S235JR", "1.0577 S355J2", "1.4301 X5CrNi18-10",
                                                 "EN AW-6060 AlMgSi", "PA6"};
    for (std::size_t slot = 0; slot < favourites.size(); ++slot) {
        const auto found =
            std::find_if(materials.begin(), materials.end(),
                         [&](const storage::MaterialRecord& r) { return r[0] == favourites[slot]; });
        ASSERT_NE(found, materials.end()) << favourites[slot];
        for (int cell = 0; cell < app::kMaterialCells; ++cell)
            EXPECT_EQ(settings.matfav[slot][static_cast<std::size_t>(cell)], (*found)[cell])
                << favourites[slot] << " cell " << cell;
    }
}

// ---- the first-start import ---------------------------------------------------------------------------

TEST(DefaultDataTest, FirstStartImportCopiesEveryDefaultFileUnchanged) {
    test::TempDir folder;
    test::ScriptedAsker asker;
    std::string error;
    ASSERT_TRUE(storage::importDefaultData(kData, folder.path(), asker, &error)) << error;
    EXPECT_TRUE(asker.messages().empty());

    // The targets are normalised copies; the default files are already normal, so they read back alike.
    storage::DataSet data(folder.path());
    for (const FamilySource& source : kFamilySources) {
        SCOPED_TRACE(source.file);
        ASSERT_TRUE(data.loadCategory(source.category, asker));
        std::vector<FamilyRecord> expected = loadFamilies(source.file, source.category);
        if (source.pictures != nullptr)
            storage::readFamilyPictureFile(kRdx / source.pictures, expected, asker);
        EXPECT_EQ(data.families(source.category), expected);
        // The default files are written exactly as the program writes them.
        EXPECT_EQ(fileBytes(data.familyFilePath(source.category)), fileBytes(kRdx / source.file));
        if (source.pictures != nullptr) {
            EXPECT_EQ(fileBytes(data.pictureFilePath(source.category)), fileBytes(kRdx / source.pictures));
        }
    }
    EXPECT_TRUE(asker.messages().empty());
    EXPECT_EQ(fileBytes(data.idCounterPath()), fileBytes(kRdx / "uidc.rdx"));
    EXPECT_EQ(fileBytes(folder / storage::kExchangeRateFileName), fileBytes(kRdx / "units_priceconv.rdx"));
}
