// The Engine's own rules above the DNS manager: the first state answer, the state monitor, the
// daemon questions that only state 2 may ask, the resolver ID in use and the clipboard watch.
// The manager underneath is the real one, on the stand-in machine, with the stand-in service
// on 127.0.0.1.
#include "files.h"
#include "constants.h"
#include "engine.h"
#include "enginetestaccess.h"
#include "legacy/legacyappsupport.h"
#include "logcapture.h"
#include "serviceendpoints.h"
#include "settingsstore.h"
#include "standinmachine.h"
#include "standinservice.h"
#include "testmain.h"
#include "utilities.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <algorithm>
#include <memory>

using namespace tarvo;
using namespace tarvo::testsupport;

namespace {

// Upper bound for every wait in these tests, in milliseconds. It equals the monitor timer's period
// that monitorOnTwiceChecksOnce checks, so no wait here ever depends on the real timer running
// out.
constexpr int kWaitMs = 30000;

// How the IP-verification request ends.
enum class Verify { User, Error, HostNotFound };

// Name of the subkey under the configured-DNS-servers key that marks a native-mode configuration.
// daemonQuestionsOnlyInStateTwo creates it for its state-3 rows, and cleanup removes it again.
const std::wstring kNativeModeSubKey = L"{6C0E5E2A-0000-4000-8000-000000000001}";

// Whether the marker of a native-mode configuration is there (the caller is administrator).
bool nativeModeKeyPresent()
{
    // Lists the subkeys of the configured-DNS-servers key. std::find then compares wide strings
    // exactly, so a subkey that differs from kNativeModeSubKey only in letter case does not count
    // as present.
    const auto keys = LegacyAppSupport::enumerateRegistrySubKeys(
            LegacyAppSupport::kConfiguredDnsServersKey);
    return std::find(keys.begin(), keys.end(), kNativeModeSubKey) != keys.end();
}

} // namespace

// Lets Verify serve as a QTest data column and be read back with QFETCH, including inside the
// QList<Verify> column of monitorAnswers.
Q_DECLARE_METATYPE(Verify)

class TestEngine : public QObject {
    Q_OBJECT

    StandinService service;
    // Built fresh in init and destroyed first in cleanup, so each test function gets a new Engine
    // on a freshly reset machine, and no Engine is alive while cleanup resets the machine.
    std::unique_ptr<Engine> engine;

    // Reaches the Engine's private manager through EngineTestAccess, so tests can spy on its
    // answers and ask it questions directly.
    DnsManager& manager() { return EngineTestAccess::dnsManager(*engine); }
    QTimer& timer() { return EngineTestAccess::monitorTimer(*engine); }

    // Sets how the next IP verification ends. User points at the service's /ip route, which
    // returns the verify_ip.json fixture. Error points at the same route, which returns HTTP 500
    // with "busy". HostNotFound uses a URL with no host, so the request fails without reaching the
    // service.
    void verifyBy(Verify how)
    {
        ServiceEndpoints::TestEndpoints endpoints;
        endpoints.serviceApiUrl = service.url(QStringLiteral("/utility")).toString();
        // An empty host fails as "host not found" without asking any name server.
        endpoints.verifyUrl = how == Verify::HostNotFound
                ? QStringLiteral("http:///ip")
                : service.url(QStringLiteral("/ip")).toString();
        // The dev URL is given the same value, so whichever of the two URLs the code picks, the
        // outcome stays the one chosen here.
        endpoints.verifyDevUrl = endpoints.verifyUrl;
        ServiceEndpoints::setForTesting(endpoints);
        // The /ip answer is set even for HostNotFound, where nothing reaches the route; a later
        // call with User or Error then only has to change the URL back.
        service.setAnswer(QStringLiteral("/ip"),
                          how == Verify::Error ? CannedAnswer::json("busy", 500)
                                               : CannedAnswer::json(fixture(QStringLiteral("verify_ip.json"))));
    }

    // Runs one state query through the manager and waits for its answer.
    DnsState query(const std::function<void()>& start)
    {
        // The spy exists before start() runs, so an answer emitted synchronously inside start() is
        // still recorded.
        QSignalSpy answers(&manager(), &DnsManager::isConfiguredResult);
        start();
        // If the answer came synchronously, wait sees no new signal and returns false after
        // kWaitMs. The spy still holds that answer, though, so only an empty spy gives the -1 that
        // marks "no answer".
        if (!answers.wait(kWaitMs) && answers.isEmpty())
            return DnsState(-1);
        // Only the first recorded answer is returned; any later ones in the same spy are dropped
        // with it.
        return answers.takeFirst().at(0).value<DnsState>();
    }

    DnsState startUpQuery()
    {
        // Goes through the Engine's own entry point, which is the path whose first answer becomes
        // dnsConfiguredQueryResponse or dnsConfiguredQueryError.
        return query([this] { engine->dnsConfiguredQuery(); });
    }
    DnsState monitorCheck()
    {
        // Runs a monitor check at once through the timer's timeout, rather than waiting the 30
        // seconds.
        return query([this] { EngineTestAccess::elapseMonitorTimer(*engine); });
    }

    // A daemon executable that differs from the carried one, registered as the service.
    QString putDaemonService(const QString& version, bool running)
    {
        // Uses BREVANE_TEST_TMP when it is set and the system temp folder otherwise; the
        // executable goes in its "other" subfolder.
        const QString path = QDir(qEnvironmentVariable("BREVANE_TEST_TMP", QDir::tempPath()))
                                     .filePath(QStringLiteral("other/tarvo.exe"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        // An empty return means the variant could not be installed; daemonQuestionsOnlyInStateTwo
        // checks for that.
        if (!installDaemonVariant(path, genuinePublisher(), version))
            return QString();
        // The registered command line names this executable and passes --vn=abc123/pc.
        putTarvoService(QStringLiteral("\"%1\" run --vn=abc123/pc").arg(path), running);
        return path;
    }

    // Reports whether the Engine is watching the clipboard right now. A text such as "watch-4711"
    // is 10 characters of letters, digits and a dash, so it passes the content filter
    // clipboardWatch tests. The signal therefore depends only on whether the watch is on.
    bool clipboardWatched()
    {
        QSignalSpy seen(engine.get(), &Engine::clipboardDataChanged);
        QGuiApplication::clipboard()->setText(
                QStringLiteral("watch-%1").arg(QRandomGenerator::global()->bounded(100000)));
        // Delivers the clipboard-change notification before the spy is read.
        QCoreApplication::processEvents();
        return !seen.isEmpty();
    }

private slots:
    void initTestCase()
    {
        // Registered under its qualified name so the spies' stored arguments convert back with
        // value<DnsState>().
        qRegisterMetaType<tarvo::DnsState>("tarvo::DnsState");
        // The service starts once for the whole case; init only changes its answers and clears its
        // request log.
        QVERIFY2(service.start(), qPrintable(service.errorString()));
    }

    // Order matters here. The machine, settings and endpoints are all reset before the Engine is
    // constructed and initialised, so a new Engine never sees the previous test's state.
    // HostNotFound is the default outcome, which means "not configured" unless a test sets
    // otherwise.
    void init()
    {
        resetMachine();
        QFile::remove(SettingsStore::filePath());
        service.setAnswer(QStringLiteral("/utility"), CannedAnswer::json(fixture(QStringLiteral("profile.json"))));
        service.clearRequests();
        verifyBy(Verify::HostNotFound);
        engine = std::make_unique<Engine>();
        engine->init();
    }

    void cleanup()
    {
        // The Engine goes first, so nothing of it runs against the machine that is reset below.
        engine.reset();
        // The admin knob is set to 1 before the native-mode marker is checked and removed.
        setKnob(QStringLiteral("admin"), QStringLiteral("1"));
        if (nativeModeKeyPresent())
            LegacyAppSupport::removeRegistryKey(LegacyAppSupport::kConfiguredDnsServersKey,
                                                kNativeModeSubKey);
        resetMachine();
    }

    // Restores the real endpoints once, after the last test function.
    void cleanupTestCase() { ServiceEndpoints::resetForTesting(); }

    // Only the first answer after start-up becomes dnsConfiguredQueryResponse or
    // dnsConfiguredQueryError; a second query is answered to the monitor alone.
    void firstAnswerOnly_data()
    {
        // Each row sets up the machine and the verification outcome, then gives the expected first
        // state and which signal follows it.
        QTest::addColumn<QString>("machine");
        QTest::addColumn<Verify>("verify");
        QTest::addColumn<int>("expectedState");
        QTest::addColumn<int>("expectedResponse"); // -1: the error signal
        QTest::addColumn<bool>("monitoring");

        // State 5 reports false with no monitor. State 4 (verified by the user) and state 2 (a
        // registered app service) report true and start the monitor. State 1, from a 500 or from
        // the knob, reports through the error signal instead.
        QTest::newRow("not configured") << "" << Verify::HostNotFound << 5 << 0 << false;
        QTest::newRow("configured by the user") << "" << Verify::User << 4 << 1 << true;
        QTest::newRow("configured by the app")
                << "service" << Verify::HostNotFound << 2 << 1 << true;
        QTest::newRow("verification failed") << "" << Verify::Error << 1 << -1 << false;
        QTest::newRow("service query failed") << "scm.error" << Verify::User << 1 << -1 << false;
    }

    void firstAnswerOnly()
    {
        QFETCH(QString, machine);
        QFETCH(Verify, verify);
        QFETCH(int, expectedState);
        QFETCH(int, expectedResponse);
        QFETCH(bool, monitoring);

        // "service" registers the app's daemon, and "scm.error" sets that knob; the empty machine
        // gets neither.
        if (machine == QLatin1String("service"))
            putTarvoService(QStringLiteral("\"C:\\tarvo.exe\" run --vn=abc123"));
        else if (machine == QLatin1String("scm.error"))
            setKnob(QStringLiteral("scm.error"), QStringLiteral("5"));
        verifyBy(verify);

        QSignalSpy responses(engine.get(), &Engine::dnsConfiguredQueryResponse);
        QSignalSpy errors(engine.get(), &Engine::dnsConfiguredQueryError);

        QCOMPARE(int(startUpQuery()), expectedState);
        if (expectedResponse < 0) {
            QCOMPARE(responses.count(), 0);
            QCOMPARE(errors.count(), 1);
            QCOMPARE(errors.at(0).at(0).toString(),
                     QStringLiteral("An unexpected error occurred while checking the DNS "
                                    "configuration state. Please see the log for details."));
        } else {
            QCOMPARE(errors.count(), 0);
            QCOMPARE(responses.count(), 1);
            QCOMPARE(responses.at(0).at(0).toBool(), expectedResponse == 1);
        }
        // The monitor runs only after a configured answer (states 2 and 4).
        QCOMPARE(timer().isActive(), monitoring);
        // The clipboard is watched only in state 5.
        QCOMPARE(clipboardWatched(), expectedState == kNotConfigured);

        // The timer is stopped first, so its state afterwards shows what the second answer alone
        // did.
        timer().stop();
        QCOMPARE(int(startUpQuery()), expectedState);
        // The second answer adds no signal: the total across both spies stays at the first
        // answer's one.
        QCOMPARE(responses.count() + errors.count(), 1);
        // A monitor that was on takes the answer and waits for the next check.
        QCOMPARE(timer().isActive(), monitoring);
    }

    // A configuration made from the configured-by-user state switches a running monitor on a
    // second time: still one timer connection, so one check per period.
    void monitorOnTwiceChecksOnce()
    {
        verifyBy(Verify::User);
        QCOMPARE(int(startUpQuery()), int(kConfiguredByUser));
        QVERIFY(timer().isActive());

        QSignalSpy configured(engine.get(), &Engine::dnsConfigured);
        QSignalSpy failed(engine.get(), &Engine::dnsConfigureError);
        // This moves the Engine from state 4 to an app configuration while its monitor is already
        // running.
        engine->configureDns(QStringLiteral("abc123"), QStringLiteral("pc"));
        // The alternative covers a dnsConfigured emitted before wait() started.
        QVERIFY(configured.wait(kWaitMs) || configured.count() == 1);
        QCOMPARE(failed.count(), 0);
        QVERIFY(timer().isActive());
        QCOMPARE(timer().interval(), 30000);
        QVERIFY(timer().isSingleShot());

        // Capturing starts only now, so the count below includes the check alone.
        LogCapture log;
        QCOMPARE(int(monitorCheck()), int(kConfiguredByApp));
        // One timeout gives one "Checking" line; if the timer's timeout were connected twice, this
        // count would be 2.
        QCOMPARE(log.texts(QtDebugMsg).count(QStringLiteral("Checking DNS configuration status")),
                 1);
        QVERIFY(timer().isActive());
    }

    void monitorAnswers_data()
    {
        QTest::addColumn<QList<Verify>>("checks");
        QTest::addColumn<QString>("message"); // dnsUnexpectedlyRestored, empty: none
        QTest::addColumn<bool>("monitoring");

        // Each row lists the verification outcomes, one per monitor check, run in that order after
        // a start in state 4.
        QTest::newRow("still configured") << QList<Verify>{Verify::User} << QString() << true;
        QTest::newRow("an error keeps the monitor")
                << QList<Verify>{Verify::Error} << QString() << true;
        QTest::newRow("user configuration removed")
                << QList<Verify>{Verify::HostNotFound}
                << QStringLiteral("User-mode DNS configuration has been removed by the user.")
                << false;
        // The check that finds DNS gone started from the error state: nothing to report.
        QTest::newRow("removed after an error")
                << QList<Verify>{Verify::Error, Verify::HostNotFound} << QString() << false;
    }

    void monitorAnswers()
    {
        QFETCH(QList<Verify>, checks);
        QFETCH(QString, message);
        QFETCH(bool, monitoring);

        // Every row starts in state 4 with the monitor on and the clipboard watch off.
        verifyBy(Verify::User);
        QCOMPARE(int(startUpQuery()), int(kConfiguredByUser));
        QVERIFY(!clipboardWatched());

        QSignalSpy restored(engine.get(), &Engine::dnsUnexpectedlyRestored);
        for (Verify how : checks) {
            verifyBy(how);
            // An answer of -1 would mean the check never answered; the states themselves are
            // judged through the signals and the timer below.
            QVERIFY(monitorCheck() >= 0);
        }
        QCOMPARE(restored.count(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(restored.at(0).at(0).toString(), message);
        QCOMPARE(timer().isActive(), monitoring);
        // Clipboard watching is the reverse of monitoring: it comes back exactly when a row ends
        // the monitor.
        QCOMPARE(clipboardWatched(), !monitoring);
    }

    // The restore screen's questions hash files and query the service: only state 2 asks.
    void daemonQuestionsOnlyInStateTwo_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("updateAvailable");
        QTest::addColumn<bool>("devBuild");

        // Example: "state 2, 2.0.0-dev" expects no update and a dev build, "state 2, 2.0.0"
        // expects the reverse, and every other state expects both to be false.
        for (const QString& version : {QStringLiteral("2.0.0"), QStringLiteral("2.0.0-dev")}) {
            const bool dev = version.contains(QLatin1Char('-'));
            for (int state : {0, 1, 2, 3, 4, 5}) {
                const bool asks = state == kConfiguredByApp;
                QTest::addRow("state %d, %s", state, qPrintable(version))
                        << state << version << (asks && !dev) << (asks && dev);
            }
        }
    }

    void daemonQuestionsOnlyInStateTwo()
    {
        QFETCH(int, state);
        QFETCH(QString, version);
        QFETCH(bool, updateAvailable);
        QFETCH(bool, devBuild);

        // The service exists in every row, so the manager itself would answer.
        const bool running = state == kNone || state == kConfiguredByApp;
        QVERIFY(!putDaemonService(version, running).isEmpty());
        // The manager answers from the registered executable's version alone, whatever the state:
        // 2.0.0 counts as an update and 2.0.0-dev as a dev build.
        QCOMPARE(manager().isTarvoUpdateAvailable(), !version.contains(QLatin1Char('-')));
        QCOMPARE(manager().isTarvoDevBuildInstalled(), version.contains(QLatin1Char('-')));

        // State 3 is reached by the native-mode marker key, created as administrator.
        if (state == kConfiguredByAppNativeMode) {
            setKnob(QStringLiteral("admin"), QStringLiteral("1"));
            QVERIFY(LegacyAppSupport::createRegistryIfNotExists(
                    LegacyAppSupport::kConfiguredDnsServersKey + L"\\" + kNativeModeSubKey));
        }
        // Error leads to state 1 and User to state 4; every other state uses HostNotFound, and the
        // registered service and the marker then decide among the rest.
        verifyBy(state == kError                      ? Verify::Error
                         : state == kConfiguredByUser ? Verify::User
                                                      : Verify::HostNotFound);
        // The query is started but not awaited, so the checks below run while the manager is still
        // in kNone.
        if (state == kNone) {
            engine->dnsConfiguredQuery(); // the answer is still to come
        } else {
            QCOMPARE(int(startUpQuery()), state);
        }
        QCOMPARE(int(manager().state()), state);
        QCOMPARE(engine->isTarvoUpdateAvailable(), updateAvailable);
        QCOMPARE(engine->isTarvoDevBuildInstalled(), devBuild);
        QCOMPARE(engine->isConfigured(), state >= 2 && state <= 4);
        QCOMPARE(engine->isConfiguredByApp(), state == 2 || state == 3);
        // The pending answer is awaited here, so it arrives before cleanup destroys the Engine.
        if (state == kNone)
            QTRY_VERIFY_WITH_TIMEOUT(manager().state() != kNone, kWaitMs);
    }

    // The installed daemon's resolver ID wins over the stored one, except where the two differ
    // only in letter case; an ID that is not valid never replaces the stored one.
    void resolverIdInUse_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("commandLine"); // empty: no service
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<bool>("logged");

        // The installed ID is read from after "--vn=" up to "/" or a blank. So "abc123/pc" gives
        // abc123, and "other-9 --proto doh" gives other-9.
        QTest::newRow("no daemon") << "abc123"
                                   << ""
                                   << "abc123"
                                   << "abc123" << false;
        QTest::newRow("same ID") << "abc123"
                                 << "\"C:\\tarvo.exe\" run --vn=abc123/pc"
                                 << "abc123"
                                 << "abc123" << false;
        // ABC123 against a stored abc123 keeps the stored spelling, and nothing is written or
        // logged.
        QTest::newRow("differs only in case") << "abc123"
                                              << "\"C:\\tarvo.exe\" run --vn=ABC123/pc"
                                              << "abc123"
                                              << "abc123" << false;
        QTest::newRow("another ID") << "abc123"
                                    << "\"C:\\tarvo.exe\" run --vn=other-9 --proto doh"
                                    << "other-9"
                                    << "other-9" << true;
        QTest::newRow("nothing stored") << ""
                                        << "\"C:\\tarvo.exe\" run --vn=ABC123"
                                        << "ABC123"
                                        << "ABC123" << true;
        // The underscore and "!" make the installed ID not valid, so the stored abc123 stays in
        // use.
        QTest::newRow("invalid installed ID") << "abc123"
                                              << "\"C:\\tarvo.exe\" run --vn=abc_123!"
                                              << "abc123"
                                              << "abc123" << false;
        QTest::newRow("no --vn= on the daemon") << "abc123"
                                                << "\"C:\\tarvo.exe\" run"
                                                << "abc123"
                                                << "abc123" << false;
    }

    void resolverIdInUse()
    {
        QFETCH(QString, stored);
        QFETCH(QString, commandLine);
        QFETCH(QString, expected);
        QFETCH(QString, storedAfter);
        QFETCH(bool, logged);

        SettingsStore::setResolverId(stored);
        if (!commandLine.isEmpty())
            putTarvoService(commandLine);
        // Taken before resolverId() runs, so any rewrite of the settings file during that call
        // changes the comparison below.
        const QDateTime writtenBefore = QFileInfo(SettingsStore::filePath()).lastModified();

        LogCapture log;
        QCOMPARE(engine->resolverId(), expected);
        QCOMPARE(SettingsStore::resolverId(), storedAfter);
        QCOMPARE(log.contains(QtInfoMsg,
                              QStringLiteral("Using tarvo resolver ID: \"%1\"").arg(expected)),
                 logged);
        // When nothing is logged, the settings file must not have been rewritten at all.
        if (!logged)
            QCOMPARE(QFileInfo(SettingsStore::filePath()).lastModified(), writtenBefore);
    }

    void clipboardWatch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("emitted");

        // Valid texts are ASCII letters, digits and dashes, at most 32 characters long. 33
        // characters, "_", a blank, "ä" and an empty text are all rejected.
        QTest::newRow("resolver ID") << "Ab-12-cd" << true;
        QTest::newRow("32 characters") << QString(32, QLatin1Char('a')) << true;
        QTest::newRow("33 characters") << QString(33, QLatin1Char('a')) << false;
        QTest::newRow("underscore") << "abc_123" << false;
        QTest::newRow("blank") << "abc 123" << false;
        QTest::newRow("non-ASCII letter") << QStringLiteral("abcä12") << false;
        QTest::newRow("empty") << "" << false;
    }

    void clipboardWatch()
    {
        QFETCH(QString, text);
        QFETCH(bool, emitted);

        // State 5 turns the clipboard watch on.
        QCOMPARE(int(startUpQuery()), int(kNotConfigured));
        // The clear happens before the spy exists, so its own change is not counted, and each
        // row's text arrives on an emptied clipboard.
        QGuiApplication::clipboard()->clear();
        QSignalSpy seen(engine.get(), &Engine::clipboardDataChanged);
        QGuiApplication::clipboard()->setText(text);
        QCoreApplication::processEvents();
        QCOMPARE(seen.count(), emitted ? 1 : 0);
        if (emitted)
            QCOMPARE(seen.at(0).at(0).toString(), text);
    }
};

// The test needs a GUI application object because it uses QGuiApplication::clipboard.
BREVANE_GUI_TEST_MAIN(TestEngine)
#include "tst_engine.moc"
