#pragma once
// Pieces the wizard's sub-dialogs share: the bold heading, the navigation buttons of the editors that step
// through sizes or combinations, and the apply and cancel buttons at the right end of the button bar.

#include "wizard/CombinationEditor.h" // Move

#include <QString>

#include <array>
#include <functional>
#include <string>

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace ponderix::forms {

inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A bold label "lbl_Heading".
QLabel* wizardHeading(QDialog* dialog);

// cmd_First, cmd_Previous, cmd_Next, cmd_Last (pictures, no captions) appended to `bar`; each calls
// `move` with its direction.
std::array<QPushButton*, 4> navigationButtons(QDialog* dialog, QHBoxLayout* bar,
                                              const std::function<void(wizard::Move)>& move);

struct ApplyExit {
    QPushButton* apply = nullptr; // cmd_Apply, the default button (Enter)
    QPushButton* exit = nullptr;  // cmd_Exit, which rejects the dialog (as Escape does)
};
// A stretch, then cmd_Apply and cmd_Exit appended to `bar`.
ApplyExit applyExitButtons(QDialog* dialog, QHBoxLayout* bar);

} // namespace ponderix::forms
