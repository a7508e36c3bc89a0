#include "engine/BodyDescription.h"

#include "support/ScriptedAsker.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

using namespace ponderix;
using engine::BodyDescription;
using engine::parseBodyDescription;

namespace {

const std::filesystem::path kInstalled = std::filesystem::path(PONDERIX_SOURCE_DIR) / "data";

TEST(BodyDescription, ReadsTitleTypesInputsAndResults) {
    const BodyDescription d = parseBodyDescription("Translationskörper\t31\r\n"
                                                   "\r\n"
                                                   "[-- Typ 0 ---\r\n"
                                                   "0\tRechteck-Querschnitt (Quader)\r\n"
                                                   "Input\t3\r\n"
                                                   "Breite\ta\t1\r\n"
                                                   "Höhe\tb\t1\r\n"
                                                   "Winkel\talpha\t99\r\n"
                                                   "Results\t0\r\n"
                                                   "[-- Typ 1 ---\r\n"
                                                   "1\tQuadrat\r\n"
                                                   "Input\t1\r\n"
                                                   "Seite\ta\t1\r\n"
                                                   "Results\t2\r\n"
                                                   "Fläche | des Querschnitts\tA\t20\r\n"
                                                   "Moment\tI\t14\r\n");
    EXPECT_EQ(d.categoryTitle, "Translationskörper");
    EXPECT_EQ(d.typeCount, 31);
    ASSERT_EQ(d.type(0).inputs.size(), 3u); // three inputs and a results count of 0: no result rows
    EXPECT_TRUE(d.type(0).results.empty());
    EXPECT_EQ(d.type(0).typeName, "Rechteck-Querschnitt (Quader)");
    EXPECT_EQ(d.type(0).inputs[2].symbol, "alpha");
    EXPECT_EQ(d.type(0).inputs[2].unitCode, 99);
    ASSERT_EQ(d.type(1).results.size(), 2u);
    EXPECT_EQ(d.type(1).results[0].description, "Fläche\ndes Querschnitts");
    EXPECT_EQ(d.type(1).results[1].unitCode, 14);
    EXPECT_TRUE(d.type(2).typeName.empty());
}

TEST(BodyDescription, LinesOutsideSectionsAndMissingHeadersAreSkipped) {
    const BodyDescription d = parseBodyDescription("T\t2\r\n"
                                                   "stray line\tx\r\n"
                                                   "[-- a\r\n"
                                                   "0\tNo inputs\r\n"
                                                   "something else\t5\r\n" // no input header: ignored
                                                   "Results\t1\r\n"
                                                   "Fläche\tA\t20\r\n"
                                                   "[-- b\r\n"
                                                   "1\tLast\r\n"
                                                   "Input\t1\r\n"
                                                   "Länge\tL\t1\r\n"
                                                   "not results\t3\r\n" // scanning continues after it
                                                   "[-- c\r\n"
                                                   "2\tThird\r\n");
    EXPECT_TRUE(d.type(0).inputs.empty());
    ASSERT_EQ(d.type(0).results.size(), 1u);
    EXPECT_EQ(d.type(1).inputs.size(), 1u);
    EXPECT_TRUE(d.type(1).results.empty());
    EXPECT_EQ(d.type(2).typeName, "Third");
}

TEST(BodyDescription, MalformedInputNeverReadsBeyondTheText) {
    const std::string cases[] = {
        "",
        "no tab at all",
        "[--",
        "T\t1\r\n[--\r\n",
        "T\t1\r\n[--\r\n0\tname\r\nInput\t1000000\r\na\tb\t1\r\n",
        "T\t1\r\n[--\r\n0\tname\r\nInput\t1\r\na\tb\t1\r\nResults\t99999\r\n",
        "T\t1\r\n[--\r\n-5\tnegative\r\nInput\t-3\r\n[--\r\n400\tbeyond\r\nInput\t1\r\nx\r\n",
        std::string("\0\xFF\t\x80\r\n[--\x01\r\n", 12),
        "T\t1\r\n[--\r\n1e300\tx\r\nInput\t1e300\r\n",
    };
    for (const auto& text : cases) {
        const BodyDescription d = parseBodyDescription(text);
        for (const auto& type : d.types) {
            EXPECT_LE(type.inputs.size(), 2u);
            EXPECT_LE(type.results.size(), 1u);
        }
    }
}

TEST(BodyDescription, UnitCodesBeyondTheRangeOfAnIntAreClamped) {
    const BodyDescription d = parseBodyDescription("T\t1\r\n[--\r\n0\tname\r\nInput\t3\r\n"
                                                   "a\tx\t4.4e11\r\nb\ty\t-4.4e11\r\nc\tz\t7.9\r\n");
    ASSERT_EQ(d.type(0).inputs.size(), 3u);
    EXPECT_EQ(d.type(0).inputs[0].unitCode, INT_MAX);
    EXPECT_EQ(d.type(0).inputs[1].unitCode, INT_MIN);
    EXPECT_EQ(d.type(0).inputs[2].unitCode, 7);
    EXPECT_EQ(d.type(0).inputs[1].symbol, "y");
}

TEST(BodyDescription, MissingFileReportsMessage109WithThePath) {
    test::TempDir dir;
    test::ScriptedAsker asker;
    BodyDescription d;
    d.categoryTitle = "old";
    EXPECT_FALSE(engine::loadBodyDescription(dir / "trans.txt", d, asker));
    EXPECT_TRUE(d.categoryTitle.empty());
    ASSERT_EQ(asker.numbers(), std::vector<int>{109});
    EXPECT_EQ(asker.messages()[0].arguments(), std::vector<std::string>{(dir / "trans.txt").string()});
    EXPECT_EQ(asker.messages()[0].body(nullptr),
              "[message 109, line 1]\n[message 109, line 2]\n\n" + (dir / "trans.txt").string());
}

struct InstalledFile {
    const char* language;
    const char* file;
    int types;
};

void PrintTo(const InstalledFile& c, std::ostream* os) {
    *os << c.language << '/' << c.file;
}

class InstalledDescriptions : public ::testing::TestWithParam<InstalledFile> {};

// Every type of the installed files has a name, at most nine entries and 21 results, and only unit codes
// the window and the results grid know.
TEST_P(InstalledDescriptions, DescribeEveryType) {
    test::ScriptedAsker asker;
    BodyDescription d;
    ASSERT_TRUE(engine::loadBodyDescription(kInstalled / GetParam().language / GetParam().file, d, asker));
    EXPECT_FALSE(d.categoryTitle.empty());
    EXPECT_EQ(d.typeCount, GetParam().types);
    const std::set<int> entryCodes = {0, 1, 99};
    const std::set<int> resultCodes = {0, 1, 13, 14, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 99};
    for (int t = 0; t < GetParam().types; ++t) {
        const auto& type = d.type(t);
        EXPECT_FALSE(type.typeName.empty()) << t;
        EXPECT_FALSE(type.inputs.empty()) << t;
        EXPECT_LE(type.inputs.size(), 9u) << t;
        EXPECT_LE(type.results.size(), 21u) << t;
        for (const auto& line : type.inputs)
            EXPECT_TRUE(entryCodes.count(line.unitCode)) << t << line.description;
        for (const auto& line : type.results)
            EXPECT_TRUE(resultCodes.count(line.unitCode)) << t << line.description;
    }
    EXPECT_TRUE(d.type(GetParam().types).typeName.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, InstalledDescriptions,
    ::testing::Values(InstalledFile{"ger", "trans.txt", 31}, InstalledFile{"ger", "solid.txt", 24},
                      InstalledFile{"ger", "extra.txt", 6}, InstalledFile{"eng", "trans.txt", 31},
                      InstalledFile{"eng", "solid.txt", 24}, InstalledFile{"eng", "extra.txt", 6}),
    [](const auto& info) {
        const std::string file = info.param.file;
        return std::string(info.param.language) + "_" + file.substr(0, file.find('.'));
    });

TEST(InstalledDescriptions, BothLanguagesAgreeOnEntriesAndUnits) {
    for (const char* file : {"trans.txt", "solid.txt", "extra.txt"}) {
        test::ScriptedAsker asker;
        BodyDescription ger, eng;
        ASSERT_TRUE(engine::loadBodyDescription(kInstalled / "ger" / file, ger, asker));
        ASSERT_TRUE(engine::loadBodyDescription(kInstalled / "eng" / file, eng, asker));
        for (int t = 0; t < engine::kMaxTypes; ++t) {
            const auto& g = ger.type(t);
            const auto& e = eng.type(t);
            ASSERT_EQ(g.inputs.size(), e.inputs.size()) << file << " type " << t;
            ASSERT_EQ(g.results.size(), e.results.size()) << file << " type " << t;
            for (std::size_t k = 0; k < g.inputs.size(); ++k)
                EXPECT_EQ(g.inputs[k].unitCode, e.inputs[k].unitCode);
            for (std::size_t k = 0; k < g.results.size(); ++k)
                EXPECT_EQ(g.results[k].unitCode, e.results[k].unitCode)
                    << file << " type " << t << " result " << k;
        }
    }
    test::ScriptedAsker asker;
    BodyDescription trans;
    ASSERT_TRUE(engine::loadBodyDescription(kInstalled / "ger" / "trans.txt", trans, asker));
    EXPECT_EQ(trans.type(0).typeName, "Rechteck-Querschnitt (Quader)");
}

} // namespace
