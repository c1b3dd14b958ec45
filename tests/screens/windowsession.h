// The utility's real window in this process, started on the utility's own start-up path (font,
// icon, guard, log, Engine, QML) for screenshots and pixel checks. Meant to run on the xcb
// platform under scripts/xvfb-session.sh, where the window's shader effects run on Mesa's
// software OpenGL; frames are written as PNG files into a folder of the build tree.
//
// The service endpoints point at a closed loopback port, so no request leaves the machine and
// the start-up state query fails at once (the first screen stays).
#pragma once

#include <QImage>

#include <QPoint>
#include <QString>
#include <functional>

#include <memory>

class QQuickWindow;
class QQmlApplicationEngine;

namespace tarvo {
class Application;
class Engine;
} // namespace tarvo

class WindowSession
{
public:
    // framesDir: where frame() writes its files (created when missing).
    explicit WindowSession(const QString& framesDir);
    ~WindowSession();

    // Starts the utility and waits until its main window has shown a frame. False on failure,
    // with the reason in error().
    bool start();
    QString error() const { return m_error; }

    QQuickWindow* window() const { return m_window; }
    QQmlApplicationEngine* qmlEngine() const;
    tarvo::Engine* engine() const;

    // Waits until `due` holds (when given), the Engine has no work under way and nothing in the
    // window moves any more. False when that does not happen in time.
    bool settle(const std::function<bool()>& due = {});
    // Moves the mouse pointer to a point of the window (window coordinates).
    void hover(const QPoint& point);
    // The window's current content, rendered afresh (with its alpha), also written as <name>.png.
    QImage frame(const QString& name);

private:
    QString m_framesDir;
    QString m_error;
    std::unique_ptr<tarvo::Application> m_application;
    QQuickWindow* m_window = nullptr;
};
