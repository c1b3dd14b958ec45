// Lines per second through the log's message handler (JSON escaping, formatting, one write and
// flush per line under the mutex), from one thread and from four. The handler installed before
// the log's discards, so the figure is the log's own cost and not that of a terminal.
#include "commandlineoptions.h"
#include "logger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

void discard(QtMsgType, const QMessageLogContext&, const QString&) { }

double measure(int threads, int linesPerThread)
{
    Logger::instance().init(QStringLiteral("bench"));
    std::vector<std::unique_ptr<QThread>> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back(QThread::create([t, linesPerThread] {
            for (int i = 0; i < linesPerThread; ++i)
                qInfo() << "DnsManager - profile request finished:" << t << i
                        << "resolver \"Res-1\" in C:\\Program Files\\Brevane";
        }));
    }
    QElapsedTimer timer;
    timer.start();
    for (auto& worker : workers)
        worker->start();
    for (auto& worker : workers)
        worker->wait();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    Logger::instance().close();
    return double(threads) * linesPerThread / seconds;
}

} // namespace

int main(int argc, char** argv)
{
    const int linesPerThread = argc > 1 ? std::max(1, atoi(argv[1])) : 50000;
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    qSetMessagePattern(Logger::messagePattern());
    QCoreApplication::setOrganizationName(QStringLiteral("Brevane"));
    QCoreApplication::setApplicationName(QStringLiteral("Brevane Utility App"));
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(discard);

    for (int threads : {1, 4}) {
        std::vector<double> rates;
        for (int round = 0; round < 3; ++round)
            rates.push_back(measure(threads, linesPerThread));
        std::sort(rates.begin(), rates.end());
        std::printf("%d thread(s) x %d lines: median %.0f lines/s (min %.0f, max %.0f), "
                    "log %lld bytes\n",
                    threads, linesPerThread, rates[1], rates[0], rates[2],
                    static_cast<long long>(QFileInfo(logFilePath).size()));
    }
    return 0;
}
