// The tolerance calculator dialog driven offscreen: the tool bar switches the modes, typing and the
// calculate button compute, the class list recomputes, and the main window's tool-bar button shows
// pressed while the dialog is open.

#include "app/ToleranceCalc.h"
#include "app/forms/frm_KTR_Main.h"
#include "app/forms/frm_KTR_ToleranceCalc.h"
#include "support/MainWindow.h"
#include "support/Screenshots.h"
#include "support/WindowHome.h"
#include "widgets/EntryBox.h"
#include "widgets/KeyedBars.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace ponderix;
using test::Home;
using test::kProgramFolder;
using widgets::EntryBox;

namespace {

EntryBox* box(QWidget* dialog, const char* name) {
    auto* found = dialog->findChild<EntryBox*>(QLatin1String(name));
    if (!found) qFatal("no %s", name);
    return found;
}

void type(EntryBox* entry, const QString& text) {
    auto* line = qobject_cast<QLineEdit*>(entry->field());
    line->clear();
    QTest::keyClicks(line, text);
}

QString iconFolder() {
    return QString::fromStdString((kProgramFolder / "gfx" / "icons").string());
}

} // namespace

class ToleranceCalcDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void modesClassesAndTheCalculateButton();
    void theToolBarButtonShowsPressedWhileOpen();
};

void ToleranceCalcDialogTest::modesClassesAndTheCalculateButton() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    window.useScreenshotLanguage();
    app::ToleranceCalc calc(window.workspace(), home.asker);
    window.workspace().calc.decimals = 3;
    calc.open();
    forms::frm_KTR_ToleranceCalc dialog(calc, iconFolder(), nullptr, &window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!box(&dialog, "sevText_dInput_1")->isVisible()); // no angle for lengths
    dialog.findChild<QAction*>("btnAngle")->trigger();
    QVERIFY(box(&dialog, "sevText_dInput_1")->isVisible());
    QVERIFY(box(&dialog, "sevText_Result_3")->isVisible());
    type(box(&dialog, "sevText_dInput_0"), "100");
    type(box(&dialog, "sevText_dInput_1"), "90");
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmd_Calc"), Qt::LeftButton);
    QTRY_COMPARE(box(&dialog, "sevText_Result_0")->text(), QStringLiteral("±0.333333333333333"));
    QCOMPARE(box(&dialog, "sevText_Result_1")->text(), QStringLiteral("89.6666666666667"));
    QCOMPARE(box(&dialog, "sevText_Result_3")->text(), QStringLiteral("±0.582"));
    // class v (very coarse): ± 1° for a leg of 100 mm
    qobject_cast<QComboBox*>(box(&dialog, "sevText_Class")->field())->setCurrentIndex(3);
    QCOMPARE(box(&dialog, "sevText_Result_0")->text(), QStringLiteral("±1"));
    // a value without a table entry: dashes and the message, and the dialog goes on
    dialog.findChild<QAction*>("btnLength")->trigger();
    type(box(&dialog, "sevText_dInput_0"), "5000");
    QTest::keyClick(box(&dialog, "sevText_dInput_0")->field(), Qt::Key_Return);
    QTRY_COMPARE(box(&dialog, "sevText_Result_0")->text(), QStringLiteral("-"));
    QCOMPARE(home.asker.messages().back().number(), 0);
    type(box(&dialog, "sevText_dInput_0"), "3000");
    QApplication::processEvents();
    if (test::screenshotsWanted()) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmd_Calc"), Qt::LeftButton);
        QTRY_COMPARE(box(&dialog, "sevText_Result_0")->text(), QStringLiteral("±8"));
        const QString folder = test::screenshotFolder();
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(dialog.grab().save(folder + QStringLiteral("/tolerance.png")));
    }
}

void ToleranceCalcDialogTest::theToolBarButtonShowsPressedWhileOpen() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    window.show();
    bool pressed = false;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = window.findChild<forms::frm_KTR_ToleranceCalc*>();
        QVERIFY(dialog);
        pressed = window.calcBar()->button("btnLTol")->isChecked();
        dialog->reject();
    });
    window.calcBar()->button("btnLTol")->trigger();
    QVERIFY(pressed);
    QVERIFY(!window.calcBar()->button("btnLTol")->isChecked());
}

QTEST_MAIN(ToleranceCalcDialogTest)
#include "ToleranceCalcDialogTest.moc"
