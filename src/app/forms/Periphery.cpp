#include "app/forms/Periphery.h"

#include "app/DesktopIntegration.h"
#include "app/ProgramVersion.h"
#include "app/VersionCheck.h"
#include "app/Workspace.h"
#include "base/Message.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace ponderix::forms {

namespace {

constexpr int kToolTimeoutMs = 20000;

// Runs a desktop database tool directly (no shell) when it is installed; its absence or failure only
// delays when the desktop notices the new files.
void runTool(const QString& name, const std::filesystem::path& folder) {
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) return;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {QString::fromStdString(folder.string())});
    if (process.waitForStarted() && !process.waitForFinished(kToolTimeoutMs)) process.kill();
    process.waitForFinished();
}

std::string environment(const char* name) {
    return qEnvironmentVariable(name).toStdString();
}

} // namespace

Periphery::Periphery(app::Workspace& workspace, base::Asker& asker, std::function<bool()> loading,
                     QObject* parent)
    : QObject(parent), ws_(workspace), asker_(asker), loading_(std::move(loading)), download_(this) {}

void Periphery::checkVersion(bool manual) {
    const std::string address = app::readVersionAddress(ws_.folders);
    if (address.empty()) {
        if (manual) asker_.ask(app::noVersionAddressMessage());
        emit versionCheckDone();
        return;
    }
    ++running_;
    const std::string request = app::versionRequestAddress(address, app::kProgramVersion);
    download_.fetch(
        QString::fromStdString(request),
        [this, manual](const std::optional<std::string>& page) {
            --running_;
            if (!loading_ || !loading_()) {
                if (const auto message = app::versionAnswerMessage(page, app::kProgramVersion, manual))
                    asker_.ask(*message);
            }
            emit versionCheckDone();
        },
        timeoutMs_);
}

bool Periphery::registerFileType() {
    const app::DesktopFiles files = app::desktopFiles(
        {environment("HOME"), environment("XDG_DATA_HOME"), environment("XDG_CONFIG_HOME")});
    const app::FileTypeRegistration registration{QCoreApplication::applicationFilePath().toStdString(),
                                                 ws_.folders.programFolder / "gfx" / "icons" / "app.svg",
                                                 std::string(app::kTrzDescription)};
    std::string error;
    if (!app::registerFileType(files, registration, error)) {
        asker_.ask(base::Message(916, base::MessageIcon::Warning).line(1).text(error));
        return false;
    }
    runTool(QStringLiteral("update-mime-database"), files.mimeFolder());
    runTool(QStringLiteral("update-desktop-database"), files.applicationsFolder());
    ws_.settings.link_trz = true;
    if (!ws_.writeSettings(&error)) {
        // registered, but it will be offered again at the next start: say why
        asker_.ask(
            base::Message(154, base::MessageIcon::Error).line(1).lineBreak().text(error).lineBreak().line(2));
    }
    asker_.ask(base::Message(906, base::MessageIcon::Information).line(1));
    return true;
}

} // namespace ponderix::forms
