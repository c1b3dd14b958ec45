/*
 * Runs the interactive start-up and its shut-down. start first sets the application font and
 * window icon. It then takes the single-instance guard and stops there if the guard reports
 * another instance. Only after that are the logger, the start lines, the Engine and the QML engine
 * created, so a refused second instance writes no log. The Engine reaches QML both as a registered
 * type and as the context property VnEngine before Main is loaded.
 */
#include "application.h"

#include "engine.h"
#include "iconfileengine.h"
#include "logger.h"
#include "singleappinstance.h"
#include "utilities.h"

#include <platform/platform.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSysInfo>
#include <QUrl>
#include <QtQml/qqml.h>

namespace tarvo {

void Application::setIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brevane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral(BREVANE_ORG_DOMAIN));
    QCoreApplication::setApplicationName(QStringLiteral("Brevane Utility App"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BREVANE_VERSION));
}

void Application::logStartLines()
{
    qInfo() << "App start time:" << QDateTime::currentDateTime().toString(Qt::TextDate);
    qInfo() << "App version:" << QCoreApplication::applicationVersion();
    qInfo() << "Platform:" << QGuiApplication::platformName();
    qInfo() << "OS Version:" << osVersionText();
    qInfo() << "CPU architecture:" << QSysInfo::currentCpuArchitecture();
    // Dash-separated tags are the default form of uiLanguages on every Qt version.
    qInfo() << "UI languages:" << QLocale::system().uiLanguages();
}

Application::~Application()
{
    // shutDown nulls every pointer it deletes, so running it here after an explicit call finds
    // nothing left to close or delete.
    shutDown();
}

bool Application::start()
{
    const int fontId =
        QFontDatabase::addApplicationFont(QStringLiteral(":/resources/plus_jakarta_sans.ttf"));
    // addApplicationFont gives -1 when the resource cannot be loaded, and the family list for that
    // id is then empty, so the default font stays.
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    if (!families.isEmpty())
        QGuiApplication::setFont(QFont(families.first()));

    // Decodes an image of the .ico only when the window system asks for its size.
    QGuiApplication::setWindowIcon(
        QIcon(new IconFileEngine(QStringLiteral(":/resources/windows/brevane.ico"))));

    m_guard = new SingleAppInstance();
    // A true result ends start-up here. The guard is deleted and nulled at once, so the
    // destructor's shutDown neither closes nor deletes it again.
    if (m_guard->createSingleton()) {
        showErrorMessageBox(nullptr, QStringLiteral("Brevane Utility"), platform::mb::kIconError,
                            "The Brevane utility is already running on your computer.");
        delete m_guard;
        m_guard = nullptr;
        return false;
    }

    Logger::instance().init(QStringLiteral("brevane_utility"));
    logStartLines();

    m_engine = new Engine(nullptr);
    m_engine->init();

    qmlRegisterType<Engine>("com.brevane.fynu", 1, 0, "Engine");

    m_qmlEngine = new QQmlApplicationEngine(nullptr);
    m_qmlEngine->rootContext()->setContextProperty(QStringLiteral("VnEngine"), m_engine);

    // Queued, so a failed root object ends the event loop with -1 from within the loop rather than
    // from inside the load call.
    QObject::connect(
        m_qmlEngine, &QQmlApplicationEngine::objectCreationFailed, QCoreApplication::instance(),
        [] { QCoreApplication::exit(-1); }, Qt::QueuedConnection);
    // Each successful loadLanguage on the Engine makes QML re-evaluate its translated strings.
    QObject::connect(m_engine, &Engine::languageChanged, m_qmlEngine,
                     &QQmlApplicationEngine::retranslate);

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    m_qmlEngine->loadFromModule("brevane", "Main");
#else
    // No loadFromModule before 6.5: load the module's document from the resources, and let
    // documents that import the module by name find it there.
    m_qmlEngine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_qmlEngine->load(QUrl(QStringLiteral("qrc:/qt/qml/brevane/Main.qml")));
#endif
    return true;
}

void Application::shutDown()
{
    if (m_guard)
        m_guard->close();
    // The QML engine goes before the Engine it holds as a context property; the guard is closed
    // first and deleted last.
    delete m_qmlEngine;
    m_qmlEngine = nullptr;
    delete m_engine;
    m_engine = nullptr;
    delete m_guard;
    m_guard = nullptr;
}

} // namespace tarvo
