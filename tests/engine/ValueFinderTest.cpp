// The value finder's search: the codes of each value type (standard profiles have more), the tolerance
// from the leading one, the hit bands at the worked example's values, the order of the hits and the row
// brought into view.

#include "engine/ValueFinder.h"

#include "base/MainCategory.h"
#include "storage/DataSetFiles.h"
#include "support/DataSetFixtures.h"
#include "support/ScriptedAsker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace ponderix::engine {
namespace {

// A family whose column 1 is of information code `code` with the values given, one size each.
storage::FamilyRecord family(int id, const std::string& code, const std::vector<std::string>& values) {
    storage::FamilyRecord f = test::makeFamily(id, 1, 0, 1);
    f.infoColumns.push_back({code, "A", "Aq", "cm²"});
    for (std::size_t k = 0; k < values.size(); ++k) {
        storage::SizeRow row;
        row.set(0, "S" + std::to_string(id) + "-" + std::to_string(k + 1));
        row.set(1, values[k]);
        f.sizes.push_back(std::move(row));
    }
    return f;
}

TEST(ValueFinder, CodesOfTheValueTypes) {
    struct Case {
        int type, category;
        std::string code;
        bool belongs;
    };
    const Case cases[] = {
        {1, 2, "11", true},  {1, 6, " 11 ", true}, {2, 3, "12", true},  {3, 2, "35", true},
        {3, 3, "35", false}, {3, 5, "35", false},  {3, 7, "16", true},  {4, 2, "39", true},
        {4, 6, "39", false}, {5, 2, "24", true},   {6, 2, "25", true},  {7, 3, "31", true},
        {8, 2, "32", true},  {9, 2, "33", true},   {9, 2, "32", false}, {10, 2, "11", false},
        {1, 2, "0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codeBelongs(c.type, c.category, c.code), c.belongs)
            << c.type << " " << c.category << " " << c.code;
}

TEST(ValueFinder, TheToleranceFollowsTheLeadingOne) {
    EXPECT_DOUBLE_EQ(resolveTolerance(4.8, 5, 99, true).absolute, 0.24);
    EXPECT_DOUBLE_EQ(resolveTolerance(4, 99, 1, false).percent, 25);
    EXPECT_DOUBLE_EQ(resolveTolerance(3, 5, 0, true).absolute, 0.15);
    EXPECT_DOUBLE_EQ(resolveTolerance(3, 0, 1, false).percent, 33.33333333);
    EXPECT_DOUBLE_EQ(resolveTolerance(0, 5, 1, false).absolute, 0);
}

TEST(ValueFinder, BandsOrderAndTheRowBroughtIntoView) {
    storage::DataSet data;
    // the worked example around 4.8 ± 0.24, spread over a user sheet family and a standard profile
    data.families(base::kCustomSheets).push_back(family(1, "11", {"5.0", "4.85", "5.1"}));
    data.families(base::kStandardProfiles).push_back(family(2, "11", {"4.82", "4.8", "4.56", "0"}));
    data.families(base::kStandardProfiles).push_back(family(3, "12", {"4.8"})); // another value type
    const ValueSearch hits = findValues(data, 1, 4.8, 0.24, 3);
    ASSERT_EQ(hits.size(), 5u);
    struct Expected {
        std::string size;
        double deviation;
        HitBand band;
    };
    const Expected expected[] = {{"S2-3", -5, HitBand::None},     // 4.56: on the lower bound
                                 {"S2-2", 0, HitBand::Exact},     // 4.8
                                 {"S2-1", 0.417, HitBand::Tenth}, // 4.82: within 0.024
                                 {"S1-2", 1.042, HitBand::Half},  // 4.85: within 0.12
                                 {"S1-1", 4.167, HitBand::None}}; // 5.0: a hit without colour
    for (std::size_t k = 0; k < hits.size(); ++k) {
        const HitTexts texts = hitTexts(data, hits[k]);
        EXPECT_EQ(texts.sizeName, expected[k].size) << k;
        EXPECT_DOUBLE_EQ(hits[k].deviation, expected[k].deviation) << k;
        EXPECT_EQ(hits[k].band, expected[k].band) << k;
        EXPECT_EQ(texts.symbol, "Aq");
    }
    EXPECT_EQ(hits[1].category, base::kStandardProfiles);
    EXPECT_EQ(hits[1].family, 0);
    EXPECT_EQ(hits[1].size, 1);
    EXPECT_EQ(hits.focus(), 1);
    // the bound itself, 4.8 + 0.24 = 5.04, is a hit although the sum is not exactly 5.04 in a double
    data.families(base::kCustomParts).push_back(family(4, "11", {"5.04"}));
    EXPECT_EQ(findValues(data, 1, 4.8, 0.24, 3).size(), 6u);
    EXPECT_TRUE(findValues(data, 1, 0, 0.24, 3).empty());
    // with 100 % a size of value 0 is found only where one exists
    const auto wide = findValues(data, 1, 4.8, 4.8, 3);
    EXPECT_EQ(std::count_if(wide.begin(), wide.end(), [](const ValueHit& h) { return h.value == 0; }), 1);
}

// The search compares the numbers the sizes keep of their cells: a cell changed in memory and a family
// file read again into the same list (whose rows keep their storage) are searched as they are now.
TEST(ValueFinder, SearchesTheDataAsItIsNow) {
    storage::DataSet data;
    std::vector<storage::FamilyRecord>& sheets = data.families(base::kCustomSheets);
    sheets.push_back(family(1, "11", {"4.8", "7.5"}));
    const auto sizesFound = [&](double value) {
        std::vector<std::string> names;
        for (const ValueHit& hit : findValues(data, 1, value, value / 100, 3))
            names.push_back(hitTexts(data, hit).sizeName);
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(sizesFound(4.8), Names{"S1-1"});
    sheets[0].sizes[1].set(1, "4,81"); // reads as 4
    EXPECT_EQ(sizesFound(4), Names{"S1-2"});
    sheets[0].sizes[1].set(1, "4.81");
    EXPECT_EQ(sizesFound(4.8), (Names{"S1-1", "S1-2"}));

    storage::FamilyRecord stored = family(1, "11", {"9.9", "4.8"});
    test::ScriptedAsker asker;
    ASSERT_TRUE(storage::parseFamilyFile(storage::familyFileBytes(base::kCustomSheets, {stored}),
                                         base::kCustomSheets, sheets, asker));
    EXPECT_EQ(sizesFound(4.8), Names{"S1-2"});
    EXPECT_EQ(sizesFound(9.9), Names{"S1-1"});
}

// Many hits with many equal deviations: sorted by deviation, and hits of equal deviation in the order of
// the search (category, family, column, size). Rounded and unrounded deviations, and deviations too large
// to count in steps of the last decimal.
TEST(ValueFinder, EqualDeviationsKeepTheSearchOrder) {
    storage::DataSet data;
    std::mt19937 random(42);
    for (const int category : {base::kCustomParts, base::kStandardProfiles, base::kCustomSheets}) {
        for (int f = 0; f < 3; ++f) {
            storage::FamilyRecord fam = test::makeFamily(f + 1, 1, 0, 1);
            for (int c = 0; c < 3; ++c)
                fam.infoColumns.push_back({c == 1 ? "12" : "11", "A", "A" + std::to_string(c), "cm²"});
            for (int s = 0; s < 200; ++s) {
                storage::SizeRow row;
                row.set(0, "S" + std::to_string(s));
                for (std::size_t c = 1; c <= 3; ++c)
                    row.set(c, std::to_string(90 + random() % 21) + "." + std::to_string(random() % 1000));
                fam.sizes.push_back(std::move(row));
            }
            data.families(category).push_back(std::move(fam));
        }
    }
    const int rank[] = {0, 0, 0, 1, 0, 2, 3, 4}; // the place of each category in the search
    const auto place = [&](const ValueHit& h) {
        return std::tuple(rank[h.category], h.family, h.column, h.size);
    };
    struct Case {
        double value, tolerance;
        int decimals;
    };
    for (const Case& c : {Case{100, 10, 0}, Case{100, 10, 3}, Case{100, 10, 7}, Case{1e-10, 200, 2}}) {
        const ValueSearch hits = findValues(data, 1, c.value, c.tolerance, c.decimals);
        ASSERT_GT(hits.size(), 1000u) << c.value;
        for (std::size_t k = 1; k < hits.size(); ++k) {
            ASSERT_LE(hits[k - 1].deviation, hits[k].deviation) << k;
            if (hits[k - 1].deviation == hits[k].deviation) {
                ASSERT_LT(place(hits[k - 1]), place(hits[k])) << k;
            }
        }
        // the row brought into view: the first hit of the closest band there is
        int focus = -1;
        for (const HitBand band : {HitBand::Exact, HitBand::Tenth, HitBand::Half}) {
            const auto first =
                std::find_if(hits.begin(), hits.end(), [&](const ValueHit& h) { return h.band == band; });
            if (focus < 0 && first != hits.end())
                focus = static_cast<int>(std::distance(hits.begin(), first));
        }
        EXPECT_EQ(hits.focus(), std::max(focus, 0)) << c.value;
    }
}

} // namespace
} // namespace ponderix::engine
