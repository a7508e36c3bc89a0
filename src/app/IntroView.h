#pragma once
// IntroView: the intro window as the core sees it — the picture it is shaped by, its colours, its size
// relative to the picture, where the version label sits and what it says, and the countdown that closes
// it.
//
// Flow: the window loads `picture`, takes its natural size in pixels and asks `windowSize` for its own
// size in twips; the colour of the picture's top-left pixel is cut out of the window's shape. Its timer
// calls `tick` every `tickIntervalMs`: the first tick starts a countdown of 4, every later one lowers it,
// and at 0 (the fifth tick) `closed` is set; a mouse press on the window calls `press`, which closes it
// at once. The window closes as soon as `closed` is set.
//
// On a large-font screen (other than 96 dots per inch) a twip is fewer pixels, so the window is made 0.8
// times as large in twips and keeps the picture's own pixel size; the version label moves with it to
// 3500/1870 twips, which is the same place of the picture as 4375/2338 twips on a 96-dpi screen.

#include "app/GridView.h"
#include "base/Twips.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ponderix::app {

class LanguageTexts;

inline constexpr int kIntroTickIntervalMs = 1000;
inline constexpr int kIntroCountdown = 4;
inline constexpr double kIntroLargeFontFactor = 0.8;

struct IntroState {
    std::filesystem::path
        picture; // ProgramFolder/gfx/intro.bmp, or the .svg or .png of that name; empty: none
    Rgb background{46, 47, 52};
    Rgb labelColour{214, 219, 228};
    double sizeFactor = 1.0;         // 0.8 on a large-font screen
    int labelLeft = 0, labelTop = 0; // twips from the window's top-left corner
    std::string versionText;         // "Version 7.0": the program's major and minor version
    int tickIntervalMs = kIntroTickIntervalMs;
    std::optional<int> countdown; // none until the first tick
    bool closed = false;
};

class IntroView {
public:
    // `largeFont`: the screen does not have 96 dots per inch. `tickIntervalMs`: the timer's interval (a
    // short one in tests).
    IntroView(const LanguageTexts& texts, const std::filesystem::path& programFolder, bool largeFont,
              int tickIntervalMs = kIntroTickIntervalMs);

    const IntroState& state() const { return state_; }

    // The window's size in twips for a picture of `picture` pixels (its natural size, 96 to the inch).
    base::TwipsSize windowSize(base::PixelSize picture) const;

    // The timer ticked.
    void tick();
    // A mouse button was pressed on the window.
    void press();

private:
    IntroState state_;
};

} // namespace ponderix::app
