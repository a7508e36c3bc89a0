// The settings dialog opened from the main window and worked as a user works with it: the language
// switched (the main window follows at once), a new data folder chosen and applied, a rate stored and
// seen in the calculation's price, a wrong password keeping the user page locked; screenshots of the six
// pages.

#include "app/forms/frm_KTR_Main.h"
#include "app/forms/frm_KTR_Settings.h"
#include "base/NumberText.h"
#include "partslist/WriteBack.h"
#include "storage/DataSetFiles.h"
#include "support/FindWidget.h"
#include "support/MainWindow.h"
#include "support/ModalDialog.h"
#include "support/RateServer.h"
#include "support/ReferenceRateFiles.h"
#include "support/Screenshots.h"
#include "support/WindowHome.h"
#include "widgets/EntryBox.h"
#include "widgets/KeyedBars.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace ponderix;
using base::MessageAnswer;
using test::click;
using test::find;
using test::Home;
using test::kProgramFolder;
using widgets::EntryBox;

namespace {

void type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

struct Started {
    Home home;
    test::MainWindow window{home.platform, kProgramFolder, &home.asker};
    Started() {
        if (!window.prepare({})) qFatal("no start");
        window.show();
        home.asker.clearMessages();
    }
    void openSettings() { window.menus()->entry(QStringLiteral("mnuSetSet"))->trigger(); }
};

} // namespace

class SettingsWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void languageSwitchRenewsTheMainWindowAtOnce();
    void newDataFolderGetsTheDataFiles();
    void storedRateChangesThePrice();
    void wrongPasswordKeepsTheUserPageLocked();
    void downloadedReferenceRatesFillTheRows();
};

void SettingsWindowTest::languageSwitchRenewsTheMainWindowAtOnce() {
    Started s;
    QAction* exit = s.window.menus()->entry(QStringLiteral("mnuFileExit"));
    const QString before = exit->text();
    QString during, title;
    test::whenShownThenClosed<forms::frm_KTR_Settings>([&](forms::frm_KTR_Settings& dialog) {
        auto* languages = find<QComboBox>(dialog, "cmb_Language");
        QCOMPARE(languages->count(), 2);
        const int other = languages->currentIndex() == 0 ? 1 : 0;
        title = dialog.windowTitle();
        languages->setCurrentIndex(other);
        emit languages->activated(other);
        during = exit->text(); // while the dialog is still open
        QVERIFY(dialog.windowTitle() != title);
    });
    s.openSettings();
    QVERIFY(!during.isEmpty());
    QVERIFY(during != before);
}

void SettingsWindowTest::newDataFolderGetsTheDataFiles() {
    Started s;
    const QString folder = s.home.folder.filePath(QStringLiteral("shared-data"));
    test::whenShownThenClosed<forms::frm_KTR_Settings>([&](forms::frm_KTR_Settings& dialog) {
        QCOMPARE(find<QLineEdit>(dialog, "txt_DataFolder")->text(), QStringLiteral("default"));
        QVERIFY(!find<QAbstractButton>(dialog, "cmd_Default")->isEnabled());
        dialog.setFolderChooser([&](const QString&, const QString&) { return folder; });
        click(dialog, "txt_DataFolderSelect");
        QCOMPARE(find<QLineEdit>(dialog, "txt_DataFolder")->text(), folder);
        QVERIFY(find<QAbstractButton>(dialog, "cmd_Default")->isEnabled());
        click(dialog, "cmd_Apply");
    });
    s.openSettings();
    QCOMPARE(QString::fromStdString(s.window.workspace().dataFolder().string()), folder);
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 11);
    QVERIFY(QFile::exists(folder + "/" + QString::fromStdString(std::string(storage::kMaterialFileName))));
}

void SettingsWindowTest::storedRateChangesThePrice() {
    Started s;
    auto& window = s.window;
    // a cuboid of steel priced per kilogram, its price shown in the second currency
    for (int k = 0; k < 3; ++k)
        type(qobject_cast<QLineEdit*>(
                 find<EntryBox>(window, QStringLiteral("sevText_dInput_%1").arg(k))->field()),
             QStringLiteral("100"));
    type(qobject_cast<QLineEdit*>(find<EntryBox>(window, "sevText_Rho")->field()), QStringLiteral("7.85"));
    click(window, "cmd_Ansicht_1");
    find<EntryBox>(window, "sevText_Unit_Price")->setCurrentIndex(0);
    type(qobject_cast<QLineEdit*>(find<EntryBox>(window, "sevText_dPriceInput")->field()),
         QStringLiteral("2"));
    click(window, "cmd_Berechnung_0");
    const auto result = [&] { return find<EntryBox>(window, "sevText_PResult_0")->text(); };
    QTRY_VERIFY(base::readNumber(result().toStdString()) > 0);
    const double base = base::readNumber(result().toStdString());
    auto* currency = find<EntryBox>(window, "sevText_Unit_PResults");
    currency->setCurrentIndex(1);

    test::whenShownThenClosed<forms::frm_KTR_Settings>([&](forms::frm_KTR_Settings& dialog) {
        click(dialog, "cmd_Set_4");
        auto* rate = qobject_cast<QLineEdit*>(find<EntryBox>(dialog, "txt_Cash_0")->field());
        QVERIFY(!find<QAbstractButton>(dialog, "cmd_Cash_0")->isEnabled());
        type(rate, QStringLiteral("2,5")); // the comma is typed as the decimal point
        QCOMPARE(rate->text(), QStringLiteral("2.5"));
        QVERIFY(find<QAbstractButton>(dialog, "cmd_Cash_0")->isEnabled());
        click(dialog, "cmd_Cash_0");
        QCOMPARE(rate->text(), QStringLiteral("2.5"));
        click(dialog, "cmd_Apply");
    });
    // cmd_SetCashExchange opens the dialog on the rates page
    click(window, "cmd_SetCashExchange");
    QCOMPARE(window.workspace().units.currency.factor(2), 2.5);
    click(window, "cmd_Berechnung_0");
    QCOMPARE(find<EntryBox>(window, "sevText_PResult_0")->text(),
             QString::fromStdString(base::formatFixed(base * 2.5, 2)));
}

void SettingsWindowTest::wrongPasswordKeepsTheUserPageLocked() {
    Started s;
    QVERIFY(s.window.workspace().settings.setPassword("Secret"));
    s.window.useScreenshotLanguage();
    test::whenShownThenClosed<forms::frm_KTR_Settings>([&](forms::frm_KTR_Settings& dialog) {
        if (test::screenshotsWanted()) {
            const QString folder = test::screenshotFolder();
            QVERIFY(QDir().mkpath(folder));
            for (int page = 0; page < 6; ++page) {
                click(dialog, QStringLiteral("cmd_Set_%1").arg(page));
                QVERIFY(dialog.grab().save(folder + QStringLiteral("/settings-%1.png").arg(page)));
            }
        }
        click(dialog, "cmd_Set_5");
        auto* password = find<QLineEdit>(dialog, "txt_Password");
        type(password, QStringLiteral("secret"));
        QTest::keyClick(password, Qt::Key_Return); // Enter checks the password, it does not apply
        QVERIFY(dialog.isVisible());
        QCOMPARE(s.home.asker.numbers(), std::vector<int>{124});
        QVERIFY(password->text().isEmpty());
        QVERIFY(!find<QRadioButton>(dialog, "opt_ModeDb_1")->isEnabled());
        type(password, QStringLiteral("Secret"));
        click(dialog, "cmd_PWCheck");
        QVERIFY(find<QRadioButton>(dialog, "opt_ModeDb_1")->isEnabled());
        QVERIFY(!password->isVisible());
        QVERIFY(find<QAbstractButton>(dialog, "cmd_PWChange")->isVisible());
    });
    s.openSettings();
}

void SettingsWindowTest::downloadedReferenceRatesFillTheRows() {
    test::RateServer server(
        test::RateServer::Mode::Answer,
        QByteArray(test::kRatesWithTabs.data(), static_cast<qsizetype>(test::kRatesWithTabs.size())));
    qputenv("PONDERIX_RATES_URL", server.url().toUtf8());
    Started s;
    QString usd;
    test::whenShownThenClosed<forms::frm_KTR_Settings>([&](forms::frm_KTR_Settings& dialog) {
        click(dialog, "cmd_Set_4");
        auto* download = find<QAbstractButton>(dialog, "cmd_EZB");
        QVERIFY(download->isEnabled());
        click(dialog, "cmd_EZB");
        // the row of the US dollar shows the downloaded rate once the transfer is done
        QTRY_VERIFY(server.connections() == 1);
        const auto& rates = s.window.workspace().units.currency;
        QTRY_VERIFY(rates.rowCount() >= 2 &&
                    rates.row(2).date == partslist::priceDateText(s.home.platform.today()));
        for (int row = 2; row <= rates.rowCount(); ++row)
            if (rates.row(row).rateCode == "USD")
                usd = find<EntryBox>(dialog, QStringLiteral("txt_Cash_%1").arg(row - 2))->text();
    });
    s.openSettings();
    qunsetenv("PONDERIX_RATES_URL");
    QCOMPARE(usd, QStringLiteral("1.0845"));
    QVERIFY(s.home.asker.numbers().empty());
}

QTEST_MAIN(SettingsWindowTest)
#include "SettingsWindowTest.moc"
