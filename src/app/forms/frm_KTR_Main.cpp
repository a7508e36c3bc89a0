#include "app/forms/frm_KTR_Main.h"

#include "app/CalcView.h"
#include "app/ExchangeRateUpdate.h"
#include "app/InfoView.h"
#include "app/LanguageCode.h"
#include "app/MainView.h"
#include "app/ProgramVersion.h"
#include "app/forms/CalcPanel.h"
#include "app/forms/FormText.h"
#include "app/forms/PartsListPanel.h"
#include "app/forms/PartsListPrinting.h"
#include "app/forms/RateDownload.h"
#include "app/forms/frm_BASIC_Info.h"
#include "app/forms/frm_BASIC_Intro.h"
#include "app/forms/frm_KTR_AreaCalc.h"
#include "app/forms/frm_KTR_DeltaLCalc.h"
#include "app/forms/frm_KTR_DensityCalc.h"
#include "app/forms/frm_KTR_MaterialAuswahl.h"
#include "app/forms/frm_KTR_ProjectInfo.h"
#include "app/forms/frm_KTR_Settings.h"
#include "app/forms/frm_KTR_ToleranceCalc.h"
#include "app/forms/frm_KTR_ValueFinder.h"
#include "base/MainCategory.h"
#include "base/Platform.h"
#include "base/Twips.h"
#include "widgets/KeyedBars.h"
#include "wizard/forms/frm_KTR_Wizard.h"
#include "wizard/forms/frm_KTR_WizardStart.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWindow>
#include <QtGlobal>

#include <map>

namespace ponderix::forms {

namespace {

using app::TextTable;

constexpr int kMinWidthTwips = 12555;
constexpr int kMinHeightTwips = 9930;
const QColor kWindowColour(210, 213, 221);
const QColor kStatusTextColour(0, 17, 31);

// Menus: key, caption index of txtMenu; entries: key and caption index (0 = separator).
struct MenuEntry {
    const char* key;
    int caption;
};
struct MenuSpec {
    const char* key;
    int caption;
    std::vector<MenuEntry> entries;
};

const std::vector<MenuSpec> kMenus = {
    {"mnuFile",
     1,
     {{"mnuFileNew", 11},
      {"mnuFileOpen", 12},
      {nullptr, 0},
      {"mnuFileSave", 13},
      {"mnuFileSaveAs", 14},
      {nullptr, 0},
      {"mnuFileProjectInfo", 99},
      {nullptr, 0},
      {"mnuFileCopy", 98},
      {nullptr, 0},
      {"mnuFilePrint", 15},
      {nullptr, 0},
      {"mnuFileRecent1", -1},
      {"mnuFileRecent2", -1},
      {"mnuFileRecent3", -1},
      {"mnuFileRecent4", -1},
      {nullptr, 0},
      {"mnuFileExit", 20}}},
    {"mnuBearb",
     2,
     {{"mnuBearb_RecAdd", 21}, {"mnuBearb_RecCopy", 22}, {"mnuBearb_RecEdit", 23}, {"mnuBearb_RecDel", 24}}},
    {"mnuSet", 3, {{"mnuSetSet", 31}, {"mnuSetDummi1", 0}, {"mnuSetLink", 32}}},
    {"mnuHelp",
     4,
     {{"mnuHelpContents", 41},
      {"mnuHelpDummi1", 0},
      {"mnuHelpIntro", 45},
      {nullptr, 0},
      {"mnuHelpwww", 46},
      {"mnuHelpVCheck", 47},
      {nullptr, 0},
      {"mnuHelpInfo", 48}}},
};

// Tool bars by position: a key, or null for a separator.
const std::vector<const char*> kCalcBar = {nullptr,          "btnExit",     nullptr,          "btnPartsList",
                                           "btnPonderix",    nullptr,       "btnDecPlus",     "btnDecMinus",
                                           nullptr,          "btnAreaCalc", "btnDensityCalc", "btnDeltaLCalc",
                                           "btnValueFinder", "btnLTol",     nullptr,          "btnWizard",
                                           nullptr,          "btnHelp",     nullptr};
const std::vector<const char*> kListBar = {
    nullptr,      "btnExit",     nullptr,          "btnPartsList",  "btnPonderix",    nullptr,
    "btnNew",     "btnOpen",     "btnSave",        "btnSaveAs",     nullptr,          "btnProjectInfo",
    nullptr,      "btnCopy",     nullptr,          "btnPrint",      nullptr,          "btnRecAdd",
    "btnRecCopy", "btnRecEdit",  "btnRecDel",      nullptr,         "btnDecPlus",     "btnDecMinus",
    nullptr,      "btnAreaCalc", "btnDensityCalc", "btnDeltaLCalc", "btnValueFinder", "btnLTol",
    nullptr,      "btnHelp",     nullptr};

} // namespace

frm_KTR_Main::frm_KTR_Main(const base::Platform& platform, const std::filesystem::path& programFolder,
                           base::Asker* asker, QWidget* parent)
    : QMainWindow(parent), ws_(platform, programFolder), main_(ws_), materialSelection_(ws_), density_(ws_),
      valueFinder_(ws_) {
    setObjectName("frm_KTR_Main");
    // Size and state are recorded once a change has settled: a window manager may report a new size
    // before the new state (maximised), and the maximised size must never become the normal size.
    geometrySettled_ = new QTimer(this);
    geometrySettled_->setSingleShot(true);
    geometrySettled_->setInterval(0);
    connect(geometrySettled_, &QTimer::timeout, this, &frm_KTR_Main::recordGeometry);
    boxes_ = std::make_unique<widgets::MessageBoxAsker>(&ws_.texts, this);
    asker_ = asker ? asker : boxes_.get();
    tolerance_ = std::make_unique<app::ToleranceCalc>(ws_, *asker_);
    deltaL_ = std::make_unique<app::DeltaLCalc>(ws_, *asker_);
    area_ = std::make_unique<app::AreaCalc>(ws_, *asker_);
    help_ = std::make_unique<app::Help>(ws_, *asker_, static_cast<app::DesktopOpener&>(*this));
    materialSelection_.setHelp(help_.get());

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kWindowColour);
    setPalette(palette);
    setAutoFillBackground(true);

    buildMenus();
    buildToolBars();
    buildStatusBar();

    views_ = new QStackedWidget(this);
    auto* calcPage = new QScrollArea(views_);
    calcPage->setObjectName("pic_Ponderix_Area");
    calcPage->setFrameShape(QFrame::NoFrame);
    calcPage->setWidgetResizable(false);
    calcPage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    calcPage->setPalette(palette);
    calc_ = new CalcPanel(ws_, *asker_, calcPage);
    calc_->setObjectName("pic_Ponderix");
    calcPage->setWidget(calc_);
    views_->addWidget(calcPage);
    // the parts-list view joins once the settings of the parts lists are known (prepare)
    setCentralWidget(views_);

    connect(calc_, &CalcPanel::decimalsText, this, &frm_KTR_Main::setStatusDecimals);
    connect(calc_, &CalcPanel::materialSelectionRequested, this, &frm_KTR_Main::openMaterialSelection);
    connect(calc_, &CalcPanel::areaCalculatorRequested, this, &frm_KTR_Main::openAreaCalc);
    // the windows the calculation view opens through this window
    calc_->setWindows({.materialSelection = true,
                       .valueWriteBack = true,
                       .settings = true,
                       .areaCalculator = true,
                       .wizard = true});
    connect(calc_, &CalcPanel::exchangeRatesRequested, this, [this] { openSettings(4); });
    connect(calc_, &CalcPanel::wizardRequested, this, &frm_KTR_Main::openWizard);
    // the wizard's button follows the category shown
    connect(calc_, &CalcPanel::categoryShown, this, [this] {
        main_.refresh();
        applyMainState();
    });
    main_.setWizardAvailable(true);
    main_.setSettingsAvailable(true);
    main_.setHelpAvailable(true);

    // The window's keys are taken from every key event of the application before its target sees them.
    qApp->installEventFilter(this);
}

frm_KTR_Main::~frm_KTR_Main() {
    // The grid shows the session's rows: it goes before the session does. The window closes as a widget
    // after this, without its shutdown steps.
    delete listPanel_;
    listPanel_ = nullptr;
    shuttingDown_ = true;
}

int frm_KTR_Main::twips(int value) const {
    return base::twipsToPixels(value, dotsPerInch());
}

base::FrameMargins frm_KTR_Main::frameMargins() const {
    // Known once the window exists on the screen and, under X11, once the window manager has framed it.
    const QWindow* window = windowHandle();
    if (!window) return {};
    const QMargins m = window->frameMargins();
    return {m.left(), m.top(), m.right(), m.bottom()};
}

void frm_KTR_Main::applyStoredSize() {
    sizeFrame_ = frameMargins();
    const base::PixelSize inner =
        base::innerSizeForOuter(storedSize_, sizeFrame_, dotsPerInch(), {minimumWidth(), minimumHeight()});
    resize(inner.width, inner.height);
}

void frm_KTR_Main::recordGeometry() {
    if (isMinimized()) return; // a minimised window keeps what was recorded before
    ws_.settings.mainmax = isMaximized();
    if (isMaximized() || isFullScreen()) return; // the normal size stays recorded
    const base::FrameMargins frame = frameMargins();
    if (sizePending_ && frame != sizeFrame_) {
        // The window manager framed the window after the stored size was applied: apply it again with
        // the frame, so that the outer size is the stored one. When that changes the size, its resize
        // comes back here and is recorded then; a size held at the minimum is recorded right away.
        sizePending_ = false;
        applyStoredSize();
    }
    if (frame != base::FrameMargins{}) sizePending_ = false;
    const base::TwipsSize outer = base::outerSizeOf({width(), height()}, frame, dotsPerInch());
    ws_.settings.mainwidth = outer.width;
    if (!loading_) ws_.settings.mainheight = outer.height;
}

void frm_KTR_Main::installQtTexts(const std::string& languageCode) {
    const std::string language = app::twoLetterLanguageCode(languageCode);
    if (qtTexts_ && language == qtTextsLanguage_) return;
    qtTexts_.reset(); // takes the texts of the previous language out
    qtTextsLanguage_ = language;
    if (language.empty()) return;
    // Qt's translations of a desktop installation (Debian: qt6-translations-l10n); without them Qt's
    // own texts stay in English.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(qs(language)), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    qtTexts_ = std::move(translator);
}

void frm_KTR_Main::buildMenus() {
    menu_ = new widgets::KeyedMenuBar(this);
    for (const auto& spec : kMenus) {
        QMenu* menu = menu_->addKeyedMenu(spec.key);
        for (const auto& entry : spec.entries) {
            if (!entry.key || entry.caption == 0) {
                menu_->addSeparatorEntry(menu, entry.key ? QString::fromLatin1(entry.key) : QString());
                continue;
            }
            menu_->addEntry(menu, entry.key);
        }
    }
    connect(menu_, &widgets::KeyedMenuBar::command, this, &frm_KTR_Main::command);
    setMenuBar(menu_);
}

void frm_KTR_Main::buildToolBars() {
    const auto iconFolder = ws_.folders.programFolder / "gfx" / "icons";
    std::map<std::string, QIcon> icons; // the two bars share most pictures: each is read once
    auto build = [&](widgets::KeyedToolBar* bar, const std::vector<const char*>& items) {
        for (const char* key : items) {
            if (!key) {
                bar->addSeparatorItem();
                continue;
            }
            auto icon = icons.find(key);
            if (icon == icons.end())
                icon = icons
                           .emplace(key, QIcon(QString::fromStdString(
                                             (iconFolder / (std::string(key) + ".svg")).string())))
                           .first;
            bar->addButton(key, icon->second);
        }
        connect(bar, &widgets::KeyedToolBar::command, this, &frm_KTR_Main::command);
        addToolBar(Qt::TopToolBarArea, bar);
    };
    calcBar_ = new widgets::KeyedToolBar("Coolbar3", this);
    build(calcBar_, kCalcBar);
    listBar_ = new widgets::KeyedToolBar("Coolbar2", this);
    build(listBar_, kListBar);
    listBar_->hide();
}

void frm_KTR_Main::buildStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName("pic_StatusBar");
    bar->setSizeGripEnabled(false);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::WindowText, kStatusTextColour);
    bar->setPalette(palette);
    // Field 2 (status text) grows; then decimals, date and time at the right.
    const int order[] = {2, 3, 1, 0};
    for (int index : order) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("lbl_SB_%1").arg(index));
        label->setPalette(palette);
        statusFields_[index] = label;
        if (index == 2)
            bar->addWidget(label, 1);
        else
            bar->addPermanentWidget(label);
    }
    setStatusBar(bar);
    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &frm_KTR_Main::tick);
}

void frm_KTR_Main::openMaterialSelection() {
    const int number = frm_KTR_MaterialAuswahl::run(this, ws_, materialSelection_, *asker_);
    if (number < 1 || number > static_cast<int>(ws_.materials.size())) return;
    calc_->materialApplied(ws_.materials[static_cast<std::size_t>(number - 1)]);
}

void frm_KTR_Main::tick() {
    main_.tick();
    statusFields_[0]->setText(qs(main_.state().time));
    statusFields_[1]->setText(qs(main_.state().date));
}

void frm_KTR_Main::applyMainState() {
    const app::MainViewState& s = main_.state();
    for (const auto& [key, view] : s.commands) {
        const QString k = qs(key);
        if (QAction* entry = menu_->entry(k)) {
            entry->setEnabled(view.enabled);
            entry->setVisible(view.visible);
        }
        for (widgets::KeyedToolBar* bar : {calcBar_, listBar_}) {
            bar->setEnabledKey(k, view.enabled);
            bar->setCheckedKey(k, view.checked);
        }
    }
    for (std::size_t i = 0; i < s.recentFiles.size(); ++i) {
        if (QAction* entry = menu_->entry(QStringLiteral("mnuFileRecent%1").arg(i + 1))) {
            // A "&" of a path is shown, not taken as the entry's access key.
            QString caption = qs(s.recentFiles[i]);
            entry->setText(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        }
    }
    views_->setCurrentIndex(s.panel == app::MainPanel::Calculation || !listPanel_ ? 0 : 1);
    setWindowTitle(qs(session_ ? session_->windowTitle() : ws_.texts.MainCaption()));
    if (listPanel_) listPanel_->apply();
    calcBar_->setVisible(s.calcBarShown);
    listBar_->setVisible(s.listBarShown);
    if (QMenu* edit = menu_->menu("mnuBearb")) edit->menuAction()->setVisible(s.editMenuShown);
}

void frm_KTR_Main::setStatusDecimals(const QString& text) {
    statusFields_[3]->setText(text);
}

bool frm_KTR_Main::prepare(const QStringList& arguments) {
    loading_ = true;
    calc_->setLoading(true);
    // 3: default and minimum size
    setMinimumSize(twips(kMinWidthTwips), twips(kMinHeightTwips));
    resize(twips(kMinWidthTwips), twips(kMinHeightTwips));
    // 4: status fields cleared
    for (QLabel* field : statusFields_)
        field->clear();
    // 5 to 21: folders, settings, texts, data, with the window's steps in between
    if (ws_.start(*asker_, {}, this) != app::StartOutcome::Ready) return false;
    main_.setHomePageAvailable(!help_->homePageAddress().empty());
    // 20, 22, 25: first category, initial panels, catalogue buttons
    calc_->resetCatalogue();
    calc_->setInitialView();
    // 23, 24, 28: caption, the parts list of the command line or the last one, the grid
    startPartsList(arguments);
    // 26: loading ends
    loading_ = false;
    calc_->setLoading(false);
    calc_->calculate();
    tick();
    clock_->start();
    // 30: the version check at start, which reports only a newer version
    if (ws_.settings.bSetAutoUpdateCheck) periphery()->checkVersion(false);
    return true;
}

double frm_KTR_Main::dotsPerInch() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInch() : 96.0;
}

void frm_KTR_Main::applyColourScheme(int scheme) {
    calc_->setColourScheme(scheme);
}

void frm_KTR_Main::applyLanguage(const std::string& code) {
    // Qt's own texts in the language of this run from here on (message 101 has standard buttons).
    installQtTexts(code);
}

void frm_KTR_Main::applyWindowSize() {
    // The normal size, also under a maximised window.
    storedSize_ = {ws_.settings.mainwidth, ws_.settings.mainheight};
    applyStoredSize();
    sizePending_ = true;
    if (ws_.settings.mainmax) setWindowState(windowState() | Qt::WindowMaximized);
}

void frm_KTR_Main::showIntro() {
    openIntro();
}

void frm_KTR_Main::openIntro() {
    app::IntroView view(ws_.texts, ws_.folders.programFolder,
                        app::Workspace::largeFontNoticeDue(dotsPerInch()), introTickMs_);
    if (intro_) {
        intro_(view);
        return;
    }
    frm_BASIC_Intro dialog(view, this);
    dialog.run();
}

void frm_KTR_Main::openInfo() {
    app::InfoView view(ws_, qVersion());
    frm_BASIC_Info dialog(view, this);
    dialog.exec();
}

void frm_KTR_Main::afterShow() {
    // 27: welcome at the first starts
    if (ws_.welcomeDue()) asker_->ask(app::Workspace::welcomeMessage());
    // the first start continues in the settings: language, folders, the rates
    if (ws_.isFirstStart()) openSettings();
    // 17, 29: the rates of the day, while the window is in use
    updateRatesAtStart();
}

void frm_KTR_Main::updateRatesAtStart() {
    if (!ws_.settings.bSetAutoCurrency || rateDownload_) return;
    rateDownload_ = new RateDownload(ws_.texts, this);
    connect(rateDownload_, &RateDownload::finished, this,
            [this](RateDownloadOutcome outcome, const prices::ReferenceRates& rates) {
                if (outcome == RateDownloadOutcome::Failed) asker_->ask(app::rateDownloadFailedMessage());
                if (outcome != RateDownloadOutcome::Downloaded) return;
                app::applyReferenceRates(ws_, rates, *asker_);
                // the currency lists with their dates, the prices and the parts list's totals
                calc_->applyTexts();
                calc_->showResults();
                if (session_) session_->rebuild();
                applyMainState();
            });
    rateDownload_->start();
}

void frm_KTR_Main::languageChanged() {
    if (!ws_.readLanguageTexts()) return; // the previous texts stay
    ws_.loadLanguageTables(*asker_);
    applyTexts();
    calc_->showResults();
    main_.refresh();
    applyMainState();
    tick();
}

void frm_KTR_Main::applyTexts() {
    installQtTexts(ws_.language());
    const auto& t = ws_.texts;
    for (const auto& spec : kMenus) {
        if (QMenu* menu = menu_->menu(spec.key)) menu->setTitle(qs(t.text(TextTable::txtMenu, spec.caption)));
        for (const auto& entry : spec.entries)
            if (entry.key && entry.caption > 0)
                if (QAction* action = menu_->entry(entry.key))
                    action->setText(qs(t.text(TextTable::txtMenu, entry.caption)));
    }
    for (int position = 1; position <= calcBar_->itemCount(); ++position)
        calcBar_->setToolTipAt(position, qs(t.text(TextTable::txtBarCalc, position)));
    for (int position = 1; position <= listBar_->itemCount(); ++position)
        listBar_->setToolTipAt(position, qs(t.text(TextTable::txtBarList, position)));
    // "mnuSetLink" and its separator are hidden once the file type is registered.
    const bool linked = ws_.settings.link_trz;
    if (QAction* a = menu_->entry("mnuSetLink")) a->setVisible(!linked);
    if (QAction* a = menu_->entry("mnuSetDummi1")) a->setVisible(!linked);
    calc_->applyTexts();
}

bool frm_KTR_Main::partsListViewShown() const {
    return listPanel_ && views_->currentWidget() == listPanel_;
}

void frm_KTR_Main::command(const QString& key) {
    const app::MainAction action = main_.command(key.toStdString());
    // back to a plain calculation: the calculator shows its mode
    if (key == QLatin1String("btnPonderix") && session_) calc_->setEntryMode(session_->mode());
    perform(action);
}

void frm_KTR_Main::perform(app::MainAction action) {
    applyMainState();
    switch (action) {
    case app::MainAction::Close:
        close();
        break;
    case app::MainAction::ShowResults:
        calc_->showResults();
        break;
    case app::MainAction::OpenMenuBar:
        // F10 opens the first menu; the arrow keys go on from there.
        for (QAction* action : menu_->actions()) {
            if (action->menu() && action->isVisible() && action->isEnabled()) {
                menu_->setActiveAction(action);
                break;
            }
        }
        break;
    case app::MainAction::OpenDensityCalc:
        openDensityCalc();
        break;
    case app::MainAction::OpenToleranceCalc:
        openToleranceCalc();
        break;
    case app::MainAction::OpenAreaCalc:
        openAreaCalc();
        break;
    case app::MainAction::OpenDeltaLCalc:
        openDeltaLCalc();
        break;
    case app::MainAction::OpenValueFinder:
        openValueFinder();
        break;
    case app::MainAction::OpenWizard:
        openWizard();
        break;
    case app::MainAction::OpenSettings:
        openSettings();
        break;
    case app::MainAction::CopyList:
        copyList();
        break;
    case app::MainAction::DeleteRows:
        deleteRows();
        break;
    case app::MainAction::PrintList:
        printList();
        break;
    case app::MainAction::NewEntry:
        calc_->newEntry();
        break;
    case app::MainAction::LoadEntry:
        if (const partslist::PartsListEntry* entry = session_->currentEntry())
            calc_->loadEntry(*entry, session_->mode());
        break;
    case app::MainAction::ShowHelp:
        help_->openDocument();
        break;
    case app::MainAction::OpenHomePage:
        help_->openHomePage();
        break;
    case app::MainAction::CheckVersion:
        periphery()->checkVersion(true);
        break;
    case app::MainAction::RegisterFileType:
        if (periphery()->registerFileType()) {
            main_.refresh();
            applyMainState();
        }
        break;
    case app::MainAction::OpenIntro:
        openIntro();
        break;
    case app::MainAction::OpenInfo:
        openInfo();
        break;
    case app::MainAction::None:
        break;
    }
}

Periphery* frm_KTR_Main::periphery() {
    if (!periphery_)
        periphery_ = std::make_unique<Periphery>(
            ws_, *asker_, [this] { return loading_; }, this);
    return periphery_.get();
}

void frm_KTR_Main::openDensityCalc() {
    constexpr std::string_view key = "btnDensityCalc";
    main_.setDialogOpen(key, true);
    applyMainState();
    frm_KTR_DensityCalc dialog(density_, this);
    dialog.exec();
    main_.setDialogOpen(key, false);
    applyMainState();
}

void frm_KTR_Main::openValueFinder() {
    constexpr std::string_view key = "btnValueFinder";
    main_.setDialogOpen(key, true);
    applyMainState();
    valueFinder_.open();
    frm_KTR_ValueFinder dialog(valueFinder_, ws_.folders.programFolder, this);
    dialog.exec();
    main_.setDialogOpen(key, false);
    applyMainState();
}

void frm_KTR_Main::openWizard() {
    constexpr std::string_view key = "btnWizard";
    const int category = ws_.calc.hauswahl;
    if (!base::traitsOf(category).valid || ws_.settings.mode_db != 0) return;
    main_.setDialogOpen(key, true);
    applyMainState();
    const wizard::StartDialogState start = app::WizardSession::startState(ws_, category);
    const wizard::StartAction action =
        wizardStart_ ? wizardStart_(start) : frm_KTR_WizardStart::run(this, start);
    const int selected = ws_.calc.auswahl[static_cast<std::size_t>(category)];
    if (action == wizard::StartAction::Remove) {
        const std::string caption = calc_->viewState().typeCaption;
        if (app::WizardSession::remove(ws_, *asker_, category, selected, caption) ==
            wizard::RemoveOutcome::Removed)
            familiesChanged(category, 0);
    } else if (action != wizard::StartAction::Cancel) {
        if (auto state = app::WizardSession::open(ws_, *asker_, category, action, selected)) {
            frm_KTR_Wizard dialog(ws_, *asker_, materialSelection_, std::move(*state), help_.get(),
                                  wizardDialogs_, this);
            if (!base::traitsOf(category).userDefined) {
                // a standard family shows the pictures the main window shows for it
                const app::CalcViewState& view = calc_->viewState();
                const auto& buttons = view.typeButtons[static_cast<std::size_t>(category)];
                const auto button = static_cast<std::size_t>(selected) < buttons.size()
                                        ? buttons[static_cast<std::size_t>(selected)].icon
                                        : std::filesystem::path();
                dialog.session().setMainPictures(button,
                                                 view.noDrawing ? std::filesystem::path() : view.drawing);
                dialog.applyState();
            }
            dialog.exec();
            if (const auto stored = dialog.storedFamily()) familiesChanged(category, *stored);
        }
    }
    main_.setDialogOpen(key, false);
    applyMainState();
}

void frm_KTR_Main::openSettings(std::optional<int> page) {
    if (!settings_) settings_ = std::make_unique<app::SettingsDialog>(ws_, *asker_);
    settings_->open(page);
    frm_KTR_Settings* shown = nullptr;
    // cmd_EZB: the reference rates downloaded while the dialog stays usable, applied, and its rows shown
    // again from the table
    const auto download = [this, &shown] {
        auto* transfer = new RateDownload(ws_.texts, shown);
        connect(transfer, &RateDownload::finished, shown,
                [this, &shown, transfer](RateDownloadOutcome outcome, const prices::ReferenceRates& rates) {
                    transfer->deleteLater();
                    if (outcome == RateDownloadOutcome::Failed) asker_->ask(app::rateDownloadFailedMessage());
                    if (outcome != RateDownloadOutcome::Downloaded) return;
                    app::applyReferenceRates(ws_, rates, *asker_);
                    if (shown) shown->ratesReloaded();
                });
        transfer->start();
    };
    frm_KTR_Settings dialog(
        ws_, *settings_, [this] { languageChanged(); }, download, this);
    shown = &dialog;
    dialog.exec();
    shown = nullptr;
    if (settings_->dataFolderChanged()) {
        // the tables of the new data folder: catalogue, sizes, materials and the list's marks follow
        calc_->rebuildFamilyButtons();
        if (session_) session_->markStale();
    }
    // the access modes, the rates and the copy and print columns take effect at once
    calc_->applyTexts();
    if (session_) {
        if (partsListViewShown())
            session_->rebuild();
        else
            session_->markStale();
    }
    main_.refresh();
    applyMainState();
}

void frm_KTR_Main::familiesChanged(int category, int familyIndex) {
    // the catalogue shows the category's families as the files now hold them, with the stored one chosen
    ws_.calc.auswahl[static_cast<std::size_t>(category)] = familyIndex;
    calc_->rebuildFamilyButtons();
    calc_->selectCategory(category);
    calc_->selectType(familyIndex);
    // the parts list's consistency marks follow the changed tables
    if (session_) {
        if (partsListViewShown())
            session_->rebuild();
        else
            session_->markStale();
    }
    main_.refresh();
}

void frm_KTR_Main::openDeltaLCalc() {
    constexpr std::string_view key = "btnDeltaLCalc";
    main_.setDialogOpen(key, true);
    applyMainState();
    deltaL_->open();
    frm_KTR_DeltaLCalc dialog(
        *deltaL_,
        [this]() -> std::optional<storage::MaterialRecord> {
            const int number = frm_KTR_MaterialAuswahl::run(this, ws_, materialSelection_, *asker_);
            if (number < 1 || number > static_cast<int>(ws_.materials.size())) return std::nullopt;
            return ws_.materials[static_cast<std::size_t>(number - 1)];
        },
        this);
    dialog.exec();
    main_.setDialogOpen(key, false);
    applyMainState();
}

void frm_KTR_Main::openAreaCalc() {
    constexpr std::string_view key = "btnAreaCalc";
    main_.setDialogOpen(key, true);
    applyMainState();
    area_->open(main_.state().panel == app::MainPanel::Calculation);
    frm_KTR_AreaCalc dialog(*area_, ws_.folders.programFolder, help_.get(), this);
    dialog.exec();
    main_.setDialogOpen(key, false);
    applyMainState();
    if (area_->state().applied) calc_->areaApplied(area_->state().totalArea, area_->state().areaUnit);
}

void frm_KTR_Main::openToleranceCalc() {
    constexpr std::string_view key = "btnLTol";
    main_.setDialogOpen(key, true);
    applyMainState();
    // the body calculated first, so that its length can be offered as the nominal size
    calc_->calculate();
    tolerance_->open();
    frm_KTR_ToleranceCalc dialog(*tolerance_, qs((ws_.folders.programFolder / "gfx" / "icons").string()),
                                 help_.get(), this);
    dialog.exec();
    main_.setDialogOpen(key, false);
    applyMainState();
}

void frm_KTR_Main::handOver(const QStringList& arguments) {
    if (ws_.settings.mainmax)
        showMaximized();
    else
        showNormal();
    raise();
    activateWindow();
    // a list the desktop or a second start hands over opens here, after the question about this one
    const QString path = arguments.value(0);
    if (session_ && path.size() > 6 && session_->openPath(path.toStdString())) showPartsList();
    applyMainState();
}

void frm_KTR_Main::closeEvent(QCloseEvent* event) {
    if (!shuttingDown_ && session_) {
        // changes the user wants to keep are saved first; a save that does not happen keeps the window
        if (!session_->confirmUnsaved()) {
            event->ignore();
            applyMainState();
            return;
        }
        session_->releaseLock();
    }
    if (!shuttingDown_) {
        shuttingDown_ = true;
        if (geometrySettled_->isActive()) {
            geometrySettled_->stop();
            recordGeometry();
        }
        hide();
        ws_.writeSettings();
    }
    event->accept();
}

void frm_KTR_Main::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    geometrySettled_->start();
}

void frm_KTR_Main::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    geometrySettled_->start(); // being framed by the window manager moves the window's inner area
}

void frm_KTR_Main::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) geometrySettled_->start();
}

app::WindowKey frm_KTR_Main::windowKey(const QKeyEvent& key) {
    app::WindowKey k;
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    k.ctrl = modifiers & Qt::ControlModifier;
    k.alt = modifiers & Qt::AltModifier;
    k.shift = modifiers & Qt::ShiftModifier;
    if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
        k.letter = static_cast<char>('A' + (key.key() - Qt::Key_A));
    if (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F12) k.function = 1 + (key.key() - Qt::Key_F1);
    return k;
}

bool frm_KTR_Main::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != this) return false; // dialogs and open menus keep their keys
    const app::WindowKey pressed = windowKey(*static_cast<QKeyEvent*>(event));
    const std::optional<std::string> key = app::MainView::keyCommand(pressed);
    if (!key) return false;
    // Ctrl+C over selected text of an entry copies that text, as it does everywhere else.
    if (auto* line = qobject_cast<QLineEdit*>(target);
        line && line->hasSelectedText() && *key == "mnuFileCopy")
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Claimed for the window: no key binding of the control (Ctrl+U clears a line) takes it, and
        // the key press that follows comes here.
        event->accept();
        return true;
    }
    perform(main_.key(pressed));
    return true;
}

// ---------------------------------------------------------------------------------------------------
// The parts list

void frm_KTR_Main::startPartsList(const QStringList& arguments) {
    app::PartsListWindows& windows = *this;
    session_ = std::make_unique<app::PartsListSession>(ws_, *asker_, windows);
    listPanel_ = new PartsListPanel(ws_, *session_, views_);
    listPanel_->setPalette(palette());
    views_->addWidget(listPanel_);
    listPanel_->applyTexts();
    connect(listPanel_, &PartsListPanel::changed, this, [this] {
        main_.refresh();
        applyMainState();
    });
    connect(listPanel_, &PartsListPanel::statusText, this, [this](const QString& text) {
        if (partsListViewShown()) statusFields_[2]->setText(text);
    });
    connect(listPanel_, &PartsListPanel::editEntryRequested, this, [this] { command("mnuBearb_RecEdit"); });
    connect(listPanel_, &PartsListPanel::deleteRequested, this, [this] { command("mnuBearb_RecDel"); });
    connect(calc_, &CalcPanel::takeOverRequested, this, &frm_KTR_Main::takeOver);
    connect(calc_, &CalcPanel::partsListRequested, this, &frm_KTR_Main::showPartsList);
    main_.setSession(session_.get());
    session_->rebuild();

    // a path on the command line, else the last list when it is to be opened again
    const QString given = arguments.value(0);
    std::string path;
    if (given.size() > 6)
        path = given.toStdString();
    else if (ws_.settings.loadlast && ws_.settings.recent[0].size() > 4)
        path = ws_.settings.recent[0];
    if (!path.empty() && session_->openPath(path, false)) showPartsList();
    main_.refresh();
    applyMainState();
}

void frm_KTR_Main::takeOver() {
    const std::optional<partslist::PartsListEntry> entry = calc_->takeOverEntry();
    if (!entry) return; // no result: the list stays as it is
    if (session_->takeOver(*entry) > 0) showPartsList();
}

void frm_KTR_Main::showPartsList() {
    main_.showPartsList();
    applyMainState();
}

std::optional<std::string> frm_KTR_Main::chooseListToOpen(const app::FileDialogSpec& spec) {
    if (listWindows_) return listWindows_->chooseListToOpen(spec);
    const QString path =
        QFileDialog::getOpenFileName(this, qs(spec.title), qs(spec.folder), qs(spec.pattern));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> frm_KTR_Main::chooseListToSave(const app::FileDialogSpec& spec) {
    if (listWindows_) return listWindows_->chooseListToSave(spec);
    QFileDialog dialog(this, qs(spec.title), qs(spec.folder), qs(spec.pattern));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(qs(spec.suffix)); // also asks before an existing file is replaced
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

void frm_KTR_Main::showProjectInfo(app::ProjectInfoView& view) {
    main_.setDialogOpen("btnProjectInfo", true);
    applyMainState();
    if (listWindows_) {
        listWindows_->showProjectInfo(view);
    } else {
        frm_KTR_ProjectInfo dialog(view, this);
        dialog.exec();
    }
    main_.setDialogOpen("btnProjectInfo", false);
    applyMainState();
}

bool frm_KTR_Main::openDocument(const std::filesystem::path& file) {
    return opener_ ? opener_->openDocument(file) : desktop_.openDocument(file);
}

bool frm_KTR_Main::openAddress(const std::string& address) {
    return opener_ ? opener_->openAddress(address) : desktop_.openAddress(address);
}

void frm_KTR_Main::copyList() {
    copyPartsListToClipboard(session_->copyText(),
                             app::partsListCopyHtml(session_->view(), ws_.settings.trzsetcopy));
    session_->copied();
}

void frm_KTR_Main::printList() {
    const app::PartsListPrintout printout =
        app::partsListPrintout({session_->view(), session_->list(), ws_.settings.trzsetprint, ws_.texts,
                                app::kProgramVersion, app::printDate(ws_.texts, ws_.platform())});
    const PrintOutcome outcome = printer_
                                     ? (printer_(printout) ? PrintOutcome::Printed : PrintOutcome::Failed)
                                     : printPartsList(this, printout);
    if (outcome == PrintOutcome::Failed)
        asker_->ask(base::Message(153, base::MessageIcon::Error).line(1).lineBreak().line(2));
}

void frm_KTR_Main::deleteRows() {
    if (session_->deleteSelected(listPanel_->rowOrder(), !partsListViewShown())) {
        main_.refresh();
        applyMainState();
    }
}

} // namespace ponderix::forms
