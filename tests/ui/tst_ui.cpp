// Qt Quick Test runner for the interface end to end: the tst_*.qml files of this folder drive
// the real window (Main.qml compiled into this executable) with a real Engine, against the
// stand-in service on 127.0.0.1 and the stand-in machine. The daemon is extracted by the real
// path: an elevated second run of this executable with "--update-tarvo".
#include "engine.h"
#include "testmain.h"
#include "uiharness.h"

#include <QDesktopServices>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqml.h>
#include <QtQuickTest>

namespace {

class Setup : public QObject
{
    Q_OBJECT
public:
    explicit Setup(UiHarness* harness)
        : harness(harness)
    {
    }

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // Documents that import the module by name find it in the resources.
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        harness->setQmlEngine(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("Harness"), harness);
        engine->rootContext()->setContextProperty(QStringLiteral("VnEngine"), nullptr);
    }

    void cleanupTestCase() { harness->stopApp(); }

private:
    UiHarness* harness;
};

} // namespace

int main(int argc, char** argv)
{
    if (const auto updateCode = tarvo::testsupport::startAsUtility(argc, argv))
        return *updateCode;
    QGuiApplication app(argc, argv);
    // The font the utility sets at start-up.
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(":/resources/plus_jakarta_sans.ttf"));
    if (!QFontDatabase::applicationFontFamilies(font).isEmpty())
        QGuiApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(font).first()));
    qmlRegisterType<tarvo::Engine>("com.brevane.fynu", 1, 0, "Engine");

    UiHarness harness;
    if (!harness.startService())
        return 1;
    // The help and status pages are recorded instead of opened.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &harness, "openUrl");

    Setup setup(&harness);
    const int result = quick_test_main_with_setup(argc, argv, "ui", QUICK_TEST_SOURCE_DIR, &setup);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    return result;
}

#include "tst_ui.moc"
