#pragma once
// The wizard's information column editor: the type list of the information type table (type and symbol,
// unit), the name, symbol and unit inputs and apply/cancel. wizard::InfoColumnEditor decides what the
// inputs show and whether they take typing; this form copies its state and forwards the type chosen.

#include "wizard/InfoColumnEditor.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace ponderix::widgets {
class EntryBox;
} // namespace ponderix::widgets

namespace ponderix::forms {

class frm_KTR_WizardInfoEdit : public QDialog {
    Q_OBJECT
public:
    explicit frm_KTR_WizardInfoEdit(wizard::InfoColumnEditor& editor, QWidget* parent = nullptr);

    // Opens the dialog modally; the column applied, or nothing when the user cancelled.
    static std::optional<storage::InfoColumn> run(QWidget* parent, wizard::InfoColumnEditor& editor);

    const std::optional<storage::InfoColumn>& column() const { return column_; }

private:
    wizard::InfoColumnTexts typed() const;
    void applyState();

    wizard::InfoColumnEditor& editor_;
    bool applying_ = false;
    std::optional<storage::InfoColumn> column_;
    QLabel* heading_ = nullptr;
    QLabel* typeCaption_ = nullptr;
    QTreeWidget* types_ = nullptr;
    std::array<widgets::EntryBox*, 3> inputs_{}; // name, symbol, unit
    QPushButton* apply_ = nullptr;
    QPushButton* exit_ = nullptr;
};

} // namespace ponderix::forms
