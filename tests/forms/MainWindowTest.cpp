// The main window shell driven offscreen: start-up on a temporary user folder, views, decimals commands,
// keyboard rules, single instance.

#include "app/forms/CalcPanel.h"
#include "app/forms/SingleInstance.h"
#include "app/forms/frm_KTR_Main.h"
#include "base/Platform.h"
#include "support/ScriptedAsker.h"
#include "widgets/KeyedBars.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace ponderix;

namespace {

const std::filesystem::path kProgramFolder = std::filesystem::path(PONDERIX_BINARY_DIR) / "data";

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartImportsTheDataAndWelcomes();
    void decimalsButtonsFollowTheDecimals();
    void viewsSwitchAndTheEditMenuFollows();
    void fileKeysDoNothingWhileTheirEntriesAreDisabled();
    void secondInstanceHandsOverItsCommandLine();
    void screenshotsOfEveryCategory();
};

void MainWindowTest::firstStartImportsTheDataAndWelcomes() {
    QTemporaryDir home;
    base::FixedPlatform platform;
    platform.appData = home.path().toStdString();
    platform.documents = home.path().toStdString();
    test::ScriptedAsker asker;
    forms::frm_KTR_Main window(platform, kProgramFolder, &asker);
    QVERIFY(window.prepare({}));
    window.afterShow();
    QCOMPARE(window.workspace().settings.runs, 1);
    QVERIFY(std::filesystem::exists(window.workspace().dataFolder() / "material.rdb"));
    QCOMPARE(asker.numbers(), std::vector<int>{137});
    QCOMPARE(window.windowTitle(), QStringLiteral("Ponderix professional"));
    // menus and tool tips from the language texts
    QCOMPARE(window.menus()->entry("mnuFileExit")->text().isEmpty(), false);
    QVERIFY(!window.calcBar()->button("btnDecPlus")->toolTip().isEmpty());
    // commands of windows that do not exist yet are present and disabled
    QVERIFY(!window.menus()->entry("mnuFileSave")->isEnabled());
    QVERIFY(!window.calcBar()->button("btnWizard")->isEnabled());
    // the minimum size is 12555 × 9930 twips
    QCOMPARE(window.minimumWidth(), window.twips(12555));
    QCOMPARE(window.minimumHeight(), window.twips(9930));
    window.close();
    // the second start counts on and does not welcome again
    forms::frm_KTR_Main again(platform, kProgramFolder, &asker);
    QVERIFY(again.prepare({}));
    again.afterShow();
    QCOMPARE(again.workspace().settings.runs, 2);
    QCOMPARE(asker.numbers(), std::vector<int>{137});
}

void MainWindowTest::decimalsButtonsFollowTheDecimals() {
    QTemporaryDir home;
    base::FixedPlatform platform;
    platform.appData = home.path().toStdString();
    test::ScriptedAsker asker;
    forms::frm_KTR_Main window(platform, kProgramFolder, &asker);
    QVERIFY(window.prepare({}));
    QAction* plus = window.calcBar()->button("btnDecPlus");
    QAction* minus = window.calcBar()->button("btnDecMinus");
    for (int i = 0; i < 10; ++i)
        plus->trigger();
    QCOMPARE(window.workspace().calc.decimals, 7);
    QVERIFY(!plus->isEnabled());
    QVERIFY(minus->isEnabled());
    QVERIFY(!window.listBar()->button("btnDecPlus")->isEnabled());
    minus->trigger();
    QCOMPARE(window.workspace().calc.decimals, 6);
    QVERIFY(plus->isEnabled());
    for (int i = 0; i < 10; ++i)
        minus->trigger();
    QCOMPARE(window.workspace().calc.decimals, 0);
    QVERIFY(!minus->isEnabled());
    QVERIFY(plus->isEnabled());
    auto* decimals = window.findChild<QLabel*>("lbl_SB_3");
    QVERIFY(decimals);
    QVERIFY(decimals->text().endsWith("0"));
}

void MainWindowTest::viewsSwitchAndTheEditMenuFollows() {
    QTemporaryDir home;
    base::FixedPlatform platform;
    platform.appData = home.path().toStdString();
    test::ScriptedAsker asker;
    forms::frm_KTR_Main window(platform, kProgramFolder, &asker);
    QVERIFY(window.prepare({}));
    window.show();
    QVERIFY(!window.partsListViewShown());
    QVERIFY(!window.menus()->menu("mnuBearb")->menuAction()->isVisible());
    window.calcBar()->button("btnPartsList")->trigger();
    QVERIFY(window.partsListViewShown());
    QVERIFY(window.menus()->menu("mnuBearb")->menuAction()->isVisible());
    QVERIFY(window.listBar()->isVisible());
    QVERIFY(!window.calcBar()->isVisible());
    window.listBar()->button("btnPonderix")->trigger();
    QVERIFY(!window.partsListViewShown());
    QVERIFY(window.calcBar()->button("btnPonderix")->isChecked());
}

void MainWindowTest::fileKeysDoNothingWhileTheirEntriesAreDisabled() {
    QTemporaryDir home;
    base::FixedPlatform platform;
    platform.appData = home.path().toStdString();
    test::ScriptedAsker asker;
    forms::frm_KTR_Main window(platform, kProgramFolder, &asker);
    QVERIFY(window.prepare({}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy commands(window.menus(), &widgets::KeyedMenuBar::command);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(commands.count(), 0);
    QVERIFY(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Q, Qt::AltModifier);
    QVERIFY(!window.isVisible());
}

void MainWindowTest::secondInstanceHandsOverItsCommandLine() {
    const QString name = forms::SingleInstance::serverNameFor(
        QStringLiteral("test-%1").arg(QCoreApplication::applicationPid()));
    forms::SingleInstance first(name);
    QVERIFY(first.listen());
    QSignalSpy received(&first, &forms::SingleInstance::argumentsReceived);
    // A second start from another thread of control: connect, hand over, end.
    QTimer::singleShot(0, this, [&] {
        forms::SingleInstance second(name);
        QVERIFY(second.handOver({QStringLiteral("/tmp/list.trz")}));
    });
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toStringList(), QStringList{QStringLiteral("/tmp/list.trz")});
    // A stale socket file of a crashed instance never blocks a start.
    const QString stale = name + "-stale";
    QFile leftOver(QDir::tempPath() + "/" + stale);
    QVERIFY(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();
    forms::SingleInstance fresh(stale);
    QVERIFY(!fresh.handOver({}, 200));
    QVERIFY(fresh.listen());
}

// Pictures of the main window on every category for a person to look at (build/screenshots/<scale>/);
// scripts/screenshots runs this at 96 and 144 dots per inch under Xvfb.
void MainWindowTest::screenshotsOfEveryCategory() {
    QTemporaryDir home;
    base::FixedPlatform platform;
    platform.appData = home.path().toStdString();
    test::ScriptedAsker asker;
    const QByteArray language = qgetenv("PONDERIX_SCREENSHOT_LANGUAGE");
    if (!language.isEmpty()) {
        // The language is a setting: a first start writes it, the start that is pictured reads it.
        forms::frm_KTR_Main first(platform, kProgramFolder, &asker);
        QVERIFY(first.prepare({}));
        first.workspace().settings.language = language.toStdString();
        first.close();
    }
    forms::frm_KTR_Main window(platform, kProgramFolder, &asker);
    QVERIFY(window.prepare({}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
    const QString folder = QStringLiteral(PONDERIX_BINARY_DIR "/screenshots/scale-") + scale +
                           (language.isEmpty() ? "" : "-" + language);
    QVERIFY(QDir().mkpath(folder));
    for (int category = 0; category < 8; ++category) {
        window.calcPanel()->selectCategory(category);
        QApplication::processEvents();
        const QPixmap picture = window.grab();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.save(folder + QStringLiteral("/category-%1.png").arg(category)));
    }
    window.calcBar()->button("btnPartsList")->trigger();
    QApplication::processEvents();
    QVERIFY(window.grab().save(folder + "/parts-list-view.png"));
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
