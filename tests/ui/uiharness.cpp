#include "uiharness.h"

#include "constants.h"
#include "engine.h"
#include "enginetestaccess.h"
#include "idle.h"
#include "logcapture.h"
#include "logger.h"
#include "serviceendpoints.h"
#include "settingsstore.h"
#include "standinmachine.h"
#include "utilities.h"
#include "windowrest.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <QThreadPool>

using namespace tarvo;
using namespace tarvo::testsupport;

namespace {

// The suite's generous wait: what is to happen happens long before it, also on a loaded machine
// or when the test process is held up.
constexpr int kLongWaitMs = 60000;

// The "/utility" answers without and with a deactivation PIN. prepareMachine uses the second when
// the scenario's "profile" is "pin".
const QByteArray kProfile = R"({"success":true,"body":{"resolver":{"name":"home"},"type":"pro"}})";
const QByteArray kProfileWithPin =
    R"({"success":true,"body":{"resolver":{"name":"home","deactivation_pin":"x"},"type":"pro"}})";

QString daemonPath()
{
    return appDirPath() + QLatin1Char('/') + kTarvoFileName;
}

// Waits for work on the global thread pool and lets its queued results run. Three rounds also
// catch a task that is started only while an earlier task's result is being handled.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(20);
    }
}

// Depth-first over visual children (childItems) only; the first match in tree order wins.
QObject* findByName(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        if (QObject* found = findByName(child, name))
            return found;
    }
    return nullptr;
}

// Matches only a visible, enabled button whose text equals `text` exactly, so a test cannot press
// a button the user could not.
QObject* findButtonIn(QQuickItem* item, const QString& text)
{
    if (!item)
        return nullptr;
    if (item->inherits("QQuickAbstractButton") && item->isVisible() && item->isEnabled() &&
        item->property("text").toString() == text)
        return item;
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        if (QObject* found = findButtonIn(child, text))
            return found;
    }
    return nullptr;
}

// Searches every QObject descendant of the window and returns the first StackView found.
QQuickItem* stackOf(QQuickWindow* window)
{
    if (!window)
        return nullptr;
    const auto items = window->findChildren<QQuickItem*>();
    for (QQuickItem* item : items) {
        if (item->inherits("QQuickStackView"))
            return item;
    }
    return nullptr;
}

} // namespace

UiHarness::UiHarness(QObject* parent) : QObject(parent) { }

// The app is stopped before the production endpoints come back, so no Engine runs against them.
UiHarness::~UiHarness()
{
    stopApp();
    ServiceEndpoints::resetForTesting();
}

bool UiHarness::startService()
{
    if (!service.start()) {
        qWarning() << "stand-in service:" << service.errorString();
        return false;
    }
    return true;
}

void UiHarness::setQmlEngine(QQmlEngine* qmlEngine)
{
    qml = qmlEngine;
}

// The old state is wiped first: the machine, the run-at-start-up entry, the settings file and the
// recorded URLs. The scenario is applied next. The journal and recorded requests are cleared last,
// so set-up traffic such as the daemon start does not count in the test's checks.
bool UiHarness::prepareMachine(const QVariantMap& scenario)
{
    resetMachine();
    tarvo::launchAtStartup(false);
    QFile::remove(SettingsStore::filePath());
    urls.clear();

    const bool pin = scenario.value(QStringLiteral("profile")).toString() == QLatin1String("pin");
    service.setAnswer(QStringLiteral("/utility"),
                      CannedAnswer::json(pin ? kProfileWithPin : kProfile));
    service.setAnswer(QStringLiteral("/ip"), CannedAnswer::json(R"({"ip":"127.0.0.1"})"));
    if (pin)
        testsupport::setKnob(QStringLiteral("daemon.pin"), QStringLiteral("4321"));

    const QString machine = scenario.value(QStringLiteral("machine")).toString();
    ServiceEndpoints::TestEndpoints endpoints;
    endpoints.serviceApiUrl = service.url(QStringLiteral("/utility")).toString();
    // An empty host fails as "host not found" at once: DNS is not pointed at the service.
    endpoints.verifyUrl = machine == QLatin1String("user")
        ? service.url(QStringLiteral("/ip")).toString()
        : QStringLiteral("http:///ip");
    // The dev verification URL behaves exactly like the normal one in every scenario.
    endpoints.verifyDevUrl = endpoints.verifyUrl;
    ServiceEndpoints::setForTesting(endpoints);

    // A "daemon" machine gets a started copy of the daemon and a saved resolver ID.
    // "daemonVariant" then replaces the file with a signed variant: version 2.0.0-dev for "dev",
    // and 2.0.0 for any other non-empty value.
    if (machine == QLatin1String("daemon")) {
        // Installed and started as the utility does it, with a resolver ID saved.
        if (!installDaemonCopy(daemonPath()))
            return false;
        if (executeCommand(daemonPath(),
                           {QStringLiteral("start"), QStringLiteral("--vn=abc123"),
                            QStringLiteral("--proto"), QStringLiteral("doh"),
                            QStringLiteral("--log"), appDirPath() + QStringLiteral("/tarvo.log")},
                           true, 90000) != 0)
            return false;
        SettingsStore::setResolverId(QStringLiteral("abc123"));
        const QString variant = scenario.value(QStringLiteral("daemonVariant")).toString();
        if (!variant.isEmpty()) {
            const QString version = variant == QLatin1String("dev") ? QStringLiteral("2.0.0-dev")
                                                                    : QStringLiteral("2.0.0");
            // The variant is written after the start, so the running daemon and the file on disk
            // differ in bytes and version.
            if (!installDaemonVariant(daemonPath(), genuinePublisher(), version))
                return false;
        }
    } else if (machine == QLatin1String("queryError")) {
        testsupport::setKnob(QStringLiteral("scm.error"), QStringLiteral("1722"));
    }

    // The utility's log, which the window's log view reads; none unless the scenario gives one.
    logFilePath.clear();
    if (scenario.contains(QStringLiteral("log"))) {
        // The log goes into the settings file's folder and replaces any earlier log. A failed open
        // or write fails the preparation.
        logFilePath = QFileInfo(SettingsStore::filePath()).absolutePath() +
            QStringLiteral("/brevane_utility.log");
        QFile file(logFilePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(scenario.value(QStringLiteral("log")).toString().toUtf8()) < 0)
            return false;
    }

    // Settings are written straight to the INI file before any Engine exists, so the app reads
    // them when it starts.
    const QVariantMap settings = scenario.value(QStringLiteral("settings")).toMap();
    if (!settings.isEmpty()) {
        QSettings file(SettingsStore::filePath(), QSettings::IniFormat);
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            file.setValue(it.key(), it.value());
    }
    // The start-up entry was switched off at the top, so a missing or false "runValue" leaves it
    // off.
    if (scenario.value(QStringLiteral("runValue")).toBool() && !tarvo::launchAtStartup(true))
        return false;
    // Each "hold" path keeps its usual answer but holds it until releaseAnswer. "/ip" gets the
    // address answer; any other path gets the profile.
    for (const QVariant& path : scenario.value(QStringLiteral("hold")).toList()) {
        CannedAnswer held = CannedAnswer::json(path.toString() == QLatin1String("/ip")
                                                   ? QByteArray(R"({"ip":"127.0.0.1"})")
                                                   : (pin ? kProfileWithPin : kProfile));
        held.mode = CannedAnswer::Mode::Hold;
        service.setAnswer(path.toString(), held);
    }
    clearJournal();
    service.clearRequests();
    return true;
}

QObject* UiHarness::startApp(const QVariantMap& scenario)
{
    // A case that starts after a failed one never runs two Engines or two windows.
    stopApp();
    if (!qml) {
        qWarning() << "startApp: no QML engine";
        return nullptr;
    }
    if (!prepareMachine(scenario)) {
        qWarning() << "startApp: the machine could not be prepared";
        return nullptr;
    }

    // The capture is made before the Engine, so messages logged during init are counted by
    // logCount.
    log = std::make_unique<LogCapture>();
    engine = std::make_unique<Engine>();
    engine->init();
    qml->rootContext()->setContextProperty(QStringLiteral("VnEngine"), engine.get());
    connect(engine.get(), &Engine::languageChanged, qml, &QQmlEngine::retranslate);

    QQmlComponent component(qml, QUrl(QStringLiteral("qrc:/qt/qml/brevane/Main.qml")));
    // This machine's desktops have no system tray; a start into the tray needs one.
    QVariantMap properties;
    // "systemTray" wins over "inTray"; with neither, Main.qml keeps its own default. For example,
    // "inTray": true alone sets isTrayAvailable to true.
    const QVariant systemTray =
        scenario.value(QStringLiteral("systemTray"), scenario.value(QStringLiteral("inTray")));
    if (systemTray.isValid())
        properties.insert(QStringLiteral("isTrayAvailable"), systemTray.toBool());
    QObject* root = component.createWithInitialProperties(properties, qml->rootContext());
    if (!root) {
        qWarning() << "startApp:" << component.errorString();
        return nullptr;
    }
    // The caller owns the created root, so a root that is not a window is deleted here.
    window = qobject_cast<QQuickWindow*>(root);
    if (!window) {
        delete root;
        qWarning() << "startApp: Main is not a window";
        return nullptr;
    }
    window->requestActivate();
    if (scenario.value(QStringLiteral("waitForAnswer"), true).toBool() == false) {
        if (!QTest::qWaitForWindowExposed(window, kLongWaitMs))
            qWarning() << "startApp: the window was not exposed";
        return window;
    }
    // Shown (a start into the tray leaves the window hidden: the settings decide that while the
    // window is made), and the first screen answered: another screen shows, or the first one's
    // error panel. Every screen has such a panel, hidden until there is an error to show.
    const auto started = [this] {
        // A visible window that is not yet exposed is not ready. A hidden window, as after a start
        // into the tray, passes this check.
        if (window->isVisible() && !window->isExposed())
            return false;
        if (currentScreenName() != QLatin1String("InitializingScreen") &&
            !currentScreenName().isEmpty())
            return true;
        const QObject* panel =
            findByName(qobject_cast<QQuickItem*>(currentScreen()), QStringLiteral("dlgError"));
        return panel && panel->property("visible").toBool();
    };
    // A time-out only warns and still returns the window, so the QML test's own checks report the
    // failure.
    if (!QTest::qWaitFor(started, kLongWaitMs))
        qWarning() << "startApp: the first screen was not answered";
    // The replace transition of the first screen change.
    if (!waitForRest(window))
        qWarning() << "startApp: the window did not come to rest";
    return window;
}

void UiHarness::stopApp()
{
    // A daemon a failed case left held would hold the Engine's end.
    clearKnob(QStringLiteral("daemon.hang"));
    if (engine)
        engine->loadLanguage(QStringLiteral("en"));
    // The window is deleted first, then its deferred deletes are flushed and pool work is settled.
    // Only then are VnEngine cleared and the Engine destroyed, so no binding or task still refers
    // to the Engine.
    delete window.data();
    window.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    if (qml)
        qml->rootContext()->setContextProperty(QStringLiteral("VnEngine"), nullptr);
    engine.reset();
    log.reset();
}

// A window root is searched from its contentItem; any other root that is not an item finds
// nothing.
QObject* UiHarness::findItem(QObject* root, const QString& objectName) const
{
    QQuickItem* item = qobject_cast<QQuickItem*>(root);
    if (!item) {
        if (auto* w = qobject_cast<QQuickWindow*>(root))
            item = w->contentItem();
    }
    return findByName(item, objectName);
}

// Unlike findItem, a window given as root is not opened up, and the search finds nothing.
QObject* UiHarness::findButton(QObject* root, const QString& text) const
{
    return findButtonIn(qobject_cast<QQuickItem*>(root), text);
}

QObject* UiHarness::currentScreen() const
{
    QQuickItem* stack = stackOf(window);
    return stack ? stack->property("currentItem").value<QObject*>() : nullptr;
}

// Gives 0 both when there is no stack and when the stack is empty.
int UiHarness::stackDepth() const
{
    QQuickItem* stack = stackOf(window);
    return stack ? stack->property("depth").toInt() : 0;
}

bool UiHarness::stackBusy() const
{
    QQuickItem* stack = stackOf(window);
    return stack && stack->property("busy").toBool();
}

bool UiHarness::windowMoving() const
{
    return testsupport::windowMoving(window);
}

bool UiHarness::windowExposed() const
{
    return window && window->isExposed();
}

// True at once when no app is running.
bool UiHarness::waitUntilIdle(const QString& heldPath) const
{
    return !engine || testsupport::waitUntilIdle(engine.get(), kLongWaitMs, heldPath);
}

QString UiHarness::currentScreenName() const
{
    QObject* screen = currentScreen();
    if (!screen)
        return QString();
    // A type made from a QML document is named after its file ("ConfigureDnsScreen_QMLTYPE_3").
    return QString::fromLatin1(screen->metaObject()->className())
        .section(QStringLiteral("_QML"), 0, 0);
}

int UiHarness::requestCount(const QString& path) const
{
    return int(service.requests(path).size());
}

// Gives one map per recorded request, built from its fully decoded query items. When a key repeats
// in a query, the last value wins.
QVariantList UiHarness::requestQueries(const QString& path) const
{
    QVariantList out;
    for (const RecordedRequest& request : service.requests(path)) {
        QVariantMap items;
        for (const auto& item : request.query.queryItems(QUrl::FullyDecoded))
            items.insert(item.first, item.second);
        out << items;
    }
    return out;
}

// A mode of "hold" or "close" changes the answer's mode; any other string keeps the mode
// CannedAnswer::json sets.
void UiHarness::setAnswer(const QString& path, const QByteArray& body, int status,
                          const QString& mode)
{
    CannedAnswer answer = CannedAnswer::json(body, status);
    if (mode == QLatin1String("hold"))
        answer.mode = CannedAnswer::Mode::Hold;
    else if (mode == QLatin1String("close"))
        answer.mode = CannedAnswer::Mode::Close;
    service.setAnswer(path, answer);
}

void UiHarness::releaseAnswer(const QString& path)
{
    service.release(path);
}

bool UiHarness::hasTarvoService() const
{
    return testsupport::hasTarvoService();
}

QStringList UiHarness::daemonRuns() const
{
    return launchParameters(kTarvoFileName);
}

// An empty value clears the knob instead of setting it to empty.
void UiHarness::setKnob(const QString& key, const QString& value)
{
    if (value.isEmpty())
        clearKnob(key);
    else
        testsupport::setKnob(key, value);
}

// Reads the system's start-up registration itself, not the settings.
bool UiHarness::runValuePresent() const
{
    return tarvo::isLaunchAtStartupConfiguredInOS();
}

void UiHarness::removeTarvoService()
{
    testsupport::removeTarvoService();
}

QVariant UiHarness::settingsValue(const QString& key) const
{
    QSettings file(SettingsStore::filePath(), QSettings::IniFormat);
    return file.value(key);
}

QString UiHarness::settingsFilePath() const
{
    return SettingsStore::filePath();
}

// Counts captured messages that contain `part`, each message at most once. Gives 0 before any app
// has started.
int UiHarness::logCount(const QString& part) const
{
    if (!log)
        return 0;
    int n = 0;
    for (const QString& text : log->texts())
        n += text.contains(part) ? 1 : 0;
    return n;
}

void UiHarness::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    // Lets the clipboard change be delivered before the QML test reads it.
    QCoreApplication::processEvents();
}

void UiHarness::elapseMonitorTimer()
{
    if (engine)
        EngineTestAccess::elapseMonitorTimer(*engine);
}

bool UiHarness::trayIconVisible() const
{
    if (!window)
        return false;
    // The window creates its tray icon when the icon is first shown.
    const QObject* icon = window->property("trayIcon").value<QObject*>();
    // The supportsMessages property tells a tray icon object apart from any other value in
    // trayIcon. A null or hidden icon counts as not visible.
    return icon && icon->metaObject()->indexOfProperty("supportsMessages") >= 0 &&
        icon->property("visible").toBool();
}

bool UiHarness::screenshotsWanted() const
{
    return !qEnvironmentVariableIsEmpty("BREVANE_SCREENSHOT_DIR");
}

// Writes $BREVANE_SCREENSHOT_DIR/<name>.png and creates the folders the name adds; for example,
// "tray/menu" with the folder /tmp/s gives /tmp/s/tray/menu.png. Gives false when the variable is
// empty, there is no window, or the grab or the save fails.
bool UiHarness::screenshot(const QString& name, QQuickWindow* of) const
{
    const QString dir = qEnvironmentVariable("BREVANE_SCREENSHOT_DIR");
    QQuickWindow* target = of ? of : window.data();
    if (dir.isEmpty() || !target)
        return false;
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QImage image = target->grabWindow();
    return !image.isNull() && image.save(path);
}
