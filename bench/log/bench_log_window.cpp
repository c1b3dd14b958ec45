// The time from "View log" until the log window shows the text of a 1 MB and a 10 MB log, with
// Word Wrap on and off: the main window's loader creates the log window, the Engine reads the log
// on the pool, the text goes into the text area and the window swaps the frame that shows it.
// Printed, with the moment the text was in the text area (QML's handler of logContents runs before
// the C++ connections, so that moment includes the text area's layout). Offscreen platform unless
// QT_QPA_PLATFORM says otherwise; run through scripts/isolated.sh:
//   bash scripts/isolated.sh build/bench/log/bench_log_window [rounds]
#include "engine.h"
#include "loggen.h"
#include "logger.h"
#include "serviceendpoints.h"
#include "settingsstore.h"
#include "testmain.h"
#include "utilities.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QSettings>
#include <QTimer>
#include <QtQml/qqml.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QVariant evaluate(QObject* root, const QString& expression)
{
    QQmlExpression e(qmlContext(root), root, expression);
    return e.evaluate();
}

struct Timing
{
    double textSet = 0; // seconds from the click
    double shown = 0;
};

// Opens the log window once and closes it again; -1 values when it did not show in time.
Timing openLogWindow(QObject* mainWindow, tarvo::Engine* engine)
{
    Timing timing {-1, -1};
    QElapsedTimer timer;
    QEventLoop loop;
    QQuickWindow* logWindow = nullptr;
    bool textSet = false;
    const auto arrived = QObject::connect(engine, &tarvo::Engine::logContents, [&] {
        timing.textSet = double(timer.nsecsElapsed()) / 1e9;
        textSet = true;
        if (logWindow)
            logWindow->update();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);

    timer.start();
    evaluate(mainWindow, QStringLiteral("logWindowLoader.displayLogWindow()"));
    logWindow = qobject_cast<QQuickWindow*>(
        evaluate(mainWindow, QStringLiteral("logWindowLoader.item")).value<QObject*>());
    if (!logWindow)
        return timing;
    // The first frame after the text was set shows it (the handler sets it before the frame).
    const auto swapped = QObject::connect(logWindow, &QQuickWindow::frameSwapped, [&] {
        if (textSet && timing.shown < 0) {
            timing.shown = double(timer.nsecsElapsed()) / 1e9;
            loop.quit();
        }
    });
    if (textSet)
        logWindow->update();
    loop.exec();
    QObject::disconnect(arrived);
    QObject::disconnect(swapped);
    logWindow->close();
    QCoreApplication::processEvents();
    return timing;
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto updateCode = tarvo::testsupport::startAsUtility(argc, argv))
        return *updateCode;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;

    // Offline: the main window's start-up query fails at once.
    tarvo::ServiceEndpoints::setForTesting({QStringLiteral("https://127.0.0.1:1/utility"),
                                            QStringLiteral("http://127.0.0.1:1/ip"),
                                            QStringLiteral("http://127.0.0.1:1/ip"), 2000});
    const QString folder = tarvo::appDataDirPath();
    QDir().mkpath(folder);
    logFilePath = QDir(folder).filePath(QStringLiteral("brevane_utility.log"));
    prevLogFilePath = QDir(folder).filePath(QStringLiteral("brevane_utility_prev.log"));

    tarvo::Engine engine;
    engine.init();
    qmlRegisterType<tarvo::Engine>("com.brevane.fynu", 1, 0, "Engine");
    QQmlApplicationEngine qml;
    qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
    qml.rootContext()->setContextProperty(QStringLiteral("VnEngine"), &engine);
    qml.load(QUrl(QStringLiteral("qrc:/qt/qml/brevane/Main.qml")));
    if (qml.rootObjects().isEmpty())
        return 1;
    QObject* mainWindow = qml.rootObjects().first();

    for (const int megabytes : {1, 10}) {
        if (!bench::writeLog(logFilePath, bench::logOfSize(qint64(megabytes) * 1000 * 1000)))
            return 1;
        QElapsedTimer readTimer;
        readTimer.start();
        const qsizetype characters = tarvo::Engine::readLogFile(logFilePath, false).size();
        std::printf("  (read alone %.2f s, %lld chars)\n", double(readTimer.nsecsElapsed()) / 1e9,
                    (long long)characters);
        // The window reads its wrap mode from the settings file when it is created.
        for (const int wrapMode : {1, 0}) {
            {
                QSettings settings(tarvo::SettingsStore::filePath(), QSettings::IniFormat);
                settings.setValue(QStringLiteral("LogWindow/wrapMode"), wrapMode);
            }
            std::vector<double> shown, arrived;
            for (int round = 0; round < rounds; ++round) {
                const Timing t = openLogWindow(mainWindow, &engine);
                shown.push_back(t.shown);
                arrived.push_back(t.textSet);
            }
            std::sort(shown.begin(), shown.end());
            std::sort(arrived.begin(), arrived.end());
            std::printf("%2d MB log, Word Wrap %-3s: shown after %.2f s (median of %d; min %.2f, "
                        "max %.2f), text set after %.2f s\n",
                        megabytes, wrapMode ? "on" : "off", shown[shown.size() / 2], rounds,
                        shown.front(), shown.back(), arrived[arrived.size() / 2]);
        }
    }
    return 0;
}
