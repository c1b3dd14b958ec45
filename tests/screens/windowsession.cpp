/*
 * Runs the real application in this process for screen tests. start() points the service endpoints
 * at a loopback port that refuses connections, then starts tarvo::Application. It takes the first
 * QML root object as the window and waits until the window is exposed and at rest. Afterwards
 * settle() waits for the Engine to be idle and then for the window to be still, hover() moves the
 * pointer, and frame() grabs and saves a PNG. hover() and frame() use m_window directly, so
 * start() must have succeeded before they are called.
 */
#include "windowsession.h"

#include "application.h"
#include "engine.h"
#include "idle.h"
#include "serviceendpoints.h"
#include "windowrest.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

WindowSession::WindowSession(const QString& framesDir) : m_framesDir(framesDir)
{
    // mkpath also creates missing parent folders and does nothing when the folder already exists.
    QDir().mkpath(m_framesDir);
}

WindowSession::~WindowSession()
{
    // shutDown runs only once start() has created the application. The endpoint override is reset
    // in every case, so it does not outlive the session.
    if (m_application)
        m_application->shutDown();
    tarvo::ServiceEndpoints::resetForTesting();
}

QQmlApplicationEngine* WindowSession::qmlEngine() const
{
    return m_application ? m_application->qmlEngine() : nullptr;
}

tarvo::Engine* WindowSession::engine() const
{
    return m_application ? m_application->engine() : nullptr;
}

bool WindowSession::start()
{
    // Port 1 on loopback: refused at once.
    tarvo::ServiceEndpoints::setForTesting({QStringLiteral("https://127.0.0.1:1/utility"),
                                            QStringLiteral("http://127.0.0.1:1/ip"),
                                            QStringLiteral("http://127.0.0.1:1/ip"), 2000});
    m_application = std::make_unique<tarvo::Application>();
    if (!m_application->start()) {
        m_error = QStringLiteral("the utility did not start (another instance?)");
        return false;
    }
    const QList<QObject*> roots = m_application->qmlEngine()->rootObjects();
    // Only the first root object is used. A root that is not a QQuickWindow gives the same error
    // as having no roots.
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!m_window) {
        m_error = QStringLiteral("no main window");
        return false;
    }
    // The suite's generous wait: exposure comes long before it, also on a loaded machine.
    if (!QTest::qWaitForWindowExposed(m_window, 60000)) {
        m_error = QStringLiteral("the main window was not exposed");
        return false;
    }
    // The start-up state query fails at once; its answer and the screen's reaction come first.
    if (!settle()) {
        m_error = QStringLiteral("the window did not come to rest after start");
        return false;
    }
    return true;
}

bool WindowSession::settle(const std::function<bool()>& due)
{
    // The Engine's idle wait runs first, so the window check sees the screen after the Engine's
    // work has taken effect. Without an Engine, only the window wait runs.
    if (engine() && !tarvo::testsupport::waitUntilIdle(engine()))
        return false;
    return tarvo::testsupport::waitForRest(m_window, due);
}

void WindowSession::hover(const QPoint& point)
{
    QTest::mouseMove(m_window, point);
}

QImage WindowSession::frame(const QString& name)
{
    // The grab is converted to non-premultiplied ARGB32, so pixel() gives each colour together
    // with its own alpha.
    QImage image = m_window->grabWindow().convertToFormat(QImage::Format_ARGB32);
    image.save(QDir(m_framesDir).filePath(name + QStringLiteral(".png")));
    return image;
}
