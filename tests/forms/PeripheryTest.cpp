// The version check over a real HTTP transfer to a local server, and the file-type registration from the
// main window's menu, both on a fresh user folder.

#include "app/DesktopIntegration.h"
#include "app/ProgramVersion.h"
#include "app/forms/VersionDownload.h"
#include "app/forms/frm_KTR_Main.h"
#include "storage/SafeFile.h"
#include "support/MainWindow.h"
#include "support/WindowHome.h"
#include "widgets/KeyedBars.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <optional>
#include <string>

using namespace ponderix;
using test::Home;
using test::kProgramFolder;

namespace {

// A one-page HTTP server: answers every request with `page` (or not at all when `silent`) and keeps the
// request line it saw.
class PageServer : public QObject {
public:
    explicit PageServer(QByteArray page, bool silent = false) : page_(std::move(page)), silent_(silent) {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                const QByteArray request = socket->readAll();
                if (requestLine.isEmpty()) requestLine = request.left(request.indexOf("\r\n"));
                if (silent_) return;
                socket->write(
                    "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                    QByteArray::number(page_.size()) + "\r\n\r\n" + page_);
                socket->disconnectFromHost();
            });
        });
    }
    QString address() const {
        return QStringLiteral("http://127.0.0.1:%1/version/ktr.php").arg(server_.serverPort());
    }
    QByteArray requestLine;

private:
    QTcpServer server_;
    QByteArray page_;
    bool silent_;
};

std::optional<std::optional<std::string>> fetch(const QString& address, int timeoutMs) {
    forms::VersionDownload download;
    std::optional<std::optional<std::string>> result;
    download.fetch(
        address, [&](const std::optional<std::string>& page) { result = page; }, timeoutMs);
    (void)QTest::qWaitFor([&] { return result.has_value(); }, 10000); // the caller checks the result
    return result;
}

} // namespace

class PeripheryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void downloadReturnsThePageOrNothing();
    void manualCheckReportsEveryOutcome();
    void checkAtStartSaysNothingWhenCurrent();
    void registrationFromTheMenu();
};

void PeripheryTest::downloadReturnsThePageOrNothing() {
    PageServer server("<html>V7.01.0003V</html>");
    const auto page = fetch(server.address() + "?v=7.00.0045", 5000);
    QVERIFY(page && *page);
    QCOMPARE(QString::fromStdString(**page), QStringLiteral("<html>V7.01.0003V</html>"));
    QCOMPARE(server.requestLine, QByteArray("GET /version/ktr.php?v=7.00.0045 HTTP/1.1"));

    // a server that never answers: nothing after the timeout
    PageServer silent("", true);
    QElapsedTimer clock;
    clock.start();
    const auto none = fetch(silent.address(), 300);
    QVERIFY(none && !*none);
    QVERIFY(clock.elapsed() < 5000);

    // nobody listening
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    const auto refused = fetch(QStringLiteral("http://127.0.0.1:%1/").arg(port), 5000);
    QVERIFY(refused && !*refused);
}

void PeripheryTest::manualCheckReportsEveryOutcome() {
    Home home;
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    home.asker.clearMessages();
    const std::filesystem::path addressFile = window.workspace().folders.settingsFolder() / "vcheck.txt";

    // the installed template holds no address
    window.menus()->entry("mnuHelpVCheck")->trigger();
    QCOMPARE(home.asker.numbers(), std::vector<int>{915});

    PageServer server("<html><body>V" + QByteArray(app::kProgramVersion.data()) + "V</body></html>");
    QVERIFY(storage::writeFileReplacing(addressFile, server.address().toStdString() + "\r\n"));
    home.asker.clearMessages();
    QSignalSpy done(window.periphery(), &forms::Periphery::versionCheckDone);
    window.menus()->entry("mnuHelpVCheck")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
    QCOMPARE(home.asker.numbers(), std::vector<int>{911});
    QVERIFY(server.requestLine.contains("?v=" + QByteArray(app::kProgramVersion.data())));

    // no server at that address any more: 913
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    QVERIFY(storage::writeFileReplacing(addressFile,
                                        QStringLiteral("http://127.0.0.1:%1/v").arg(port).toStdString()));
    home.asker.clearMessages();
    window.menus()->entry("mnuHelpVCheck")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 10000);
    QCOMPARE(home.asker.numbers(), std::vector<int>{913});
}

void PeripheryTest::checkAtStartSaysNothingWhenCurrent() {
    for (const QByteArray& version : {QByteArray(app::kProgramVersion.data()), QByteArray("99.00.0001")}) {
        Home home;
        PageServer server("V" + version + "V");
        // a user whose settings folder holds the address and has the check at start on
        test::MainWindow first(home.platform, kProgramFolder, &home.asker);
        QVERIFY(first.prepare({}));
        first.workspace().settings.bSetAutoUpdateCheck = true;
        QVERIFY(first.workspace().writeSettings());
        QVERIFY(storage::writeFileReplacing(first.workspace().folders.settingsFolder() / "vcheck.txt",
                                            server.address().toStdString()));
        home.asker.clearMessages();

        test::MainWindow window(home.platform, kProgramFolder, &home.asker);
        QSignalSpy done(window.periphery(), &forms::Periphery::versionCheckDone);
        QVERIFY(window.prepare({}));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
        QVERIFY(!server.requestLine.isEmpty());
        const bool newer = version != QByteArray(app::kProgramVersion.data());
        QCOMPARE(home.asker.numbers(), newer ? std::vector<int>{912} : std::vector<int>{});
    }
}

void PeripheryTest::registrationFromTheMenu() {
    Home home;
    QTemporaryDir desktopHome;
    qputenv("HOME", desktopHome.path().toUtf8());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    test::MainWindow window(home.platform, kProgramFolder, &home.asker);
    QVERIFY(window.prepare({}));
    window.show();
    home.asker.clearMessages();
    QAction* link = window.menus()->entry("mnuSetLink");
    QVERIFY(link->isVisible() && link->isEnabled());
    link->trigger();
    QCOMPARE(home.asker.numbers(), std::vector<int>{906});
    QVERIFY(!link->isVisible());

    const app::DesktopFiles files = app::desktopFiles({desktopHome.path().toStdString(), "", ""});
    QVERIFY(std::filesystem::exists(files.mimePackage));
    QVERIFY(std::filesystem::exists(files.mimeIcon));
    std::string entry;
    QCOMPARE(storage::readWholeFile(files.desktopEntry, entry), storage::ReadStatus::Ok);
    QVERIFY(entry.find(" %f\n") != std::string::npos);
    std::string settings;
    QCOMPARE(storage::readWholeFile(window.workspace().folders.settingsFile(), settings),
             storage::ReadStatus::Ok);
    QVERIFY(settings.find("link_trz:,\"1\"") != std::string::npos);

    // the next start does not offer it again
    test::MainWindow again(home.platform, kProgramFolder, &home.asker);
    QVERIFY(again.prepare({}));
    QVERIFY(!again.menus()->entry("mnuSetLink")->isVisible());
}

QTEST_MAIN(PeripheryTest)
#include "PeripheryTest.moc"
