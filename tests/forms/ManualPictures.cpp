// The pictures of the user manual that the window tests do not take: the main window with a calculated
// tube and profile and its three panels, the parts list with a few items, the project information, the
// density calculator with its hits and the wizard's views on an example family. `scripts/screenshots manual`
// runs it under Xvfb at 96 dpi, once per language (PONDERIX_SCREENSHOT_LANGUAGE), into
// PONDERIX_SCREENSHOT_DIR, and copies the pictures into docs/manual/images/. It is no test: it only stages
// what a user would see.

#include "app/forms/CalcPanel.h"
#include "app/forms/frm_KTR_DensityCalc.h"
#include "app/forms/frm_KTR_Main.h"
#include "app/forms/frm_KTR_ProjectInfo.h"
#include "support/FindWidget.h"
#include "support/ModalDialog.h"
#include "support/WindowHome.h"
#include "widgets/EntryBox.h"
#include "widgets/KeyedBars.h"
#include "wizard/forms/frm_KTR_Wizard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace ponderix;
using test::click;
using test::find;
using test::Home;
using test::kProgramFolder;
using widgets::EntryBox;

namespace {

void type(QWidget& window, const QString& box, const QString& text) {
    auto* line = qobject_cast<QLineEdit*>(find<EntryBox>(window, box)->field());
    line->setFocus(Qt::MouseFocusReason);
    line->selectAll();
    line->insert(text); // typed, also letters beyond the keys a test can press
}

// The calculate button, and the results once they are shown (the button shows pressed for a moment).
void calculate(QWidget& window) {
    click(window, "cmd_Berechnung_0");
    QTest::qWait(250);
}

void chooseSize(QWidget& window, const QString& size) {
    auto* sizes = qobject_cast<QComboBox*>(find<EntryBox>(window, "sevText_GeoAuswahl")->field());
    const int index = sizes->findText(size);
    if (index < 0) qFatal("no size %s", qPrintable(size));
    sizes->setCurrentIndex(index);
}

// The texts a user types, in the language of the pictures.
struct Typed {
    QString baseDesignation, baseRemarks, beamDesignation, plateDesignation;
    QStringList project; // project, number, drawing, position, person in charge, remarks
};

Typed typedTexts(const QByteArray& language) {
    if (language == "eng")
        return {"Guide tube",
                "deburred, both ends chamfered",
                "Cross beam",
                "Base plate",
                {"Fixture V-12", "P-2026-014", "Z-1002", "1", "M. Berger", "Welded frame, galvanised"}};
    return {"Führungsrohr",
            "entgratet, beidseitig angefast",
            "Querträger",
            "Grundplatte",
            {"Vorrichtung V-12", "P-2026-014", "Z-1002", "1", "M. Berger", "Schweißrahmen, verzinkt"}};
}

} // namespace

class ManualPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pictures();

private:
    // The widget's picture, or only its top `share` (a window whose lower part stays empty).
    void save(QWidget& widget, const char* name, double share = 1.0);
    QString folder_;
};

void ManualPictures::save(QWidget& widget, const char* name, double share) {
    QApplication::processEvents();
    const QRect area(0, 0, widget.width(), static_cast<int>(widget.height() * share));
    QVERIFY2(widget.grab(area).save(folder_ + QLatin1Char('/') + QLatin1String(name) + ".png"), name);
}

void ManualPictures::pictures() {
    folder_ = qEnvironmentVariable("PONDERIX_SCREENSHOT_DIR");
    QVERIFY2(!folder_.isEmpty(), "PONDERIX_SCREENSHOT_DIR not set");
    QVERIFY(QDir().mkpath(folder_));
    const QByteArray language = qgetenv("PONDERIX_SCREENSHOT_LANGUAGE");
    const Typed typed = typedTexts(language);

    Home home;
    if (!language.isEmpty()) {
        // the language is a setting: a first start writes it, the start that is pictured reads it
        forms::frm_KTR_Main first(home.platform, kProgramFolder, &home.asker);
        QVERIFY(first.prepare({}));
        first.workspace().settings.language = language.toStdString();
        first.close();
    }
    forms::frm_KTR_Main window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // four round tubes 60 × 5 mm, 1.5 m long, of the first favourite steel, as item 10 of the list
    window.calcBar()->button("btnPartsList")->trigger();
    window.listBar()->button("btnRecAdd")->trigger();
    click(window, "cmd_HAuswahl_0");
    click(window, "cmd_Trans_13");
    type(window, "sevText_dInput_0", "60");
    type(window, "sevText_dInput_2", "5");
    type(window, "sevText_dInput_3", "1500");
    type(window, "sevText_dAnzahl", "4");
    type(window, "sevText_Pos", "10");
    type(window, "sevText_sInput_0", "4711-10");
    type(window, "sevText_sInput_1", typed.baseDesignation);
    auto* remarks = qobject_cast<QPlainTextEdit*>(find<EntryBox>(window, "sevText_sInput_3")->field());
    QVERIFY(remarks);
    remarks->setFocus();
    remarks->selectAll();
    remarks->insertPlainText(typed.baseRemarks);
    calculate(window);
    save(window, "main-prismatic");
    click(window, "cmd_Ansicht_2");
    save(window, "main-results");
    // 4.20 per kilogram
    click(window, "cmd_Ansicht_1");
    find<EntryBox>(window, "sevText_Unit_Price")->setCurrentIndex(0);
    type(window, "sevText_dPriceInput", "4.2");
    find<EntryBox>(window, "sevText_dInput_0")->field()->setFocus(Qt::MouseFocusReason);
    calculate(window);
    save(window, "main-price");
    click(window, "cmd_Ansicht_0");
    click(window, "cmd_Berechnung_1");
    QTRY_VERIFY(window.partsListViewShown());

    // two cross beams of IPE 200, 2.4 m each, as item 20
    window.listBar()->button("btnRecAdd")->trigger();
    click(window, "cmd_HAuswahl_2");
    click(window, "cmd_Profile_0");
    chooseSize(window, "IPE 200");
    type(window, "sevText_dInput_7", "2400");
    type(window, "sevText_dAnzahl", "2");
    type(window, "sevText_Pos", "20");
    type(window, "sevText_sInput_0", "4711-20");
    type(window, "sevText_sInput_1", typed.beamDesignation);
    calculate(window);
    save(window, "main-profile");
    click(window, "cmd_Berechnung_1");
    QTRY_VERIFY(window.partsListViewShown());

    // a base plate 400 × 300 × 20 mm as item 30
    window.listBar()->button("btnRecAdd")->trigger();
    click(window, "cmd_HAuswahl_0");
    click(window, "cmd_Trans_0");
    type(window, "sevText_dInput_0", "400");
    type(window, "sevText_dInput_1", "20");
    type(window, "sevText_dInput_2", "300");
    type(window, "sevText_dAnzahl", "1");
    type(window, "sevText_Pos", "30");
    type(window, "sevText_sInput_0", "4711-30");
    type(window, "sevText_sInput_1", typed.plateDesignation);
    click(window, "cmd_Berechnung_1");
    QTRY_VERIFY(window.partsListViewShown());
    save(window, "parts-list");

    // the project information of the list
    bool shown = false;
    test::whenShownThenClosed<forms::frm_KTR_ProjectInfo>([&](forms::frm_KTR_ProjectInfo& dialog) {
        shown = true;
        for (int k = 0; k < 5; ++k) {
            auto* line = find<QLineEdit>(dialog, QStringLiteral("sevText_sInput_%1").arg(k));
            line->setFocus();
            line->selectAll();
            line->insert(typed.project[k]);
        }
        find<QPlainTextEdit>(dialog, QStringLiteral("sevText_sInput_5"))->setPlainText(typed.project[5]);
        save(dialog, "project-info");
    });
    window.listBar()->button("btnProjectInfo")->trigger();
    QVERIFY(shown);

    // the density of a part of 7.85 kg and 1 dm³, with the materials within 5 %
    shown = false;
    test::whenShownThenClosed<forms::frm_KTR_DensityCalc>([&](forms::frm_KTR_DensityCalc& dialog) {
        shown = true;
        dialog.resize(dialog.width() * 3 / 4, dialog.height()); // narrower: legible on a printed page
        type(dialog, "sevText_dInput_0", "7.85");
        type(dialog, "sevText_dInput_1", "0.001");
        click(dialog, "cmd_Berechnung");
        QTRY_VERIFY(!dialog.busy());
        save(dialog, "density");
    });
    window.listBar()->button("btnDensityCalc")->trigger();
    QVERIFY(shown);

    // the five views of the wizard on the first custom profile family of the examples
    window.listBar()->button("btnPonderix")->trigger();
    click(window, "cmd_HAuswahl_5");
    window.setWizardStart([](const wizard::StartDialogState&) { return wizard::StartAction::Edit; });
    shown = false;
    test::whenShownThenClosed<forms::frm_KTR_Wizard>([&](forms::frm_KTR_Wizard& wizard) {
        shown = true;
        wizard.resize(wizard.width(), wizard.height() * 3 / 4);
        // the views down to a little below what the example family fills
        const struct {
            const char* key;
            const char* name;
            double share;
        } views[] = {{"btnViewBez", "wizard-designation", 1.0},
                     {"btnViewMat", "wizard-materials", 0.4},
                     {"btnViewGeoDef", "wizard-info-columns", 0.7},
                     {"btnViewGeo", "wizard-sizes", 0.6},
                     {"btnViewTyp", "wizard-combinations", 0.6}};
        for (const auto& view : views) {
            wizard.mainBar()->button(QLatin1String(view.key))->trigger();
            save(wizard, view.name, view.share);
        }
    });
    window.calcBar()->button("btnWizard")->trigger();
    QVERIFY(shown);
}

QTEST_MAIN(ManualPictures)
#include "ManualPictures.moc"
