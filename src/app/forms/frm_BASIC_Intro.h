#pragma once
// The intro window: a borderless window without a task-bar entry, centred on the screen and shaped by its
// picture (the colour of the picture's top-left pixel is cut out), with the version label on it. It closes
// when its countdown runs out or at a mouse press. What it shows and when it closes is app::IntroView's;
// the window copies it and forwards the timer and the mouse.

#include "app/IntroView.h"

#include <QDialog>

class QLabel;
class QMouseEvent;
class QShowEvent;
class QTimer;

namespace ponderix::forms {

class frm_BASIC_Intro : public QDialog {
    Q_OBJECT
public:
    explicit frm_BASIC_Intro(app::IntroView& view, QWidget* parent = nullptr);

    // Shows the window application-modal and returns once it has closed. (Not exec: showing a
    // splash-screen window handles pending events, and a window closed while it was being shown would
    // leave exec waiting for ever.)
    void run();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void tick();
    void closeWhenDone();

    app::IntroView& view_;
    QTimer* timer_ = nullptr;
    QLabel* picture_ = nullptr; // img_Intro
    QLabel* version_ = nullptr; // lbl_Version
};

} // namespace ponderix::forms
