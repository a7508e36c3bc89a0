// The value finder dialog driven offscreen from the main window's tool bar: a search fills the grid with
// the exact hit brought into view, selecting a hit shows its family's drawing, and the button shows
// pressed while the dialog is open.

#include "app/forms/frm_KTR_Main.h"
#include "app/forms/frm_KTR_ValueFinder.h"
#include "support/MainWindow.h"
#include "support/Screenshots.h"
#include "support/WindowHome.h"
#include "widgets/EntryBox.h"
#include "widgets/GridModel.h"
#include "widgets/KeyedBars.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace ponderix;
using test::Home;
using test::kProgramFolder;
using widgets::EntryBox;

class ValueFinderDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchSelectAndDrawing();
};

void ValueFinderDialogTest::searchSelectAndDrawing() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    window.useScreenshotLanguage();
    window.show();
    bool pressed = false;
    int rows = 0;
    QString exactSize, drawing;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = window.findChild<forms::frm_KTR_ValueFinder*>();
        QVERIFY(dialog);
        pressed = window.calcBar()->button("btnValueFinder")->isChecked();
        auto* value = qobject_cast<QLineEdit*>(dialog->findChild<EntryBox*>("sevText_dInput_0")->field());
        value->clear();
        QTest::keyClicks(value, "28,5"); // typed with a comma
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmd_Find"), Qt::LeftButton);
        // the lamp shows the search for a moment; the hits come when it ends (slower under sanitizers)
        auto* model = qobject_cast<widgets::GridModel*>(dialog->grid()->model());
        QTRY_VERIFY_WITH_TIMEOUT(model->rowCount() > 0, 20'000);
        rows = model->rowCount();
        for (int k = 0; k < rows; ++k)
            if (const app::GridRow row = model->rowAt(k);
                row.coloured && row.background == app::kValueHalfColour && exactSize.isEmpty())
                exactSize = QString::fromStdString(row.cells[6]);
        dialog->grid()->selectRow(0);
        drawing = dialog->findChild<QLabel*>("pic_GFX")->property("drawingFile").toString();
        if (test::screenshotsWanted()) {
            const QString folder = test::screenshotFolder();
            QDir().mkpath(folder);
            dialog->grab().save(folder + QStringLiteral("/value-finder.png"));
        }
        dialog->reject();
    });
    window.calcBar()->button("btnValueFinder")->trigger();
    QVERIFY(pressed);
    QVERIFY(!window.calcBar()->button("btnValueFinder")->isChecked());
    QVERIFY(rows > 0);
    QVERIFY(!exactSize.isEmpty()); // 28.23 cm² sizes lie within half the tolerance of 28.5 ± 5 %
    QVERIFY(drawing.endsWith(".svg"));
}

QTEST_MAIN(ValueFinderDialogTest)
#include "ValueFinderDialogTest.moc"
