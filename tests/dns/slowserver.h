// A server of the tests' own for answers the stand-in service does not give: one that trickles
// its answer a few bytes at a time, or sends one far larger than any profile. Its body is made
// as it is sent (a beginning, a filler byte repeated, an end), so a huge answer costs the test
// no memory.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace tarvo::testsupport {

class SlowServer
{
public:
    struct Answer
    {
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        bool announceLength = true; // else the body ends when the connection closes
        bool chunked = false; // without a length: sent in chunks of chunkBytes instead
        QByteArray begin;
        qint64 fillBytes = 0;
        char fill = 'x';
        QByteArray end;
        qint64 chunkBytes = 64 * 1024;
        int intervalMs = 0; // between chunks; 0: as fast as the connection takes them

        qint64 size() const { return begin.size() + fillBytes + end.size(); }
    };

    bool start() { return server.listen(QHostAddress::LocalHost); }
    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
    }
    void setAnswer(const Answer& a) { answer = a; }
    qint64 bytesSent() const { return sent; }
    int requests() const { return requestCount; }
    // Called on the server's thread as each request has come in, before it is answered.
    std::function<void()> onRequest;

    SlowServer()
    {
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                serve(socket);
        });
    }

private:
    bool usesChunks() const { return !answer.announceLength && answer.chunked; }

    QByteArray bodyBytes(qint64 from, qint64 count) const
    {
        QByteArray out;
        const qint64 fillEnd = answer.begin.size() + answer.fillBytes;
        for (qint64 at = from; at < from + count;) {
            if (at < answer.begin.size()) {
                const QByteArray part = answer.begin.mid(at, from + count - at);
                out += part;
                at += part.size();
            } else if (at < fillEnd) {
                const qint64 n = qMin(fillEnd, from + count) - at;
                out += QByteArray(n, answer.fill);
                at += n;
            } else {
                const QByteArray part = answer.end.mid(at - fillEnd, from + count - at);
                out += part;
                at += part.size();
            }
        }
        return out;
    }

    void serve(QTcpSocket* socket)
    {
        // bytesSent() counts what the system took from the server; a small send buffer keeps
        // that close to what the client took off the connection (the system would grow the
        // buffer to megabytes).
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 64 * 1024);
        auto* request = new QByteArray;
        auto* offset = new qint64(-1);
        auto* timer = new QTimer(socket);
        timer->setSingleShot(true);
        auto sendMore = [this, socket, offset, timer] {
            if (*offset < 0 || socket->state() != QAbstractSocket::ConnectedState)
                return;
            if (*offset >= answer.size()) {
                if (!answer.announceLength && !answer.chunked && socket->bytesToWrite() == 0)
                    socket->disconnectFromHost();
                return;
            }
            if (socket->bytesToWrite() > 256 * 1024 || timer->isActive())
                return;
            const QByteArray chunk =
                bodyBytes(*offset, qMin(answer.chunkBytes, answer.size() - *offset));
            *offset += chunk.size();
            if (usesChunks()) {
                socket->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n" +
                              (*offset >= answer.size() ? "0\r\n\r\n" : ""));
            } else {
                socket->write(chunk);
            }
            if (answer.intervalMs > 0)
                timer->start(answer.intervalMs);
        };
        QObject::connect(timer, &QTimer::timeout, socket, sendMore);
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, sendMore](qint64 n) {
            sent += n;
            sendMore();
        });
        QObject::connect(
            socket, &QTcpSocket::readyRead, socket, [this, socket, request, offset, sendMore] {
                *request += socket->readAll();
                if (*offset >= 0 || !request->contains("\r\n\r\n"))
                    return;
                ++requestCount;
                if (onRequest)
                    onRequest();
                QByteArray head = answer.head;
                if (answer.announceLength)
                    head += "Content-Length: " + QByteArray::number(answer.size()) + "\r\n";
                else if (usesChunks())
                    head += "Transfer-Encoding: chunked\r\n";
                else
                    head += "Connection: close\r\n";
                socket->write(head + "\r\n");
                *offset = 0;
                sendMore();
            });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, request, offset] {
            delete request;
            delete offset;
            socket->deleteLater();
        });
    }

    QTcpServer server;
    Answer answer;
    qint64 sent = 0;
    int requestCount = 0;
};

} // namespace tarvo::testsupport
