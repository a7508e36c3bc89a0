#pragma once
// One HTTP(S) download into memory, asynchronous, with a time limit and a size cap.
//
// Flow: start() sends a GET (proxies as the system configures them, never from a cache); the answer is
// collected in memory as it arrives; finished() reports once: the bytes when the server answered with
// success within the time limit and the cap, else why not. Nothing is written to disk. fetchBlocking
// runs the same transfer to its end for the command line.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace ponderix::net {

struct TransferLimits {
    int timeoutMs = 10'000;        // the whole transfer, from the request to the last byte
    qint64 maxBytes = 1024 * 1024; // an answer beyond this is cut off here and counts as failed
};

enum class TransferStatus {
    Done,      // the server answered with success; bytes holds the whole answer
    Failed,    // no connection, a refused request or an answer other than success
    TimedOut,  // no complete answer within the time limit
    TooLarge,  // the answer went beyond the cap
    Cancelled, // cancel() was called
};

struct TransferResult {
    TransferStatus status = TransferStatus::Failed;
    QByteArray bytes; // the answer (Done), or what arrived before the failure, never more than the cap
    QString error;    // why the transfer failed, in Qt's words (empty when Done)
    bool ok() const { return status == TransferStatus::Done; }
};

// The address of the reference rates: the environment variable PONDERIX_RATES_URL when it is set (tests,
// a mirror), else the bank's daily file.
QUrl referenceRatesUrl();

class Transfer : public QObject {
    Q_OBJECT
public:
    explicit Transfer(QObject* parent = nullptr);
    ~Transfer() override;

    // Starts a download of `url` (a running one is cancelled first). finished() follows exactly once, and
    // never from within this call.
    void start(const QUrl& url, TransferLimits limits = {});
    // Ends a running download; finished() reports Cancelled.
    void cancel();
    bool running() const { return !reply_.isNull(); }

signals:
    void finished(const ponderix::net::TransferResult& result);

private:
    void readAvailable();
    void replyFinished();
    void finish(TransferStatus status, const QString& error);

    QNetworkAccessManager* manager_;
    QTimer* timer_;
    QPointer<QNetworkReply> reply_;
    TransferLimits limits_;
    QByteArray bytes_;
};

// Runs a transfer to its end and returns its result. Creates the application object a transfer needs
// when the program has none (the command line program).
TransferResult fetchBlocking(const QUrl& url, TransferLimits limits = {});

} // namespace ponderix::net
