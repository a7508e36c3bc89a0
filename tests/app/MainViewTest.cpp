// The main window's shell without the window: commands, decimals, views, keys and the clock.

#include "app/MainView.h"

#include "app/Workspace.h"
#include "support/ScriptedAsker.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ponderix;
using app::MainAction;

namespace {

// The tests run on the data folder of the source tree as program folder, so expected captions and
// formats depend on the files kept there.
const std::filesystem::path kInstalled = std::filesystem::path(PONDERIX_SOURCE_DIR) / "data";

// Members are destroyed in reverse order: the view goes before the workspace it was built on, and
// the temporary folder goes last.
struct Started {
    test::TempDir home;
    base::FixedPlatform platform;
    test::ScriptedAsker asker;
    std::unique_ptr<app::Workspace> ws;
    std::unique_ptr<app::MainView> view;

    Started() {
        // Must be set before start() runs, so that the run works with a user folder inside the
        // temporary folder.
        platform.appData = home / "appdata";
        ws = std::make_unique<app::Workspace>(platform, kInstalled);
        // A constructor cannot hold ASSERT_EQ, which returns from the function; a failed start is
        // therefore reported, but the test body still runs.
        EXPECT_EQ(ws->start(asker), app::StartOutcome::Ready);
        view = std::make_unique<app::MainView>(*ws);
    }
    // Reads how a command is shown, while view->command() carries it out. A key that does not
    // exist makes at() throw, so a misspelled key fails the test.
    const app::CommandView& command(const std::string& key) const { return view->state().commands.at(key); }
};

app::WindowKey ctrl(char letter, bool shift = false) {
    return {.letter = letter, .ctrl = true, .shift = shift};
}

} // namespace

TEST(MainView, DecimalsButtonsStopAtZeroAndSeven) {
    Started s;
    s.ws->calc.decimals = 6;
    // The test writes to the workspace behind the view's back; refresh() makes the view work out
    // its button states again.
    s.view->refresh();
    EXPECT_EQ(s.view->command("btnDecPlus"), MainAction::ShowResults);
    EXPECT_EQ(s.ws->calc.decimals, 7);
    // A click changes the decimals of the calculation and of the settings together, here both from
    // 6 to 7.
    EXPECT_EQ(s.ws->settings.decimal, 7);
    EXPECT_FALSE(s.command("btnDecPlus").enabled);
    EXPECT_TRUE(s.command("btnDecMinus").enabled);
    EXPECT_EQ(s.view->command("btnDecPlus"), MainAction::None); // disabled: nothing happens
    EXPECT_EQ(s.ws->calc.decimals, 7);
    EXPECT_EQ(s.view->command("btnDecMinus"), MainAction::ShowResults);
    EXPECT_EQ(s.ws->calc.decimals, 6);
    EXPECT_TRUE(s.command("btnDecPlus").enabled);
    s.ws->calc.decimals = 0;
    s.view->refresh();
    EXPECT_FALSE(s.command("btnDecMinus").enabled);
    EXPECT_TRUE(s.command("btnDecPlus").enabled);
}

TEST(MainView, TheTwoViewsSwitchTheirToolBarsAndTheEditMenu) {
    Started s;
    // Bound once and read after each command: the later checks hold only because state() refers to
    // the view's own object, not to a copy.
    const auto& st = s.view->state();
    EXPECT_EQ(st.panel, app::MainPanel::Calculation);
    EXPECT_TRUE(st.calcBarShown);
    EXPECT_FALSE(st.editMenuShown);
    EXPECT_TRUE(s.command("btnPonderix").checked);
    EXPECT_EQ(s.view->command("btnPartsList"), MainAction::None);
    EXPECT_EQ(st.panel, app::MainPanel::PartsList);
    EXPECT_TRUE(st.listBarShown);
    EXPECT_FALSE(st.calcBarShown);
    EXPECT_TRUE(st.editMenuShown);
    EXPECT_TRUE(s.command("btnPartsList").checked);
    EXPECT_FALSE(s.command("btnPonderix").checked);
    s.view->command("btnPonderix");
    EXPECT_EQ(st.panel, app::MainPanel::Calculation);
}

TEST(MainView, CommandsWithoutTheirWindowStayDisabled) {
    Started s;
    // Nothing in this test reports a wizard, help or file window as available, so these commands
    // are disabled and give None.
    for (const char* key : {"mnuFileSave", "mnuFileOpen", "btnWizard", "btnHelp", "mnuFileRecent1"}) {
        EXPECT_FALSE(s.command(key).enabled) << key;
        EXPECT_EQ(s.view->command(key), MainAction::None) << key;
    }
    EXPECT_EQ(s.view->command("noSuchCommand"), MainAction::None);
    EXPECT_EQ(s.view->command("btnExit"), MainAction::Close);
    // The list counts from 0 and its labels from 1, so entry 2 is labelled "3: ".
    EXPECT_EQ(s.view->state().recentFiles[2], "3: " + s.ws->settings.recent[2]);
}

TEST(MainView, TheWizardStartsInTheCategoriesWithFamilyTablesWhileTheDataMayBeChanged) {
    Started s;
    // Without this call the button stays disabled in every category, and the table below could not
    // tell the cases apart.
    s.view->setWizardAvailable(true);
    struct Case {
        int category;
        int modeDb;
        bool enabled;
    };
    // Both conditions must hold: category 5 is enabled with mode 0 but not with mode 1, and
    // category 4 stays disabled even with mode 0.
    const Case cases[] = {{0, 0, false}, {1, 0, false}, {2, 0, true}, {3, 0, true},  {4, 0, false},
                          {5, 0, true},  {6, 0, true},  {7, 0, true}, {5, 1, false}, {2, 2, false}};
    for (const Case& c : cases) {
        s.ws->calc.hauswahl = c.category;
        s.ws->settings.mode_db = c.modeDb;
        s.view->refresh();
        EXPECT_EQ(s.command("btnWizard").enabled, c.enabled) << c.category << " " << c.modeDb;
        EXPECT_EQ(s.view->command("btnWizard"), c.enabled ? MainAction::OpenWizard : MainAction::None);
    }
}

TEST(MainView, ADialogsButtonShowsPressedWhileItIsOpen) {
    Started s;
    EXPECT_TRUE(s.command("btnDensityCalc").enabled);
    EXPECT_FALSE(s.command("btnDensityCalc").checked);
    EXPECT_EQ(s.view->command("btnDensityCalc"), MainAction::OpenDensityCalc);
    EXPECT_FALSE(s.command("btnDensityCalc").checked); // pressed only once the dialog is open
    s.view->setDialogOpen("btnDensityCalc", true);
    EXPECT_TRUE(s.command("btnDensityCalc").checked);
    // Switching the view must not lose the pressed mark, which was set from outside through
    // setDialogOpen().
    s.view->command("btnPartsList"); // the state computed again while it is open
    EXPECT_TRUE(s.command("btnDensityCalc").checked);
    EXPECT_TRUE(s.command("btnDensityCalc").enabled);
    s.view->setDialogOpen("btnDensityCalc", false);
    EXPECT_FALSE(s.command("btnDensityCalc").checked);
}

TEST(MainView, FileTypeRegistrationIsOfferedUntilItIsDone) {
    Started s;
    s.ws->settings.link_trz = false;
    s.view->refresh();
    EXPECT_TRUE(s.command("mnuSetLink").visible);
    // This entry appears and disappears together with mnuSetLink.
    EXPECT_TRUE(s.command("mnuSetDummi1").visible);
    EXPECT_EQ(s.view->command("mnuSetLink"), app::MainAction::RegisterFileType);
    s.ws->settings.link_trz = true;
    s.view->refresh();
    EXPECT_FALSE(s.command("mnuSetLink").visible);
    EXPECT_FALSE(s.command("mnuSetDummi1").visible);
    // Hiding the entry also switches off its command, so None comes back instead of a second
    // registration.
    EXPECT_EQ(s.view->command("mnuSetLink"), app::MainAction::None);
    EXPECT_EQ(s.view->command("mnuHelpVCheck"), app::MainAction::CheckVersion);
}

TEST(MainView, WindowKeys) {
    // Fields left out of a key keep their defaults, so each row names only what is pressed.
    // Modifiers count: Ctrl+S saves, but Ctrl+Shift+S gives no command; F1 alone accepts an added
    // Shift.
    struct Case {
        app::WindowKey key;
        std::optional<std::string> command;
    } cases[] = {
        {ctrl('C'), "mnuFileCopy"},
        {ctrl('N'), "mnuFileNew"},
        {ctrl('O'), "mnuFileOpen"},
        {ctrl('P'), "mnuFilePrint"},
        {ctrl('S'), "mnuFileSave"},
        {ctrl('U'), "mnuFileSaveAs"},
        {ctrl('S', true), std::nullopt},
        {ctrl('X'), std::nullopt},
        {{.function = 1}, "mnuHelpContents"},
        {{.function = 1, .shift = true}, "mnuHelpContents"},
        {{.function = 1, .ctrl = true}, std::nullopt},
        {{.function = 1, .alt = true}, std::nullopt},
        {{.letter = 'Q', .alt = true}, "mnuFileExit"},
        {{.letter = 'Q', .ctrl = true}, std::nullopt},
        {{.function = 10}, "Coolbar1"},
        {{.letter = 'S'}, std::nullopt},
    };
    // keyCommand() needs no view: it only maps a key to a command name. Whether that command is
    // enabled is decided later, in key().
    for (const auto& c : cases)
        EXPECT_EQ(app::MainView::keyCommand(c.key), c.command) << c.key.letter << " F" << c.key.function;

    Started s;
    // a file key does nothing while its menu entry is disabled, even when another one is enabled
    EXPECT_EQ(s.view->key(ctrl('S')), MainAction::None);
    EXPECT_EQ(s.view->key({.letter = 'Q', .alt = true}), MainAction::Close);
    EXPECT_EQ(s.view->key({.function = 10}), MainAction::OpenMenuBar);
}

TEST(MainView, HelpFromF1ItsButtonAndMenuEntryAndTheHomePageOnlyWithAnAddress) {
    Started s;
    s.view->setHelpAvailable(true);
    for (const char* key : {"mnuHelpContents", "btnHelp"}) {
        EXPECT_TRUE(s.command(key).enabled) << key;
        EXPECT_EQ(s.view->command(key), MainAction::ShowHelp) << key;
    }
    // F1 in both views, with or without Shift
    EXPECT_EQ(s.view->key({.function = 1}), MainAction::ShowHelp);
    // Switches to the parts list, so that the next key press checks the second view.
    s.view->command("btnPartsList");
    EXPECT_EQ(s.view->key({.function = 1, .shift = true}), MainAction::ShowHelp);

    // Available help does not enable the home page; that needs its own call.
    EXPECT_FALSE(s.command("mnuHelpwww").enabled) << "no home page address configured";
    EXPECT_EQ(s.view->command("mnuHelpwww"), MainAction::None);
    s.view->setHomePageAvailable(true);
    EXPECT_EQ(s.view->command("mnuHelpwww"), MainAction::OpenHomePage);
}

TEST(MainView, ClockInTheFormatsOfTheLanguageTexts) {
    Started s;
    s.view->tick();
    // The fixture sets no time: the values come from the defaults of FixedPlatform. The one-digit
    // hour, minute and second show the leading zeros.
    EXPECT_EQ(s.view->state().time, "09:05:07");
    EXPECT_EQ(s.view->state().date, "14.12.2026");

    // Year 987 shows the padding to four digits. Month 3 and minute 0 differ, so mixing up MM and
    // mm would be noticed.
    const base::DateTime when{{987, 3, 4}, 23, 0, 59};
    EXPECT_EQ(app::formatDateTime("yyyy-MM-dd hh:mm:ss", when), "0987-03-04 23:00:59");
    EXPECT_EQ(app::formatDateTime("dd/MM/yyyy", when), "04/03/0987");
    // Only the pair mm is replaced; the single m of "min" stays as text.
    EXPECT_EQ(app::formatDateTime("mm min", when), "00 min");
    EXPECT_EQ(app::formatDateTime("", when), "");
}
