#pragma once
// InfoView: the info window as the core sees it — its caption, the head with the program icon, name,
// version and release date, the panel with the number of program starts, the OK button, and the lower
// area with the version of the user-interface library that a click on the program icon uncovers.
//
// Flow: the main window makes an InfoView for each opening (the number of starts as the settings hold it
// then) and the window copies `state()`. The window is a fixed dialog: `innerSize` gives its inner size
// for the frame the window manager draws around it — 5400 twips wide, an inner height of 4815 twips, and
// after `iconClicked` an outer height of 6450 twips, which shows the lower area below the OK button.

#include "app/GridView.h"
#include "base/Twips.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace ponderix::app {

class Workspace;

inline constexpr int kInfoWidthTwips = 5400;          // outer width
inline constexpr int kInfoInnerHeightTwips = 4815;    // inner height before the icon is clicked
inline constexpr int kInfoEnlargedHeightTwips = 6450; // outer height after

struct InfoState {
    std::string caption;           // InfoCaption
    std::filesystem::path icon;    // ProgramFolder/gfx/icons/app.svg
    std::string iconTip;           // what a click on the icon does
    std::string programName;       // "Ponderix professional"
    std::string versionLine;       // "Version 7.0.1  (05.01.2027)"
    std::string runsLine;          // "Number of program starts: 12"
    std::string okCaption;         // cmd_OK
    std::string libraryHeading;    // the lower area's heading
    std::string libraryLine;       // "Qt 6.4.2"
    Rgb background{255, 255, 255}; // window and head
    Rgb panel{176, 196, 222};      // the panel of the number of starts
    bool enlarged = false;         // the lower area is shown
};

class InfoView {
public:
    // `libraryVersion`: the version of the user-interface library the program runs on.
    InfoView(const Workspace& workspace, std::string_view libraryVersion);

    const InfoState& state() const { return state_; }

    // A click on the program icon: the window grows and shows the lower area.
    void iconClicked();

    // The window's inner size in pixels on a screen of `dotsPerInch` for the frame `frame`.
    base::PixelSize innerSize(const base::FrameMargins& frame, double dotsPerInch) const;
    // The height of the area above the lower one (head, panel and OK button): the inner height before
    // the icon was clicked.
    static int upperHeight(double dotsPerInch);

private:
    InfoState state_;
};

} // namespace ponderix::app
