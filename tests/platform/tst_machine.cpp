// The utilities, the service wrapper, the signature check and the legacy readers against the
// stand-in machine: its registry with Windows' rights and sizes, its services and its signed
// files.
#include "support.h"

#include "executablesignature.h"
#include "legacy/legacyappsupport.h"
#include "servicecommandline.h"
#include "servicecontrol.h"
#include "utilities.h"

#include <standin/control.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace LegacyAppSupport;

namespace {

const std::string kPublisher = BREVANE_PUBLISHER;
const std::wstring kRunKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

// Runs `f` as administrator of the stand-in machine.
template<typename F> void asAdmin(F f)
{
    // Rights come from the admin knob, which is set only for this call. A failing QVERIFY inside f
    // returns only from the lambda, so the knob is still cleared afterwards.
    platform::standin::setKnob("admin", "1");
    f();
    platform::standin::clearKnob("admin");
}

// Turns text into registry string bytes: two per UTF-16 unit, plus a zero terminator unless zero
// is false. For example, u"Ethernet" becomes 9 units, which is 18 bytes.
std::vector<uint8_t> utf16(const std::u16string& text, bool zero = true)
{
    std::vector<uint8_t> bytes((text.size() + (zero ? 1 : 0)) * 2, 0);
    std::memcpy(bytes.data(), text.data(), text.size() * 2);
    return bytes;
}

// A failing QCOMPARE here returns only from this helper. The failure is still recorded, but the
// calling test function keeps running.
void putValue(platform::RegRoot root, const std::wstring& path, const std::wstring& name,
              uint32_t type, const std::vector<uint8_t>& data)
{
    platform::Registry* registry = platform::current().registry;
    platform::Handle key = 0;
    QCOMPARE(registry->createKey(root, path, platform::reg::kAllAccess, key), 0u);
    QCOMPARE(registry->setValue(key, name, type, data.data(), uint32_t(data.size())), 0u);
    registry->closeKey(key);
}

void putKey(const std::wstring& path)
{
    platform::Handle key = 0;
    QCOMPARE(platform::current().registry->createKey(platform::RegRoot::LocalMachine, path,
                                                     platform::reg::kAllAccess, key),
             0u);
    platform::current().registry->closeKey(key);
}

QString q(const std::wstring& s) { return QString::fromStdWString(s); }

// Deletes a key with everything below it, so a failed case leaves nothing for the next.
void wipe(platform::RegRoot root, const std::wstring& path)
{
    platform::Registry* registry = platform::current().registry;
    platform::Handle key = 0;
    // A key that cannot be opened, whether missing or for lack of rights, leaves nothing to wipe.
    if (registry->openKey(root, path, platform::reg::kAllAccess, key) != 0)
        return;
    std::vector<std::wstring> children;
    std::wstring name;
    // All names are collected before anything is deleted, because deleting while enumerating by
    // index would skip entries as later ones move down.
    for (uint32_t i = 0; registry->enumKey(key, i, 1024, name) == 0; ++i)
        children.push_back(name);
    // Each child is emptied recursively before deleteKey removes it. The key at path itself is
    // left in place.
    for (const std::wstring& child : children) {
        wipe(root, path + L"\\" + child);
        registry->deleteKey(key, child);
    }
    registry->closeKey(key);
}

// A registry that reports a value larger than any buffer, to see the key closed on that path.
class GrowingValueRegistry : public ForwardingRegistry {
public:
    // Every query reports kMoreData with 4096 bytes needed, which is more than any buffer the test
    // passes, so the read can never succeed. The test then requires openKeys to be zero.
    uint32_t queryValue(platform::Handle, const std::wstring&, uint32_t*, uint8_t*,
                        uint32_t* size) override
    {
        *size = 4096;
        return platform::err::kMoreData;
    }
};

// Only setValue is overridden, and it refuses every write, so launchAtStartup(true) fails after
// opening the Run key.
class FailingWriteRegistry : public ForwardingRegistry {
public:
    uint32_t setValue(platform::Handle, const std::wstring&, uint32_t, const uint8_t*,
                      uint32_t) override
    {
        return platform::err::kAccessDenied;
    }
};

} // namespace

class TestMachine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    // Each case starts without administrator rights, without OS version overrides and without
    // forced service-manager errors.
    void init()
    {
        for (const char* k : {"admin", "os.major", "os.minor", "os.build", "os.product", "os.csd",
                              "os.rtl", "scm.error", "scm.config.error"})
            platform::standin::clearKnob(k);
    }
    // Runs as administrator so that values left by a failed case cannot reach the next one.
    void cleanup()
    {
        asAdmin([] { wipe(platform::RegRoot::LocalMachine, L"SOFTWARE\\Brevane"); });
        platform::standin::clearKnob("admin");
    }

    void launchAtLogin();
    void launchAtLoginWriteFails();
    void osVersion_data();
    void osVersion();
    void services();
    void serviceFailures();
    void signature_data();
    void signature();
    void fileVersion();
    void nativeMode_data();
    void nativeMode();
    void storedValues_data();
    void storedValues();
    void removeKey_data();
    void removeKey();
    void registryHelpers();

private:
    QTemporaryDir dir;
};

// Enabling writes the utility's Run value under the current user: the quoted native path of this
// executable followed by --launchedAtStartup. Disabling removes that value, and disabling a second
// time still succeeds.
void TestMachine::launchAtLogin()
{
    LogCapture log;
    QVERIFY(!tarvo::isLaunchAtStartupConfiguredInOS());
    QVERIFY(tarvo::launchAtStartup(true));
    QVERIFY(tarvo::isLaunchAtStartupConfiguredInOS());

    platform::Registry* registry = platform::current().registry;
    platform::Handle key = 0;
    QCOMPARE(registry->openKey(platform::RegRoot::CurrentUser, kRunKey, platform::reg::kRead, key),
             0u);
    uint32_t type = 0;
    // On return, size holds the stored byte count, and the resize trims the buffer to that count
    // before the comparison.
    std::vector<uint8_t> data(4096);
    uint32_t size = uint32_t(data.size());
    QCOMPARE(registry->queryValue(key, L"BrevaneUtility", &type, data.data(), &size), 0u);
    registry->closeKey(key);
    data.resize(size);
    const QString expected = QLatin1Char('"')
                             + QDir::toNativeSeparators(QCoreApplication::applicationFilePath())
                             + QStringLiteral("\" --launchedAtStartup");
    QCOMPARE(type, platform::reg::kSz);
    QCOMPARE(data, utf16(expected.toStdU16String())); // with its terminating zero

    QVERIFY(tarvo::launchAtStartup(false));
    QVERIFY(!tarvo::isLaunchAtStartupConfiguredInOS());
    QVERIFY(tarvo::launchAtStartup(false)); // nothing left to remove
    QCOMPARE(log.reported(), QStringList());
}

// When the write is refused, launchAtStartup returns false and logs one critical message with the
// error. Nothing stays configured, and every key it opened is closed.
void TestMachine::launchAtLoginWriteFails()
{
    FailingWriteRegistry registry;
    platform::Platform fakes;
    fakes.registry = &registry;
    ScopedPlatform scope(fakes);
    LogCapture log;
    QVERIFY(!tarvo::launchAtStartup(true));
    QCOMPARE(log.texts(QtCriticalMsg),
             QStringList{QStringLiteral("launchAtStartup RegSetValueEx failed: 5")});
    QVERIFY(!tarvo::isLaunchAtStartupConfiguredInOS());
    QCOMPARE(registry.openKeys, 0);
}

void TestMachine::osVersion_data()
{
    QTest::addColumn<QByteArray>("major");
    QTest::addColumn<QByteArray>("build");
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<QByteArray>("csd");
    QTest::addColumn<int>("ubr"); // -1: no UBR value
    QTest::addColumn<QString>("text");

    // Builds from 22000 up are named Windows 11 even though major stays 10, as the 21999 and 22000
    // rows show. A nonzero UBR is appended after a dot, while 0 or a missing value leaves the
    // build number bare.
    QTest::newRow("10 with UBR 0")
            << QByteArray("10") << QByteArray("19045") << QByteArray("1") << QByteArray() << 0
            << "Windows 10 (major: 10, minor: 0) (build: 19045)";
    QTest::newRow("10 without UBR")
            << QByteArray("10") << QByteArray("19045") << QByteArray("1") << QByteArray() << -1
            << "Windows 10 (major: 10, minor: 0) (build: 19045)";
    QTest::newRow("10 with UBR") << QByteArray("10") << QByteArray("19045") << QByteArray("1")
                                 << QByteArray() << 5247
                                 << "Windows 10 (major: 10, minor: 0) (build: 19045.5247)";
    QTest::newRow("11 with UBR") << QByteArray("10") << QByteArray("22631") << QByteArray("1")
                                 << QByteArray() << 4602
                                 << "Windows 11 (major: 10, minor: 0) (build: 22631.4602)";
    QTest::newRow("11 without UBR")
            << QByteArray("10") << QByteArray("22000") << QByteArray("1") << QByteArray() << -1
            << "Windows 11 (major: 10, minor: 0) (build: 22000)";
    QTest::newRow("last 10 build")
            << QByteArray("10") << QByteArray("21999") << QByteArray("1") << QByteArray() << -1
            << "Windows 10 (major: 10, minor: 0) (build: 21999)";
    QTest::newRow("server") << QByteArray("10") << QByteArray("26100") << QByteArray("3")
                            << QByteArray() << 2894
                            << "Windows 10 Server (major: 10, minor: 0) (build: 26100.2894)";
    QTest::newRow("domain controller")
            << QByteArray("10") << QByteArray("20348") << QByteArray("2") << QByteArray() << -1
            << "Windows 10 Server (major: 10, minor: 0) (build: 20348)";
    QTest::newRow("service pack")
            << QByteArray("10") << QByteArray("19045") << QByteArray("1")
            << QByteArray("Service Pack 1") << -1
            << "Windows 10 Service Pack 1 (major: 10, minor: 0) (build: 19045)";
    // A major of 6 gives Unknown, but the numbers are still shown.
    QTest::newRow("unknown major")
            << QByteArray("6") << QByteArray("9600") << QByteArray("1") << QByteArray() << -1
            << "Unknown (major: 6, minor: 0) (build: 9600)";
    // An empty major selects the os.rtl missing knob in osVersion, and the result is then a fixed
    // failure text with no numbers.
    QTest::newRow("no RtlGetVersion") << QByteArray() << QByteArray() << QByteArray()
                                      << QByteArray() << -1 << "Failed to detect Windows version";
}

void TestMachine::osVersion()
{
    QFETCH(QByteArray, major);
    QFETCH(QByteArray, build);
    QFETCH(QByteArray, product);
    QFETCH(QByteArray, csd);
    QFETCH(int, ubr);
    QFETCH(QString, text);

    if (major.isEmpty()) {
        platform::standin::setKnob("os.rtl", "missing");
    } else {
        platform::standin::setKnob("os.major", major.toStdString());
        platform::standin::setKnob("os.minor", "0");
        platform::standin::setKnob("os.build", build.toStdString());
        platform::standin::setKnob("os.product", product.toStdString());
        platform::standin::setKnob("os.csd", csd.toStdString());
    }
    const std::wstring key = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
    // Writing under LocalMachine needs the admin knob. UBR is deleted when not wanted so that a
    // value from an earlier row cannot leak in, because cleanup wipes only the utility's key.
    asAdmin([&] {
        platform::Registry* registry = platform::current().registry;
        platform::Handle h = 0;
        QCOMPARE(registry->createKey(platform::RegRoot::LocalMachine, key,
                                     platform::reg::kAllAccess, h),
                 0u);
        if (ubr >= 0) {
            const uint32_t value = uint32_t(ubr);
            registry->setValue(h, L"UBR", platform::reg::kDword,
                               reinterpret_cast<const uint8_t*>(&value), 4);
        } else {
            registry->deleteValue(h, L"UBR");
        }
        registry->closeKey(h);
    });
    // Read without administrator rights, as the utility runs.
    QCOMPARE(tarvo::osVersionText(), text);
}

void TestMachine::services()
{
    const std::wstring commandLine
            = L"\"C:\\Program Files\\Brevane Utility\\tarvo.exe\" start --vn=abc/My-PC --proto doh";
    platform::standin::putService({L"tarvo", commandLine, platform::scm::kStopped, false});
    LogCapture log;

    // The stored command line comes back whole, with quotes and arguments; an unknown service
    // gives an empty string.
    QCOMPARE(tarvo::serviceCommandLine(L"tarvo"), q(commandLine));
    QCOMPARE(tarvo::serviceCommandLine(L"absent"), QString());
    {
        ServiceControl control;
        control.openSCM(platform::scm::kManagerConnect, nullptr);
        QVERIFY(control.isServiceInstalled(L"tarvo"));
        QVERIFY(!control.isServiceInstalled(L"absent"));
        control.openService(L"tarvo", platform::scm::kQueryStatus | platform::scm::kQueryConfig);
        QCOMPARE(control.queryServiceStatus(), platform::scm::kStopped);
        // executablePath keeps only the program path, without its quotes or the arguments after
        // it.
        QCOMPARE(control.executablePath(),
                 std::wstring(L"C:\\Program Files\\Brevane Utility\\tarvo.exe"));
    }

    // A configuration beyond the first 1024-byte buffer comes back whole.
    const std::wstring longLine = L"\"C:\\" + std::wstring(700, L'd') + L"\\tarvo.exe\" start";
    // At two bytes per character, this line is well over 1400 bytes.
    platform::standin::putService({L"tarvo", longLine, platform::scm::kRunning, false});
    QCOMPARE(tarvo::serviceCommandLine(L"tarvo"), q(longLine));

    // A service this user may not open counts as not installed, without a message.
    platform::standin::putService({L"tarvo", commandLine, platform::scm::kRunning, true});
    QCOMPARE(tarvo::serviceCommandLine(L"tarvo"), QString());
    QCOMPARE(log.reported(), QStringList());
    platform::standin::removeService(L"tarvo");
}

// Two forced failures each give an empty command line and one critical message: one on the
// configuration query, one on opening the service manager. Only the prefix naming the step and the
// code is checked; the text after the colon is not.
void TestMachine::serviceFailures()
{
    platform::standin::putService({L"tarvo", L"tarvo.exe", platform::scm::kRunning, false});
    LogCapture log;
    platform::standin::setKnob("scm.config.error", "1117");
    QCOMPARE(tarvo::serviceCommandLine(L"tarvo"), QString());
    platform::standin::clearKnob("scm.config.error");
    platform::standin::setKnob("scm.error", "5");
    QCOMPARE(tarvo::serviceCommandLine(L"tarvo"), QString());

    const QStringList criticals = log.texts(QtCriticalMsg);
    QCOMPARE(criticals.size(), 2);
    QVERIFY2(criticals[0].startsWith(QStringLiteral(
                     "queryServiceConfig failed to query the service tarvo - 1117: ")),
             qPrintable(criticals[0]));
    QVERIFY2(criticals[1].startsWith(QStringLiteral(
                     "openSCM: insufficient user rights to open SCM on server local_pc: ")),
             qPrintable(criticals[1]));
    platform::standin::removeService(L"tarvo");
}

// lastError is empty both for a genuine file and for a valid signature from the wrong publisher,
// so a rejected publisher shows only in verify returning false. The publisher must match exactly:
// changed case or one extra character fails.
void TestMachine::signature_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("verified");
    QTest::addColumn<QString>("lastError");
    QTest::newRow("genuine") << "genuine" << true << "";
    QTest::newRow("unsigned") << "unsigned" << false << "WinVerifyTrust returned: -2146762496";
    QTest::newRow("tampered") << "tampered" << false << "WinVerifyTrust returned: -2146869232";
    QTest::newRow("other publisher") << "other" << false << "";
    QTest::newRow("publisher in other case") << "case" << false << "";
    QTest::newRow("publisher with a trailing character") << "longer" << false << "";
}

void TestMachine::signature()
{
    QFETCH(QString, kind);
    QFETCH(bool, verified);
    QFETCH(QString, lastError);

    // Each row writes 4096 bytes to its own file and then signs it according to kind. The unsigned
    // row leaves the file as written.
    const QString path = dir.filePath(kind + QStringLiteral(".exe"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'M'));
    }
    const std::string p = path.toStdString();
    if (kind == QLatin1String("genuine"))
        QVERIFY(platform::standin::signFile(p, kPublisher, "1.0.0.0"));
    else if (kind == QLatin1String("tampered")) {
        QVERIFY(platform::standin::signFile(p, kPublisher, "1.0.0.0"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Overwriting one byte after signing breaks the signature while the signer stays
        // kPublisher.
        file.seek(10);
        file.write("X");
    } else if (kind == QLatin1String("other"))
        QVERIFY(platform::standin::signFile(p, "Other Publisher Ltd", "1.0.0.0"));
    else if (kind == QLatin1String("case"))
        QVERIFY(platform::standin::signFile(
                p, QString::fromStdString(kPublisher).toUpper().toStdString(), "1.0.0.0"));
    else if (kind == QLatin1String("longer"))
        QVERIFY(platform::standin::signFile(p, kPublisher + "s", "1.0.0.0"));

    ExecutableSignature signature;
    QCOMPARE(signature.verify(path), verified);
    QCOMPARE(signature.lastError(), lastError);

    // The same through a handle that keeps the file from being replaced meanwhile.
    platform::Processes* processes = platform::current().processes;
    // The file is held open for exclusive reading while verify works through that handle, and the
    // result and error must match the check by path alone.
    platform::Handle held = platform::kInvalidHandle;
    QCOMPARE(processes->openFileExclusiveRead(QDir::toNativeSeparators(path).toStdWString(), held),
             0u);
    ExecutableSignature again;
    QCOMPARE(again.verify(path, held), verified);
    QCOMPARE(again.lastError(), lastError);
    processes->closeHandle(held);
}

// An unsigned file yields no ProductVersion. After signing with a version, it reads back exactly,
// including a suffix such as -dev. An unknown field or a missing file gives an empty string.
void TestMachine::fileVersion()
{
    const QString path = dir.filePath(QStringLiteral("versioned.exe"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, 'M'));
    }
    QCOMPARE(tarvo::fileVersionString(path, QStringLiteral("ProductVersion")), QString());
    QVERIFY(platform::standin::signFile(path.toStdString(), kPublisher, "2.0.1-dev"));
    QCOMPARE(tarvo::fileVersionString(path, QStringLiteral("ProductVersion")),
             QStringLiteral("2.0.1-dev"));
    QCOMPARE(tarvo::fileVersionString(path, QStringLiteral("NoSuchField")), QString());
    QCOMPARE(tarvo::fileVersionString(dir.filePath(QStringLiteral("missing.exe")),
                                      QStringLiteral("ProductVersion")),
             QString());
}

// Native mode counts as configured only when the configured-DNS-servers key has a subkey that can
// be read. Values alone do not count, and without rights the answer is false.
void TestMachine::nativeMode_data()
{
    QTest::addColumn<bool>("subKey");
    QTest::addColumn<bool>("admin");
    QTest::addColumn<bool>("configured");
    QTest::newRow("values, no subkey") << false << true << false;
    QTest::newRow("one subkey") << true << true << true;
    QTest::newRow("one subkey, no rights") << true << false << false;
}

void TestMachine::nativeMode()
{
    QFETCH(bool, subKey);
    QFETCH(bool, admin);
    QFETCH(bool, configured);

    // This check runs as administrator, so false here means the key is truly empty, not merely
    // unreadable.
    asAdmin([&] { QVERIFY(!isNativeModeConfigured()); }); // nothing there yet
    asAdmin([&] {
        putValue(platform::RegRoot::LocalMachine, kConfiguredDnsServersKey, L"server",
                 platform::reg::kSz, utf16(u"9.9.9.9"));
        if (subKey)
            putKey(kConfiguredDnsServersKey + L"\\{0F4F3C4E-1111-2222-3333-444455556666}");
    });
    LogCapture log;
    if (admin)
        asAdmin([&] { QCOMPARE(isNativeModeConfigured(), configured); });
    else
        QCOMPARE(isNativeModeConfigured(), configured);
    QCOMPARE(log.reported(), QStringList());

    asAdmin([&] {
        // The subkey goes first, because the removeKey rows show that a key which still has
        // subkeys cannot be removed.
        removeRegistryKey(kConfiguredDnsServersKey, L"{0F4F3C4E-1111-2222-3333-444455556666}");
        QVERIFY(removeRegistryKey(kBrevaneKey, kConfiguredDnsServers));
    });
}

void TestMachine::storedValues_data()
{
    QTest::addColumn<int>("layout"); // 0 no key, 1 key without values, 2 values, 3 odd strings
    QTest::addColumn<bool>("admin");
    QTest::addColumn<QString>("clientName");
    QTest::addColumn<QString>("resolverId");
    QTest::newRow("no key") << 0 << true << QString() << QString();
    QTest::newRow("key without the values") << 1 << true << QString() << QString();
    QTest::newRow("present") << 2 << true << QStringLiteral("Office PC")
                             << QStringLiteral("abc123");
    QTest::newRow("present, no rights") << 2 << false << QString() << QString();
    // Layout 3 stores one string without its terminating zero and another with a zero inside. The
    // readers must return NoZero whole and stop at the first zero, which gives cut.
    QTest::newRow("without zero, embedded zero")
            << 3 << true << QStringLiteral("NoZero") << QStringLiteral("cut");
}

void TestMachine::storedValues()
{
    QFETCH(int, layout);
    QFETCH(bool, admin);
    QFETCH(QString, clientName);
    QFETCH(QString, resolverId);

    // Every layout from 1 up creates the key through its kNetworkInterfaceValue entry, so layout 1
    // has the key but neither of the values read below.
    asAdmin([&] {
        if (layout >= 1)
            putValue(platform::RegRoot::LocalMachine, kLastChangedInterfaceKey,
                     kNetworkInterfaceValue, platform::reg::kSz, utf16(u"Ethernet"));
        if (layout == 2) {
            putValue(platform::RegRoot::LocalMachine, kLastChangedInterfaceKey, L"clientName",
                     platform::reg::kSz, utf16(u"Office PC"));
            putValue(platform::RegRoot::LocalMachine, kLastChangedInterfaceKey, L"resolverId",
                     platform::reg::kSz, utf16(u"abc123"));
        } else if (layout == 3) {
            putValue(platform::RegRoot::LocalMachine, kLastChangedInterfaceKey, L"clientName",
                     platform::reg::kSz, utf16(u"NoZero", false));
            // Giving the length explicitly keeps the embedded zero and the junk after it; a plain
            // literal would stop at the zero.
            putValue(platform::RegRoot::LocalMachine, kLastChangedInterfaceKey, L"resolverId",
                     platform::reg::kSz, utf16(std::u16string(u"cut\0junk", 8)));
        }
    });
    LogCapture log;
    auto check = [&] {
        QCOMPARE(LegacyAppSupport::clientName(), clientName);
        QCOMPARE(LegacyAppSupport::resolverId(), resolverId);
    };
    // Without rights, both readers return empty strings and report nothing, just as for a missing
    // key.
    if (admin)
        asAdmin(check);
    else
        check();
    QCOMPARE(log.reported(), QStringList());
    asAdmin([&] { removeRegistryKey(kBrevaneKey, kLastChangedInterface); });
}

// A missing subkey counts as removed. A parent that cannot be opened also returns true but logs a
// critical message. A subkey that still has children fails, and its message ends in 5.
void TestMachine::removeKey_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("subKey");
    QTest::addColumn<bool>("admin");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing subkey") << "SOFTWARE\\Brevane"
                                    << "Nope" << true << true << QString();
    QTest::newRow("parent not openable")
            << "SOFTWARE\\Brevane\\Missing"
            << "x" << true << true
            << "removeRegistryKey failed to open key: \"SOFTWARE\\\\Brevane\\\\Missing\"";
    QTest::newRow("no rights") << "SOFTWARE\\Brevane"
                               << "ConfiguredDnsServers" << false << true
                               << "removeRegistryKey failed to open key: \"SOFTWARE\\\\Brevane\"";
    QTest::newRow("subkey with subkeys")
            << "SOFTWARE\\Brevane"
            << "ConfiguredDnsServers" << true << false
            << "removeRegistryKey failed to remove key: \"SOFTWARE\\\\Brevane\" 5";
    QTest::newRow("deepest first") << "SOFTWARE\\Brevane\\ConfiguredDnsServers"
                                   << "{guid}" << true << true << QString();
}

void TestMachine::removeKey()
{
    QFETCH(QString, parent);
    QFETCH(QString, subKey);
    QFETCH(bool, admin);
    QFETCH(bool, result);
    QFETCH(QString, message);

    // Rebuilt for every row, because the deepest-first row deletes the {guid} subkey.
    asAdmin([&] { putKey(kConfiguredDnsServersKey + L"\\{guid}"); });
    LogCapture log;
    auto run = [&] {
        QCOMPARE(removeRegistryKey(parent.toStdWString(), subKey.toStdWString()), result);
    };
    if (admin)
        asAdmin(run);
    else
        run();
    // The expected message, when there is one, must be the only report and must be logged as
    // critical.
    QCOMPARE(log.reported(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(log.texts(QtCriticalMsg), message.isEmpty() ? QStringList() : QStringList{message});

    // Only the deepest-first row removes {guid}; every other row must leave it in place. The
    // teardown below removes both keys either way.
    const bool gone = QTest::currentDataTag() == QLatin1String("deepest first");
    asAdmin([&] {
        QCOMPARE(enumerateRegistrySubKeys(kConfiguredDnsServersKey).empty(), gone);
        removeRegistryKey(kConfiguredDnsServersKey, L"{guid}");
        removeRegistryKey(kBrevaneKey, kConfiguredDnsServers);
    });
}

// Exercises the create, enumerate, set and get helpers together. It then tests their failure paths
// with a too-small buffer and without rights, and finally checks that a failing read still closes
// its key.
void TestMachine::registryHelpers()
{
    LogCapture log;
    asAdmin([&] {
        // Missing parents are created; an existing key is fine too.
        QVERIFY(createRegistryIfNotExists(kLastChangedInterfaceIpv4Key + L"\\9.9.9.9"));
        QVERIFY(createRegistryIfNotExists(kLastChangedInterfaceIpv4Key + L"\\1.1.1.1"));
        QVERIFY(createRegistryIfNotExists(kLastChangedInterfaceIpv4Key));
        QCOMPARE(enumerateRegistrySubKeys(kLastChangedInterfaceIpv4Key),
                 (std::vector<std::wstring>{L"1.1.1.1", L"9.9.9.9"}));
        QVERIFY(enumerateRegistrySubKeys(kLastChangedInterfaceIpv6Key).empty());

        // Every byte of the QWORD is different, so a truncated or reordered read would show. On
        // return, size holds the stored byte count.
        const uint64_t flags = 0x1122334455667788ull;
        QVERIFY(setRegistryKeyValue(kLastChangedInterfaceIpv4Key + L"\\9.9.9.9", kDohFlagsValue,
                                    platform::reg::kQword, reinterpret_cast<const uint8_t*>(&flags),
                                    8));
        uint64_t read = 0;
        uint32_t size = 8;
        QVERIFY(getRegistryKeyValue(kLastChangedInterfaceIpv4Key + L"\\9.9.9.9", kDohFlagsValue,
                                    reinterpret_cast<uint8_t*>(&read), &size));
        QCOMPARE(read, flags);
        QCOMPARE(size, 8u);
    });
    QCOMPARE(log.reported(), QStringList());

    // Too small a buffer: the value counts as not found.
    asAdmin([&] {
        putValue(platform::RegRoot::LocalMachine, kLastChangedInterfaceKey, kNetworkInterfaceValue,
                 platform::reg::kSz, utf16(u"Ethernet 2"));
        // "Ethernet 2" with its zero is 22 bytes, far more than the 4-byte buffer, so the read
        // fails and is logged as not found.
        uint8_t buffer[4];
        uint32_t size = sizeof buffer;
        QVERIFY(!getRegistryKeyValue(kLastChangedInterfaceKey, kNetworkInterfaceValue, buffer,
                                     &size));
        QVERIFY(!getRegistryKeyValue(kLastChangedInterfaceKey + L"\\Missing", kPrimaryValue, buffer,
                                     &size));
        QVERIFY(!setRegistryKeyValue(kLastChangedInterfaceKey + L"\\Missing", kPrimaryValue,
                                     platform::reg::kDword, buffer, 4));
    });
    // Without rights nothing opens, so nothing is created.
    QVERIFY(!createRegistryIfNotExists(kBrevaneKey + L"\\Other"));
    // Outside asAdmin the ipv4 subkeys still exist but cannot be read, so enumeration comes back
    // empty.
    QVERIFY(enumerateRegistrySubKeys(kLastChangedInterfaceIpv4Key).empty());
    // Exactly four critical messages appear, in the order the failures happened; the first names
    // the value that did not fit.
    QCOMPARE(log.texts(QtCriticalMsg),
             (QStringList{"getRegistryKeyValue value \"networkInterface\" not found for key "
                          "\"SOFTWARE\\\\Brevane\\\\LastChangedInterface\"",
                          "getRegistryKeyValue failed to open key: "
                          "\"SOFTWARE\\\\Brevane\\\\LastChangedInterface\\\\Missing\"",
                          "setRegistryKeyValue failed to open key: "
                          "\"SOFTWARE\\\\Brevane\\\\LastChangedInterface\\\\Missing\"",
                          "createRegistryIfNotExists failed to create registry key: "
                          "\"SOFTWARE\\\\Brevane\\\\Other\""}));

    // The key is closed on the failing read as well.
    GrowingValueRegistry growing;
    platform::Platform fakes;
    fakes.registry = &growing;
    {
        // Installs the fake registry for this block only; openKeys is checked after the block
        // ends.
        ScopedPlatform scope(fakes);
        asAdmin([&] {
            uint8_t buffer[16];
            uint32_t size = sizeof buffer;
            QVERIFY(!getRegistryKeyValue(kLastChangedInterfaceKey, kNetworkInterfaceValue, buffer,
                                         &size));
        });
    }
    // Every key the failing read opened has been closed again.
    QCOMPARE(growing.openKeys, 0);

    asAdmin([&] {
        // Children are removed before their parents, since a key with subkeys cannot be removed.
        for (const std::wstring& name : enumerateRegistrySubKeys(kLastChangedInterfaceIpv4Key))
            QVERIFY(removeRegistryKey(kLastChangedInterfaceIpv4Key, name));
        QVERIFY(removeRegistryKey(kLastChangedInterfaceKey, L"ipv4"));
        QVERIFY(removeRegistryKey(kBrevaneKey, kLastChangedInterface));
    });
}

QTEST_GUILESS_MAIN(TestMachine)
#include "tst_machine.moc"
