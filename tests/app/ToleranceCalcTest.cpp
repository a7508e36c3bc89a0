// The tolerance calculator's view: the body length offered at opening, the texts of a found and of a
// missing table entry, the angle mode's inputs, and the values kept from opening to opening.

#include "app/ToleranceCalc.h"
#include "support/StartedWorkspace.h"

#include <gtest/gtest.h>

namespace ponderix::app {
namespace {

using engine::ToleranceMode;

struct Calc : test::StartedWorkspace {
    ToleranceCalc calc{*ws, asker};
    const ToleranceCalcState& s() const { return calc.state(); }
    ToleranceTexts typed(std::string nominal, std::string angle = "90") const { return {nominal, angle}; }
};

TEST(ToleranceCalc, OpensOnTheCalculatedLengthWhereTheTableCoversIt) {
    struct Case {
        int category;
        double metres;
        std::string offered;
    };
    const Case cases[] = {{2, 2.5, "2500"}, {0, 4, "4000"}, {2, 5, "10"}, {1, 2.5, "10"}, {5, 0.3, "300"}};
    for (const Case& c : cases) {
        Calc t;
        t.ws->calc.hauswahl = c.category;
        t.ws->calc.bodyLength = c.metres;
        t.calc.open();
        EXPECT_EQ(t.s().nominalText, c.offered) << c.category << " " << c.metres;
        EXPECT_EQ(t.s().cls, 2);
        EXPECT_EQ(t.s().mode, ToleranceMode::Length);
    }
}

TEST(ToleranceCalc, ShowsTheLimitsOrDashesWithTheMessage) {
    Calc t;
    t.ws->calc.bodyLength = 0;
    t.calc.open();
    EXPECT_EQ(t.s().heading, t.text(TextTable::txtTolerance, 2));
    EXPECT_EQ(t.s().toleranceText, "±0.2"); // 10 mm in class m
    EXPECT_FALSE(t.s().angleShown);
    EXPECT_FALSE(t.s().endShown);
    EXPECT_EQ(t.s().resultUnit, "mm");
    t.calc.calculate(t.typed("4000"));
    EXPECT_EQ(t.s().toleranceText, "±2");
    EXPECT_EQ(t.s().minimumText, "3998");
    EXPECT_EQ(t.s().maximumText, "4002");
    EXPECT_TRUE(t.asker.messages().empty());
    t.calc.calculate(t.typed("4000,1"));
    EXPECT_EQ(t.s().nominalText, "4000.1");
    EXPECT_EQ(t.s().toleranceText, "-");
    EXPECT_EQ(t.s().minimumText, "-");
    ASSERT_EQ(t.asker.messages().size(), 1u);
    EXPECT_EQ(t.asker.messages()[0].arguments(),
              std::vector<std::string>{t.text(TextTable::txtTolerance, 25)});
    // class f above 2000 mm has no value; m has
    t.calc.chooseClass(1, t.typed("2500"));
    EXPECT_EQ(t.s().toleranceText, "-");
    t.calc.chooseClass(2, t.typed("2500"));
    EXPECT_EQ(t.s().toleranceText, "±2");
}

TEST(ToleranceCalc, AnglesAndTheValuesKeptBetweenOpenings) {
    Calc t;
    t.ws->calc.decimals = 3;
    t.calc.open();
    t.calc.chooseMode(ToleranceMode::Radius, t.typed("50"));
    EXPECT_EQ(t.s().nominalText, "10"); // a radius not given yet: the default
    t.calc.calculate(t.typed("100"));
    EXPECT_EQ(t.s().toleranceText, "±1");
    t.calc.chooseMode(ToleranceMode::Angle, t.typed("100"));
    EXPECT_TRUE(t.s().angleShown);
    EXPECT_TRUE(t.s().endShown);
    EXPECT_EQ(t.s().resultUnit, "°");
    EXPECT_EQ(t.s().heading, t.text(TextTable::txtTolerance, 4));
    EXPECT_EQ(t.s().angleText, "90");
    t.calc.calculate(t.typed("100", "90"));
    EXPECT_EQ(t.s().toleranceText, "±0.333333333333333");
    EXPECT_EQ(t.s().minimumText, "89.6666666666667");
    EXPECT_EQ(t.s().maximumText, "90.3333333333333");
    EXPECT_EQ(t.s().endText, "±0.582");
    // closed and opened again: angle mode, its leg and angle, the radius of before
    t.calc.open();
    EXPECT_EQ(t.s().mode, ToleranceMode::Angle);
    EXPECT_EQ(t.s().nominalText, "100");
    t.calc.chooseMode(ToleranceMode::Radius, t.typed("100", "90"));
    EXPECT_EQ(t.s().nominalText, "100");
    // leaving a box writes its number again
    t.calc.inputLeft(t.typed("12,50"));
    EXPECT_EQ(t.s().nominalText, "12.5");
}

} // namespace
} // namespace ponderix::app
