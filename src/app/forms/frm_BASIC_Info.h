#pragma once
// The info window (modal, a fixed dialog without minimise and maximise buttons, centred over the main
// window): the program icon, name, version and release date on white, the number of program starts on a
// coloured panel, OK, and below it the version of the user-interface library, uncovered by a click on the
// icon. What it shows and how large it is is app::InfoView's; the window copies it.

#include "app/InfoView.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

namespace ponderix::forms {

class frm_BASIC_Info : public QDialog {
    Q_OBJECT
public:
    explicit frm_BASIC_Info(app::InfoView& view, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void apply();
    double dotsPerInch() const;

    app::InfoView& view_;
    QToolButton* icon_ = nullptr; // img_Icon
    QLabel* name_ = nullptr;      // lbl_ProgramName
    QLabel* version_ = nullptr;   // lbl_Version
    QWidget* panel_ = nullptr;    // pic_Info
    QLabel* runs_ = nullptr;      // lbl_Runs
    QPushButton* ok_ = nullptr;   // cmd_OK
    QWidget* lower_ = nullptr;    // pic_Library
    QLabel* libraryHeading_ = nullptr;
    QLabel* library_ = nullptr; // lbl_Library
};

} // namespace ponderix::forms
