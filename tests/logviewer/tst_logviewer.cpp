// Qt Quick Test runner for the log window with the real Engine as VnEngine: the main window
// opens it through its loader, the Engine reads and exports the logs of the test's folder.
#include "engine.h"
#include "logfixture.h"
#include "logger.h"
#include "serviceendpoints.h"
#include "testmain.h"
#include "utilities.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQml/qqml.h>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        // Port 1 on loopback: the main window's start-up query fails at once, offline.
        tarvo::ServiceEndpoints::setForTesting({QStringLiteral("https://127.0.0.1:1/utility"),
                                                QStringLiteral("http://127.0.0.1:1/ip"),
                                                QStringLiteral("http://127.0.0.1:1/ip"), 2000});
        const QString folder = tarvo::appDataDirPath();
        QDir().mkpath(folder);
        logFilePath = QDir(folder).filePath(QStringLiteral("brevane_utility.log"));
        prevLogFilePath = QDir(folder).filePath(QStringLiteral("brevane_utility_prev.log"));
        // The export dialog starts there.
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    }

    void qmlEngineAvailable(QQmlEngine* qmlEngine)
    {
        qmlEngine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        auto* engine = new tarvo::Engine(qmlEngine);
        engine->init();
        qmlRegisterType<tarvo::Engine>("com.brevane.fynu", 1, 0, "Engine");
        qmlEngine->rootContext()->setContextProperty(QStringLiteral("VnEngine"), engine);
        qmlEngine->rootContext()->setContextProperty(QStringLiteral("LogFixture"),
                                                     new LogFixture(qmlEngine));
    }
};

int main(int argc, char** argv)
{
    if (const auto updateCode = tarvo::testsupport::startAsUtility(argc, argv))
        return *updateCode;
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "logviewer", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_logviewer.moc"
