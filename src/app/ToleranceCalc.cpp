/*
 * Keeps the displayed state of the calculator and recomputes the results when it opens and when a
 * mode, a class or the calculation is chosen. Those events first absorb the typed texts into the
 * stored numbers, then change the selection, then compute. Each mode has its own stored nominal
 * value, reached through the current mode, so the order of these steps decides which value is
 * written.
 */
#include "app/ToleranceCalc.h"

#include "app/LanguageTexts.h"
#include "app/Workspace.h"
#include "base/MainCategory.h"
#include "base/Message.h"
#include "base/NumberText.h"

#include <algorithm>

namespace ponderix::app {

namespace {

using engine::ToleranceMode;

constexpr double kDefaultNominal = 10.0; // mm
constexpr double kDefaultAngle = 90.0;   // degrees
constexpr double kLongestOffered = 4.0;  // m: the length table ends at 4000 mm
constexpr int kNoEntry = 25;             // txtTolerance 25

std::string text(const Workspace& ws, int index) {
    return ws.texts.text(TextTable::txtTolerance, index);
}

} // namespace

ToleranceCalc::ToleranceCalc(Workspace& workspace, base::Asker& asker) : ws_(workspace), asker_(asker) {}

// Returns a reference, so callers read and write the value of the mode in force at the moment of
// the call.
double& ToleranceCalc::nominal() {
    switch (state_.mode) {
    case ToleranceMode::Radius:
        return radius_;
    case ToleranceMode::Angle:
        return leg_;
    case ToleranceMode::Length:
        break;
    }
    return length_;
}

void ToleranceCalc::open() {
    ToleranceCalcState& s = state_;
    s.title = text(ws_, 1);
    s.classCaption = text(ws_, 9);
    s.classes.clear();
    for (int k = 10; k <= 13; ++k)
        s.classes.push_back(text(ws_, k));
    s.cls = std::clamp(s.cls, 1, engine::kToleranceClassCount);
    s.toleranceCaption = text(ws_, 14);
    s.minimumCaption = text(ws_, 15);
    s.maximumCaption = text(ws_, 16);
    s.endCaption = text(ws_, 17);
    s.calculateCaption = text(ws_, 18);
    s.exitCaption = text(ws_, 19);
    // Five tool tips take the texts 20 to 24, directly before the message text 25.
    for (std::size_t k = 0; k < s.toolTips.size(); ++k)
        s.toolTips[k] = text(ws_, 20 + static_cast<int>(k));
    s.angleUnit = "°";
    s.endUnit = "mm";
    // the calculated body's length, where the body has one the length table covers
    const int category = ws_.calc.hauswahl;
    const double length = ws_.calc.bodyLength;
    const bool lengthy = category == base::kPrismatic || category == base::kStandardProfiles ||
                         category == base::kCustomProfiles;
    // The body length is in metres and the nominal in millimetres: 2.5 becomes 2500. If a
    // condition fails, the length kept from before stays.
    if (s.mode == ToleranceMode::Length && lengthy && length > 0 && length <= kLongestOffered)
        length_ = length * 1000.0;
    showMode();
}

void ToleranceCalc::showMode() {
    ToleranceCalcState& s = state_;
    const bool angle = s.mode == ToleranceMode::Angle;
    // The text number follows from the enumerator's value, so reordering ToleranceMode would
    // change the headings.
    s.heading = text(ws_, 1 + static_cast<int>(s.mode));
    s.nominalCaption = text(ws_, s.mode == ToleranceMode::Length   ? 5
                                 : s.mode == ToleranceMode::Radius ? 6
                                                                   : 7);
    s.nominalUnit = "mm";
    s.angleShown = angle;
    s.angleCaption = text(ws_, 8);
    s.endShown = angle;
    s.resultUnit = angle ? "°" : "mm";
    // Zero counts as not yet set, separately for each mode. A typed 0 is therefore replaced by 10
    // at the next opening or mode change, but not by a class change or a calculation.
    if (nominal() == 0) nominal() = kDefaultNominal;
    if (angle_ == 0) angle_ = kDefaultAngle;
    s.nominalText = base::formatNumber(nominal());
    s.angleText = base::formatNumber(angle_);
    compute();
}

void ToleranceCalc::absorb(const ToleranceTexts& typed) {
    // The box text is rewritten from the number read, so the display and the value used for
    // computing agree. The angle is taken only in angle mode and otherwise keeps its last value.
    nominal() = base::readEntryNumber(typed.nominal);
    state_.nominalText = base::formatNumber(nominal());
    if (state_.mode == ToleranceMode::Angle) {
        angle_ = base::readEntryNumber(typed.angle);
        state_.angleText = base::formatNumber(angle_);
    }
}

void ToleranceCalc::compute() {
    ToleranceCalcState& s = state_;
    const engine::ToleranceResult r =
        engine::computeTolerance(s.mode, s.cls, nominal(), angle_, ws_.calc.decimals);
    // Dashes replace all four results before the message is asked, so no earlier result remains in
    // the state. This can also happen on opening, since showMode computes too.
    if (!r.found) {
        s.toleranceText = s.minimumText = s.maximumText = s.endText = "-";
        asker_.ask(base::Message(0, base::MessageIcon::None).withoutTitle().text(text(ws_, kNoEntry)));
        return;
    }
    s.toleranceText = "±" + base::formatNumber(r.tolerance);
    s.minimumText = base::formatNumber(r.minimum);
    s.maximumText = base::formatNumber(r.maximum);
    s.endText = "±" + base::formatDisplay(r.endDeviation, ws_.calc.decimals);
}

void ToleranceCalc::chooseMode(engine::ToleranceMode mode, const ToleranceTexts& typed) {
    // Must precede the mode change: with 120 typed in length mode, switching to radii stores 120
    // as the length and leaves the radius untouched.
    absorb(typed);
    state_.mode = mode;
    showMode();
}

void ToleranceCalc::chooseClass(int cls, const ToleranceTexts& typed) {
    absorb(typed);
    state_.cls = std::clamp(cls, 1, engine::kToleranceClassCount);
    compute();
}

void ToleranceCalc::calculate(const ToleranceTexts& typed) {
    absorb(typed);
    compute();
}

// Tidies the texts only; the stored numbers and the results stay as they are until an event that
// absorbs and computes.
void ToleranceCalc::inputLeft(const ToleranceTexts& typed) {
    state_.nominalText = base::formatNumber(base::readEntryNumber(typed.nominal));
    if (state_.mode == ToleranceMode::Angle)
        state_.angleText = base::formatNumber(base::readEntryNumber(typed.angle));
}

} // namespace ponderix::app
