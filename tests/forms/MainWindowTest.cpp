// The main window shell driven offscreen: start-up on a temporary user folder, views, decimals commands,
// keyboard rules, single instance.

#include "support/MainWindow.h"
#include "app/forms/CalcPanel.h"
#include "app/forms/SingleInstance.h"
#include "app/forms/frm_KTR_Main.h"
#include "app/forms/frm_KTR_Settings.h"
#include "base/Platform.h"
#include "support/Screenshots.h"
#include "support/ScriptedAsker.h"
#include "support/ScriptedListWindows.h"
#include "support/WindowHome.h"
#include "widgets/EntryBox.h"
#include "widgets/KeyedBars.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <set>

using namespace ponderix;
using test::Home;
using test::kProgramFolder;

namespace {

// The home after a first start, with the settings that start wrote changed by `change`.
void firstStart(Home& home, const std::function<void(app::Settings&)>& change) {
    test::MainWindow first(home.platform, kProgramFolder, &home.asker);
    QVERIFY(first.prepare({}));
    change(first.workspace().settings);
    first.close();
}

// Shows the window and gives it the keyboard.
bool showActive(forms::frm_KTR_Main& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// The access key of a menu caption ("Stückliste ö&ffnen" → 'F'), or 0 when it has none.
QChar accessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&')) continue;
        if (caption.at(i + 1) != QLatin1Char('&')) return caption.at(i + 1).toUpper();
        ++i; // "&&" is a shown "&"
    }
    return {};
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartImportsTheDataAndWelcomes();
    void decimalsButtonsFollowTheDecimals();
    void viewsSwitchAndTheEditMenuFollows();
    void fileKeysDoNothingWhileTheirEntriesAreDisabled();
    void secondInstanceHandsOverItsCommandLine();
    void storedSizeStaysTheSameFromStartToStart();
    void maximisedStartKeepsTheNormalSize();
    void handOverComesBackMaximisedOrNormal();
    void windowKeysComeBeforeTheFocusedEntry();
    void enterCalculates();
    void menusHaveAccessKeysInBothLanguages();
    void qtTextsFollowTheLanguage();
    void screenshotsOfEveryCategory();
};

void MainWindowTest::firstStartImportsTheDataAndWelcomes() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    // after the welcome the settings dialog opens
    bool settingsShown = false;
    QTimer::singleShot(0, &window, [&] {
        auto* settings = window.findChild<forms::frm_KTR_Settings*>();
        settingsShown = settings && settings->isVisible();
        if (settings) settings->reject();
    });
    window.afterShow();
    QVERIFY(settingsShown);
    QCOMPARE(window.workspace().settings.runs, 1);
    QVERIFY(std::filesystem::exists(window.workspace().dataFolder() / "material.rdb"));
    QCOMPARE(home.asker.numbers(), std::vector<int>{137});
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
    test::MainWindow again(home.platform, kProgramFolder, &home.asker);
    QVERIFY(again.prepare({}));
    again.afterShow();
    QCOMPARE(again.workspace().settings.runs, 2);
    QCOMPARE(home.asker.numbers(), std::vector<int>{137});
}

void MainWindowTest::decimalsButtonsFollowTheDecimals() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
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
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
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
    Home home;
    test::ScriptedListWindows dialogs;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    window.setPartsListWindows(&dialogs);
    QVERIFY(window.prepare({}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // a new list without changes: save is disabled, save as is not
    QVERIFY(!window.menus()->entry("mnuFileSave")->isEnabled());
    QVERIFY(window.menus()->entry("mnuFileSaveAs")->isEnabled());
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(dialogs.shown.empty());
    QTest::keyClick(&window, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(dialogs.shown.size(), std::size_t{1}); // the save dialog, cancelled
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

// The settings keep the outer size (frame included); the offscreen platform frames its windows, so a
// start that applied the stored size as the inner size would grow by the frame at every start.
void MainWindowTest::storedSizeStaysTheSameFromStartToStart() {
    // One start: the window shows with the stored outer size (or its minimum) and records its outer size.
    auto startAndClose = [](Home& home, base::TwipsSize& recorded) {
        test::MainWindow window(home.platform, kProgramFolder, &home.asker);
        QVERIFY(window.prepare({}));
        const app::Settings& settings = window.workspace().settings;
        const QSize stored(window.twips(settings.mainwidth), window.twips(settings.mainheight));
        QVERIFY(showActive(window));
        QVERIFY2(window.frameGeometry() != window.geometry(), "the platform draws no frame");
        const QSize frame = window.frameGeometry().size() - window.geometry().size();
        QTRY_COMPARE(window.frameGeometry().size(),
                     stored.expandedTo(window.minimumSize() + frame)); // the minimum is an inner size
        QTRY_COMPARE(QSize(window.twips(settings.mainwidth), window.twips(settings.mainheight)),
                     window.frameGeometry().size());
        window.close();
        recorded = {settings.mainwidth, settings.mainheight};
    };
    for (const base::TwipsSize first : {base::TwipsSize{13000, 10100}, base::TwipsSize{12555, 9930}}) {
        Home home;
        firstStart(home, [&](app::Settings& s) {
            s.mainwidth = first.width;
            s.mainheight = first.height;
        });
        base::TwipsSize second, third, fourth;
        startAndClose(home, second);
        startAndClose(home, third);
        QCOMPARE(third.width, second.width);
        QCOMPARE(third.height, second.height);
        startAndClose(home, fourth);
        QCOMPARE(fourth.width, second.width);
        QCOMPARE(fourth.height, second.height);
    }
}

void MainWindowTest::maximisedStartKeepsTheNormalSize() {
    Home home;
    firstStart(home, [](app::Settings& s) {
        s.mainmax = true;
        s.mainwidth = 13005;
        s.mainheight = 10110;
    });
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    QVERIFY(showActive(window));
    QTRY_VERIFY(window.isMaximized());
    QTest::qWait(50);
    const app::Settings& settings = window.workspace().settings;
    QVERIFY(settings.mainmax);
    QCOMPARE(settings.mainwidth, 13005);
    QCOMPARE(settings.mainheight, 10110);
    // back to normal: the stored outer size
    window.showNormal();
    QTRY_COMPARE(window.frameGeometry().size(), QSize(window.twips(13005), window.twips(10110)));
    QTRY_VERIFY(!settings.mainmax);
    QCOMPARE(settings.mainwidth, 13005);
}

void MainWindowTest::handOverComesBackMaximisedOrNormal() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    QVERIFY(showActive(window));
    window.showMaximized();
    QTRY_VERIFY(window.workspace().settings.mainmax);
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    window.handOver({});
    QVERIFY(window.isMaximized());
    QVERIFY(!window.isMinimized());
    window.showNormal();
    QTRY_VERIFY(!window.workspace().settings.mainmax);
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    window.handOver({});
    QVERIFY(!window.isMaximized());
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
}

// Ctrl+C/N/O/P/S/U act only through their menu entries, never through the focused control (Ctrl+U
// clears a line edit); Ctrl+C over a selection copies the selection.
void MainWindowTest::windowKeysComeBeforeTheFocusedEntry() {
    Home home;
    test::ScriptedListWindows dialogs; // every file dialog cancelled
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    window.setPartsListWindows(&dialogs);
    int printed = 0;
    window.setPrinter([&printed](const app::PartsListPrintout& printout) {
        printed += static_cast<int>(printout.pages.size());
        return true;
    });
    QVERIFY(window.prepare({}));
    QVERIFY(showActive(window));
    auto* entry = window.findChild<widgets::EntryBox*>("sevText_dInput_0");
    QVERIFY(entry);
    auto* line = qobject_cast<QLineEdit*>(entry->field());
    line->setFocus();
    QTRY_VERIFY(line->hasFocus());
    line->clear();
    QTest::keyClicks(line, "125");
    QSignalSpy commands(window.menus(), &widgets::KeyedMenuBar::command);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    for (Qt::Key key : {Qt::Key_U, Qt::Key_S, Qt::Key_N, Qt::Key_O, Qt::Key_P, Qt::Key_C})
        QTest::keyClick(line, key, Qt::ControlModifier);
    QCOMPARE(line->text(), QStringLiteral("125"));
    QCOMPARE(commands.count(), 0);
    // the keys ran the window's commands: save as, new (its dialogs cancelled), open, and Ctrl+C without
    // a selection copied the parts list
    QVERIFY(dialogs.shown.size() >= 3);
    QCOMPARE(printed, 1); // Ctrl+P: the empty list on one page
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(window.partsList()->copyText()));
    line->selectAll();
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("125"));
    QTest::keyClick(line, Qt::Key_Q, Qt::AltModifier);
    QVERIFY(!window.isVisible());
}

// Enter in an entry or on the focused calculate button calculates; a result too long for its field
// shows its beginning and the whole value as tool tip.
void MainWindowTest::enterCalculates() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    QVERIFY(showActive(window));
    auto line = [&](const char* name) {
        auto* box = window.findChild<widgets::EntryBox*>(name);
        return box ? qobject_cast<QLineEdit*>(box->field()) : nullptr;
    };
    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    for (const char* name : {"sevText_dInput_0", "sevText_dInput_1", "sevText_dInput_2"}) {
        QVERIFY(line(name));
        line(name)->setFocus();
        line(name)->clear();
        QTest::keyClicks(line(name), huge);
    }
    auto& calc = window.workspace().calc;
    calc.calculated = false;
    QTest::keyClick(line("sevText_dInput_2"), Qt::Key_Return);
    QTRY_VERIFY(calc.calculated);
    QCOMPARE(calc.volumePiece, 1e90 * 1e-9); // mm³ → m³
    auto* volume = window.findChild<widgets::EntryBox*>("sevText_VResult_0");
    auto* volumeLine = qobject_cast<QLineEdit*>(volume->field());
    QVERIFY(volume->text().startsWith("1000000000000000"));
    QCOMPARE(volumeLine->toolTip(), volume->text());
    QCOMPARE(volumeLine->cursorPosition(), 0);

    auto* button = window.findChild<QPushButton*>("cmd_Berechnung_0");
    QVERIFY(button);
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    calc.calculated = false;
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_VERIFY(calc.calculated);
}

// Every menu and menu entry has an access key, unique within its menu, in both languages; Alt and F10
// reach the menu bar.
void MainWindowTest::menusHaveAccessKeysInBothLanguages() {
    for (const char* language : {"ger", "eng"}) {
        Home home;
        firstStart(home, [&](app::Settings& s) {
            s.language = language;
            s.recent[0] = "/home/R&D/list.trz"; // a path's "&" is shown, it is no access key
        });
        test::MainWindow window(home.platform, kProgramFolder, &home.asker);
        QVERIFY(window.prepare({}));
        QVERIFY(showActive(window));
        std::set<QChar> menuKeys;
        for (QAction* menuAction : window.menus()->actions()) {
            const QString caption = menuAction->text();
            QVERIFY2(!accessKey(caption).isNull(), qPrintable(caption));
            QVERIFY2(menuKeys.insert(accessKey(caption)).second, qPrintable(caption));
            std::set<QChar> keys;
            for (QAction* entry : menuAction->menu()->actions()) {
                if (entry->isSeparator()) continue;
                const QChar key = accessKey(entry->text());
                if (entry->objectName().startsWith("mnuFileRecent")) {
                    QVERIFY2(key.isNull(), qPrintable(entry->text()));
                    continue;
                }
                QVERIFY2(!key.isNull(), qPrintable(language + QStringLiteral(": ") + entry->text()));
                QVERIFY2(keys.insert(key).second,
                         qPrintable(language + QStringLiteral(": ") + entry->text()));
            }
        }
        QMenu* file = window.menus()->menu("mnuFile");
        // Alt alone puts the keyboard on the menu bar; Escape gives it back
        QTest::keyPress(&window, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(&window, Qt::Key_Alt, Qt::NoModifier);
        QTRY_VERIFY(window.menus()->hasFocus());
        QCOMPARE(window.menus()->activeAction(), file->menuAction());
        QTest::keyClick(window.menus(), Qt::Key_Escape);
        QTRY_VERIFY(!window.menus()->hasFocus());
        // Alt+access key opens its menu
        QTest::keyClick(&window, accessKey(file->title()).toLatin1(), Qt::AltModifier);
        QTRY_VERIFY(file->isVisible());
        file->close();
        QTRY_VERIFY(!file->isVisible());
        // F10 opens the first menu
        QTest::keyClick(&window, Qt::Key_F10);
        QTRY_VERIFY(file->isVisible());
        file->close();
        QTRY_VERIFY(!file->isVisible());
    }
}

void MainWindowTest::qtTextsFollowTheLanguage() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    QCOMPARE(window.workspace().settings.language, std::string("ger"));
    auto cancelText = [] {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&'));
    };
    QCOMPARE(cancelText(), QStringLiteral("Abbrechen"));
    window.workspace().settings.language = "eng";
    window.languageChanged();
    QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    QCOMPARE(window.menus()->menu("mnuFile")->title(), QStringLiteral("&File"));
}

// Pictures of the main window on every category for a person to look at (build/screenshots/<scale>/);
// scripts/screenshots runs this at 96 and 144 dots per inch under Xvfb.
void MainWindowTest::screenshotsOfEveryCategory() {
    Home home;
    const QByteArray language = test::screenshotLanguage();
    if (!language.isEmpty()) {
        // The language is a setting: a first start writes it, the start that is pictured reads it.
        test::MainWindow first(home.platform, kProgramFolder, &home.asker);
        QVERIFY(first.prepare({}));
        first.workspace().settings.language = language.toStdString();
        first.close();
    }
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString folder = test::screenshotFolder();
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
