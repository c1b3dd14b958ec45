// What the interface tests use around the real window: it starts the utility's window (Main.qml
// of the compiled-in module, with a fresh real Engine as VnEngine) on a machine prepared for
// the case, and lets the QML test cases look at the stand-in service, the stand-in machine and
// the settings file, find items by objectName and save screenshots of the window.
#pragma once

#include "standinservice.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <memory>

class QQuickWindow;

namespace tarvo {
class Engine;
namespace testsupport {
class LogCapture;
}
} // namespace tarvo

class UiHarness : public QObject
{
    Q_OBJECT
public:
    explicit UiHarness(QObject* parent = nullptr);
    ~UiHarness() override;

    bool startService();
    void setQmlEngine(QQmlEngine* engine);

    // Starts the window on a machine prepared as `scenario` says:
    //   "machine":  "clean" (default), "daemon" (configured by the utility, daemon running),
    //               "user" (DNS pointed at the service outside the utility),
    //               "queryError" (the service query fails)
    //   "profile":  "plain" (default) or "pin" (the profile demands a deactivation PIN; the
    //               daemon takes the PIN "4321")
    //   "daemonVariant": "update" (the installed daemon differs from the carried one) or "dev"
    //               (a development build is installed)
    //   "settings": {"Preferences/protocol": 1, ...} written before the start
    //   "log":      the text of the utility's log file, which the log window then shows
    //   "runValue": true puts the launch value into the Run key
    //   "hold":     ["/ip", ...] paths whose answers wait for releaseAnswer
    //   "inTray":   true when the settings make the utility start hidden in the tray (the
    //               window then counts a system tray as there, as "systemTray" true does)
    //   "systemTray": true or false stands in for the desktop's answer whether it has a system
    //               tray; without it (and without "inTray") the real answer counts: none here
    //   "waitForAnswer": false returns as soon as the window is shown, before the first
    //               screen has been answered
    // Returns the window once its first screen is shown (null on failure, with a warning).
    Q_INVOKABLE QObject* startApp(const QVariantMap& scenario = {});
    Q_INVOKABLE void stopApp();

    Q_INVOKABLE QObject* findItem(QObject* root, const QString& objectName) const;
    // The first enabled, visible button under `root` whose text is `text` (e.g. a message's OK).
    Q_INVOKABLE QObject* findButton(QObject* root, const QString& text) const;
    // The item the stack shows.
    Q_INVOKABLE QObject* currentScreen() const;
    Q_INVOKABLE int stackDepth() const;
    // A transition of the stack is running.
    Q_INVOKABLE bool stackBusy() const;
    // Something in the window still moves (a finite animation, a transition, a busy stack).
    Q_INVOKABLE bool windowMoving() const;
    // The window is mapped and drawn on: input reaches it.
    Q_INVOKABLE bool windowExposed() const;
    // Delivers events until the Engine has nothing under way (no task, no open request but one
    // to `heldPath`, which the test holds back); the stand-in service answers at once what it
    // does not hold, so it is idle then too. False when that does not happen in time.
    Q_INVOKABLE bool waitUntilIdle(const QString& heldPath = QString()) const;
    // The QML file name of the current screen, e.g. "ConfigureDnsScreen".
    Q_INVOKABLE QString currentScreenName() const;

    // The stand-in service.
    Q_INVOKABLE int requestCount(const QString& path) const;
    // The query items of every request to `path`, in order.
    Q_INVOKABLE QVariantList requestQueries(const QString& path) const;
    Q_INVOKABLE void setAnswer(const QString& path, const QByteArray& body, int status = 200,
                               const QString& mode = QString());
    Q_INVOKABLE void releaseAnswer(const QString& path);

    // The stand-in machine.
    Q_INVOKABLE bool hasTarvoService() const;
    Q_INVOKABLE QStringList daemonRuns() const; // parameter strings of the daemon's launches
    Q_INVOKABLE void setKnob(const QString& key, const QString& value);
    Q_INVOKABLE bool runValuePresent() const;
    // Stops the daemon's service behind the utility's back (as a user or another program would).
    Q_INVOKABLE void removeTarvoService();

    // The settings file, read afresh ("Preferences/mode" form); undefined when absent.
    Q_INVOKABLE QVariant settingsValue(const QString& key) const;
    Q_INVOKABLE QString settingsFilePath() const;

    // Messages logged since the start of the window that contain `part`.
    Q_INVOKABLE int logCount(const QString& part) const;
    // The hosts this build was made for (the CMake cache values).
    Q_INVOKABLE QString docsHost() const { return QStringLiteral(BREVANE_DOCS_HOST); }
    Q_INVOKABLE QString webHost() const { return QStringLiteral(BREVANE_WEB_HOST); }
    // Addresses handed to the system's browser.
    Q_INVOKABLE QStringList openedUrls() const { return urls; }
    Q_INVOKABLE void setClipboardText(const QString& text);
    // Lets the state monitor's 30-second wait end now.
    Q_INVOKABLE void elapseMonitorTimer();
    // Whether the tray icon is shown.
    Q_INVOKABLE bool trayIconVisible() const;

    // Saves the window's picture as <dir>/<name>.png; dir comes from $BREVANE_SCREENSHOT_DIR.
    // Of the main window, or of another window of the utility (the log window).
    Q_INVOKABLE bool screenshot(const QString& name, QQuickWindow* of = nullptr) const;
    Q_INVOKABLE bool screenshotsWanted() const;

public slots:
    void openUrl(const QUrl& url) { urls << url.toString(); }

private:
    bool prepareMachine(const QVariantMap& scenario);

    tarvo::testsupport::StandinService service;
    QPointer<QQmlEngine> qml;
    std::unique_ptr<tarvo::Engine> engine;
    QPointer<QQuickWindow> window;
    std::unique_ptr<tarvo::testsupport::LogCapture> log;
    QStringList urls;
};
