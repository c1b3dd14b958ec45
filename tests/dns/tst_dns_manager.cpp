// The DNS manager end to end: its requests go to a stand-in service on 127.0.0.1 through the
// production network code, its daemon tasks extract and run the stand-in daemon on the
// stand-in machine. Every request must be answered by exactly one signal.
#include "answerrecorder.h"
#include "apilog.h"
#include "commandlineoptions.h"
#include "dnsmanager.h"
#include "files.h"
#include "legacymachine.h"
#include "logcapture.h"
#include "nestedstrings.h"
#include "serviceendpoints.h"
#include "settingsstore.h"
#include "slowserver.h"
#include "standinmachine.h"
#include "standinservice.h"
#include "testmain.h"
#include "utilities.h"
#include "vnerror.h"

#include <platform/platform.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <optional>

using namespace tarvo;
using namespace tarvo::testsupport;

// Exercises DnsManager end to end through its answering signals. Each case sets canned service
// answers, machine knobs and settings, then calls configureDns, restore or isConfigured. It then
// checks the one signal that comes back, the manager's state, the requests the service recorded
// and the launch journal. Answers records every signal together with the state at emission, and
// EXPECT_ANSWER takes one answer and requires none left pending. init gives each case a fresh
// machine, options, settings file and service answers, and cleanup removes the native-mode key
// again. Q_DECLARE_METATYPE lets CannedAnswer serve as a data column that QFETCH can read.
Q_DECLARE_METATYPE(tarvo::testsupport::CannedAnswer)

namespace {

// Each loader returns fixture()'s bytes for one named file. validProfile is the default /utility
// answer set by init and configure. pinProfile makes a restore ask for a PIN, and freeProfile
// drops the client name from the daemon's --vn argument. untypedProfile lacks the type string, and
// invalidIdAnswer carries success false.
QByteArray validProfile()
{
    return fixture(QStringLiteral("profile.json"));
}
QByteArray pinProfile()
{
    return fixture(QStringLiteral("profile_pin.json"));
}
QByteArray freeProfile()
{
    return fixture(QStringLiteral("profile_free.json"));
}
QByteArray untypedProfile()
{
    return fixture(QStringLiteral("profile_untyped.json"));
}
QByteArray invalidIdAnswer()
{
    return fixture(QStringLiteral("invalid_resolver_id.json"));
}

// The resolver refuses names over 253 characters before it asks any server, so this host is
// "not found" without a packet leaving the machine.
QString unresolvableUrl()
{
    // Four labels of 63 characters joined by three dots come to 4 * 63 + 3 = 255 characters before
    // ".invalid" is even added. That is already past 253, although each label stays within the
    // 63-character limit DNS puts on one label.
    QStringList labels(4, QString(63, QLatin1Char('a')));
    return QStringLiteral("http://") + labels.join(QLatin1Char('.')) +
        QStringLiteral(".invalid/ip");
}

// Every answering signal of one manager, with the state the manager had when it was emitted.
class Answers : public AnswerRecorder
{
public:
    // Records seven signals, the manager's whole answer set. Each is stored under a string name,
    // which Answer::signal holds and which EXPECT_ANSWER and the _data columns compare against.
    explicit Answers(DnsManager& manager) : AnswerRecorder(&manager)
    {
        record(&manager, &DnsManager::isConfiguredResult, "isConfiguredResult");
        record(&manager, &DnsManager::dnsConfigured, "dnsConfigured");
        record(&manager, &DnsManager::dnsConfigureError, "dnsConfigureError");
        record(&manager, &DnsManager::dnsRestored, "dnsRestored");
        record(&manager, &DnsManager::dnsRestoreError, "dnsRestoreError");
        record(&manager, &DnsManager::invalidResolverId, "invalidResolverId");
        record(&manager, &DnsManager::pinRequired, "pinRequired");
        // The probe captures the manager by reference, so an Answers must be destroyed before its
        // manager. Every case declares Answers right after its DnsManager, and reverse destruction
        // order then ends Answers first.
        setStateProbe([&manager] { return int(manager.state()); });
    }

    // The next answer, once the manager's tasks and replies have all ended.
    bool next(Answer& answer, int timeoutMs = 120000) { return take(answer, timeoutMs); }
};

// The service API and the verification address both answered by `server`; the time-outs scaled
// as TestEndpoints says (0: the production ones).
void useAsService(const SlowServer& server, int transferTimeoutMs = 0)
{
    ServiceEndpoints::TestEndpoints endpoints;
    // The paths match those the test service answers on. All three kinds of request in sendRequest
    // then reach `server`: the profile and the PIN check on /utility, the verification on /ip.
    endpoints.serviceApiUrl = server.url(QStringLiteral("/utility")).toString();
    endpoints.verifyUrl = server.url(QStringLiteral("/ip")).toString();
    endpoints.transferTimeoutMs = transferTimeoutMs;
    // This replaces the endpoints for all later requests. init calls useService again before the
    // next case, so cases that point the manager elsewhere need no cleanup of their own.
    ServiceEndpoints::setForTesting(endpoints);
}

} // namespace

// Waits for exactly one answer of the given signal (and, when given, text).
#define EXPECT_ANSWER(answers, sig, txt)                                                           \
    do {                                                                                           \
        Answers::Answer a_;                                                                        \
        QVERIFY2((answers).next(a_), "no answer came");                                            \
        QCOMPARE(a_.signal, QStringLiteral(sig));                                                  \
        if (!QString(txt).isNull())                                                                \
            QCOMPARE(a_.text, QString(txt));                                                       \
        QCOMPARE((answers).pending(), 0);                                                          \
    } while (false)

// One StandinService lives for the whole run, started in initTestCase. Every case builds its own
// DnsManager and Answers, so no manager state crosses cases. The service's answers and recorded
// requests and the settings file are reset in init.
class TestDnsManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<StandinService> service;

    void writeSetting(const QString& key, const QVariant& value)
    {
        // Writes straight into the INI file that SettingsStore::filePath names, without going
        // through SettingsStore. QSettings writes the value out when it is destroyed at the end of
        // this function, so the file holds it before the caller goes on.
        QSettings settings(SettingsStore::filePath(), QSettings::IniFormat);
        settings.setValue(key, value);
    }

    // A manager in kConfiguredByApp, through a real configuration.
    bool configure(DnsManager& manager, Answers& answers,
                   const QByteArray& profile = validProfile())
    {
        // The answer is set before the call so that the configuration request finds it, and it
        // stays set for later /utility requests. Success means the first answer is dnsConfigured
        // and the state is kConfiguredByApp; callers wrap the call in QVERIFY.
        service->setAnswer(QStringLiteral("/utility"), CannedAnswer::json(profile));
        manager.configureDns(QStringLiteral("abc"), QStringLiteral("my-pc"));
        Answers::Answer a;
        // Takes a single answer and, unlike EXPECT_ANSWER, does not check pending().
        return answers.next(a) && a.signal == QLatin1String("dnsConfigured") &&
            manager.state() == kConfiguredByApp;
    }

    // Makes the manager send one request to the service: "profile" (a configuration), "pin"
    // (the PIN check of a restore) or "verification" (the state query's check).
    static void sendRequest(DnsManager& manager, const QString& request)
    {
        // Any string other than "profile" or "pin" falls through to isConfigured, so
        // "verification" is simply the default branch. A restore with an ID and no PIN is the call
        // that asks the service; callers configure the manager first for "pin".
        if (request == QLatin1String("profile"))
            manager.configureDns(QStringLiteral("abc"), QStringLiteral("my-pc"));
        else if (request == QLatin1String("pin"))
            manager.restore(QStringLiteral("abc"), QString());
        else
            manager.isConfigured();
    }

    void setNativeModeKey(bool present)
    {
        // Creates or removes the one subkey under the local-machine key. When the parent cannot be
        // opened, removal does nothing, so cleanup may call this in every case.
        platform::Registry* registry = platform::current().registry;
        const std::wstring parent = L"SOFTWARE\\Brevane\\ConfiguredDnsServers";
        platform::Handle key = platform::kNullHandle;
        if (present) {
            // QVERIFY inside this helper returns from the helper only; the failure is still
            // recorded against the running case.
            QVERIFY(registry->createKey(platform::RegRoot::LocalMachine, parent + L"\\{0000-1111}",
                                        platform::reg::kAllAccess, key) == 0);
            registry->closeKey(key);
        } else if (registry->openKey(platform::RegRoot::LocalMachine, parent,
                                     platform::reg::kAllAccess, key) == 0) {
            registry->deleteKey(key, L"{0000-1111}");
            registry->closeKey(key);
        }
    }

private slots:
    void initTestCase()
    {
        // Started once for the run. A failed start stops the case with the service's own error
        // text.
        service = std::make_unique<StandinService>();
        QVERIFY2(service->start(), qPrintable(service->errorString()));
    }

    void init()
    {
        // The settings file is removed before any manager exists, so no case reads an earlier
        // case's resolver ID or client name. The request log is cleared so that each case counts
        // only its own requests.
        resetMachine();
        CommandLineOptions::dev = false;
        CommandLineOptions::verbose = false;
        QFile::remove(SettingsStore::filePath());
        service->clearRequests();
        service->setAnswer(QStringLiteral("/utility"), CannedAnswer::json(validProfile()));
        // The default verification answer. With it, a stopped daemon's state query ends in
        // kConfiguredByUser, as stateQuery's "stopped" row expects.
        service->setAnswer(QStringLiteral("/ip"), CannedAnswer::json("203.0.113.9"));
        useService(*service);
    }

    void cleanup()
    {
        resetService();
        // The admin knob is set only for the key removal and cleared right after. The native-mode
        // key needs an administrator to be opened, as stateQuery's native row sets up the same
        // way.
        setKnob(QStringLiteral("admin"), QStringLiteral("1"));
        setNativeModeKey(false);
        clearKnob(QStringLiteral("admin"));
    }

    void configureSucceeds()
    {
        DnsManager manager;
        Answers answers(manager);
        QCOMPARE(manager.state(), kNone);
        manager.configureDns(QStringLiteral("abc"), QStringLiteral("my-pc"));
        EXPECT_ANSWER(answers, "dnsConfigured", QString());
        QCOMPARE(manager.state(), kConfiguredByApp);
        QCOMPARE(SettingsStore::resolverId(), QStringLiteral("abc"));
        QCOMPARE(SettingsStore::clientName(), QStringLiteral("my-pc"));

        // Exactly one POST with an empty body: uid and client_id travel in the query. The
        // comparison is between lists, so their order counts too.
        const auto requests = service->requests(QStringLiteral("/utility"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].method, QByteArray("POST"));
        QVERIFY(requests[0].body.isEmpty());
        QCOMPARE(requests[0].query.queryItems(QUrl::FullyDecoded),
                 (QList<QPair<QString, QString>> {{"uid", "abc"}, {"client_id", "my-pc"}}));
        // section(' ', 0, 1) keeps the first two space-separated words of the first recorded
        // launch of the daemon. Those are the command and the --vn argument, which joins resolver
        // ID and client name with '/'.
        QCOMPARE(launchParameters(QStringLiteral("/tarvo.exe")).value(0).section(' ', 0, 1),
                 QStringLiteral("start --vn=abc/my-pc"));
    }

    void configureFails_data()
    {
        QTest::addColumn<CannedAnswer>("answer");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("text");
        // The transfer time-outs scaled down for the row about them alone (0: the production
        // ones, which no other row may meet on a busy machine).
        QTest::addColumn<int>("timeoutScaleMs");

        // From the rows below, network-level failures and unusable messages show the general text,
        // errorText(VN_SUCCESS). Answers that do not parse, or that lack a needed part, show the
        // API error text.
        const QString general = errorText(VN_SUCCESS);
        const QString apiError = errorText(VN_SERVER_API_ERROR);
        const QString fallback =
            QStringLiteral("The 'error' object is missing or incorrectly formatted");
        // The 404 fixture and a 200 with this message both end in invalidResolverId, so neither
        // the status nor one exact answer decides it alone. The null text column means no text is
        // compared for these rows.
        QTest::newRow("404, invalid ID in capitals")
            << CannedAnswer::json(invalidIdAnswer(), 404) << "invalidResolverId" << QString() << 0;
        QTest::newRow("200, invalid ID")
            << CannedAnswer::json(
                   R"({"success":false,"error":{"message":"invalid configuration code","code":"x"}})")
            << "invalidResolverId" << QString() << 0;
        QTest::newRow("service message")
            << CannedAnswer::json(
                   R"({"success":false,"error":{"message":"Resolver suspended","code":7}})")
            << "dnsConfigureError"
            << "Resolver suspended" << 0;
        // A 404 that carries a service message still shows that message. This differs from a 404
        // with an empty body, which gets the API error.
        QTest::newRow("404 with service message")
            << CannedAnswer::json(R"({"success":false,"error":{"message":"Gone","code":7}})", 404)
            << "dnsConfigureError"
            << "Gone" << 0;
        // Success given as the string "true" and an error without a code both get the fallback
        // text, so the manager checks JSON types and not only whether keys are present.
        QTest::newRow("success as the string true")
            << CannedAnswer::json(R"({"success":"true","body":{"resolver":{}}})")
            << "dnsConfigureError" << fallback << 0;
        QTest::newRow("error without code")
            << CannedAnswer::json(R"({"success":false,"error":{"message":"Resolver suspended"}})")
            << "dnsConfigureError" << fallback << 0;
        // The next rows fail to parse, or lack the body object the profile needs, and all end in
        // the API error.
        QTest::newRow("malformed JSON")
            << CannedAnswer::json(R"({"success":tru)") << "dnsConfigureError" << apiError << 0;
        QTest::newRow("empty body")
            << CannedAnswer::json("") << "dnsConfigureError" << apiError << 0;
        QTest::newRow("404, empty body")
            << CannedAnswer::json("", 404) << "dnsConfigureError" << apiError << 0;
        QTest::newRow("array") << CannedAnswer::json("[1,2]") << "dnsConfigureError" << apiError
                               << 0;
        QTest::newRow("no body") << CannedAnswer::json(R"({"success":true})") << "dnsConfigureError"
                                 << apiError << 0;
        QTest::newRow("body no object") << CannedAnswer::json(R"({"success":true,"body":"x"})")
                                        << "dnsConfigureError" << apiError << 0;
        // An error without a text of its own shows the general text, not an empty panel.
        QTest::newRow("message null")
            << CannedAnswer::json(R"({"success":false,"error":{"message":null,"code":7}})")
            << "dnsConfigureError" << general << 0;
        QTest::newRow("message an array")
            << CannedAnswer::json(R"({"success":false,"error":{"message":["a"],"code":7}})")
            << "dnsConfigureError" << general << 0;
        QTest::newRow("message a number")
            << CannedAnswer::json(R"({"success":false,"error":{"message":12,"code":7}})")
            << "dnsConfigureError" << general << 0;
        QTest::newRow("message empty")
            << CannedAnswer::json(R"({"success":false,"error":{"message":"","code":7}})", 404)
            << "dnsConfigureError" << general << 0;
        QTest::newRow("message blank")
            << CannedAnswer::json(
                   "{\"success\":false,\"error\":{\"message\":\" \\n \",\"code\":7}}")
            << "dnsConfigureError" << general << 0;
        // A body without the resolver object is the API error even though success is true and a
        // type is given.
        QTest::newRow("no resolver")
            << CannedAnswer::json(R"({"success":true,"body":{"type":"pro"}})")
            << "dnsConfigureError" << apiError << 0;
        // A valid profile with status 500 still fails with the general text, so a bad status
        // decides the outcome before the body is looked at.
        QTest::newRow("HTTP 500") << CannedAnswer::json(validProfile(), 500) << "dnsConfigureError"
                                  << general << 0;
        QTest::newRow("connection closed")
            << CannedAnswer::close() << "dnsConfigureError" << general << 0;
        // The only row that scales the time-outs, to 1500 ms for the profile request, so that the
        // case ends in seconds. Every other row passes 0 and keeps the production time-outs.
        QTest::newRow("no answer until the time-out")
            << CannedAnswer::never() << "dnsConfigureError" << general << 1500;
    }
    void configureFails()
    {
        QFETCH(CannedAnswer, answer);
        QFETCH(QString, signal);
        QFETCH(QString, text);
        QFETCH(int, timeoutScaleMs);
        // 0 restores the production time-outs; only the time-out row passes anything else.
        useService(*service, timeoutScaleMs);
        service->setAnswer(QStringLiteral("/utility"), answer);

        DnsManager manager;
        Answers answers(manager);
        // A client name different from the one in other cases shows that it is saved even when the
        // configuration fails.
        manager.configureDns(QStringLiteral("abc"), QStringLiteral("saved-name"));
        Answers::Answer a;
        QVERIFY(answers.next(a));
        QCOMPARE(a.signal, signal);
        if (!text.isNull())
            QCOMPARE(a.text, text);
        // The probe reads the state at the moment the signal fires. kError here therefore shows
        // the state is set before any slot sees the answer.
        QCOMPARE(DnsState(a.stateAtEmission), kError); // set before the signal
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(manager.state(), kError);
        // No launch was journalled: a failed service answer never starts the daemon.
        QVERIFY(journal(QStringLiteral("launch")).isEmpty());
        // The client name is saved whatever the outcome; the resolver ID only after a start.
        QCOMPARE(SettingsStore::clientName(), QStringLiteral("saved-name"));
        QCOMPARE(SettingsStore::resolverId(), QString());
    }

    void configureDaemonFailures_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("code");
        // Each row names a machine knob, its value, and the error code whose text must come back.
        // The service answers init's valid profile, so each failure comes from the daemon step.
        QTest::newRow("start failed") << "daemon.start.exit"
                                      << "1" << int(VN_START_FAILED);
        QTest::newRow("elevation refused at extraction") << "elevation"
                                                         << "refuse" << int(VN_EXTRACT_FAILED);
        QTest::newRow("signature failed")
            << "trust.untrusted" << genuinePublisher() << int(VN_SIGNATURE_FAILED);
    }
    void configureDaemonFailures()
    {
        QFETCH(QString, knob);
        QFETCH(QString, value);
        QFETCH(int, code);
        setKnob(knob, value);
        DnsManager manager;
        Answers answers(manager);
        manager.configureDns(QStringLiteral("abc"), QStringLiteral("my-pc"));
        EXPECT_ANSWER(answers, "dnsConfigureError", errorText(code));
        QCOMPARE(manager.state(), kError);
        // As in configureFails, the resolver ID is saved only after a successful start.
        QCOMPARE(SettingsStore::resolverId(), QString());
    }

    void tlsErrorsAreNeverIgnored()
    {
        // The handshake with this HTTPS service fails, so it records no request at all, and the
        // failure is logged as critical with SslHandshakeFailedError. The object is local, and
        // init points the next case back at the main service.
        StandinService https(StandinService::Transport::Https);
        QVERIFY2(https.start(), qPrintable(https.errorString()));
        https.setAnswer(QStringLiteral("/utility"), CannedAnswer::json(validProfile()));
        https.setAnswer(QStringLiteral("/ip"), CannedAnswer::json("ok"));
        useService(https);

        DnsManager manager;
        Answers answers(manager);
        LogCapture log;
        manager.configureDns(QStringLiteral("abc"), QStringLiteral("pc"));
        EXPECT_ANSWER(answers, "dnsConfigureError", errorText(VN_SUCCESS));
        QVERIFY(log.contains(QtCriticalMsg, QStringLiteral("SslHandshakeFailedError")));
        QVERIFY(https.requests().isEmpty());

        // The state query fails the same way and answers kError. This differs from the
        // unresolvable host in stateQuery, which gives kNotConfigured.
        manager.isConfigured();
        EXPECT_ANSWER(answers, "isConfiguredResult", QString::number(kError));
        QVERIFY(https.requests().isEmpty());
    }

    // A stored mode of 1 still asks for the profile and reports its failures; a valid profile
    // ends without any answer.
    void nativeModeSetting_data()
    {
        QTest::addColumn<CannedAnswer>("answer");
        QTest::addColumn<QString>("signal");
        QTest::newRow("valid profile") << CannedAnswer::json(validProfile()) << "";
        QTest::newRow("invalid ID")
            << CannedAnswer::json(invalidIdAnswer(), 404) << "invalidResolverId";
        QTest::newRow("service message")
            << CannedAnswer::json(R"({"success":false,"error":{"message":"No","code":7}})")
            << "dnsConfigureError";
    }
    void nativeModeSetting()
    {
        QFETCH(CannedAnswer, answer);
        QFETCH(QString, signal);
        // Written before configureDns, so the stored mode 1 is in the file when the configuration
        // runs.
        writeSetting(QStringLiteral("Preferences/mode"), 1);
        service->setAnswer(QStringLiteral("/utility"), answer);
        DnsManager manager;
        Answers answers(manager);
        // For the valid-profile row no signal comes at all. The case waits until the service has
        // sent its answer and the manager has settled, then checks that nothing was emitted, no
        // daemon was launched and the state stayed kNone.
        QSignalSpy sent(service.get(), &StandinService::answerSent);
        manager.configureDns(QStringLiteral("abc"), QStringLiteral("pc"));
        if (signal.isEmpty()) {
            QVERIFY(sent.wait(30000));
            QVERIFY(answers.settle());
            QCOMPARE(answers.pending(), 0);
            QCOMPARE(manager.state(), kNone);
            QVERIFY(journal(QStringLiteral("launch")).isEmpty());
        } else {
            Answers::Answer a;
            QVERIFY(answers.next(a));
            QCOMPARE(a.signal, signal);
            QCOMPARE(manager.state(), kError);
        }
        // In every row, the service was asked for the profile exactly once.
        QCOMPARE(service->requests(QStringLiteral("/utility")).size(), 1);
    }

    // "type" decides the free flag; a profile without it keeps the previous value.
    void freeResolverPassesNoClientName()
    {
        DnsManager manager;
        Answers answers(manager);
        // The order traces the rule stated above. Untyped first keeps the initial flag, so the
        // client name is passed. Free drops the name, untyped again keeps free, and the valid
        // profile brings the name back.
        const QList<QPair<QByteArray, QString>> steps {{untypedProfile(), "--vn=abc/my-pc"},
                                                       {freeProfile(), "--vn=abc"},
                                                       {untypedProfile(), "--vn=abc"},
                                                       {validProfile(), "--vn=abc/my-pc"}};
        LogCapture log;
        for (const auto& [profile, vn] : steps) {
            // Clearing the journal makes value(0) below this step's own launch.
            clearJournal();
            // The same manager is configured four times. Each restore with PIN "1" must answer
            // dnsRestored before the next step begins.
            QVERIFY(configure(manager, answers, profile));
            QCOMPARE(launchParameters(QStringLiteral("/tarvo.exe")).value(0).section(' ', 1, 1),
                     vn);
            manager.restore(QString(), QStringLiteral("1"));
            EXPECT_ANSWER(answers, "dnsRestored", QString());
        }
        // The untyped profile logs a warning about the missing type.
        QVERIFY(log.contains(QtWarningMsg, QStringLiteral("The 'type' string is missing.")));
    }

    void queryItems_data()
    {
        QTest::addColumn<QString>("resolverId");
        QTest::addColumn<QString>("clientName");
        QTest::addColumn<QString>("sentName");
        // An empty resolver ID is still sent, as uid with an empty value.
        QTest::newRow("empty resolver ID") << ""
                                           << "pc"
                                           << "pc";
        // The resolver ID must decode back unchanged, so its delimiters are encoded. The client
        // name is cleaned as the rows here show: blanks become '-', and characters other than
        // ASCII letters, digits and '-' are dropped. So "x&client_id=y+z#w %41 ä" loses &, _, =,
        // +, #, % and ä, and keeps its two blanks as dashes: "xclientidyzw-41-".
        QTest::newRow("delimiters in the values") << "a&uid=b"
                                                  << "x&client_id=y+z#w %41 \u00e4"
                                                  << "xclientidyzw-41-";
    }
    void queryItems()
    {
        QFETCH(QString, resolverId);
        QFETCH(QString, clientName);
        QFETCH(QString, sentName);
        // An invalid-ID answer ends the case without starting the daemon; only the query is under
        // test.
        service->setAnswer(QStringLiteral("/utility"), CannedAnswer::json(invalidIdAnswer(), 404));
        DnsManager manager;
        Answers answers(manager);
        manager.configureDns(resolverId, clientName);
        EXPECT_ANSWER(answers, "invalidResolverId", QString());
        const auto requests = service->requests(QStringLiteral("/utility"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].query.queryItems(QUrl::FullyDecoded),
                 (QList<QPair<QString, QString>> {{"uid", resolverId}, {"client_id", sentName}}));
    }

    // The service and the daemon get one and the same name: the typed one, cleaned once.
    void serviceAndDaemonGetTheSameName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent"); // empty: no "client_id", no "/" part
        QTest::newRow("plain") << "office-pc"
                               << "office-pc";
        // Blanks become '-' and the apostrophe and brackets go: "Anna's PC (home)" gives
        // "Annas-PC-home".
        QTest::newRow("blanks and punctuation") << "Anna's PC (home)"
                                                << "Annas-PC-home";
        QTest::newRow("outside ASCII") << QStringLiteral("B\u00fcro 2") << "Bro-2";
        QTest::newRow("nothing left") << "\u00e4\u00f6#"
                                      << "";
    }
    void serviceAndDaemonGetTheSameName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        DnsManager manager;
        Answers answers(manager);
        manager.configureDns(QStringLiteral("abc"), typed);
        EXPECT_ANSWER(answers, "dnsConfigured", QString());
        const QUrlQuery query = service->requests(QStringLiteral("/utility")).value(0).query;
        // With nothing left after cleaning, client_id is left out of the query and --vn has no '/'
        // part, so an empty name is never sent as an empty value.
        QCOMPARE(query.hasQueryItem(QStringLiteral("client_id")), !sent.isEmpty());
        QCOMPARE(query.queryItemValue(QStringLiteral("client_id"), QUrl::FullyDecoded), sent);
        const QString vn =
            launchParameters(QStringLiteral("/tarvo.exe")).value(0).section(' ', 1, 1);
        QCOMPARE(vn, sent.isEmpty() ? QStringLiteral("--vn=abc") : "--vn=abc/" + sent);
        // The name is stored as typed.
        QCOMPARE(SettingsStore::clientName(), typed);
    }

    // A settings file that cannot be written safely keeps its old name, but the configuration
    // uses the name the user typed.
    void damagedSettingsStillUseTheTypedName()
    {
        // A damaged file holding clientName=old-name. The case checks that the file stays byte for
        // byte unchanged and that a warning names setClientName.
        const QByteArray damaged("[Preferences\n\x01\xff\n[General]\nclientName=old-name\n");
        QVERIFY(QDir().mkpath(QFileInfo(SettingsStore::filePath()).path()));
        QVERIFY(writeFile(SettingsStore::filePath(), damaged));
        LogCapture log;
        DnsManager manager;
        Answers answers(manager);
        manager.configureDns(QStringLiteral("abc"), QStringLiteral("typed-name"));
        EXPECT_ANSWER(answers, "dnsConfigured", QString());
        // The query carries the typed name, not the old name still in the file.
        QCOMPARE(service->requests(QStringLiteral("/utility"))
                     .value(0)
                     .query.queryItemValue(QStringLiteral("client_id")),
                 QStringLiteral("typed-name"));
        QCOMPARE(launchParameters(QStringLiteral("/tarvo.exe")).value(0).section(' ', 1, 1),
                 QStringLiteral("--vn=abc/typed-name"));
        QVERIFY(log.contains(QtWarningMsg, QStringLiteral("setClientName")));
        QCOMPARE(readFile(SettingsStore::filePath()), damaged);
    }

    // The settings are written off the GUI thread. A write held up (here by another writer's
    // lock on the file) holds up the answer instead: whoever an answer reaches finds the client
    // name, and after a start the resolver ID, in the file.
    void answersComeAfterTheSettingsWrites_data()
    {
        QTest::addColumn<CannedAnswer>("answer");
        QTest::addColumn<QString>("signal");
        QTest::newRow("invalid resolver ID")
            << CannedAnswer::json(invalidIdAnswer(), 404) << "invalidResolverId";
        QTest::newRow("valid profile") << CannedAnswer::json(validProfile()) << "dnsConfigured";
    }
    void answersComeAfterTheSettingsWrites()
    {
        QFETCH(CannedAnswer, answer);
        QFETCH(QString, signal);
        service->setAnswer(QStringLiteral("/utility"), answer);
        QVERIFY(QDir().mkpath(QFileInfo(SettingsStore::filePath()).path()));

        DnsManager manager;
        Answers answers(manager);
        int answered = 0;
        QString nameSeen;
        QString idSeen;
        // The lambda reads the store at the moment a slot sees the answer, which is what the case
        // checks. By then the client name, and for dnsConfigured also the resolver ID, must be in
        // the file.
        const auto look = [&] {
            ++answered;
            nameSeen = SettingsStore::clientName();
            idSeen = SettingsStore::resolverId();
        };
        connect(&manager, &DnsManager::dnsConfigured, &manager, look);
        connect(&manager, &DnsManager::invalidResolverId, &manager, look);
        {
            QLockFile lock(SettingsStore::filePath() + QStringLiteral(".lock"));
            // Holding this lock keeps the manager's settings write waiting while the block lasts.
            // tryLock(0) fails at once if a leftover lock exists, rather than waiting.
            QVERIFY(lock.tryLock(0));
            manager.configureDns(QStringLiteral("abc"), QStringLiteral("held-name"));
            // First wait for the service to have the request, then for one of the manager's
            // replies to be finished. From that point the answer could be handed on, yet no slot
            // may have run.
            QTRY_COMPARE_WITH_TIMEOUT(service->requests(QStringLiteral("/utility")).size(), 1,
                                      60000);
            // The service's answer has arrived; it must not be handed on yet.
            QTRY_VERIFY_WITH_TIMEOUT(
                [&manager] {
                    const auto replies = manager.findChildren<QNetworkReply*>();
                    return std::any_of(replies.begin(), replies.end(),
                                       [](const QNetworkReply* r) { return r->isFinished(); });
                }(),
                60000);
            // Delivers any queued emission before the check, so answered == 0 is not just an
            // emission that has not been processed yet.
            QCoreApplication::processEvents();
            QCOMPARE(answered, 0);
        }
        // Leaving the block destroys the QLockFile and releases the lock. The write then completes
        // and exactly one slot call follows.
        Answers::Answer a;
        QVERIFY(answers.next(a));
        QCOMPARE(a.signal, signal);
        QCOMPARE(answered, 1);
        QCOMPARE(nameSeen, QStringLiteral("held-name"));
        QCOMPARE(idSeen,
                 signal == QLatin1String("dnsConfigured") ? QStringLiteral("abc") : QString());
    }

    void stateQuery_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("verificationPath"); // empty: no verification request
        // A running daemon service alone means configured by the app, and no verification is sent.
        // A stopped one leaves the decision to the verification request.
        QTest::newRow("service running") << "running" << int(kConfiguredByApp) << "";
        QTest::newRow("service manager fails") << "scm" << int(kError) << "";
        QTest::newRow("native mode") << "native" << int(kConfiguredByAppNativeMode) << "";
        QTest::newRow("stopped, verified") << "stopped" << int(kConfiguredByUser) << "/ip";
        // With the dev option, verification goes to /ip-dev instead of /ip.
        QTest::newRow("none, verified with dev") << "dev" << int(kConfiguredByUser) << "/ip-dev";
        // The host cannot be resolved, so no request reaches the service; the result is
        // kNotConfigured, not kError.
        QTest::newRow("none, host not found") << "unresolvable" << int(kNotConfigured) << "";
        QTest::newRow("none, HTTP 500") << "500" << int(kError) << "/ip";
        QTest::newRow("none, connection closed") << "close" << int(kError) << "/ip";
    }
    void stateQuery()
    {
        QFETCH(QString, setup);
        QFETCH(int, expected);
        QFETCH(QString, verificationPath);
        const QString daemon = appDirPath() + QStringLiteral("/tarvo.exe");
        // Registers a daemon service whose command line runs the executable from the application
        // directory. The second argument is true only for the running row.
        if (setup == QLatin1String("running") || setup == QLatin1String("stopped"))
            putTarvoService(QStringLiteral("\"%1\" run --vn=abc").arg(daemon),
                            setup == QLatin1String("running"));
        if (setup == QLatin1String("scm"))
            setKnob(QStringLiteral("scm.error"), QStringLiteral("5"));
        if (setup == QLatin1String("native")) {
            // An earlier version's native-mode keys; only an administrator may open them.
            setKnob(QStringLiteral("admin"), QStringLiteral("1"));
            setNativeModeKey(true);
        }
        if (setup == QLatin1String("dev"))
            CommandLineOptions::dev = true;
        if (setup == QLatin1String("500"))
            service->setAnswer(QStringLiteral("/ip"), CannedAnswer::json("oops", 500));
        if (setup == QLatin1String("close"))
            service->setAnswer(QStringLiteral("/ip"), CannedAnswer::close());
        // /ip-dev is always answered, so the dev row gets a successful verification from the empty
        // JSON body.
        service->setAnswer(QStringLiteral("/ip-dev"), CannedAnswer::json(""));
        // Only the verification URLs are made unresolvable; the service API still points at the
        // test service.
        if (setup == QLatin1String("unresolvable")) {
            ServiceEndpoints::TestEndpoints endpoints;
            endpoints.serviceApiUrl = service->url(QStringLiteral("/utility")).toString();
            endpoints.verifyUrl = unresolvableUrl();
            endpoints.verifyDevUrl = unresolvableUrl();
            ServiceEndpoints::setForTesting(endpoints);
        }

        DnsManager manager;
        Answers answers(manager);
        manager.isConfigured();
        // isConfigured answers later: right after the call the state is still kNone.
        QCOMPARE(manager.state(), kNone);
        EXPECT_ANSWER(answers, "isConfiguredResult", QString::number(expected));
        QCOMPARE(int(manager.state()), expected);
        // Qt sends a request again once when the connection closed without an answer.
        const auto verifications = service->requests();
        // The number of requests is not compared, since the close row can record two. Each
        // recorded request must still be a GET to the expected path with no query.
        QCOMPARE(verifications.isEmpty(), verificationPath.isEmpty());
        for (const RecordedRequest& request : verifications) {
            QCOMPARE(request.method, QByteArray("GET"));
            QCOMPARE(request.path, verificationPath);
            QVERIFY(request.query.isEmpty());
        }
    }

    void restoreWithPinOrWithoutResolverIdStopsAtOnce()
    {
        {
            DnsManager manager;
            Answers answers(manager);
            QVERIFY(configure(manager, answers, pinProfile()));
            // The daemon's PIN equals the one passed. With a PIN given, the stop needs no service
            // request, as the empty request log below checks.
            setKnob(QStringLiteral("daemon.pin"), QStringLiteral("4321"));
            service->clearRequests();
            manager.restore(QStringLiteral("abc"), QStringLiteral("4321"));
            EXPECT_ANSWER(answers, "dnsRestored", QString());
            QCOMPARE(manager.state(), kNotConfigured);
            QVERIFY(service->requests().isEmpty());
        }
        clearKnob(QStringLiteral("daemon.pin"));
        {
            // A daemon installed earlier; this run knows no resolver ID.
            DnsManager installer;
            // start() is called directly and must return VN_SUCCESS. This manager only installs
            // the daemon; its signals are not recorded.
            QCOMPARE(installer.tarvoManager().start(QStringLiteral("abc"), QString()), VN_SUCCESS);
            DnsManager manager;
            Answers answers(manager);
            manager.isConfigured();
            EXPECT_ANSWER(answers, "isConfiguredResult", QString::number(kConfiguredByApp));
            service->clearRequests();
            // With neither resolver ID nor PIN there is nothing to ask the service. The restore
            // stops the daemon at once and removes its service.
            manager.restore(QString(), QString());
            EXPECT_ANSWER(answers, "dnsRestored", QString());
            QVERIFY(service->requests().isEmpty());
            QVERIFY(!hasTarvoService());
        }
    }

    void restoreAsksForThePin()
    {
        DnsManager manager;
        Answers answers(manager);
        QVERIFY(configure(manager, answers, pinProfile()));
        setKnob(QStringLiteral("daemon.pin"), QStringLiteral("98765"));
        service->clearRequests();

        // No PIN: the service is asked once and its profile wants a PIN. The manager answers
        // pinRequired without launching an uninstall, and the state stays as it was.
        manager.restore(QStringLiteral("abc"), QString());
        EXPECT_ANSWER(answers, "pinRequired", QString());
        QCOMPARE(manager.state(), kConfiguredByApp);
        QCOMPARE(service->requests(QStringLiteral("/utility")).size(), 1);
        QVERIFY(launchParameters(QStringLiteral("/tarvo.exe")).filter("uninstall").isEmpty());

        // A wrong PIN twice: the daemon refuses, the state stays.
        for (int i = 0; i < 2; ++i) {
            manager.restore(QStringLiteral("abc"), QStringLiteral("11111"));
            EXPECT_ANSWER(answers, "pinRequired", QString());
            QCOMPARE(manager.state(), kConfiguredByApp);
            QVERIFY(hasTarvoService());
        }
        manager.restore(QStringLiteral("abc"), QStringLiteral("98765"));
        EXPECT_ANSWER(answers, "dnsRestored", QString());
        QCOMPARE(manager.state(), kNotConfigured);
        QCOMPARE(service->requests(QStringLiteral("/utility")).size(), 1);
    }

    // The PIN check never fails the restore: it ends in a stop without PIN.
    // The configuration's profile request and the IP verification wait 30 seconds, the PIN
    // check before a restore 10: read off the requests in flight, scaled alike (up, so that
    // none of them ends while a busy test looks for it).
    void transferTimeoutsOfTheRequests()
    {
        // 300000 makes the 30 s time-outs 300000 ms and the PIN check's 10 s a third of that,
        // 100000 ms. These are the values compared below.
        useService(*service, 300000);
        DnsManager manager;
        Answers answers(manager);
        QVERIFY(configure(manager, answers));
        // Returns the transfer time-out of an unfinished reply for `path`, or -1 when none is in
        // flight. QTRY therefore polls until the held request is under way.
        auto timeoutInFlight = [&manager](const QString& path) {
            for (const QNetworkReply* reply : manager.findChildren<QNetworkReply*>()) {
                if (!reply->isFinished() && reply->url().path() == path)
                    return reply->request().transferTimeout();
            }
            return -1;
        };

        // A held answer keeps the reply open until release(), so its time-out can be read while it
        // is still in flight.
        service->setAnswer(QStringLiteral("/utility"), CannedAnswer::held(pinProfile()));
        manager.restore(QStringLiteral("abc"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(timeoutInFlight(QStringLiteral("/utility")), 100000, 30000);
        service->release(QStringLiteral("/utility"));
        EXPECT_ANSWER(answers, "pinRequired", QString());

        service->setAnswer(QStringLiteral("/utility"), CannedAnswer::held(validProfile()));
        manager.configureDns(QStringLiteral("abc"), QStringLiteral("my-pc"));
        QTRY_COMPARE_WITH_TIMEOUT(timeoutInFlight(QStringLiteral("/utility")), 300000, 30000);
        service->release(QStringLiteral("/utility"));
        EXPECT_ANSWER(answers, "dnsConfigured", QString());

        // Restoring removes the daemon, so the next state query has to verify over /ip and ends in
        // kConfiguredByUser.
        manager.restore(QString(), QStringLiteral("1"));
        EXPECT_ANSWER(answers, "dnsRestored", QString());
        service->setAnswer(QStringLiteral("/ip"), CannedAnswer::held("203.0.113.9"));
        manager.isConfigured();
        QTRY_COMPARE_WITH_TIMEOUT(timeoutInFlight(QStringLiteral("/ip")), 300000, 30000);
        service->release(QStringLiteral("/ip"));
        EXPECT_ANSWER(answers, "isConfiguredResult", QString::number(kConfiguredByUser));
    }

    // Every request ends its time-out after it was sent, give or take a margin, also when the
    // answer trickles in so slowly that the connection is never silent for long: as a time-out.
    // The time-outs are scaled down alike (30 s to 3 s, the PIN check's 10 s to 1 s).
    void slowAnswersEndAtTheirDeadline_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("deadlineMs");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("text");
        QTest::newRow("profile") << "profile" << 3000 << "dnsConfigureError"
                                 << errorText(VN_SUCCESS);
        QTest::newRow("PIN check, then a stop without PIN")
            << "pin" << 1000 << "dnsRestored" << QString();
        QTest::newRow("verification")
            << "verification" << 3000 << "isConfiguredResult" << QString::number(kError);
    }
    void slowAnswersEndAtTheirDeadline()
    {
        QFETCH(QString, request);
        QFETCH(int, deadlineMs);
        QFETCH(QString, signal);
        QFETCH(QString, text);
        SlowServer slow;
        QVERIFY(slow.start());
        SlowServer::Answer trickle;
        // The body never completes: it opens a string and then sends only fill bytes, one at a
        // time.
        trickle.begin = "{\"success\":true,\"body\":{\"resolver\":{},\"type\":\"";
        trickle.fillBytes = 100000; // at a byte per 100 ms: hours
        trickle.chunkBytes = 1;
        trickle.intervalMs = 100;
        slow.setAnswer(trickle);

        DnsManager manager;
        Answers answers(manager);
        // The PIN check needs a configured manager. That configuration runs against the main
        // service, before the endpoints move to the slow server.
        if (request == QLatin1String("pin"))
            QVERIFY(configure(manager, answers));
        // 3000 scales the 30 s time-outs to 3000 ms and the PIN check's 10 s to 1000 ms, matching
        // deadlineMs in each row.
        useAsService(slow, 3000);

        // The deadline is judged by timers of this thread, which run in the order of their ends
        // however late the thread gets to them: one started before the request and ending just
        // before its deadline finds no time-out yet; one started once the server has the
        // request (so after the request's deadline was set) and ending a margin after the
        // deadline finds it. The margin stays below the 2 s between the PIN check's deadline
        // and the others'.
        constexpr int kMarginMs = 1500;
        LogCapture log;
        // The log line that marks the time-out, for example "no complete answer within 1000 ms" in
        // the PIN row.
        const QString timedOut = QStringLiteral("no complete answer within %1 ms").arg(deadlineMs);
        std::optional<bool> timedOutBefore;
        std::optional<bool> timedOutAfter;
        // When `timer` fires, records whether the time-out line is already in the log. Precise
        // single-shot timers keep each judgement close to its intended time.
        const auto judgeAt = [&log, &timedOut](QTimer& timer, int ms, std::optional<bool>& seen) {
            timer.setTimerType(Qt::PreciseTimer);
            timer.setSingleShot(true);
            QObject::connect(&timer, &QTimer::timeout, &timer,
                             [&] { seen = log.contains(QtWarningMsg, timedOut); });
            timer.start(ms);
        };
        QTimer before;
        QTimer after;
        // Only the first request arms `after`. The checks also keep it from being armed again once
        // it has fired and left its result.
        slow.onRequest = [&] {
            if (!after.isActive() && !timedOutAfter)
                judgeAt(after, deadlineMs + kMarginMs, timedOutAfter);
        };
        QElapsedTimer clock;
        clock.start();
        // For the profile row this judges at 2999 ms. It starts before the request, so it ends
        // before the request's own deadline.
        judgeAt(before, deadlineMs - 1, timedOutBefore);
        sendRequest(manager, request);
        Answers::Answer a;
        QVERIFY2(answers.next(a), "no answer");
        QCOMPARE(a.signal, signal);
        if (!text.isNull())
            QCOMPARE(a.text, text);
        // The answer may not come before the deadline, measured from just before the request was
        // sent.
        QVERIFY2(clock.elapsed() >= deadlineMs, qPrintable(QString::number(clock.elapsed())));
        // Both judgements may come after the answer, so the case waits for both before reading
        // them.
        QTRY_VERIFY_WITH_TIMEOUT(timedOutBefore && timedOutAfter, 60000);
        QVERIFY2(!*timedOutBefore, "timed out before the deadline");
        QVERIFY2(*timedOutAfter, "not timed out within the margin after the deadline");
        // One request only: a time-out does not lead to a second attempt.
        QCOMPARE(slow.requests(), 1);
        QVERIFY(slow.bytesSent() > 0); // the answer was under way all the time
    }

    // An answer larger than any profile is refused unread (the API error; for the PIN check a
    // stop without PIN); the verification, where only the network outcome counts, keeps none
    // of it. No log line holds more than a bounded, marked beginning.
    void oversizedAnswers_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("framing"); // "length", "close" (no length) or "chunked"
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readWhole");
        QTest::addColumn<QString>("sizeNote"); // how the logged beginning states the size
        QTest::addColumn<qint64>("answerBytes");
        const QString apiError = errorText(VN_SERVER_API_ERROR);
        // 50,000,050 bytes in all, far more than the 1 MiB limit checked below.
        const qint64 kBig = 50 * 1000 * 1000 + 50; // a 50 MB error message
        QTest::newRow("profile, length announced")
            << "profile"
            << "length"
            << "dnsConfigureError" << apiError << false << QString() << kBig;
        // Refused one byte past the limit: only that it is larger is known.
        QTest::newRow("profile, length not announced")
            << "profile"
            << "close"
            << "dnsConfigureError" << apiError << false << "(cut, more than 1048576 bytes in all)"
            << kBig;
        // In chunks that do not end at the limit, one byte past it.
        QTest::newRow("profile, chunked, one byte over")
            << "profile"
            << "chunked"
            << "dnsConfigureError" << apiError << false << "(cut, more than 1048576 bytes in all)"
            << qint64(1024 * 1024 + 1);
        QTest::newRow("PIN check") << "pin"
                                   << "length"
                                   << "dnsRestored" << QString() << false << QString() << kBig;
        QTest::newRow("verification") << "verification"
                                      << "close"
                                      << "isConfiguredResult" << QString::number(kConfiguredByUser)
                                      << true << QString() << kBig;
    }
    void oversizedAnswers()
    {
        QFETCH(QString, request);
        QFETCH(QString, framing);
        QFETCH(QString, signal);
        QFETCH(QString, text);
        QFETCH(bool, readWhole);
        QFETCH(QString, sizeNote);
        QFETCH(qint64, answerBytes);
        SlowServer big;
        QVERIFY(big.start());
        // A long error message.
        SlowServer::Answer answer;
        answer.announceLength = framing == QLatin1String("length");
        answer.chunked = framing == QLatin1String("chunked");
        answer.begin = "{\"success\":false,\"error\":{\"code\":7,\"message\":\"";
        answer.end = "\"}}";
        // The fill makes begin, fill and end add up to answerBytes exactly. For the one-byte-over
        // row that is 1,048,577 bytes.
        answer.fillBytes = answerBytes - answer.begin.size() - answer.end.size();
        // 1,048,576 is not a multiple of 1000, so the limit falls inside a chunk.
        if (answer.chunked)
            answer.chunkBytes = 1000;
        big.setAnswer(answer);

        DnsManager manager;
        Answers answers(manager);
        if (request == QLatin1String("pin"))
            QVERIFY(configure(manager, answers));
        // The production time-outs are kept, since the size limit and not a time-out must end
        // these requests.
        useAsService(big);

        LogCapture log;
        sendRequest(manager, request);
        Answers::Answer a;
        QVERIFY(answers.next(a));
        QCOMPARE(a.signal, signal);
        if (!text.isNull())
            QCOMPARE(a.text, text);
        if (readWhole) {
            // For the verification, the whole answer must have gone out, and the info line gives
            // its total size.
            QCOMPARE(big.bytesSent() >= answer.size(), true);
            QVERIFY(log.contains(QtInfoMsg,
                                 QStringLiteral("(cut, %1 bytes in all)").arg(answer.size())));
        } else {
            // Refused unread: the client took no more than the limit (1 MiB) and Qt's read
            // buffers off the connection.
            constexpr qint64 kLimit = 1024 * 1024;
            constexpr qint64 kQtReadBuffers = 2 * 1024 * 1024;
            // In the 50 MB rows this bound, 3 MiB in all, shows the transfer was abandoned early.
            // In the one-byte-over row it holds anyway, and the log line carries the check.
            QVERIFY2(big.bytesSent() <= kLimit + kQtReadBuffers,
                     qPrintable(QString::number(big.bytesSent())));
            QVERIFY(log.contains(QStringLiteral("larger than %1 bytes").arg(kLimit)));
        }
        if (!sizeNote.isEmpty())
            QVERIFY2(log.contains(sizeNote),
                     qPrintable(log.texts().join(QLatin1Char('\n')).left(2000)));
        // Each log line stays within the logged body limit plus 200 characters of room for the
        // rest of the line.
        for (const QString& line : log.texts())
            QVERIFY2(line.size() < kLoggedBodyChars + 200, qPrintable(line.left(200)));
    }

    void pinCheckFailuresStopWithoutPin_data()
    {
        QTest::addColumn<CannedAnswer>("answer");
        QTest::addColumn<bool>("daemonWantsPin");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<int>("timeoutScaleMs"); // as in configureFails
        // Every row but the last gives a stop without PIN to a daemon that wants none, hence
        // dnsRestored. In the last, the service fails and the daemon wants PIN 5555, so that stop
        // answers pinRequired.
        QTest::newRow("profile without PIN")
            << CannedAnswer::json(validProfile()) << false << "dnsRestored" << 0;
        QTest::newRow("success false")
            << CannedAnswer::json(invalidIdAnswer()) << false << "dnsRestored" << 0;
        QTest::newRow("404") << CannedAnswer::json(pinProfile(), 404) << false << "dnsRestored"
                             << 0;
        QTest::newRow("malformed") << CannedAnswer::json("{") << false << "dnsRestored" << 0;
        QTest::newRow("connection closed") << CannedAnswer::close() << false << "dnsRestored" << 0;
        // 1500 scales the PIN check's time-out to a third of that, 500 ms.
        QTest::newRow("time-out") << CannedAnswer::never() << false << "dnsRestored" << 1500;
        QTest::newRow("HTTP 500, daemon wants a PIN")
            << CannedAnswer::json("", 500) << true << "pinRequired" << 0;
    }
    void pinCheckFailuresStopWithoutPin()
    {
        QFETCH(CannedAnswer, answer);
        QFETCH(bool, daemonWantsPin);
        QFETCH(QString, signal);
        QFETCH(int, timeoutScaleMs);
        useService(*service, timeoutScaleMs);
        DnsManager manager;
        Answers answers(manager);
        QVERIFY(configure(manager, answers));
        if (daemonWantsPin)
            setKnob(QStringLiteral("daemon.pin"), QStringLiteral("5555"));
        service->setAnswer(QStringLiteral("/utility"), answer);
        // Cleared after configure, so the journal holds only this restore's launches.
        clearJournal();

        manager.restore(QStringLiteral("abc"), QString());
        Answers::Answer a;
        QVERIFY(answers.next(a));
        QCOMPARE(a.signal, signal);
        QCOMPARE(answers.pending(), 0);
        // Exactly one launch, an uninstall with no PIN argument, whatever the service answered.
        QCOMPARE(launchParameters(QStringLiteral("/tarvo.exe")),
                 QStringList {QStringLiteral("uninstall")});
    }

    void restoreFailures_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("code");
        QTest::newRow("stop failed") << "daemon.stop.exit"
                                     << "3" << int(VN_STOP_FAILED);
        QTest::newRow("elevation refused") << "elevation"
                                           << "refuse" << int(VN_ADMIN_REQUIRED);
        QTest::newRow("signature failed")
            << "trust.untrusted" << genuinePublisher() << int(VN_SIGNATURE_FAILED);
    }
    void restoreFailures()
    {
        QFETCH(QString, knob);
        QFETCH(QString, value);
        QFETCH(int, code);
        DnsManager manager;
        Answers answers(manager);
        QVERIFY(configure(manager, answers));
        setKnob(knob, value);
        // With a PIN given, the restore goes straight to the daemon stop, so each knob's failure
        // is what gets reported.
        manager.restore(QStringLiteral("abc"), QStringLiteral("1"));
        EXPECT_ANSWER(answers, "dnsRestoreError", errorText(code));
        QCOMPARE(manager.state(), kConfiguredByApp); // the user can try again
        QVERIFY(hasTarvoService());
    }

    void restoreRefusedWhereNothingToRestore_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("state");
        QTest::newRow("none") << "" << int(kNone);
        QTest::newRow("configured by the user") << "user" << int(kConfiguredByUser);
        QTest::newRow("not configured") << "unresolvable" << int(kNotConfigured);
        QTest::newRow("error") << "scm" << int(kError);
    }
    void restoreRefusedWhereNothingToRestore()
    {
        QFETCH(QString, setup);
        QFETCH(int, state);
        // Only verifyUrl is set for this row, so the state query's verification fails to resolve
        // and the state becomes kNotConfigured.
        if (setup == QLatin1String("unresolvable")) {
            ServiceEndpoints::TestEndpoints endpoints;
            endpoints.verifyUrl = unresolvableUrl();
            ServiceEndpoints::setForTesting(endpoints);
        }
        if (setup == QLatin1String("scm"))
            setKnob(QStringLiteral("scm.error"), QStringLiteral("5"));
        DnsManager manager;
        Answers answers(manager);
        // The "none" row skips the query and leaves the state at kNone.
        if (!setup.isEmpty()) {
            manager.isConfigured();
            EXPECT_ANSWER(answers, "isConfiguredResult", QString::number(state));
        }
        service->clearRequests();
        LogCapture log;
        manager.restore(QStringLiteral("abc"), QStringLiteral("1234"));
        // Every row gets the general text and a logged logic error naming the state. No daemon
        // launch or service request follows.
        EXPECT_ANSWER(answers, "dnsRestoreError", errorText(VN_SUCCESS));
        QCOMPARE(int(manager.state()), state);
        QVERIFY(log.contains(
            QtCriticalMsg,
            QStringLiteral("**Logic Error** DnsManager::restore invoked for invalid DNS state %1")
                .arg(state)));
        QVERIFY(journal(QStringLiteral("launch")).isEmpty());
        QVERIFY(service->requests().isEmpty());
    }

    // The legacy restore of a configuration that an earlier version wrote into Windows' own
    // settings: it puts the saved server back and deletes the native-mode keys, or, when the
    // interface is gone, changes nothing and answers the error.
    void nativeModeRestore_data()
    {
        QTest::addColumn<bool>("interfacePresent");
        QTest::newRow("interface present") << true;
        QTest::newRow("interface missing") << false;
    }

    void nativeModeRestore()
    {
        QFETCH(bool, interfacePresent);
        // Starts from a machine without earlier native-mode settings. The check also runs at the
        // end, for the cases that follow.
        QVERIFY(resetLegacyMachine());
        const Adapter adapter;
        putAdapters(interfacePresent ? QList<Adapter> {adapter} : QList<Adapter>());
        // The adapter's current name server differs from the saved one, so the restore's effect
        // can be read off below.
        putNameServer(adapter.guid, 0, QStringLiteral("203.0.113.9"));
        putSavedInterface(adapter.friendlyName);
        putSavedServer(0, QStringLiteral("192.0.2.1"), true, 0);

        DnsManager manager;
        Answers answers(manager);
        manager.isConfigured();
        // The saved configuration alone makes the query report native mode.
        EXPECT_ANSWER(answers, "isConfiguredResult", QString::number(kConfiguredByAppNativeMode));
        clearJournal();
        manager.restore(QStringLiteral("abc"), QString());
        if (interfacePresent) {
            EXPECT_ANSWER(answers, "dnsRestored", QString());
            QCOMPARE(manager.state(), kNotConfigured);
            // value_or("-") makes a missing entry compare unequal, rather than being read as
            // empty.
            QCOMPARE(nameServer(adapter.guid, 0).value_or("-"), QStringLiteral("192.0.2.1"));
            QVERIFY(!savedConfigurationLeft());
            // After putting the server back, ipconfig runs once with /registerdns.
            QCOMPARE(ipconfigRuns(), QStringList {"[/registerdns]"});
        } else {
            EXPECT_ANSWER(answers, "dnsRestoreError", errorText(VN_SUCCESS));
            QCOMPARE(manager.state(), kError);
            QCOMPARE(nameServer(adapter.guid, 0).value_or("-"), QStringLiteral("203.0.113.9"));
            QVERIFY(savedConfigurationLeft());
            // Nothing was run and nothing was changed: the current server and the saved
            // configuration both remain.
            QCOMPARE(netshRuns(), QStringList());
            QCOMPARE(ipconfigRuns(), QStringList());
        }
        QVERIFY(journal(QStringLiteral("launch")).isEmpty());
        QVERIFY(service->requests().isEmpty());
        QVERIFY(resetLegacyMachine()); // no native mode left for the next cases
    }

    // A configuration from the configured-by-user state while the state monitor's
    // verification request is still outstanding: each reply reaches its own handler, and the
    // late verification answer does not overwrite the configured state.
    void verificationOverlapsAConfiguration()
    {
        service->setAnswer(QStringLiteral("/ip"), CannedAnswer::held("198.51.100.7"));
        DnsManager manager;
        Answers answers(manager);
        QSignalSpy verificationArrived(service.get(), &StandinService::requestReceived);
        manager.isConfigured();
        // Wait until the service holds the verification request, so that the configuration below
        // surely overlaps it.
        QTRY_VERIFY_WITH_TIMEOUT(!service->requests(QStringLiteral("/ip")).isEmpty(), 30000);

        answers.setHeldPath(QStringLiteral("/ip"));
        manager.configureDns(QStringLiteral("abc"), QStringLiteral("my-pc"));
        EXPECT_ANSWER(answers, "dnsConfigured", QString());
        QCOMPARE(manager.state(), kConfiguredByApp);

        answers.setHeldPath(QString());
        service->release(QStringLiteral("/ip"));
        // The late verification answer reports kConfiguredByApp, the state the configuration set.
        EXPECT_ANSWER(answers, "isConfiguredResult", QString::number(kConfiguredByApp));
        QCOMPARE(manager.state(), kConfiguredByApp);

        // The next query decides afresh.
        manager.isConfigured();
        EXPECT_ANSWER(answers, "isConfiguredResult", QString::number(kConfiguredByApp));
    }

    void verboseProfileLogMasksThePin()
    {
        CommandLineOptions::verbose = true;
        LogCapture log;
        DnsManager manager;
        Answers answers(manager);
        QVERIFY(configure(manager, answers, pinProfile()));
        // Only the logged profile mentions the resolver object: exactly one info line, starting at
        // it, with the PIN shown as four stars.
        const QStringList info = log.texts(QtInfoMsg).filter(QStringLiteral("\"resolver\""));
        QCOMPARE(info.size(), 1);
        QVERIFY(info[0].startsWith(QStringLiteral("{\"resolver\":")));
        QVERIFY(info[0].contains(QStringLiteral("\"deactivation_pin\":\"****\"")));

        // A failing answer's raw body is logged, masked as well.
        service->setAnswer(
            QStringLiteral("/utility"),
            CannedAnswer::json(R"({"success":true,"body":{"deactivation_pin":"98765"}})"));
        // A body with a PIN but no resolver is the API error. Its raw body is logged as critical,
        // with the key but not the value.
        manager.configureDns(QStringLiteral("abc"), QStringLiteral("my-pc"));
        EXPECT_ANSWER(answers, "dnsConfigureError", errorText(VN_SERVER_API_ERROR));
        QVERIFY(log.contains(QtCriticalMsg, QStringLiteral("deactivation_pin")));
        QVERIFY(!log.contains(QStringLiteral("98765")));
    }

    // An answer that nests JSON in strings deep, with a PIN at level 12 and JSON nested on past
    // any depth that is read, reaches the log masked, in a line of bounded length, and the
    // request ends as for any such answer.
    void deeplyNestedAnswersReachTheLogMasked_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("signal");
        QTest::newRow("profile") << "profile"
                                 << "dnsConfigureError";
        QTest::newRow("PIN check") << "pin"
                                   << "dnsRestored";
        QTest::newRow("verification") << "verification"
                                      << "isConfiguredResult";
    }
    void deeplyNestedAnswersReachTheLogMasked()
    {
        QFETCH(QString, request);
        QFETCH(QString, signal);
        const QByteArray pin = "{\"deactivation_pin\":\"98765\"}";
        // The PIN sits 12 string levels deep in the message, and again 120 levels deep under
        // "more".
        const QByteArray body =
            "{\"success\":false,\"error\":{\"code\":1,\"message\":" + jsonInStrings(12, pin) +
            "},\"more\":" + jsonInStrings(120, pin) + "}";
        DnsManager manager;
        Answers answers(manager);
        if (request == QLatin1String("pin"))
            QVERIFY(configure(manager, answers));
        // The verification reads /ip, the other two requests read /utility.
        service->setAnswer(request == QLatin1String("verification") ? QStringLiteral("/ip")
                                                                    : QStringLiteral("/utility"),
                           CannedAnswer::json(body));

        LogCapture log;
        sendRequest(manager, request);
        Answers::Answer a;
        QVERIFY(answers.next(a));
        QCOMPARE(a.signal, signal);
        // Read cut off at 16 KiB, the answer shows up to the first place that names a PIN.
        QVERIFY(log.contains(QStringLiteral("message")));
        QVERIFY(log.contains(QStringLiteral("u0022****")));
        QVERIFY(!log.contains(QStringLiteral("98765")));
        for (const QString& line : log.texts())
            QVERIFY2(line.size() < kLoggedBodyChars + 200, qPrintable(line.left(200)));
    }
};

// Runs the cases of TestDnsManager. The .moc include below supplies the Q_OBJECT code that a class
// defined in a .cpp file needs.
BREVANE_TEST_MAIN(TestDnsManager)
#include "tst_dns_manager.moc"
