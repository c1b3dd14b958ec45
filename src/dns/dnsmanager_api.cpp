// The network half of DnsManager: the profile request (also used as the PIN check before a
// restore), the IP verification, the parser of the API's answer and the reply handlers.
//
// Each handler is connected to the finished signal of its own reply, so requests that overlap
// (a state monitor's verification while a configuration's profile request runs) are each
// answered by their own handler.
#include "dnsmanager.h"

#include "apilog.h"
#include "commandlineoptions.h"
#include "replybounds.h"
#include "serviceendpoints.h"
#include "servicetls.h"
#include "settingsstore.h"
#include "vnerror.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <utility>

namespace tarvo {

namespace {

const QString kPinKey = QStringLiteral("deactivation_pin");
const char* const kGenerationProperty = "brevaneQueryGeneration";

// The body of a finished reply as far as its bounds kept it, read once; the reply is deleted
// later and its finished signal reaches no handler of `receiver` again.
QByteArray takeBody(QNetworkReply* reply, QObject* receiver)
{
    const QByteArray body = ReplyBounds::of(reply)->takeBody();
    reply->deleteLater();
    QObject::disconnect(reply, nullptr, receiver, nullptr);
    return body;
}

// The beginning of a reply's body as a log line shows it.
QString loggedBody(const QByteArray& body, QNetworkReply* reply)
{
    const ReplyBounds* bounds = ReplyBounds::of(reply);
    return apiBodyForLog(body, bounds->answerBytes(), bounds->answerSizeKnown());
}

// A query value in the unambiguous form: everything but unreserved characters percent-encoded,
// so "&", "=", "+" or "#" in a value can never start another item.
QString encodedQueryValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Logs one critical line (the message, then the detail as the debug stream quotes it) and
// throws the failure.
[[noreturn]] void failParse(VN_ERROR_CODE code, const QString& message,
                            const QString& detail = QString())
{
    QDebug line = qCritical().noquote();
    line << message;
    if (!detail.isNull())
        line.quote() << detail;
    throw vn_exception(code, detail.isNull() ? message : message + QLatin1Char(' ') + detail);
}

} // namespace

QNetworkReply* DnsManager::requestDnsProfile(int transferTimeout)
{
    QString query = QStringLiteral("uid=") + encodedQueryValue(resolverId);
    if (!requestClientName.isEmpty())
        query += QStringLiteral("&client_id=") + encodedQueryValue(requestClientName);

    QUrl url(ServiceEndpoints::serviceApiUrl(), QUrl::TolerantMode);
    url.setQuery(query, QUrl::StrictMode);

    QNetworkRequest request(url);
    request.setTransferTimeout(ServiceEndpoints::transferTimeout(transferTimeout));
    request.setSslConfiguration(serviceTlsConfiguration());

    qInfo() << "Retrieving DNS profile for resolverId" << resolverId;
    QNetworkReply* reply = networkAccessManager.post(request, QByteArray());
    ReplyBounds::attach(reply, ServiceEndpoints::transferTimeout(transferTimeout),
                        ReplyBounds::Overflow::Refuse);
    return reply;
}

void DnsManager::onRequestDnsProfileFinished(QNetworkReply* reply)
{
    // Every answer comes after the request's client name is in the file.
    startClientNameWrite();
    if (!clientNameWrite.isFinished()) {
        // The writes run one after the other: when the last one is done, so are those before.
        repliesAwaitingClientName.append(reply);
        if (repliesAwaitingClientName.size() == 1)
            connect(&clientNameWatcher, &QFutureWatcherBase::finished, this, [this] {
                clientNameWatcher.disconnect(this);
                const QList<QNetworkReply*> replies = std::exchange(repliesAwaitingClientName, {});
                for (QNetworkReply* waiting : replies)
                    onRequestDnsProfileFinished(waiting);
            });
        clientNameWatcher.setFuture(clientNameWrite);
        return;
    }
    const QByteArray body = takeBody(reply, this);
    try {
        if (ReplyBounds::of(reply)->tooLarge()) {
            qCritical() << "DNS profile retrieval failed: the answer is larger than"
                        << ReplyBounds::kMaxAnswerBytes << "bytes";
            if (!body.isEmpty())
                qCritical() << "DNS profile retrieval response:" << loggedBody(body, reply);
            throw vn_exception(VN_SERVER_API_ERROR);
        }
        const QNetworkReply::NetworkError error = reply->error();
        // A 404 carries the service's own failure answer: it is parsed like a success.
        if (error != QNetworkReply::NoError && error != QNetworkReply::ContentNotFoundError) {
            qCritical() << "DNS profile retrieval failed:" << error << reply->errorString();
            if (!body.isEmpty())
                qCritical() << "DNS profile retrieval response:" << loggedBody(body, reply);
            throw vn_exception(VN_SUCCESS);
        }
        parseDnsProfile(body);
    } catch (const vn_exception& e) {
        setSettledState(kError);
        if (e.code() == VN_INVALID_RESOLVER_ID)
            emit invalidResolverId();
        else
            emit dnsConfigureError(exceptionText(e));
        return;
    }
    configureDns();
}

void DnsManager::onCheckIfPinRequired(QNetworkReply* reply)
{
    const QByteArray body = takeBody(reply, this);
    bool required = false;
    const QNetworkReply::NetworkError error = reply->error();
    if (ReplyBounds::of(reply)->tooLarge()) {
        qWarning() << "DNS profile retrieval for PIN check failed: the answer is larger than"
                   << ReplyBounds::kMaxAnswerBytes << "bytes";
    } else if (error != QNetworkReply::NoError) {
        qWarning() << "DNS profile retrieval for PIN check failed:" << error
                   << reply->errorString();
    } else {
        try {
            parseDnsProfile(body);
            required = resolver.contains(kPinKey);
        } catch (const vn_exception& e) {
            qWarning() << "onCheckIfPinRequired:" << QString::fromUtf8(e.what());
        }
    }
    // The check never fails the restore: without a known PIN demand the daemon judges.
    if (required)
        emit pinRequired();
    else
        stopTarvo(QString());
}

void DnsManager::parseDnsProfile(const QByteArray& body)
{
    resolver = QJsonObject();
    if (body.isEmpty())
        failParse(VN_SERVER_API_ERROR,
                  QStringLiteral("Unexpected error parsing DNS profile response.  The server "
                                 "response is empty."));

    try {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
        if (parseError.error != QJsonParseError::NoError)
            failParse(VN_SERVER_API_ERROR, QStringLiteral("Failed to parse DNS profile response."),
                      parseError.errorString());
        if (document.isNull() || !document.isObject())
            failParse(VN_SERVER_API_ERROR,
                      QStringLiteral("Unexpected error parsing DNS profile response.  The JSON "
                                     "document is null or an invalid type."));

        const QJsonObject root = document.object();
        // Only the JSON value true counts: a string "true" is a failure.
        if (root.value(QStringLiteral("success")) != QJsonValue(true)) {
            const QJsonObject error = DnsManager::parseError(root);
            const QJsonValue messageValue = error.value(QStringLiteral("message"));
            const QString message = messageValue.toString();
            // Without a text of its own (null, a number, an array, blank) the failure shows the
            // general text rather than an empty one.
            if (!messageValue.isString() || message.trimmed().isEmpty())
                throw vn_exception(VN_SUCCESS);
            if (message.compare(QStringLiteral("invalid configuration code"),
                                Qt::CaseInsensitive) == 0)
                throw vn_exception(VN_INVALID_RESOLVER_ID, message);
            throw vn_exception(VN_SERVER_MESSAGE, message);
        }

        const QJsonValue bodyValue = root.value(QStringLiteral("body"));
        if (!bodyValue.isObject())
            failParse(VN_SERVER_API_ERROR,
                      QStringLiteral("Unexpected error parsing DNS profile response.  The 'body' "
                                     "object is missing or incorrectly formatted."));
        const QJsonObject profile = bodyValue.toObject();

        const QJsonValue resolverValue = profile.value(QStringLiteral("resolver"));
        if (!resolverValue.isObject())
            failParse(VN_SERVER_API_ERROR,
                      QStringLiteral("Unexpected error parsing DNS profile response.  The "
                                     "'resolver' object is missing or incorrectly formatted."));
        resolver = resolverValue.toObject();

        const QString typeKey = QStringLiteral("type");
        if (profile.contains(typeKey)) {
            isFreeResolver = profile.value(typeKey)
                                 .toString(QStringLiteral("pro"))
                                 .compare(QStringLiteral("free"), Qt::CaseInsensitive) == 0;
        } else {
            qWarning().noquote() << "Unexpected error parsing DNS profile response.  The 'type' "
                                    "string is missing.";
        }

        if (CommandLineOptions::verbose) {
            QJsonDocument shown = document;
            if (resolver.contains(kPinKey)) {
                QJsonObject maskedResolver = resolver;
                maskedResolver.insert(kPinKey, QStringLiteral("****"));
                QJsonObject maskedProfile = profile;
                maskedProfile.insert(QStringLiteral("resolver"), maskedResolver);
                shown = QJsonDocument(maskedProfile);
            }
            qInfo().noquote() << apiBodyForLog(shown.toJson(QJsonDocument::Compact));
        }
    } catch (const vn_exception&) {
        qCritical() << apiBodyForLog(body);
        throw;
    }
}

QJsonObject DnsManager::parseError(const QJsonObject& root)
{
    const QJsonValue error = root.value(QStringLiteral("error"));
    if (error.isObject()) {
        const QJsonObject object = error.toObject();
        if (object.contains(QStringLiteral("message")) && object.contains(QStringLiteral("code")))
            return object;
    }
    return QJsonObject {{QStringLiteral("message"),
                         QStringLiteral("The 'error' object is missing or incorrectly formatted")},
                        {QStringLiteral("code"), 0}};
}

void DnsManager::checkUserConfiguredDns(quint64 generation)
{
    const QUrl url(CommandLineOptions::dev ? ServiceEndpoints::verifyDevUrl()
                                           : ServiceEndpoints::verifyUrl(),
                   QUrl::TolerantMode);
    QNetworkRequest request(url);
    request.setTransferTimeout(ServiceEndpoints::transferTimeout(30000));
    request.setSslConfiguration(serviceTlsConfiguration());

    qInfo() << "Checking with" << url.toString() << "for user-configured DNS setup";
    QNetworkReply* reply = networkAccessManager.get(request);
    // Only the network outcome counts: a large answer runs to its end, unkept.
    ReplyBounds::attach(reply, ServiceEndpoints::transferTimeout(30000),
                        ReplyBounds::Overflow::Skip);
    reply->setProperty(kGenerationProperty, generation);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply] { onVerifyBrevaneUrlFinished(reply); });
}

void DnsManager::onVerifyBrevaneUrlFinished(QNetworkReply* reply)
{
    const QByteArray body = takeBody(reply, this);
    if (!body.isEmpty())
        qInfo() << loggedBody(body, reply);

    DnsState found = kError;
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError) {
        found = kConfiguredByUser;
    } else if (error == QNetworkReply::HostNotFoundError) {
        found = kNotConfigured;
    } else {
        qCritical() << "User-configured DNS check failed:" << error << reply->errorString();
    }

    const quint64 generation = reply->property(kGenerationProperty).toULongLong();
    if (generation != settledGeneration) {
        qInfo() << "DnsManager - a configuration or restore settled the state during the "
                   "user-configured DNS check; keeping state"
                << int(reportableState());
        emit isConfiguredResult(reportableState());
        return;
    }
    dnsState = found;
    emit isConfiguredResult(dnsState);
}

} // namespace tarvo
