#pragma once
// The project information of the parts list (modal): project, project number, drawing number,
// position, person in charge and remarks. What it shows — the texts, the locked boxes of a read-only
// list — and what "apply" stores come from app::ProjectInfoView; the dialog copies and forwards.

#include "app/PartsListSession.h"

#include <QDialog>

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QLineEdit;

namespace ponderix::forms {

class frm_KTR_ProjectInfo : public QDialog {
    Q_OBJECT
public:
    explicit frm_KTR_ProjectInfo(app::ProjectInfoView& view, QWidget* parent = nullptr);

private:
    std::array<std::string, partslist::kProjectLineCount> typed() const;

    app::ProjectInfoView& view_;
    std::array<QLineEdit*, partslist::kProjectLineCount - 1> lines_{};
    QPlainTextEdit* remarks_ = nullptr;
};

} // namespace ponderix::forms
