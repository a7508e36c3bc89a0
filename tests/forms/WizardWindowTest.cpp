// The wizard in the main window, driven offscreen as a user works with it: a custom profile family made
// with two materials and three sizes, its button in the catalogue, one of its sizes calculated, the
// wizard opened again on it, a price changed and seen in the calculation. The sub-dialogs are scripted
// (they have their own window tests); the wizard dialog, its tool bars and the main window are real.

#include "app/forms/CalcPanel.h"
#include "app/forms/frm_KTR_Main.h"
#include "base/MainCategory.h"
#include "base/NumberText.h"
#include "support/FindWidget.h"
#include "support/MainWindow.h"
#include "support/ModalDialog.h"
#include "support/Screenshots.h"
#include "support/ScriptedWizardDialogs.h"
#include "support/WindowHome.h"
#include "widgets/EntryBox.h"
#include "widgets/KeyedBars.h"
#include "wizard/forms/frm_KTR_Wizard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace ponderix;
using base::MessageAnswer;
using test::click;
using test::find;
using test::Home;
using test::kProgramFolder;
using test::ScriptedWizardDialogs;
using widgets::EntryBox;

namespace {

void trigger(widgets::KeyedToolBar* bar, const char* key) {
    QAction* button = bar->button(QLatin1String(key));
    if (!button) qFatal("no button %s", key);
    QVERIFY2(button->isEnabled(), key);
    button->trigger();
}

} // namespace

class WizardWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void customProfileFamilyMadeCalculatedAndPriced();
};

void WizardWindowTest::customProfileFamilyMadeCalculatedAndPriced() {
    Home home;
    ScriptedWizardDialogs dialogs;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    window.setWizardDialogs(&dialogs);
    QVERIFY(window.prepare({}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.useScreenshotLanguage();
    home.asker.clearMessages();

    // the wizard is offered for the categories with family tables only
    QAction* wizardButton = window.calcBar()->button(QStringLiteral("btnWizard"));
    QVERIFY(!wizardButton->isEnabled()); // prismatic bodies
    click(window, "cmd_HAuswahl_5");
    QVERIFY(wizardButton->isEnabled());
    const int families = static_cast<int>(window.workspace().data.families(base::kCustomProfiles).size());

    // --- a new family: designation, two materials, a column, three sizes, one combination priced
    bool newOffered = false;
    window.setWizardStart([&](const wizard::StartDialogState& start) {
        newOffered = start.buttonEnabled[0];
        return wizard::StartAction::New;
    });
    const auto& materials = window.workspace().materials;
    std::vector<storage::MaterialRecord> offered{materials[0], materials[1]};
    dialogs.material = [&]() -> std::optional<storage::MaterialRecord> {
        if (offered.empty()) return std::nullopt;
        auto next = offered.front();
        offered.erase(offered.begin());
        return next;
    };
    dialogs.infoColumn = [](wizard::InfoColumnEditor& editor) {
        return ScriptedWizardDialogs::defineColumn(editor, 1, {"Height", "h", "mm"});
    };
    std::vector<wizard::SizeTexts> sizes{{"T 30", "30"}, {"T 40", "40"}, {"T 50", "50"}};
    dialogs.size = [&](wizard::SizeEditor& editor) {
        auto typed = sizes.front();
        sizes.erase(sizes.begin());
        return editor.apply(typed, home.asker);
    };
    // every combination of the size T 40 available at 2.4 kg/m; the one in the first material priced
    int refused = 0; // combinations the editor did not store
    dialogs.combination = [&](wizard::CombinationEditor& editor) {
        wizard::CombinationInputs typed = editor.state().inputs;
        typed.available = true;
        typed.text[wizard::kInputKgm] = "2.4";
        typed.text[4] = "7.5";
        if (!editor.apply(typed, home.asker)) ++refused;
        return editor.changed();
    };
    bool shown = false;
    test::whenShownThenClosed<forms::frm_KTR_Wizard>([&](forms::frm_KTR_Wizard& wizard) {
        shown = true;
        auto* designation = find<QLineEdit>(wizard, "txt_Bez");
        wizard.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&wizard));
        // the "-" of the empty box selected and typed over
        designation->setFocus();
        QTest::keyClick(designation, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(designation, "T-Profile");
        trigger(wizard.mainBar(), "btnViewMat");
        QVERIFY(designation->isHidden() || !designation->isVisible());
        trigger(wizard.viewBar(), "btnMatAdd");
        trigger(wizard.viewBar(), "btnMatAdd");
        QCOMPARE(find<QLabel>(wizard, "lbl_MatName_1")->text().toStdString(),
                 std::string(materials[1][storage::MaterialRecord::kBez1]));
        trigger(wizard.mainBar(), "btnViewGeoDef");
        trigger(wizard.viewBar(), "btnInfoAddEnd");
        QCOMPARE(wizard.grid(wizard::kViewInfoColumns)->model()->rowCount(), 1);
        trigger(wizard.mainBar(), "btnViewGeo");
        for (int k = 0; k < 3; ++k)
            trigger(wizard.viewBar(), "btnGeoAddEnd");
        QCOMPARE(wizard.grid(wizard::kViewSizes)->model()->rowCount(), 3);
        trigger(wizard.mainBar(), "btnViewTyp");
        QTableView* grid = wizard.grid(wizard::kViewCombinations);
        QCOMPARE(grid->model()->rowCount(), 6);
        for (int row : {2, 3}) {
            grid->setFocus();
            grid->selectRow(row);
            QVERIFY(wizard.viewBar()->button(QStringLiteral("btnTypEdit"))->isEnabled());
            QTest::keyClick(grid, Qt::Key_Return); // Enter edits the selected combination
        }
        QCOMPARE(dialogs.opened.back(), std::string("combination"));
        QCOMPARE(grid->model()->index(2, 3).data().toString(),
                 QStringLiteral("T 40 - ") +
                     QString::fromStdString(std::string(materials[0][storage::MaterialRecord::kBez1])));
        home.asker.answer(MessageAnswer::Yes); // 132
        trigger(wizard.mainBar(), "btnApply");
    });
    wizardButton->trigger();
    QVERIFY(shown);
    QVERIFY(newOffered);
    QCOMPARE(refused, 0);
    QCOMPARE(home.asker.numbers(), std::vector<int>{132});
    QVERIFY(!wizardButton->isChecked());

    // --- its button in category 5, chosen; the size T 40 calculated over 2 m
    QCOMPARE(static_cast<int>(window.workspace().data.families(base::kCustomProfiles).size()), families + 1);
    auto* familyButton = find<QAbstractButton>(window, QStringLiteral("cmd_CProfile_%1").arg(families));
    QVERIFY(familyButton->isVisible());
    QVERIFY(familyButton->isChecked());
    click(window, QStringLiteral("cmd_CProfile_%1").arg(families));
    auto* sizeList = qobject_cast<QComboBox*>(find<EntryBox>(window, "sevText_GeoAuswahl")->field());
    QCOMPARE(sizeList->count(), 1); // only the available size of the first material
    QCOMPARE(sizeList->itemText(0), QStringLiteral("T 40"));
    auto* price = qobject_cast<QLineEdit*>(find<EntryBox>(window, "sevText_dPriceInput")->field());
    QCOMPARE(base::readNumber(price->text().toStdString()), 7.5);

    // --- the wizard again on the same family: the price of the combination changed
    home.asker.clearMessages();
    window.setWizardStart([](const wizard::StartDialogState&) { return wizard::StartAction::Edit; });
    dialogs.combination = [&](wizard::CombinationEditor& editor) {
        wizard::CombinationInputs typed = editor.state().inputs;
        if (!typed.available) ++refused;
        typed.text[4] = "9.25";
        if (!editor.apply(typed, home.asker)) ++refused;
        return editor.changed();
    };
    shown = false;
    test::whenShownThenClosed<forms::frm_KTR_Wizard>([&](forms::frm_KTR_Wizard& wizard) {
        shown = true;
        QCOMPARE(find<QLineEdit>(wizard, "txt_Bez")->text(), QStringLiteral("T-Profile"));
        if (test::screenshotsWanted()) {
            const QString folder = test::screenshotFolder();
            QVERIFY(QDir().mkpath(folder));
            const char* views[] = {"btnViewBez", "btnViewMat", "btnViewGeoDef", "btnViewGeo", "btnViewTyp"};
            for (int view = 0; view < 5; ++view) {
                trigger(wizard.mainBar(), views[view]);
                QApplication::processEvents();
                QVERIFY(wizard.grab().save(folder + QStringLiteral("/wizard-%1.png").arg(view)));
            }
        }
        trigger(wizard.mainBar(), "btnViewTyp");
        QTableView* grid = wizard.grid(wizard::kViewCombinations);
        grid->setFocus();
        grid->selectRow(2);
        trigger(wizard.viewBar(), "btnTypEdit");
        QCOMPARE(grid->model()->index(2, 6).data().toString(), QStringLiteral("9.25"));
        home.asker.answer(MessageAnswer::Yes); // 132
        trigger(wizard.mainBar(), "btnApply");
    });
    wizardButton->trigger();
    QVERIFY(shown);
    QCOMPARE(refused, 0);
    QCOMPARE(home.asker.numbers(), std::vector<int>{132});
    QCOMPARE(base::readNumber(price->text().toStdString()), 9.25);
    QCOMPARE(sizeList->currentText(), QStringLiteral("T 40"));
}

QTEST_MAIN(WizardWindowTest)
#include "WizardWindowTest.moc"
