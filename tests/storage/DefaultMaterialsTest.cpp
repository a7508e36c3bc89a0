// The default material table of the installation (rdx/9b.rdx), read with the material table reader: its
// encoding and layout, the classes, and whether the handbook values are physically consistent — a density
// that fits the material class, elastic constants with a sensible Poisson ratio, expansion coefficients
// stored in 1/K — and that the table survives the import's read → write → read unchanged.

#include "base/NumberText.h"
#include "storage/MaterialFile.h"
#include "storage/SafeFile.h"
#include "support/ScriptedAsker.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ponderix::storage {
namespace {

using base::readNumber;

std::filesystem::path defaultTablePath() {
    return std::filesystem::path(PONDERIX_SOURCE_DIR) / "data" / "rdx" / "9b.rdx";
}

class DefaultMaterialsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(readMaterialTable(defaultTablePath(), table, asker));
        ASSERT_TRUE(asker.messages().empty());
    }

    const MaterialRecord* find(const std::string& name) const {
        const auto it = std::find_if(table.begin(), table.end(), [&](const MaterialRecord& r) {
            return r[MaterialRecord::kBez1] == name;
        });
        return it == table.end() ? nullptr : &*it;
    }

    static int materialClass(const MaterialRecord& r) {
        return static_cast<int>(base::readNumber(r[MaterialRecord::kIcoId]));
    }
    // Classes 1 to 4 and 7 are metals; 5 (plastics) and 6 (wood, minerals and others) are the classes for
    // which the material editor keeps no moduli and no expansion coefficient.
    static bool isMetalClass(int cls) { return cls <= 4 || cls == 7; }
    static double rho(const MaterialRecord& r) { return base::readNumber(r[MaterialRecord::kRho]); }
    static double emodul(const MaterialRecord& r) { return base::readNumber(r[MaterialRecord::kEmodul]); }
    static double gmodul(const MaterialRecord& r) { return base::readNumber(r[MaterialRecord::kGmodul]); }
    static double alpha(const MaterialRecord& r) { return base::readNumber(r[MaterialRecord::kWKoeff]); }

    test::ScriptedAsker asker;
    std::vector<MaterialRecord> table;
};

// A plain decimal with "." (no comma, no exponent, no unit), as the table's numeric cells are written.
bool isPlainDecimal(const std::string& text) {
    if (text.empty() || std::count(text.begin(), text.end(), '.') > 1 || text.front() == '.' ||
        text.back() == '.')
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.'; });
}

TEST(DefaultMaterialsFileTest, IsWindows1252WithCrLfAndEightCellsPerLine) {
    std::string bytes;
    ASSERT_EQ(readWholeFile(defaultTablePath(), bytes), ReadStatus::Ok);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    int lines = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        ASSERT_NE(end, std::string::npos) << "last line without line end";
        ASSERT_GT(end, start) << "lone LF at byte " << end;
        ASSERT_EQ(bytes[end - 1], '\r') << "LF without CR at byte " << end;
        const std::string line = bytes.substr(start, end - 1 - start);
        ++lines;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 7) << "line " << lines << ": " << line;
        EXPECT_EQ(line.find('\r'), std::string::npos) << "line " << lines;
        EXPECT_FALSE(line.empty()) << "line " << lines;
        start = end + 1;
    }
    EXPECT_GE(lines, 150);

    // Umlauts and the degree sign are single Windows-1252 bytes, not UTF-8 sequences.
    EXPECT_NE(bytes.find("L\xE4rche"), std::string::npos);
    EXPECT_NE(bytes.find("20 \xB0"
                         "C"),
              std::string::npos);
    EXPECT_EQ(bytes.find("\xC3\xA4"), std::string::npos);
    EXPECT_EQ(bytes.find("\xC2\xB0"), std::string::npos);
}

TEST_F(DefaultMaterialsTest, HoldsAtLeast150MaterialsWithEveryCellFilled) {
    EXPECT_GE(table.size(), 150u);
    EXPECT_LE(table.size(), 1999u); // the capacity of the material table
    for (const auto& r : table) {
        for (int field = 0; field < MaterialRecord::kFieldCount; ++field) {
            EXPECT_FALSE(r[field].empty()) << r[MaterialRecord::kBez1] << " field " << field;
            EXPECT_EQ(r[field].find('\t'), std::string::npos);
        }
        // No running number in front of the name: the first cell is the designation itself.
        EXPECT_FALSE(isPlainDecimal(r[MaterialRecord::kBez1])) << r[MaterialRecord::kBez1];
        for (int field : {MaterialRecord::kRho, MaterialRecord::kIcoId, MaterialRecord::kEmodul,
                          MaterialRecord::kGmodul, MaterialRecord::kWKoeff})
            EXPECT_TRUE(isPlainDecimal(r[field]))
                << r[MaterialRecord::kBez1] << " field " << field << ": " << r[field];
    }
    // Multi-line cells use the " | " line break of the table files; umlauts arrive as UTF-8.
    const auto* larch = find("Larch");
    ASSERT_NE(larch, nullptr);
    EXPECT_EQ((*larch)[MaterialRecord::kBez2], "L\xC3\xA4rche | Larix decidua");
    // A "-" in the moduli and the expansion coefficient reads as "0".
    EXPECT_EQ((*larch)[MaterialRecord::kEmodul], "0");
    EXPECT_EQ((*larch)[MaterialRecord::kGmodul], "0");
    EXPECT_EQ((*larch)[MaterialRecord::kWKoeff], "0");
}

TEST_F(DefaultMaterialsTest, AllSevenClassesArePresentAndTheFileIsOrderedByClass) {
    std::map<int, int> perClass;
    int previous = 1;
    for (const auto& r : table) {
        const int cls = materialClass(r);
        ASSERT_TRUE(cls >= 1 && cls <= 7) << r[MaterialRecord::kBez1] << ": " << r[MaterialRecord::kIcoId];
        EXPECT_EQ(r[MaterialRecord::kIcoId], std::to_string(cls)) << r[MaterialRecord::kBez1];
        EXPECT_GE(cls, previous) << r[MaterialRecord::kBez1] << " breaks the class order";
        previous = cls;
        ++perClass[cls];
    }
    for (int cls = 1; cls <= 7; ++cls)
        EXPECT_GE(perClass[cls], 10) << "class " << cls;
}

TEST_F(DefaultMaterialsTest, NamesAreUniqueIgnoringCase) {
    std::set<std::string> names;
    for (const auto& r : table) {
        std::string key = r[MaterialRecord::kBez1];
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_TRUE(names.insert(key).second) << "duplicate: " << r[MaterialRecord::kBez1];
    }
}

TEST_F(DefaultMaterialsTest, DensitiesArePlausibleForTheirClass) {
    struct Range {
        double low, high;
    };
    // Steels 7.7 to 8.1 (ferritic and martensitic 7.7, austenitic up to 8.0); cast iron from 7.0 (grey
    // iron) to 7.85 (cast steel); light metals from magnesium to titanium; plastics from polypropylene to
    // PTFE; wood, minerals and others from light timber to glass and stone; copper alloys and heavy metals
    // from zinc up to tungsten.
    const std::map<int, Range> ranges = {{1, {7.7, 8.1}}, {2, {7.7, 8.1}}, {3, {7.0, 7.9}}, {4, {1.7, 4.6}},
                                         {5, {0.8, 2.3}}, {6, {0.3, 3.0}}, {7, {7.0, 19.5}}};
    for (const auto& r : table) {
        const double density = rho(r);
        const auto& range = ranges.at(materialClass(r));
        EXPECT_GE(density, range.low) << r[MaterialRecord::kBez1];
        EXPECT_LE(density, range.high) << r[MaterialRecord::kBez1];
        const std::string& name = r[MaterialRecord::kBez1];
        if (name.rfind("EN AW-", 0) == 0 || name.rfind("EN AC-", 0) == 0) {
            EXPECT_GE(density, 2.5) << name;
            EXPECT_LE(density, 2.9) << name;
        }
    }
}

TEST_F(DefaultMaterialsTest, MetalsAndPlasticsHaveConsistentElasticConstants) {
    for (const auto& r : table) {
        const int cls = materialClass(r);
        const std::string& name = r[MaterialRecord::kBez1];
        const double e = emodul(r);
        const double g = gmodul(r);
        if (cls == 6) {
            // Wood and minerals: given together or not at all.
            EXPECT_EQ(e > 0, g > 0) << name;
            if (e > 0) {
                EXPECT_LT(g, e) << name;
            }
            continue;
        }
        ASSERT_GT(e, 0) << name;
        ASSERT_GT(g, 0) << name;
        EXPECT_LT(g, e) << name;
        if (isMetalClass(cls)) {
            // Isotropic metal: E = 2 G (1 + ν) with Poisson's ratio between 0.2 and 0.45.
            const double poisson = e / (2 * g) - 1;
            EXPECT_GE(poisson, 0.2) << name << " E " << e << " G " << g;
            EXPECT_LE(poisson, 0.45) << name << " E " << e << " G " << g;
            EXPECT_GE(e, 10000) << name;  // from lead (16000) …
            EXPECT_LE(e, 450000) << name; // … to tungsten (411000)
        } else {
            EXPECT_GE(e, 100) << name;   // soft polyethylene …
            EXPECT_LE(e, 20000) << name; // … to glass-fibre reinforced polyamide
        }
    }
}

TEST_F(DefaultMaterialsTest, ExpansionCoefficientsAreStoredInPerKelvinAndPlausible) {
    for (const auto& r : table) {
        const int cls = materialClass(r);
        const std::string& name = r[MaterialRecord::kBez1];
        const double a = alpha(r);
        if (isMetalClass(cls)) {
            // Every metal has one: tungsten 4.5e-6 up to zinc 30e-6.
            EXPECT_GE(a, 1e-6) << name;
            EXPECT_LE(a, 4e-5) << name;
        } else if (a != 0) {
            // Plastics 4e-5 (PEEK) to 2e-4 (polyethylene); minerals from fused silica (0.5e-6) to 1.2e-5.
            EXPECT_GE(a, cls == 5 ? 1e-5 : 1e-7) << name;
            EXPECT_LE(a, cls == 5 ? 3e-4 : 1.2e-5) << name;
        }
    }
    // Every unfilled plastic has a coefficient; only the fibre-reinforced grade depends on orientation.
    for (const auto& r : table) {
        if (materialClass(r) == 5 && r[MaterialRecord::kBez1].find("GF") == std::string::npos) {
            EXPECT_GT(alpha(r), 0) << r[MaterialRecord::kBez1];
        }
    }
}

TEST_F(DefaultMaterialsTest, KeyMaterialsCarryTheirHandbookValues) {
    struct Expected {
        const char* name;
        int cls;
        double rho, e, g, alpha;
    };
    // EN 1993-1-1 for structural steel, EN 10088-1 for stainless steel (G with ν = 0.3), EN 1563 for
    // ductile iron, Aluminum Association / ASM for aluminium, DKI for brass, cast nylon data dry, EN 338
    // for timber. The classes put brass among the metals and the plastic and the timber into the two
    // classes whose records the material editor keeps without moduli.
    const Expected expected[] = {
        {"1.0038 S235JR", 1, 7.85, 210000, 81000, 12e-6},
        {"1.0577 S355J2", 1, 7.85, 210000, 81000, 12e-6},
        {"1.4301 X5CrNi18-10", 2, 7.90, 200000, 76900, 16e-6},
        {"1.4404 X2CrNiMo17-12-2", 2, 8.00, 200000, 76900, 16e-6},
        {"EN-GJS-400-15", 3, 7.10, 169000, 66300, 12.5e-6},
        {"EN AW-6060 AlMgSi", 4, 2.70, 69000, 25800, 23.4e-6},
        {"EN AW-7075 AlZn5,5MgCu", 4, 2.81, 72000, 26900, 23.6e-6},
        {"PA6", 5, 1.14, 3000, 1080, 80e-6},
        {"Timber C24", 6, 0.42, 11000, 690, 0},
        {"CW614N CuZn39Pb3", 7, 8.47, 96000, 35600, 20.9e-6},
    };
    for (const auto& x : expected) {
        const auto* r = find(x.name);
        ASSERT_NE(r, nullptr) << x.name;
        EXPECT_EQ(materialClass(*r), x.cls) << x.name;
        EXPECT_DOUBLE_EQ(rho(*r), x.rho) << x.name;
        EXPECT_DOUBLE_EQ(emodul(*r), x.e) << x.name;
        EXPECT_DOUBLE_EQ(gmodul(*r), x.g) << x.name;
        EXPECT_NEAR(alpha(*r), x.alpha, 1e-12) << x.name;
    }
    // Grey iron takes the middle of the modulus range EN 1561 gives for the grade (103 to 118 kN/mm²).
    const auto* gjl250 = find("EN-GJL-250");
    ASSERT_NE(gjl250, nullptr);
    EXPECT_GE(emodul(*gjl250), 103000);
    EXPECT_LE(emodul(*gjl250), 118000);
    EXPECT_DOUBLE_EQ(rho(*gjl250), 7.20);

    // A 1 m bar of S235JR warmed by 50 K grows by 0.6 mm, as the thermal expansion calculator computes.
    EXPECT_NEAR(1000.0 * alpha(*find("1.0038 S235JR")) * 50.0, 0.6, 1e-12);
}

TEST_F(DefaultMaterialsTest, SurvivesReadWriteReadUnchanged) {
    test::TempDir dir;
    const auto copy = dir / "material.rdb";
    ASSERT_TRUE(writeMaterialTable(copy, table));

    std::vector<MaterialRecord> reread;
    ASSERT_TRUE(readMaterialTable(copy, reread, asker));
    EXPECT_TRUE(asker.messages().empty());
    ASSERT_EQ(reread.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(reread[i], table[i]) << "material " << i + 1 << " " << table[i][MaterialRecord::kBez1];

    // Writing the re-read table gives the same bytes again: the import's copy is stable.
    EXPECT_EQ(materialTableBytes(reread), test::TempDir::read(copy));
}

} // namespace
} // namespace ponderix::storage
