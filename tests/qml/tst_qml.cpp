// Qt Quick Test runner for the tst_*.qml files of this folder; the QML module and its resources
// are compiled into the runner, so the documents load from qrc: as in the utility. VnEngine is a
// FakeEngine whose settings file lives in the test's temporary folder.
#include "fakeengine.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QString folder = qEnvironmentVariable("BREVANE_TEST_TMP");
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        const QString path = QDir(folder).filePath(QStringLiteral("brevane_utility.ini"));
        engine->rootContext()->setContextProperty(QStringLiteral("testQtVersion"), QT_VERSION);
        // The suite's generous wait (ms) for a state that is to come: what is awaited arrives
        // long before it, also on a loaded machine or when the test process is held up.
        engine->rootContext()->setContextProperty(QStringLiteral("longWait"), 60000);
        // Also registers the module that the screens import for the Engine type.
        FakeEngine::install(engine, path);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qml, Setup)

#include "tst_qml.moc"
