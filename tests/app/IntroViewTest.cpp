#include "app/IntroView.h"

#include "app/LanguageTexts.h"
#include "app/ProgramVersion.h"
#include "support/StartedWorkspace.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace ponderix;

namespace {

TEST(IntroView, TheFifthTickClosesTheWindow) {
    const app::LanguageTexts texts;
    app::IntroView view(texts, {}, false);
    EXPECT_EQ(view.state().tickIntervalMs, 1000);
    EXPECT_FALSE(view.state().countdown);
    const int countdown[] = {4, 3, 2, 1};
    for (int k = 0; k < 4; ++k) {
        view.tick();
        ASSERT_TRUE(view.state().countdown);
        EXPECT_EQ(*view.state().countdown, countdown[k]);
        EXPECT_FALSE(view.state().closed) << "tick " << k + 1;
    }
    view.tick();
    EXPECT_TRUE(view.state().closed);
    view.tick(); // a tick that was already queued changes nothing
    EXPECT_EQ(*view.state().countdown, 0);
}

TEST(IntroView, AMousePressClosesAtOnce) {
    const app::LanguageTexts texts;
    for (int ticks : {0, 2}) {
        app::IntroView view(texts, {}, false, 20);
        EXPECT_EQ(view.state().tickIntervalMs, 20);
        for (int k = 0; k < ticks; ++k)
            view.tick();
        view.press();
        EXPECT_TRUE(view.state().closed) << ticks;
    }
}

TEST(IntroView, TheIntroBmpIsFoundAsSvgOrPng) {
    const test::TempDir program;
    std::filesystem::create_directories(program / "gfx");
    const app::LanguageTexts texts;
    EXPECT_TRUE(app::IntroView(texts, program.path(), false).state().picture.empty());
    std::ofstream(program / "gfx" / "intro.png") << "png";
    EXPECT_EQ(app::IntroView(texts, program.path(), false).state().picture, program / "gfx" / "intro.png");
    std::ofstream(program / "gfx" / "intro.svg") << "<svg/>";
    EXPECT_EQ(app::IntroView(texts, program.path(), false).state().picture, program / "gfx" / "intro.svg");
    std::ofstream(program / "gfx" / "intro.bmp") << "BM";
    EXPECT_EQ(app::IntroView(texts, program.path(), false).state().picture, program / "gfx" / "intro.bmp");
    // the installation draws it as SVG
    EXPECT_EQ(app::IntroView(texts, test::kInstalled, false).state().picture,
              test::kInstalled / "gfx" / "intro.svg");
}

TEST(IntroView, ColoursAndTheVersionLabel) {
    const test::StartedWorkspace started;
    const app::IntroView view(started.ws->texts, test::kInstalled, false);
    EXPECT_EQ(view.state().background, (app::Rgb{46, 47, 52}));
    // "Version " and the major and minor version as numbers: "7.00.0045" shows as "Version 7.0"
    const std::string version(app::kProgramVersion);
    ASSERT_EQ(version.size(), 9u);
    const std::string minor = version[2] == '0' ? version.substr(3, 1) : version.substr(2, 2);
    const std::string majorMinor = version.substr(0, 1) + "." + minor;
    EXPECT_EQ(view.state().versionText, "Version " + majorMinor);
}

// On a large-font screen the window is 0.8 times as large in twips and the label sits at 3500/1870 twips;
// in pixels the window keeps the picture's size and the label its place on the picture.
TEST(IntroView, TheLabelKeepsItsPlaceOnThePictureOnLargeFontScreens) {
    const app::LanguageTexts texts;
    const base::PixelSize picture{600, 300};
    const app::IntroView normal(texts, {}, false);
    const app::IntroView large(texts, {}, true);
    EXPECT_EQ(normal.windowSize(picture), (base::TwipsSize{9000, 4500}));
    EXPECT_EQ(large.windowSize(picture), (base::TwipsSize{7200, 3600}));
    EXPECT_DOUBLE_EQ(large.state().sizeFactor, 0.8);
    EXPECT_EQ(large.state().labelLeft, 3500);
    EXPECT_EQ(large.state().labelTop, 1870);

    struct Screen {
        const app::IntroView& view;
        double dpi;
        double scale; // window pixels per picture pixel
    };
    const Screen screens[] = {{normal, 96.0, 1.0}, {large, 120.0, 1.0}, {large, 144.0, 1.2}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.dpi);
        const base::TwipsSize window = s.view.windowSize(picture);
        EXPECT_EQ(base::twipsToPixels(window.width, s.dpi), std::lround(600 * s.scale));
        EXPECT_EQ(base::twipsToPixels(window.height, s.dpi), std::lround(300 * s.scale));
        // the label at 3500/1870 twips of a 120-dpi screen: 291.7/155.8 pixels of the picture
        EXPECT_NEAR(s.view.state().labelLeft * s.dpi / 1440.0 / s.scale, 3500.0 / 12.0, 0.1);
        EXPECT_NEAR(s.view.state().labelTop * s.dpi / 1440.0 / s.scale, 1870.0 / 12.0, 0.1);
    }
}

} // namespace
