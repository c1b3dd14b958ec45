// The stand-in service program as scripts/run.sh starts it: HTTPS with a certificate from an
// authority of the caller's, the resolvers it knows, and the deactivation PIN that its profile
// answers hand to the stand-in daemon, which then refuses to uninstall without it.
#include "standin/control.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace sb = platform::standin;

namespace {

// How long the test waits for what it needs from a process or the service: only a broken run
// takes that long.
constexpr int kWaitMs = 60000;

// Runs the openssl program. It is true only for a normal exit with code 0 within kWaitMs; a failed
// start, a timeout or a crash all give false.
bool openssl(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral(BREVANE_OPENSSL), arguments);
    return p.waitForFinished(kWaitMs) && p.exitStatus() == QProcess::NormalExit &&
        p.exitCode() == 0;
}

// Returns the daemon's exit code so tests can compare exact values. A failed start, timeout or
// crash gives -1, which no test expects.
int daemon(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral(BREVANE_TARVO), arguments);
    if (!p.waitForFinished(kWaitMs) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    return p.exitCode();
}

} // namespace

// Keeps one service process for the whole test case. initTestCase creates a one-day certificate
// authority and a server certificate signed by it, then starts the program on a port of its
// choosing. Every request then goes over HTTPS to that port and trusts only that authority.
class StandinServiceProgramTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Lives across all tests; cleanupTestCase asks it to end.
    QProcess program;
    // Read from the program's standard output and stays 0 until initTestCase has parsed it.
    quint16 port = 0;
    // The default configuration with its CA list replaced by ca.pem, so a handshake succeeds only
    // when the server certificate chains to the generated authority.
    QSslConfiguration tls;
    QNetworkAccessManager network;

    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // When no reply finishes in time, status stays 0 and json stays empty, so the tests'
    // comparisons fail rather than hang.
    struct Answer
    {
        int status = 0;
        QJsonObject json;
    };

    // Posts an empty body to /utility with the resolver id as uid and "pc" as client_id, then
    // waits up to kWaitMs for the reply to finish.
    Answer profile(const QString& resolverId)
    {
        QUrl url;
        url.setScheme(QStringLiteral("https"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(port);
        url.setPath(QStringLiteral("/utility"));
        url.setQuery(QUrlQuery {{QStringLiteral("uid"), resolverId},
                                {QStringLiteral("client_id"), QStringLiteral("pc")}});
        QNetworkRequest request(url);
        request.setSslConfiguration(tls);
        QNetworkReply* reply = network.post(request, QByteArray());
        QSignalSpy finished(reply, &QNetworkReply::finished);
        Answer answer;
        if (finished.wait(kWaitMs)) {
            // Without an HTTP response, for example after a failed handshake, the attribute is
            // invalid and toInt gives 0.
            answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // An empty or non-JSON body yields an empty object, so member lookups below return
            // empty values.
            answer.json = QJsonDocument::fromJson(reply->readAll()).object();
        }
        delete reply;
        return answer;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QFile extensions(file("server.cnf"));
        QVERIFY(extensions.open(QIODevice::WriteOnly));
        extensions.write("basicConstraints = critical, CA:FALSE\n"
                         "extendedKeyUsage = serverAuth\nsubjectAltName = IP:127.0.0.1\n");
        extensions.close();
        // Both keys use EC on the P-256 curve, and -nodes leaves them unencrypted so the service
        // can read its key without a passphrase.
        const QString ec = QStringLiteral("ec_paramgen_curve:prime256v1");
        QVERIFY(openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                         QStringLiteral("ec"), QStringLiteral("-pkeyopt"), ec,
                         QStringLiteral("-nodes"), QStringLiteral("-keyout"), file("ca.key"),
                         QStringLiteral("-out"), file("ca.pem"), QStringLiteral("-days"),
                         QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=ca")}));
        QVERIFY(openssl({QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"),
                         QStringLiteral("ec"), QStringLiteral("-pkeyopt"), ec,
                         QStringLiteral("-nodes"), QStringLiteral("-keyout"), file("server.key"),
                         QStringLiteral("-out"), file("server.csr"), QStringLiteral("-subj"),
                         QStringLiteral("/CN=127.0.0.1")}));
        // The authority signs the server request and applies the extensions from server.cnf.
        QVERIFY(openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                         file("server.csr"), QStringLiteral("-CA"), file("ca.pem"),
                         QStringLiteral("-CAkey"), file("ca.key"), QStringLiteral("-set_serial"),
                         QStringLiteral("7"), QStringLiteral("-days"), QStringLiteral("1"),
                         QStringLiteral("-extfile"), file("server.cnf"), QStringLiteral("-out"),
                         file("server.pem")}));
        tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(file("ca.pem")));

        // Port 0 lets the program choose a free port, which it announces on standard output.
        program.start(QStringLiteral(BREVANE_STANDIN_SERVICE),
                      {QStringLiteral("--port"), QStringLiteral("0"),
                       QStringLiteral("--certificate"), file("server.pem"), QStringLiteral("--key"),
                       file("server.key")});
        QVERIFY(program.waitForStarted(kWaitMs));
        QByteArray out;
        // MultilineOption lets ^ and $ anchor at every line, so earlier output lines do not
        // prevent the match.
        const QRegularExpression listening(
            QStringLiteral("^listening on https://127\\.0\\.0\\.1:(\\d+)$"),
            QRegularExpression::MultilineOption);
        QRegularExpressionMatch match;
        // Output is accumulated until a line matches. If no new output arrives within kWaitMs, the
        // check fails and shows what was read so far.
        while (!(match = listening.match(QString::fromLatin1(out))).hasMatch()) {
            QVERIFY2(program.waitForReadyRead(kWaitMs), out.constData());
            out += program.readAllStandardOutput();
        }
        port = quint16(match.captured(1).toUInt());
        QVERIFY(port != 0);
    }

    // The service ends when it is asked to.
    void cleanupTestCase()
    {
        if (program.state() == QProcess::NotRunning)
            return; // it never started
        // terminate() asks the program to end rather than killing it, so the check confirms that
        // the program honours the request.
        program.terminate();
        QVERIFY2(program.waitForFinished(kWaitMs), "the service did not end when asked to");
    }

    // Each row gives the expected answer for one resolver id and the value of the daemon.pin knob
    // after the request.
    void resolvers_data()
    {
        QTest::addColumn<QString>("resolverId");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("pinMember");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("daemonPin"); // the knob afterwards; "stale": left alone

        QTest::newRow("paid") << "demo-paid" << 200 << true << "pro" << false << ""
                              << "";
        QTest::newRow("free") << "demo-free" << 200 << true << "free" << false << ""
                              << "";
        QTest::newRow("PIN") << "demo-pin" << 200 << true << "pro" << true << ""
                             << "2580";
        // This row expects the same answer as "demo-pin", so ids are matched regardless of letter
        // case.
        QTest::newRow("PIN, other letter case") << "DEMO-Pin" << 200 << true << "pro" << true << ""
                                                << "2580";
        QTest::newRow("refused by the service")
            << "demo-suspended" << 200 << false << "" << false
            << "This resolver is suspended. Sign in to your account to reactivate it."
            << "stale";
        QTest::newRow("unknown") << "demo-none" << 404 << false << "" << false
                                 << "invalid configuration code"
                                 << "stale";
    }

    void resolvers()
    {
        QFETCH(QString, resolverId);
        QFETCH(int, status);
        QFETCH(bool, success);
        QFETCH(QString, type);
        QFETCH(bool, pinMember);
        QFETCH(QString, message);
        QFETCH(QString, daemonPin);

        // The knob is reset before each row, so a row can tell whether its own request wrote it.
        // Otherwise the PIN row's value would carry over into the rows after it.
        sb::setKnob("daemon.pin", "stale");
        const Answer answer = profile(resolverId);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.json.value(QStringLiteral("success")).toBool(), success);
        const QJsonObject body = answer.json.value(QStringLiteral("body")).toObject();
        QCOMPARE(body.value(QStringLiteral("type")).toString(), type);
        const QJsonObject resolver = body.value(QStringLiteral("resolver")).toObject();
        // PIN resolvers carry a deactivation_pin member, while the check below proves the PIN's
        // digits appear nowhere in the answer.
        QCOMPARE(resolver.contains(QStringLiteral("deactivation_pin")), pinMember);
        // Successful rows have no error object; the chained lookups then give an empty string,
        // matching their empty expected message.
        QCOMPARE(answer.json.value(QStringLiteral("error"))
                     .toObject()
                     .value(QStringLiteral("message"))
                     .toString(),
                 message);
        if (!success)
            QVERIFY(answer.json.value(QStringLiteral("error"))
                        .toObject()
                        .contains(QStringLiteral("code")));
        // The PIN itself never travels to the utility.
        QVERIFY(!QJsonDocument(answer.json).toJson().contains("2580"));
        // "stale" here means the request left the knob untouched; an empty expectation means the
        // request cleared it.
        QCOMPARE(QString::fromStdString(sb::knob("daemon.pin")), daemonPin);
    }

    // Sets the admin knob, installs the daemon for "demo-pin" and checks uninstall. It must exit
    // with 126 without a PIN and with a wrong PIN, and succeed only with 2580, after which the
    // tarvo service is gone.
    void daemonDemandsThePinOfTheResolverAskedFor()
    {
        sb::setKnob("admin", "1");
        const QStringList start {QStringLiteral("start"),   QStringLiteral("--vn=demo-pin/pc"),
                                 QStringLiteral("--proto"), QStringLiteral("doh"),
                                 QStringLiteral("--log"),   file("tarvo.log")};
        // The profile request must come first, because its answer writes the daemon.pin knob that
        // the daemon started next uses.
        QCOMPARE(profile(QStringLiteral("demo-pin")).status, 200);
        QCOMPARE(daemon(start), 0);
        QCOMPARE(daemon({QStringLiteral("uninstall")}), 126);
        QCOMPARE(daemon({QStringLiteral("uninstall"), QStringLiteral("--pin=1111")}), 126);
        // Both refused uninstalls leave the service installed.
        QVERIFY(sb::findService(L"tarvo").has_value());
        QCOMPARE(daemon({QStringLiteral("uninstall"), QStringLiteral("--pin=2580")}), 0);
        QVERIFY(!sb::findService(L"tarvo").has_value());

        // After a resolver without PIN was asked for, no PIN is demanded.
        QCOMPARE(profile(QStringLiteral("demo-paid")).status, 200);
        QCOMPARE(daemon(start), 0);
        QCOMPARE(daemon({QStringLiteral("uninstall")}), 0);
        // Cleared at the end, so later tests do not run with the admin knob set.
        sb::clearKnob("admin");
    }
};

// A QCoreApplication is enough for processes and network access; no window is used.
QTEST_GUILESS_MAIN(StandinServiceProgramTest)
#include "tst_standinservice.moc"
