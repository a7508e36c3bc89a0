// The help document and the home page from the windows, driven offscreen: F1, the help buttons and the
// help menu entries of the main window and of the material selection, the wizard, the area calculator
// and the tolerance calculator reach the desktop with the manual of the window's language; message 905
// when the manual is missing or nothing opens it; the home page entry only with an address. The desktop
// is a recorder; the program folder is a copy of the build's installation tree with stand-in manuals.

#include "app/forms/frm_KTR_AreaCalc.h"
#include "app/forms/frm_KTR_Main.h"
#include "app/forms/frm_KTR_MaterialAuswahl.h"
#include "app/forms/frm_KTR_ToleranceCalc.h"
#include "base/MainCategory.h"
#include "support/ModalDialog.h"
#include "support/RecordingOpener.h"
#include "support/WindowHome.h"
#include "widgets/KeyedBars.h"
#include "wizard/forms/frm_KTR_Wizard.h"

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <vector>

using namespace ponderix;
using test::Home;

namespace {

namespace fs = std::filesystem;

using test::RecordingOpener;

// A copy of the build's installation tree with a stand-in manual per language.
struct Installation {
    QTemporaryDir dir;
    fs::path folder = fs::path(dir.path().toStdString()) / "program";
    Installation() {
        fs::copy(test::kProgramFolder, folder, fs::copy_options::recursive);
        for (const char* code : {"ger", "eng"}) {
            fs::remove(manual(code));
            std::ofstream(manual(code)) << "%PDF-1.4\n";
        }
    }
    fs::path manual(const std::string& code) const { return folder / code / ("ktr_" + code + ".pdf"); }
};

// The main window on `program`, started, in language `code`, shown with the keyboard.
struct Started {
    Home home;
    RecordingOpener opener;
    forms::frm_KTR_Main window;
    explicit Started(const fs::path& program, const std::string& code = "ger")
        : window(home.platform, program, &home.asker) {
        window.setDesktopOpener(&opener);
        QVERIFY(window.prepare({}));
        if (code != window.workspace().language()) {
            window.workspace().settings.language = code;
            window.languageChanged();
        }
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        home.asker.clearMessages();
    }
};

QAction* toolButton(widgets::KeyedToolBar* bar, const char* key) {
    QAction* button = bar->button(QLatin1String(key));
    if (!button) qFatal("no button %s", key);
    return button;
}

// F1 in dialog `dialog` once it has the keyboard: the shortcuts of a window work once it is the focus
// window, which follows its activation with a delay under load.
void pressF1(QWidget& dialog) {
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTRY_VERIFY(QGuiApplication::focusWindow() == dialog.windowHandle());
    QTest::keyClick(&dialog, Qt::Key_F1);
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mainWindowOpensTheManualOfItsLanguage_data();
    void mainWindowOpensTheManualOfItsLanguage();
    void message905WhenTheManualIsMissingOrNothingOpensIt();
    void homePageOnlyWithAnAddress();
    void dialogsOpenTheManual();
};

void HelpWindowTest::mainWindowOpensTheManualOfItsLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << QStringLiteral("ger");
    QTest::newRow("English") << QStringLiteral("eng");
}

void HelpWindowTest::mainWindowOpensTheManualOfItsLanguage() {
    QFETCH(QString, code);
    Installation installation;
    Started s(installation.folder, code.toStdString());
    forms::frm_KTR_Main& window = s.window;

    QTest::keyClick(&window, Qt::Key_F1);
    toolButton(window.calcBar(), "btnHelp")->trigger();
    window.menus()->entry(QStringLiteral("mnuHelpContents"))->trigger();
    // the parts-list view has its own tool bar with the help button, and F1 there too
    toolButton(window.calcBar(), "btnPartsList")->trigger();
    QVERIFY(window.partsListViewShown());
    toolButton(window.listBar(), "btnHelp")->trigger();
    QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);

    const fs::path manual = installation.manual(code.toStdString());
    QCOMPARE(s.opener.documents, std::vector<fs::path>(5, manual));
    QVERIFY(s.home.asker.messages().empty());
    // Ctrl+F1 is no help key
    QTest::keyClick(&window, Qt::Key_F1, Qt::ControlModifier);
    QCOMPARE(s.opener.documents.size(), std::size_t{5});
}

void HelpWindowTest::message905WhenTheManualIsMissingOrNothingOpensIt() {
    Installation installation;
    Started s(installation.folder, "eng");
    QAction* help = s.window.menus()->entry(QStringLiteral("mnuHelpContents"));

    s.opener.starts = false;
    help->trigger();
    QCOMPARE(s.home.asker.numbers(), std::vector<int>{905});
    QVERIFY(s.home.asker.messages()[0].arguments().empty()); // no viewer: line 1 only

    s.home.asker.clearMessages();
    fs::remove(installation.manual("eng"));
    help->trigger();
    QCOMPARE(s.home.asker.numbers(), std::vector<int>{905});
    QCOMPARE(s.home.asker.messages()[0].arguments(),
             std::vector<std::string>{installation.manual("eng").string()});
    QCOMPARE(s.opener.documents.size(), std::size_t{1}); // a missing manual is not handed to a viewer
}

void HelpWindowTest::homePageOnlyWithAnAddress() {
    {
        Installation installation;
        Started s(installation.folder);
        QAction* www = s.window.menus()->entry(QStringLiteral("mnuHelpwww"));
        QVERIFY(!www->isEnabled());
        www->trigger();
        QVERIFY(s.opener.addresses.empty());
    }
    Installation installation;
    std::ofstream(installation.folder / "ini" / "Ponderix" / "homepage.txt")
        << "https://www.example.org/ponderix\r\n";
    Started s(installation.folder);
    QAction* www = s.window.menus()->entry(QStringLiteral("mnuHelpwww"));
    QVERIFY(www->isEnabled());
    www->trigger();
    QCOMPARE(s.opener.addresses, std::vector<std::string>{"https://www.example.org/ponderix"});
}

// Each dialog with a help command: its tool-bar button, its menu entry (where it has a menu) and F1.
void HelpWindowTest::dialogsOpenTheManual() {
    Installation installation;
    Started s(installation.folder, "eng");
    forms::frm_KTR_Main& window = s.window;
    const fs::path manual = installation.manual("eng");
    const auto opened = [&](std::size_t times, const char* where) {
        QVERIFY2(s.opener.documents == std::vector<fs::path>(times, manual), where);
        s.opener.documents.clear();
    };

    bool shown = false;
    test::whenShownThenClosed<forms::frm_KTR_MaterialAuswahl>([&](forms::frm_KTR_MaterialAuswahl& dialog) {
        shown = true;
        toolButton(dialog.toolBar(), "btnHelp")->trigger();
        dialog.menus()->entry(QStringLiteral("mnuHelpContents"))->trigger();
        pressF1(dialog);
    });
    QTest::mouseClick(window.findChild<QAbstractButton*>(QStringLiteral("cmd_MatAuswahl")), Qt::LeftButton);
    QVERIFY(shown);
    opened(3, "material selection");

    shown = false;
    test::whenShownThenClosed<forms::frm_KTR_AreaCalc>([&](forms::frm_KTR_AreaCalc& dialog) {
        shown = true;
        dialog.findChild<widgets::KeyedToolBar*>(QStringLiteral("CoolbarAC"))->button("btnHelp")->trigger();
        dialog.findChild<widgets::KeyedMenuBar*>(QStringLiteral("CoolbarACMenu"))
            ->entry("mnuHelpContents")
            ->trigger();
        pressF1(dialog);
    });
    toolButton(window.calcBar(), "btnAreaCalc")->trigger();
    QVERIFY(shown);
    opened(3, "area calculator");

    shown = false;
    test::whenShownThenClosed<forms::frm_KTR_ToleranceCalc>([&](forms::frm_KTR_ToleranceCalc& dialog) {
        shown = true;
        QAction* help = dialog.findChild<QAction*>(QStringLiteral("btnHelp"));
        QVERIFY(help->isEnabled());
        help->trigger();
        pressF1(dialog);
    });
    toolButton(window.calcBar(), "btnLTol")->trigger();
    QVERIFY(shown);
    opened(2, "tolerance calculator");

    // the wizard on the first standard profile family
    QTest::mouseClick(
        window.findChild<QAbstractButton*>(QStringLiteral("cmd_HAuswahl_%1").arg(base::kStandardProfiles)),
        Qt::LeftButton);
    window.setWizardStart([](const wizard::StartDialogState&) { return wizard::StartAction::Edit; });
    shown = false;
    test::whenShownThenClosed<forms::frm_KTR_Wizard>([&](forms::frm_KTR_Wizard& dialog) {
        shown = true;
        toolButton(dialog.mainBar(), "btnHelp")->trigger();
        dialog.menus()->entry(QStringLiteral("mnuHelpContents"))->trigger();
        pressF1(dialog);
    });
    toolButton(window.calcBar(), "btnWizard")->trigger();
    QVERIFY(shown);
    opened(3, "wizard");
    QVERIFY(s.home.asker.messages().empty());
}

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
