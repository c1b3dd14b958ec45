// brevane_standin_service: the stand-in service API on loopback, over HTTPS, with the resolvers
// of catalogue.cpp, for a build of the utility whose service hosts point here (scripts/run.sh).
//
//   brevane_standin_service --port PORT --certificate CHAIN.pem --key KEY.pem
//
// Prints "listening on https://127.0.0.1:PORT" once it accepts connections, then one line per
// request. When the utility asks for a resolver's profile, the stand-in machine's daemon is
// told the deactivation PIN that resolver demands (or that it demands none), as the real daemon
// learns it from the service.
#include "catalogue.h"
#include "standinserver.h"

#include "standin/control.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

using namespace tarvo;
using namespace tarvo::standinservice;
using testsupport::CannedAnswer;
using testsupport::RecordedRequest;
using testsupport::StandinService;

namespace {

void report(const RecordedRequest& request, const CannedAnswer& answer, const QString& note)
{
    QString line = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz ")) +
        QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path;
    if (!request.query.isEmpty())
        line += QLatin1Char('?') + request.query.toString(QUrl::FullyDecoded);
    line += QStringLiteral(" -> %1").arg(answer.status);
    if (!note.isEmpty())
        line += QStringLiteral(" (%1)").arg(note);
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The daemon on the stand-in machine demands the PIN of the resolver it was last asked about.
void tellDaemon(const Resolver& resolver)
{
    if (resolver.pin.isEmpty())
        platform::standin::clearKnob("daemon.pin");
    else
        platform::standin::setKnob("daemon.pin", resolver.pin.toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    // Ends with the script that started it, however that script ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() == 1)
        return 1;

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in service API on loopback"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("TCP port"),
                                        QStringLiteral("port"));
    const QCommandLineOption certificateOption(
        QStringLiteral("certificate"),
        QStringLiteral("PEM file: the server certificate, then its chain"), QStringLiteral("file"));
    const QCommandLineOption keyOption(QStringLiteral("key"),
                                       QStringLiteral("PEM file: the server's private key"),
                                       QStringLiteral("file"));
    parser.addOptions({portOption, certificateOption, keyOption});
    parser.process(app);
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535 || !parser.isSet(certificateOption) || !parser.isSet(keyOption)) {
        std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
        return 2;
    }

    const QList<Resolver> resolvers = catalogue();
    StandinService service(StandinService::Transport::Https);
    service.setCertificateFiles(parser.value(certificateOption), parser.value(keyOption));
    service.setResponder(QStringLiteral("/utility"), [&](const RecordedRequest& request) {
        const QString id = request.query.queryItemValue(QStringLiteral("uid"));
        const Resolver* resolver = findResolver(resolvers, id);
        const CannedAnswer answer = profileAnswer(resolver);
        QString note = QStringLiteral("unknown resolver");
        if (resolver && resolver->refusal.isEmpty()) {
            tellDaemon(*resolver);
            note = resolver->pin.isEmpty() ? QStringLiteral("profile, %1").arg(resolver->type)
                                           : QStringLiteral("profile with deactivation PIN");
        } else if (resolver) {
            note = QStringLiteral("refused");
        }
        report(request, answer, note);
        return answer;
    });
    // Reached only by a build whose verification host points here: DNS counts as pointed at
    // the service by the user.
    service.setResponder(QStringLiteral("/ip"), [](const RecordedRequest& request) {
        const CannedAnswer answer = CannedAnswer::json(R"({"ip":"127.0.0.1"})");
        report(request, answer, {});
        return answer;
    });
    if (!service.start(quint16(port))) {
        std::fprintf(stderr, "brevane_standin_service: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    std::printf("listening on https://127.0.0.1:%u\n", unsigned(service.port()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
