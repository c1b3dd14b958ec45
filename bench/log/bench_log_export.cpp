// The log export as the window runs it (Engine::exportLogs on the calling thread): the time
// to write the 7-Zip archive of a 50 MB current log and a 5 MB previous one, and the peak
// resident memory the export adds. Run through scripts/isolated.sh so the logs are its own:
//   bash scripts/isolated.sh build/bench/log/bench_log_export [MB of the current log]
#include "engine.h"
#include "loggen.h"
#include "logger.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>

namespace {

// Kilobytes of the "VmHWM:" or "VmRSS:" line of /proc/self/status.
long statusKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Sets the peak back to the current resident size (Linux 4.0 and later).
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto updateCode = tarvo::testsupport::startAsUtility(argc, argv))
        return *updateCode;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::max(1, atoi(argv[1])) : 50;

    QTemporaryDir dir;
    logFilePath = dir.filePath(QStringLiteral("brevane_utility.log"));
    prevLogFilePath = dir.filePath(QStringLiteral("brevane_utility_prev.log"));
    const qint64 current = qint64(megabytes) * 1000 * 1000;
    if (!bench::writeLog(logFilePath, bench::logOfSize(current, 1)) ||
        !bench::writeLog(prevLogFilePath, bench::logOfSize(current / 10, 2)))
        return 1;
    const QString archivePath = dir.filePath(QStringLiteral("export.7z"));

    tarvo::Engine engine;
    const long before = statusKilobytes("VmRSS:");
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    engine.exportLogs(QUrl::fromLocalFile(archivePath));
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const long peak = statusKilobytes("VmHWM:");

    const qint64 logs = QFileInfo(logFilePath).size() + QFileInfo(prevLogFilePath).size();
    std::printf("export of %.1f MB of logs: %.2f s (%.1f MB/s), archive %.2f MB; resident "
                "memory %.1f MB before, peak %.1f MB during the export (+%.1f MB)\n",
                double(logs) / 1e6, seconds, double(logs) / 1e6 / seconds,
                double(QFileInfo(archivePath).size()) / 1e6, double(before) / 1024,
                double(peak) / 1024, double(peak - before) / 1024);
    return 0;
}
