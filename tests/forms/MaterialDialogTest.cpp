// The material selection dialog driven offscreen: opened from the main window and applied, a record
// edited while another workstation holds the material lock, a material added and found after a restart.

#include "app/forms/CalcPanel.h"
#include "app/forms/frm_KTR_Main.h"
#include "app/forms/frm_KTR_MaterialAuswahl.h"
#include "base/NumberText.h"
#include "base/Platform.h"
#include "storage/DataSetFiles.h"
#include "storage/LockFile.h"
#include "support/MainWindow.h"
#include "support/ModalDialog.h"
#include "support/Screenshots.h"
#include "support/ScriptedAsker.h"
#include "support/WindowHome.h"
#include "widgets/EntryBox.h"
#include "widgets/GridModel.h"
#include "widgets/KeyedBars.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace ponderix;
using storage::MaterialRecord;
using test::Home;
using test::kProgramFolder;
using test::whenShown;

namespace {

// Looks the entry up by object name among all descendants. The result is null when the name is
// unknown, and the callers use it unchecked, so the name must exist.
widgets::EntryBox* box(QWidget* parent, const char* name) {
    return parent->findChild<widgets::EntryBox*>(QString::fromLatin1(name));
}

// The entry must wrap a QLineEdit. A failing QVERIFY here marks the test as failed but returns
// only from this helper, so the calling test runs on.
void type(widgets::EntryBox* entry, const QString& text) {
    auto* field = qobject_cast<QLineEdit*>(entry->field());
    QVERIFY(field);
    field->setFocus();
    // With the old text selected, the first key replaces it instead of adding to it.
    field->selectAll();
    QTest::keyClicks(field, text);
}

void click(QWidget* parent, const char* name) {
    auto* button = parent->findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY(button);
    // A disabled button would swallow the click silently, so the test fails here and not at some
    // later, less telling check.
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Selects the grid row of material `number`.
void selectMaterial(forms::frm_KTR_MaterialAuswahl* dialog, int number) {
    auto* model = qobject_cast<widgets::GridModel*>(dialog->grid()->model());
    // The material must be among the rows the grid currently shows; a negative row means it is
    // not.
    const int row = model->rowOf(number);
    QVERIFY(row >= 0);
    dialog->grid()->setFocus();
    dialog->grid()->setCurrentIndex(model->index(row, 2));
}

// Material numbers count from 1, so the record at index 0 has number 1 and 0 is free to mean "not
// found". With duplicate names the first record wins.
int numberOf(const app::Workspace& ws, const std::string& name) {
    for (std::size_t i = 0; i < ws.materials.size(); ++i)
        if (ws.materials[i][MaterialRecord::kBez1] == name) return static_cast<int>(i) + 1;
    return 0;
}

// A file that cannot be opened gives the same empty array as an empty one.
QByteArray fileBytes(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class MaterialDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchAndApplyMakesTheFavouriteAndTheDensity();
    void editWhileTheLockIsHeldLeavesTheFile();
    void anAddedMaterialIsThereAfterARestart();
    void screenshotOfTheDialog();
};

void MaterialDialogTest::searchAndApplyMakesTheFavouriteAndTheDensity() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    window.show();
    auto& ws = window.workspace();
    auto* matButton = window.findChild<QPushButton*>(QStringLiteral("cmd_MatAuswahl"));
    QVERIFY(matButton && matButton->isEnabled());

    std::string chosen;
    // The handler is set up before the click further down, because the checks after that click
    // rely on the dialog having been handled already.
    whenShown<forms::frm_KTR_MaterialAuswahl>([&](forms::frm_KTR_MaterialAuswahl* dialog) {
        type(box(dialog, "sevText_sInput"), QStringLiteral("S235"));
        QTest::keyClick(box(dialog, "sevText_sInput")->field(), Qt::Key_Return); // Search is the default
        auto* model = qobject_cast<widgets::GridModel*>(dialog->grid()->model());
        QVERIFY(model->rowCount() > 0);
        for (const auto& row : model->rows())
            QVERIFY(QString::fromStdString(row.cells[2] + row.cells[3] + row.cells[9])
                        .contains(QStringLiteral("S235"), Qt::CaseInsensitive));
        // The first hit's number is turned back into an index: number 12 is materials[11].
        const int number = model->idAt(0);
        chosen = ws.materials[static_cast<std::size_t>(number - 1)][MaterialRecord::kBez1];
        selectMaterial(dialog, number);
        click(dialog, "cmd_Apply");
    });
    QTest::mouseClick(matButton, Qt::LeftButton);

    // Still empty if the handler never ran or stopped at a failed check before it picked a
    // material.
    QVERIFY(!chosen.empty());
    QCOMPARE(ws.favourites.current()[MaterialRecord::kBez1], chosen);
    // Record and box are compared as numbers, so a different notation of the same density does not
    // fail the test.
    const double rho = base::readNumber(ws.favourites.current()[MaterialRecord::kRho]);
    QCOMPARE(base::readNumber(box(&window, "sevText_Rho")->text().toStdString()), rho);
    QCOMPARE(ws.calc.rho, rho);
}

void MaterialDialogTest::editWhileTheLockIsHeldLeavesTheFile() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    auto& ws = window.workspace();
    const auto file = ws.dataFolder() / storage::kMaterialFileName;
    // Read before the lock and the edit, as the reference for the comparison at the end.
    const QByteArray before = fileBytes(file);
    QVERIFY(storage::createLockFile(storage::materialLockPath(ws.dataFolder()), {"WS99", "colleague"}));
    // Drops the messages of the start, so that the list checked below holds only what the edit
    // raised.
    home.asker.clearMessages();
    home.asker.answer(base::MessageAnswer::Cancel);

    app::MaterialSelection selection(ws);
    forms::frm_KTR_MaterialAuswahl dialog(ws, selection, home.asker, &window);
    dialog.show();
    selectMaterial(&dialog, 1);
    whenShown<QDialog>([](QDialog* editor) {
        type(box(editor, "sevText_sInput_0"), QStringLiteral("Changed name"));
        click(editor, "cmd_Apply");
    });
    dialog.toolBar()->button(QStringLiteral("btnRecEdit"))->trigger();
    // Exactly one message is expected; a second one would fail this as well.
    QCOMPARE(home.asker.numbers(), std::vector<int>{130});
    QCOMPARE(fileBytes(file), before);
}

void MaterialDialogTest::anAddedMaterialIsThereAfterARestart() {
    Home home;
    {
        // The inner block ends the first session, window and dialog included, before the second
        // starts. Home lives outside it, so both sessions use the same folders.
        test::MainWindow window(home.platform, kProgramFolder, &home.asker);
        QVERIFY(window.prepare({}));
        app::MaterialSelection selection(window.workspace());
        forms::frm_KTR_MaterialAuswahl dialog(window.workspace(), selection, home.asker, &window);
        dialog.show();
        whenShown<QDialog>([](QDialog* editor) {
            type(box(editor, "sevText_sInput_0"), QStringLiteral("Ponderal 7"));
            // Typed with a decimal comma; the record read after the restart must hold "7.12".
            type(box(editor, "sevText_dInput_0"), QStringLiteral("7,12"));
            click(editor, "cmd_Apply");
        });
        dialog.menus()->entry(QStringLiteral("mnuRecAdd"))->trigger();
        window.close();
    }
    test::MainWindow again(home.platform, kProgramFolder, &home.asker);
    QVERIFY(again.prepare({}));
    const int number = numberOf(again.workspace(), "Ponderal 7");
    // Must come before the index is computed: for 0, number - 1 would wrap to a huge std::size_t.
    QVERIFY(number > 0);
    QCOMPARE(again.workspace().materials[static_cast<std::size_t>(number - 1)][MaterialRecord::kRho],
             std::string("7.12"));
}

// A picture of the dialog with a search result and a selected material, for a person to look at (the
// screenshot script runs it in both languages and at two scales).
void MaterialDialogTest::screenshotOfTheDialog() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    window.useScreenshotLanguage();
    app::MaterialSelection selection(window.workspace());
    forms::frm_KTR_MaterialAuswahl dialog(window.workspace(), selection, home.asker, &window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    type(box(&dialog, "sevText_sInput"), QStringLiteral("1.4"));
    click(&dialog, "cmd_Search");
    auto* model = qobject_cast<widgets::GridModel*>(dialog.grid()->model());
    // Two hits are needed because the next line selects the second row.
    QVERIFY(model->rowCount() > 1);
    selectMaterial(&dialog, model->idAt(1));
    // Handles pending events first, so that the picture shows the new selection.
    QApplication::processEvents();
    const QString folder = test::screenshotFolder();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(dialog.grab().save(folder + QStringLiteral("/material-selection.png")));
}

// Supplies main() with a QApplication, which widgets need.
QTEST_MAIN(MaterialDialogTest)
#include "MaterialDialogTest.moc"
