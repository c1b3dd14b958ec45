// A stand-in for the Engine object that the interface reaches as VnEngine: the same slots and
// signals, with answers that a test sets. Tests emit the signals by calling them from QML. The
// settings file is a real INI file in a private folder.
#pragma once

#include "monospacedfont.h"

#include <QDir>
#include <QFont>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QString>
#include <QUrl>
#include <QVariant>

class FakeEngine : public QObject
{
    Q_OBJECT
    // Answers of the slots of the same meaning.
    Q_PROPERTY(bool shiftKeyDown MEMBER m_shiftKeyDown NOTIFY answersChanged)
    Q_PROPERTY(bool configured MEMBER m_configured NOTIFY answersChanged)
    Q_PROPERTY(bool configuredByApp MEMBER m_configuredByApp NOTIFY answersChanged)
    Q_PROPERTY(QString resolverIdAnswer MEMBER m_resolverId NOTIFY answersChanged)
    Q_PROPERTY(bool updateAvailable MEMBER m_updateAvailable NOTIFY answersChanged)
    Q_PROPERTY(bool devBuildInstalled MEMBER m_devBuildInstalled NOTIFY answersChanged)
    // How often the start-up state query was asked for.
    Q_PROPERTY(int stateQueries MEMBER m_stateQueries NOTIFY answersChanged)

public:
    explicit FakeEngine(const QString& settingsPath, QObject* parent = nullptr)
        : QObject(parent), m_settingsPath(settingsPath)
    { }

    // Makes a new FakeEngine the engine's VnEngine (owned by the engine) and registers the module
    // that the screens import for the Engine type, as the utility's start-up does.
    static FakeEngine* install(QQmlEngine* engine, const QString& settingsPath)
    {
        static const bool registered = [] {
            qmlRegisterUncreatableType<FakeEngine>("com.brevane.fynu", 1, 0, "Engine",
                                                   QStringLiteral("VnEngine is the one object"));
            return true;
        }();
        Q_UNUSED(registered);
        auto* fake = new FakeEngine(settingsPath, engine);
        engine->rootContext()->setContextProperty(QStringLiteral("VnEngine"), fake);
        return fake;
    }

    // Test helpers on the settings file, as the utility's own accessors see it.
    Q_INVOKABLE QVariant storedValue(const QString& key) const
    {
        return QSettings(m_settingsPath, QSettings::IniFormat).value(key);
    }
    Q_INVOKABLE void store(const QString& key, const QVariant& value)
    {
        QSettings settings(m_settingsPath, QSettings::IniFormat);
        settings.setValue(key, value);
    }
    Q_INVOKABLE void clearSettings()
    {
        QSettings settings(m_settingsPath, QSettings::IniFormat);
        settings.clear();
    }
    Q_INVOKABLE void reset()
    {
        m_shiftKeyDown = m_configured = m_configuredByApp = false;
        m_updateAvailable = m_devBuildInstalled = false;
        m_resolverId.clear();
        m_stateQueries = 0;
        emit answersChanged();
    }

public slots:
    QString appVersion() { return QStringLiteral("1.5.1.1"); }
    QUrl settingsFilename() { return QUrl::fromLocalFile(m_settingsPath); }
    QString settingsFilePath() { return m_settingsPath; }
    QString clientName() { return QString(); }
    QString resolverId() { return m_resolverId; }
    bool isNativeMode() { return false; }
    void configureDns(const QString&, const QString&) { }
    void cancelConfigureDns() { }
    void dnsConfiguredQuery()
    {
        ++m_stateQueries;
        emit answersChanged();
    }
    void restoreDns(const QString&) { }
    void restoreDns() { }
    void loadAppLog(bool) { }
    void loadPrevAppLog(bool) { }
    void loadTarvoLog(bool) { }
    void loadPrevTarvoLog(bool) { }
    bool isConfigured() { return m_configured; }
    bool isConfiguredByApp() { return m_configuredByApp; }
    bool isTarvoDevBuildInstalled() { return m_devBuildInstalled; }
    bool isTarvoUpdateAvailable() { return m_updateAvailable; }
    bool isNativeModeSupported() { return false; }
    bool loadLanguage(const QString&) { return true; }
    bool isShiftKeyDown() { return m_shiftKeyDown; }
    // The utility's own choice: the log viewer looks as it does in the utility.
    QFont monospacedFont(const QString& family, int pixelSize)
    {
        return tarvo::monospacedFont(family, pixelSize);
    }
    bool launchAtStartup(bool) { return true; }
    bool isLaunchedAtStartup() { return false; }
    bool isLaunchAtStartupConfiguredInOS() { return false; }
    bool isLaunchAtStartupSupported() { return false; }
    void hideFromDock() { }
    void showInDock() { }
    void exportLogs(const QUrl&) { }

signals:
    void answersChanged();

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

private:
    QString m_settingsPath;
    bool m_shiftKeyDown = false;
    bool m_configured = false;
    bool m_configuredByApp = false;
    QString m_resolverId;
    bool m_updateAvailable = false;
    bool m_devBuildInstalled = false;
    int m_stateQueries = 0;
};
