// The value finder's view on the default data: the type list, the tolerance that follows the leading
// one, hits with their bands around a size's real value, the drawing of a hit's family, and the values
// kept from opening to opening.

#include "app/ValueFinder.h"
#include "base/NumberText.h"
#include "storage/FamilyFile.h"
#include "support/StartedWorkspace.h"

#include <gtest/gtest.h>

namespace ponderix::app {
namespace {

struct Finder : test::StartedWorkspace {
    ValueFinderView view{*ws};
    const ValueFinderState& s() const { return view.state(); }
    ValueFinderTexts shown() const { return {s().value.text, s().percent.text, s().absolute.text}; }
};

// The cross-section area (information code 11) of the first size of the first standard profile family.
std::pair<std::string, double> firstArea(const Workspace& ws) {
    const storage::FamilyRecord& family = ws.data.families(2).front();
    for (std::size_t c = 0; c < family.infoColumns.size(); ++c)
        if (family.infoColumns[c].code == "11")
            return {std::string(family.sizes.front()[0]), base::readNumber(family.sizes.front()[c])};
    return {};
}

TEST(ValueFinderView, OpensWithTheTypesAndNoSearchForZero) {
    Finder f;
    f.view.open();
    ASSERT_FALSE(f.s().types.items.empty());
    EXPECT_EQ(f.s().types.current, 0);
    EXPECT_EQ(f.s().value.caption, f.ws->valueTypes.front().symbol + ":");
    EXPECT_EQ(f.s().percent.text, "5"); // both tolerances 0 at the first opening
    EXPECT_EQ(f.s().rowCount, 0u);
    EXPECT_EQ(f.s().hitsText, "0");
    EXPECT_FALSE(f.s().tipShown);
    EXPECT_EQ(f.s().columns[5].caption, f.text(TextTable::txtValueFinder, 9));
}

TEST(ValueFinderView, FindsTheSizeAndItsNeighboursWithTheirBands) {
    Finder f;
    f.view.open();
    const auto [size, area] = firstArea(*f.ws);
    ASSERT_GT(area, 0);
    ValueFinderTexts typed = f.shown();
    typed.value = base::formatNumber(area);
    typed.percent = "10";
    f.view.find(typed);
    ASSERT_GT(f.s().rowCount, 0u);
    EXPECT_TRUE(f.s().tipShown);
    EXPECT_EQ(f.s().absolute.text, base::formatNumber(std::floor(area * 0.1 * 1e8 + 0.5) / 1e8));
    const GridRow focus = f.view.row(static_cast<std::size_t>(f.s().scrollRow));
    EXPECT_EQ(focus.cells[6], size);
    EXPECT_EQ(focus.cells[9], "0");
    EXPECT_EQ(focus.background, kValueExactColour);
    // sorted by deviation; every hit within the tolerance
    double previous = -1e9;
    for (std::size_t k = 0; k < f.s().rowCount; ++k) {
        const double deviation = base::readNumber(f.view.row(k).cells[9]);
        EXPECT_GE(deviation, previous);
        EXPECT_LE(std::abs(deviation), 10.0);
        previous = deviation;
    }
    // the hit's family drawing: standard profile family 0
    f.view.hitSelected(focus.id);
    EXPECT_EQ(f.s().drawing.filename().stem(), "02_00");
    EXPECT_FALSE(f.s().noDrawing);
    // a search value of 0 empties the list again
    typed = f.shown();
    typed.value = "0";
    f.view.find(typed);
    EXPECT_EQ(f.s().rowCount, 0u);
    EXPECT_EQ(f.s().absolute.text, "0");
}

TEST(ValueFinderView, TheFocusedToleranceLeadsAndTheValuesStay) {
    Finder f;
    f.view.open();
    f.view.absoluteFocused(f.shown());
    EXPECT_EQ(f.s().percent.text, "0");
    EXPECT_FALSE(f.s().percent.tabStop);
    EXPECT_EQ(f.s().percent.background, kValueDerivedColour);
    EXPECT_EQ(f.s().absolute.background, kValueInputColour);
    f.view.find({"4", "0", "1"});
    EXPECT_EQ(f.s().percent.text, "25");
    const int second = f.s().types.items.at(1).value;
    f.view.chooseType(second, f.shown());
    f.view.open();
    EXPECT_EQ(f.s().types.current, 1);
    EXPECT_EQ(f.s().value.text, "4");
    EXPECT_EQ(f.s().absolute.text, "1");
    EXPECT_TRUE(f.s().absolute.tabStop);
}

} // namespace
} // namespace ponderix::app
