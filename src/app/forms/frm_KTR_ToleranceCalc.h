#pragma once
// The general-tolerance calculator (modal): a tool bar for the three modes, the nominal value (and for
// angles the nominal angle), the tolerance class, and the tolerance with the smallest and largest
// permitted value. What it shows and what an event does is computed by app::ToleranceCalc, which the main
// window keeps for the whole run; the dialog forwards the events with the texts of its boxes and copies
// the state back.

#include "app/ToleranceCalc.h"

#include <QDialog>

#include <array>

class QAction;
class QLabel;
class QPushButton;

namespace ponderix::app {
class Help;
} // namespace ponderix::app
namespace ponderix::widgets {
class EntryBox;
} // namespace ponderix::widgets

namespace ponderix::forms {

class frm_KTR_ToleranceCalc : public QDialog {
    Q_OBJECT
public:
    // Opens on `calc` (already opened: its state is shown as it stands). `iconFolder` holds the tool-bar
    // pictures; `help` opens the help document (null: its button is disabled).
    frm_KTR_ToleranceCalc(app::ToleranceCalc& calc, const QString& iconFolder,
                          const app::Help* help = nullptr, QWidget* parent = nullptr);

private:
    app::ToleranceTexts typed() const;
    void apply();
    void calculate();

    app::ToleranceCalc& calc_;
    bool applying_ = false;
    QLabel* heading_ = nullptr;
    widgets::EntryBox* nominal_ = nullptr;
    widgets::EntryBox* angle_ = nullptr;
    widgets::EntryBox* classes_ = nullptr;
    std::array<widgets::EntryBox*, 4> results_{}; // tolerance, minimum, maximum, end deviation
    std::array<QAction*, 5> tools_{};             // btnLength, btnRadius, btnAngle, btnHelp, btnExit
    QPushButton* calculate_ = nullptr;
    QPushButton* exit_ = nullptr;
};

} // namespace ponderix::forms
