// Exit of the tray menu, which asks the application to quit: Qt closes every shown window first
// and gives the quit up when one refuses. Runs the real event loop with the QML engine wired as
// the utility wires it (Qt.quit() quits the application).
#include "../fakeengine.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The suite's generous wait: what is to happen happens long before it, also on a loaded machine.
constexpr int kLongWaitMs = 60000;

QObject* exitMenuItem(QObject* window)
{
    for (QObject* child : window->findChildren<QObject*>()) {
        if (child->property("text").toString() == QStringLiteral("Exit") &&
            child->metaObject()->indexOfSignal("triggered()") >= 0)
            return child;
    }
    return nullptr;
}

QQuickItem* stackView(QQuickWindow* window)
{
    for (QQuickItem* item : window->contentItem()->childItems()) {
        if (item->inherits("QQuickStackView"))
            return item;
    }
    return nullptr;
}

// Runs the event loop until the application quits (true), or until what was queued before the
// call has been delivered and `milliseconds` have passed (false). The quit that Qt.quit() asks for
// is such a queued call: "no quit" holds only once it has had its turn, however late the loop
// gets to it, not merely once a timer has run out.
bool quitsWithin(int milliseconds)
{
    bool delivered = false;
    QObject marker;
    QMetaObject::invokeMethod(
        &marker, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    QElapsedTimer clock;
    clock.start();
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (delivered && clock.elapsed() >= milliseconds)
            QCoreApplication::exit(42);
    });
    check.start(10);
    return QCoreApplication::exec() != 42;
}

} // namespace

class TestMainExit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void exitRefusedByScreenKeepsRunning();
    void exitEndsTheUtility_data();
    void exitEndsTheUtility();

private:
    // Loads Main with the tray icon and close to tray on, on a desktop with a system tray, and
    // puts a protocol screen on the stack.
    QQuickWindow* start(bool shown, bool screenAllowsExit);

    QTemporaryDir m_dir;
    FakeEngine* m_fake = nullptr;
    QQmlApplicationEngine* m_engine = nullptr;
};

void TestMainExit::init()
{
    m_engine = new QQmlApplicationEngine;
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_fake = FakeEngine::install(m_engine, m_dir.filePath(QStringLiteral("brevane_utility.ini")));
    m_fake->clearSettings();
}

void TestMainExit::cleanup()
{
    delete m_engine;
    m_engine = nullptr;
}

QQuickWindow* TestMainExit::start(bool shown, bool screenAllowsExit)
{
    m_fake->store(QStringLiteral("Preferences/showTrayIcon"), 1);
    m_fake->store(QStringLiteral("Preferences/closeToTray"), 1);
    // Shift held at start shows the window despite close to tray.
    m_fake->setProperty("shiftKeyDown", shown);
    // A desktop with a system tray, which this machine's are not.
    m_engine->setInitialProperties({{QStringLiteral("isTrayAvailable"), true}});
    m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/brevane/Main.qml")));
    if (m_engine->rootObjects().isEmpty())
        return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
    m_fake->setProperty("shiftKeyDown", false);
    QQuickItem* stack = stackView(window);
    // StackView's clear and push take JavaScript arguments: call them as QML does.
    QJSValue view = m_engine->newQObject(stack);
    QQmlEngine::setObjectOwnership(stack, QQmlEngine::CppOwnership);
    view.property(QStringLiteral("clear")).callWithInstance(view);
    QJSValue properties = m_engine->newObject();
    properties.setProperty(QStringLiteral("canExit"), screenAllowsExit);
    const QJSValue screen =
        view.property(QStringLiteral("push"))
            .callWithInstance(
                view,
                {QJSValue(QUrl::fromLocalFile(
                              QStringLiteral(QUICK_TEST_SOURCE_DIR "/screens/ProtocolScreen.qml"))
                              .toString()),
                 properties});
    if (!screen.isQObject())
        return nullptr;
    if (shown && !QTest::qWaitForWindowExposed(window, kLongWaitMs))
        return nullptr;
    return window;
}

void TestMainExit::exitRefusedByScreenKeepsRunning()
{
    QQuickWindow* window = start(true, false);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QObject* exitItem = exitMenuItem(window);
    QVERIFY(exitItem);

    QMetaObject::invokeMethod(exitItem, "triggered");
    QVERIFY(!quitsWithin(300));
    QVERIFY(window->isVisible());
    QCOMPARE(window->property("isExitFromTrayMenu").toBool(), true);

    // From now on a close ends the utility instead of hiding it to the tray.
    QQuickItem* stack = stackView(window);
    stack->property("currentItem").value<QObject*>()->setProperty("canExit", true);
    // Hiding to the tray would refuse the close event: close() answers false then.
    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
}

void TestMainExit::exitEndsTheUtility_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("screenAllowsExit");
    QTest::newRow("shown, screen allows") << true << true;
    // A window never shown gets no close event: its screen is not asked.
    QTest::newRow("started in the tray, screen would refuse") << false << false;
}

void TestMainExit::exitEndsTheUtility()
{
    QFETCH(bool, shown);
    QFETCH(bool, screenAllowsExit);
    QQuickWindow* window = start(shown, screenAllowsExit);
    QVERIFY(window);
    QCOMPARE(window->isVisible(), shown);
    QObject* exitItem = exitMenuItem(window);
    QVERIFY(exitItem);

    QMetaObject::invokeMethod(exitItem, "triggered");
    QVERIFY(quitsWithin(kLongWaitMs));
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(TestMainExit)
#include "tst_main_exit.moc"
