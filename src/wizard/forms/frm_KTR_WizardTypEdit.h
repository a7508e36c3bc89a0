#pragma once
// The wizard's combination editor: one combination of size and material with its availability,
// designation, ERP number, supplier, base price and price unit, mass, remarks, favourite flag and price
// date, for profiles the commercial mass and the panel of cut optimiser data; navigation through all
// combinations; and the menu of maintenance functions. wizard::CombinationEditor decides everything it
// shows; this form copies its state onto the widgets and forwards each event with the inputs it holds.

#include "wizard/CombinationEditor.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QWidget;

namespace ponderix::app {
class LanguageTexts;
} // namespace ponderix::app
namespace ponderix::base {
class Asker;
} // namespace ponderix::base
namespace ponderix::widgets {
class EntryBox;
} // namespace ponderix::widgets

namespace ponderix::forms {

class frm_KTR_WizardTypEdit : public QDialog {
    Q_OBJECT
public:
    frm_KTR_WizardTypEdit(wizard::CombinationEditor& editor, const app::LanguageTexts& texts,
                          base::Asker& asker, QWidget* parent = nullptr);

    // Opens the dialog modally; whether any combination was changed (stored or recomputed).
    static bool run(QWidget* parent, wizard::CombinationEditor& editor, const app::LanguageTexts& texts,
                    base::Asker& asker);

    QMenuBar* menus() const { return menus_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void applyTexts();
    void applyState();
    wizard::CombinationInputs typed() const;
    void move(wizard::Move where);
    void fitWidth();
    std::string text(int entry) const;

    wizard::CombinationEditor& editor_;
    const app::LanguageTexts& texts_;
    base::Asker& asker_;
    bool applying_ = false;

    QMenuBar* menus_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* heading_ = nullptr;
    QCheckBox* available_ = nullptr;
    QCheckBox* favourite_ = nullptr;
    QCheckBox* optimiser_ = nullptr;
    std::array<widgets::EntryBox*, 13> inputs_{}; // inputs 1 to 12 by number (0 unused)
    widgets::EntryBox* priceUnits_ = nullptr;
    widgets::EntryBox* date_ = nullptr;
    QWidget* panel_ = nullptr; // cut optimiser data
    QLabel* deliveryCaption_ = nullptr;
    std::array<QCheckBox*, 5> deliveryLengths_{};
    widgets::EntryBox* userLength_ = nullptr;
    QPushButton* pco_ = nullptr;
    std::array<QPushButton*, 4> navigation_{}; // cmd_First, cmd_Previous, cmd_Next, cmd_Last
    QPushButton* apply_ = nullptr;
    QPushButton* exit_ = nullptr;
};

} // namespace ponderix::forms
