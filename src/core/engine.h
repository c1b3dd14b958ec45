// The one object through which the QML interface reaches the logic: slots that QML calls,
// signals that QML handles in Connections blocks, no properties. It relays the DNS manager's
// outcomes, runs the state monitor that notices a configuration disappearing outside the
// utility, and watches the clipboard for resolver IDs while DNS is not configured.
#pragma once

#include <QFont>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include "dnsmanager.h"
#include "dnsstate.h"

namespace tarvo {

class EngineTestAccess;

class Engine : public QObject
{
    Q_OBJECT
public:
    explicit Engine(QObject* parent = nullptr);
    ~Engine() override;

    // Wires the manager, picks the start-up language, arms the monitor timer and migrates an
    // old settings file. Call once before the interface uses the object.
    void init();

    // The pool task of the log viewer: the log at `path` as plain text.
    static QString readLogFile(const QString& path, bool errorsOnly);

public slots:
    QString appVersion();
    QUrl settingsFilename();
    // The same file as a plain path, for QML Settings types that take a file name.
    QString settingsFilePath();
    QString clientName();
    QString resolverId();
    bool isNativeMode();
    void configureDns(const QString& resolverId, const QString& clientName);
    void cancelConfigureDns();
    void dnsConfiguredQuery();
    void restoreDns(const QString& pin);
    void restoreDns();
    void loadAppLog(bool errorsOnly);
    void loadPrevAppLog(bool errorsOnly);
    void loadTarvoLog(bool errorsOnly);
    void loadPrevTarvoLog(bool errorsOnly);
    bool isConfigured();
    bool isConfiguredByApp();
    bool isTarvoDevBuildInstalled();
    bool isTarvoUpdateAvailable();
    bool isNativeModeSupported();
    bool loadLanguage(const QString& language);
    bool isShiftKeyDown();
    // The log viewer's font: see monospacedfont.h.
    QFont monospacedFont(const QString& family, int pixelSize);
    bool launchAtStartup(bool launch);
    bool isLaunchedAtStartup();
    bool isLaunchAtStartupConfiguredInOS();
    bool isLaunchAtStartupSupported();
    void hideFromDock();
    void showInDock();
    void exportLogs(const QUrl& selectedFile);

signals:
    void clipboardDataChanged(const QString& data);
    void dnsConfigured();
    void dnsConfigureError(const QString& error);
    void dnsConfiguredQueryResponse(bool configured);
    void dnsConfiguredQueryError(const QString& error);
    void dnsRestored();
    void dnsRestoreError(const QString& error);
    void dnsUnexpectedlyRestored(const QString& message);
    void invalidResolverId();
    void languageChanged();
    void logContents(const QString& contents);
    void pinRequired();

private slots:
    void onMonitorConfigurationStateTimeout();
    void onClipboardDataChanged();
    void onDnsConfigured();
    void onDnsRestored();
    void onIsDnsConfiguredResult(tarvo::DnsState result);
    void onMonitorConfigurationStateResult(tarvo::DnsState result);

private:
    friend class EngineTestAccess;

    void monitorConfigurationState(bool on);
    // restoreDns switched the monitor off; a restore that did not happen leaves DNS as it was,
    // so the monitor goes back on.
    void resumeMonitorAfterRestore();
    void monitorClipboard(bool on);
    void getLogContents(const QString& path, bool errorsOnly);

    DnsManager dnsManager;
    QFutureWatcher<QString> logWatcher;
    QTimer monitorTimer;
    // The state the last monitor query started from (a DnsState).
    int previousState = kNone;
};

} // namespace tarvo
