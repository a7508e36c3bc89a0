#pragma once
// VersionDownload: fetches the version page asynchronously. The answer arrives through the callback on
// the user-interface thread: the page's bytes, or nothing when the server did not answer with a page in
// time (no connection, an HTTP error, the timeout).

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QNetworkAccessManager;

namespace ponderix::forms {

class VersionDownload : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const std::optional<std::string>& page)>;

    static constexpr int kDefaultTimeoutMs = 15000;
    static constexpr qint64 kMaxPageBytes = 1 << 20; // a version page is small; more is not read

    explicit VersionDownload(QObject* parent = nullptr);

    // Starts the request; `done` is called exactly once, later, unless this object is destroyed first.
    void fetch(const QString& address, Done done, int timeoutMs = kDefaultTimeoutMs);

private:
    QNetworkAccessManager* network_;
};

} // namespace ponderix::forms
