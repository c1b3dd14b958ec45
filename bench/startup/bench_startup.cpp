// Runs the utility's interactive start-up (the same steps in the same order as main) in child
// processes and reports, per run and as median and maximum:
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

const char* const kChildMarker = "BREVANE_BENCH_STARTUP_CHILD";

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
    const QList<QObject*> roots = application.qmlEngine()->rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!window) {
        std::printf("error no window\n");
        return 1;
    }
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [&] {
            std::printf("frame %lld %ld\n", static_cast<long long>(sinceMain.elapsed()),
                        peakResidentKilobytes());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
    QTimer::singleShot(30000, &app, [] {
        std::printf("error no frame within 30 s\n");
        QCoreApplication::exit(1);
    });
    const int code = QGuiApplication::exec();
    application.shutDown();
    return code;
}

long median(std::vector<long> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kChildMarker))
        return child(1, argv);

    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QCoreApplication app(argc, argv);
    std::vector<long> processMs, mainMs, peakKb;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir dir;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildMarker), QStringLiteral("1"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("BREVANE_STANDIN_ROOT"),
                           dir.path() + QStringLiteral("/machine"));
        if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!environment.contains(QStringLiteral("QT_QUICK_BACKEND")))
            environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));

        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer sinceStart;
        sinceStart.start();
        process.start(QCoreApplication::applicationFilePath(), {});
        QByteArray out;
        long firstFrame = -1;
        while (process.waitForReadyRead(60000)) {
            out += process.readAllStandardOutput();
            if (out.contains('\n')) {
                firstFrame = long(sinceStart.elapsed());
                break;
            }
        }
        process.waitForFinished(60000);
        out += process.readAllStandardOutput();
        const QList<QByteArray> fields = out.trimmed().split(' ');
        if (fields.value(0) != "frame" || fields.size() < 3) {
            std::printf("run %d failed: %s\n%s\n", run + 1, out.constData(),
                        process.readAllStandardError().constData());
            return 1;
        }
        processMs.push_back(firstFrame);
        mainMs.push_back(fields.at(1).toLong());
        peakKb.push_back(fields.at(2).toLong());
        std::printf("run %2d: process start to first frame %5ld ms, main() to first frame %5ld "
                    "ms, peak RSS %6ld KiB\n",
                    run + 1, processMs.back(), mainMs.back(), peakKb.back());
    }
    std::printf("median: process start to first frame %ld ms (max %ld), main() to first frame "
                "%ld ms (max %ld), peak RSS %ld KiB (max %ld)\n",
                median(processMs), *std::max_element(processMs.begin(), processMs.end()),
                median(mainMs), *std::max_element(mainMs.begin(), mainMs.end()), median(peakKb),
                *std::max_element(peakKb.begin(), peakKb.end()));
    return 0;
}
