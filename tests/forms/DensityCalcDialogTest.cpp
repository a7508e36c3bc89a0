// The density calculator opened from the main window offscreen: the tool-bar button shows pressed while
// it is open, typing and calculating list the hits with the best match in view, the tolerance boxes
// switch by focus, and a second opening shows the values of the first.

#include "app/forms/frm_KTR_DensityCalc.h"
#include "app/forms/frm_KTR_Main.h"
#include "base/Platform.h"
#include "support/MainWindow.h"
#include "support/ScriptedAsker.h"
#include "support/WindowHome.h"
#include "widgets/EntryBox.h"
#include "widgets/KeyedBars.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace ponderix;
using test::Home;
using test::kProgramFolder;

namespace {

QLineEdit* lineOf(QWidget* dialog, const QString& name) {
    auto* box = dialog->findChild<widgets::EntryBox*>(name);
    return box ? qobject_cast<QLineEdit*>(box->field()) : nullptr;
}

// Gives a box the focus as a click does and types `text` over its content.
void typeInto(QWidget* dialog, const QString& name, const QString& text) {
    QLineEdit* line = lineOf(dialog, name);
    QVERIFY2(line, qPrintable(name));
    line->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(line->hasFocus());
    line->selectAll();
    QTest::keyClicks(line, text);
}

QString textOf(QWidget* dialog, const QString& name) {
    auto* box = dialog->findChild<widgets::EntryBox*>(name);
    return box ? box->text() : QStringLiteral("<none>");
}

// Presses the tool-bar button of the main window and runs `check` on the dialog while it is open; the
// dialog is closed afterwards, whatever `check` found.
void withDensityCalc(forms::frm_KTR_Main& window,
                     const std::function<void(forms::frm_KTR_DensityCalc*)>& check) {
    bool opened = false;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<forms::frm_KTR_DensityCalc*>(QApplication::activeModalWidget());
        if (!dialog) return;
        opened = true;
        if (QTest::qWaitForWindowActive(dialog)) check(dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    window.calcBar()->button("btnDensityCalc")->trigger();
    QVERIFY(opened);
}

} // namespace

class DensityCalcDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calculatesFromTheMainWindowAndKeepsItsValues();
};

void DensityCalcDialogTest::calculatesFromTheMainWindowAndKeepsItsValues() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAction* button = window.calcBar()->button("btnDensityCalc");
    QVERIFY(button->isEnabled());
    QVERIFY(!button->isChecked());
    const auto& texts = window.workspace().texts;
    int hitCount = 0;

    withDensityCalc(window, [&](forms::frm_KTR_DensityCalc* dialog) {
        QVERIFY(button->isChecked());
        QCOMPARE(dialog->windowTitle().toStdString(), texts.text(app::TextTable::txtDensity, 1));
        QCOMPARE(textOf(dialog, "sevText_dInput_2"), QStringLiteral("5"));
        // 7,85 kg in 0.001 m³ (a typed "," is a ".")
        typeInto(dialog, "sevText_dInput_0", "7,85");
        typeInto(dialog, "sevText_dInput_1", "0.001");
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmd_Berechnung"), Qt::LeftButton);
        QCOMPARE(textOf(dialog, "sevText_dResult"), QStringLiteral("7.850"));
        QCOMPARE(textOf(dialog, "sevText_dInput_3"), QStringLiteral("0.3925"));
        QVERIFY(!dialog->busy());

        // the hits: counted, the id and class number columns hidden, the first exact match (7.85 after
        // the lighter steels) the fourth visible row
        auto* grid = dialog->findChild<QTableView*>("sevGrid_Material");
        QVERIFY(grid);
        QAbstractItemModel* model = grid->model();
        hitCount = model->rowCount();
        QVERIFY(hitCount > 4);
        QCOMPARE(textOf(dialog, "sevText_Hits"), QString::number(hitCount));
        QVERIFY(grid->isColumnHidden(0));
        QVERIFY(grid->isColumnHidden(6));
        QVERIFY(!grid->isColumnHidden(2));
        QCOMPARE(grid->columnWidth(3), base::twipsToPixels(4000, dialog->logicalDpiX()));
        const QColor exact(128, 255, 0);
        int first = -1;
        for (int r = 0; r < hitCount && first < 0; ++r)
            if (model->data(model->index(r, 2), Qt::BackgroundRole).value<QBrush>().color() == exact)
                first = r;
        QVERIFY(first >= 3);
        QCOMPARE(model->data(model->index(first, 4)).toString(), QStringLiteral("7.85"));
        QCOMPARE(grid->rowAt(0), first - 3);
        QVERIFY(!model->data(model->index(first, 1), Qt::DecorationRole).value<QIcon>().isNull());

        // the absolute tolerance: focusing it zeroes the percent one; Enter calculates
        typeInto(dialog, "sevText_dInput_3", "0.75");
        QCOMPARE(textOf(dialog, "sevText_dInput_2"), QStringLiteral("0"));
        QTest::keyClick(lineOf(dialog, "sevText_dInput_3"), Qt::Key_Return);
        QTRY_COMPARE(textOf(dialog, "sevText_dInput_2"), QStringLiteral("9.55414013"));
        QVERIFY(dialog->isVisible());
        // Escape closes
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    });
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(!button->isChecked());

    // opened again: the values, the mode and the hits of the first opening
    withDensityCalc(window, [&](forms::frm_KTR_DensityCalc* dialog) {
        QCOMPARE(textOf(dialog, "sevText_dInput_0"), QStringLiteral("7.85"));
        QCOMPARE(textOf(dialog, "sevText_dInput_1"), QStringLiteral("0.001"));
        QCOMPARE(textOf(dialog, "sevText_dInput_3"), QStringLiteral("0.75"));
        QCOMPARE(textOf(dialog, "sevText_dInput_2"), QStringLiteral("9.55414013"));
        QCOMPARE(textOf(dialog, "sevText_dResult"), QStringLiteral("7.850"));
        // 0.75 kg/dm³ reaches further than 5 %, down to the cast irons of 7.1
        auto* grid = dialog->findChild<QTableView*>("sevGrid_Material");
        QVERIFY(grid->model()->rowCount() > hitCount);
        QCOMPARE(grid->model()->data(grid->model()->index(0, 4)).toString(), QStringLiteral("7.1"));
        // the Tab key passes the derived percent tolerance by
        QCOMPARE(lineOf(dialog, "sevText_dInput_2")->focusPolicy(), Qt::ClickFocus);
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmd_Exit"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    });
    QVERIFY(!button->isChecked());
}

QTEST_MAIN(DensityCalcDialogTest)
#include "DensityCalcDialogTest.moc"
