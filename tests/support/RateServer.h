#pragma once
// For the window tests of the exchange rates: a tiny HTTP server on 127.0.0.1.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace ponderix::test {

// A tiny HTTP server on 127.0.0.1: it answers every request with a fixed response, never answers, or
// streams an answer of 100 MB as fast as the client takes it.
class RateServer : public QObject {
public:
    enum class Mode { Answer, Silent, Endless };
    static constexpr qint64 kEndlessBytes = 100LL * 1024 * 1024;

    explicit RateServer(Mode mode, QByteArray body = {}, int status = 200)
        : mode_(mode), body_(std::move(body)), status_(status) {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections_;
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { requestRead(socket); });
            }
        });
    }
    QString url() const {
        return QStringLiteral("http://127.0.0.1:%1/eurofxref-daily.xml").arg(server_.serverPort());
    }
    int connections() const { return connections_; }
    qint64 sent() const { return sent_; }

private:
    void requestRead(QTcpSocket* socket) {
        request_ += socket->readAll();
        if (!request_.contains("\r\n\r\n") || mode_ == Mode::Silent) return;
        request_.clear();
        const qint64 length = mode_ == Mode::Endless ? kEndlessBytes : body_.size();
        socket->write(QStringLiteral("HTTP/1.1 %1 X\r\nContent-Type: text/xml\r\nContent-Length: %2\r\n"
                                     "Connection: close\r\n\r\n")
                          .arg(status_)
                          .arg(length)
                          .toLatin1());
        if (mode_ == Mode::Answer) {
            socket->write(body_);
            socket->disconnectFromHost();
            return;
        }
        // 64 KiB at a time, whenever the socket has sent what it holds, until the client goes away.
        auto more = [this, socket] {
            const QByteArray chunk(64 * 1024, 'x');
            while (socket->state() == QAbstractSocket::ConnectedState &&
                   socket->bytesToWrite() < 256 * 1024 && sent_ < kEndlessBytes)
                sent_ += socket->write(chunk);
        };
        connect(socket, &QTcpSocket::bytesWritten, this, more);
        more();
    }

    QTcpServer server_;
    Mode mode_;
    QByteArray body_;
    int status_;
    QByteArray request_;
    int connections_ = 0;
    qint64 sent_ = 0;
};

} // namespace ponderix::test
