#pragma once
// The wizard's size editor: the designation of one size and one input per information column, the
// family's dimension drawing, the short-designation button, apply and cancel, and in edit mode the
// navigation through the sizes. wizard::SizeEditor decides everything it shows; this form copies its
// state onto the widgets and forwards each event with the texts its inputs hold.

#include "wizard/SizeEditor.h"

#include <QDialog>

#include <array>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::widgets {
class EntryBox;
} // namespace ponderix::widgets

namespace ponderix::forms {

class frm_KTR_WizardGeoEdit : public QDialog {
    Q_OBJECT
public:
    frm_KTR_WizardGeoEdit(wizard::SizeEditor& editor, base::Asker& asker, QWidget* parent = nullptr);

    // Opens the dialog modally; whether the working copy changed (applied, or stored on a move).
    static bool run(QWidget* parent, wizard::SizeEditor& editor, base::Asker& asker);

protected:
    void showEvent(QShowEvent* event) override;

private:
    wizard::SizeTexts typed() const;
    void applyState();
    void showDrawing();
    void fitHeight();
    void move(wizard::Move where);
    widgets::EntryBox* box(int input) const; // 0 the designation, k the input of column k

    wizard::SizeEditor& editor_;
    base::Asker& asker_;
    bool applying_ = false;
    QLabel* heading_ = nullptr;
    widgets::EntryBox* designation_ = nullptr;
    std::vector<widgets::EntryBox*> inputs_; // one per information column from 1 on
    QScrollArea* scroll_ = nullptr;
    QLabel* drawing_ = nullptr;
    QLabel* noDrawing_ = nullptr;
    QPushButton* addPreShort_ = nullptr;
    std::array<QPushButton*, 4> navigation_{}; // cmd_First, cmd_Previous, cmd_Next, cmd_Last
    QPushButton* apply_ = nullptr;
    QPushButton* exit_ = nullptr;
};

} // namespace ponderix::forms
