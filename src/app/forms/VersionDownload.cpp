#include "app/forms/VersionDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace ponderix::forms {

VersionDownload::VersionDownload(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)) {}

void VersionDownload::fetch(const QString& address, Done done, int timeoutMs) {
    QNetworkRequest request{QUrl(address)};
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network_->get(request);
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            done(std::nullopt);
            return;
        }
        const QByteArray page = reply->read(kMaxPageBytes);
        done(std::string(page.constData(), static_cast<std::size_t>(page.size())));
    });
}

} // namespace ponderix::forms
