// TarvoManager::isTarvoUpdateAvailable runs on the GUI thread whenever the restore screen asks:
// it reads the service's executable and hashes it and the carried copy in 64 KiB pieces. Here
// the installed daemon is 20 MB.
#include "benchmain.h"
#include "constants.h"
#include "standinmachine.h"
#include "tarvomanager.h"

#include "standin/control.h"

#include <QDir>
#include <QFile>

using namespace tarvo;
using namespace tarvo::testsupport;

namespace {

// Decimal megabytes, so the file grows to 20,000,000 bytes before the trailer is added.
constexpr qint64 kDaemonBytes = 20 * 1000 * 1000;
constexpr int kRuns = 20;

// The carried daemon grown to kDaemonBytes (so its SHA-1 differs), signed as a release build.
bool makeBigDaemon(const QString& path)
{
    // The trailer is stripped first so the appended filler sits before the new trailer that
    // writeTrailer adds at the end.
    if (!installDaemonCopy(path) || !platform::standin::stripTrailer(path.toStdString()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return false;
    QByteArray block(1 << 20, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 131) & 0xff);
    // The last write is cut to the remainder. For example, at 19,500,000 bytes it writes
    // min(1,048,576, 500,000) = 500,000 bytes.
    while (file.size() < kDaemonBytes)
        file.write(block.constData(), qMin<qint64>(block.size(), kDaemonBytes - file.size()));
    file.close();
    platform::standin::TrailerSpec spec;
    spec.isSigned = true;
    spec.signer = genuinePublisher().toStdString();
    spec.hasVersion = true;
    spec.productVersion = "2.0.0";
    return platform::standin::writeTrailer(path.toStdString(), path.toStdString(), spec);
}

int run()
{
    resetMachine();
    const QString path = QDir(qEnvironmentVariable("BREVANE_TEST_TMP", QDir::tempPath()))
                             .filePath(QStringLiteral("big/tarvo.exe"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!makeBigDaemon(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    putTarvoService(QStringLiteral("\"%1\" run --vn=abc123").arg(path));
    // The size is read after the trailer is written, so it is slightly above kDaemonBytes.
    const double installedMb = QFileInfo(path).size() / 1e6;
    QFile carried(kTarvoResourcePath);
    const double carriedMb = carried.size() / 1e6;

    TarvoManager manager;
    // This untimed call checks that the grown daemon counts as an update and brings both files
    // into the page cache before timing.
    if (!manager.isTarvoUpdateAvailable()) {
        std::fprintf(stderr, "expected an update to be available\n");
        return 1;
    }
    QList<double> times;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        manager.isTarvoUpdateAvailable();
        times << bench::msSince(timer);
    }
    const bench::Figures f = bench::figures(times);
    // Each call hashes both files, so the per-MB figure divides by their sum. For example, a 40 ms
    // median over 20.1 MB gives about 1.99 ms/MB.
    const double mb = installedMb + carriedMb;
    std::printf("isTarvoUpdateAvailable, installed daemon %.1f MB + carried copy %.2f MB, %d runs "
                "(file in the page cache)\n",
                installedMb, carriedMb, kRuns);
    std::printf("  per call: median %.2f ms, worst %.2f ms\n", f.median, f.worst);
    std::printf("  per MB hashed: median %.3f ms/MB, worst %.3f ms/MB\n", f.median / mb,
                f.worst / mb);
    resetMachine();
    // The service entry is reset before the big file is removed.
    QFile::remove(path);
    return 0;
}

} // namespace

BREVANE_BENCH_MAIN(run)
