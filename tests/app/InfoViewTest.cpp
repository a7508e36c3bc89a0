#include "app/InfoView.h"

#include "app/ProgramVersion.h"
#include "support/StartedWorkspace.h"

#include <gtest/gtest.h>

using namespace ponderix;

namespace {

std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

TEST(InfoView, TextsInBothLanguages) {
    test::StartedWorkspace started;
    app::Workspace& ws = *started.ws;
    ws.settings.runs = 12;
    // the release date of the build, as both languages write dates: dd.MM.yyyy
    const base::Date d = app::kReleaseDate;
    const std::string released = twoDigits(d.day) + "." + twoDigits(d.month) + "." + std::to_string(d.year);
    struct Case {
        std::string language, caption, runs;
    };
    const Case cases[] = {
        {"ger", "Info über Ponderix professional", "Anzahl der Programmstarts: 12"},
        {"eng", "About Ponderix professional", "Number of program starts: 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(ws.readLanguageTexts(c.language));
        const app::InfoView view(ws, "6.4.2");
        const app::InfoState& s = view.state();
        EXPECT_EQ(s.caption, c.caption);
        EXPECT_EQ(s.programName, "Ponderix professional");
        EXPECT_EQ(s.versionLine, "Version " + std::string(app::kProgramVersion) + "  (" + released + ")");
        EXPECT_EQ(s.runsLine, c.runs);
        EXPECT_EQ(s.libraryLine, "Qt 6.4.2");
        EXPECT_EQ(s.okCaption, "OK");
        EXPECT_FALSE(s.libraryHeading.empty());
        EXPECT_FALSE(s.iconTip.empty());
        EXPECT_TRUE(std::filesystem::exists(s.icon)) << s.icon;
        EXPECT_EQ(s.panel, (app::Rgb{176, 196, 222}));
        EXPECT_EQ(s.background, (app::Rgb{255, 255, 255}));
        EXPECT_FALSE(s.enlarged);
    }
}

// 5400 twips wide (outer), an inner height of 4815 twips, 6450 twips high (outer) after a click on the
// icon: 15 twips to the pixel at 96 dots per inch, 12 at 120 (a large-font screen).
TEST(InfoView, SizesOnNormalAndLargeFontScreens) {
    test::StartedWorkspace started;
    struct Case {
        double dpi;
        base::FrameMargins frame;
        base::PixelSize normal, enlarged;
    };
    const Case cases[] = {
        {96.0, {}, {360, 321}, {360, 430}},
        {96.0, {2, 28, 2, 2}, {356, 321}, {356, 400}},
        {120.0, {}, {450, 401}, {450, 538}},
        {120.0, {2, 28, 2, 2}, {446, 401}, {446, 508}},
        // a frame taller than the lower area never cuts into the window above it
        {96.0, {0, 200, 0, 0}, {360, 321}, {360, 321}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, frame top " << c.frame.top);
        app::InfoView view(*started.ws, "6.4.2");
        EXPECT_EQ(app::InfoView::upperHeight(c.dpi), c.normal.height);
        EXPECT_EQ(view.innerSize(c.frame, c.dpi), c.normal);
        view.iconClicked();
        EXPECT_TRUE(view.state().enlarged);
        EXPECT_EQ(view.innerSize(c.frame, c.dpi), c.enlarged);
    }
}

} // namespace
