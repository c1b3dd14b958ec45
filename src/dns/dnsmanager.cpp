#include "dnsmanager.h"

#include "legacy/legacyappsupport.h"
#include "servicetls.h"
#include "settingsstore.h"
#include "utilities.h"
#include "vnerror.h"

#include <QDebug>
#include <QNetworkReply>
#include <QtConcurrent/QtConcurrentRun>

namespace tarvo {

namespace {

constexpr int kProfileTimeoutMs = 30000;
constexpr int kPinCheckTimeoutMs = 10000;

} // namespace

void registerDnsStateMetaType()
{
    qRegisterMetaType<tarvo::DnsState>("tarvo::DnsState");
}

// The network access manager and the watchers are children too, so that the object tree shows
// everything the manager has under way.
DnsManager::DnsManager(QObject* parent)
    : QObject(parent), networkAccessManager(this), stateQueryWatcher(this), tarvoTaskWatcher(this),
      nativeRestoreWatcher(this), clientNameWatcher(this)
{
    registerDnsStateMetaType();
    clientNameWriter.setMaxThreadCount(1);
}

DnsManager::~DnsManager()
{
    // No handler may run on a half-destroyed manager, and the pool tasks use the daemon
    // member, so it has to outlive them.
    const auto replies = networkAccessManager.findChildren<QNetworkReply*>();
    for (QNetworkReply* reply : replies)
        reply->disconnect(this);
    stateQueryWatcher.disconnect(this);
    tarvoTaskWatcher.disconnect(this);
    nativeRestoreWatcher.disconnect(this);
    clientNameWatcher.disconnect(this);
    stateQueryWatcher.waitForFinished();
    tarvoTaskWatcher.waitForFinished();
    nativeRestoreWatcher.waitForFinished();
    // A name given to a request is written also when the manager goes first.
    startClientNameWrite();
    clientNameWriter.waitForDone();
}

DnsState DnsManager::state() const
{
    return dnsState;
}

TarvoManager& DnsManager::tarvoManager()
{
    return daemon;
}

bool DnsManager::isTarvoDevBuildInstalled()
{
    return daemon.isTarvoDevBuildInstalled();
}

bool DnsManager::isTarvoUpdateAvailable()
{
    return daemon.isTarvoUpdateAvailable();
}

void DnsManager::setSettledState(DnsState newState)
{
    dnsState = newState;
    settledState = newState;
    ++settledGeneration;
}

DnsState DnsManager::reportableState() const
{
    // A newer state query may have set kNone meanwhile; it answers for itself.
    return dnsState != kNone ? dnsState : settledState;
}

// ------------------------------------------------------------------------ configuration

void DnsManager::configureDns(const QString& givenResolverId, const QString& clientName)
{
    resolverId = givenResolverId;
    startClientNameWrite(); // an earlier request's, should it still wait
    clientNameToWrite = clientName;
    clientNameWritePending = true;
    // Started once the caller's event is done: the interface reads the stored mode right after
    // this call, and a read would wait for a write under way on the same file.
    QMetaObject::invokeMethod(this, &DnsManager::startClientNameWrite, Qt::QueuedConnection);
    // What the user typed counts for this configuration even when the settings file refused
    // it (setClientName has warned then). The service and the daemon get the same, cleaned
    // name.
    requestClientName = clientNameFromHostName(SettingsStore::clientNameOrFallback(clientName));

    QNetworkReply* reply = requestDnsProfile(kProfileTimeoutMs);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply] { onRequestDnsProfileFinished(reply); });
}

// A settings write takes a lock file, a temporary file, a flush to disk and a rename: on a busy
// disk that holds the window for tens, at times over a hundred, milliseconds. The client name is
// therefore written on a thread of its own while the profile request is under way, and the
// request's answer waits for the write (without holding the window), so whoever reads the file
// after an answer finds the name there.
void DnsManager::startClientNameWrite()
{
    if (!clientNameWritePending)
        return;
    clientNameWritePending = false;
    const QString name = clientNameToWrite;
    clientNameWrite = QtConcurrent::run(&clientNameWriter, [name] {
        try {
            SettingsStore::setClientName(name);
        } catch (...) {
            qCritical() << "DnsManager - saving the client name failed unexpectedly";
        }
    });
}

void DnsManager::cancelConfigureDns()
{
    // Nothing is stopped: the request or task under way answers as usual.
}

void DnsManager::configureDns()
{
    // A native-mode configuration is only ever left over from an earlier version; the
    // interface shows its install hint and the request has no further effect.
    if (SettingsStore::mode() == 1)
        return;

    const QString id = resolverId;
    const QString name = isFreeResolver ? QString() : requestClientName;
    connect(&tarvoTaskWatcher, &QFutureWatcherBase::finished, this, &DnsManager::onStartFinished);
    tarvoTaskWatcher.setFuture(QtConcurrent::run([this, id, name]() -> VN_ERROR_CODE {
        VN_ERROR_CODE code = VN_START_FAILED;
        try {
            code = daemon.start(id, name);
        } catch (...) {
            qCritical() << "DnsManager - the start task failed unexpectedly";
            return VN_START_FAILED;
        }
        // Saved here rather than in the completion handler, so that the settings write does not
        // hold up the window; the code reaches the GUI thread only afterwards, so the ID is
        // stored before dnsConfigured as before.
        if (code == VN_SUCCESS) {
            try {
                SettingsStore::setResolverId(id);
            } catch (...) {
                qCritical() << "DnsManager - saving the resolver ID failed unexpectedly";
            }
        }
        return code;
    }));
}

void DnsManager::onStartFinished()
{
    tarvoTaskWatcher.disconnect(this);
    const VN_ERROR_CODE code = tarvoTaskWatcher.result();
    if (code == VN_SUCCESS) {
        // The start task has saved the resolver ID.
        setSettledState(kConfiguredByApp);
        emit dnsConfigured();
    } else {
        setSettledState(kError);
        emit dnsConfigureError(errorText(code));
    }
}

// ------------------------------------------------------------------------ state query

void DnsManager::isConfigured()
{
    dnsState = kNone;
    queryGeneration = settledGeneration;
    stateQueryWatcher.disconnect(this);
    connect(&stateQueryWatcher, &QFutureWatcherBase::finished, this,
            &DnsManager::onStateQueryFinished);
    stateQueryWatcher.setFuture(QtConcurrent::run([this] {
        const DnsState state = isConfiguredByApp();
        // Not configured, the check with the service follows at once. Its TLS set-up (Qt's TLS
        // backend and the system's authorities, loaded once) is made here, off the GUI thread.
        if (state == kNone)
            serviceTlsConfiguration();
        return state;
    }));
}

DnsState DnsManager::isConfiguredByApp()
{
    try {
        const std::optional<bool> running = daemon.isServiceRunning();
        if (!running)
            return kError;
        if (*running)
            return kConfiguredByApp;
        if (SettingsStore::isNativeModeConfigured())
            return kConfiguredByAppNativeMode;
        return kNone;
    } catch (...) {
        qCritical() << "DnsManager::isConfiguredByApp failed unexpectedly";
        return kError;
    }
}

void DnsManager::onStateQueryFinished()
{
    stateQueryWatcher.disconnect(this);
    const DnsState found = stateQueryWatcher.result();
    if (queryGeneration != settledGeneration) {
        qInfo() << "DnsManager - a configuration or restore settled the state during the state"
                   " query; keeping state"
                << int(reportableState());
        emit isConfiguredResult(reportableState());
        return;
    }
    dnsState = found;
    if (found != kNone)
        emit isConfiguredResult(dnsState);
    else
        checkUserConfiguredDns(queryGeneration);
}

// ------------------------------------------------------------------------ restore

void DnsManager::restore(const QString& givenResolverId, const QString& pin)
{
    switch (dnsState) {
    case kConfiguredByAppNativeMode:
        restoreFromNativeMode();
        return;
    case kConfiguredByApp: {
        if (!givenResolverId.isEmpty())
            resolverId = givenResolverId;
        if (!pin.isEmpty() || resolverId.isEmpty()) {
            stopTarvo(pin);
            return;
        }
        requestClientName = clientNameFromHostName(SettingsStore::clientName());
        QNetworkReply* reply = requestDnsProfile(kPinCheckTimeoutMs);
        connect(reply, &QNetworkReply::finished, this,
                [this, reply] { onCheckIfPinRequired(reply); });
        return;
    }
    default:
        qCritical() << "**Logic Error** DnsManager::restore invoked for invalid DNS state"
                    << int(dnsState);
        emit dnsRestoreError(errorText(VN_SUCCESS));
        return;
    }
}

void DnsManager::stopTarvo(const QString& pin)
{
    const QString pinCopy = pin;
    connect(&tarvoTaskWatcher, &QFutureWatcherBase::finished, this, &DnsManager::onStopFinished);
    tarvoTaskWatcher.setFuture(QtConcurrent::run([this, pinCopy]() -> VN_ERROR_CODE {
        try {
            return daemon.stop(pinCopy);
        } catch (...) {
            qCritical() << "DnsManager - the stop task failed unexpectedly";
            return VN_STOP_FAILED;
        }
    }));
}

void DnsManager::onStopFinished()
{
    tarvoTaskWatcher.disconnect(this);
    const VN_ERROR_CODE code = tarvoTaskWatcher.result();
    if (code == VN_SUCCESS) {
        setSettledState(kNotConfigured);
        emit dnsRestored();
    } else if (code == VN_PIN_REQUIRED) {
        emit pinRequired();
    } else {
        // The state stays, so that the user can try again.
        emit dnsRestoreError(errorText(code));
    }
}

void DnsManager::restoreFromNativeMode()
{
    connect(&nativeRestoreWatcher, &QFutureWatcherBase::finished, this,
            &DnsManager::onNativeRestoreFinished);
    nativeRestoreWatcher.setFuture(QtConcurrent::run([]() -> bool {
        try {
            return LegacyAppSupport::restoreDnsConfiguration();
        } catch (...) {
            qCritical() << "DnsManager - the native restore task failed unexpectedly";
            return false;
        }
    }));
}

void DnsManager::onNativeRestoreFinished()
{
    nativeRestoreWatcher.disconnect(this);
    if (nativeRestoreWatcher.result()) {
        setSettledState(kNotConfigured);
        emit dnsRestored();
    } else {
        setSettledState(kError);
        emit dnsRestoreError(errorText(VN_SUCCESS));
    }
}

} // namespace tarvo
