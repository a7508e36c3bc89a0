// The thermal expansion dialog driven offscreen from the main window's tool bar: the current material and
// the typed values give the change of length; the button shows pressed while the dialog is open; a
// material chosen in the material selection dialog brings its coefficient, and the results follow it.

#include "app/forms/frm_KTR_DeltaLCalc.h"
#include "app/forms/frm_KTR_Main.h"
#include "app/forms/frm_KTR_MaterialAuswahl.h"
#include "base/NumberText.h"
#include "support/MainWindow.h"
#include "support/ModalDialog.h"
#include "support/Screenshots.h"
#include "support/WindowHome.h"
#include "widgets/EntryBox.h"
#include "widgets/GridModel.h"
#include "widgets/KeyedBars.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using namespace ponderix;
using storage::MaterialRecord;
using test::Home;
using test::kProgramFolder;
using widgets::EntryBox;

namespace {

// Sends real key events, so the dialog sees the edits as a user's typing. The field is cleared
// first because keyClicks inserts at the cursor and would otherwise add to what is there. The
// named box must exist and its field must be a QLineEdit, since neither pointer is checked.
void type(QWidget* dialog, const char* name, const QString& text) {
    auto* line = qobject_cast<QLineEdit*>(dialog->findChild<EntryBox*>(name)->field());
    line->clear();
    QTest::keyClicks(line, text);
}

double shownNumber(QWidget* dialog, const char* name) {
    return base::readNumber(dialog->findChild<EntryBox*>(name)->text().toStdString());
}

} // namespace

// Each slot builds its own Home and MainWindow, so neither test depends on what the other typed or
// chose.
class DeltaLCalcDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changeOfLengthOfTheCurrentMaterial();
    void aMaterialChosenInTheMaterialDialog();
};

void DeltaLCalcDialogTest::changeOfLengthOfTheCurrentMaterial() {
    // Declared before the window, so it is destroyed after it; the window is given a pointer to
    // its asker.
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    window.useScreenshotLanguage();
    window.show();
    const double alpha =
        base::readNumber(window.workspace().favourites.current()[storage::MaterialRecord::kWKoeff]);
    // With a coefficient of zero the change of length would be zero for every input, and the
    // comparisons below would prove little.
    QVERIFY(alpha > 0);
    bool pressed = false;
    QString deltaL, plus, material;
    // Queued before the trigger below, because that call returns only once the dialog is closed.
    // The timer fires in the dialog's own event loop, when the dialog can already be found as a
    // child of the window.
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = window.findChild<forms::frm_KTR_DeltaLCalc*>();
        QVERIFY(dialog);
        pressed = window.calcBar()->button("btnDeltaLCalc")->isChecked();
        type(dialog, "sevText_dInput_0", "1000");
        type(dialog, "sevText_dInput_1", "50");
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmd_Berechnung"), Qt::LeftButton);
        // the button shows pressed for a moment before it computes
        QTRY_VERIFY(!dialog->findChild<QPushButton*>("cmd_Berechnung")->isDown());
        // The texts are copied out and compared after the dialog has closed: a failing QCOMPARE in
        // here would leave only the lambda, skipping the reject() that lets trigger() return.
        deltaL = dialog->findChild<EntryBox*>("sevText_Result_0")->text();
        plus = dialog->findChild<EntryBox*>("sevText_Result_1")->text();
        material = dialog->findChild<EntryBox*>("sevText_Material")->text();
        if (test::screenshotsWanted()) {
            const QString folder = test::screenshotFolder();
            QDir().mkpath(folder);
            dialog->grab().save(folder + QStringLiteral("/thermal-expansion.png"));
        }
        dialog->reject();
    });
    window.calcBar()->button("btnDeltaLCalc")->trigger();
    // Also shows that the lambda ran, as the flag starts out false.
    QVERIFY(pressed);
    QVERIFY(!window.calcBar()->button("btnDeltaLCalc")->isChecked());
    QCOMPARE(material,
             QString::fromStdString(window.workspace().favourites.current()[storage::MaterialRecord::kBez1]));
    // With α = 0.000012, for example, 1000 · α · 50 gives 0.6, and the length after heating is
    // 1000.6. QCOMPARE compares doubles with a small relative tolerance, so the last bits may
    // differ.
    QCOMPARE(base::readNumber(deltaL.toStdString()), 1000 * alpha * 50);
    QCOMPARE(base::readNumber(plus.toStdString()), 1000 + 1000 * alpha * 50);
}

void DeltaLCalcDialogTest::aMaterialChosenInTheMaterialDialog() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    window.show();
    const app::Workspace& ws = window.workspace();
    // a material whose coefficient differs from the current material's, so that the change shows
    const double current = base::readNumber(ws.favourites.current()[MaterialRecord::kWKoeff]);
    // A material number counted from 1, so 0 can mean "none found yet" and end the loop at the
    // first match: index 4 gives number 5, and the record is read back at number - 1.
    int chosen = 0;
    for (std::size_t k = 0; k < ws.materials.size() && chosen == 0; ++k) {
        const double alpha = base::readNumber(ws.materials[k][MaterialRecord::kWKoeff]);
        if (alpha > 0 && alpha != current) chosen = static_cast<int>(k) + 1;
    }
    QVERIFY(chosen > 0);
    const MaterialRecord& record = ws.materials[static_cast<std::size_t>(chosen - 1)];
    const double alpha = base::readNumber(record[MaterialRecord::kWKoeff]);

    QString material;
    double rho = 0, shownAlpha = 0, deltaL = 0, plus = 0, minus = 0;
    // Both handlers are registered before the action that opens their dialog, the outer one before
    // trigger() and the inner one before the click on cmd_MatAuswahl, because each of those calls
    // returns only after its dialog has closed.
    test::whenShown<forms::frm_KTR_DeltaLCalc>([&](forms::frm_KTR_DeltaLCalc* dialog) {
        type(dialog, "sevText_dInput_0", "2500");
        type(dialog, "sevText_dInput_1", "-40");
        test::whenShown<forms::frm_KTR_MaterialAuswahl>([&](forms::frm_KTR_MaterialAuswahl* selection) {
            auto* search = selection->findChild<EntryBox*>("sevText_sInput");
            type(selection, "sevText_sInput",
                 QString::fromStdString(std::string(record[MaterialRecord::kBez1])));
            QTest::keyClick(search->field(), Qt::Key_Return);
            auto* model = qobject_cast<widgets::GridModel*>(selection->grid()->model());
            // Looked up after the search, so the row fits the grid as it now stands. It goes by
            // material number rather than by name, which picks out the exact record.
            const int row = model->rowOf(chosen);
            QVERIFY(row >= 0);
            selection->grid()->setFocus();
            selection->grid()->setCurrentIndex(model->index(row, 2));
            QTest::mouseClick(selection->findChild<QPushButton*>("cmd_Apply"), Qt::LeftButton);
        });
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmd_MatAuswahl"), Qt::LeftButton);
        // cmd_Berechnung is not clicked in this test: the results read here must have followed
        // from the new material alone, using the length and temperature typed before it was
        // chosen.
        material = dialog->findChild<EntryBox*>("sevText_Material")->text();
        rho = shownNumber(dialog, "sevText_Rho");
        shownAlpha = shownNumber(dialog, "sevText_Alpha");
        deltaL = shownNumber(dialog, "sevText_Result_0");
        plus = shownNumber(dialog, "sevText_Result_1");
        minus = shownNumber(dialog, "sevText_Result_2");
        dialog->reject();
    });
    window.calcBar()->button("btnDeltaLCalc")->trigger();
    QCOMPARE(material, QString::fromStdString(std::string(record[MaterialRecord::kBez1])));
    QCOMPARE(rho, base::readNumber(record[MaterialRecord::kRho]));
    QCOMPARE(shownAlpha, alpha);
    // cooling by 40 K shortens 2500 by 2500 · α · 40
    QCOMPARE(deltaL, -2500 * alpha * 40);
    QCOMPARE(plus, 2500 - 2500 * alpha * 40);
    // Result_2 is the length minus the change, so a negative change makes it longer. With α =
    // 0.000012 the change is -1.2, giving 2498.8 for the sum and 2501.2 here.
    QCOMPARE(minus, 2500 + 2500 * alpha * 40);
    const std::vector<int> shown = home.asker.numbers();
    QVERIFY(std::find(shown.begin(), shown.end(), 172) == shown.end()); // the coefficient is there
}

QTEST_MAIN(DeltaLCalcDialogTest)
#include "DeltaLCalcDialogTest.moc"
