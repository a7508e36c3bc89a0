#pragma once
// The thermal expansion calculator (modal): the material with its density and expansion coefficient, the
// initial length with its unit, the temperature difference, and the change of length with the two
// resulting lengths. What it shows and what an event does is computed by app::DeltaLCalc, which the main
// window keeps for the whole run; the dialog forwards the events with the texts of its boxes and copies
// the state back. The material button asks the main window for the material dialog.

#include "app/DeltaLCalc.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace ponderix::widgets {
class EntryBox;
} // namespace ponderix::widgets

namespace ponderix::forms {

class frm_KTR_DeltaLCalc : public QDialog {
    Q_OBJECT
public:
    // `chooseMaterial` opens the material dialog and gives the applied material (nothing when cancelled).
    using MaterialChooser = std::function<std::optional<storage::MaterialRecord>()>;
    frm_KTR_DeltaLCalc(app::DeltaLCalc& calc, MaterialChooser chooseMaterial, QWidget* parent = nullptr);

private:
    app::DeltaLTexts typed() const;
    void apply();
    void calculate();

    app::DeltaLCalc& calc_;
    MaterialChooser chooseMaterial_;
    bool applying_ = false;
    QLabel* heading_ = nullptr;
    widgets::EntryBox* material_ = nullptr;
    widgets::EntryBox* density_ = nullptr;
    widgets::EntryBox* coefficient_ = nullptr;
    widgets::EntryBox* length_ = nullptr;
    widgets::EntryBox* unit_ = nullptr;
    widgets::EntryBox* deltaT_ = nullptr;
    std::array<widgets::EntryBox*, 3> results_{}; // dL, L + dL, L − dL
    QPushButton* materialButton_ = nullptr;
    QPushButton* calculate_ = nullptr;
    QPushButton* info_ = nullptr;
    QPushButton* exit_ = nullptr;
};

} // namespace ponderix::forms
