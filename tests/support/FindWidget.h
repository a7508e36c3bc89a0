#pragma once
// For the window tests: a child widget found by its object name (the test stops when there is none), and
// a click on a button found so.

#include <QAbstractButton>
#include <QString>
#include <QWidget>
#include <QtTest>

namespace ponderix::test {

template <typename T> T* find(QWidget& window, const QString& name) {
    auto* widget = window.findChild<T*>(name);
    if (!widget) qFatal("no widget %s", qPrintable(name));
    return widget;
}

inline void click(QWidget& window, const QString& name) {
    QTest::mouseClick(find<QAbstractButton>(window, name), Qt::LeftButton);
}

} // namespace ponderix::test
