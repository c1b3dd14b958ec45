/*
 * Implements Engine, the object QML calls. Most slots pass straight to DnsManager, SettingsStore
 * or free helpers. The rest runs two watches that DNS outcomes switch on and off. The first
 * isConfiguredResult after start-up goes to onIsDnsConfiguredResult, which disconnects itself and
 * starts either the configuration monitor or the clipboard watch. restoreDns stops the monitor,
 * and a restore that does not happen starts it again.
 */
#include "engine.h"

#include "commandlineoptions.h"
#include "languagecontroller.h"
#include "monospacedfont.h"
#include "settingsstore.h"
#include "utilities.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>

namespace tarvo {

namespace {

// Both app modes and user configuration count as configured; kNone, kNotConfigured and kError do
// not.
bool isConfiguredState(int state)
{
    return state == kConfiguredByApp || state == kConfiguredByAppNativeMode ||
        state == kConfiguredByUser;
}

} // namespace

// The members are children too, so that the object tree shows everything under way.
Engine::Engine(QObject* parent)
    : QObject(parent), dnsManager(this), logWatcher(this), monitorTimer(this)
{
    registerDnsStateMetaType();
}

Engine::~Engine() = default;

void Engine::init()
{
    connect(&dnsManager, &DnsManager::dnsConfigured, this, &Engine::onDnsConfigured);
    connect(&dnsManager, &DnsManager::dnsConfigureError, this, &Engine::dnsConfigureError);
    connect(&dnsManager, &DnsManager::invalidResolverId, this, &Engine::invalidResolverId);
    connect(&dnsManager, &DnsManager::isConfiguredResult, this, &Engine::onIsDnsConfiguredResult);
    connect(&dnsManager, &DnsManager::dnsRestored, this, &Engine::onDnsRestored);
    // A restore that did not happen: the monitor goes back on before the answer is relayed.
    connect(&dnsManager, &DnsManager::dnsRestoreError, this, [this](const QString& error) {
        resumeMonitorAfterRestore();
        emit dnsRestoreError(error);
    });
    connect(&dnsManager, &DnsManager::pinRequired, this, [this] {
        resumeMonitorAfterRestore();
        emit pinRequired();
    });

    LanguageController languageController;
    selectStartupLanguage(languageController);

    // Single-shot: the timer only starts a check, and the next wait is started by the answer's
    // handler. A slow answer therefore delays the next check instead of letting checks stack up.
    monitorTimer.setInterval(30000);
    monitorTimer.setSingleShot(true);

    SettingsStore::migrate();
}

QString Engine::appVersion()
{
    return QCoreApplication::applicationVersion();
}

QUrl Engine::settingsFilename()
{
    return QUrl::fromLocalFile(SettingsStore::filePath());
}

QString Engine::settingsFilePath()
{
    return SettingsStore::filePath();
}

QString Engine::clientName()
{
    return SettingsStore::clientName();
}

QString Engine::resolverId()
{
    QString installed = dnsManager.tarvoManager().installedResolverId();
    // A service command line can be edited outside the utility: an ID that is not valid never
    // replaces a stored one.
    if (!isValidResolverId(installed))
        installed.clear();
    if (installed.isEmpty())
        return SettingsStore::resolverId();

    const QString stored = SettingsStore::resolverId();
    // An installed ID that differs from the stored one only in letter case returns the stored
    // spelling without a write. No stored ID, or any other difference, writes the installed ID to
    // settings and returns it.
    if (stored.isEmpty() || stored.compare(installed, Qt::CaseInsensitive) != 0) {
        qInfo() << "Using tarvo resolver ID:" << installed;
        SettingsStore::setResolverId(installed);
        return installed;
    }
    return stored;
}

bool Engine::isNativeMode()
{
    // A stored mode of 1 is native; any other value reads as not native.
    return SettingsStore::mode() == 1;
}

void Engine::configureDns(const QString& resolverId, const QString& clientName)
{
    dnsManager.configureDns(resolverId, clientName);
}

void Engine::cancelConfigureDns()
{
    dnsManager.cancelConfigureDns();
}

void Engine::dnsConfiguredQuery()
{
    dnsManager.isConfigured();
}

void Engine::restoreDns(const QString& pin)
{
    // The monitor stops first, so its own query cannot report the coming kNotConfigured as an
    // unexpected restore. The resolver ID read here may also update settings.
    monitorConfigurationState(false);
    dnsManager.restore(resolverId(), pin);
}

void Engine::restoreDns()
{
    restoreDns(QString());
}

bool Engine::isConfigured()
{
    return isConfiguredState(dnsManager.state());
}

bool Engine::isConfiguredByApp()
{
    const DnsState state = dnsManager.state();
    return state == kConfiguredByApp || state == kConfiguredByAppNativeMode;
}

bool Engine::isTarvoDevBuildInstalled()
{
    // Any state but kConfiguredByApp answers false without asking the manager.
    if (dnsManager.state() != kConfiguredByApp)
        return false;
    return dnsManager.isTarvoDevBuildInstalled();
}

bool Engine::isTarvoUpdateAvailable()
{
    if (dnsManager.state() != kConfiguredByApp)
        return false;
    return dnsManager.isTarvoUpdateAvailable();
}

bool Engine::isNativeModeSupported()
{
    return false;
}

bool Engine::loadLanguage(const QString& language)
{
    LanguageController languageController;
    // languageChanged is emitted only on success; Application connects it to the QML engine's
    // retranslate.
    const bool loaded = languageController.loadLanguage(language);
    if (loaded)
        emit languageChanged();
    return loaded;
}

bool Engine::isShiftKeyDown()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

QFont Engine::monospacedFont(const QString& family, int pixelSize)
{
    return tarvo::monospacedFont(family, pixelSize);
}

bool Engine::launchAtStartup(bool launch)
{
    return tarvo::launchAtStartup(launch);
}

bool Engine::isLaunchedAtStartup()
{
    return CommandLineOptions::launchedAtStartup;
}

bool Engine::isLaunchAtStartupConfiguredInOS()
{
    return tarvo::isLaunchAtStartupConfiguredInOS();
}

bool Engine::isLaunchAtStartupSupported()
{
    return true;
}

void Engine::hideFromDock() { }

void Engine::showInDock() { }

void Engine::onIsDnsConfiguredResult(tarvo::DnsState result)
{
    // Only the first answer after start-up comes here; later ones reach the monitor alone.
    disconnect(&dnsManager, &DnsManager::isConfiguredResult, this,
               &Engine::onIsDnsConfiguredResult);

    switch (result) {
    case kConfiguredByApp:
    case kConfiguredByAppNativeMode:
    case kConfiguredByUser: {
        emit dnsConfiguredQueryResponse(true);
        monitorConfigurationState(true);
        const char* by = result == kConfiguredByApp ? "app in managed mode"
            : result == kConfiguredByAppNativeMode  ? "app in native mode"
                                                    : "user";
        qInfo().noquote() << "DNS is configured by the" << by;
        break;
    }
    // The clipboard watch starts before the answer is emitted, and no state monitor is started for
    // an unconfigured system.
    case kNotConfigured:
        monitorClipboard(true);
        emit dnsConfiguredQueryResponse(false);
        break;
    // kError, kNone or any other value starts neither watch; the interface gets a translated error
    // instead.
    default:
        emit dnsConfiguredQueryError(
            QCoreApplication::translate("tarvo::Engine",
                                        "An unexpected error occurred while checking the DNS "
                                        "configuration state. Please see the log for details."));
        break;
    }
}

void Engine::onDnsConfigured()
{
    monitorClipboard(false);
    monitorConfigurationState(true);
    emit dnsConfigured();
}

void Engine::onDnsRestored()
{
    monitorClipboard(true);
    emit dnsRestored();
}

void Engine::monitorConfigurationState(bool on)
{
    if (on) {
        // Switching on does nothing unless the manager's current state counts as configured.
        if (!isConfigured())
            return;
        // Unique connections: switching on again only restarts the wait.
        connect(&dnsManager, &DnsManager::isConfiguredResult, this,
                &Engine::onMonitorConfigurationStateResult, Qt::UniqueConnection);
        connect(&monitorTimer, &QTimer::timeout, this, &Engine::onMonitorConfigurationStateTimeout,
                Qt::UniqueConnection);
        monitorTimer.start();
    } else {
        // Dropping the connections means an answer already on its way reaches no monitor handler.
        disconnect(&dnsManager, &DnsManager::isConfiguredResult, this,
                   &Engine::onMonitorConfigurationStateResult);
        disconnect(&monitorTimer, &QTimer::timeout, this,
                   &Engine::onMonitorConfigurationStateTimeout);
        monitorTimer.stop();
    }
}

void Engine::resumeMonitorAfterRestore()
{
    // kNone is taken as a query still pending, so the handlers are reconnected without starting
    // the timer. The result handler re-arms it for a configured state or kError.
    if (dnsManager.state() == kNone) {
        // A monitor check was under way when the restore was asked for: its answer decides
        // whether the monitor goes on.
        connect(&dnsManager, &DnsManager::isConfiguredResult, this,
                &Engine::onMonitorConfigurationStateResult, Qt::UniqueConnection);
        connect(&monitorTimer, &QTimer::timeout, this, &Engine::onMonitorConfigurationStateTimeout,
                Qt::UniqueConnection);
        return;
    }
    monitorConfigurationState(true);
}

void Engine::onMonitorConfigurationStateTimeout()
{
    qDebug() << "Checking DNS configuration status";
    // The state before the query is kept, so a kNotConfigured answer can tell which kind of
    // configuration vanished.
    previousState = dnsManager.state();
    dnsManager.isConfigured();
}

void Engine::onMonitorConfigurationStateResult(tarvo::DnsState result)
{
    switch (result) {
    // kError is handled like a configured answer: the timer is re-armed and the check repeats
    // after another 30 s, without an alarm.
    case kError:
    case kConfiguredByApp:
    case kConfiguredByAppNativeMode:
    case kConfiguredByUser:
        monitorTimer.start();
        break;
    case kNotConfigured: {
        qWarning() << "DNS was unexpectedly restored outside of the app.";
        monitorConfigurationState(false);
        monitorClipboard(true);
        QString message;
        // For example, previousState kConfiguredByUser gives the user-mode text. A previousState
        // outside the three configured values leaves the message empty, so nothing is emitted,
        // though the monitor and clipboard watch were already switched.
        if (previousState == kConfiguredByApp)
            message = QCoreApplication::translate(
                "tarvo::Engine", "The DNS manager utility has unexpectedly stopped.");
        else if (previousState == kConfiguredByAppNativeMode)
            message = QCoreApplication::translate(
                "tarvo::Engine", "The native mode DNS profile has been unexpectedly removed.");
        else if (previousState == kConfiguredByUser)
            message = QCoreApplication::translate(
                "tarvo::Engine", "User-mode DNS configuration has been removed by the user.");
        if (!message.isEmpty())
            emit dnsUnexpectedlyRestored(message);
        break;
    }
    case kNone:
    default:
        qCritical() << "!! Error in the DnsManager logic as we should never receive a DNS state "
                       "of kNone !!";
        break;
    }
}

void Engine::monitorClipboard(bool on)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // UniqueConnection keeps a repeated switch-on from doubling the handler.
    if (on)
        connect(clipboard, &QClipboard::dataChanged, this, &Engine::onClipboardDataChanged,
                Qt::UniqueConnection);
    else
        disconnect(clipboard, &QClipboard::dataChanged, this, &Engine::onClipboardDataChanged);
}

void Engine::onClipboardDataChanged()
{
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    // Only text that passes isValidResolverId is forwarded, so QML is offered nothing else from
    // the clipboard.
    if (isValidResolverId(text))
        emit clipboardDataChanged(text);
}

} // namespace tarvo
