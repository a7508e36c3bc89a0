#pragma once
// The density calculator (modal): mass and volume with their units, the density found in a unit of the
// user's choice, a tolerance in percent or as a density, and the materials within that tolerance, best
// matches highlighted. What it shows and what an event does is computed by the core view
// app::DensityCalc, which the main window keeps for the whole run; the dialog forwards the events with
// the texts of its boxes and copies the state back.

#include "app/DensityCalc.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QTableView;

namespace ponderix::widgets {
class EntryBox;
class GridModel;
} // namespace ponderix::widgets

namespace ponderix::forms {

class frm_KTR_DensityCalc : public QDialog {
    Q_OBJECT
public:
    // Opens on `calc`: its kept values are shown and the hit list is built for them.
    explicit frm_KTR_DensityCalc(app::DensityCalc& calc, QWidget* parent = nullptr);
    ~frm_KTR_DensityCalc() override;

    // Whether the busy light shows red (a hit list is being built).
    bool busy() const { return busy_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void setTabOrder();
    app::DensityTexts typed() const;
    // A slot that forwards an event with the typed texts and copies the new state.
    template <typename Event> auto forward(Event event) {
        return [this, event] {
            if (applying_) return;
            event(typed());
            apply();
        };
    }
    void calculate();
    void apply();
    void scrollToBestMatch();
    void setBusy(bool busy);

    app::DensityCalc& calc_;
    std::array<widgets::EntryBox*, app::kDensityBoxCount> boxes_{};
    std::array<widgets::EntryBox*, app::kDensityUnitCount> units_{};
    widgets::EntryBox* result_ = nullptr; // sevText_dResult
    widgets::EntryBox* hits_ = nullptr;   // sevText_Hits
    QLabel* heading_ = nullptr;
    QLabel* light_ = nullptr; // img_Ampel
    QPushButton* calculate_ = nullptr;
    QPushButton* exit_ = nullptr;
    QTableView* grid_ = nullptr; // sevGrid_Material
    widgets::GridModel* model_ = nullptr;
    bool applying_ = false;
    bool busy_ = false;
    bool iconsSet_ = false;
};

} // namespace ponderix::forms
