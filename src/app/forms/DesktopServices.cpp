/*
 * Turns a file path or an address text into a URL and hands it to the desktop under a wait cursor.
 */
#include "app/forms/DesktopServices.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace ponderix::forms {

namespace {

bool openBusy(const QUrl& url) {
    if (!url.isValid()) return false;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const bool started = QDesktopServices::openUrl(url);
    QGuiApplication::restoreOverrideCursor();
    return started;
}

} // namespace

bool DesktopServices::openDocument(const std::filesystem::path& file) {
    return openBusy(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

bool DesktopServices::openAddress(const std::string& address) {
    // Strict parsing leaves a malformed address invalid, so openBusy returns false before it
    // touches the cursor.
    return openBusy(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

} // namespace ponderix::forms
