#include "net/Transfer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

namespace ponderix::net {

QUrl referenceRatesUrl() {
    const QString given = qEnvironmentVariable("PONDERIX_RATES_URL");
    return QUrl(given.isEmpty()
                    ? QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml")
                    : given);
}

Transfer::Transfer(QObject* parent)
    : QObject(parent), manager_(new QNetworkAccessManager(this)), timer_(new QTimer(this)) {
    // Proxies as the desktop or the environment configures them.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        finish(TransferStatus::TimedOut,
               QStringLiteral("no complete answer within %1 ms").arg(limits_.timeoutMs));
    });
}

Transfer::~Transfer() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
}

void Transfer::start(const QUrl& url, TransferLimits limits) {
    if (running()) cancel();
    limits_ = limits;
    bytes_.clear();
    QNetworkRequest request(url);
    // Always fetched anew: a stored copy would bring yesterday's rates.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    reply_ = manager_->get(request);
    // The buffer never holds more than the cap and one byte: beyond that the answer is refused anyway.
    reply_->setReadBufferSize(limits_.maxBytes + 1);
    connect(reply_, &QNetworkReply::readyRead, this, &Transfer::readAvailable);
    connect(reply_, &QNetworkReply::finished, this, &Transfer::replyFinished);
    timer_->start(limits_.timeoutMs);
}

void Transfer::cancel() {
    if (running()) finish(TransferStatus::Cancelled, QStringLiteral("cancelled"));
}

void Transfer::readAvailable() {
    if (!reply_) return;
    bytes_ += reply_->read(limits_.maxBytes + 1 - bytes_.size());
    if (bytes_.size() > limits_.maxBytes) {
        bytes_.truncate(limits_.maxBytes);
        finish(TransferStatus::TooLarge,
               QStringLiteral("the answer is longer than %1 bytes").arg(limits_.maxBytes));
    }
}

void Transfer::replyFinished() {
    readAvailable();
    if (!reply_) return; // cut off at the cap
    if (reply_->error() != QNetworkReply::NoError) {
        finish(TransferStatus::Failed, reply_->errorString());
        return;
    }
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        finish(TransferStatus::Failed, QStringLiteral("HTTP status %1").arg(status.toInt()));
        return;
    }
    finish(TransferStatus::Done, {});
}

void Transfer::finish(TransferStatus status, const QString& error) {
    timer_->stop();
    if (reply_) {
        QNetworkReply* reply = reply_;
        reply_.clear();
        reply->disconnect(this);
        if (reply->isRunning()) reply->abort();
        reply->deleteLater();
    }
    const TransferResult result{status, std::exchange(bytes_, {}), error};
    emit finished(result);
}

TransferResult fetchBlocking(const QUrl& url, TransferLimits limits) {
    // A transfer needs an event loop and so an application object; the command line program has none.
    int argc = 1;
    char name[] = "ponderix";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> application;
    if (!QCoreApplication::instance()) application = std::make_unique<QCoreApplication>(argc, argv);

    std::optional<TransferResult> result;
    QEventLoop loop;
    Transfer transfer;
    QObject::connect(&transfer, &Transfer::finished, &loop, [&](const TransferResult& r) {
        result = r;
        loop.quit();
    });
    transfer.start(url, limits);
    if (!result) loop.exec();
    return result ? *result : TransferResult{};
}

} // namespace ponderix::net
