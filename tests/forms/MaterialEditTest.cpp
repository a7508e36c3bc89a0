// The material editor driven offscreen through its entry point, as the selection dialog opens it: typing,
// choosing and clicking as a user would, on the English texts and unit tables of the installation tree
// in the build folder (nothing is written there).
//
// With PONDERIX_SCREENSHOT_DIR set, screenshot also writes a picture of the dialog into that folder.

#include "app/forms/frm_KTR_MaterialEdit.h"

#include "app/Workspace.h"
#include "base/Platform.h"
#include "support/ScriptedAsker.h"
#include "widgets/EntryBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <array>
#include <functional>
#include <memory>

using namespace ponderix;
using app::MaterialEditorMode;
using forms::frm_KTR_MaterialEdit;
using storage::MaterialRecord;
using widgets::EntryBox;

namespace {

MaterialRecord steel() {
    MaterialRecord r;
    r.cells = {"1.0038 S235JR", "St 37-2 | RSt 37-2", "7.85", "1", "210000", "81000", "weldable", "0.000012"};
    return r;
}

} // namespace

class MaterialEditTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void applyFillsTheRecord();
    void cancelAndEscapeLeaveTheRecord();
    void emptyDesignationKeepsTheDialogOpen();
    void multiLineBoxesTakeNoMoreThanIsStored();
    void screenshot();

private:
    // Runs the editor on `record`; `user` acts on the open dialog (it must close it).
    bool run(MaterialEditorMode mode, MaterialRecord& record,
             std::function<void(frm_KTR_MaterialEdit*)> user);

    template <typename T> static T* find(QWidget* dialog, const QString& name) {
        T* widget = dialog->findChild<T*>(name);
        if (!widget) qWarning("no widget %s", qPrintable(name));
        return widget;
    }
    static EntryBox* box(QWidget* dialog, const QString& name) { return find<EntryBox>(dialog, name); }
    static void type(EntryBox* b, const QString& text) {
        qobject_cast<QLineEdit*>(b->field())->clear();
        QTest::keyClicks(b->field(), text);
    }
    static void choose(EntryBox* b, int index) {
        auto* combo = qobject_cast<QComboBox*>(b->field());
        combo->setFocus();
        combo->setCurrentIndex(index);
    }

    base::FixedPlatform platform;
    test::ScriptedAsker asker;
    std::unique_ptr<app::Workspace> ws;
};

void MaterialEditTest::init() {
    ws = std::make_unique<app::Workspace>(platform, std::filesystem::path(PONDERIX_BINARY_DIR) / "data");
    QVERIFY(ws->readLanguageTexts("eng"));
    ws->loadUnitAndBodyTables(asker);
    QVERIFY(ws->units.density.rowCount() >= 3);
    asker.clearMessages();
}

void MaterialEditTest::cleanup() {
    ws.reset();
}

bool MaterialEditTest::run(MaterialEditorMode mode, MaterialRecord& record,
                           std::function<void(frm_KTR_MaterialEdit*)> user) {
    bool acted = false;
    // The dialog runs its own event loop: the user acts once it is open.
    auto* poll = new QTimer(this);
    QObject::connect(poll, &QTimer::timeout, this, [&acted, poll, user] {
        auto* dialog = qobject_cast<frm_KTR_MaterialEdit*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll->stop();
        acted = true;
        user(dialog);
        // a failed check leaves the lambda early: the dialog is closed so that the test goes on
        if (dialog->isVisible()) dialog->reject();
    });
    poll->start(10);
    const bool applied = frm_KTR_MaterialEdit::run(nullptr, *ws, asker, mode, record);
    poll->deleteLater();
    if (!acted) qWarning("the dialog never opened");
    return applied;
}

void MaterialEditTest::applyFillsTheRecord() {
    MaterialRecord record = steel();
    const bool applied = run(MaterialEditorMode::Add, record, [](frm_KTR_MaterialEdit* d) {
        QCOMPARE(d->windowTitle(), QString::fromStdString(d->editor().state().windowTitle));
        // the designation has the focus with its start value selected: typing replaces it
        auto* bez1 = box(d, "sevText_sInput_0");
        QTRY_VERIFY(bez1->field()->hasFocus());
        QTest::keyClicks(bez1->field(), "PE-HD");
        QCOMPARE(bez1->text(), QString("PE-HD"));
        auto* bez2 = find<QPlainTextEdit>(d, "sevText_sInput_1");
        bez2->setFocus();
        bez2->selectAll();
        QTest::keyClicks(bez2, "HDPE");
        QTest::keyClick(bez2, Qt::Key_Return);
        QTest::keyClicks(bez2, "PE 300");

        // the moduli are typed first, then class 5 (plastics) takes them away
        const std::array<EntryBox*, 3> moduli{box(d, "sevText_dInput_1"), box(d, "sevText_dInput_2"),
                                              box(d, "sevText_dInput_3")};
        type(box(d, "sevText_dInput_1"), "1000");
        choose(box(d, "sevText_MatClass"), 4);
        for (EntryBox* m : moduli) {
            QVERIFY(!m->isEnabled());
            QCOMPARE(m->text(), QString("0"));
        }

        // 950 kg/m³ (row 3 of the density table, factor 1000): the unit label follows the choice
        choose(box(d, "sevText_Unit_Input"), 2);
        QCOMPARE(box(d, "sevText_dInput_0")->unitText(), QString("kg/m³"));
        type(box(d, "sevText_dInput_0"), "950,");
        QCOMPARE(box(d, "sevText_dInput_0")->text(), QString("950.")); // "," typed as "."
        QTest::mouseClick(find<QPushButton>(d, "cmd_Apply"), Qt::LeftButton);
    });
    QVERIFY(applied);
    QVERIFY(asker.messages().empty());
    QCOMPARE(record[MaterialRecord::kBez1], std::string("PE-HD"));
    QCOMPARE(record[MaterialRecord::kBez2], std::string("HDPE | PE 300"));
    QCOMPARE(record[MaterialRecord::kRho], std::string("0.95"));
    QCOMPARE(record[MaterialRecord::kIcoId], std::string("5"));
    QCOMPARE(record[MaterialRecord::kEmodul], std::string("0"));
    QCOMPARE(record[MaterialRecord::kGmodul], std::string("0"));
    QCOMPARE(record[MaterialRecord::kWKoeff], std::string("0"));
    QCOMPARE(record[MaterialRecord::kBem], std::string("-"));
}

void MaterialEditTest::cancelAndEscapeLeaveTheRecord() {
    const MaterialRecord original = steel();
    MaterialRecord record = original;
    // the edit shows the record (remarks on two lines) and the class-1 moduli can be typed
    QVERIFY(!run(MaterialEditorMode::Edit, record, [](frm_KTR_MaterialEdit* d) {
        QCOMPARE(find<QPlainTextEdit>(d, "sevText_sInput_1")->toPlainText(), QString("St 37-2\nRSt 37-2"));
        QVERIFY(box(d, "sevText_dInput_1")->isEnabled());
        QCOMPARE(box(d, "sevText_dInput_3")->text(), QString("1.2E-05"));
        type(box(d, "sevText_sInput_0"), "changed");
        type(box(d, "sevText_dInput_0"), "1");
        QTest::mouseClick(find<QPushButton>(d, "cmd_Exit"), Qt::LeftButton);
    }));
    QCOMPARE(record, original);
    QVERIFY(!run(MaterialEditorMode::Copy, record, [](frm_KTR_MaterialEdit* d) {
        type(box(d, "sevText_sInput_0"), "changed");
        QTest::keyClick(box(d, "sevText_sInput_0")->field(), Qt::Key_Escape);
    }));
    QCOMPARE(record, original);
    QVERIFY(asker.messages().empty());
}

void MaterialEditTest::emptyDesignationKeepsTheDialogOpen() {
    MaterialRecord record = steel();
    bool stayedOpen = false;
    const bool applied = run(MaterialEditorMode::Copy, record, [&stayedOpen, this](frm_KTR_MaterialEdit* d) {
        auto* bez1 = box(d, "sevText_sInput_0");
        qobject_cast<QLineEdit*>(bez1->field())->clear();
        // Enter applies (the default button)
        QTest::keyClick(box(d, "sevText_dInput_0")->field(), Qt::Key_Return);
        QCOMPARE(asker.numbers(), std::vector<int>{301});
        stayedOpen = d->isVisible() && d->result() != QDialog::Accepted;
        QCOMPARE(bez1->text(), QString("-"));
        QTRY_VERIFY(bez1->field()->hasFocus());
        QTest::mouseClick(find<QPushButton>(d, "cmd_Exit"), Qt::LeftButton);
    });
    QVERIFY(stayedOpen);
    QVERIFY(!applied);
    QCOMPARE(record, steel());
}

void MaterialEditTest::multiLineBoxesTakeNoMoreThanIsStored() {
    MaterialRecord record = steel();
    QVERIFY(run(MaterialEditorMode::Edit, record, [](frm_KTR_MaterialEdit* d) {
        auto* bem = find<QPlainTextEdit>(d, "sevText_sInput_2");
        bem->setFocus();
        bem->setPlainText(QString(508, QLatin1Char('x')));
        bem->moveCursor(QTextCursor::Start);
        // typing in front of the text: what goes beyond 512 characters is refused, the text behind stays
        QTest::keyClicks(bem, "abcdef");
        QTRY_COMPARE(bem->toPlainText(), "abcd" + QString(508, QLatin1Char('x')));
        QTest::mouseClick(find<QPushButton>(d, "cmd_Apply"), Qt::LeftButton);
    }));
    QCOMPARE(record[MaterialRecord::kBem], "abcd" + std::string(508, 'x'));
}

void MaterialEditTest::screenshot() {
    const QByteArray folder = qgetenv("PONDERIX_SCREENSHOT_DIR");
    if (folder.isEmpty()) QSKIP("PONDERIX_SCREENSHOT_DIR not set");
    const QByteArray language = qgetenv("PONDERIX_SCREENSHOT_LANGUAGE");
    if (!language.isEmpty()) {
        QVERIFY(ws->readLanguageTexts(language.toStdString()));
        ws->loadUnitAndBodyTables(asker);
    }
    MaterialRecord record = steel();
    run(MaterialEditorMode::Edit, record, [&folder, &language](frm_KTR_MaterialEdit* d) {
        const QString file = QString::fromLocal8Bit(folder) + "/material_edit_" +
                             (language.isEmpty() ? QString("eng") : QString::fromLocal8Bit(language)) +
                             ".png";
        QVERIFY(d->grab().save(file));
        d->reject();
    });
}

QTEST_MAIN(MaterialEditTest)
#include "MaterialEditTest.moc"
