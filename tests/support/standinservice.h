// A stand-in for the service's web API and its IP-verification host: a small HTTP/1.1 server
// (HTTPS with a self-signed certificate on request) on 127.0.0.1 that answers each path with a
// canned answer and records every request it got.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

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

    explicit StandinService(Transport transport = Transport::Http, QObject* parent = nullptr);
    ~StandinService() override;

    // Listens on 127.0.0.1 on a free port. For HTTPS a self-signed certificate is made with
    // the openssl command first. False (with errorString) when that fails.
    bool start();
    QString errorString() const { return error; }

    // "http://127.0.0.1:<port><path>" (https for the HTTPS transport).
    QUrl url(const QString& path) const;

    // Paths without an answer get 404 with an empty body.
    void setAnswer(const QString& path, const CannedAnswer& answer);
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

    Transport transport;
    std::unique_ptr<QTcpServer> server;
    std::unique_ptr<QTemporaryDir> keyFolder;
    QString error;
    QHash<QString, CannedAnswer> answers;
    QHash<QTcpSocket*, Connection> connections;
    QHash<QString, QList<QPointer<QTcpSocket>>> heldSockets;
    QHash<QString, bool> released;
    QList<RecordedRequest> recorded;
};

// Points the utility's service endpoints at `service` ("/utility" for the API, "/ip" for the
// verification hosts). transferTimeoutMs > 0 replaces the production transfer time-outs.
void useService(const StandinService& service, int transferTimeoutMs = 0);
// Back to the production endpoints.
void resetService();

} // namespace tarvo::testsupport
