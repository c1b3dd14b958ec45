// The real window against the stand-in service, in child processes that run the utility's own
// start-up (the same steps as main) on a fresh stand-in machine each:
//   - process start to ConfigureDnsScreen: its first frame, and the end of the replace
//     transition that brings it (the start-up query ends in "not configured": the verification
//     host does not resolve);
//   - the GUI thread's longest stall while a configuration and then a restore are driven
//     through the window (click into the field, type the resolver ID, click "Configure"; then
//     click "Disable Brevane"), from the click to 500 ms after the next screen is shown; every
//     stall over 16 ms is listed with its phase;
//   - the daemon comparison that the restore screen makes on the GUI thread, per MB, as the
//     utility makes it (digests kept from the start task) and with both files hashed anew;
//   - peak resident memory at ConfigureDnsScreen and at the end.
// The service is HTTPS on loopback with a certificate authority made for the run; the children
// trust it through Qt's default TLS configuration (a benchmark's own set-up, not the utility's).
//
//   bench_window [runs]     (QT_QPA_PLATFORM as set, else offscreen; under xvfb-run: xcb)
//   BREVANE_BENCH_WARM=1    create and destroy both screens once before the flow
//   BREVANE_BENCH_STACKS=f  append to file f, per run, the GUI thread's stacks while it was
//                           blocked for more than 1.5 ms in the flows, and the stalls over 16 ms
#include "application.h"
#include "commandlineoptions.h"
#include "constants.h"
#include "engine.h"
#include "filedigests.h"
#include "logger.h"
#include "serviceendpoints.h"
#include "stacksampler.h"
#include "standinserver.h"
#include "testmain.h"
#include "utilities.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// main runs the child whenever this variable is set, whatever its value; the parent sets it to 1.
const char* const kChildMarker = "BREVANE_BENCH_WINDOW_CHILD";
const char* const kServiceUrlVariable = "BREVANE_BENCH_SERVICE_URL";
const char* const kAuthorityVariable = "BREVANE_BENCH_AUTHORITY";
// Gaps between ticks longer than this are listed as stalls, both in the per-run line and in the
// stacks file.
constexpr double kFrameBudgetMs = 16.0;

// Gives elapsed time in fractional milliseconds, so 2345678 ns gives 2.345678.
double msSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Returns the peak resident set in KiB, taken from the VmHWM line of /proc/self/status. Returns -1
// when the file or the line is missing.
long peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Flushes each line, so the parent's readyRead handler sees it, and times it, as soon as it is
// printed.
void say(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// ------------------------------------------------------------------ the child: the utility

// Notes the gaps between the ticks of a 1 ms timer on the GUI thread.
class StallMonitor
{
public:
    // The sampler may be null, and every use checks it. The 1 ms precise timer ticks only when the
    // GUI thread gets back to its event loop, so a long gap between ticks is time the thread was
    // busy.
    explicit StallMonitor(benchwindow::StackSampler* stackSampler) : sampler(stackSampler)
    {
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [this] { tick(); });
    }
    // Starting a phase restarts the tick clock, so the first gap of a phase carries no time from
    // before it. The flows call this again without stop to move from the click phase to the screen
    // phase.
    void start(const QByteArray& phaseName)
    {
        phase = phaseName;
        sincePhase.start();
        sinceTick.start();
        ticker.start();
        if (sampler)
            sampler->setActive(true);
    }
    void stop()
    {
        // A last tick counts the time since the previous one, so a block that lasts up to stop is
        // not lost.
        tick();
        ticker.stop();
        if (sampler)
            sampler->setActive(false);
    }
    // The stalls over `budget`, one a line, in ms since `originNs` (the sampler's clock).
    QByteArray overLines(double budget, std::int64_t originNs) const
    {
        // Each line gives the stall's start in ms since originNs. With endNs 250 ms after the
        // origin and a length of 40, the line reads "stall configure 210.00 40.00".
        QByteArray out;
        for (const Stall& s : stalls)
            if (s.length > budget)
                out += "stall " + s.phase + ' ' +
                    QByteArray::number(double(s.endNs - originNs) / 1e6 - s.length, 'f', 2) + ' ' +
                    QByteArray::number(s.length, 'f', 2) + '\n';
        return out;
    }
    // Returns 0 for a phase that was never started.
    double longest(const QByteArray& phaseName) const
    {
        const auto it = longestByPhase.find(phaseName);
        return it == longestByPhase.end() ? 0 : it->second;
    }
    // Each entry starts with a space, as in " configure@60=40.0", so "stalls" + over() is one line
    // the parent can split. With no stalls it is the bare word "stalls".
    QByteArray over(double budget) const
    {
        QByteArray out;
        for (const Stall& s : stalls)
            if (s.length > budget)
                out += ' ' + s.phase + '@' + QByteArray::number(s.at, 'f', 0) + '=' +
                    QByteArray::number(s.length, 'f', 1);
        return out;
    }

private:
    // at is the stall's start in ms since its phase began, length is its duration, and endNs is
    // the monotonicNs time of the tick that ended it.
    struct Stall
    {
        QByteArray phase;
        double at;
        double length;
        std::int64_t endNs;
    };
    // Beats the sampler first, then measures the gap. A tick 100 ms into a phase after a 40 ms gap
    // is kept as a stall at 60 with length 40. The per-phase worst is updated for every gap, stall
    // or not.
    void tick()
    {
        if (sampler)
            sampler->beat();
        const double gap = msSince(sinceTick);
        sinceTick.restart();
        double& worst = longestByPhase[phase];
        worst = std::max(worst, gap);
        if (gap > kFrameBudgetMs)
            stalls.push_back({phase, msSince(sincePhase) - gap, gap, benchwindow::monotonicNs()});
    }

    benchwindow::StackSampler* sampler;
    QTimer ticker;
    QElapsedTimer sinceTick;
    QElapsedTimer sincePhase;
    QByteArray phase;
    // operator[] creates a phase's entry at 0 on its first tick.
    std::map<QByteArray, double> longestByPhase;
    std::vector<Stall> stalls;
};

// Polls done() about every 2 ms, each time running a short nested event loop so timers, network
// replies and frames still go on. done() is checked before any wait, and the result is true as
// soon as it holds, false once timeoutMs has passed.
bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// The condition never holds, so this keeps the event loop running for ms; the false result is
// ignored.
void spin(int ms)
{
    waitUntil([] { return false; }, ms);
}

// Searches depth-first, a parent before its children, and returns the first match; the root itself
// may be the match.
QQuickItem* findItem(QQuickItem* root, const std::function<bool(QQuickItem*)>& match)
{
    if (!root)
        return nullptr;
    if (match(root))
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, match))
            return found;
    return nullptr;
}

// Wraps the utility's QQuickWindow with lookups by class name and property and with simulated
// input. frames counts every swapped frame from construction on.
class Window
{
public:
    explicit Window(QQuickWindow* quickWindow) : window(quickWindow)
    {
        // The lambda holds this, so the Window must outlive the frames it counts; the child keeps
        // it on its stack until it returns.
        QObject::connect(quickWindow, &QQuickWindow::frameSwapped, quickWindow,
                         [this] { ++frames; });
    }

    // Finds the first StackView in the tree; every screen lookup below goes through its
    // currentItem.
    QQuickItem* stack() const
    {
        return findItem(window->contentItem(),
                        [](QQuickItem* item) { return item->inherits("QQuickStackView"); });
    }
    QQuickItem* currentScreen() const
    {
        QQuickItem* s = stack();
        return s ? s->property("currentItem").value<QQuickItem*>() : nullptr;
    }
    // Matches on a prefix of the class name, since a type declared in QML gets a generated suffix
    // after its name in the metaobject.
    bool showing(const char* screen) const
    {
        QQuickItem* current = currentScreen();
        return current &&
            QByteArray(current->metaObject()->className()).startsWith(QByteArray(screen));
    }
    // The StackView's busy property is true during a transition, so this reports that the
    // transition has ended. It is false while there is no stack.
    bool settled() const
    {
        QQuickItem* s = stack();
        return s && !s->property("busy").toBool();
    }
    // The first frame swapped from now on.
    bool waitForFrame(int timeoutMs)
    {
        // The count is taken before update() asks for a frame, so only a frame swapped after this
        // call ends the wait, even when nothing on screen changed.
        const long seen = frames;
        window->update();
        return waitUntil([&] { return frames > seen; }, timeoutMs);
    }

    // Searches only the current screen, and only items that are visible and enabled, so a disabled
    // button reads as absent.
    QQuickItem* visibleItem(const std::function<bool(QQuickItem*)>& match) const
    {
        return findItem(currentScreen(), [&](QQuickItem* item) {
            return item->isVisible() && item->isEnabled() && match(item);
        });
    }
    QQuickItem* button(const QString& text) const
    {
        return visibleItem([&](QQuickItem* item) {
            return item->inherits("QQuickAbstractButton") &&
                item->property("text").toString() == text;
        });
    }
    QQuickItem* field(const QString& placeholder) const
    {
        return visibleItem([&](QQuickItem* item) {
            return item->inherits("QQuickTextField") &&
                item->property("placeholderText").toString() == placeholder;
        });
    }
    // QTest clicks in window coordinates, so the item's centre is mapped to the scene first.
    void click(QQuickItem* item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
    // Sends one key click per character as its Latin-1 code, which is enough for the ASCII ID
    // typed below.
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }

    QQuickWindow* window;
    long frames = 0;
};

// Prints "error <what>". The final "peak" line is then never printed, so the parent treats the run
// as failed and shows the child's output.
int fail(const char* what)
{
    say(QByteArray("error ") + what);
    QCoreApplication::exit(1);
    return 1;
}

// Runs main's start-up, then drives and measures the window, printing one keyed line per result
// for the parent. A missing screen or control ends the run through fail.
int child(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();

    qSetMessagePattern(Logger::instance().messagePattern());
    tarvo::Application::setIdentity();
    QGuiApplication app(argc, argv);
    parseCommandLine(app);

    // The benchmark's authority, for this process only.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The authority must be in the default configuration before Application starts, since its
    // start-up requests go to the HTTPS service on loopback.
    tls.addCaCertificates(QSslCertificate::fromPath(qEnvironmentVariable(kAuthorityVariable)));
    QSslConfiguration::setDefaultConfiguration(tls);
    // The endpoints are set before Application is constructed, so start-up already talks to the
    // parent's service.
    tarvo::ServiceEndpoints::TestEndpoints endpoints;
    endpoints.serviceApiUrl = qEnvironmentVariable(kServiceUrlVariable);
    endpoints.verifyUrl = QStringLiteral("https://verify.brevane.invalid/ip");
    endpoints.verifyDevUrl = endpoints.verifyUrl;
    tarvo::ServiceEndpoints::setForTesting(endpoints);

    tarvo::Application application;
    if (!application.start())
        return fail("another instance");
    const QList<QObject*> roots = application.qmlEngine()->rootObjects();
    auto* quickWindow = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!quickWindow)
        return fail("no window");
    Window window(quickWindow);

    // Process start to ConfigureDnsScreen.
    if (!waitUntil([&] { return window.showing("ConfigureDnsScreen"); }, 30000))
        return fail("no ConfigureDnsScreen within 30 s");
    // "first" follows the first frame with ConfigureDnsScreen current. "shown" follows the end of
    // its transition plus one more frame and also carries the peak KiB the parent reads. Both
    // print ms since main.
    window.waitForFrame(5000);
    say("first " + QByteArray::number(sinceMain.elapsed()));
    waitUntil([&] { return window.settled(); }, 5000);
    window.waitForFrame(5000);
    say("shown " + QByteArray::number(sinceMain.elapsed()) + ' ' +
        QByteArray::number(peakResidentKilobytes()));
    // This pause keeps leftover start-up work out of the configure flow's stalls.
    spin(300);

    // With BREVANE_BENCH_WARM=1 both screens are created and destroyed once beforehand, so the
    // stalls below no longer include the first load of their types and images.
    if (qEnvironmentVariableIntValue("BREVANE_BENCH_WARM") == 1) {
        for (const char* screen : {"RestoreDnsScreen", "ConfigureDnsScreen"}) {
            QQmlComponent component(application.qmlEngine(),
                                    QUrl(QStringLiteral("qrc:/qt/qml/brevane/screens/%1.qml")
                                             .arg(QLatin1String(screen))));
            // Each screen is created in the stack's QML context and destroyed at once.
            delete component.create(qmlContext(window.stack()));
        }
        spin(300);
    }

    // A configuration through the window.
    QQuickItem* idField = window.field(QStringLiteral("Enter Resolver ID"));
    if (!idField)
        return fail("no resolver-ID field");
    window.click(idField);
    window.type(QStringLiteral("demo-paid"));
    QQuickItem* configure = window.button(QStringLiteral("Configure"));
    if (!configure)
        return fail("no enabled Configure button");
    const QString stacksPath = qEnvironmentVariable("BREVANE_BENCH_STACKS");
    // The origin is taken before the sampler exists, so stalls and stack samples share one origin.
    const std::int64_t originNs = benchwindow::monotonicNs();
    std::unique_ptr<benchwindow::StackSampler> sampler;
    if (!stacksPath.isEmpty())
        sampler = std::make_unique<benchwindow::StackSampler>();
    StallMonitor monitor(sampler.get());
    QElapsedTimer flow;
    flow.start();
    // The monitor starts before the click, so the click's own handling counts in the configure
    // phase. "configure-screen" then runs from the new screen becoming current to 500 ms after its
    // frame.
    monitor.start("configure");
    window.click(configure);
    if (!waitUntil([&] { return window.showing("RestoreDnsScreen"); }, 60000))
        return fail("no RestoreDnsScreen after Configure");
    // configured is the time from the click to RestoreDnsScreen becoming current, not to its first
    // frame.
    const double configured = msSince(flow);
    monitor.start("configure-screen");
    waitUntil([&] { return window.settled(); }, 5000);
    window.waitForFrame(5000);
    spin(500);
    monitor.stop();

    // The daemon comparison of the restore screen (installed and carried copy, SHA-1).
    tarvo::Engine* engine = application.engine();
    // The sizes of both daemon copies are printed with the hash time, so the parent can give a
    // per-MB figure.
    const qint64 installedBytes =
        QFileInfo(tarvo::appDirPath() + QLatin1Char('/') + tarvo::kTarvoFileName).size();
    const qint64 carriedBytes = QFileInfo(tarvo::kTarvoResourcePath).size();
    std::vector<double> hashes;
    // Times the two Engine queries five times; after sorting, index 2 is the median.
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        engine->isTarvoUpdateAvailable();
        engine->isTarvoDevBuildInstalled();
        hashes.push_back(msSince(t));
    }
    std::sort(hashes.begin(), hashes.end());
    // The same comparison without kept digests (a copy that changed since): both files hashed.
    const QString installedPath = tarvo::appDirPath() + QLatin1Char('/') + tarvo::kTarvoFileName;
    std::vector<double> uncached;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        // An empty digest from either file ends the run, so the uncached figure never times a
        // failed read.
        if (tarvo::hashFile(installedPath).isEmpty() ||
            tarvo::hashFile(tarvo::kTarvoResourcePath).isEmpty())
            return fail("the daemon copies do not hash");
        uncached.push_back(msSince(t));
    }
    std::sort(uncached.begin(), uncached.end());

    // A restore through the window.
    QQuickItem* disable = window.button(QStringLiteral("Disable Brevane"));
    if (!disable)
        return fail("no enabled Disable Brevane button");
    flow.restart();
    // Same split as the configure flow, but the restore-screen phase waits for one frame without
    // first waiting for the transition to settle.
    monitor.start("restore");
    window.click(disable);
    if (!waitUntil([&] { return window.showing("ConfigureDnsScreen"); }, 60000))
        return fail("no ConfigureDnsScreen after Disable Brevane");
    const double restored = msSince(flow);
    monitor.start("restore-screen");
    window.waitForFrame(5000);
    spin(500);
    monitor.stop();

    // What creating each of the two screens costs on its own (no daemon service is left, so
    // the restore screen compares nothing), to tell it from the comparison in the stalls above.
    QQmlContext* stackContext = qmlContext(window.stack());
    for (const char* screen : {"RestoreDnsScreen", "ConfigureDnsScreen"}) {
        std::vector<double> creations;
        // The component is loaded outside the timer, so only create() is timed. There are three
        // creations, and the middle one is reported.
        for (int i = 0; i < 3; ++i) {
            QQmlComponent component(application.qmlEngine(),
                                    QUrl(QStringLiteral("qrc:/qt/qml/brevane/screens/%1.qml")
                                             .arg(QLatin1String(screen))));
            QElapsedTimer t;
            t.start();
            QObject* made = component.create(stackContext);
            creations.push_back(msSince(t));
            delete made;
        }
        std::sort(creations.begin(), creations.end());
        say(QByteArray("create-") + screen + ' ' +
            QByteArray::number(creations[creations.size() / 2], 'f', 2));
    }

    // Each flow's figure is the longest stall over its two phases.
    say("configure " + QByteArray::number(configured, 'f', 1) + ' ' +
        QByteArray::number(
            std::max(monitor.longest("configure"), monitor.longest("configure-screen")), 'f', 2));
    say("restore " + QByteArray::number(restored, 'f', 1) + ' ' +
        QByteArray::number(std::max(monitor.longest("restore"), monitor.longest("restore-screen")),
                           'f', 2));
    // The hash line carries the median ms and the summed bytes of the two copies.
    say("hash " + QByteArray::number(hashes[hashes.size() / 2], 'f', 2) + ' ' +
        QByteArray::number(installedBytes + carriedBytes));
    say("hash-uncached " + QByteArray::number(uncached[uncached.size() / 2], 'f', 2));
    say("stalls" + monitor.over(kFrameBudgetMs));
    // The stall lines go after a "run" marker, and the file is closed before the sampler appends
    // its own records to the same path with the same origin.
    if (sampler) {
        QFile stacks(stacksPath);
        if (stacks.open(QIODevice::WriteOnly | QIODevice::Append)) {
            stacks.write("run\n" + monitor.overLines(kFrameBudgetMs, originNs));
            stacks.close();
        }
        sampler->write(stacksPath, originNs);
    }
    say("peak " + QByteArray::number(peakResidentKilobytes()));
    say("platform " + QGuiApplication::platformName().toLatin1());
    // Shutdown comes after all output, so its time is in no figure.
    application.shutDown();
    return 0;
}

// ------------------------------------------------------------------ the parent

bool run(const QString& program, const QStringList& arguments, QString* error)
{
    // Fails on a 60 s timeout, a crash or a non-zero exit; the error then carries the command line
    // and its stderr.
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QLatin1Char(':') +
            QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    return true;
}

// A certificate authority and a certificate for 127.0.0.1 signed by it.
bool makeAuthority(const QDir& dir, QString* error)
{
    const QString cnf = dir.filePath(QStringLiteral("server.cnf"));
    QFile f(cnf);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("basicConstraints = critical, CA:FALSE\n"
            "extendedKeyUsage = serverAuth\n"
            "subjectAltName = IP:127.0.0.1\n");
    f.close();
    const QString ec = QStringLiteral("ec_paramgen_curve:prime256v1");
    return run(QStringLiteral("openssl"),
               {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                QStringLiteral("ec"), QStringLiteral("-pkeyopt"), ec, QStringLiteral("-nodes"),
                QStringLiteral("-keyout"), dir.filePath(QStringLiteral("ca.key")),
                QStringLiteral("-out"), dir.filePath(QStringLiteral("ca.pem")),
                QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                QStringLiteral("/CN=bench authority")},
               error) &&
        run(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"),
             QStringLiteral("ec"), QStringLiteral("-pkeyopt"), ec, QStringLiteral("-nodes"),
             QStringLiteral("-keyout"), dir.filePath(QStringLiteral("server.key")),
             QStringLiteral("-out"), dir.filePath(QStringLiteral("server.csr")),
             QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
            error) &&
        run(QStringLiteral("openssl"),
            {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
             dir.filePath(QStringLiteral("server.csr")), QStringLiteral("-CA"),
             dir.filePath(QStringLiteral("ca.pem")), QStringLiteral("-CAkey"),
             dir.filePath(QStringLiteral("ca.key")), QStringLiteral("-CAcreateserial"),
             QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-extfile"), cnf,
             QStringLiteral("-out"), dir.filePath(QStringLiteral("server.pem"))},
            error);
}

struct Figures
{
    double median = 0;
    double worst = 0;
};

// Takes a copy to sort. The median averages the two middle values for an even count, so {4, 1, 3,
// 2} gives 2.5 with worst 4. An empty series gives zeros.
Figures figures(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return {n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2, values.back()};
}

int parent(int argc, char** argv)
{
    // The run count comes from the first argument: at least 1, and 5 by default.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QCoreApplication app(argc, argv);

    // The keys directory lives for all runs, since every child reads ca.pem from it.
    QTemporaryDir keys;
    QString error;
    if (!keys.isValid() || !makeAuthority(QDir(keys.path()), &error)) {
        std::fprintf(stderr, "certificate authority: %s\n", qPrintable(error));
        return 1;
    }
    tarvo::testsupport::StandinService service(
        tarvo::testsupport::StandinService::Transport::Https);
    service.setCertificateFiles(keys.filePath(QStringLiteral("server.pem")),
                                keys.filePath(QStringLiteral("server.key")));
    if (!service.start()) {
        std::fprintf(stderr, "stand-in service: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    // One service serves all runs. Its /utility answer names the same resolver ID the child types,
    // demo-paid.
    service.setAnswer(
        QStringLiteral("/utility"),
        tarvo::testsupport::CannedAnswer::json(
            R"({"success":true,"body":{"resolver":{"id":"demo-paid"},"type":"pro"}})"));

    std::map<QByteArray, std::vector<double>> values;
    QByteArray platform;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir dir;
        // A copy of this program per run: the daemon is installed next to it.
        const QString copy = dir.filePath(QStringLiteral("app/bench_window"));
        QDir().mkpath(dir.filePath(QStringLiteral("app")));
        if (!QFile::copy(QCoreApplication::applicationFilePath(), copy)) {
            std::fprintf(stderr, "cannot copy the program\n");
            return 1;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildMarker), QStringLiteral("1"));
        environment.insert(QString::fromLatin1(kServiceUrlVariable),
                           service.url(QStringLiteral("/utility")).toString());
        environment.insert(QString::fromLatin1(kAuthorityVariable),
                           keys.filePath(QStringLiteral("ca.pem")));
        environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("BREVANE_STANDIN_ROOT"),
                           dir.filePath(QStringLiteral("machine")));
        // English texts make the child's lookups by button text and placeholder match.
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        // xcb is used when a display is available, otherwise offscreen; a platform the caller set
        // wins.
        if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                               environment.contains(QStringLiteral("DISPLAY"))
                                   ? QStringLiteral("xcb")
                                   : QStringLiteral("offscreen"));

        QProcess process;
        process.setProcessEnvironment(environment);
        QByteArray out;
        QElapsedTimer sinceStart;
        std::map<QByteArray, double> seenAt;
        QEventLoop loop;
        // Re-splits all output on each read and notes, for each line's first word, the parent's
        // time when it was first seen. This turns "first" and "shown" into times since process
        // start.
        QObject::connect(&process, &QProcess::readyReadStandardOutput, [&] {
            out += process.readAllStandardOutput();
            for (const QByteArray& line : out.split('\n')) {
                const QByteArray key = line.split(' ').value(0);
                if (!key.isEmpty() && !seenAt.count(key))
                    seenAt[key] = msSince(sinceStart);
            }
        });
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        // The loop ends when the child exits, when it fails to start, or after 180 s.
        QTimer::singleShot(180000, &loop, &QEventLoop::quit);
        sinceStart.start();
        process.start(copy, {});
        loop.exec();
        out += process.readAllStandardOutput();

        // Each key maps to the rest of its line; a repeated key keeps its last line.
        std::map<QByteArray, QList<QByteArray>> fields;
        for (const QByteArray& line : out.split('\n')) {
            QList<QByteArray> parts = line.trimmed().split(' ');
            const QByteArray key = parts.takeFirst();
            if (!key.isEmpty())
                fields[key] = parts;
        }
        // peak is printed last, so its absence means the child stopped early. The run's output and
        // the last 4000 bytes of its stderr are shown, and the benchmark ends with 1.
        if (!fields.count("peak")) {
            std::printf("run %d failed:\n%s\n%s\n", i + 1, out.constData(),
                        process.readAllStandardError().right(4000).constData());
            return 1;
        }
        const double hashMs = fields["hash"].value(0).toDouble();
        // Converts the summed bytes to MiB; the per-MB figures are 0 when this is 0.
        const double hashMb = fields["hash"].value(1).toDouble() / (1024.0 * 1024.0);
        values["first"].push_back(seenAt["first"]);
        values["shown"].push_back(seenAt["shown"]);
        values["shownRss"].push_back(fields["shown"].value(1).toDouble());
        values["configureMs"].push_back(fields["configure"].value(0).toDouble());
        values["configureStall"].push_back(fields["configure"].value(1).toDouble());
        values["restoreMs"].push_back(fields["restore"].value(0).toDouble());
        values["restoreStall"].push_back(fields["restore"].value(1).toDouble());
        values["hashMs"].push_back(hashMs);
        values["hashPerMb"].push_back(hashMb > 0 ? hashMs / hashMb : 0);
        values["hashMb"].push_back(hashMb);
        const double uncachedMs = fields["hash-uncached"].value(0).toDouble();
        values["uncachedMs"].push_back(uncachedMs);
        values["uncachedPerMb"].push_back(hashMb > 0 ? uncachedMs / hashMb : 0);
        values["peak"].push_back(fields["peak"].value(0).toDouble());
        values["createRestore"].push_back(fields["create-RestoreDnsScreen"].value(0).toDouble());
        values["createConfigure"].push_back(
            fields["create-ConfigureDnsScreen"].value(0).toDouble());
        // The platform reported in the summary is the last run's.
        platform = fields["platform"].value(0);
        std::printf("run %d: ConfigureDnsScreen first frame %.0f ms, shown %.0f ms; configure "
                    "%.0f ms (longest stall %.1f ms), restore %.0f ms (longest stall %.1f ms); "
                    "daemon comparison %.2f ms for %.2f MB; peak RSS %.0f KiB\n"
                    "       stalls over 16 ms:%s\n",
                    i + 1, seenAt["first"], seenAt["shown"], values["configureMs"].back(),
                    values["configureStall"].back(), values["restoreMs"].back(),
                    values["restoreStall"].back(), hashMs, hashMb, values["peak"].back(),
                    fields["stalls"].isEmpty() ? " none"
                                               : (' ' + fields["stalls"].join(' ')).constData());
    }

    // Each row reads its key from values; a key that no run filled gives zeros.
    auto row = [&](const char* label, const QByteArray& key, const char* unit) {
        const Figures f = figures(values[key]);
        std::printf("  %-52s median %8.2f  worst %8.2f %s\n", label, f.median, f.worst, unit);
    };
    std::printf("\n%d runs, platform %s\n", runs, platform.constData());
    row("process start to ConfigureDnsScreen, first frame", "first", "ms");
    row("process start to ConfigureDnsScreen, transition done", "shown", "ms");
    row("peak RSS at ConfigureDnsScreen", "shownRss", "KiB");
    row("configure through the window (click to next screen)", "configureMs", "ms");
    row("  longest GUI-thread stall", "configureStall", "ms");
    row("restore through the window (click to next screen)", "restoreMs", "ms");
    row("  longest GUI-thread stall", "restoreStall", "ms");
    row("daemon comparison, restore screen (kept digests)", "hashMs", "ms");
    row("  per MB of installed + carried copy", "hashPerMb", "ms/MB");
    row("the same comparison without kept digests", "uncachedMs", "ms");
    row("  per MB hashed (installed + carried copy)", "uncachedPerMb", "ms/MB");
    row("creating RestoreDnsScreen (no comparison)", "createRestore", "ms");
    row("creating ConfigureDnsScreen", "createConfigure", "ms");
    row("peak RSS at the end", "peak", "KiB");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // When handleUpdateTarvo returns a code, main exits with it before any role is chosen.
    if (const auto updateCode = tarvo::testsupport::handleUpdateTarvo(argc, argv))
        return *updateCode;
    // The child gets argc 1, so QGuiApplication and parseCommandLine see no run count.
    if (qEnvironmentVariableIsSet(kChildMarker))
        return child(1, argv);
    return parent(argc, argv);
}
