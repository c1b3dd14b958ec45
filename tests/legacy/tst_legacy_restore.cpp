// The restore of a native-mode configuration on the stand-in machine: its adapters and registry,
// and the system folder's netsh.exe and ipconfig.exe run as real processes.
#include "legacy/legacyappsupport.h"
#include "legacymachine.h"
#include "logcapture.h"
#include "standinmachine.h"
#include "testmain.h"

#include <QtTest>

using namespace LegacyAppSupport;
using namespace tarvo::testsupport;

namespace {

// The GUID of a default Adapter; every NameServer and DoH check uses it, and no scenario in
// restore() changes an adapter's guid, so it names the one adapter in every row.
const QString kGuid = Adapter().guid;
// What the earlier version had put on the interface.
const QString kChangedIpv4 = QStringLiteral("203.0.113.9");
// These two values are what a row expects to find when nothing is restored for that family; the
// "hostile first" row expects the IPv6 one to stay first, ahead of the added server.
const QString kChangedIpv6 = QStringLiteral("2001:db8::99");

QString setDns(const QString& family, const QString& name, const QString& server)
{
    return QStringLiteral("[interface] [%1] [set] [dns] [%2] [static] [%3]")
        .arg(family, name, server);
}

// The same form for a server added after the first; the index is fixed at 2, and no row expects a
// run for a third server.
QString addDns(const QString& family, const QString& name, const QString& server)
{
    return QStringLiteral("[interface] [%1] [add] [dns] [%2] [index=2] [%3]")
        .arg(family, name, server);
}

} // namespace

// Runs restoreDnsConfiguration on a prepared machine and compares its result, the netsh and
// ipconfig runs, the NameServer values, the removal of the saved keys and the log.
class TestLegacyRestore : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so every test begins with one default
    // adapter carrying the changed servers.
    void init()
    {
        // A failed reset fails the test before any of it runs.
        QVERIFY(resetLegacyMachine());
        putAdapters({Adapter()});
        // The second argument is the family: 0 for IPv4, 1 for IPv6, as the checks of ipv4After
        // and ipv6After show.
        putNameServer(kGuid, 0, kChangedIpv4);
        putNameServer(kGuid, 1, kChangedIpv6);
    }

    void restore_data();
    void restore();
    void dohFlagsComeBack();
    void secondRestoreOnlyRepeatsTheCleanUp();
};

// Each row sets up what the earlier version left (scenario) and states the outcome.
void TestLegacyRestore::restore_data()
{
    // A key that restore() matches to alter the adapter and the saved values; an unmatched key
    // gets the default setup.
    QTest::addColumn<QString>("scenario");
    // The value restoreDnsConfiguration must return.
    QTest::addColumn<bool>("result");
    // The netsh runs in order, in setDns and addDns form; an empty list means netsh was never
    // started.
    QTest::addColumn<QStringList>("netsh");
    QTest::addColumn<QString>("ipv4After"); // the interface's "NameServer" values afterwards
    QTest::addColumn<QString>("ipv6After");
    QTest::addColumn<bool>("cleanedUp"); // keys deleted and ipconfig run
    QTest::addColumn<QStringList>("messages"); // logged (any level), in this order

    const QString v4 = QStringLiteral("ipv4");
    const QString v6 = QStringLiteral("ipv6");
    const QString eth = QStringLiteral("Ethernet");
    // Every row whose saved name finds no usable adapter logs this, and none of those rows cleans
    // up, so the saved configuration stays for a later restore.
    const QString notLocated = QStringLiteral(
        "restoreDnsConfiguration network interface was not located. Nothing to restore or "
        "error occured.");

    // An empty saved name counts as nothing to restore: the result is true and the clean-up runs,
    // although an IPv4 server is saved for this row.
    QTest::newRow("no networkInterface value")
        << "no name" << true << QStringList() << kChangedIpv4 << kChangedIpv6 << true
        << QStringList {"restoreDnsConfiguration no network interface to restore."};
    // "Wi-Fi" matches no adapter, so the result is false and the saved keys are kept.
    QTest::newRow("interface missing")
        << "missing" << false << QStringList() << kChangedIpv4 << kChangedIpv6 << false
        << QStringList {"restoreDnsConfiguration found network interface to restore: "
                        "\"Wi-Fi\"",
                        notLocated};
    // The name matches here and in the next row, yet an adapter without a connector or without a
    // route metric is not located.
    QTest::newRow("interface without connector")
        << "no connector" << false << QStringList() << kChangedIpv4 << kChangedIpv6 << false
        << QStringList {notLocated};
    QTest::newRow("interface without IPv4 route")
        << "no route" << false << QStringList() << kChangedIpv4 << kChangedIpv6 << false
        << QStringList {notLocated};
    // The names are compared case-sensitively: "ETHERNET" does not find "Ethernet".
    QTest::newRow("name differs in case") << "case" << false << QStringList() << kChangedIpv4
                                          << kChangedIpv6 << false << QStringList {notLocated};
    // A saved name with no saved servers runs no netsh but still cleans up.
    QTest::newRow("nothing saved for either family")
        << "empty" << true << QStringList() << kChangedIpv4 << kChangedIpv6 << true
        << QStringList();
    // IPv4 is saved as automatic, so its saved server is skipped and no IPv4 netsh runs, yet its
    // NameServer is left present but empty (""), not absent ("-"). IPv6 is set and then added, and
    // ipconfig's exit code 0 is logged.
    QTest::newRow("automatic IPv4, IPv6 servers")
        << "auto4" << true
        << QStringList {setDns(v6, eth, "2001:db8::53"), addDns(v6, eth, "2001:db8::54")} << ""
        << "2001:db8::53,2001:db8::54" << true
        << QStringList {"execNetsh:", "execNetsh:", "execCmd exitCode 0 : output"};
    QTest::newRow("the primary server comes first")
        << "primary second" << true
        << QStringList {setDns(v4, eth, "192.0.2.2"), addDns(v4, eth, "192.0.2.1")}
        << "192.0.2.2,192.0.2.1" << kChangedIpv6 << true << QStringList();
    // Only two servers are run; the third is logged as not set and makes the result false, but the
    // clean-up still happens.
    QTest::newRow("three servers: the third is not set")
        << "three" << false
        << QStringList {setDns(v4, eth, "192.0.2.1"), addDns(v4, eth, "192.0.2.2")}
        << "192.0.2.1,192.0.2.2" << kChangedIpv6 << true
        << QStringList {"changeDnsServers DNS server \"192.0.2.3\" was not set"};
    // Once the IPv4 check fails, the saved IPv6 server is not run and the IPv6 value keeps its
    // changed content.
    QTest::newRow("IPv4 verification fails: no netsh for IPv6")
        << "three plus ipv6" << false
        << QStringList {setDns(v4, eth, "192.0.2.1"), addDns(v4, eth, "192.0.2.2")}
        << "192.0.2.1,192.0.2.2" << kChangedIpv6 << true
        << QStringList {"changeDnsServers DNS server \"192.0.2.3\" was not set"};
    // An adapter whose only unicast address is IPv6 is still located, and its IPv4 servers are
    // set.
    QTest::newRow("found for IPv6 only")
        << "ipv6 only" << true << QStringList {setDns(v4, eth, "192.0.2.1")} << "192.0.2.1"
        << kChangedIpv6 << true << QStringList();
    // The name reaches netsh as one argument, and the log shows it quoted on the command line;
    // %SYS% is replaced by the system directory in restore().
    QTest::newRow("name with blanks is one argument")
        << "blanks" << true << QStringList {setDns(v4, "Ethernet 2 (USB)", "192.0.2.1")}
        << "192.0.2.1" << kChangedIpv6 << true
        << QStringList {"execNetsh: \"%SYS%\\\\netsh.exe interface ipv4 set dns "
                        "\\\"Ethernet 2 (USB)\\\" static 192.0.2.1\""};
    // netsh splits its command line by the Windows rules: backslashes before the closing
    // quotation mark come doubled, or an odd number of them would escape it; others stay.
    QTest::newRow("name ending in one backslash")
        << "one backslash" << true << QStringList {setDns(v4, "Ethernet\\", "192.0.2.1")}
        << "192.0.2.1" << kChangedIpv6 << true
        << QStringList {"execNetsh: \"%SYS%\\\\netsh.exe interface ipv4 set dns "
                        "\\\"Ethernet\\\\\\\\\\\" static 192.0.2.1\""};
    // Two trailing backslashes go out as four before the closing quote, and netsh, splitting by
    // the Windows rules, gets the name with its two.
    QTest::newRow("name ending in two backslashes")
        << "two backslashes" << true << QStringList {setDns(v4, "Ethernet\\\\", "192.0.2.1")}
        << "192.0.2.1" << kChangedIpv6 << true << QStringList();
    // Three trailing backslashes become six, an even count, so the closing quotation mark is not
    // escaped.
    QTest::newRow("name ending in three backslashes")
        << "backslash times three" << true
        << QStringList {setDns(v4, "Ethernet\\\\\\", "192.0.2.1")} << "192.0.2.1" << kChangedIpv6
        << true << QStringList();
    // Only the trailing backslash is doubled: the single one and the pair inside the name stay as
    // they are, as the logged command line shows.
    QTest::newRow("backslashes inside the name stay single")
        << "inner backslashes" << true
        << QStringList {setDns(v4, "VPN\\Office \\\\ 2\\", "192.0.2.1"),
                        addDns(v4, "VPN\\Office \\\\ 2\\", "192.0.2.2")}
        << "192.0.2.1,192.0.2.2" << kChangedIpv6 << true
        << QStringList {"execNetsh: \"%SYS%\\\\netsh.exe interface ipv4 set dns "
                        "\\\"VPN\\\\Office \\\\\\\\ 2\\\\\\\\\\\" static 192.0.2.1\""};
    // The saved name is written as raw UTF-16 bytes with no terminating zero (see restore()) and
    // is still read as "Ethernet".
    QTest::newRow("saved name without terminating zero")
        << "no zero" << true << QStringList {setDns(v4, eth, "192.0.2.1")} << "192.0.2.1"
        << kChangedIpv6 << true << QStringList();
    // GetSystemDirectory fails with 1234, so the netsh path falls back to C:\Windows\System32,
    // where CreateProcess fails with 2. The server is not set and ipconfig fails to start, yet the
    // saved keys are removed.
    QTest::newRow("system directory unknown")
        << "no sysdir" << false << QStringList() << kChangedIpv4 << kChangedIpv6 << true
        << QStringList {"GetSystemDirectory failed 1234",
                        "execNetsh: \"C:\\\\Windows\\\\System32\\\\netsh.exe interface ipv4 "
                        "set dns \\\"Ethernet\\\" static 192.0.2.1\"",
                        "execNetsh CreateProcess failed 2",
                        "changeDnsServers DNS server \"192.0.2.1\" was not set",
                        "execCmd failed: QProcess::FailedToStart"};
    // A saved value that is no IP address is logged and never passed to netsh; the first server is
    // still set, but the result is false.
    QTest::newRow("hostile second server is not run")
        << "hostile second" << false << QStringList {setDns(v4, eth, "192.0.2.1")} << "192.0.2.1"
        << kChangedIpv6 << true
        << QStringList {"changeDnsServers skipped a saved DNS server that is no IP address: "
                        "\"192.0.2.9 & x\"",
                        "changeDnsServers DNS server \"192.0.2.9 & x\" was not set"};
    // The primary is skipped, so the remaining server is only added at index 2 with no set before
    // it, and the old IPv6 value stays first. "was not set" matches as part of the logged line.
    QTest::newRow("hostile primary server is not run")
        << "hostile first" << false << QStringList {addDns(v6, eth, "2001:db8::53")} << kChangedIpv4
        << "2001:db8::99,2001:db8::53" << true
        << QStringList {"changeDnsServers skipped a saved DNS server that is no IP address: "
                        "\"2001:db8::1 index=1\"",
                        "was not set"};
    // A friendly name holding a double quote is refused before any netsh runs, and nothing is
    // cleaned up.
    QTest::newRow("quote in the friendly name")
        << "quote" << false << QStringList() << kChangedIpv4 << kChangedIpv6 << false
        << QStringList {"restoreDnsConfiguration network interface name holds a double quote, "
                        "nothing restored:"};
}

void TestLegacyRestore::restore()
{
    // Fetches this row's columns from restore_data.
    QFETCH(QString, scenario);
    QFETCH(bool, result);
    QFETCH(QStringList, netsh);
    QFETCH(QString, ipv4After);
    QFETCH(QString, ipv6After);
    QFETCH(bool, cleanedUp);
    QFETCH(QStringList, messages);

    // Scenarios that rename the adapter also set savedName, so the saved name still matches it;
    // only "missing" and "case" make the two differ.
    Adapter a;
    QString savedName = a.friendlyName;
    if (scenario == QLatin1String("missing"))
        savedName = QStringLiteral("Wi-Fi");
    else if (scenario == QLatin1String("case"))
        savedName = QStringLiteral("ETHERNET");
    else if (scenario == QLatin1String("no connector"))
        a.connector = false;
    else if (scenario == QLatin1String("no route"))
        a.routeMetric.reset();
    else if (scenario == QLatin1String("ipv6 only"))
        a.unicast = QStringList {QStringLiteral("2001:db8::10")};
    else if (scenario == QLatin1String("blanks"))
        savedName = a.friendlyName = QStringLiteral("Ethernet 2 (USB)");
    else if (scenario == QLatin1String("one backslash"))
        savedName = a.friendlyName = QStringLiteral("Ethernet\\");
    else if (scenario == QLatin1String("two backslashes"))
        savedName = a.friendlyName = QStringLiteral("Ethernet\\\\");
    else if (scenario == QLatin1String("backslash times three"))
        savedName = a.friendlyName = QStringLiteral("Ethernet\\\\\\");
    else if (scenario == QLatin1String("inner backslashes"))
        savedName = a.friendlyName = QStringLiteral("VPN\\Office \\\\ 2\\");
    else if (scenario == QLatin1String("quote"))
        savedName = a.friendlyName = QStringLiteral("Ethernet\" static 192.0.2.66 \"");
    // Replaces the adapter from init with this row's version; the changed servers are then put on
    // it again, so every row starts from the same NameServer values.
    putAdapters({a});
    putNameServer(kGuid, 0, kChangedIpv4);
    putNameServer(kGuid, 1, kChangedIpv6);

    // The saved interface name: empty for "no name", raw bytes for "no zero", otherwise the
    // string.
    if (scenario == QLatin1String("no name")) {
        putSavedInterface(QString());
        putSavedServer(0, QStringLiteral("192.0.2.1"), true, 0);
    } else if (scenario == QLatin1String("no zero")) {
        QByteArray bytes;
        // Each character becomes its UTF-16 code unit, low byte first: 'E' (0x0045) gives 0x45,
        // 0x00. No zero pair is appended.
        for (QChar c : savedName) {
            bytes.append(char(c.unicode() & 0xFF));
            bytes.append(char(c.unicode() >> 8));
        }
        putSavedInterfaceBytes(bytes);
    } else {
        putSavedInterface(savedName);
    }

    // putSavedServer takes the family, the address, whether it is the primary and its DoH flags.
    if (scenario == QLatin1String("auto4")) {
        putAutomaticDns(0, 1);
        putSavedServer(0, QStringLiteral("192.0.2.1"), true, 0); // ignored
        putSavedServer(1, QStringLiteral("2001:db8::53"), true, 0);
        putSavedServer(1, QStringLiteral("2001:db8::54"), false, 0);
    } else if (scenario == QLatin1String("primary second")) {
        putSavedServer(0, QStringLiteral("192.0.2.1"), false, 0);
        putSavedServer(0, QStringLiteral("192.0.2.2"), true, 0);
    } else if (scenario.startsWith(QLatin1String("three"))) {
        putSavedServer(0, QStringLiteral("192.0.2.1"), true, 0);
        putSavedServer(0, QStringLiteral("192.0.2.2"), false, 0);
        putSavedServer(0, QStringLiteral("192.0.2.3"), false, 0);
        if (scenario.endsWith(QLatin1String("ipv6")))
            putSavedServer(1, QStringLiteral("2001:db8::53"), true, 0);
    } else if (scenario == QLatin1String("inner backslashes")) {
        putSavedServer(0, QStringLiteral("192.0.2.1"), true, 0);
        putSavedServer(0, QStringLiteral("192.0.2.2"), false, 0);
    } else if (scenario == QLatin1String("hostile second")) {
        putSavedServer(0, QStringLiteral("192.0.2.1"), true, 0);
        putSavedServer(0, QStringLiteral("192.0.2.9 & x"), false, 0);
    } else if (scenario == QLatin1String("hostile first")) {
        putSavedServer(1, QStringLiteral("2001:db8::1 index=1"), true, 0);
        putSavedServer(1, QStringLiteral("2001:db8::53"), false, 0);
    } else if (scenario == QLatin1String("no sysdir")) {
        setKnob(QStringLiteral("sysdir.error"), QStringLiteral("1234"));
        putSavedServer(0, QStringLiteral("192.0.2.1"), true, 0);
    } else if (scenario != QLatin1String("empty") && scenario != QLatin1String("no name")) {
        putSavedServer(0, QStringLiteral("192.0.2.1"), true, 0);
    }
    // Both must hold before the call, so their absence afterwards can only come from the restore's
    // clean-up.
    QVERIFY(savedConfigurationLeft());
    QVERIFY(isNativeModeConfigured());
    // Drops the runs journaled during setup, so netshRuns() and ipconfigRuns() hold only what the
    // restore did.
    clearJournal();

    LogCapture log;
    QCOMPARE(restoreDnsConfiguration(), result);

    QCOMPARE(netshRuns(), netsh);
    // value_or("-") tells an absent value from an empty one: "-" means no value at all, while ""
    // (the auto4 row) means a value that was emptied.
    QCOMPARE(nameServer(kGuid, 0).value_or("-"), ipv4After);
    QCOMPARE(nameServer(kGuid, 1).value_or("-"), ipv6After);
    QCOMPARE(savedConfigurationLeft(), !cleanedUp);
    QCOMPARE(isNativeModeConfigured(), !cleanedUp);
    // Without a system directory ipconfig cannot start, so no run is journaled even when the
    // clean-up happened.
    const bool ipconfigReachable = scenario != QLatin1String("no sysdir");
    QCOMPARE(ipconfigRuns(),
             cleanedUp && ipconfigReachable ? QStringList {"[/registerdns]"} : QStringList());
    // The saved lists go with the clean-up.
    QCOMPARE(LegacyAppSupport::enumerateRegistrySubKeys(kLastChangedInterfaceKey).empty(),
             cleanedUp);

    // The messages in their order, each as a part of a logged line.
    const QString sysdir = QString::fromStdWString(getSystemDirectory());
    // Each message must be part of some line at or after the line that matched the one before it;
    // other lines may come in between, and an empty list checks nothing.
    QStringList logged = log.texts();
    int from = 0;
    for (QString m : messages) {
        m.replace(QLatin1String("%SYS%"), sysdir);
        int at = from;
        while (at < logged.size() && !logged.at(at).contains(m))
            ++at;
        QVERIFY2(at < logged.size(),
                 qPrintable(QStringLiteral("not logged in order: %1\n%2")
                                .arg(m, logged.join(QLatin1Char('\n')))));
        // Starting after the matched line makes a repeated message need its own line: auto4's two
        // "execNetsh:" need two distinct lines.
        from = at + 1;
    }
}

// Windows' per-server DoH settings are cleared before the change and written back from what was
// saved; a server saved without flags gets 0. They come back for IPv6 also when the IPv4 change
// failed. A marker value beside the flags shows which keys were really deleted: the write-back
// brings only "DohFlags".
void TestLegacyRestore::dohFlagsComeBack()
{
    // "Ethernet" is the name of the default adapter put by init.
    putSavedInterface(QStringLiteral("Ethernet"));
    putSavedServer(0, QStringLiteral("192.0.2.1"), true, 3);
    // Saved without flags: the 5 put on its key below is replaced by 0.
    putSavedServer(0, QStringLiteral("192.0.2.2"), false, std::nullopt);
    putSavedServer(0, QStringLiteral("192.0.2.3"), false, 9); // the third: IPv4 fails
    putSavedServer(1, QStringLiteral("2001:db8::53"), true, 0x1122334455667788ull);
    putDohFlags(kGuid, 0, QStringLiteral("192.0.2.2"), 5);
    putDohFlags(kGuid, 0, QStringLiteral("198.51.100.1"), 6); // not ours: stays
    // The marker disappears only if the restore deletes this server's key.
    putDohMarker(kGuid, 0, QStringLiteral("192.0.2.1"));
    putDohMarker(kGuid, 0, QStringLiteral("198.51.100.1"));
    // IPv6 is not changed after the IPv4 failure, so its key is not cleared either.
    putDohMarker(kGuid, 1, QStringLiteral("2001:db8::53"));

    LogCapture log;
    // False because of the third IPv4 server; the flags are checked afterwards all the same.
    QVERIFY(!restoreDnsConfiguration());
    QVERIFY(!hasDohMarker(kGuid, 0, QStringLiteral("192.0.2.1")));
    QVERIFY(hasDohMarker(kGuid, 0, QStringLiteral("198.51.100.1")));
    QVERIFY(hasDohMarker(kGuid, 1, QStringLiteral("2001:db8::53")));
    // value_or(99) makes a flag that was never written back show as 99 instead of matching by
    // chance.
    QCOMPARE(dohFlags(kGuid, 0, QStringLiteral("192.0.2.1")).value_or(99), 3u);
    QCOMPARE(dohFlags(kGuid, 0, QStringLiteral("192.0.2.2")).value_or(99), 0u);
    QCOMPARE(dohFlags(kGuid, 0, QStringLiteral("192.0.2.3")).value_or(99), 9u);
    QCOMPARE(dohFlags(kGuid, 0, QStringLiteral("198.51.100.1")).value_or(99), 6u);
    // The full 64-bit flag value is written back unchanged.
    QCOMPARE(dohFlags(kGuid, 1, QStringLiteral("2001:db8::53")).value_or(99),
             0x1122334455667788ull);
    // A read of "DohFlags" on a key that has none is logged as critical, and the restore goes on.
    QVERIFY(log.contains(
        QtCriticalMsg, QStringLiteral("getRegistryKeyValue value \"DohFlags\" not found for key")));
    QVERIFY(log.contains(QtInfoMsg,
                         QStringLiteral("clearDohDnsCache DNS cache was successfully cleared for "
                                        "\"%1\"")
                             .arg(kGuid)));
    // Two runs: the IPv4 set and add; none for IPv6.
    QCOMPARE(netshRuns().size(), 2);
}

// The interface's name stays; with the saved lists gone a second restore changes nothing on it.
void TestLegacyRestore::secondRestoreOnlyRepeatsTheCleanUp()
{
    putSavedInterface(QStringLiteral("Ethernet"));
    putSavedServer(0, QStringLiteral("192.0.2.1"), true, 0);
    // The first restore sets the one saved server, one netsh run, and removes the saved lists.
    QVERIFY(restoreDnsConfiguration());
    QCOMPARE(netshRuns().size(), 1);
    clearJournal();
    // Nothing is saved any more, so no netsh runs, but the result is true and ipconfig runs again.
    QVERIFY(restoreDnsConfiguration());
    QCOMPARE(netshRuns(), QStringList());
    QCOMPARE(ipconfigRuns(), QStringList {"[/registerdns]"});
    QCOMPARE(nameServer(kGuid, 0).value_or("-"), QStringLiteral("192.0.2.1"));
}

BREVANE_TEST_MAIN(TestLegacyRestore)
#include "tst_legacy_restore.moc"
