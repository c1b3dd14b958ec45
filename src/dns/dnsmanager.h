// The DNS configuration state and the three user-facing flows: configure (profile request,
// then the daemon start), state query (daemon service, native mode, IP verification) and
// restore (daemon stop with an optional deactivation PIN, or the native-mode restore).
// Everything here runs on the GUI thread; long operations run as pool tasks whose single
// result comes back through a watcher. Every request is answered by exactly one signal.
#pragma once

#include <QByteArray>
#include <QFuture>
#include <QFutureWatcher>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include "dnsstate.h"
#include "tarvomanager.h"

class QNetworkReply;

namespace tarvo {

class DnsManager : public QObject
{
    Q_OBJECT
public:
    explicit DnsManager(QObject* parent = nullptr);
    ~DnsManager() override;

    // Answered by dnsConfigured, dnsConfigureError or invalidResolverId; by nothing when the
    // stored mode is 1 and the profile was valid.
    void configureDns(const QString& resolverId, const QString& clientName);
    // The interface stops waiting; whatever is under way runs to its end and answers as usual.
    void cancelConfigureDns();
    // Starts the state query; answered by isConfiguredResult.
    void isConfigured();
    // Answered by dnsRestored, pinRequired or dnsRestoreError. An empty PIN means none.
    void restore(const QString& resolverId, const QString& pin);

    DnsState state() const;
    TarvoManager& tarvoManager();
    bool isTarvoDevBuildInstalled();
    bool isTarvoUpdateAvailable();

signals:
    void isConfiguredResult(tarvo::DnsState result);
    void dnsConfigured();
    void dnsConfigureError(const QString& error);
    void dnsRestored();
    void dnsRestoreError(const QString& error);
    void invalidResolverId();
    void pinRequired();

private slots:
    // The state query's pool-side work.
    tarvo::DnsState isConfiguredByApp();
    void onCheckIfPinRequired(QNetworkReply* reply);
    void onRequestDnsProfileFinished(QNetworkReply* reply);
    void onVerifyBrevaneUrlFinished(QNetworkReply* reply);

private:
    void configureDns();
    // The client name of a configuration request is written on a thread of its own (see the
    // .cpp).
    void startClientNameWrite();
    void stopTarvo(const QString& pin);
    void restoreFromNativeMode();

    // The network half (dnsmanager_api.cpp).
    QNetworkReply* requestDnsProfile(int transferTimeout);
    void parseDnsProfile(const QByteArray& body);
    static QJsonObject parseError(const QJsonObject& root);
    // `generation`: the settled generation the state query started from.
    void checkUserConfiguredDns(quint64 generation);

    // Completion handlers of the pool tasks.
    void onStateQueryFinished();
    void onStartFinished();
    void onStopFinished();
    void onNativeRestoreFinished();

    // Changes the state as the result of a configuration or restore: answers of state queries
    // sent before this moment no longer decide the state.
    void setSettledState(DnsState newState);
    // What a state query overtaken by a configuration or restore reports instead of its own
    // finding.
    DnsState reportableState() const;

    DnsState dnsState = kNone;
    TarvoManager daemon;
    QNetworkAccessManager networkAccessManager;
    QFutureWatcher<DnsState> stateQueryWatcher;
    QFutureWatcher<VN_ERROR_CODE> tarvoTaskWatcher;
    QFutureWatcher<bool> nativeRestoreWatcher;
    QString resolverId;
    // The client name of the profile request under way and of the daemon start after it.
    QString requestClientName;
    // The name still to be written, and the last write started. One thread, so the writes
    // keep their order.
    QString clientNameToWrite;
    bool clientNameWritePending = false;
    QThreadPool clientNameWriter;
    QFuture<void> clientNameWrite;
    QFutureWatcher<void> clientNameWatcher;
    // Profile answers that came before the write of their client name was done.
    QList<QNetworkReply*> repliesAwaitingClientName;
    QJsonObject resolver;
    bool isFreeResolver = false;

    // Bumped whenever a configuration or restore settles the state; a state query remembers
    // the value it started with.
    DnsState settledState = kNone;
    quint64 settledGeneration = 0;
    quint64 queryGeneration = 0;
};

} // namespace tarvo
