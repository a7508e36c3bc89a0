// The intro and the info window opened from the Help menu, and the intro at start, on a fresh user
// folder. The intro's timer runs at a short interval here instead of a second. With
// PONDERIX_SCREENSHOT_LANGUAGE (or PONDERIX_SCREENSHOTS) set, the tests leave pictures of both windows in
// build/screenshots/ (scripts/screenshots).

#include "app/ProgramVersion.h"
#include "app/forms/frm_BASIC_Info.h"
#include "app/forms/frm_BASIC_Intro.h"
#include "support/MainWindow.h"
#include "support/ModalDialog.h"
#include "support/Screenshots.h"
#include "support/WindowHome.h"
#include "widgets/KeyedBars.h"

#include <QAction>
#include <QBitmap>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace ponderix;
using test::Home;
using test::kProgramFolder;

namespace {

// The folder for pictures, or "" when none are asked for.
QString picturesFolder() {
    if (!test::screenshotsWanted()) return {};
    const QString folder = test::screenshotFolder();
    QDir().mkpath(folder);
    return folder;
}

// The main window after its start, in the language of the pictures.
void start(test::MainWindow& window) {
    QVERIFY(window.prepare({}));
    window.useScreenshotLanguage();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

QString labelText(QWidget& dialog, const char* name) {
    auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

} // namespace

class IntroInfoWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void infoWindowEnlargesAtTheIconAndClosesWithOk();
    void introClosesAtAMousePress();
    void introClosesByItsTimer();
    void introAtStartComesAfterTheMaterialsAndBeforeTheFamilies();
};

void IntroInfoWindowTest::infoWindowEnlargesAtTheIconAndClosesWithOk() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    start(window);
    const app::LanguageTexts& texts = window.workspace().texts;
    const QString folder = picturesFolder();
    bool checked = false;
    int normalHeight = 0, enlargedHeight = 0;
    test::whenShownThenClosed<forms::frm_BASIC_Info>([&](forms::frm_BASIC_Info& dialog) {
        QVERIFY(dialog.isModal());
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(dialog.windowTitle(), QString::fromStdString(texts.InfoCaption()));
        QCOMPARE(labelText(dialog, "lbl_ProgramName"), QStringLiteral("Ponderix professional"));
        QVERIFY(
            labelText(dialog, "lbl_Version").startsWith("Version " + QLatin1String(app::kProgramVersion)));
        // the first start of this user
        QCOMPARE(labelText(dialog, "lbl_Runs"),
                 QString::fromStdString(texts.text(app::TextTable::txtInfo, 3)) + "1");
        auto* lower = dialog.findChild<QWidget*>("pic_Library");
        QVERIFY(lower && !lower->isVisible());
        normalHeight = dialog.height();
        if (!folder.isEmpty()) dialog.grab().save(folder + "/info.png");

        QTest::mouseClick(dialog.findChild<QToolButton*>("img_Icon"), Qt::LeftButton);
        QVERIFY(lower->isVisible());
        QCOMPARE(labelText(dialog, "lbl_Library"), "Qt " + QLatin1String(qVersion()));
        enlargedHeight = dialog.height();
        QApplication::processEvents(); // the lower area laid out for the picture
        if (!folder.isEmpty()) dialog.grab().save(folder + "/info-enlarged.png");

        QTest::mouseClick(dialog.findChild<QPushButton*>("cmd_OK"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        checked = true;
    });
    window.menus()->entry("mnuHelpInfo")->trigger();
    QVERIFY(checked);
    QVERIFY(normalHeight > 0);
    // 4815 twips inside, 6450 twips outside after the click (offscreen there is no frame)
    QCOMPARE(normalHeight, base::twipsToPixels(4815, window.screen()->logicalDotsPerInch()));
    QVERIFY(enlargedHeight > normalHeight);
}

void IntroInfoWindowTest::introClosesAtAMousePress() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    start(window);
    window.setIntro({}); // the real window from here on
    const QString folder = picturesFolder();
    bool pressed = false;
    test::whenShownThenClosed<forms::frm_BASIC_Intro>([&](forms::frm_BASIC_Intro& intro) {
        QVERIFY(intro.isModal());
        QVERIFY(intro.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(intro.windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen); // no task-bar entry
        QCOMPARE(
            labelText(intro, "lbl_Version"),
            QStringLiteral("Version %1.%2").arg(app::kProgramVersionMajor).arg(app::kProgramVersionMinor));
        // shaped by the picture: its black corners are cut out, its middle belongs to the window
        const QRegion shape = intro.mask();
        QVERIFY(!shape.isEmpty());
        QVERIFY(!shape.contains(QPoint(0, 0)));
        QVERIFY(!shape.contains(QPoint(intro.width() - 1, intro.height() - 1)));
        QVERIFY(shape.contains(intro.rect().center()));
        QVERIFY(shape.contains(QPoint(intro.width() / 2, 1)));
        // centred on the screen
        const QRect screen = intro.screen()->availableGeometry();
        QVERIFY(qAbs(intro.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(intro.geometry().center().y() - screen.center().y()) <= 1);
        if (!folder.isEmpty()) {
            // as it shows on the desktop: the cut-out corners transparent
            QPixmap picture = intro.grab();
            QImage shaped(picture.size(), QImage::Format_ARGB32_Premultiplied);
            shaped.setDevicePixelRatio(picture.devicePixelRatio());
            shaped.fill(Qt::transparent);
            QPainter painter(&shaped);
            painter.setClipRegion(shape);
            painter.drawPixmap(0, 0, picture);
            painter.end();
            shaped.save(folder + "/intro.png");
        }
        QTest::mousePress(&intro, Qt::LeftButton, {}, intro.rect().center());
        QVERIFY(!intro.isVisible());
        pressed = true;
    });
    window.menus()->entry("mnuHelpIntro")->trigger();
    QVERIFY(pressed);
}

void IntroInfoWindowTest::introClosesByItsTimer() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    start(window);
    window.setIntro({});
    constexpr int kTick = 40;
    window.setIntroTickInterval(kTick);
    QElapsedTimer clock;
    clock.start();
    window.menus()->entry("mnuHelpIntro")->trigger(); // returns once the intro closed itself
    QVERIFY2(clock.elapsed() >= 5 * kTick - 10, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void IntroInfoWindowTest::introAtStartComesAfterTheMaterialsAndBeforeTheFamilies() {
    Home home;
    {
        test::MainWindow window(home.platform, kProgramFolder, &home.asker);
        QVERIFY(window.prepare({}));
        QCOMPARE(window.intros.size(), std::size_t{1});
        const test::IntroShown& seen = window.intros.front();
        QVERIFY(seen.materialsRead);
        QVERIFY(!seen.familiesRead);
        QVERIFY(!seen.textsApplied);
        window.close();
    }
    // the real window at a later start: the start goes on once its countdown closed it
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    window.setIntro({});
    window.setIntroTickInterval(5);
    QVERIFY(window.prepare({}));
    QVERIFY(window.intros.empty());
    QVERIFY(!window.findChild<forms::frm_BASIC_Intro*>());
}

QTEST_MAIN(IntroInfoWindowTest)
#include "IntroInfoWindowTest.moc"
