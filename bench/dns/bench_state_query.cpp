// The start-up state query end to end, as InitializingScreen makes it: Engine::dnsConfiguredQuery
// to dnsConfiguredQueryResponse, through the pool task (service query, native-mode check) and,
// where no daemon runs, the IP verification over loopback to the stand-in service.
#include "files.h"
#include "benchmain.h"
#include "engine.h"
#include "serviceendpoints.h"
#include "standinmachine.h"
#include "standinservice.h"

#include <QEventLoop>
#include <QTimer>

using namespace tarvo;
using namespace tarvo::testsupport;

namespace {

constexpr int kRuns = 100;

// One query on a fresh Engine; the time from the call to the answer, in ms (-1: no answer).
double oneQuery()
{
    Engine engine;
    engine.init();
    QEventLoop loop;
    bool answered = false;
    QObject::connect(&engine, &Engine::dnsConfiguredQueryResponse, &loop, [&] {
        answered = true;
        loop.quit();
    });
    QObject::connect(&engine, &Engine::dnsConfiguredQueryError, &loop, [&] { loop.quit(); });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    engine.dnsConfiguredQuery();
    loop.exec();
    return answered ? bench::msSince(timer) : -1;
}

int run()
{
    StandinService service;
    if (!service.start()) {
        std::fprintf(stderr, "stand-in service: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    service.setAnswer(QStringLiteral("/ip"), CannedAnswer::json(fixture(QStringLiteral("verify_ip.json"))));
    resetMachine();

    struct Case {
        const char* name;
        bool daemonRunning;
        bool hostMissing;
    };
    const Case cases[] = {
            {"configured by the user (verification answered on loopback)", false, false},
            {"not configured (verification host not found)", false, true},
            {"configured by the app (daemon service running, no request)", true, false},
    };

    std::printf("State query end to end, %d runs each (ms from dnsConfiguredQuery to the "
                "answer)\n",
                kRuns);
    for (const Case& c : cases) {
        ServiceEndpoints::TestEndpoints endpoints;
        endpoints.serviceApiUrl = service.url(QStringLiteral("/utility")).toString();
        endpoints.verifyUrl = c.hostMissing ? QStringLiteral("http:///ip")
                                            : service.url(QStringLiteral("/ip")).toString();
        endpoints.verifyDevUrl = endpoints.verifyUrl;
        ServiceEndpoints::setForTesting(endpoints);
        if (c.daemonRunning)
            putTarvoService(QStringLiteral("\"C:\\tarvo.exe\" run --vn=abc123"));
        else
            removeTarvoService();

        oneQuery(); // warm-up: thread pool, first connection
        QList<double> times;
        int failures = 0;
        for (int i = 0; i < kRuns; ++i) {
            const double ms = oneQuery();
            if (ms < 0)
                ++failures;
            else
                times << ms;
        }
        const bench::Figures f = bench::figures(times);
        std::printf("  %-62s median %7.2f  worst %7.2f  best %7.2f%s\n", c.name, f.median, f.worst,
                    f.best,
                    failures ? qPrintable(QStringLiteral("  (%1 without answer)").arg(failures))
                             : "");
    }
    ServiceEndpoints::resetForTesting();
    resetMachine();
    return 0;
}

} // namespace

BREVANE_BENCH_MAIN(run)
