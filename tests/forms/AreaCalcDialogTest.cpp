// The area calculator dialog driven offscreen: opened from the main window's tool bar on a sheet shown in
// mm², a rectangle typed in metres times four pieces, calculated and applied — the sheet's area entry and
// unit follow; opened from the sheet's own button, an impossible sector clears and focuses its angle and
// cancelling changes nothing; an area applied to a sheet of chosen thickness gives the mass of that
// much steel.

#include "app/AreaCalc.h"
#include "app/forms/CalcPanel.h"
#include "app/forms/frm_KTR_AreaCalc.h"
#include "app/forms/frm_KTR_Main.h"
#include "base/MainCategory.h"
#include "base/NumberText.h"
#include "storage/DataSetFiles.h"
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
#include <QToolButton>
#include <QtTest>

using namespace ponderix;
using test::Home;
using test::kProgramFolder;
using widgets::EntryBox;

namespace {

// Looks a widget up by object name at any depth below parent. A missing name ends the whole run
// through qFatal, so callers use the result without a null check.
EntryBox* box(QWidget* parent, const char* name) {
    auto* found = parent->findChild<EntryBox*>(QLatin1String(name));
    if (!found) qFatal("no %s", name);
    return found;
}

// Sends real key events to the line edit inside the box, so the entry handles them as it would a
// user's typing. selectAll comes first so that the keys replace the old text instead of adding to
// it.
void type(EntryBox* entry, const QString& text) {
    auto* line = qobject_cast<QLineEdit*>(entry->field());
    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, text);
}

// Rows count from 1 here while the combo box counts from 0: kMetre, 5, selects index 4.
void choose(EntryBox* selector, int row) {
    qobject_cast<QComboBox*>(selector->field())->setCurrentIndex(row - 1);
}

// One-based rows as choose() takes them; the square millimetre row is also compared with
// currentValue() of the unit selector.
constexpr int kSquareMillimetre = 2;
constexpr int kMetre = 5;

// The main window on a fresh user folder, shown with the standard sheets selected.
struct SheetWindow {
    // Declared before window, whose initialiser takes the platform and the asker from it; members
    // are destroyed in reverse order, so home also outlives the window.
    Home home;
    test::MainWindow window{home.platform, kProgramFolder, &home.asker};
    // Not owned: it points into window's widget tree and stays null until start() has succeeded.
    forms::CalcPanel* panel = nullptr;

    bool start() {
        if (!window.prepare({})) return false;
        window.show();
        panel = window.findChild<forms::CalcPanel*>();
        panel->selectCategory(base::kStandardSheets);
        return true;
    }
};

// Runs the area calculator from the main window's tool bar on a rectangle of `width` × `length` metres
// times `pieces`, and applies the total.
void applyRectangle(forms::frm_KTR_Main& window, const QString& width, const QString& length,
                    const QString& pieces) {
    // Queued before the dialog opens, because trigger() below returns only once the dialog has
    // closed. The dialog's own event loop runs these steps, and capturing by reference works since
    // the arguments live until trigger() returns.
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = window.findChild<forms::frm_KTR_AreaCalc*>();
        QVERIFY(dialog);
        QTest::mouseClick(dialog->findChild<QToolButton*>("cmd_AC_0"), Qt::LeftButton);
        choose(box(dialog, "sevText_Unit_LInput"), kMetre);
        type(box(dialog, "sevText_dInput_0"), width);
        type(box(dialog, "sevText_dInput_1"), length);
        type(box(dialog, "sevText_dAnzahl"), pieces);
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmd_Berechnung"), Qt::LeftButton);
        // The results arrive some time after the click, so the total is polled for; Apply is
        // clicked only once it is there.
        QTRY_VERIFY(!box(dialog, "sevText_AResult_1")->text().isEmpty());
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmd_Apply"), Qt::LeftButton);
    });
    window.calcBar()->button("btnAreaCalc")->trigger();
}

} // namespace

// Each test builds its own Home and main window, so no entry, unit or message carries over from
// one to the next.
class AreaCalcDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rectangleAppliedToTheSheet();
    void impossibleSectorFromTheSheetsButton();
    void areaAppliedGivesTheSheetsMass();
};

void AreaCalcDialogTest::rectangleAppliedToTheSheet() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    window.useScreenshotLanguage();
    window.show();
    auto* panel = window.findChild<forms::CalcPanel*>();
    panel->selectCategory(base::kStandardSheets);
    // Set before the dialog opens, because the dialog is expected to start with the unit the sheet
    // shows; areaUnitShown checks that.
    choose(box(panel, "sevText_Unit_AInput2"), kSquareMillimetre);
    QVERIFY(window.calcBar()->button("btnAreaCalc")->isEnabled());

    // Filled while the dialog is open and compared after it has closed. A failing QVERIFY inside
    // the lambda leaves only the lambda, not the test function.
    bool pressed = false;
    QString areaUnitShown, total;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = window.findChild<forms::frm_KTR_AreaCalc*>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        pressed = window.calcBar()->button("btnAreaCalc")->isChecked();
        areaUnitShown =
            qobject_cast<QComboBox*>(box(dialog, "sevText_Unit_AResults")->field())->currentText();
        // The rectangle is already selected on opening, so no shape button is clicked here.
        QVERIFY(dialog->findChild<QToolButton*>("cmd_AC_0")->isChecked());
        choose(box(dialog, "sevText_Unit_LInput"), kMetre);
        type(box(dialog, "sevText_dInput_0"), "2");
        type(box(dialog, "sevText_dInput_1"), "3");
        type(box(dialog, "sevText_dAnzahl"), "4");
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmd_Berechnung"), Qt::LeftButton);
        // 2 m × 3 m is 6 m², or 6000000 mm² for one piece; once that shows, the total for four
        // pieces is read from the second field.
        QTRY_COMPARE(box(dialog, "sevText_AResult_0")->text(), QStringLiteral("6000000.000"));
        total = box(dialog, "sevText_AResult_1")->text();
        if (test::screenshotsWanted()) {
            const QString folder = test::screenshotFolder();
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(dialog->grab().save(folder + QStringLiteral("/area.png")));
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmd_Apply"), Qt::LeftButton);
    });
    window.calcBar()->button("btnAreaCalc")->trigger();
    QVERIFY(pressed);
    QCOMPARE(areaUnitShown, QStringLiteral("mm²"));
    QCOMPARE(total, QStringLiteral("24000000.000"));
    QVERIFY(!window.calcBar()->button("btnAreaCalc")->isChecked());
    QCOMPARE(box(panel, "sevText_dInput_7")->text(), QStringLiteral("24000000"));
    QCOMPARE(box(panel, "sevText_Unit_AInput2")->currentValue(), kSquareMillimetre);
    // The entry holds 24000000 in mm², while the workspace keeps the same area as 24 in m².
    QCOMPARE(window.workspace().calc.bodyArea, 24.0);
    QVERIFY(window.workspace().calc.calculated);
}

void AreaCalcDialogTest::impossibleSectorFromTheSheetsButton() {
    SheetWindow sheets;
    QVERIFY(sheets.start());
    // Binds references to the members of sheets, so home.asker is the very asker the window
    // reports to.
    auto& [home, window, panel] = sheets;
    const QString before = box(panel, "sevText_dInput_7")->text();
    auto* button = panel->findChild<QToolButton*>("cmd_AreaCalc_0");
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());

    QString angle;
    bool angleFocused = false;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = window.findChild<forms::frm_KTR_AreaCalc*>();
        QVERIFY(dialog);
        QTest::mouseClick(dialog->findChild<QToolButton*>("cmd_AC_13"), Qt::LeftButton);
        QVERIFY(!box(dialog, "sevText_dInput_2")->isVisible());
        type(box(dialog, "sevText_dInput_0"), "50");
        type(box(dialog, "sevText_dInput_1"), "360");
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmd_Berechnung"), Qt::LeftButton);
        // The refusal arrives after the click returns, so the recorded message is awaited before
        // the angle and the focus are read.
        QTRY_VERIFY(!home.asker.messages().empty());
        angle = box(dialog, "sevText_dInput_1")->text();
        angleFocused = box(dialog, "sevText_dInput_1")->field()->hasFocus();
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmd_Exit"), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(home.asker.messages().back().number(), 105);
    // A cleared entry reads "0", not an empty text.
    QCOMPARE(angle, QStringLiteral("0"));
    QVERIFY(angleFocused);
    QCOMPARE(box(panel, "sevText_dInput_7")->text(), before);
}

void AreaCalcDialogTest::areaAppliedGivesTheSheetsMass() {
    SheetWindow sheets;
    QVERIFY(sheets.start());
    auto& [home, window, panel] = sheets;
    const app::Workspace& ws = window.workspace();
    // the 2 mm sheet of the first family, found by its thickness column (information code 15, in mm)
    const storage::FamilyRecord& family = ws.data.families(base::kStandardSheets).front();
    // 0 can stand for "not found" because column 0 holds the size name and the search starts at 1.
    std::size_t thicknessColumn = 0;
    for (std::size_t c = 1; c < family.infoColumns.size(); ++c)
        if (family.infoColumns[c].code == "15") thicknessColumn = c;
    QVERIFY(thicknessColumn > 0);
    QString sizeName;
    // Compares the parsed number, so the way the cell writes 2 does not matter; if several sizes
    // match, the last one is taken.
    for (const storage::SizeRow& size : family.sizes)
        if (base::readNumber(size[thicknessColumn]) == 2)
            sizeName = QString::fromStdString(std::string(size[0]));
    QVERIFY(!sizeName.isEmpty());
    auto* sizes = qobject_cast<QComboBox*>(box(panel, "sevText_GeoAuswahl")->field());
    const int position = sizes->findText(sizeName);
    QVERIFY(position >= 0);
    sizes->setCurrentIndex(position);
    // The expected mass below is worked out in kg, so the field has to show that unit.
    QCOMPARE(box(panel, "sevText_MResult_0")->unitText(), QStringLiteral("kg"));

    applyRectangle(window, "1.2", "0.8", "3");

    // 2.88 m² of 2 mm sheet: area × thickness × density of the family material chosen
    const auto& material = family.materials[static_cast<std::size_t>(ws.calc.at(ws.calc.selectedMaterial))];
    // The table's density is scaled by 1000: 7.85 becomes 7850 kg/m³.
    const double rho = base::readNumber(material[storage::MaterialRecord::kRho]) * 1000; // kg/m³
    QVERIFY(rho > 0);
    // 2.88 m² × 0.002 m is 0.00576 m³; at 7850 kg/m³ that would be 45.216 kg.
    const double expected = 1.2 * 0.8 * 3 * 0.002 * rho;
    // The field holds a rounded text, so the expected mass is rounded to the workspace's decimals
    // before comparing.
    QCOMPARE(base::readNumber(box(panel, "sevText_MResult_0")->text().toStdString()),
             base::roundDisplay(expected, ws.calc.decimals));
}

// Supplies main() with a QApplication and runs the private slots in turn; the moc include below is
// needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(AreaCalcDialogTest)
#include "AreaCalcDialogTest.moc"
