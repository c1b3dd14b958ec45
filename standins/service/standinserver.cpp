/*
 * Runs a loopback HTTP or HTTPS server for tests, which answers the single request on each
 * connection from a registered responder or a canned answer. start() builds the server; for HTTPS
 * it uses the given key files or makes new ones. onNewConnection tracks each socket in
 * connections. onReadyRead buffers until the headers and the Content-Length body are complete,
 * records the request and picks the answer. Held answers wait in heldSockets until release() is
 * called for their path, and every response closes its connection.
 */
#include "standinserver.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace tarvo::testsupport {

namespace {

// Gives the reason phrase for the status line; any code not listed, such as 403, gets the word
// Status.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

StandinService::StandinService(Transport kind, QObject* parent) : QObject(parent), transport(kind)
{ }

// Detaches each tracked socket's signals from this object, so the lambdas that capture this do not
// run after destruction.
StandinService::~StandinService()
{
    for (auto it = connections.begin(); it != connections.end(); ++it)
        if (it->socket)
            it->socket->disconnect(this);
}

bool StandinService::makeCertificate()
{
    keyFolder = std::make_unique<QTemporaryDir>();
    if (!keyFolder->isValid()) {
        error = QStringLiteral("no temporary folder for the key");
        return false;
    }
    const QString key = keyFolder->filePath(QStringLiteral("key.pem"));
    const QString cert = keyFolder->filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                   key, QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("1"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        error = QStringLiteral("openssl failed: ") +
            QString::fromLocal8Bit(openssl.readAllStandardError());
        return false;
    }
    certificatePath = cert;
    keyPath = key;
    return useCertificateFiles();
}

// Loads keyPath and certificatePath into a new QSslServer, trying the key as RSA and then as EC;
// client certificates are not requested.
bool StandinService::useCertificateFiles()
{
    QFile keyFile(keyPath);
    QFile certificateFile(certificatePath);
    if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the key material");
        return false;
    }
    const QByteArray keyPem = keyFile.readAll();
    QSslKey key(keyPem, QSsl::Rsa);
    if (key.isNull())
        key = QSslKey(keyPem, QSsl::Ec);
    // The first certificate is the server's own; any others complete its chain.
    const QList<QSslCertificate> chain = QSslCertificate::fromData(certificateFile.readAll());
    if (key.isNull() || chain.isEmpty()) {
        error = QStringLiteral("no usable key or certificate");
        return false;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPrivateKey(key);
    configuration.setLocalCertificateChain(chain);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    auto* sslServer = new QSslServer();
    sslServer->setSslConfiguration(configuration);
    server.reset(sslServer);
    return true;
}

// Takes effect only at start(); when no certificate path is set, start() generates one.
void StandinService::setCertificateFiles(const QString& certificate, const QString& key)
{
    certificatePath = certificate;
    keyPath = key;
}

// Must run before port() or url() report a real port. It listens on loopback only, and port 0 lets
// the system pick a free port.
bool StandinService::start(quint16 port)
{
    if (transport == Transport::Https) {
        if (!(certificatePath.isEmpty() ? makeCertificate() : useCertificateFiles()))
            return false;
    } else {
        server = std::make_unique<QTcpServer>();
    }
    // QSslServer hands out connections after its handshake; the client may refuse that
    // handshake, which the server only notes.
    connect(server.get(), &QTcpServer::pendingConnectionAvailable, this,
            &StandinService::onNewConnection);
    if (!server->listen(QHostAddress::LocalHost, port)) {
        error = server->errorString();
        return false;
    }
    return true;
}

quint16 StandinService::port() const
{
    return server ? server->serverPort() : 0;
}

QUrl StandinService::url(const QString& path) const
{
    QUrl u;
    u.setScheme(transport == Transport::Https ? QStringLiteral("https") : QStringLiteral("http"));
    u.setHost(QStringLiteral("127.0.0.1"));
    u.setPort(server ? server->serverPort() : 0);
    u.setPath(path);
    return u;
}

// Also clears any earlier release for path, so a Hold answer on that path holds again.
void StandinService::setAnswer(const QString& path, const CannedAnswer& answer)
{
    answers.insert(path, answer);
    released.remove(path);
}

// A responder for a path takes precedence over any answer set for it by setAnswer.
void StandinService::setResponder(const QString& path, Responder responder)
{
    responders.insert(path, std::move(responder));
}

// Answers every socket held on path and marks the path released, so later Hold requests there are
// answered at once; entries whose socket is null are skipped.
void StandinService::release(const QString& path)
{
    released.insert(path, true);
    const auto held = heldSockets.take(path);
    for (const HeldAnswer& h : held)
        if (h.socket)
            answer(h.socket, path, h.canned);
}

// Returns the requests on exactly this path, in the order they arrived.
QList<RecordedRequest> StandinService::requests(const QString& path) const
{
    QList<RecordedRequest> out;
    for (const RecordedRequest& r : recorded)
        if (r.path == path)
            out << r;
    return out;
}

void StandinService::onNewConnection()
{
    while (server->hasPendingConnections()) {
        QTcpSocket* socket = server->nextPendingConnection();
        if (!socket)
            continue;
        connections.insert(socket, Connection {socket, {}, false});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            connections.remove(socket);
            socket->deleteLater();
        });
        // Data that arrived before the handlers were connected is handled now, instead of waiting
        // for another readyRead.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

// Handles one request per connection: once answered is set, further bytes are ignored.
void StandinService::onReadyRead(QTcpSocket* socket)
{
    auto it = connections.find(socket);
    if (it == connections.end() || it->answered)
        return;
    it->buffer += socket->readAll();
    const qsizetype headerEnd = it->buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;

    const QList<QByteArray> lines = it->buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    // The Content-Length header is matched without regard to case; when it is absent, the body is
    // taken as empty.
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
            contentLength = line.mid(colon + 1).trimmed().toLongLong();
    }
    // Waits for the whole body: with the headers ending at index 50 and a length of 10, 64 bytes
    // are needed.
    if (it->buffer.size() < headerEnd + 4 + contentLength)
        return;

    RecordedRequest request;
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    request.body = it->buffer.mid(headerEnd + 4, contentLength);
    const QUrl target = QUrl::fromEncoded(request.target);
    request.path = target.path();
    request.query = QUrlQuery(target);
    // The request is marked and recorded before the responder runs, so even a Never or Close
    // answer leaves it recorded and ignores further bytes.
    it->answered = true;
    recorded << request;
    emit requestReceived(request.path);

    const auto responder = responders.constFind(request.path);
    // A path with neither a responder nor a canned answer gets status 404.
    const CannedAnswer canned = responder != responders.constEnd()
        ? (*responder)(request)
        : answers.value(request.path, CannedAnswer::json({}, 404));
    // Never leaves the connection open with no reply, Close aborts it, and Hold parks the socket
    // unless its path was already released.
    switch (canned.mode) {
    case CannedAnswer::Mode::Never:
        return;
    case CannedAnswer::Mode::Close:
        socket->abort();
        return;
    case CannedAnswer::Mode::Hold:
        if (!released.value(request.path)) {
            heldSockets[request.path] << HeldAnswer {socket, canned};
            return;
        }
        break;
    case CannedAnswer::Mode::Answer:
        break;
    }
    answer(socket, request.path, canned);
}

// Writes the status line, the content type, the length and the body, then closes the connection
// once the data is flushed; the disconnected handler then removes and deletes the socket.
void StandinService::answer(QTcpSocket* socket, const QString& path, const CannedAnswer& canned)
{
    QByteArray response = "HTTP/1.1 " + QByteArray::number(canned.status) + ' ' +
        reasonPhrase(canned.status) + "\r\n";
    response += "Content-Type: " + canned.contentType + "\r\n";
    response += "Content-Length: " + QByteArray::number(canned.body.size()) + "\r\n";
    response += "Connection: close\r\n\r\n";
    response += canned.body;
    socket->write(response);
    socket->flush();
    socket->disconnectFromHost();
    emit answerSent(path);
}

} // namespace tarvo::testsupport
