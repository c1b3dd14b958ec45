// The GUI thread's longest stall during a configuration (profile request, daemon extraction or
// comparison, signature check, elevated start): a 1 ms timer on the GUI thread notes the gaps
// between its ticks from configureDns to dnsConfigured.
#include "files.h"
#include "benchmain.h"
#include "constants.h"
#include "engine.h"
#include "serviceendpoints.h"
#include "settingsstore.h"
#include "standinmachine.h"
#include "standinservice.h"
#include "utilities.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

using namespace tarvo;
using namespace tarvo::testsupport;

namespace {

// Ten configurations per case, once after a clean reset that forces extraction and once with a
// daemon copy already in place.
constexpr int kRuns = 10;

struct Run {
    // True only when dnsConfigured arrived, so an error or the 120 s timeout leaves it false and
    // the run is dropped from the figures.
    bool ok = false;
    double total = 0;
    double longestGap = 0;
};

Run oneConfiguration()
{
    Engine engine;
    engine.init();
    QEventLoop loop;
    Run run;
    // The loop ends on whichever comes first: success, dnsConfigureError or the 120 s single shot.
    QObject::connect(&engine, &Engine::dnsConfigured, &loop, [&] {
        run.ok = true;
        loop.quit();
    });
    QObject::connect(&engine, &Engine::dnsConfigureError, &loop, [&] { loop.quit(); });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);

    QElapsedTimer sinceTick;
    QTimer ticker;
    // A precise 1 ms timer makes an idle GUI thread show gaps near 1 ms, so a long gap means the
    // thread was blocked. For example, 40 ms of synchronous work delays the next tick, msSince
    // reads about 40 and longestGap becomes 40.
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        run.longestGap = qMax(run.longestGap, bench::msSince(sinceTick));
        sinceTick.restart();
    });

    QElapsedTimer total;
    total.start();
    // Both clocks start before configureDns, so synchronous work inside that call delays the first
    // tick and is counted as a gap.
    sinceTick.start();
    ticker.start();
    engine.configureDns(QStringLiteral("abc123"), QStringLiteral("pc"));
    loop.exec();
    ticker.stop();
    // The gap up to the answer counts as well.
    run.longestGap = qMax(run.longestGap, bench::msSince(sinceTick));
    run.total = bench::msSince(total);
    return run;
}

int run()
{
    StandinService service;
    if (!service.start()) {
        std::fprintf(stderr, "stand-in service: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    service.setAnswer(
            QStringLiteral("/utility"),
            CannedAnswer::json(fixture(QStringLiteral("profile.json"))));
    useService(service);

    std::printf("GUI thread during a configuration, %d runs each (ms)\n", kRuns);
    for (const bool extract : {true, false}) {
        QList<double> gaps;
        QList<double> totals;
        int failures = 0;
        for (int i = 0; i < kRuns; ++i) {
            // Resetting the machine and deleting the settings file stops a previous run's daemon
            // or stored state from shortening this run's flow.
            resetMachine();
            QFile::remove(SettingsStore::filePath());
            if (!extract)
                installDaemonCopy(appDirPath() + QLatin1Char('/') + kTarvoFileName);
            const Run r = oneConfiguration();
            // Failed runs are only counted. If all ten fail, figures() gets an empty list and
            // prints zeros.
            if (!r.ok) {
                ++failures;
                continue;
            }
            gaps << r.longestGap;
            totals << r.total;
        }
        const bench::Figures g = bench::figures(gaps);
        const bench::Figures t = bench::figures(totals);
        std::printf("  %-40s longest stall: median %6.2f  worst %6.2f   whole flow: median %7.1f  "
                    "worst %7.1f%s\n",
                    extract ? "with extraction (clean machine)"
                            : "daemon installed (SHA-1 compare)",
                    g.median, g.worst, t.median, t.worst,
                    failures ? qPrintable(QStringLiteral("  (%1 failed)").arg(failures)) : "");
    }
    resetMachine();
    ServiceEndpoints::resetForTesting();
    return 0;
}

} // namespace

BREVANE_BENCH_MAIN(run)
