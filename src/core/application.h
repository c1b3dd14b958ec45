// The interactive start-up after the command line (font, icon, single-instance guard, log,
// start lines, Engine, QML) and its shut-down, shared by main and the start-up benchmark so
// that both run the same path in the same order.
#pragma once

#include <QString>

class QQmlApplicationEngine;

namespace tarvo {

class Engine;
class SingleAppInstance;

class Application
{
public:
    // Organisation and application names, domain and version. Set before the application
    // object exists; the names form the per-user data folder.
    static void setIdentity();
    // The six start lines, at info level.
    static void logStartLines();

    Application() = default;
    ~Application();

    // Font, icon, guard, log, start lines, Engine, QML registration and load of Main. False
    // when another instance runs (or the guard failed): the message box was shown, the guard
    // is gone and the process ends with 0.
    bool start();
    // After the event loop: closes the named event, destroys the QML engine, the Engine and
    // the guard, in this order.
    void shutDown();

    QQmlApplicationEngine* qmlEngine() const { return m_qmlEngine; }
    Engine* engine() const { return m_engine; }

private:
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    SingleAppInstance* m_guard = nullptr;
    Engine* m_engine = nullptr;
    QQmlApplicationEngine* m_qmlEngine = nullptr;
};

} // namespace tarvo
