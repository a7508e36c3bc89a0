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

} // namespace ponderix::test
