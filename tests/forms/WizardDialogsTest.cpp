// The wizard's four sub-dialogs driven offscreen on the default data set: the start dialog's buttons and
// place, the size editor's inputs, navigation and refusals, the information column editor's type list,
// and the combination editor's inputs, optimiser panel, status picture and maintenance menu.

#include "app/WizardLanguageTexts.h"
#include "app/Workspace.h"
#include "base/MainCategory.h"
#include "base/Twips.h"
#include "support/Screenshots.h"
#include "support/WindowHome.h"
#include "widgets/EntryBox.h"
#include "wizard/forms/frm_KTR_WizardGeoEdit.h"
#include "wizard/forms/frm_KTR_WizardInfoEdit.h"
#include "wizard/forms/frm_KTR_WizardStart.h"
#include "wizard/forms/frm_KTR_WizardTypEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace ponderix;
using base::MessageAnswer;
using test::Home;
using test::kProgramFolder;
using widgets::EntryBox;

namespace {

// A workspace started on the default data in the language of the screenshots (the settings' one else).
struct Started {
    Home home;
    std::unique_ptr<app::Workspace> ws;
    std::unique_ptr<app::WizardLanguageTexts> texts;
    Started() {
        ws = std::make_unique<app::Workspace>(home.platform, kProgramFolder);
        app::StartOptions options;
        options.language = test::screenshotLanguage().toStdString();
        ws->start(home.asker, options);
        home.asker.clearMessages();
        texts = std::make_unique<app::WizardLanguageTexts>(ws->texts);
    }
    // A family of the default data with at least two sizes, as the wizard edits it.
    wizard::WizardState family(int category) const {
        const auto& families = ws->data.families(category);
        for (std::size_t f = 0; f < families.size(); ++f)
            if (families[f].sizes.size() >= 3 && families[f].infoColumns.size() >= 3)
                return wizard::WizardState::editFamily(category, static_cast<int>(f), families[f]);
        return wizard::WizardState::newFamily(category, 0);
    }
};

EntryBox* box(QWidget* dialog, const char* name) {
    return dialog->findChild<EntryBox*>(QLatin1String(name));
}
QLineEdit* line(QWidget* dialog, const char* name) {
    EntryBox* entry = box(dialog, name);
    return entry ? qobject_cast<QLineEdit*>(entry->field()) : nullptr;
}
QPushButton* button(QWidget* dialog, const char* name) {
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}
void retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

void screenshot(QWidget* dialog, const char* name) {
    if (!test::screenshotsWanted()) return;
    const QString folder = test::screenshotFolder();
    QDir().mkpath(folder);
    QApplication::processEvents();
    QVERIFY(dialog->grab().save(folder + QLatin1Char('/') + QLatin1String(name)));
}

// Runs `body` on the modal dialog of type D as soon as it is open and active; a dialog that a failed check
// left open is closed.
template <typename D, typename F> void whenOpen(F body) {
    QTimer::singleShot(0, [body] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<D*>(widget); dialog && dialog->isVisible()) {
                dialog->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                body(dialog);
                if (dialog->isVisible()) dialog->reject();
                return;
            }
        QFAIL("the dialog did not open");
    });
}

} // namespace

class WizardDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startDialogOffersWhatTheCategoryAllows();
    void sizeEditorTypesNavigatesAndRefuses();
    void sizeEditorAppliesANewSize();
    void infoEditorTakesTypesFromTheTable();
    void combinationEditorEditsNavigatesAndRefuses();
    void combinationEditorRunsAMaintenanceFunction();
};

void WizardDialogsTest::startDialogOffersWhatTheCategoryAllows() {
    Started s;
    QWidget main;
    main.setGeometry(40, 30, 800, 600);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const wizard::StartDialogState full = wizard::startDialogState(base::kCustomProfiles, 40, *s.texts);
    QPoint at;
    std::vector<bool> enabled;
    whenOpen<forms::frm_KTR_WizardStart>([&](QDialog* dialog) {
        at = dialog->frameGeometry().topLeft();
        for (int k = 0; k < 4; ++k) {
            QPushButton* b = button(dialog, QStringLiteral("cmd_WizStart_%1").arg(k).toLatin1().constData());
            QVERIFY(b);
            QCOMPARE(b->text().toStdString(), full.buttonCaptions[static_cast<std::size_t>(k)]);
            QVERIFY(!b->toolTip().isEmpty());
            enabled.push_back(b->isEnabled());
        }
        screenshot(dialog, "wizard-start.png");
        QTest::mouseClick(button(dialog, "cmd_WizStart_1"), Qt::LeftButton);
    });
    QCOMPARE(forms::frm_KTR_WizardStart::run(&main, full), wizard::StartAction::Edit);
    QCOMPARE(enabled, (std::vector<bool>{false, true, true, true})); // 40 families: no new one
    const double dpi = main.screen()->logicalDotsPerInch();
    QCOMPARE(at, main.frameGeometry().topLeft() +
                     QPoint(base::twipsToPixels(4100, dpi), base::twipsToPixels(1300, dpi)));

    // Standard sheets offer edit and cancel only; Escape cancels.
    const wizard::StartDialogState standard = wizard::startDialogState(base::kStandardSheets, 5, *s.texts);
    whenOpen<forms::frm_KTR_WizardStart>([&](QDialog* dialog) {
        QVERIFY(!button(dialog, "cmd_WizStart_0")->isEnabled());
        QVERIFY(!button(dialog, "cmd_WizStart_2")->isEnabled());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QCOMPARE(forms::frm_KTR_WizardStart::run(&main, standard), wizard::StartAction::Cancel);
}

void WizardDialogsTest::sizeEditorTypesNavigatesAndRefuses() {
    Started s;
    wizard::WizardState state = s.family(base::kStandardProfiles);
    QVERIFY(state.sizeCount() >= 3);
    state.selectSize(1);
    const storage::FamilyRecord before = state.family();
    wizard::SizeEditor editor(state, wizard::EditorMode::Edit, *s.texts,
                              kProgramFolder / "gfx" / "02_00.svg");
    const int columns = state.infoColumnCount() - 1;
    // The first numeric column of the family.
    int numeric = 0;
    const auto& infoColumns = state.family().infoColumns;
    while (numeric < columns && wizard::isTextColumn(infoColumns[static_cast<std::size_t>(numeric + 1)].code))
        ++numeric;
    QVERIFY(numeric < columns);
    const QByteArray numericName = QStringLiteral("sevText_dInput_%1").arg(numeric + 1).toLatin1();

    forms::frm_KTR_WizardGeoEdit dialog(editor, s.home.asker);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.findChildren<EntryBox*>().size(), columns + 1); // existing columns only
    QCOMPARE(dialog.findChild<QLabel*>("pic_GFX")->property("drawingFile").toString(),
             QString::fromStdString((kProgramFolder / "gfx" / "02_00.svg").string()));
    QVERIFY(!dialog.findChild<QLabel*>("lbl_NoDrawing")->isVisible());
    screenshot(&dialog, "wizard-size.png");

    // A numeric input takes "," as "." and refuses a second point and letters.
    QLineEdit* value = line(&dialog, numericName.constData());
    QVERIFY(value);
    retype(value, "12,5.x");
    QCOMPARE(value->text(), QStringLiteral("12.5"));

    // Navigation: an unchanged size moves at once; the buttons follow.
    QLineEdit* designation = line(&dialog, "sevText_sInput_0");
    retype(value,
           QString::fromStdString(std::string(before.sizes[1][static_cast<std::size_t>(numeric + 1)])));
    QVERIFY(button(&dialog, "cmd_First")->isVisible());
    QTest::mouseClick(button(&dialog, "cmd_First"), Qt::LeftButton);
    QVERIFY(s.home.asker.messages().empty());
    QCOMPARE(designation->text().toStdString(), std::string(before.sizes[0][0]));
    QVERIFY(!button(&dialog, "cmd_Previous")->isEnabled());
    QVERIFY(button(&dialog, "cmd_Next")->isEnabled());

    // A changed size without designation is refused with 371 and the designation keeps the focus.
    retype(designation, "-");
    QTest::mouseClick(button(&dialog, "cmd_Next"), Qt::LeftButton);
    QCOMPARE(s.home.asker.numbers(), std::vector<int>{371});
    QCOMPARE(designation->text(), QStringLiteral("-"));
    QCOMPARE(QApplication::focusWidget(), designation);

    // A changed size with a designation is stored on Yes to 352.
    retype(designation, "Neu 1");
    s.home.asker.answer(MessageAnswer::Yes);
    QTest::mouseClick(button(&dialog, "cmd_Next"), Qt::LeftButton);
    QCOMPARE(s.home.asker.numbers(), (std::vector<int>{371, 352}));
    QCOMPARE(designation->text().toStdString(), std::string(before.sizes[1][0]));
    QCOMPARE(std::string(state.family().sizes[0][0]), std::string("Neu 1"));

    QTest::mouseClick(button(&dialog, "cmd_Exit"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(editor.applied()); // what was stored on the move stays stored
}

void WizardDialogsTest::sizeEditorAppliesANewSize() {
    Started s;
    wizard::WizardState state = s.family(base::kStandardProfiles);
    const int sizes = state.sizeCount();
    state.setShortDesignation("FL");
    wizard::SizeEditor editor(state, wizard::EditorMode::Append, *s.texts, {});
    whenOpen<forms::frm_KTR_WizardGeoEdit>([&](QDialog* dialog) {
        QVERIFY(dialog->findChild<QLabel*>("lbl_NoDrawing")->isVisible());
        QVERIFY(!button(dialog, "cmd_First")->isVisible()); // navigation in edit mode only
        QPushButton* preShort = button(dialog, "cmd_AddPreShort");
        QVERIFY(preShort->isEnabled());
        QLineEdit* designation = line(dialog, "sevText_sInput_0");
        retype(designation, "20x3");
        QTest::mouseClick(preShort, Qt::LeftButton);
        QCOMPARE(designation->text(), QStringLiteral("FL 20x3"));
        QVERIFY(!preShort->isEnabled());
        QCOMPARE(QApplication::focusWidget(), designation);
        QCOMPARE(designation->cursorPosition(), designation->text().size());
        QTest::keyClick(designation, Qt::Key_Return); // Enter applies
    });
    QVERIFY(forms::frm_KTR_WizardGeoEdit::run(nullptr, editor, s.home.asker));
    QCOMPARE(state.sizeCount(), sizes + 1);
    QCOMPARE(std::string(state.family().sizes.back()[0]), std::string("FL 20x3"));
}

void WizardDialogsTest::infoEditorTakesTypesFromTheTable() {
    Started s;
    QVERIFY(s.ws->infoTypes.size() > 12);
    wizard::InfoColumnEditor editor(wizard::EditorMode::Append, {"1", "-", "", ""}, s.ws->infoTypes,
                                    *s.texts);
    std::optional<storage::InfoColumn> applied;
    whenOpen<forms::frm_KTR_WizardInfoEdit>([&](QDialog* dialog) {
        auto* types = dialog->findChild<QTreeWidget*>("lst_Typ");
        QCOMPARE(types->topLevelItemCount(), static_cast<int>(editor.state().types.size()));
        QCOMPARE(types->currentItem(), types->topLevelItem(0));
        QLineEdit* name = line(dialog, "sevText_sInput_1");
        retype(name, "Breite");
        // The cross-section area brings its own texts and takes no typing.
        int area = 0;
        while (editor.state().types[static_cast<std::size_t>(area)].code != 11)
            ++area;
        types->setCurrentItem(types->topLevelItem(area));
        QVERIFY(!name->isEnabled());
        const auto type = std::find_if(s.ws->infoTypes.begin(), s.ws->infoTypes.end(),
                                       [](const engine::InfoType& t) { return t.code == 11; });
        QCOMPARE(name->text().toStdString(), type->name);
        screenshot(dialog, "wizard-info.png");
        types->setCurrentItem(types->topLevelItem(0));
        QVERIFY(name->isEnabled());
        QCOMPARE(name->text(), QStringLiteral("Breite"));
        retype(line(dialog, "sevText_sInput_3"), "mm");
        QTest::mouseClick(button(dialog, "cmd_Apply"), Qt::LeftButton);
    });
    applied = forms::frm_KTR_WizardInfoEdit::run(nullptr, editor);
    QVERIFY(applied);
    QCOMPARE(applied->code, std::string("1"));
    QCOMPARE(applied->name, std::string("Breite"));
    QCOMPARE(applied->unit, std::string("mm"));

    whenOpen<forms::frm_KTR_WizardInfoEdit>(
        [&](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QVERIFY(!forms::frm_KTR_WizardInfoEdit::run(nullptr, editor));
}

void WizardDialogsTest::combinationEditorEditsNavigatesAndRefuses() {
    Started s;
    // A user-defined profile family made of a standard one: message 133 speaks of user-defined profiles.
    wizard::WizardState standard = s.family(base::kStandardProfiles);
    wizard::WizardState state = wizard::WizardState::editFamily(base::kCustomProfiles, 0, standard.family());
    storage::FamilyRecord& family = state.familyForEditors();
    QVERIFY(family.combinations.size() >= 3);
    family.combinations[0].set(storage::Combination::kKtrAktiv, "1");
    family.combinations[0].set(storage::Combination::kKgm, "0");
    wizard::CombinationEditorMemory memory;
    wizard::CombinationEditor editor(family, base::kCustomProfiles, s.ws->units.price, 0, memory,
                                     "01.02.2026");
    forms::frm_KTR_WizardTypEdit dialog(editor, s.ws->texts, s.home.asker);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    // The mass of an available combination is needed: message 133 and the focus on the mass.
    QTest::mouseClick(button(&dialog, "cmd_Apply"), Qt::LeftButton);
    QCOMPARE(s.home.asker.numbers(), std::vector<int>{133});
    QCOMPARE(QApplication::focusWidget(), box(&dialog, "sevText_dInput_5")->field());
    QVERIFY(dialog.isVisible());

    // Unchecking availability disables the inputs and hides the optimiser check box.
    auto* available = dialog.findChild<QCheckBox*>("chk_Aktiv");
    QVERIFY(available->isChecked());
    QVERIFY(dialog.findChild<QCheckBox*>("chk_PCO")->isVisible());
    available->click();
    QVERIFY(!box(&dialog, "sevText_sInput_1")->isEnabled());
    QVERIFY(!dialog.findChild<QCheckBox*>("chk_PCO")->isVisible());

    // The optimiser panel widens the dialog.
    const int narrow = dialog.width();
    QVERIFY(!dialog.findChild<QWidget*>("pic_PCO")->isVisible());
    button(&dialog, "cmd_PCO")->click();
    QVERIFY(dialog.findChild<QWidget*>("pic_PCO")->isVisible());
    QVERIFY(dialog.width() > narrow);
    QVERIFY(memory.optimiserPanelOpen);

    // Navigating away from the changed combination asks 352; No discards.
    s.home.asker.answer(MessageAnswer::No);
    QTest::mouseClick(button(&dialog, "cmd_Next"), Qt::LeftButton);
    QCOMPARE(s.home.asker.numbers(), (std::vector<int>{133, 352}));
    QVERIFY(dialog.findChild<QLabel*>("lbl_Heading")->text().contains(QStringLiteral(" 1 /")));
    QVERIFY(button(&dialog, "cmd_Previous")->isEnabled());
    QCOMPARE(family.combinations[0][storage::Combination::kKtrAktiv], std::string_view("1"));

    // A double click on the status picture switches the question off: a change is stored at once.
    QTest::mouseDClick(dialog.findChild<QLabel*>("img_Status"), Qt::LeftButton);
    QVERIFY(!editor.confirming());
    QCOMPARE(s.home.asker.messages().back().number(), 0);
    QLineEdit* erp = line(&dialog, "sevText_sInput_2");
    const bool erpEnabled = erp->isEnabled();
    if (!erpEnabled) dialog.findChild<QCheckBox*>("chk_Aktiv")->click();
    retype(erp, "ERP-4711");
    retype(line(&dialog, "sevText_dInput_4"), "12,5");
    QCOMPARE(line(&dialog, "sevText_dInput_4")->text(), QStringLiteral("12.5"));
    retype(line(&dialog, "sevText_dInput_5"), "3.5");
    const std::size_t asked = s.home.asker.messages().size();
    screenshot(&dialog, "wizard-combination.png");
    QTest::mouseClick(button(&dialog, "cmd_Previous"), Qt::LeftButton);
    QCOMPARE(s.home.asker.messages().size(), asked);
    QCOMPARE(family.combinations[1][storage::Combination::kErp], std::string_view("ERP-4711"));
    QCOMPARE(family.combinations[1][storage::Combination::kBasicprice], std::string_view("12.50"));
    QCOMPARE(family.combinations[1][storage::Combination::kDatumGp], std::string_view("01.02.2026"));

    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(editor.changed());
}

void WizardDialogsTest::combinationEditorRunsAMaintenanceFunction() {
    Started s;
    wizard::WizardState state = s.family(base::kStandardProfiles);
    storage::FamilyRecord& family = state.familyForEditors();
    wizard::CombinationEditorMemory memory;
    wizard::CombinationEditor editor(family, base::kStandardProfiles, s.ws->units.price, 0, memory,
                                     "01.02.2026");
    whenOpen<forms::frm_KTR_WizardTypEdit>([&](QDialog* dialog) {
        QMenuBar* bar = static_cast<forms::frm_KTR_WizardTypEdit*>(dialog)->menus();
        QVERIFY(bar->isVisible());
        QVERIFY(dialog->rect().contains(bar->geometry()));
        const QList<QAction*> menus = bar->actions();
        QCOMPARE(menus.size(), 1);
        QCOMPARE(menus[0]->text().toStdString(), s.ws->texts.text(app::TextTable::txtWizType, 38));
        QMenu* maintenance = menus[0]->menu();
        QCOMPARE(maintenance->actions().size(), 14);
        for (QAction* action : maintenance->actions())
            QVERIFY(!action->text().isEmpty());
        // The first shows its caption in the menu bar's own place: the menu opens from the bar.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menus[0]).center());
        QTRY_VERIFY(maintenance->isVisible());
        maintenance->close();
        dialog->findChild<QAction*>("Command1")->trigger();
    });
    QVERIFY(forms::frm_KTR_WizardTypEdit::run(nullptr, editor, s.ws->texts, s.home.asker));
    for (const storage::Combination& combination : family.combinations)
        QCOMPARE(combination[storage::Combination::kLlCheck], std::string_view("00010"));
}

QTEST_MAIN(WizardDialogsTest)
#include "WizardDialogsTest.moc"
