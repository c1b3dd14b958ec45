// Qt Quick Test runner for the tst_*.qml files of this folder; the QML module and its resources
// are compiled into the runner, so the documents load from qrc: as in the utility. VnEngine is a
// FakeEngine whose settings file lives in the test's temporary folder.
#include "fakeengine.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqml.h>
#include <QStandardPaths>
#include <QtQuickTest>

class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The screens import the module that the utility registers its Engine type in.
        qmlRegisterUncreatableType<FakeEngine>("com.brevane.fynu", 1, 0, "Engine",
                                               QStringLiteral("VnEngine is the one engine"));
        QString folder = qEnvironmentVariable("BREVANE_TEST_TMP");
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        const QString path = QDir(folder).filePath(QStringLiteral("brevane_utility.ini"));
        engine->rootContext()->setContextProperty(QStringLiteral("VnEngine"),
                                                  new FakeEngine(path, engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qml, Setup)

#include "tst_qml.moc"
