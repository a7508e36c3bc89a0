#pragma once
// The main window's links to the outside: the check for a newer program version and the registration of
// the parts-list file type with the desktop. The rules are the core's (app/VersionCheck.h,
// app/DesktopIntegration.h); this class does the transfer, the desktop tools and the messages.

#include "app/forms/VersionDownload.h"

#include <QObject>

#include <functional>

namespace ponderix::app {
class Workspace;
} // namespace ponderix::app
namespace ponderix::base {
class Asker;
} // namespace ponderix::base

namespace ponderix::forms {

class Periphery : public QObject {
    Q_OBJECT
public:
    // `loading` tells whether the main window is still loading: an answer arriving then is dropped.
    Periphery(app::Workspace& workspace, base::Asker& asker, std::function<bool()> loading,
              QObject* parent = nullptr);

    // Starts the version check; `manual` when the user asked for it (then every outcome is reported).
    // Without a configured address the check at start does nothing and the manual one says so.
    void checkVersion(bool manual);
    // Whether an answer is still awaited.
    bool versionCheckRunning() const { return running_ > 0; }
    void setVersionTimeout(int milliseconds) { timeoutMs_ = milliseconds; }

    // Registers .trz for the user, runs the desktop's database tools when installed, sets "link_trz:,"
    // and writes the settings; message 906 on success, 916 with the reason otherwise.
    bool registerFileType();

signals:
    void versionCheckDone();

private:
    app::Workspace& ws_;
    base::Asker& asker_;
    std::function<bool()> loading_;
    VersionDownload download_;
    int running_ = 0;
    int timeoutMs_ = VersionDownload::kDefaultTimeoutMs;
};

} // namespace ponderix::forms
