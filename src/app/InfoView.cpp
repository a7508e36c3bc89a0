/*
 * Builds the texts of the info window once, in the constructor, from the language tables, the
 * settings and the library version, so later changes of these do not show in an existing view.
 * After that only iconClicked changes the state, one way, and innerSize reads that flag to choose
 * between the two heights.
 */
#include "app/InfoView.h"

#include "app/MainView.h"
#include "app/ProgramVersion.h"
#include "app/Workspace.h"

#include <algorithm>

namespace ponderix::app {

InfoView::InfoView(const Workspace& ws, std::string_view libraryVersion) {
    const LanguageTexts& t = ws.texts;
    const auto info = [&t](int index) -> const std::string& { return t.text(TextTable::txtInfo, index); };
    state_.caption = t.InfoCaption();
    state_.icon = ws.folders.programFolder / "gfx" / "icons" / "app.svg";
    state_.iconTip = info(2);
    state_.programName = t.MainCaption();
    // the release date as the status bar writes dates in this language
    const std::string released = formatDateTime(t.text(TextTable::txtMainField, 39), {kReleaseDate});
    state_.versionLine = info(5) + std::string(kProgramVersion) + "  (" + released + ")";
    state_.runsLine = info(3) + std::to_string(ws.settings.runs);
    state_.okCaption = info(0);
    state_.libraryHeading = info(1);
    state_.libraryLine = info(4) + std::string(libraryVersion);
}

void InfoView::iconClicked() {
    state_.enlarged = true;
}

base::PixelSize InfoView::innerSize(const base::FrameMargins& frame, double dotsPerInch) const {
    const int width = base::twipsToPixels(kInfoWidthTwips, dotsPerInch) - frame.left - frame.right;
    const int upper = upperHeight(dotsPerInch);
    if (!state_.enlarged) return {width, upper};
    // never less than the area above the lower one, whatever the frame
    const int enlarged =
        base::twipsToPixels(kInfoEnlargedHeightTwips, dotsPerInch) - frame.top - frame.bottom;
    // At 96 dots per inch, 15 twips make a pixel: 6450 twips are 430 pixels, and a frame of 30
    // above and 4 below leaves 396, more than the upper area's 321.
    return {width, std::max(upper, enlarged)};
}

int InfoView::upperHeight(double dotsPerInch) {
    return base::twipsToPixels(kInfoInnerHeightTwips, dotsPerInch);
}

} // namespace ponderix::app
