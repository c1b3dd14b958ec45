// A stand-in for the service's web API and its IP-verification host: a small HTTP/1.1 server
// (HTTPS on request, with a self-signed certificate or a given one) on 127.0.0.1 that answers
// each path with a canned answer, or with what a responder makes of the request, and records
// every request it got. The tests and the stand-in service program share it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;
class QTemporaryDir;

namespace tarvo::testsupport {

struct CannedAnswer
{
    enum class Mode {
        Answer, // answer at once
        Hold, // answer when release() is called for the path
        Never, // never answer (the client's time-out ends the request)
        Close, // close the connection without an answer
    };

    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    Mode mode = Mode::Answer;

    static CannedAnswer json(const QByteArray& body, int status = 200)
    {
        CannedAnswer a;
        a.status = status;
        a.body = body;
        return a;
    }
    static CannedAnswer held(const QByteArray& body, int status = 200)
    {
        CannedAnswer a = json(body, status);
        a.mode = Mode::Hold;
        return a;
    }
    static CannedAnswer never()
    {
        CannedAnswer a;
        a.mode = Mode::Never;
        return a;
    }
    static CannedAnswer close()
    {
        CannedAnswer a;
        a.mode = Mode::Close;
        return a;
    }
};

struct RecordedRequest
{
    QByteArray method;
    QString path;
    QUrlQuery query; // decoded with QUrl's rules
    QByteArray target; // the request target exactly as sent
    QByteArray body;
};

class StandinService : public QObject
{
    Q_OBJECT
public:
    enum class Transport { Http, Https };

    using Responder = std::function<CannedAnswer(const RecordedRequest&)>;

    explicit StandinService(Transport transport = Transport::Http, QObject* parent = nullptr);
    ~StandinService() override;

    // HTTPS with this certificate chain and key (PEM files) instead of a self-signed
    // certificate. Call before start().
    void setCertificateFiles(const QString& certificatePath, const QString& keyPath);

    // Listens on 127.0.0.1 on `port` (0: a free one). For HTTPS without certificate files a
    // self-signed certificate is made with the openssl command first. False (with
    // errorString) when that fails.
    bool start(quint16 port = 0);
    quint16 port() const;
    QString errorString() const { return error; }

    // "http://127.0.0.1:<port><path>" (https for the HTTPS transport).
    QUrl url(const QString& path) const;

    // Paths without an answer get 404 with an empty body.
    void setAnswer(const QString& path, const CannedAnswer& answer);
    // Answers every request for `path` with what `responder` returns for it; takes precedence
    // over setAnswer for that path.
    void setResponder(const QString& path, Responder responder);
    // Sends the answers held for `path`; answers that arrive for it later are sent at once.
    void release(const QString& path);

    QList<RecordedRequest> requests() const { return recorded; }
    QList<RecordedRequest> requests(const QString& path) const;
    void clearRequests() { recorded.clear(); }

signals:
    void requestReceived(const QString& path);
    void answerSent(const QString& path);

private:
    struct Connection
    {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
        bool answered = false;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QString& path, const CannedAnswer& canned);
    bool makeCertificate();
    bool useCertificateFiles();

    Transport transport;
    std::unique_ptr<QTcpServer> server;
    std::unique_ptr<QTemporaryDir> keyFolder;
    QString certificatePath;
    QString keyPath;
    QString error;
    QHash<QString, CannedAnswer> answers;
    QHash<QString, Responder> responders;
    QHash<QTcpSocket*, Connection> connections;
    struct HeldAnswer
    {
        QPointer<QTcpSocket> socket;
        CannedAnswer canned;
    };

    QHash<QString, QList<HeldAnswer>> heldSockets;
    QHash<QString, bool> released;
    QList<RecordedRequest> recorded;
};

} // namespace tarvo::testsupport
