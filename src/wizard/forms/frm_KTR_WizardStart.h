#pragma once
// The wizard's start dialog: what to do with the current family — new, edit, remove or cancel. Its
// captions, tool tips and which buttons are enabled come from wizard::startDialogState; the chosen button
// closes the dialog with its action (Escape and closing the window cancel).

#include "wizard/WizardStore.h" // StartAction
#include "wizard/WizardViews.h" // StartDialogState

#include <QDialog>

#include <array>

class QPushButton;

namespace ponderix::forms {

class frm_KTR_WizardStart : public QDialog {
    Q_OBJECT
public:
    explicit frm_KTR_WizardStart(const wizard::StartDialogState& state, QWidget* parent = nullptr);

    // Opens the dialog modally, 1300 twips below and 4100 twips right of the main window's top left
    // corner, and returns the action chosen.
    static wizard::StartAction run(QWidget* mainWindow, const wizard::StartDialogState& state);

    wizard::StartAction action() const { return action_; }

private:
    wizard::StartAction action_ = wizard::StartAction::Cancel;
    std::array<QPushButton*, 4> buttons_{}; // cmd_WizStart_0..3: new, edit, remove, cancel
};

} // namespace ponderix::forms
