#pragma once
// ToleranceCalc: the general-tolerance calculator (ISO 2768-1) as the core sees it — the mode (linear
// dimensions, radii, angles) with its heading and captions, the class list, the nominal value(s), and the
// tolerance, minimum, maximum and (angles) end deviation as the dialog shows them.
//
// Flow: the main window owns one ToleranceCalc for the whole run, so that mode, class and the last
// nominal values are there again at the next opening. `open` is called after the current body was
// calculated: in length mode it offers the body's length. Each event arrives with the texts of the two
// input boxes; choosing a mode or a class and the calculate button compute (engine::computeTolerance),
// and a value without a table entry shows "-" and the message of the language texts.

#include <array>
#include <string>
#include <vector>

#include "engine/Tolerance.h"

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::app {

class Workspace;

struct ToleranceCalcState {
    std::string title;
    std::string heading;
    engine::ToleranceMode mode = engine::ToleranceMode::Length;
    std::string nominalCaption, nominalText, nominalUnit;
    bool angleShown = false; // the nominal angle (angles only)
    std::string angleCaption, angleText, angleUnit;
    std::string classCaption;
    std::vector<std::string> classes; // f, m, c, v
    int cls = 2;                      // 1..4
    std::string toleranceCaption, minimumCaption, maximumCaption, endCaption;
    std::string toleranceText, minimumText, maximumText, endText;
    std::string resultUnit; // tolerance, minimum and maximum: "mm", for angles "°"
    bool endShown = false;  // the end deviation (angles only), in mm
    std::string endUnit;
    std::string calculateCaption, exitCaption;
    // Tool tips of btnLength, btnRadius, btnAngle, btnHelp, btnExit.
    std::array<std::string, 5> toolTips;
};

// The texts of the two input boxes when an event arrives.
struct ToleranceTexts {
    std::string nominal;
    std::string angle;
};

class ToleranceCalc {
public:
    ToleranceCalc(Workspace& workspace, base::Asker& asker);

    const ToleranceCalcState& state() const { return state_; }

    // Prepares an opening: texts of the current language; in length mode the length of the calculated
    // body (prismatic bodies and profiles of up to 4 m) as the nominal size; the mode shown and computed.
    void open();
    void chooseMode(engine::ToleranceMode mode, const ToleranceTexts& typed);
    void chooseClass(int cls, const ToleranceTexts& typed);
    void calculate(const ToleranceTexts& typed);
    // An input box was left: its text becomes the number it reads as ("," taken as ".").
    void inputLeft(const ToleranceTexts& typed);

private:
    void absorb(const ToleranceTexts& typed);
    void showMode();
    void compute();
    double& nominal();

    Workspace& ws_;
    base::Asker& asker_;
    ToleranceCalcState state_;
    // Kept until the program ends.
    double length_ = 0.0, radius_ = 0.0, leg_ = 0.0, angle_ = 0.0;
};

} // namespace ponderix::app
