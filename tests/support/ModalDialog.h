#pragma once
// For the window tests: acting on a modal dialog that a click opens. The click does not return before the
// dialog closes, so the step is queued first and runs inside the dialog's event loop.

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace ponderix::test {

// Runs `step` on the next modal dialog of type T once it is shown.
template <typename T> void whenShown(std::function<void(T*)> step) {
    QTimer::singleShot(0, [step] {
        for (int tries = 0; tries < 200; ++tries) {
            if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
                step(dialog);
                return;
            }
            QTest::qWait(10);
        }
        QFAIL("the dialog did not open");
    });
}

// Runs `step` on the modal dialog of type T once it shows (polling, so that a dialog opened after a
// question or a start dialog is found too); a dialog still open after the step is closed, so that a
// failing step cannot leave the test waiting for it.
template <typename T> void whenShownThenClosed(std::function<void(T&)> step) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        step(*dialog);
        if (dialog->isVisible()) dialog->done(0);
    });
    timer->start();
}

} // namespace ponderix::test
