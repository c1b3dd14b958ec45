// Reading and formatting a log for the log window, as the Engine does it: Engine::readLogFile
// as a task on the global thread pool (one thread), for logs of 1, 10 and 50 MB, with and
// without the errors-only filter. Prints MB/s of the file read (MB = 10^6 bytes) per second of
// the pool thread's CPU time, which a busy machine does not distort, and per elapsed second.
#include "engine.h"
#include "loggen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QList>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

qint64 threadCpuNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brevane_utility.log"));

    QList<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.append(std::max(1, atoi(argv[i])));
    if (sizes.isEmpty())
        sizes = {1, 10, 50};

    for (const int megabytes : sizes) {
        const QByteArray log = bench::logOfSize(qint64(megabytes) * 1000 * 1000);
        if (!bench::writeLog(path, log))
            return 1;
        for (const bool errorsOnly : {false, true}) {
            std::vector<double> rates, cpuRates;
            qsizetype shown = 0;
            for (int round = 0; round < rounds; ++round) {
                // As the Engine does it: the result comes back through a watcher, so the task
                // runs on a pool thread (waiting on the future would run it here).
                QFutureWatcher<QString> watcher;
                QEventLoop loop;
                QObject::connect(&watcher, &QFutureWatcher<QString>::finished, &loop,
                                 &QEventLoop::quit);
                QElapsedTimer timer;
                timer.start();
                std::atomic<qint64> cpuNanoseconds {0};
                watcher.setFuture(QtConcurrent::run([&cpuNanoseconds, path, errorsOnly] {
                    const qint64 before = threadCpuNanoseconds();
                    QString text = tarvo::Engine::readLogFile(path, errorsOnly);
                    cpuNanoseconds = threadCpuNanoseconds() - before;
                    return text;
                }));
                loop.exec();
                const QString text = watcher.result();
                rates.push_back(double(log.size()) / 1e6 / (double(timer.nsecsElapsed()) / 1e9));
                cpuRates.push_back(double(log.size()) / 1e6 / (double(cpuNanoseconds) / 1e9));
                shown = text.size();
            }
            std::sort(rates.begin(), rates.end());
            std::sort(cpuRates.begin(), cpuRates.end());
            std::printf("%2d MB log, errorsOnly %-5s: %6.1f MB/s of the pool thread's CPU time "
                        "(min %6.1f, max %6.1f), %6.1f MB/s elapsed; %lld characters shown\n",
                        megabytes, errorsOnly ? "true" : "false", cpuRates[cpuRates.size() / 2],
                        cpuRates.front(), cpuRates.back(), rates[rates.size() / 2],
                        static_cast<long long>(shown));
        }
    }
    return 0;
}
