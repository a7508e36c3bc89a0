// The parts list in the main window, driven offscreen as a user works with it: bodies calculated and
// taken into the list, a quantity edited in the grid, the list saved, the program started again and the
// list opened from the recent files, an entry loaded back into the calculator.

#include "app/forms/CalcPanel.h"
#include "app/forms/PartsListPanel.h"
#include "app/forms/frm_KTR_Main.h"
#include "base/NumberText.h"
#include "partslist/PartsListFile.h"
#include "partslist/PartsListGrid.h"
#include "storage/LockFile.h"
#include "support/FindWidget.h"
#include "support/MainWindow.h"
#include "support/ScriptedListWindows.h"
#include "support/WindowHome.h"
#include "widgets/EntryBox.h"
#include "widgets/KeyedBars.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using namespace ponderix;
using test::click;
using test::find;
using test::Home;
using test::kProgramFolder;
using widgets::EntryBox;

namespace {

void type(QWidget& window, const QString& box, const QString& text) {
    auto* entry = find<EntryBox>(window, box);
    auto* line = qobject_cast<QLineEdit*>(entry->field());
    line->setFocus(Qt::MouseFocusReason);
    line->clear();
    QTest::keyClicks(line, text);
}

int column(std::string_view key) {
    return partslist::gridColumnIndex(key);
}

QString cell(QTableView* grid, int row, std::string_view key) {
    return grid->model()->index(row, column(key)).data().toString();
}

int rowWithPosition(QTableView* grid, const QString& position) {
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        if (cell(grid, row, "pos") == position) return row;
    return -1;
}

} // namespace

class PartsListWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bodiesIntoTheListSavedAndOpenedAgain();
    void listsOfTheCommandLineAndOfASecondStartOpen();
};

void PartsListWindowTest::bodiesIntoTheListSavedAndOpenedAgain() {
    Home home;
    const QString file = home.folder.filePath("frame.trz");
    {
        test::ScriptedListWindows dialogs;
        test::MainWindow window(home.platform, kProgramFolder, &home.asker);
        window.setPartsListWindows(&dialogs);
        QVERIFY(window.prepare({}));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // a cuboid 100 × 50 × 1000 mm of steel as position 10
        window.calcBar()->button("btnPartsList")->trigger();
        window.listBar()->button("btnRecAdd")->trigger();
        QVERIFY(!window.partsListViewShown());
        type(window, "sevText_dInput_0", "100");
        type(window, "sevText_dInput_1", "50");
        type(window, "sevText_dInput_2", "1000");
        type(window, "sevText_Pos", "10");
        click(window, "cmd_Berechnung_1");
        QTRY_VERIFY(window.partsListViewShown());
        auto* grid = find<QTableView>(window, "sevGrid_PartsList");
        QCOMPARE(grid->model()->rowCount(), 1);

        // 6 m of IPE 200 as position 20
        window.listBar()->button("btnRecAdd")->trigger();
        click(window, "cmd_HAuswahl_2");
        click(window, "cmd_Profile_0");
        auto* sizes = qobject_cast<QComboBox*>(find<EntryBox>(window, "sevText_GeoAuswahl")->field());
        const int ipe = sizes->findText(QStringLiteral("IPE 200"));
        QVERIFY(ipe >= 0);
        sizes->setCurrentIndex(ipe);
        type(window, "sevText_dInput_7", "6000");
        type(window, "sevText_Pos", "20");
        click(window, "cmd_Berechnung_1");
        QTRY_VERIFY(window.partsListViewShown());
        QCOMPARE(grid->model()->rowCount(), 2);
        const int cuboid = rowWithPosition(grid, "10");
        const int profile = rowWithPosition(grid, "20");
        QCOMPARE(cuboid, 0);
        QVERIFY(cell(grid, profile, "abmessungen").startsWith("IPE 200; l=6000"));
        // 5 dm³ of steel at 7.85 kg/dm³, in the mass unit of the totals
        auto* totalMass = find<QLineEdit>(window, "sevText_TRZ_GesMass");
        const double before = base::readNumber(totalMass->text().toStdString());

        // the cuboid's quantity typed into the grid: its row and the totals follow
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(cuboid, column("stck")));
        QTest::keyClick(grid, Qt::Key_4);
        QLineEdit* editor = nullptr;
        QTRY_VERIFY((editor = grid->findChild<QLineEdit*>()) != nullptr);
        QCOMPARE(editor->text(), QStringLiteral("4"));
        QTest::keyClick(editor, Qt::Key_Return); // committed from the event loop
        QTRY_COMPARE(cell(grid, cuboid, "stck"), QStringLiteral("4"));
        const double cuboidMass = base::readNumber(cell(grid, cuboid, "me").toStdString());
        QCOMPARE(base::readNumber(totalMass->text().toStdString()), before + 3 * cuboidMass);
        QVERIFY(window.menus()->entry("mnuFileSave")->isEnabled());

        // Ctrl+S: the list has no file yet, so the save dialog asks for one
        dialogs.savePaths = {file.toStdString()};
        QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(file));
        QVERIFY(window.windowTitle().endsWith(" - frame.trz"));
        QVERIFY(!window.menus()->entry("mnuFileSave")->isEnabled());
        window.close();
        // the own lock went with the window
        QVERIFY(!std::filesystem::exists(storage::partsListLockPath(file.toStdString())));
    }

    // started again: the list comes back from the recent files
    test::ScriptedListWindows dialogs;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    window.setPartsListWindows(&dialogs);
    QVERIFY(window.prepare({}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction* recent = window.menus()->entry("mnuFileRecent1");
    QVERIFY(recent->text().endsWith("frame.trz"));
    recent->trigger();
    QVERIFY(window.partsListViewShown());
    auto* grid = find<QTableView>(window, "sevGrid_PartsList");
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(cell(grid, rowWithPosition(grid, "10"), "stck"), QStringLiteral("4"));

    // the profile loaded back for editing: category, size and length are the calculator's again
    grid->selectRow(rowWithPosition(grid, "20"));
    QVERIFY(window.listBar()->button("btnRecEdit")->isEnabled());
    window.listBar()->button("btnRecEdit")->trigger();
    QVERIFY(!window.partsListViewShown());
    QVERIFY(find<QAbstractButton>(window, "cmd_HAuswahl_2")->isChecked());
    auto* sizes = qobject_cast<QComboBox*>(find<EntryBox>(window, "sevText_GeoAuswahl")->field());
    QCOMPARE(sizes->currentText(), QStringLiteral("IPE 200"));
    QCOMPARE(find<EntryBox>(window, "sevText_dInput_7")->text(), QStringLiteral("6000"));
    QCOMPARE(find<EntryBox>(window, "sevText_Pos")->text(), QStringLiteral("20"));
    // taken over again it replaces the entry: still two
    type(window, "sevText_dInput_7", "3000");
    click(window, "cmd_Berechnung_1");
    QTRY_VERIFY(window.partsListViewShown());
    QCOMPARE(grid->model()->rowCount(), 2);
    QVERIFY(cell(grid, rowWithPosition(grid, "20"), "abmessungen").contains("l=3000"));
    home.asker.answer(base::MessageAnswer::No); // message 111: leave without saving
    window.close();
}

void PartsListWindowTest::listsOfTheCommandLineAndOfASecondStartOpen() {
    Home home;
    const auto write = [&](const QString& name, int entries) {
        partslist::PartsList list = partslist::PartsList::newList("tester");
        for (int k = 1; k <= entries; ++k) {
            partslist::PartsListEntry entry;
            for (auto& f : entry.fields)
                f = "0";
            entry[partslist::field::kPos] = std::to_string(k);
            entry[partslist::field::kStck] = "1";
            list.append(entry);
        }
        const std::string path = home.folder.filePath(name).toStdString();
        if (!partslist::writePartsListFile(path, list)) qFatal("not written");
        return path;
    };
    const std::string first = write("first.trz", 2);
    const std::string second = write("second.trz", 3);
    const auto lockOf = [](const std::string& path) {
        return std::filesystem::exists(storage::partsListLockPath(path));
    };
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({QString::fromStdString(first)}));
    QVERIFY(window.partsListViewShown());
    QVERIFY(window.windowTitle().endsWith(" - first.trz"));
    QVERIFY(lockOf(first));
    auto* grid = find<QTableView>(window, "sevGrid_PartsList");
    QCOMPARE(grid->model()->rowCount(), 2);
    // a second start hands its file over: the first list is closed (its lock goes), the second opens
    window.handOver({QString::fromStdString(second)});
    QCOMPARE(grid->model()->rowCount(), 3);
    QVERIFY(!lockOf(first));
    QVERIFY(lockOf(second));
    window.close();
    QVERIFY(!lockOf(second));
}

QTEST_MAIN(PartsListWindowTest)
#include "PartsListWindowTest.moc"
