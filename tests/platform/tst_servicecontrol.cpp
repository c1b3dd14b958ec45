// ServiceControl and serviceCommandLine on injected Service Control Manager answers: the
// composed messages, the buffer retry and the treatment of services that cannot be opened.
#include "support.h"

#include "servicecommandline.h"
#include "servicecontrol.h"
#include "utilities.h"

#include <QtTest>

#include <functional>
#include <system_error>

namespace {

// Stands in for the service manager. Each successful open takes the next number from `next` and
// adds it to `open`, and close removes it, so `open` always shows which handles are still held. A
// nonzero result field makes the matching call fail with that code.
class FakeServiceManager : public platform::ServiceManager {
public:
    // Zero lets openManager, openService and queryStatus succeed. Any other value is returned as
    // that call's failure code and no handle is handed out.
    uint32_t managerResult = 0;
    uint32_t serviceResult = 0;
    uint32_t statusResult = 0;
    uint32_t state = platform::scm::kRunning;
    // Answers of queryConfig in turn; the last one repeats.
    QList<uint32_t> configResults{0};
    // Reported as bytesNeeded only when queryConfig answers the insufficient-buffer code.
    // configRetry expects the second query to ask for exactly this many bytes.
    uint32_t configSize = 2000;
    std::wstring commandLine = L"C:\\tarvo.exe start";
    // The buffer size of every queryConfig call, in call order, so the tests can check the retry
    // sequence.
    QList<uint32_t> configBufferSizes;
    // Recorded before the manager check, so failed opens also leave their access mask here.
    QList<uint32_t> serviceAccess;
    QList<platform::Handle> open;
    // Starts at 0x100 and grows by one with each successful open, so no two handles in one test
    // are equal and removeOne in close drops the right one.
    platform::Handle next = 0x100;

    uint32_t openManager(const wchar_t*, uint32_t, platform::Handle& manager) override
    {
        if (managerResult)
            return managerResult;
        manager = next++;
        open << manager;
        return 0;
    }
    uint32_t openService(platform::Handle manager, const wchar_t*, uint32_t access,
                         platform::Handle& service) override
    {
        serviceAccess << access;
        // A service opens only through a manager handle that is still in `open`. A closed or
        // never-opened manager gets the invalid-handle code before serviceResult is looked at.
        if (!open.contains(manager))
            return platform::err::kInvalidHandle;
        if (serviceResult)
            return serviceResult;
        service = next++;
        open << service;
        return 0;
    }
    uint32_t queryStatus(platform::Handle, uint32_t& currentState) override
    {
        currentState = state;
        return statusResult;
    }
    uint32_t queryConfig(platform::Handle, uint32_t bufferSize, uint32_t& bytesNeeded,
                         std::wstring& binaryPathName) override
    {
        configBufferSizes << bufferSize;
        // While more than one answer is queued, each call takes the front one; the last answer
        // then stays. For example, {122, 0} answers 122, then 0 for every later call.
        const uint32_t r
                = configResults.size() > 1 ? configResults.takeFirst() : configResults.first();
        // Only the insufficient-buffer answer sets bytesNeeded and only success sets the path, so
        // any other failure leaves both outputs as the caller passed them.
        if (r == platform::err::kInsufficientBuffer)
            bytesNeeded = configSize;
        else if (r == 0)
            binaryPathName = commandLine;
        return r;
    }
    void close(platform::Handle handle) override { open.removeOne(handle); }
};

// The std::system_error thrown by `call`, with its code and text.
std::pair<int, QString> thrown(const std::function<void()>& call)
{
    // Returns {0, empty} if `call` throws nothing, and {-1, "wrong category"} for a system_error
    // outside the system category, so a nonzero expected code fails in both cases. Other exception
    // types are not caught and reach the test framework.
    try {
        call();
    } catch (const std::system_error& e) {
        if (e.code().category() != std::system_category())
            return {-1, QStringLiteral("wrong category")};
        return {e.code().value(), QString::fromUtf8(e.what())};
    }
    return {0, QString()};
}

} // namespace

class TestServiceControl : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh fake whose defaults all succeed. The platform keeps only its address,
    // so `scm` must be a member that lives through the whole test; cleanup then removes it from
    // the platform.
    void init()
    {
        scm = FakeServiceManager();
        platform::Platform fakes;
        fakes.services = &scm;
        platform::setCurrent(fakes);
    }
    void cleanup() { platform::resetCurrent(); }

    void failures_data();
    void failures();
    void installed_data();
    void installed();
    void configRetry();
    void handlesAndNames();
    void commandLine_data();
    void commandLine();

private:
    FakeServiceManager scm;
};

// Each row names the step that fails, the code the fake returns there and the start of the text
// expected in the thrown error. The "-remote", "-closed" and "-null" steps vary the machine name,
// the manager state or the service name.
void TestServiceControl::failures_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("message");

    const QString svc = QStringLiteral("tarvo");
    QTest::newRow("openSCM 5")
            << "scm" << 5u << "openSCM: insufficient user rights to open SCM on server local_pc";
    QTest::newRow("openSCM 87") << "scm" << 87u << "openSCM: one of the parameters is incorrect";
    // A code with no dedicated text falls back to "failed ..." with the code appended after " - ".
    QTest::newRow("openSCM other")
            << "scm" << 1722u << "openSCM failed to open SCM on server local_pc - 1722";
    QTest::newRow("openSCM remote 5")
            << "scm-remote" << 5u
            << "openSCM: insufficient user rights to open SCM on server HOST7";
    QTest::newRow("openService 5")
            << "service" << 5u << "openService: insufficient user rights to open service - tarvo";
    QTest::newRow("openService 123")
            << "service" << 123u
            << "openService: service name parameter has an invalid format - tarvo";
    QTest::newRow("openService 1060")
            << "service" << 1060u
            << "openService: no service with the specified name exists on this server - tarvo";
    QTest::newRow("openService other")
            << "service" << 1450u << "openService failed to open service tarvo - 1450";
    QTest::newRow("openService without manager")
            << "service-closed" << 6u
            << "openService: the SCM is not open to access service - tarvo";
    // With a null name, nothing follows the " - " separator in the text.
    QTest::newRow("openService null name")
            << "service-null" << 123u
            << "openService: service name parameter has an invalid format - ";
    QTest::newRow("isServiceInstalled null name")
            << "installed-null" << 123u
            << "isServiceInstalled: the service name parameter cannot be null";
    QTest::newRow("queryServiceStatus 5")
            << "status" << 5u
            << "queryServiceStatus: insufficient user rights to query the service - tarvo";
    QTest::newRow("queryServiceStatus 6")
            << "status" << 6u << "queryServiceStatus: the service has not been opened - tarvo";
    QTest::newRow("queryServiceStatus other")
            << "status" << 1053u << "queryServiceStatus failed to query the service tarvo - 1053";
    QTest::newRow("queryServiceConfig 5") << "config" << 5u
                                          << "queryServiceConfig: insufficient user rights to "
                                             "query the service's configuration - "
                                             "tarvo";
    QTest::newRow("queryServiceConfig 6")
            << "config" << 6u << "queryServiceConfig: the service has not been opened - tarvo";
    // The fake holds only 122, so the retry after the first insufficient-buffer answer gets 122
    // again. That second answer is the one expected in the thrown error.
    QTest::newRow("queryServiceConfig 122 twice")
            << "config" << 122u
            << "queryServiceConfig: insufficient buffer space to query the service's configuration "
               "- tarvo";
    QTest::newRow("queryServiceConfig other")
            << "config" << 1117u << "queryServiceConfig failed to query the service tarvo - 1117";
    // executablePath is expected to pass the configuration error on with the same code and text.
    QTest::newRow("executablePath passes config failures")
            << "path" << 5u
            << "queryServiceConfig: insufficient user rights to query the service's configuration "
               "- "
               "tarvo";
}

// Opens only as much as the step needs, using the fake's succeeding defaults. Manager rows fail at
// once, service rows need the manager, and status, config and path rows need manager and service.
// So the thrown error can only come from the step under test.
void TestServiceControl::failures()
{
    QFETCH(QString, step);
    QFETCH(uint, code);
    QFETCH(QString, message);

    ServiceControl control;
    std::function<void()> call;
    if (step == QLatin1String("scm")) {
        scm.managerResult = code;
        call = [&] { control.openSCM(platform::scm::kManagerConnect, nullptr); };
    } else if (step == QLatin1String("scm-remote")) {
        scm.managerResult = code;
        call = [&] { control.openSCM(platform::scm::kManagerConnect, L"HOST7"); };
    } else if (step == QLatin1String("service-closed")) {
        // No openSCM here, so openService runs without a manager; the row expects code 6.
        call = [&] { control.openService(L"tarvo", platform::scm::kQueryStatus); };
    } else {
        control.openSCM(platform::scm::kManagerConnect, nullptr);
        if (step == QLatin1String("service")) {
            scm.serviceResult = code;
            call = [&] { control.openService(L"tarvo", platform::scm::kQueryStatus); };
        } else if (step == QLatin1String("service-null")) {
            call = [&] { control.openService(nullptr, platform::scm::kQueryStatus); };
        } else if (step == QLatin1String("installed-null")) {
            call = [&] { control.isServiceInstalled(nullptr); };
        } else {
            // Asks for both access rights, so one opened service serves the status, config and
            // path rows.
            control.openService(L"tarvo",
                                platform::scm::kQueryStatus | platform::scm::kQueryConfig);
            if (step == QLatin1String("status")) {
                scm.statusResult = code;
                call = [&] { control.queryServiceStatus(); };
            } else {
                // A single queued answer repeats on every call, so a retried query sees the same
                // code again.
                scm.configResults = {code};
                if (step == QLatin1String("config"))
                    call = [&] { control.queryServiceConfig(); };
                else
                    call = [&] { control.executablePath(); };
            }
        }
    }

    const auto [value, what] = thrown(call);
    // The thrown code must equal the row's code exactly. A code that was mapped or wrapped fails
    // the row.
    QCOMPARE(value, int(code));
    // The system's own description follows; only our part is fixed.
    QVERIFY2(what.startsWith(message + QStringLiteral(": ")), qPrintable(what));
}

// Every open failure counts as "not installed", whatever its code, and none of them is thrown.
void TestServiceControl::installed_data()
{
    QTest::addColumn<uint>("openResult");
    QTest::addColumn<bool>("installed");
    QTest::newRow("present") << 0u << true;
    QTest::newRow("access denied") << 5u << false;
    QTest::newRow("absent") << 1060u << false;
    QTest::newRow("other failure") << 1450u << false;
}

void TestServiceControl::installed()
{
    QFETCH(uint, openResult);
    QFETCH(bool, installed);
    scm.serviceResult = openResult;
    {
        ServiceControl control;
        control.openSCM(platform::scm::kManagerConnect, nullptr);
        // Starts as the opposite of the expected answer, so the test cannot pass if the call never
        // assigns it.
        bool answer = !installed;
        QVERIFY(thrown([&] { answer = control.isServiceInstalled(L"tarvo"); }).first == 0);
        QCOMPARE(answer, installed);
        // The probe opens the service exactly once, with query-status access only.
        QCOMPARE(scm.serviceAccess, QList<uint32_t>{platform::scm::kQueryStatus});
        // Only the manager stays open. Leaving the block destroys the control, which must also
        // release the manager, as checked just after.
        QCOMPARE(scm.open.size(), 1); // the probe's handle is closed at once
    }
    QVERIFY(scm.open.isEmpty());
}

// The first query answers 122 with 3172 bytes needed, and the second succeeds. The control must
// start with a 1024-byte buffer, retry with exactly the reported size and return the whole
// 1500-character path.
void TestServiceControl::configRetry()
{
    scm.configResults = {122, 0};
    scm.configSize = 3172;
    scm.commandLine = std::wstring(1500, L'x');
    ServiceControl control;
    control.openSCM(platform::scm::kManagerConnect, nullptr);
    control.openService(L"tarvo", platform::scm::kQueryConfig);
    QCOMPARE(control.queryServiceConfig(), std::wstring(1500, L'x'));
    QCOMPARE(scm.configBufferSizes, (QList<uint32_t>{1024, 3172}));
}

void TestServiceControl::handlesAndNames()
{
    {
        ServiceControl control;
        // With no machine given, or after opening with a null name, the text is "local_pc".
        QCOMPARE(control.machineText(), std::wstring(L"local_pc"));
        control.openSCM(platform::scm::kManagerConnect, L"HOST7");
        QCOMPARE(control.machineText(), std::wstring(L"HOST7"));
        control.openService(L"tarvo", platform::scm::kQueryStatus);
        // The second open must close the first service handle, so only the manager and one service
        // remain.
        control.openService(L"tarvo", platform::scm::kQueryStatus); // replaces the first
        QCOMPARE(scm.open.size(), 2);
        QCOMPARE(control.queryServiceStatus(), platform::scm::kRunning);
        // Reopening the manager closes the service and the old manager first, leaving just the new
        // manager.
        control.openSCM(platform::scm::kManagerConnect, nullptr); // closes everything first
        QCOMPARE(scm.open.size(), 1);
        QCOMPARE(control.machineText(), std::wstring(L"local_pc"));
        // Left open on purpose, so the destructor has both a manager and a service to close.
        control.openService(L"tarvo", platform::scm::kQueryStatus);
    }
    QVERIFY(scm.open.isEmpty()); // the destructor closes what is open
}

// Each row gives the fake's manager and service results, the expected command line (empty when
// there is none) and the start of the single critical log line expected, if any.
void TestServiceControl::commandLine_data()
{
    QTest::addColumn<uint>("managerResult");
    QTest::addColumn<uint>("serviceResult");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("critical");
    QTest::newRow("installed") << 0u << 0u
                               << QStringLiteral("\"C:\\Program Files\\tarvo.exe\" start --vn=abc")
                               << QString();
    // A service that is absent or denied yields an empty result and no logged line at all.
    QTest::newRow("not installed") << 0u << 1060u << QString() << QString();
    QTest::newRow("no rights on the service") << 0u << 5u << QString() << QString();
    // Only a manager failure is logged, as one critical line; the system's description follows
    // after ": ".
    QTest::newRow("manager fails") << 5u << 0u << QString()
                                   << "openSCM: insufficient user rights to open SCM on server "
                                      "local_pc: ";
}

void TestServiceControl::commandLine()
{
    QFETCH(uint, managerResult);
    QFETCH(uint, serviceResult);
    QFETCH(QString, result);
    QFETCH(QString, critical);
    scm.managerResult = managerResult;
    scm.serviceResult = serviceResult;
    scm.commandLine = L"\"C:\\Program Files\\tarvo.exe\" start --vn=abc";
    // The first query fails for lack of buffer space, so a command line is returned only if
    // serviceCommandLine goes through the retry.
    scm.configResults = {122, 0}; // needs the larger buffer too
    LogCapture log;

    QCOMPARE(tarvo::serviceCommandLine(L"tarvo"), result);
    const QStringList criticals = log.texts(QtCriticalMsg);
    if (critical.isEmpty()) {
        // With no critical line expected, nothing at all may be reported.
        QCOMPARE(log.reported(), QStringList());
    } else {
        QCOMPARE(criticals.size(), 1);
        QVERIFY2(criticals.first().startsWith(critical), qPrintable(criticals.first()));
    }
    // Every path, including the failing ones, must release all handles it opened.
    QVERIFY(scm.open.isEmpty());
    // A command line was read, so the last service open must have asked for query-config access.
    if (!result.isEmpty())
        QCOMPARE(scm.serviceAccess.last(), platform::scm::kQueryConfig);
}

QTEST_GUILESS_MAIN(TestServiceControl)
#include "tst_servicecontrol.moc"
