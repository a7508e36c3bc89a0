#include "engine/SizeList.h"

#include "support/ScriptedAsker.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

using namespace ponderix;
using storage::Combination;

namespace {

std::vector<int> sizesOf(const std::vector<engine::SizeListEntry>& entries) {
    std::vector<int> sizes;
    for (const auto& e : entries)
        sizes.push_back(e.size);
    return sizes;
}

// Three materials, four sizes "F7 1" .. "F7 4": the combinations of material m are m, m + 3, m + 6, m + 9,
// all active and none a favourite.
storage::FamilyRecord family() {
    storage::FamilyRecord f;
    f.materials.resize(3);
    for (int s = 1; s <= 4; ++s) {
        const std::string name = "F7 " + std::to_string(s);
        f.sizes.push_back(storage::SizeRow{name, std::to_string(s * 10)});
        for (int m = 0; m < 3; ++m) {
            Combination c;
            c.set(Combination::kKtrAktiv, "1");
            c.set(Combination::kBez, name);
            c.set(Combination::kFav, "0");
            f.combinations.push_back(c);
        }
    }
    return f;
}

void set(storage::FamilyRecord& f, std::size_t combination, int field, std::string_view text) {
    f.combinations[combination].set(static_cast<std::size_t>(field), text);
}

TEST(SizeList, VisitsTheCombinationsOfTheChosenMaterialOnly) {
    auto f = family();
    set(f, 1 + 3, Combination::kKtrAktiv, "0");     // size 1 in material 1 inactive
    set(f, 0 + 3 * 2, Combination::kKtrAktiv, "0"); // size 2 in material 0 inactive
    set(f, 1 + 3 * 3, Combination::kFav, "1");      // size 3 in material 1 favourite
    const auto m1 = engine::sizeListEntries(f, 1);
    EXPECT_EQ(sizesOf(m1), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(m1[2].designation, "F7 4");
    EXPECT_TRUE(m1[2].favourite);
    EXPECT_FALSE(m1[0].favourite);
    EXPECT_EQ(sizesOf(engine::sizeListEntries(f, 0)), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(sizesOf(engine::sizeListEntries(f, 2)), (std::vector<int>{0, 1, 2, 3}));
    // favourites only
    EXPECT_EQ(sizesOf(engine::sizeListEntries(f, 1, true)), (std::vector<int>{3}));
    EXPECT_TRUE(engine::sizeListEntries(f, 0, true).empty());
}

TEST(SizeList, OutOfRangeMaterialsAndShortCombinationListsOfferNothingBeyondThem) {
    auto f = family();
    EXPECT_TRUE(engine::sizeListEntries(f, 3).empty());
    EXPECT_TRUE(engine::sizeListEntries(f, -1).empty());
    f.combinations.resize(7); // sizes 0..2 of material 0, sizes 0..1 of materials 1 and 2
    EXPECT_EQ(sizesOf(engine::sizeListEntries(f, 0)), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(sizesOf(engine::sizeListEntries(f, 2)), (std::vector<int>{0, 1}));
    storage::FamilyRecord empty;
    EXPECT_TRUE(engine::sizeListEntries(empty, 0).empty());
}

TEST(SizeList, PositionOfARememberedSizeFallsBackToTheFirstLine) {
    auto f = family();
    set(f, 0 + 3, Combination::kKtrAktiv, "0");
    const auto entries = engine::sizeListEntries(f, 0); // sizes 0, 2, 3
    EXPECT_EQ(engine::sizeListPosition(entries, 3), 2);
    EXPECT_EQ(engine::sizeListPosition(entries, 1), 0);
    EXPECT_EQ(engine::sizeListPosition({}, 1), 0);
}

TEST(SizeList, FavouritesOnlyAndTheToggleThatOffersIt) {
    auto f = family();
    set(f, 0 + 3 * 2, Combination::kFav, "1");      // size 2 in material 0 favourite
    set(f, 0 + 3 * 3, Combination::kFav, "1");      // size 3 in material 0 favourite, but inactive:
    set(f, 0 + 3 * 3, Combination::kKtrAktiv, "0"); // an inactive size's mark enables nothing
    set(f, 1 + 3 * 1, Combination::kFav, "1");      // size 1 in material 1 favourite

    struct Case {
        const char* what;
        engine::SizeListRequest request;
        std::vector<int> sizes;
        int position;
        bool toggleEnabled;
        bool favouriteOffered;
    };
    const Case cases[] = {
        {"all sizes, remembered size chosen", {0, 2, false, false}, {0, 1, 2}, 2, true, true},
        {"all sizes, no size remembered", {0, -1, false, false}, {0, 1, 2}, 0, true, true},
        {"favourites only", {0, 2, true, false}, {2}, 0, true, false},
        {"favourites only, just switched", {1, 3, true, true}, {1}, 0, true, false},
        {"switched off: first line", {1, 3, false, true}, {0, 1, 2, 3}, 0, true, true},
        {"no favourite: toggle disabled", {2, 3, false, false}, {0, 1, 2, 3}, 3, false, true},
        {"favourites only without favourites: empty, toggle stays on",
         {2, 3, true, false},
         {},
         -1,
         true,
         false},
        {"material out of range", {5, 0, false, false}, {}, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto view = engine::sizeListView(f, c.request);
        EXPECT_EQ(sizesOf(view.entries), c.sizes);
        EXPECT_EQ(view.position, c.position);
        EXPECT_EQ(view.chosenSize(), c.position < 0 ? -1 : c.sizes[static_cast<std::size_t>(c.position)]);
        EXPECT_EQ(view.favouritesToggleEnabled, c.toggleEnabled);
        EXPECT_EQ(view.favouriteToggleOffered, c.favouriteOffered);
    }
}

std::vector<engine::SizeListEntry> entriesNamed(std::initializer_list<const char*> names) {
    std::vector<engine::SizeListEntry> entries;
    for (const char* name : names)
        entries.push_back({static_cast<int>(entries.size()), name, false});
    return entries;
}

// Every size of the default standard profile families, family after family, each in size order.
const std::vector<engine::SizeListEntry>& defaultProfileSizes() {
    static const std::vector<engine::SizeListEntry> entries = [] {
        std::vector<storage::FamilyRecord> families;
        test::ScriptedAsker asker;
        storage::readFamilyFile(std::filesystem::path(PONDERIX_SOURCE_DIR) / "data" / "rdx" / "0b.rdx", 2,
                                families, asker);
        std::vector<engine::SizeListEntry> all;
        for (const auto& f : families)
            for (const auto& size : f.sizes)
                all.push_back({static_cast<int>(all.size()), std::string(size[0]), false});
        return all;
    }();
    return entries;
}

struct MatchCase {
    const char* typed;
    const char* found; // nullptr: no line matches
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << '"' << c.typed << "\" -> " << (c.found ? c.found : "none");
}

class SizeListMatchInDefaultProfiles : public testing::TestWithParam<MatchCase> {};

TEST_P(SizeListMatchInDefaultProfiles, FindsTheLineAUserMeans) {
    const auto& entries = defaultProfileSizes();
    ASSERT_EQ(entries.size(), 739u);
    const int line = engine::sizeListMatch(entries, GetParam().typed);
    if (!GetParam().found) {
        EXPECT_EQ(line, -1);
        return;
    }
    ASSERT_GE(line, 0);
    EXPECT_EQ(entries[static_cast<std::size_t>(line)].designation, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, SizeListMatchInDefaultProfiles,
    testing::Values(MatchCase{"IPE 200", "IPE 200"},       // exact
                    MatchCase{"ipe2", "IPE 200"},          // case and blanks ignored, first in size order
                    MatchCase{"IPE 2", "IPE 200"},         // before IPE 220, 240, 270
                    MatchCase{"  i p e 2 2", "IPE 220"},   // blanks anywhere
                    MatchCase{"IPE", "IPE 80"},            // the family's first size
                    MatchCase{"IPE 8", "IPE 80"},          //
                    MatchCase{"IPE 2000", nullptr},        // digits are characters: no such size
                    MatchCase{"rd 2", "RD 20"},            // the first size beginning so
                    MatchCase{"RD 16", "RD 16"},           //
                    MatchCase{"fl 10 x 5", "FL 10x5"},     // blanks inside a designation
                    MatchCase{"CHS 21,3", "CHS 21.3x2.3"}, // a typed decimal comma
                    MatchCase{"l100x65x10", "L 100x65x10"}, MatchCase{"", nullptr}, // nothing typed
                    MatchCase{"   ", nullptr},                                      // blanks only
                    MatchCase{"XYZ", nullptr}),
    [](const testing::TestParamInfo<MatchCase>& info) {
        std::string name = "Case" + std::to_string(info.index) + "_";
        for (const char* c = info.param.typed; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name.push_back(*c);
        return name;
    });

TEST(SizeList, AnExactMatchWinsOverAnEarlierPrefix) {
    // Lines in an order a user-defined family may have: the exact designation need not come first.
    const auto entries = entriesNamed({"Rd 200", "Rd 20", "Rohr 20", "Ösen-Blech 3", "Übergang 2 × 4"});
    const std::pair<const char*, int> cases[] = {
        {"rd 20", 1},        // exact, although "Rd 200" comes before it
        {"rd 2", 0},         // prefix: the first in list order
        {"RD200", 0},        //
        {"r", 0},            //
        {"ro", 2},           //
        {"ÖSEN", 3},         // accented capitals fold to their small letters
        {"übergang 2 ×", 4}, // the multiplication sign is no letter and stays
        {"übergang 2 x", -1},
        {"Rd 2000", -1},
    };
    for (const auto& [typed, line] : cases)
        EXPECT_EQ(engine::sizeListMatch(entries, typed), line) << typed;
    EXPECT_EQ(engine::sizeListMatch({}, "Rd"), -1);
}

} // namespace
