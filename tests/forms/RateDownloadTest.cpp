// The download of the reference rates against a local HTTP server: the transfer's time limit and size
// cap, the busy pointer and the progress window of the window layer, the start-up download of the main
// window, and the command line program's --url.

#include "app/forms/RateDownload.h"
#include "app/forms/frm_KTR_Main.h"
#include "app/forms/frm_KTR_Settings.h"
#include "net/Transfer.h"
#include "storage/DataSetFiles.h"
#include "support/MainWindow.h"
#include "support/RateServer.h"
#include "support/ReferenceRateFiles.h"
#include "support/WindowHome.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace ponderix;
using test::Home;
using test::kProgramFolder;

namespace {

using test::RateServer;

net::TransferResult fetch(const QString& url, net::TransferLimits limits = {}) {
    net::Transfer transfer;
    QSignalSpy done(&transfer, &net::Transfer::finished);
    transfer.start(QUrl(url), limits);
    if (done.isEmpty() && !done.wait(30'000)) return {};
    return done.takeFirst().at(0).value<net::TransferResult>();
}

// An asker that also notes whether the main window was shown when a message came.
struct WatchingAsker : test::ScriptedAsker {
    std::function<bool()> windowShown;
    std::vector<bool> shownAt;
    base::MessageAnswer ask(const base::Message& message) override {
        shownAt.push_back(windowShown && windowShown());
        return ScriptedAsker::ask(message);
    }
};

// The home after a first start whose settings ask for the rates at every start.
void firstStartWithRateUpdate(Home& home) {
    test::MainWindow first(home.platform, kProgramFolder, &home.asker);
    QVERIFY(first.prepare({}));
    first.workspace().settings.bSetAutoCurrency = true;
    first.close();
}

QString cliPath() {
    return QString::fromStdString((std::filesystem::path(PONDERIX_BINARY_DIR) / "ponderix-cli").string());
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(ponderix::net::TransferResult)

class RateDownloadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void transferEndsAsTheServerAnswers();
    void silentServerTimesOut();
    void answerBeyondTheCapIsCutOff();
    void progressShowsAfterASecondAndCancels();
    void startUpDownloadAppliesTheRates();
    void startUpFailureShowsMessage914AfterTheWindow();
    void startUpWithoutTheSettingSendsNoRequest();
    void commandLineDownloadsOrLeavesTheTable();
};

void RateDownloadTest::initTestCase() {
    qRegisterMetaType<net::TransferResult>();
    // The local server is reached directly, whatever proxy the machine sets for the internet.
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
}

void RateDownloadTest::transferEndsAsTheServerAnswers() {
    RateServer file(RateServer::Mode::Answer,
                    QByteArray(test::kRatesWithTabs.data(), test::kRatesWithTabs.size()));
    net::TransferResult result = fetch(file.url());
    QCOMPARE(result.status, net::TransferStatus::Done);
    QCOMPARE(result.bytes, QByteArray(test::kRatesWithTabs.data(), test::kRatesWithTabs.size()));

    RateServer missing(RateServer::Mode::Answer, "not here", 404);
    result = fetch(missing.url());
    QCOMPARE(result.status, net::TransferStatus::Failed);
    QVERIFY(!result.error.isEmpty());

    // Nobody listens on the port of a server that is gone.
    QString closedUrl;
    {
        RateServer gone(RateServer::Mode::Answer);
        closedUrl = gone.url();
    }
    QCOMPARE(fetch(closedUrl).status, net::TransferStatus::Failed);
}

void RateDownloadTest::silentServerTimesOut() {
    RateServer silent(RateServer::Mode::Silent);
    QElapsedTimer clock;
    clock.start();
    const net::TransferResult result = fetch(silent.url(), {300, 1024 * 1024});
    QCOMPARE(result.status, net::TransferStatus::TimedOut);
    QVERIFY(clock.elapsed() >= 250); // a coarse timer may end up to 5 % early
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(silent.connections(), 1);
}

void RateDownloadTest::answerBeyondTheCapIsCutOff() {
    RateServer endless(RateServer::Mode::Endless);
    const net::TransferResult result = fetch(endless.url());
    QCOMPARE(result.status, net::TransferStatus::TooLarge);
    QCOMPARE(result.bytes.size(), qsizetype(1024 * 1024));
    // The transfer stopped soon after the cap instead of taking all 100 MB.
    QTest::qWait(200);
    QVERIFY2(endless.sent() < RateServer::kEndlessBytes / 4, qPrintable(QString::number(endless.sent())));
}

void RateDownloadTest::progressShowsAfterASecondAndCancels() {
    RateServer silent(RateServer::Mode::Silent);
    qputenv("PONDERIX_RATES_URL", silent.url().toUtf8());
    Home home;
    app::LanguageTexts texts;
    QVERIFY(texts.read(kProgramFolder / "eng" / "ktr.txt"));
    QWidget window;
    window.show();
    forms::RateDownload download(texts, &window);
    QSignalSpy done(&download, &forms::RateDownload::finished);
    download.start();
    QVERIFY(QGuiApplication::overrideCursor());
    QTest::qWait(forms::RateDownload::kProgressDelayMs / 2);
    QVERIFY(!download.progress());
    QTRY_VERIFY_WITH_TIMEOUT(download.progress() && download.progress()->isVisible(), 3000);
    QCOMPARE(download.progress()->windowTitle(), QStringLiteral("Exchange rates"));
    QVERIFY(window.isEnabled());
    auto* cancel = download.progress()->findChild<QPushButton*>();
    QVERIFY(cancel);
    cancel->click();
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).value<forms::RateDownloadOutcome>(), forms::RateDownloadOutcome::Cancelled);
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!download.running());
    qunsetenv("PONDERIX_RATES_URL");
}

void RateDownloadTest::startUpDownloadAppliesTheRates() {
    RateServer file(RateServer::Mode::Answer,
                    QByteArray(test::kRatesWithTabs.data(), test::kRatesWithTabs.size()));
    qputenv("PONDERIX_RATES_URL", file.url().toUtf8());
    Home home;
    firstStartWithRateUpdate(home);
    home.asker.clearMessages();
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    QCOMPARE(file.connections(), 0); // nothing before the window shows
    window.show();
    window.afterShow();
    QVERIFY(window.rateDownload());
    QSignalSpy done(window.rateDownload(), &forms::RateDownload::finished);
    QVERIFY(done.wait(10'000));
    QCOMPARE(window.workspace().units.currency.factor(2), 1.0845); // USD
    QCOMPARE(window.workspace().units.currency.factor(5), 162.5);  // JPY
    QCOMPARE(window.workspace().units.currency.row(2).date, std::string("14.12.2026"));
    QVERIFY(home.asker.messages().empty());
    QVERIFY(readAll(QString::fromStdString(
                        (window.workspace().dataFolder() / storage::kExchangeRateFileName).string()))
                .contains("\t1.0845\tUS dollar\t14.12.2026\tUSD\r\n"));
    window.close();
    qunsetenv("PONDERIX_RATES_URL");
}

void RateDownloadTest::startUpFailureShowsMessage914AfterTheWindow() {
    RateServer missing(RateServer::Mode::Answer, "not here", 404);
    qputenv("PONDERIX_RATES_URL", missing.url().toUtf8());
    Home home;
    firstStartWithRateUpdate(home);
    WatchingAsker asker;
    test::MainWindow window(home.platform, kProgramFolder, &asker);
    asker.windowShown = [&window] { return window.isVisible(); };
    QVERIFY(window.prepare({}));
    const std::string before =
        readAll(QString::fromStdString(
                    (window.workspace().dataFolder() / storage::kExchangeRateFileName).string()))
            .toStdString();
    asker.clearMessages();
    window.show();
    window.afterShow();
    QTRY_COMPARE_WITH_TIMEOUT(asker.numbers(), std::vector<int>{914}, 10'000);
    QCOMPARE(asker.shownAt.back(), true);
    QCOMPARE(asker.messages()[0].icon(), base::MessageIcon::Warning);
    QCOMPARE(readAll(QString::fromStdString(
                         (window.workspace().dataFolder() / storage::kExchangeRateFileName).string()))
                 .toStdString(),
             before);
    QCOMPARE(window.workspace().units.currency.factor(2), 1.0889);
    window.close();
    qunsetenv("PONDERIX_RATES_URL");
}

void RateDownloadTest::startUpWithoutTheSettingSendsNoRequest() {
    RateServer file(RateServer::Mode::Answer,
                    QByteArray(test::kRatesWithTabs.data(), test::kRatesWithTabs.size()));
    qputenv("PONDERIX_RATES_URL", file.url().toUtf8());
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    QVERIFY(!window.workspace().settings.bSetAutoCurrency);
    home.asker.clearMessages();
    window.show();
    // the first start opens the settings after the welcome: left without a change
    QTimer::singleShot(0, &window, [&window] {
        if (auto* settings = window.findChild<forms::frm_KTR_Settings*>()) settings->reject();
    });
    window.afterShow();
    QTest::qWait(500);
    QVERIFY(!window.rateDownload());
    QCOMPARE(file.connections(), 0);
    QVERIFY(home.asker.numbers() == std::vector<int>{137} ||
            home.asker.numbers().empty()); // the welcome only
    window.close();
    qunsetenv("PONDERIX_RATES_URL");
}

void RateDownloadTest::commandLineDownloadsOrLeavesTheTable() {
    QTemporaryDir data;
    const QString table = data.filePath(QStringLiteral("units_priceconv.rdb"));
    QVERIFY(QFile::copy(
        QString::fromStdString(
            (std::filesystem::path(PONDERIX_SOURCE_DIR) / "data/rdx/units_priceconv.rdx").string()),
        table));
    QFile::setPermissions(table, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray original = readAll(table);
    auto runCli = [&](const QString& url, QByteArray& out, QByteArray& err) {
        QProcess cli;
        cli.start(cliPath(), {"rates", "--data-folder", data.path(), "--url", url, "--language", "eng"});
        // The server answers from this event loop while the program runs.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(cli.state(), QProcess::NotRunning, 30'000); }();
        out = cli.readAllStandardOutput();
        err = cli.readAllStandardError();
        return cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    };
    QByteArray out, err;

    RateServer missing(RateServer::Mode::Answer, "not here", 404);
    QCOMPARE(runCli(missing.url(), out, err), 1);
    QVERIFY(out.isEmpty());
    QVERIFY2(err.contains("message 914: The current exchange rates could not be downloaded."),
             err.constData());
    QCOMPARE(readAll(table), original);

    RateServer file(RateServer::Mode::Answer,
                    QByteArray(test::kRatesWithTabs.data(), test::kRatesWithTabs.size()));
    QCOMPARE(runCli(file.url(), out, err), 0);
    QVERIFY2(out.startsWith("{\"count\": 11, \"rates\": {\"USD\": 1.0845, "), out.constData());
    QVERIFY2(out.contains("\"kept\": []}"), out.constData());
    QVERIFY(readAll(table).contains("\t1.0845\tUS dollar\t"));
}

QTEST_MAIN(RateDownloadTest)
#include "RateDownloadTest.moc"
