#pragma once
// The main window: menu bar, the two tool bars (calculation view, parts-list view), the calculation panel
// and the parts-list panel, the status bar with its clock, and the start-up and shutdown order of the
// program. It owns the Workspace for the whole run; the commands it offers call into the core.

#include "app/AreaCalc.h"
#include "app/DeltaLCalc.h"
#include "app/DensityCalc.h"
#include "app/Help.h"
#include "app/IntroView.h"
#include "app/MainView.h"
#include "app/MaterialSelection.h"
#include "app/PartsListPrint.h"
#include "app/PartsListSession.h"
#include "app/SettingsDialog.h"
#include "app/ToleranceCalc.h"
#include "app/ValueFinder.h"
#include "app/WizardSession.h"
#include "app/Workspace.h"
#include "app/forms/DesktopServices.h"
#include "app/forms/Periphery.h"
#include "base/Twips.h"
#include "widgets/MessageBoxAsker.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>

class QKeyEvent;
class QLabel;
class QStackedWidget;
class QTimer;
class QTranslator;

namespace ponderix::base {
class Platform;
} // namespace ponderix::base
namespace ponderix::widgets {
class KeyedMenuBar;
class KeyedToolBar;
} // namespace ponderix::widgets

namespace ponderix::forms {

class CalcPanel;
class PartsListPanel;
class RateDownload;

class frm_KTR_Main : public QMainWindow,
                     private app::StartUpWindow,
                     private app::PartsListWindows,
                     private app::DesktopOpener {
    Q_OBJECT
public:
    // `asker` replaces the message boxes (tests); null shows message boxes.
    frm_KTR_Main(const base::Platform& platform, const std::filesystem::path& programFolder,
                 base::Asker* asker = nullptr, QWidget* parent = nullptr);
    ~frm_KTR_Main() override;

    // Runs the start-up order up to a usable window. False when the program is to end (no language
    // texts, or the user cancelled the large-font notice).
    bool prepare(const QStringList& arguments);
    // After the window is shown: the welcome message of the first starts, then the download of the
    // exchange rates when the settings ask for it.
    void afterShow();
    // The download of the exchange rates at start (null when the settings do not ask for it).
    RateDownload* rateDownload() const { return rateDownload_; }

    app::Workspace& workspace() { return ws_; }
    // The parts list (from the end of the start-up on; null before).
    app::PartsListSession* partsList() const { return session_.get(); }
    // The settings dialog's view (its page is kept between openings).
    app::SettingsDialog& settingsDialog() { return *settings_; }
    PartsListPanel* partsListPanel() const { return listPanel_; }
    // Replaces the file dialogs and the project information dialog (tests); null shows the dialogs.
    void setPartsListWindows(app::PartsListWindows* windows) { listWindows_ = windows; }
    // Replaces the printer dialog and the printer (tests); empty prints through the dialog.
    using Printer = std::function<bool(const app::PartsListPrintout&)>;
    void setPrinter(Printer printer) { printer_ = std::move(printer); }
    // Replace the wizard's start dialog and its sub-dialogs (tests); null / empty show the dialogs. The
    // wizard dialog itself is real: `wizardShown` is called with it once it shows.
    using WizardStart = std::function<wizard::StartAction(const wizard::StartDialogState&)>;
    void setWizardStart(WizardStart start) { wizardStart_ = std::move(start); }
    void setWizardDialogs(app::WizardDialogs* dialogs) { wizardDialogs_ = dialogs; }
    // Replaces the intro window (tests): at start and from "mnuHelpIntro" the script gets the intro's view
    // instead of the window showing; empty shows the window. The window's timer ticks every
    // `setIntroTickInterval` milliseconds (1000 unless a test shortens it).
    using IntroScript = std::function<void(app::IntroView&)>;
    void setIntro(IntroScript script) { intro_ = std::move(script); }
    void setIntroTickInterval(int milliseconds) { introTickMs_ = milliseconds; }
    // Replaces the desktop's PDF viewer and browser (tests: record what would be opened); null opens
    // them through the desktop.
    void setDesktopOpener(app::DesktopOpener* opener) { opener_ = opener; }
    // The help document and the home page of every window.
    const app::Help& help() const { return *help_; }
    // The version check and the file-type registration (made on first use).
    Periphery* periphery();
    CalcPanel* calcPanel() const { return calc_; }
    widgets::KeyedMenuBar* menus() const { return menu_; }
    widgets::KeyedToolBar* calcBar() const { return calcBar_; }
    widgets::KeyedToolBar* listBar() const { return listBar_; }
    bool partsListViewShown() const;

    // A later start handed over its command line: come to the front, maximised when the window was
    // maximised ("mainmax:,"), else in its normal size.
    void handOver(const QStringList& arguments);

    // The language setting changed: the language texts and tables are read again and applied, Qt's own
    // texts (standard buttons, file and print dialogs, context menus) included.
    void languageChanged();

    // Twips (1/1440 inch) in pixels of this screen.
    int twips(int value) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The window's keys (Ctrl+C/N/O/P/S/U, F1, Alt+Q, F10) reach the window before the focused control.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolBars();
    void buildStatusBar();
    // The window's steps of the start-up order (app::StartUpWindow).
    double dotsPerInch() const override;
    void applyLanguage(const std::string& code) override;
    void applyColourScheme(int scheme) override;
    void applyWindowSize() override;
    void showIntro() override;
    void applyTexts() override;
    void applyMainState();
    void command(const QString& key);
    void perform(app::MainAction action);
    void openDensityCalc();
    // "mnuHelpIntro" and the start: the intro window until it closes. "mnuHelpInfo": the info window.
    void openIntro();
    void openInfo();
    void openToleranceCalc();
    void openDeltaLCalc();
    void openValueFinder();
    // btnWizard and the tip panel's cmd_Wiz: start dialog, then the wizard or the removal of a family;
    // afterwards the catalogue, the size lists and the parts list follow the stored files.
    void openWizard();
    void familiesChanged(int category, int familyIndex);
    // mnuSetSet, cmd_SetCashExchange (its rates page) and the first start: the settings dialog, then
    // what it changed renewed in the window.
    void openSettings(std::optional<int> page = std::nullopt);
    // The area calculator; a total applied in it goes into the calculation.
    void openAreaCalc();
    // The parts list: the session and its panel once the settings are known, the list of the command
    // line or the last list, and what the grid and the calculator hand over.
    void startPartsList(const QStringList& arguments);
    void copyList();
    void printList();
    void deleteRows();
    void takeOver();
    void showPartsList();
    // app::PartsListWindows: the file dialogs and the project information dialog.
    std::optional<std::string> chooseListToOpen(const app::FileDialogSpec& spec) override;
    std::optional<std::string> chooseListToSave(const app::FileDialogSpec& spec) override;
    void showProjectInfo(app::ProjectInfoView& view) override;
    // app::DesktopOpener: the desktop's programs, or the tests' opener.
    bool openDocument(const std::filesystem::path& file) override;
    bool openAddress(const std::string& address) override;
    void tick();
    // The rates of the day downloaded in the background and applied; a failure is message 914.
    void updateRatesAtStart();
    // cmd_MatAuswahl: the material dialog; an applied material becomes favourite slot 1.
    void openMaterialSelection();
    void setStatusDecimals(const QString& text);
    base::FrameMargins frameMargins() const;
    void applyStoredSize();
    void recordGeometry();
    // Qt's own texts in the language of the language folder code `languageCode` ("ger").
    void installQtTexts(const std::string& languageCode);
    static app::WindowKey windowKey(const QKeyEvent& key);

    std::unique_ptr<widgets::MessageBoxAsker> boxes_;
    app::Workspace ws_;
    app::MainView main_;
    app::MaterialSelection materialSelection_; // the material dialog's view, kept between openings
    app::DensityCalc density_; // the density calculator keeps its values from opening to opening
    std::unique_ptr<app::ToleranceCalc> tolerance_; // keeps mode, class and values while the program runs
    std::unique_ptr<app::DeltaLCalc> deltaL_;       // keeps the temperature difference
    app::ValueFinderView valueFinder_;              // keeps the search parameters
    std::unique_ptr<app::AreaCalc> area_;           // keeps figure, values, pieces and units
    std::unique_ptr<app::PartsListSession> session_;
    std::unique_ptr<Periphery> periphery_; // version check and file-type registration
    DesktopServices desktop_;
    app::DesktopOpener* opener_ = nullptr; // replaces desktop_ (tests)
    std::unique_ptr<app::Help> help_;
    RateDownload* rateDownload_ = nullptr;
    app::PartsListWindows* listWindows_ = nullptr;
    Printer printer_;
    WizardStart wizardStart_;
    IntroScript intro_;
    int introTickMs_ = app::kIntroTickIntervalMs;
    app::WizardDialogs* wizardDialogs_ = nullptr;
    std::unique_ptr<app::SettingsDialog> settings_; // keeps the page shown last
    PartsListPanel* listPanel_ = nullptr;           // pic_Main_TRZ
    base::Asker* asker_;
    bool loading_ = true;
    bool shuttingDown_ = false;
    widgets::KeyedMenuBar* menu_ = nullptr;
    widgets::KeyedToolBar* calcBar_ = nullptr; // Coolbar3
    widgets::KeyedToolBar* listBar_ = nullptr; // Coolbar2
    QStackedWidget* views_ = nullptr;
    CalcPanel* calc_ = nullptr;
    QLabel* statusFields_[4] = {};
    QTimer* clock_ = nullptr;
    // The stored outer size applied at start, the frame it was applied with, and whether it is to be
    // applied again once the window manager has framed the window (the frame is known only then).
    base::TwipsSize storedSize_;
    base::FrameMargins sizeFrame_;
    bool sizePending_ = false;
    QTimer* geometrySettled_ = nullptr; // records the size once the window's state has settled
    std::unique_ptr<QTranslator> qtTexts_;
    std::string qtTextsLanguage_;
};

} // namespace ponderix::forms
