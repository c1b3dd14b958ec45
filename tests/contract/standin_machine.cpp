// The stand-in machine itself: its knobs, journal, shared state across processes, the signing
// tool and the stand-in daemon. Native builds only.
#include "fixture.h"
#include "platform/platform.h"
#include "standin/control.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace sc = platform::standin;
using platform::Handle;
using platform::RegRoot;
using platform::WaitResult;

// Every platform call in these cases goes through the default platform object.
const platform::Platform& os()
{
    return platform::defaultPlatform();
}

// Never run against the developer's own stand-in machine.
const bool isolated = [] {
    const char* root = std::getenv("BREVANE_STANDIN_ROOT");
    if (!root || !*root) {
        static char tmpl[] = "/tmp/brevane-machine.XXXXXX";
        if (const char* made = ::mkdtemp(tmpl))
            ::setenv("BREVANE_STANDIN_ROOT", made, 1);
    }
    return true;
}();

// Knobs set in a case are cleared after it.
class Machine : public ::testing::Test
{
protected:
    // Records the knob's name so TearDown clears it; a knob set directly through sc::setKnob
    // outlives the case unless cleared by hand.
    void setKnob(const std::string& k, const std::string& v)
    {
        sc::setKnob(k, v);
        knobs_.push_back(k);
    }
    // Clears the recorded knobs in the order they were set; a name set twice is cleared twice. It
    // also removes the daemon's service whether or not this case installed it.
    void TearDown() override
    {
        for (const auto& k : knobs_)
            sc::clearKnob(k);
        sc::removeService(L"tarvo");
    }
    // Creates the shared scratch folder under the root, ignoring mkdir's failure when it already
    // exists. Only a path is returned; no file is created.
    std::string scratch(const std::string& name)
    {
        std::string dir = sc::rootDir() + "/machine-scratch";
        ::mkdir(dir.c_str(), 0755);
        return dir + "/" + name;
    }
    // Runs a program through the stand-in shell and answers its exit code (~0u: no end).
    uint32_t run(const std::wstring& verb, const std::string& file, const std::wstring& params,
                 uint32_t waitMs = 30000)
    {
        Handle p = platform::kNullHandle;
        // A launch failure is returned with the top bit set so it cannot be mistaken for an exit
        // code; for example, shell error 5 becomes 0x80000005.
        uint32_t rc = os().shell->execute(verb, sc::fromUtf8(file), params, p);
        if (rc != 0)
            return rc | 0x80000000u;
        // Stays ~0u when the wait ends any other way than Signalled, for example on timeout.
        uint32_t code = ~0u;
        if (os().processes->wait(p, waitMs) == WaitResult::Signalled)
            os().processes->exitCode(p, code);
        os().processes->closeHandle(p);
        return code;
    }

    std::vector<std::string> knobs_;
};

// Each line comes back without its newline; a missing file yields an empty vector.
std::vector<std::string> lines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

// ---------------------------------------------------------------- knobs injecting failures

TEST_F(Machine, ServiceManagerKnobsInjectCodes)
{
    // The knob makes the call answer the configured code, and clearing it lets the same call
    // succeed. Opening "INJECTED" finds the service registered as "injected", so names compare
    // without case. The status and config knobs fail their own calls independently.
    sc::putService({L"injected", L"x.exe", 4, false});
    Handle m = platform::kNullHandle, s = platform::kNullHandle;
    setKnob("scm.error", "1722");
    EXPECT_EQ(os().services->openManager(nullptr, platform::scm::kManagerConnect, m), 1722u);
    sc::clearKnob("scm.error");
    ASSERT_EQ(os().services->openManager(nullptr, platform::scm::kManagerConnect, m), 0u);
    ASSERT_EQ(os().services->openService(
                  m, L"INJECTED", platform::scm::kQueryStatus | platform::scm::kQueryConfig, s),
              0u);
    uint32_t state = 0, needed = 0;
    std::wstring path;
    setKnob("scm.status.error", "6");
    setKnob("scm.config.error", "5");
    EXPECT_EQ(os().services->queryStatus(s, state), 6u);
    EXPECT_EQ(os().services->queryConfig(s, 1024, needed, path), 5u);
    os().services->close(s);
    os().services->close(m);
    sc::removeService(L"injected");
}

TEST_F(Machine, EventShellAndOsKnobs)
{
    // Preset to 42 so the check below shows that a failing createEvent resets the handle to null.
    Handle e = 42;
    bool existed = true;
    setKnob("event.error", "5");
    EXPECT_EQ(os().events->createEvent(L"BREVANE_KNOB_EVENT", e, existed), 5u);
    EXPECT_EQ(e, platform::kNullHandle);

    setKnob("shell.error", "1155");
    // The shell knob fails the launch itself, so run reports it with the top bit set.
    EXPECT_EQ(run(L"open", CONTRACT_HELPER, L"exit 0"), 1155u | 0x80000000u);
    sc::clearKnob("shell.error");

    // Checks the values reported with no knobs, then shows that the build, product and service
    // pack knobs each override one field. "missing" on os.rtl makes the call fail outright.
    platform::OsVersionInfo v;
    ASSERT_TRUE(os().os->rtlGetVersion(v));
    EXPECT_EQ(v.major, 10u);
    EXPECT_EQ(v.build, 22631u);
    EXPECT_EQ(v.productType, 1u);
    setKnob("os.build", "19045");
    setKnob("os.product", "3");
    setKnob("os.csd", "Service Pack 1");
    ASSERT_TRUE(os().os->rtlGetVersion(v));
    EXPECT_EQ(v.build, 19045u);
    EXPECT_EQ(v.productType, 3u);
    EXPECT_EQ(v.servicePack, L"Service Pack 1");
    setKnob("os.rtl", "missing");
    EXPECT_FALSE(os().os->rtlGetVersion(v));
}

TEST_F(Machine, MessageBoxesAreJournalled)
{
    // Cleared first so only this case's entries are compared. Each entry reads "messagebox <title>
    // | <text>" with newlines inside the text kept, and the result is 1 until the knob changes it.
    sc::clearJournal();
    EXPECT_EQ(os().dialogs->messageBox(0, L"Another instance\nis running", L"Brevane", 0x10), 1);
    setKnob("messagebox.result", "2");
    EXPECT_EQ(os().dialogs->messageBox(0, L"text", L"title", 0), 2);
    EXPECT_EQ(sc::journal(),
              (std::vector<std::string> {"messagebox Brevane | Another instance\nis running",
                                         "messagebox title | text"}));
}

// ---------------------------------------------------------------- elevation

TEST_F(Machine, AdministratorKnobOpensMachineKeysForWriting)
{
    Handle k = platform::kNullHandle;
    const std::wstring path = L"SOFTWARE\\Brevane\\ConfiguredDnsServers\\{guid}";
    // Without the admin knob, creating a LocalMachine key for all access answers 5; with it set,
    // the same call answers 0.
    EXPECT_EQ(os().registry->createKey(RegRoot::LocalMachine, path, platform::reg::kAllAccess, k),
              5u);
    setKnob("admin", "1");
    ASSERT_EQ(os().registry->createKey(RegRoot::LocalMachine, path, platform::reg::kAllAccess, k),
              0u);
    os().registry->closeKey(k);
    // Cleared before the open checks so they run as a non-administrator.
    sc::clearKnob("admin");
    // Reading stays allowed; all access does not.
    EXPECT_EQ(os().registry->openKey(RegRoot::LocalMachine, L"SOFTWARE\\Brevane",
                                     platform::reg::kRead, k),
              0u);
    os().registry->closeKey(k);
    EXPECT_EQ(os().registry->openKey(RegRoot::LocalMachine, L"SOFTWARE\\Brevane",
                                     platform::reg::kAllAccess, k),
              5u);
}

TEST_F(Machine, RunasLaunchesAreElevatedAndJournalled)
{
    sc::clearJournal();
    EXPECT_FALSE(sc::isElevated());
    // The daemon refuses to install a service without administrator rights.
    const std::string log = scratch("elevation.log");
    const std::wstring params = L"start --vn=abc --proto doh --log " + sc::fromUtf8(log);
    // Launched with "open", the daemon exits 1 and installs nothing; the same parameters with
    // "runas" install the service.
    EXPECT_EQ(run(L"open", BREVANE_TARVO_CARRIED, params), 1u);
    EXPECT_FALSE(sc::findService(L"tarvo"));
    EXPECT_EQ(run(L"runas", BREVANE_TARVO_CARRIED, params), 0u);
    EXPECT_TRUE(sc::findService(L"tarvo"));
    setKnob("elevation", "refuse");
    // A refused elevation fails at the shell, so run reports it with the top bit set, and the
    // journal records "refused" instead of "launch".
    EXPECT_EQ(run(L"runas", BREVANE_TARVO_CARRIED, L"uninstall"), 1223u | 0x80000000u);
    const std::string file = BREVANE_TARVO_CARRIED;
    EXPECT_EQ(sc::journal(),
              (std::vector<std::string> {"launch open " + file + " " + sc::toUtf8(params),
                                         "launch runas " + file + " " + sc::toUtf8(params),
                                         "refused runas " + file + " uninstall"}));
}

// ---------------------------------------------------------------- one machine for all

TEST_F(Machine, ChildrenInheritNoHandles)
{
    // An event and an exclusive file handle stay open while a shell lists its own descriptors; $$
    // expands inside that child shell. No entry may point at a lock file or the helper, so handles
    // opened through these calls are not inherited.
    Handle event = 0, file = 0;
    bool existed = false;
    ASSERT_EQ(os().events->createEvent(L"BREVANE_FD_EVENT", event, existed), 0u);
    ASSERT_EQ(os().processes->openFileExclusiveRead(sc::fromUtf8(CONTRACT_HELPER), file), 0u);
    const std::string out = scratch("fds.txt");
    EXPECT_EQ(run(L"open", "/bin/sh", L"-c \"ls -l /proc/$$/fd > " + sc::fromUtf8(out) + L"\""),
              0u);
    os().processes->closeHandle(file);
    os().events->close(event);
    auto listing = lines(out);
    ASSERT_FALSE(listing.empty());
    for (const auto& l : listing) {
        EXPECT_EQ(l.find(".lock"), std::string::npos) << l;
        EXPECT_EQ(l.find("contract_helper"), std::string::npos) << l;
    }
}

// Four threads each write 25 services, 100 in all, while the daemon process registers its own, so
// exactly 101 means no write was lost. The admin knob is needed because the daemon refuses to
// install without it.
TEST_F(Machine, ConcurrentWritersLoseNothing)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 25; ++i)
                sc::putService(
                    {L"svc" + std::to_wstring(t) + L"_" + std::to_wstring(i), L"cmd", 1, false});
        });
    // Another process writes at the same time.
    const std::string log = scratch("concurrent.log");
    setKnob("admin", "1");
    uint32_t daemon = run(L"open", BREVANE_TARVO_CARRIED,
                          L"start --vn=abc --proto doh --log " + sc::fromUtf8(log));
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(daemon, 0u);
    EXPECT_EQ(sc::services().size(), 101u);
    // Removes every service, including the daemon's, so later cases start with none.
    for (const auto& s : sc::services())
        sc::removeService(s.name);
}

// A file held open through the seam stays in use for every process of the machine, until the
// process that holds it ends, even without closing it.
TEST_F(Machine, FileHeldByAnotherProcessIsInUseUntilThatProcessEnds)
{
    const std::string held = scratch("held-elsewhere.bin");
    const std::string source = scratch("held-elsewhere.new");
    std::ofstream(held) << "old";
    std::ofstream(source) << "new";
    // ready carries the child's open result to the parent; go keeps the child alive until the
    // parent has checked the held file.
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        ::close(go[1]);
        Handle file = platform::kInvalidHandle;
        const char ok = os().processes->openFileExclusiveRead(sc::fromUtf8(held), file) == 0;
        (void)!::write(ready[1], &ok, 1);
        char ignored;
        (void)!::read(go[0], &ignored, 1);
        ::_exit(0); // without closing the handle
    }
    ::close(ready[1]);
    ::close(go[0]);
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    EXPECT_TRUE(ok);
    // While another process holds the file, deleting it answers a sharing violation and replacing
    // it answers access denied.
    EXPECT_EQ(os().processes->deleteFile(sc::fromUtf8(held)), platform::err::kSharingViolation);
    EXPECT_EQ(os().processes->replaceFile(sc::fromUtf8(source), sc::fromUtf8(held)),
              platform::err::kAccessDenied);

    ::close(go[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(ready[0]);
    EXPECT_EQ(os().processes->replaceFile(sc::fromUtf8(source), sc::fromUtf8(held)), 0u);
    EXPECT_EQ(os().processes->deleteFile(sc::fromUtf8(held)), 0u);
}

// The texts of the codes a failing file step answers, as Windows words them.
TEST_F(Machine, ErrorTextsAreWindowsOwn)
{
    EXPECT_EQ(os().os->errorMessage(platform::err::kAccessDenied), L"Access is denied.");
    EXPECT_EQ(os().os->errorMessage(platform::err::kSharingViolation),
              L"The process cannot access the file because it is being used by another "
              L"process.");
    EXPECT_EQ(os().os->errorMessage(platform::err::kFileNotFound),
              L"The system cannot find the file specified.");
    // A code with no known text answers an empty string.
    EXPECT_EQ(os().os->errorMessage(0xDEADu), L"");
}

// ---------------------------------------------------------------- signing tool

struct SignCase
{
    // Names both the test instance and the output file.
    const char* label;
    // Passed ahead of the positional arguments.
    std::vector<std::string> flags;
    std::string signer;
    std::string version;
    // Expected verifyTrust result.
    int32_t trust;
    uint32_t nameChars; // certNameString's count, 0: no signature to ask
    // Empty means no version resource is expected.
    std::wstring productVersion;
};

class SignTool : public Machine, public ::testing::WithParamInterface<SignCase>
{
};

// Runs the signing tool with the flags, the helper, the output path, the quoted signer and the
// version. When a signature is expected, it walks store, signer info, certificate and name length.
// The count includes the terminator, so the 22-character signer gives 23, the 19-character one 20,
// and the empty signer 1.
TEST_P(SignTool, TrailerCarriesWhatWasAsked)
{
    const SignCase& c = GetParam();
    std::string out = scratch(std::string("signed-") + c.label + ".exe");
    std::wstring params;
    for (const auto& f : c.flags)
        params += sc::fromUtf8(f) + L" ";
    params += sc::fromUtf8(CONTRACT_HELPER) + L" " + sc::fromUtf8(out) + L" \"" +
        sc::fromUtf8(c.signer) + L"\" \"" + sc::fromUtf8(c.version) + L"\"";
    ASSERT_EQ(run(L"open", STANDIN_SIGN, params), 0u);
    // Signing twice replaces the trailer rather than stacking one on the other.
    ASSERT_EQ(run(L"open", STANDIN_SIGN, params), 0u);

    const std::wstring path = sc::fromUtf8(out);
    EXPECT_EQ(os().trust->verifyTrust(path, platform::kInvalidHandle), c.trust);
    Handle store = 0, message = 0;
    uint32_t q = os().trust->queryEmbeddedSignature(path, store, message);
    if (c.nameChars == 0) {
        EXPECT_NE(q, 0u);
    } else {
        ASSERT_EQ(q, 0u);
        uint32_t size = 0;
        ASSERT_EQ(os().trust->signerInfoSize(message, size), 0u);
        std::vector<uint8_t> info(size);
        ASSERT_EQ(os().trust->signerInfo(message, info), 0u);
        Handle cert = 0;
        ASSERT_EQ(os().trust->findSignerCertificate(store, info, cert), 0u);
        EXPECT_EQ(os().trust->certNameString(cert, nullptr, 0), c.nameChars);
        os().trust->freeCertificate(cert);
        os().trust->closeStore(store);
        os().trust->closeMessage(message);
    }
    uint32_t infoSize = os().fileVersion->infoSize(path);
    if (c.productVersion.empty()) {
        EXPECT_EQ(infoSize, 0u);
    } else {
        std::vector<uint8_t> block, value;
        ASSERT_TRUE(os().fileVersion->info(path, infoSize, block));
        ASSERT_TRUE(os().fileVersion->queryValue(
            block, L"\\StringFileInfo\\040904b0\\ProductVersion", value));
        std::wstring text;
        for (size_t i = 0; i + 1 < value.size() && (value[i] || value[i + 1]); i += 2)
            text += wchar_t(value[i] | value[i + 1] << 8);
        EXPECT_EQ(text, c.productVersion);
        EXPECT_EQ(value.size(), (c.productVersion.size() + 1) * 2);
    }
    // The signed file still runs.
    EXPECT_EQ(run(L"open", out, L"exit 9"), 9u);
}

// Each instance is named after its label.
INSTANTIATE_TEST_SUITE_P(
    Flags, SignTool,
    ::testing::Values(
        SignCase {"signed", {}, "Brevane Test Publisher", "2.0.0.1", 0, 23, L"2.0.0.1"},
        SignCase {"unsignedWithVersion",
                  {"--unsigned"},
                  "ignored",
                  "2.0-dev",
                  int32_t(0x800B0100),
                  0,
                  L"2.0-dev"},
        SignCase {
            "signedWithoutVersion", {"--no-version"}, "Other Publisher Ltd", "1.0", 0, 20, L""},
        SignCase {"emptySigner", {}, "", "1.0", 0, 1, L"1.0"}),
    [](const ::testing::TestParamInfo<SignCase>& i) { return std::string(i.param.label); });

TEST_F(Machine, SignToolUsageIs2)
{
    // A wrong argument count makes the signing tool exit 2.
    EXPECT_EQ(run(L"open", STANDIN_SIGN, L"only two"), 2u);
}

// ---------------------------------------------------------------- the stand-in daemon

TEST_F(Machine, CarriedDaemonIsSignedByThePublisher)
{
    const std::wstring path = sc::fromUtf8(BREVANE_TARVO_CARRIED);
    EXPECT_EQ(os().trust->verifyTrust(path, platform::kInvalidHandle), 0);
    auto t = sc::readTrailer(BREVANE_TARVO_CARRIED);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->spec.signer, BREVANE_PUBLISHER);
    EXPECT_TRUE(t->spec.hasVersion);
    // The carried daemon's product version has no hyphen, unlike the "2.0-dev" form the unsigned
    // case writes.
    EXPECT_EQ(t->spec.productVersion.find('-'), std::string::npos);
}

TEST_F(Machine, DaemonStartRegistersTheServiceAndRotatesItsLog)
{
    // The log folder has a space in its name, so the quoting of the log path on both command lines
    // is exercised.
    const std::string log = scratch("tarvo dir/tarvo.log");
    ::mkdir(scratch("tarvo dir").c_str(), 0755);
    std::ofstream(log) << "old run\n";
    const std::wstring params =
        L"start --vn=abc-123/My-PC --proto doh3 --log \"" + sc::fromUtf8(log) + L"\" --dev -vv";
    ASSERT_EQ(run(L"runas", BREVANE_TARVO_CARRIED, params), 0u);

    auto svc = sc::findService(L"tarvo");
    ASSERT_TRUE(svc);
    EXPECT_EQ(svc->state, 4u);
    // The stored command line has "run" in place of "start", quotes the program and the log path,
    // and drops --dev and -vv.
    EXPECT_EQ(svc->commandLine,
              L"\"" + sc::fromUtf8(BREVANE_TARVO_CARRIED) +
                  L"\" run --vn=abc-123/My-PC --proto doh3 --log \"" + sc::fromUtf8(log) + L"\"");
    std::vector<std::wstring> args;
    ASSERT_TRUE(os().shell->commandLineToArgv(svc->commandLine, args));
    EXPECT_EQ(args.front(), sc::fromUtf8(BREVANE_TARVO_CARRIED));

    // The previous log was moved to ".1", and each new line must match the pattern below; the
    // first must be at info level.
    EXPECT_EQ(lines(log + ".1"), std::vector<std::string> {"old run"});
    auto entries = lines(log);
    ASSERT_GE(entries.size(), 3u);
    const std::regex form(R"re(\{"level":"(debug|info|warning|critical)","time":")re"
                          R"re(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d\.\d{3}",)re"
                          R"re("message":".*"\})re");
    for (const auto& e : entries)
        EXPECT_TRUE(std::regex_match(e, form)) << e;
    EXPECT_NE(entries.front().find("\"level\":\"info\""), std::string::npos);
}

TEST_F(Machine, DaemonBadUsageIs2)
{
    // Rejected in turn: no arguments, an unknown verb, a missing --vn, a missing --proto, a
    // missing --log, an unknown flag, and --pin with no value. Each exits 2 and none installs the
    // service.
    for (const wchar_t* p :
         {L"", L"bogus", L"start --proto doh --log x.log", L"start --vn=abc --log x.log",
          L"start --vn=abc --proto doh", L"start --vn=abc --proto doh --log x.log --what",
          L"uninstall --pin"}) {
        EXPECT_EQ(run(L"runas", BREVANE_TARVO_CARRIED, p), 2u) << sc::toUtf8(p);
    }
    EXPECT_FALSE(sc::findService(L"tarvo"));
}

TEST_F(Machine, DaemonUninstallDemandsTheConfiguredPin)
{
    const std::string log = scratch("pin.log");
    ASSERT_EQ(run(L"runas", BREVANE_TARVO_CARRIED,
                  L"start --vn=abc --proto doh --log " + sc::fromUtf8(log)),
              0u);
    // With a pin configured, uninstall with no pin or a wrong one exits 126 and leaves the
    // service. The right pin removes it, and with no pin configured, uninstalling when nothing is
    // installed still exits 0.
    setKnob("daemon.pin", "4711");
    EXPECT_EQ(run(L"runas", BREVANE_TARVO_CARRIED, L"uninstall -vv"), 126u);
    EXPECT_EQ(run(L"runas", BREVANE_TARVO_CARRIED, L"uninstall --pin=1234"), 126u);
    EXPECT_TRUE(sc::findService(L"tarvo"));
    EXPECT_EQ(run(L"runas", BREVANE_TARVO_CARRIED, L"uninstall --pin=4711 -vv"), 0u);
    EXPECT_FALSE(sc::findService(L"tarvo"));
    sc::clearKnob("daemon.pin");
    EXPECT_EQ(run(L"runas", BREVANE_TARVO_CARRIED, L"uninstall"), 0u) << "nothing to remove";
}

TEST_F(Machine, DaemonKnobsForceExitCodesAndHangs)
{
    const std::wstring start =
        L"start --vn=abc --proto doh --log " + sc::fromUtf8(scratch("forced.log"));
    setKnob("daemon.start.exit", "1067");
    // The forced code comes back whole, and a forced start installs nothing.
    EXPECT_EQ(run(L"runas", BREVANE_TARVO_CARRIED, start), 1067u) << "full 32-bit code";
    EXPECT_FALSE(sc::findService(L"tarvo"));
    // Not cleared here; TearDown clears it.
    setKnob("daemon.stop.exit", "7");
    EXPECT_EQ(run(L"runas", BREVANE_TARVO_CARRIED, L"uninstall"), 7u);
    sc::clearKnob("daemon.start.exit");

    // Held until the case lets it go, the daemon has done nothing however late the case looks.
    setKnob("daemon.hang", "held");
    struct Release
    {
        // Clears the hang even if an ASSERT below returns early, so the daemon process is not left
        // blocked.
        ~Release() { sc::clearKnob("daemon.hang"); } // also when the case stops half-way
    } release;
    Handle p = platform::kNullHandle;
    ASSERT_EQ(os().shell->execute(L"runas", sc::fromUtf8(BREVANE_TARVO_CARRIED), start, p), 0u);
    // A 20 ms wait must time out, and nothing may be installed yet. After the knob is cleared, the
    // daemon finishes with 0 and installs the service.
    EXPECT_EQ(os().processes->wait(p, 20), WaitResult::Timeout);
    EXPECT_FALSE(sc::findService(L"tarvo"));
    sc::clearKnob("daemon.hang");
    ASSERT_EQ(os().processes->wait(p, 60000), WaitResult::Signalled);
    uint32_t code = 1;
    EXPECT_EQ(os().processes->exitCode(p, code), 0u);
    EXPECT_EQ(code, 0u);
    os().processes->closeHandle(p);
    EXPECT_TRUE(sc::findService(L"tarvo"));
}

} // namespace

// ---------------------------------------------------------------- network tools

namespace {

// Reads NameServer as raw UTF-16 bytes into a 512-byte buffer and decodes up to the first zero
// unit. "(no key)" and "(no value)" keep a missing key or value apart from an empty list.
std::wstring nameServerOf(const std::wstring& key)
{
    Handle k = platform::kNullHandle;
    if (os().registry->openKey(RegRoot::LocalMachine, key, platform::reg::kRead, k) != 0)
        return L"(no key)";
    uint8_t data[512] = {};
    uint32_t size = sizeof data;
    const uint32_t rc = os().registry->queryValue(k, L"NameServer", nullptr, data, &size);
    os().registry->closeKey(k);
    if (rc != 0)
        return L"(no value)";
    std::wstring out;
    for (uint32_t i = 0; i + 1 < size && (data[i] || data[i + 1]); i += 2)
        out += wchar_t(data[i] | data[i + 1] << 8);
    return out;
}

} // namespace

// netsh.exe and ipconfig.exe of the system folder, started as the legacy restore starts them.
TEST_F(Machine, NetworkToolsChangeNameServerAndAreJournalled)
{
    // The admin knob lets the case create the LocalMachine interface keys. One adapter is
    // registered with the friendly name the tools look up.
    setKnob("admin", "1");
    sc::AdapterEntry a;
    a.ifIndex = a.ipv6IfIndex = 4;
    a.adapterName = "{9E1F0C3A-5B7D-4E2A-9C11-3F6B8D2E7A40}";
    a.friendlyName = L"Ethernet 2";
    a.unicast = {"192.0.2.7"};
    sc::setAdapters({a});
    const std::wstring v4 =
        L"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\" +
        sc::fromUtf8(a.adapterName);
    const std::wstring v6 =
        L"SYSTEM\\CurrentControlSet\\Services\\Tcpip6\\Parameters\\Interfaces\\" +
        sc::fromUtf8(a.adapterName);
    // Both interface keys must exist before the tools run, so they have somewhere to write.
    for (const auto& key : {v4, v6}) {
        Handle k = platform::kNullHandle;
        ASSERT_EQ(
            os().registry->createKey(RegRoot::LocalMachine, key, platform::reg::kAllAccess, k), 0u);
        os().registry->closeKey(k);
    }
    // Copies the tool programs into the machine's system folder, where they are started from
    // below.
    ASSERT_TRUE(sc::installSystemProgram(STANDIN_NETSH, "netsh.exe"));
    ASSERT_TRUE(sc::installSystemProgram(STANDIN_IPCONFIG, "ipconfig.exe"));
    const std::wstring sys = sc::fromUtf8(sc::systemDirectory());
    // Starts the program by its full path, with the same path as the first word of the command
    // line. A launch failure gets the top bit set as in run, and the wait is 20 s.
    auto tool = [&](const std::wstring& name, const std::wstring& arguments) {
        const std::wstring program = sys + L"\\" + name;
        Handle p = platform::kNullHandle;
        uint32_t rc = os().processes->createProcess(program, program + L" " + arguments, p);
        if (rc != 0)
            return rc | 0x80000000u;
        uint32_t code = ~0u;
        if (os().processes->wait(p, 20000) == WaitResult::Signalled)
            os().processes->exitCode(p, code);
        os().processes->closeHandle(p);
        return code;
    };

    sc::clearJournal();
    EXPECT_EQ(tool(L"netsh.exe", L"interface ipv4 set dns \"Ethernet 2\" static 192.0.2.1"), 0u);
    EXPECT_EQ(nameServerOf(v4), L"192.0.2.1");
    EXPECT_EQ(tool(L"netsh.exe", L"interface ipv4 add dns \"ethernet 2\" index=2 192.0.2.2"), 0u);
    EXPECT_EQ(nameServerOf(v4), L"192.0.2.1,192.0.2.2");
    EXPECT_EQ(tool(L"netsh.exe", L"interface ipv4 add dns \"Ethernet 2\" index=1 192.0.2.3"), 0u);
    EXPECT_EQ(nameServerOf(v4), L"192.0.2.3,192.0.2.1,192.0.2.2");
    EXPECT_EQ(tool(L"netsh.exe", L"interface ipv6 set dns \"Ethernet 2\" static 2001:db8::1"), 0u);
    EXPECT_EQ(nameServerOf(v6), L"2001:db8::1");
    // Refused: an address of the other family, an unknown interface, an unknown command.
    EXPECT_EQ(tool(L"netsh.exe", L"interface ipv4 set dns \"Ethernet 2\" static 2001:db8::1"), 1u);
    EXPECT_EQ(tool(L"netsh.exe", L"interface ipv4 set dns \"Wi-Fi\" static 192.0.2.9"), 1u);
    EXPECT_EQ(tool(L"netsh.exe", L"interface ipv4 show dns"), 1u);
    // The three refused commands left the list unchanged.
    EXPECT_EQ(nameServerOf(v4), L"192.0.2.3,192.0.2.1,192.0.2.2");
    EXPECT_EQ(tool(L"netsh.exe", L"interface ipv4 set dns \"Ethernet 2\" dhcp"), 0u);
    // Switching to dhcp empties the list rather than removing the value.
    EXPECT_EQ(nameServerOf(v4), L"");
    EXPECT_EQ(tool(L"ipconfig.exe", L"/registerdns"), 0u);
    EXPECT_EQ(tool(L"ipconfig.exe", L"/bogus"), 1u);

    // Keeps only the tool lines from the journal. Each argument appears bracketed with its quotes
    // removed, and refused runs are journalled too.
    std::vector<std::string> runs;
    for (const auto& line : sc::journal())
        if (line.rfind("netsh", 0) == 0 || line.rfind("ipconfig", 0) == 0)
            runs.push_back(line);
    EXPECT_EQ(runs,
              (std::vector<std::string> {
                  "netsh [interface] [ipv4] [set] [dns] [Ethernet 2] [static] [192.0.2.1]",
                  "netsh [interface] [ipv4] [add] [dns] [ethernet 2] [index=2] [192.0.2.2]",
                  "netsh [interface] [ipv4] [add] [dns] [Ethernet 2] [index=1] [192.0.2.3]",
                  "netsh [interface] [ipv6] [set] [dns] [Ethernet 2] [static] [2001:db8::1]",
                  "netsh [interface] [ipv4] [set] [dns] [Ethernet 2] [static] [2001:db8::1]",
                  "netsh [interface] [ipv4] [set] [dns] [Wi-Fi] [static] [192.0.2.9]",
                  "netsh [interface] [ipv4] [show] [dns]",
                  "netsh [interface] [ipv4] [set] [dns] [Ethernet 2] [dhcp]",
                  "ipconfig [/registerdns]",
                  "ipconfig [/bogus]",
              }));
}
