/*
 * Prepares the intro window's picture, label place and version text, and runs the countdown that
 * ends it. The size factor chosen in the constructor scales both the label and windowSize; tick
 * and press then lead to the same closed flag, which is never reset.
 */
#include "app/IntroView.h"

#include "app/LanguageTexts.h"
#include "app/ProgramVersion.h"
#include "engine/DrawingFile.h"

#include <cmath>

namespace ponderix::app {

namespace {

// The version label on a large-font screen; on any other screen it sits at the same place of the picture.
constexpr int kLabelLeftLargeFont = 3500;
constexpr int kLabelTopLargeFont = 1870;
constexpr int kTwipsPerPicturePixel = 15; // 1440 twips per inch, 96 picture pixels per inch

int scaled(double twips, double factor) {
    return static_cast<int>(std::lround(twips * factor));
}

} // namespace

IntroView::IntroView(const LanguageTexts& texts, const std::filesystem::path& programFolder, bool largeFont,
                     int tickIntervalMs) {
    // When no drawing is found the path stays empty and the window has no picture.
    state_.picture =
        engine::findDrawing(engine::drawingFolder(programFolder), "intro").value_or(std::filesystem::path());
    state_.sizeFactor = largeFont ? kIntroLargeFontFactor : 1.0;
    // The label constants already hold the large-font values, so the factor is divided out again:
    // 0.8 / 0.8 leaves 3500, while 1.0 / 0.8 = 1.25 gives 4375.
    state_.labelLeft = scaled(kLabelLeftLargeFont, state_.sizeFactor / kIntroLargeFontFactor);
    state_.labelTop = scaled(kLabelTopLargeFont, state_.sizeFactor / kIntroLargeFontFactor);
    state_.versionText = texts.text(TextTable::txtInfo, 5) + std::to_string(kProgramVersionMajor) + "." +
                         std::to_string(kProgramVersionMinor);
    state_.tickIntervalMs = tickIntervalMs;
}

base::TwipsSize IntroView::windowSize(base::PixelSize picture) const {
    return {scaled(picture.width * kTwipsPerPicturePixel, state_.sizeFactor),
            scaled(picture.height * kTwipsPerPicturePixel, state_.sizeFactor)};
}

void IntroView::tick() {
    if (state_.closed) return;
    // This asks whether a countdown exists, not whether it is zero.
    if (!state_.countdown)
        state_.countdown = kIntroCountdown;
    else
        --*state_.countdown;
    if (*state_.countdown <= 0) state_.closed = true;
}

void IntroView::press() {
    state_.closed = true;
}

} // namespace ponderix::app
