// Runs the utility's interactive start-up (the same steps in the same order as main) in child
// processes and, alternating with it and started the same way, a bare Qt Quick window (one
// Window, one Text) as the yardstick. Reports per run, as median and maximum, and as the ratio of
// the two medians:
//   - process start to the first frame of the window (measured by the parent),
//   - main() to the first frame (measured inside the child),
//   - peak resident memory at the first frame (VmHWM).
#include "application.h"
#include "commandlineoptions.h"
#include "logger.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// runOnce sets this to "utility" or "bare" in each child's environment, and main reads it to pick
// the child's role.
const char* const kChildMarker = "BREVANE_BENCH_STARTUP_CHILD";

const char kBareWindow[] =
    "import QtQuick\n"
    "Window { width: 350; height: 352; visible: true\n"
    "    Text { anchors.centerIn: parent; text: \"Checking DNS configuration...\" } }\n";

// Reads the VmHWM line of /proc/self/status, so "VmHWM:  51234 kB" gives 51234. Returns -1 when
// the file cannot be read or has no such line.
long peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Prints "frame <ms since main> <peak KiB>" at the first frame of window and ends the loop.
void reportFirstFrame(QQuickWindow* window, const QElapsedTimer& sinceMain)
{
    // SingleShotConnection keeps only the first swapped frame. The lambda holds sinceMain by
    // reference, so the caller's timer must live until exec returns, as it does in both callers.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&sinceMain] {
            // Prints one line, "frame <ms> <KiB>", which runOnce splits on spaces. The flush puts
            // it in the parent's pipe at once.
            std::printf("frame %lld %ld\n", static_cast<long long>(sinceMain.elapsed()),
                        peakResidentKilobytes());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
    // If no frame comes within 30 s, the child prints an error line and ends with 1, so runOnce
    // never waits out its full 60 s on a hung window.
    QTimer::singleShot(30000, window, [] {
        std::printf("error no frame within 30 s\n");
        QCoreApplication::exit(1);
    });
}

// This is the yardstick child: the same timer, application object and frame report as child, with
// the inline QML in place of the utility's start-up.
int bareChild(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(QByteArray(kBareWindow));
    auto* window = engine.rootObjects().isEmpty()
        ? nullptr
        : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        std::printf("error no window\n");
        return 1;
    }
    reportFirstFrame(window, sinceMain);
    return QGuiApplication::exec();
}

// Repeats main's start-up steps in order: the message pattern and identity before the
// QGuiApplication exists, and the command line after it.
int child(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();

    qSetMessagePattern(Logger::instance().messagePattern());
    tarvo::Application::setIdentity();
    QGuiApplication app(argc, argv);
    parseCommandLine(app);

    tarvo::Application application;
    if (!application.start()) {
        std::printf("error another instance\n");
        return 1;
    }
    // The first root object must be a QQuickWindow; anything else is reported as "no window", and
    // the parent counts the run as failed.
    const QList<QObject*> roots = application.qmlEngine()->rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!window) {
        std::printf("error no window\n");
        return 1;
    }
    reportFirstFrame(window, sinceMain);
    const int code = QGuiApplication::exec();
    // Runs only after the first frame has ended the loop, so shutdown time is outside every
    // figure.
    application.shutDown();
    return code;
}

// Takes the vector by value and sorts the copy. For an even count it returns the upper of the two
// middle values, so {3, 5, 7, 9} gives 7. An empty vector gives -1.
long median(std::vector<long> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// Every successful run pushes one entry into each of the three vectors, so they stay the same
// length.
struct Series
{
    std::vector<long> processMs, mainMs, peakKb;
};

// One fresh child process of the given kind; false when it did not report a frame.
bool runOnce(const QString& kind, Series& series)
{
    // A fresh temporary directory per run gives each child empty data and machine roots. It is
    // removed when runOnce returns, after the child has finished.
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildMarker), kind);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("BREVANE_STANDIN_ROOT"),
                       dir.path() + QStringLiteral("/machine"));
    // Keeps any platform or backend the caller set. Without a platform the child renders
    // offscreen, and an offscreen child with no backend gets the software one.
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!environment.contains(QStringLiteral("QT_QUICK_BACKEND")) &&
        environment.value(QStringLiteral("QT_QPA_PLATFORM")) == QStringLiteral("offscreen"))
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer sinceStart;
    sinceStart.start();
    // The child is started with no arguments; it learns its role from the environment alone.
    process.start(QCoreApplication::applicationFilePath(), {});
    QByteArray out;
    long firstFrame = -1;
    // The parent's start-to-frame time is taken when the first full line arrives, which on success
    // is the frame line. An error line also ends the wait, but then fails the check below.
    while (process.waitForReadyRead(60000)) {
        out += process.readAllStandardOutput();
        if (out.contains('\n')) {
            firstFrame = long(sinceStart.elapsed());
            break;
        }
    }
    // Waits for the child to exit, so no run overlaps the next, then reads any output left.
    process.waitForFinished(60000);
    out += process.readAllStandardOutput();
    const QList<QByteArray> fields = out.trimmed().split(' ');
    // A run counts only when its output starts with "frame" and carries both numbers. Otherwise
    // both streams are printed and the whole benchmark stops.
    if (fields.value(0) != "frame" || fields.size() < 3) {
        std::printf("%s run failed: %s\n%s\n", qPrintable(kind), out.constData(),
                    process.readAllStandardError().constData());
        return false;
    }
    series.processMs.push_back(firstFrame);
    series.mainMs.push_back(fields.at(1).toLong());
    series.peakKb.push_back(fields.at(2).toLong());
    std::printf("%-7s run %2zu: process start to first frame %5ld ms, main() to first frame %5ld "
                "ms, peak RSS %6ld KiB\n",
                qPrintable(kind), series.processMs.size(), series.processMs.back(),
                series.mainMs.back(), series.peakKb.back());
    return true;
}

// The series are never empty here, since main prints only after every run succeeded and runs is at
// least 1.
void printSummary(const char* name, const Series& s)
{
    std::printf("%-7s median: process start to first frame %ld ms (max %ld), main() to first "
                "frame %ld ms (max %ld), peak RSS %ld KiB (max %ld)\n",
                name, median(s.processMs),
                *std::max_element(s.processMs.begin(), s.processMs.end()), median(s.mainMs),
                *std::max_element(s.mainMs.begin(), s.mainMs.end()), median(s.peakKb),
                *std::max_element(s.peakKb.begin(), s.peakKb.end()));
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray kind = qgetenv(kChildMarker);
    // Children get argc 1, so only the program name reaches QGuiApplication and parseCommandLine,
    // not the parent's run count.
    if (kind == "utility")
        return child(1, argv);
    if (kind == "bare")
        return bareChild(1, argv);

    // The run count comes from the first argument: at least 1, and 10 by default. atoi gives 0 for
    // text, which becomes 1.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QCoreApplication app(argc, argv);
    Series utility, bare;
    // Utility and bare runs alternate, so changes in machine load during the benchmark fall on
    // both series alike. The first failure of either ends the benchmark with 1.
    for (int run = 0; run < runs; ++run) {
        if (!runOnce(QStringLiteral("utility"), utility) || !runOnce(QStringLiteral("bare"), bare))
            return 1;
    }
    printSummary("utility", utility);
    printSummary("bare", bare);
    // Each figure is a ratio of medians; 420 ms against 150 ms prints 2.80.
    std::printf("ratio utility/bare: first frame %.2f (process start), %.2f (main()), peak memory "
                "%.2f\n",
                double(median(utility.processMs)) / double(median(bare.processMs)),
                double(median(utility.mainMs)) / double(median(bare.mainMs)),
                double(median(utility.peakKb)) / double(median(bare.peakKb)));
    return 0;
}
