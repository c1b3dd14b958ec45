// The user-facing flows end to end at the Engine, as the interface drives them: signal spies
// on the Engine, the real DNS and daemon managers below it, the stand-in daemon copied out by
// the real extraction path (an elevated second run of this executable with "--update-tarvo")
// and run as a real process, and the stand-in service on 127.0.0.1. Every test function starts
// from a clean machine.
#include "answerrecorder.h"
#include "commandlineoptions.h"
#include "constants.h"
#include "engine.h"
#include "enginetestaccess.h"
#include "files.h"
#include "legacy/legacyappsupport.h"
#include "legacymachine.h"
#include "logcapture.h"
#include "serviceendpoints.h"
#include "settingsstore.h"
#include "standinmachine.h"
#include "standinservice.h"
#include "testmain.h"
#include "utilities.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <memory>

using namespace tarvo;
using namespace tarvo::testsupport;

namespace {

// Sixty seconds, the limit for each asynchronous answer, so a hung step fails instead of blocking
// the run.
constexpr int kWaitMs = 60000;


// The texts expected after "signalName: " in the error answers, compared character for character.
const QString kGeneralText = QStringLiteral(
        "An unexpected application error occurred. Please see the log for details.");
const QString kApiText = QStringLiteral(
        "An unexpected server API error occurred. Please see the log for details.");
const QString kExtractText = QStringLiteral(
        "The app was unable to extract the DNS manager utility. Please see the log for details.");
const QString kSignatureText
        = QStringLiteral("The app could not verify the authenticity of the DNS manager utility. "
                         "Please report this failure to Brevane support.");
const QString kStartText = QStringLiteral(
        "The app was unable to start the DNS manager utility. Please see the log for details.");
const QString kStopText = QStringLiteral(
        "The app was unable to stop the DNS manager utility. Please see the log for details.");
const QString kAdminText = QStringLiteral(
        "Administrative privileges are required to configure or restore DNS settings.");
const QString kQueryErrorText
        = QStringLiteral("An unexpected error occurred while checking the DNS configuration state. "
                         "Please see the log for details.");

// The subkey name whose presence under the configured-DNS-servers key these tests treat as native
// mode.
const std::wstring kNativeModeSubKey = L"{6C0E5E2A-0000-4000-8000-000000000002}";

// Whether the marker of a native-mode configuration is there (the caller is administrator).
bool nativeModeKeyPresent()
{
    // Lists the subkeys and looks for an exact match of the marker name.
    const auto keys = LegacyAppSupport::enumerateRegistrySubKeys(
            LegacyAppSupport::kConfiguredDnsServersKey);
    return std::find(keys.begin(), keys.end(), kNativeModeSubKey) != keys.end();
}

// Every answer the Engine can give, recorded in order.
class Answers : public AnswerRecorder {
public:
    // Every Engine answer listed here is recorded, so next(), since() and list() see them in the
    // order they were emitted.
    explicit Answers(Engine* engine) : AnswerRecorder(engine)
    {
        record(engine, &Engine::dnsConfigured, "dnsConfigured");
        record(engine, &Engine::dnsConfigureError, "dnsConfigureError");
        record(engine, &Engine::invalidResolverId, "invalidResolverId");
        record(engine, &Engine::dnsConfiguredQueryResponse, "dnsConfiguredQueryResponse");
        record(engine, &Engine::dnsConfiguredQueryError, "dnsConfiguredQueryError");
        record(engine, &Engine::dnsRestored, "dnsRestored");
        record(engine, &Engine::dnsRestoreError, "dnsRestoreError");
        record(engine, &Engine::pinRequired, "pinRequired");
        record(engine, &Engine::dnsUnexpectedlyRestored, "dnsUnexpectedlyRestored");
        record(engine, &Engine::clipboardDataChanged, "clipboardDataChanged");
    }
};

// The daemon is expected in the application directory, with its log beside it. That log path is
// the one passed to the daemon's --log option.
QString daemonPath() { return appDirPath() + QLatin1Char('/') + kTarvoFileName; }
QString daemonLogPath() { return appDirPath() + QStringLiteral("/tarvo.log"); }

// Programs started through the shell, or refused at the elevation prompt, by file name.
int shellRuns(const QString& programSuffix)
{
    // Each journal entry is split at spaces. An entry counts when it has at least three words, the
    // first is "launch" or "refused", and the third ends with the suffix. "/tst_flows" therefore
    // counts elevated runs of this executable, and "/tarvo.exe" counts daemon runs.
    int runs = 0;
    for (const QString& entry : journal()) {
        const QStringList parts = entry.split(QLatin1Char(' '));
        if (parts.size() >= 3
            && (parts.at(0) == QLatin1String("launch") || parts.at(0) == QLatin1String("refused"))
            && parts.at(2).endsWith(programSuffix))
            ++runs;
    }
    return runs;
}

QStringList knobsOf(const QStringList& settings)
{
    // Each setting is split at its first '=', e.g. "daemon.start.exit=3" sets knob
    // "daemon.start.exit" to "3". Without '=', indexOf gives -1, and both left(-1) and mid(0)
    // yield the whole string.
    for (const QString& s : settings) {
        const int eq = s.indexOf(QLatin1Char('='));
        setKnob(s.left(eq), s.mid(eq + 1));
    }
    // Returned unchanged, so a data row's list can be applied and passed on in one expression.
    return settings;
}

} // namespace

// The local service is started once for the whole case. The Engine and its recorder are rebuilt in
// init() and destroyed in cleanup(), so each test function sees a fresh Engine.
class TestFlows : public QObject {
    Q_OBJECT

    StandinService service;
    // Held by unique_ptr so init() can replace both, and cleanup() can destroy the recorder before
    // the Engine it records.
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Answers> answers;

    QTimer& monitorTimer() { return EngineTestAccess::monitorTimer(*engine); }
    DnsManager& manager() { return EngineTestAccess::dnsManager(*engine); }

    // Points the profile API at the local service. With missing set, the verification URL has an
    // empty host and always fails, so a machine without the daemon reads as not configured. The
    // dev URL is set to the same value, so it makes no difference which of the two is used.
    void verifyHostMissing(bool missing)
    {
        ServiceEndpoints::TestEndpoints endpoints;
        endpoints.serviceApiUrl = service.url(QStringLiteral("/utility")).toString();
        // An empty host fails as "host not found" without asking a name server.
        endpoints.verifyUrl = missing ? QStringLiteral("http:///ip")
                                      : service.url(QStringLiteral("/ip")).toString();
        endpoints.verifyDevUrl = endpoints.verifyUrl;
        ServiceEndpoints::setForTesting(endpoints);
    }

    // The start-up query on a machine without DNS configuration.
    QString startUp()
    {
        // Returns the first answer to the start-up state query.
        engine->dnsConfiguredQuery();
        return answers->next();
    }

    QString configureDns(const QString& resolverId = QStringLiteral("abc123"),
                         const QString& clientName = QStringLiteral("pc"))
    {
        engine->configureDns(resolverId, clientName);
        return answers->next();
    }

    // Configured by the app, from a clean machine, through the real configuration.
    bool configured()
    {
        // Fails early if the machine already reads as configured, then configures with "abc123"
        // and "pc". It requires both the dnsConfigured answer and the daemon's service being
        // present.
        if (startUp() != QLatin1String("dnsConfiguredQueryResponse: false"))
            return false;
        return configureDns() == QLatin1String("dnsConfigured") && hasTarvoService();
    }

    bool clipboardWatched()
    {
        // The serial makes each text new, so setting it is always a real clipboard change.
        // processEvents() delivers the change signal before the answers are read.
        static int serial = 0;
        const int before = answers->count();
        const QString text = QStringLiteral("clip-%1").arg(++serial);
        QGuiApplication::clipboard()->setText(text);
        QCoreApplication::processEvents();
        // Watched exactly when the change produced one answer, and that answer carries this text.
        return answers->since(before)
                == QStringList{QStringLiteral("clipboardDataChanged: ") + text};
    }

    QString runMonitorCheck()
    {
        // Starts a check without waiting for the timer. The spy waits for the manager's raw
        // result, and settle() waits for the Engine's reaction to it. The marker strings never
        // equal a number, so a QCOMPARE against one fails with a readable reason.
        EngineTestAccess::elapseMonitorTimer(*engine);
        QSignalSpy answered(&manager(), &DnsManager::isConfiguredResult);
        if (!answered.wait(kWaitMs))
            return QStringLiteral("(no state answer)");
        if (!answers->settle())
            return QStringLiteral("(still busy)");
        return QString::number(answered.at(0).at(0).toInt());
    }

    void setNativeMode(bool on)
    {
        // The "admin" knob is set before the key is created or removed, in either direction.
        setKnob(QStringLiteral("admin"), QStringLiteral("1"));
        // Removal is attempted only when the marker is present, so a clean machine makes no
        // registry change.
        if (on)
            QVERIFY(LegacyAppSupport::createRegistryIfNotExists(
                    LegacyAppSupport::kConfiguredDnsServersKey + L"\\" + kNativeModeSubKey));
        else if (nativeModeKeyPresent())
            LegacyAppSupport::removeRegistryKey(LegacyAppSupport::kConfiguredDnsServersKey,
                                                kNativeModeSubKey);
    }

private slots:
    void initTestCase()
    {
        // The daemon extraction copies from this resource, so every configuration test depends on
        // it existing.
        QVERIFY2(service.start(), qPrintable(service.errorString()));
        QVERIFY(QFile::exists(kTarvoResourcePath));
    }

    void init()
    {
        // Native mode is turned off and the machine reset before checking that no daemon file is
        // left. The settings file is removed so no resolver ID or client name survives between
        // tests.
        setNativeMode(false);
        resetMachine();
        QVERIFY(!QFile::exists(daemonPath()));
        QFile::remove(SettingsStore::filePath());
        service.setAnswer(QStringLiteral("/utility"), CannedAnswer::json(fixture(QStringLiteral("profile.json"))));
        service.setAnswer(QStringLiteral("/ip"), CannedAnswer::json(fixture(QStringLiteral("verify_ip.json"))));
        service.clearRequests();
        // Verification is made to fail by default, so only tests that opt in read as configured by
        // the user.
        verifyHostMissing(true);
        CommandLineOptions::verbose = false;
        engine = std::make_unique<Engine>();
        // The recorder is created after init(), so nothing the Engine emits during init() is among
        // the answers.
        engine->init();
        answers = std::make_unique<Answers>(engine.get());
    }

    void cleanup()
    {
        // Native mode is turned off again after the Engine is gone, so no registry marker is left
        // for the next test.
        answers.reset();
        engine.reset();
        CommandLineOptions::verbose = false;
        setNativeMode(false);
        resetMachine();
    }

    void cleanupTestCase() { ServiceEndpoints::resetForTesting(); }

    void configure_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QStringList>("knobs");
        QTest::addColumn<bool>("daemonInstalled"); // a genuine copy is next to the utility already
        QTest::addColumn<QString>("expected");

        // expected is the only answer the configuration may give. daemonInstalled puts a copy in
        // place before configuring.
        QTest::newRow("success") << 200 << fixture(QStringLiteral("profile.json")) << QStringList() << false << "dnsConfigured";
        QTest::newRow("success, daemon already installed")
                << 200 << fixture(QStringLiteral("profile.json")) << QStringList() << true << "dnsConfigured";
        QTest::newRow("invalid resolver ID")
                << 404
                << QByteArray(
                           R"({"success":false,"error":{"message":"INVALID CONFIGURATION CODE","code":404}})")
                << QStringList() << false << "invalidResolverId";
        QTest::newRow("service message")
                << 200
                << QByteArray(
                           R"({"success":false,"error":{"message":"Your plan has expired.","code":12}})")
                << QStringList() << false << "dnsConfigureError: Your plan has expired.";
        QTest::newRow("API error") << 500 << QByteArray("oops") << QStringList() << false
                                   << "dnsConfigureError: " + kGeneralText;
        QTest::newRow("malformed answer")
                << 200 << QByteArray(R"({"success":true)") << QStringList() << false
                << "dnsConfigureError: " + kApiText;
        // Both rows refuse elevation. Without a copy, the refusal stops the extraction. With a
        // copy already there, it stops the start, which reports missing administrative rights.
        QTest::newRow("extraction failed")
                << 200 << fixture(QStringLiteral("profile.json")) << QStringList{QStringLiteral("elevation=refuse")} << false
                << "dnsConfigureError: " + kExtractText;
        QTest::newRow("elevation refused")
                << 200 << fixture(QStringLiteral("profile.json")) << QStringList{QStringLiteral("elevation=refuse")} << true
                << "dnsConfigureError: " + kAdminText;
        QTest::newRow("start failed")
                << 200 << fixture(QStringLiteral("profile.json")) << QStringList{QStringLiteral("daemon.start.exit=3")} << true
                << "dnsConfigureError: " + kStartText;
    }

    void configure()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, profile);
        QFETCH(QStringList, knobs);
        QFETCH(bool, daemonInstalled);
        QFETCH(QString, expected);

        // The flow begins unconfigured, with the clipboard watched.
        QCOMPARE(startUp(), QStringLiteral("dnsConfiguredQueryResponse: false"));
        QVERIFY(clipboardWatched());
        if (daemonInstalled)
            QVERIFY(installDaemonCopy(daemonPath()));
        service.setAnswer(QStringLiteral("/utility"), CannedAnswer::json(profile, status));
        knobsOf(knobs);
        // Only runs started by this configuration are counted by shellRuns() and
        // launchParameters().
        clearJournal();

        const int before = answers->count();
        QCOMPARE(configureDns(QStringLiteral("abc123"), QStringLiteral("my-pc")), expected);
        QCOMPARE(answers->since(before).size(), 1);

        // The profile request as the service saw it.
        const QList<RecordedRequest> requests = service.requests(QStringLiteral("/utility"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).method, QByteArray("POST"));
        QCOMPARE(requests.at(0).query.queryItemValue(QStringLiteral("uid")),
                 QStringLiteral("abc123"));
        QCOMPARE(requests.at(0).query.queryItemValue(QStringLiteral("client_id")),
                 QStringLiteral("my-pc"));
        QCOMPARE(SettingsStore::clientName(), QStringLiteral("my-pc"));

        const bool success = expected == QLatin1String("dnsConfigured");
        // On success the Engine is configured by the app, the service exists and the monitor runs.
        // The clipboard is unwatched and the resolver ID is saved; on any failure every one of
        // these is the opposite.
        QCOMPARE(engine->isConfigured(), success);
        QCOMPARE(engine->isConfiguredByApp(), success);
        QCOMPARE(hasTarvoService(), success);
        QCOMPARE(monitorTimer().isActive(), success);
        QCOMPARE(clipboardWatched(), !success);
        QCOMPARE(SettingsStore::resolverId(), success ? QStringLiteral("abc123") : QString());
        if (success) {
            // The service's command line and the shell launch both carry
            // "--vn=<resolver>/<client>". The launch adds DoH and the log path.
            QVERIFY(tarvoServiceCommandLine().contains(QStringLiteral("--vn=abc123/my-pc")));
            QCOMPARE(launchParameters(QStringLiteral("/tarvo.exe")),
                     QStringList{QStringLiteral("start --vn=abc123/my-pc --proto doh --log ")
                                 + daemonLogPath()});
            QVERIFY(QFile::exists(daemonLogPath()));
            QCOMPARE(engine->resolverId(), QStringLiteral("abc123"));
        }
        // The copy out of the resources was tried exactly when no daemon was installed.
        const bool profileValid = status == 200 && profile == fixture(QStringLiteral("profile.json"));
        // "extraction failed": a valid profile and no copy give one refused elevated run of this
        // executable, no daemon file and therefore no daemon launch. "start failed": the copy
        // exists, so there is no extraction run and one daemon launch.
        QCOMPARE(shellRuns(QStringLiteral("/tst_flows")), profileValid && !daemonInstalled ? 1 : 0);
        QCOMPARE(shellRuns(QStringLiteral("/tarvo.exe")),
                 profileValid && QFile::exists(daemonPath()) ? 1 : 0);
        // For example, "start failed" has a knob yet still has the file, because it was installed
        // beforehand.
        QCOMPARE(QFile::exists(daemonPath()), daemonInstalled || (profileValid && knobs.isEmpty()));
    }

    // A daemon executable altered after it was installed in this run is refused; nothing runs.
    void configureWithTamperedDaemon()
    {
        // Restoring leaves the daemon file in place, so the check below can alter it.
        QVERIFY(configured());
        engine->restoreDns();
        QCOMPARE(answers->next(), QStringLiteral("dnsRestored"));

        QFile file(daemonPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // peek() does not move the position, so the write overwrites the byte it read. XOR with a
        // nonzero value always changes that byte.
        file.seek(file.size() / 3);
        const char byte = file.peek(1).at(0);
        file.write(QByteArray(1, char(byte ^ 0x5a)));
        file.close();

        // With the journal cleared, the empty launch list shows the altered daemon was never run.
        clearJournal();
        QCOMPARE(configureDns(), "dnsConfigureError: " + kSignatureText);
        QCOMPARE(launchParameters(QStringLiteral("/tarvo.exe")), QStringList());
        QVERIFY(!hasTarvoService());
        QVERIFY(!engine->isConfigured());
    }

    // The monitor's verification request is still outstanding when the user configures from
    // the configured-by-user state: the configuration is answered, and the late verification
    // answer neither changes the state nor reports DNS as gone.
    void configureWhileMonitorCheckOutstanding()
    {
        // Verification succeeds, so start-up reads as configured by the user and the monitor
        // starts.
        verifyHostMissing(false);
        QCOMPARE(startUp(), QStringLiteral("dnsConfiguredQueryResponse: true"));
        QVERIFY(monitorTimer().isActive());

        // The next /ip request gets no answer until it is released.
        service.setAnswer(QStringLiteral("/ip"), CannedAnswer::held(fixture(QStringLiteral("verify_ip.json"))));
        QSignalSpy verifying(&service, &StandinService::requestReceived);
        EngineTestAccess::elapseMonitorTimer(*engine);
        // Two /ip requests: one from start-up and one from the check just started, which is now
        // outstanding.
        QTRY_VERIFY_WITH_TIMEOUT(service.requests(QStringLiteral("/ip")).size() == 2, kWaitMs);

        answers->setHeldPath(QStringLiteral("/ip"));
        QCOMPARE(configureDns(), QStringLiteral("dnsConfigured"));
        answers->setHeldPath(QString());
        // The spy exists before the release, so the late result cannot be missed.
        QSignalSpy answered(&manager(), &DnsManager::isConfiguredResult);
        service.release(QStringLiteral("/ip"));
        QVERIFY(answered.wait(kWaitMs));
        QVERIFY(answers->settle());
        // The late verification result reports configured by the app. It adds no answer after
        // dnsConfigured and leaves the monitor running.
        QCOMPARE(answered.at(0).at(0).toInt(), int(kConfiguredByApp));
        QCOMPARE(answers->list().last(), QStringLiteral("dnsConfigured"));
        QVERIFY(engine->isConfiguredByApp());
        QVERIFY(monitorTimer().isActive());
    }

    void stateQuery_data()
    {
        // machine selects the setup in stateQuery(). byApp is the expected isConfiguredByApp()
        // value.
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("byApp");

        QTest::newRow("configured by the app") << "daemon"
                                               << "dnsConfiguredQueryResponse: true" << true;
        QTest::newRow("native mode") << "native"
                                     << "dnsConfiguredQueryResponse: true" << true;
        QTest::newRow("configured by the user") << "verify"
                                                << "dnsConfiguredQueryResponse: true" << false;
        QTest::newRow("not configured") << ""
                                        << "dnsConfiguredQueryResponse: false" << false;
        QTest::newRow("daemon service stopped") << "stopped"
                                                << "dnsConfiguredQueryResponse: false" << false;
        QTest::newRow("verification failed")
                << "verify-error"
                << "dnsConfiguredQueryError: " + kQueryErrorText << false;
        QTest::newRow("service manager failed")
                << "scm-error"
                << "dnsConfiguredQueryError: " + kQueryErrorText << false;
    }

    void stateQuery()
    {
        QFETCH(QString, machine);
        QFETCH(QString, expected);
        QFETCH(bool, byApp);

        if (machine == QLatin1String("daemon") || machine == QLatin1String("stopped")) {
            // The daemon, installed and started as the utility would, before this run.
            QVERIFY(installDaemonCopy(daemonPath()));
            // The daemon is installed and started directly, outside the Engine, and must exit with
            // 0.
            QCOMPARE(executeCommand(daemonPath(),
                                    {QStringLiteral("start"), QStringLiteral("--vn=abc123"),
                                     QStringLiteral("--proto"), QStringLiteral("doh"),
                                     QStringLiteral("--log"), daemonLogPath()},
                                    true, 90000),
                     0);
            QVERIFY(hasTarvoService());
            if (machine == QLatin1String("stopped"))
                putTarvoService(tarvoServiceCommandLine(), false);
        } else if (machine == QLatin1String("native")) {
            setNativeMode(true);
        } else if (machine == QLatin1String("verify")) {
            verifyHostMissing(false);
        } else if (machine == QLatin1String("verify-error")) {
            verifyHostMissing(false);
            // Verification reaches the service but gets status 500, which makes the query answer
            // with an error.
            service.setAnswer(QStringLiteral("/ip"), CannedAnswer::json("no", 500));
        } else if (machine == QLatin1String("scm-error")) {
            // Makes the service manager query fail with the knob's error code.
            setKnob(QStringLiteral("scm.error"), QStringLiteral("1722"));
        }

        const int before = answers->count();
        QCOMPARE(startUp(), expected);
        QCOMPARE(answers->since(before).size(), 1);
        const bool configured = expected.endsWith(QLatin1String("true"));
        QCOMPARE(engine->isConfigured(), configured);
        QCOMPARE(engine->isConfiguredByApp(), byApp);
        QCOMPARE(monitorTimer().isActive(), configured);
        // The clipboard is watched only when the answer is false. "verification failed", for
        // example, answers with an error and is not watched.
        QCOMPARE(clipboardWatched(), expected.endsWith(QLatin1String("false")));
        // A failed service query, or a daemon found running, needs no verification.
        const bool verified = machine != QLatin1String("daemon")
                && machine != QLatin1String("native") && machine != QLatin1String("scm-error");
        QCOMPARE(service.requests(QStringLiteral("/ip")).size(),
                 verified && !expected.endsWith(QLatin1String("false")) ? 1 : 0);
        if (machine == QLatin1String("daemon"))
            QCOMPARE(engine->resolverId(), QStringLiteral("abc123"));
    }

    // The profile demands a deactivation PIN: the restore asks for it, and the right PIN
    // uninstalls the daemon. The PIN never reaches the log, verbose or not.
    void restoreWithPin()
    {
        service.setAnswer(QStringLiteral("/utility"), CannedAnswer::json(fixture(QStringLiteral("profile_pin.json"))));
        // The daemon now refuses to uninstall without PIN 1234.
        setKnob(QStringLiteral("daemon.pin"), QStringLiteral("1234"));
        QVERIFY(configured());
        // Set after configuring, so only the uninstall carries "-vv".
        CommandLineOptions::verbose = true;
        LogCapture log;
        clearJournal();

        // Without a PIN, the profile is fetched again (the second /utility request). It demands a
        // PIN, so the daemon is not launched.
        engine->restoreDns();
        QCOMPARE(answers->next(), QStringLiteral("pinRequired"));
        QCOMPARE(service.requests(QStringLiteral("/utility")).size(), 2);
        QCOMPARE(launchParameters(QStringLiteral("/tarvo.exe")), QStringList());
        // Waiting for the PIN, DNS is still configured and watched.
        QVERIFY(monitorTimer().isActive());

        // With a PIN given, no profile request is made. The daemon is run with the PIN and the
        // verbose flag.
        engine->restoreDns(QStringLiteral("1234"));
        QCOMPARE(answers->next(), QStringLiteral("dnsRestored"));
        QCOMPARE(service.requests(QStringLiteral("/utility")).size(), 2);
        QCOMPARE(launchParameters(QStringLiteral("/tarvo.exe")),
                 QStringList{QStringLiteral("uninstall --pin=1234 -vv")});
        QVERIFY(!hasTarvoService());
        QVERIFY(!engine->isConfigured());
        QVERIFY(!monitorTimer().isActive());
        QVERIFY(clipboardWatched());
        // Every captured message, verbose ones included, must be free of the PIN.
        for (const QString& text : log.texts())
            QVERIFY2(!text.contains(QLatin1String("1234")), qPrintable(text));
    }

    // The profile names no PIN, but the daemon demands one: its exit code 126 asks for it.
    void restorePinRequiredByDaemon()
    {
        setKnob(QStringLiteral("daemon.pin"), QStringLiteral("1234"));
        QVERIFY(configured());
        clearJournal();
        engine->restoreDns();
        // The daemon was run once without a PIN, and its answer turned into pinRequired while the
        // service stays installed.
        QCOMPARE(answers->next(), QStringLiteral("pinRequired"));
        QCOMPARE(launchParameters(QStringLiteral("/tarvo.exe")),
                 QStringList{QStringLiteral("uninstall")});
        QVERIFY(hasTarvoService());
        QVERIFY(engine->isConfiguredByApp());
        QVERIFY(monitorTimer().isActive());
    }

    void restoreWrongPinTwice()
    {
        setKnob(QStringLiteral("daemon.pin"), QStringLiteral("1234"));
        QVERIFY(configured());
        // Each wrong PIN, short or too long, leaves the daemon running and the state configured by
        // the app. The monitor keeps running and the clipboard stays unwatched.
        for (const QString& pin : {QStringLiteral("0000"), QStringLiteral("12345")}) {
            engine->restoreDns(pin);
            QCOMPARE(answers->next(), QStringLiteral("pinRequired"));
            QVERIFY(hasTarvoService());
            QCOMPARE(int(manager().state()), int(kConfiguredByApp));
            QVERIFY(monitorTimer().isActive());
            QVERIFY(!clipboardWatched());
        }
        // A PIN given is never checked against the profile first.
        QCOMPARE(service.requests(QStringLiteral("/utility")).size(), 1);
        engine->restoreDns(QStringLiteral("1234"));
        QCOMPARE(answers->next(), QStringLiteral("dnsRestored"));
        QVERIFY(!hasTarvoService());
    }

    void restoreFailures_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QString>("expected");
        QTest::newRow("stop failed") << "daemon.stop.exit=5"
                                     << "dnsRestoreError: " + kStopText;
        QTest::newRow("elevation refused") << "elevation=refuse"
                                           << "dnsRestoreError: " + kAdminText;
    }

    // The daemon keeps running: DNS stays configured, and the monitor watches it again.
    void restoreFailures()
    {
        QFETCH(QString, knob);
        QFETCH(QString, expected);
        QVERIFY(configured());
        // The knob is applied after configuring, so it affects only the restore.
        knobsOf({knob});
        engine->restoreDns();
        QCOMPARE(answers->next(), expected);
        QVERIFY(hasTarvoService());
        QVERIFY(engine->isConfiguredByApp());
        QVERIFY(monitorTimer().isActive());
        QVERIFY(!clipboardWatched());
        // The check confirms the daemon still runs, and the monitor is on again afterwards.
        QCOMPARE(runMonitorCheck(), QString::number(kConfiguredByApp));
        QVERIFY(monitorTimer().isActive());
    }

    // A restore asked for while a monitor check is under way (the state is undetermined until
    // it answers) is refused; the check's answer then puts the monitor back on.
    void restoreDuringMonitorCheck()
    {
        QVERIFY(configured());
        // Starting a check clears the manager state to kNone until the check answers.
        EngineTestAccess::elapseMonitorTimer(*engine);
        QCOMPARE(int(manager().state()), int(kNone));
        QSignalSpy answered(&manager(), &DnsManager::isConfiguredResult);
        engine->restoreDns();
        // Refused with the general error while the state is undetermined.
        QCOMPARE(answers->list().last(), "dnsRestoreError: " + kGeneralText);
        QVERIFY(answered.wait(kWaitMs));
        QCOMPARE(answered.at(0).at(0).toInt(), int(kConfiguredByApp));
        QVERIFY(hasTarvoService());
        QVERIFY(monitorTimer().isActive());
        QCOMPARE(runMonitorCheck(), QString::number(kConfiguredByApp));
        QVERIFY(monitorTimer().isActive());
    }

    // A configuration that an earlier version wrote into Windows' own settings is undone by the
    // legacy restore, never by the daemon: the saved servers go back on the interface through
    // netsh, the native-mode keys go, and the next state query no longer finds native mode.
    void restoreNativeMode()
    {
        // Native mode here comes from saved servers and an interface an earlier version left, not
        // from the marker key.
        QVERIFY(resetLegacyMachine());
        const Adapter adapter;
        putAdapters({adapter});
        putNameServer(adapter.guid, 0, QStringLiteral("203.0.113.9"));
        putSavedInterface(adapter.friendlyName);
        putSavedServer(0, QStringLiteral("192.0.2.1"), true, 0);
        putSavedServer(0, QStringLiteral("192.0.2.2"), false, 0);
        // Start-up reads the saved configuration as native mode, which counts as configured.
        QCOMPARE(startUp(), QStringLiteral("dnsConfiguredQueryResponse: true"));
        QCOMPARE(int(manager().state()), int(kConfiguredByAppNativeMode));
        clearJournal();

        const int before = answers->count();
        engine->restoreDns();
        QCOMPARE(answers->next(), QStringLiteral("dnsRestored"));
        QCOMPARE(answers->since(before).size(), 1);
        QCOMPARE(launchParameters(QStringLiteral("/tarvo.exe")), QStringList());
        // No daemon launch and no profile request: the legacy restore alone undoes native mode.
        QCOMPARE(service.requests(QStringLiteral("/utility")).size(), 0);
        QCOMPARE(int(manager().state()), int(kNotConfigured));
        QVERIFY(!engine->isConfigured());
        QVERIFY(!monitorTimer().isActive());
        QVERIFY(clipboardWatched());
        // The saved servers, joined with a comma, replace the address the interface had. This
        // takes two netsh runs and one DNS registration.
        QCOMPARE(nameServer(adapter.guid, 0).value_or("-"),
                 QStringLiteral("192.0.2.1,192.0.2.2"));
        QCOMPARE(netshRuns().size(), 2);
        QCOMPARE(ipconfigRuns(), QStringList{"[/registerdns]"});
        QVERIFY(!savedConfigurationLeft());

        QSignalSpy answered(&manager(), &DnsManager::isConfiguredResult);
        // A fresh query right after the restore must find native mode gone.
        manager().isConfigured();
        QVERIFY(answered.wait(kWaitMs));
        QCOMPARE(answered.at(0).at(0).toInt(), int(kNotConfigured));
        // Leaves the legacy machine reset for the tests that follow.
        QVERIFY(resetLegacyMachine());
    }

    // The daemon's service disappears outside the utility: the next check reports it.
    void monitorNoticesStoppedDaemon()
    {
        QVERIFY(configured());
        QVERIFY(!clipboardWatched());
        QCOMPARE(runMonitorCheck(), QString::number(kConfiguredByApp));
        QVERIFY(monitorTimer().isActive());

        // The service is removed outside the utility, so only the next check can notice.
        removeTarvoService();
        QCOMPARE(runMonitorCheck(), QString::number(kNotConfigured));
        // The loss is reported once, and the Engine then returns to the unconfigured,
        // clipboard-watching state.
        QCOMPARE(answers->list().last(),
                 QStringLiteral("dnsUnexpectedlyRestored: The DNS manager utility has "
                                "unexpectedly stopped."));
        QVERIFY(!engine->isConfigured());
        QVERIFY(!monitorTimer().isActive());
        QVERIFY(clipboardWatched());
    }

    // Watched exactly while DNS is not configured.
    void clipboardWatch()
    {
        QCOMPARE(startUp(), QStringLiteral("dnsConfiguredQueryResponse: false"));
        QVERIFY(clipboardWatched());
        QCOMPARE(configureDns(), QStringLiteral("dnsConfigured"));
        QVERIFY(!clipboardWatched());
        engine->restoreDns();
        QCOMPARE(answers->next(), QStringLiteral("dnsRestored"));
        QVERIFY(clipboardWatched());
        const int before = answers->count();
        // This text gives no answer even though the clipboard is watched, so not every change is
        // reported.
        QGuiApplication::clipboard()->setText(QString(33, QLatin1Char('a')));
        QCoreApplication::processEvents();
        QCOMPARE(answers->since(before), QStringList());
    }
};

BREVANE_GUI_TEST_MAIN(TestFlows)
#include "tst_flows.moc"
