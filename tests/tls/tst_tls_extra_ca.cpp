// A build that embeds a certificate authority: the service's TLS configuration trusts the
// certificates that authority issued for the host asked for, and nothing else; Qt's default
// configuration stays as it was.
#include "servicetls.h"
#include "standinserver.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTest>

using tarvo::testsupport::CannedAnswer;
using tarvo::testsupport::StandinService;

namespace {

// A build-time string naming the folder whose ca.pem and ca.key are the embedded authority's
// certificate and key.
const QString kAuthorityDir = QStringLiteral(BREVANE_TEST_AUTHORITY_DIR);
// How long the test waits for openssl or an answer: only a broken run takes that long.
constexpr int kWaitMs = 60000;

// True only when the openssl program given by the build starts, finishes within kWaitMs, exits
// normally and exits with code 0. A failed start, a time-out or a crash all give false.
bool openssl(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral(BREVANE_OPENSSL), arguments);
    return p.waitForFinished(kWaitMs) && p.exitStatus() == QProcess::NormalExit &&
        p.exitCode() == 0;
}

} // namespace

// Issues its certificates at run time into dir, which lives as long as the test object, so every
// handshake row can use the files made in initTestCase.
class TlsExtraCaTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // A server certificate issued by the build's authority with this subject alternative name.
    bool issue(const QString& name, const QString& subjectAltName)
    {
        // The extension file makes the certificate a leaf for server use whose only subject
        // alternative name is the one given, so the host name check alone decides between the two
        // issued certificates.
        const QString extensions = dir.filePath(name + QStringLiteral(".cnf"));
        QFile f(extensions);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("basicConstraints = critical, CA:FALSE\nextendedKeyUsage = serverAuth\n"
                "subjectAltName = " +
                subjectAltName.toLatin1() + '\n');
        f.close();
        const QString key = dir.filePath(name + QStringLiteral(".key"));
        const QString request = dir.filePath(name + QStringLiteral(".csr"));
        // Two openssl steps: a new P-256 key with an unencrypted signing request whose common name
        // is `name`, then the authority signs it for two days into <name>.pem. The serial is the
        // name's hash reduced to the range 1 to 100000. Either step failing gives false.
        return openssl({QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"),
                        QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                        QStringLiteral("-keyout"), key, QStringLiteral("-out"), request,
                        QStringLiteral("-subj"), QStringLiteral("/CN=") + name}) &&
            openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), request,
                     QStringLiteral("-CA"), kAuthorityDir + QStringLiteral("/ca.pem"),
                     QStringLiteral("-CAkey"), kAuthorityDir + QStringLiteral("/ca.key"),
                     QStringLiteral("-set_serial"), QString::number(qHash(name) % 100000 + 1),
                     QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                     extensions, QStringLiteral("-out"),
                     dir.filePath(name + QStringLiteral(".pem"))});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The loopback certificate names the address the requests go to. The other names a
        // different host, so only its name check can fail.
        QVERIFY(issue(QStringLiteral("loopback"), QStringLiteral("IP:127.0.0.1")));
        QVERIFY(issue(QStringLiteral("elsewhere"), QStringLiteral("DNS:other.example")));
    }

    void handshake_data()
    {
        QTest::addColumn<QString>("certificate"); // empty: self-signed
        QTest::addColumn<bool>("serviceConfiguration");
        QTest::addColumn<QNetworkReply::NetworkError>("expected");

        // Only an issued, matching certificate checked with the service configuration succeeds.
        // Each other row changes one thing: Qt's default trust, the certificate's host or its
        // issuer.
        QTest::newRow("issued for 127.0.0.1") << "loopback" << true << QNetworkReply::NoError;
        QTest::newRow("issued for 127.0.0.1, Qt's default configuration")
            << "loopback" << false << QNetworkReply::SslHandshakeFailedError;
        QTest::newRow("issued for another host")
            << "elsewhere" << true << QNetworkReply::SslHandshakeFailedError;
        QTest::newRow("self-signed") << "" << true << QNetworkReply::SslHandshakeFailedError;
    }

    void handshake()
    {
        QFETCH(QString, certificate);
        QFETCH(bool, serviceConfiguration);
        QFETCH(QNetworkReply::NetworkError, expected);

        // Without certificate files set, the service presents a self-signed certificate, as the
        // empty column value says.
        StandinService service(StandinService::Transport::Https);
        if (!certificate.isEmpty())
            service.setCertificateFiles(dir.filePath(certificate + QStringLiteral(".pem")),
                                        dir.filePath(certificate + QStringLiteral(".key")));
        QVERIFY2(service.start(), qPrintable(service.errorString()));
        service.setAnswer(QStringLiteral("/utility"), CannedAnswer::json(R"({"success":true})"));

        QNetworkAccessManager network;
        QNetworkRequest request(service.url(QStringLiteral("/utility")));
        if (serviceConfiguration)
            request.setSslConfiguration(tarvo::serviceTlsConfiguration());
        // An empty POST. The answer set for "/utility" is reached only after the handshake
        // succeeds.
        QNetworkReply* reply = network.post(request, QByteArray());
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(reply->error(), expected);
        // A failed handshake must never reach the service: no recorded request when the handshake
        // fails, exactly one when it succeeds.
        QCOMPARE(service.requests().size(), expected == QNetworkReply::NoError ? 1 : 0);
        delete reply;
    }

    // Checks the trust list directly as well. Even if every handshake passed, the service
    // configuration must trust exactly this one authority, the default configuration must not gain
    // it, and the peer must be verified in the automatic mode.
    void onlyTheServiceConfigurationTrustsTheAuthority()
    {
        const QList<QSslCertificate> authority =
            QSslCertificate::fromPath(kAuthorityDir + QStringLiteral("/ca.pem"));
        QCOMPARE(authority.size(), 1);
        QCOMPARE(tarvo::serviceTlsConfiguration().caCertificates(), authority);
        QVERIFY(!QSslConfiguration::defaultConfiguration().caCertificates().contains(
            authority.first()));
        QCOMPARE(tarvo::serviceTlsConfiguration().peerVerifyMode(), QSslSocket::AutoVerifyPeer);
    }
};

// QTEST_GUILESS_MAIN makes a plain QCoreApplication and skips startAsUtility, since this test
// needs neither the daemon nor the utility's identity.
QTEST_GUILESS_MAIN(TlsExtraCaTest)
#include "tst_tls_extra_ca.moc"
