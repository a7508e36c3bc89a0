// The thermal expansion dialog driven offscreen from the main window's tool bar: the current material and
// the typed values give the change of length; the button shows pressed while the dialog is open.

#include "app/forms/frm_KTR_DeltaLCalc.h"
#include "app/forms/frm_KTR_Main.h"
#include "base/NumberText.h"
#include "support/WindowHome.h"
#include "widgets/EntryBox.h"
#include "widgets/KeyedBars.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace ponderix;
using test::Home;
using test::kProgramFolder;
using widgets::EntryBox;

class DeltaLCalcDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changeOfLengthOfTheCurrentMaterial();
};

void DeltaLCalcDialogTest::changeOfLengthOfTheCurrentMaterial() {
    Home home;
    forms::frm_KTR_Main window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    window.show();
    const double alpha =
        base::readNumber(window.workspace().favourites.current()[storage::MaterialRecord::kWKoeff]);
    QVERIFY(alpha > 0);
    bool pressed = false;
    QString deltaL, plus, material;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = window.findChild<forms::frm_KTR_DeltaLCalc*>();
        QVERIFY(dialog);
        pressed = window.calcBar()->button("btnDeltaLCalc")->isChecked();
        const auto type = [&](const char* name, const QString& text) {
            auto* line = qobject_cast<QLineEdit*>(dialog->findChild<EntryBox*>(name)->field());
            line->clear();
            QTest::keyClicks(line, text);
        };
        type("sevText_dInput_0", "1000");
        type("sevText_dInput_1", "50");
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmd_Berechnung"), Qt::LeftButton);
        QTest::qWait(100); // the button shows pressed for a moment before it computes
        deltaL = dialog->findChild<EntryBox*>("sevText_Result_0")->text();
        plus = dialog->findChild<EntryBox*>("sevText_Result_1")->text();
        material = dialog->findChild<EntryBox*>("sevText_Material")->text();
        const QByteArray language = qgetenv("PONDERIX_SCREENSHOT_LANGUAGE");
        if (!language.isEmpty() || qEnvironmentVariableIsSet("PONDERIX_SCREENSHOTS")) {
            const QString folder = QStringLiteral(PONDERIX_BINARY_DIR "/screenshots/scale-") +
                                   qEnvironmentVariable("QT_SCALE_FACTOR", "1") +
                                   (language.isEmpty() ? "" : "-" + language);
            QDir().mkpath(folder);
            dialog->grab().save(folder + QStringLiteral("/thermal-expansion.png"));
        }
        dialog->reject();
    });
    window.calcBar()->button("btnDeltaLCalc")->trigger();
    QVERIFY(pressed);
    QVERIFY(!window.calcBar()->button("btnDeltaLCalc")->isChecked());
    QCOMPARE(material,
             QString::fromStdString(window.workspace().favourites.current()[storage::MaterialRecord::kBez1]));
    QCOMPARE(base::readNumber(deltaL.toStdString()), 1000 * alpha * 50);
    QCOMPARE(base::readNumber(plus.toStdString()), 1000 + 1000 * alpha * 50);
}

QTEST_MAIN(DeltaLCalcDialogTest)
#include "DeltaLCalcDialogTest.moc"
