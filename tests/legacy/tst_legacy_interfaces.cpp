// The network-interface enumeration of the legacy support and the "NameServer" values it reads
// and writes, on the stand-in machine's adapters and registry.
#include "legacy/legacyappsupport.h"
#include "legacymachine.h"
#include "logcapture.h"
#include "standinmachine.h"
#include "testmain.h"

#include <QtTest>

using namespace LegacyAppSupport;
using namespace tarvo::testsupport;

namespace {

// Taken from a default Adapter, so it is the guid the standard adapter gets in putAdapters; the
// expected messages and the NameServer keys below are built from it.
const QString kGuid = Adapter().guid;

// Converts wide strings to a QStringList in the same order, so QCOMPARE can print both sides when
// they differ.
QStringList texts(const std::vector<std::wstring>& list)
{
    QStringList out;
    for (const auto& s : list)
        out << QString::fromStdWString(s);
    return out;
}

// Writes each UTF-16 code unit as its low byte, then its high byte, as the registry stores the
// value; "1" (0x0031) gives 0x31, 0x00. No terminating zero is added, so callers append one when
// they want it.
QByteArray utf16(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

} // namespace

// init runs before every slot, so adapters, NameServer values and knobs set by one test never
// reach the next.
class TestLegacyInterfaces : public QObject
{
    Q_OBJECT

private slots:
    // A failed reset fails the test at once, before any row runs on a half-reset machine.
    void init() { QVERIFY(resetLegacyMachine()); }

    void findByFriendlyName_data();
    void findByFriendlyName();
    void enumerationFailures_data();
    void enumerationFailures();
    void manyAdaptersNeedASecondCall();
    void dnsServersFromRegistry_data();
    void dnsServersFromRegistry();
    void writingNameServer();
    void unreadableAddress();
};

// Each row changes the standard adapter "Ethernet" (index 7, route metric 25, 192.0.2.10 and
// 2001:db8::10, servers 192.0.2.1 and 2001:db8::1) and looks a name up.
void TestLegacyInterfaces::findByFriendlyName_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("family");
    // When the column is "-" no value is written at all, which differs from writing an empty
    // value.
    QTest::addColumn<QString>("nameServer"); // the family's value; "-" for none
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("servers"); // the family's list in the record
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("message"); // a critical message, or empty for none

    // Only the "Ethernet" lookups use this text; the row with a different spelling builds its own
    // message.
    const QString notFound =
        QStringLiteral("getInterfaceByFriendlyName did not find the interface for \"Ethernet\"");
    // %1 is the adapter guid and %2 the family, 0 or 1; it is logged whenever a family's value
    // yields no servers.
    const QString noServers =
        QStringLiteral("getDnsServers DNS servers not found for guid \"%1\" and ipStack %2");
    QTest::newRow("IPv4, static servers")
        << ""
        << "Ethernet" << 0 << "198.51.100.53,198.51.100.54" << true
        << QStringList {"198.51.100.53", "198.51.100.54"} << false << "";
    QTest::newRow("IPv4, two servers separated by a blank")
        << ""
        << "Ethernet" << 0 << "198.51.100.53 198.51.100.54" << true
        << QStringList {"198.51.100.53", "198.51.100.54"} << false << "";
    // An empty value still finds the adapter: no servers, the automatic flag set, and the critical
    // message is logged anyway.
    QTest::newRow("IPv4, empty NameServer: automatic")
        << ""
        << "Ethernet" << 0 << "" << true << QStringList() << true << noServers.arg(kGuid).arg(0);
    QTest::newRow("IPv6, static server")
        << ""
        << "Ethernet" << 1 << "2001:db8::53" << true << QStringList {"2001:db8::53"} << false << "";
    // A value holding only ::1 counts as no servers, exactly like an empty one.
    QTest::newRow("IPv6, only ::1: automatic")
        << ""
        << "Ethernet" << 1 << "::1" << true << QStringList() << true << noServers.arg(kGuid).arg(1);
    QTest::newRow("no connector") << "no connector"
                                  << "Ethernet" << 0 << "198.51.100.53" << false << QStringList()
                                  << false << notFound;
    QTest::newRow("no IPv4 route")
        << "no route"
        << "Ethernet" << 0 << "198.51.100.53" << false << QStringList() << false << notFound;
    // An adapter without an IPv4 route is not found even when the IPv6 family is asked for.
    QTest::newRow("no IPv4 route, asked for IPv6")
        << "no route"
        << "Ethernet" << 1 << "2001:db8::53" << false << QStringList() << false << notFound;
    QTest::newRow("no address at all")
        << "no address"
        << "Ethernet" << 0 << "198.51.100.53" << false << QStringList() << false << notFound;
    // The name comparison is case-sensitive: "ethernet" misses "Ethernet".
    QTest::newRow("name differs in case")
        << ""
        << "ethernet" << 0 << "198.51.100.53" << false << QStringList() << false
        << QStringLiteral("getInterfaceByFriendlyName did not find the interface for \"ethernet\"");
    // The twin keeps the friendly name but has another guid and index 9; the lookup must return
    // the first, so index 7 is expected below.
    QTest::newRow("two adapters of that name: the first")
        << "twin"
        << "Ethernet" << 0 << "198.51.100.53" << true << QStringList {"198.51.100.53"} << false
        << "";
}

void TestLegacyInterfaces::findByFriendlyName()
{
    QFETCH(QString, change);
    QFETCH(QString, name);
    QFETCH(int, family);
    QFETCH(QString, nameServer);
    QFETCH(bool, found);
    QFETCH(QStringList, servers);
    QFETCH(bool, automatic);
    QFETCH(QString, message);

    // A default Adapter is the standard "Ethernet"; each row changes at most one field of it.
    Adapter a;
    if (change == QLatin1String("no connector"))
        a.connector = false;
    else if (change == QLatin1String("no route"))
        a.routeMetric.reset();
    else if (change == QLatin1String("no address"))
        a.unicast.clear();
    QList<Adapter> adapters {a};
    if (change == QLatin1String("twin")) {
        Adapter twin;
        twin.guid = QStringLiteral("{00000000-0000-0000-0000-0000000000FF}");
        twin.ifIndex = twin.ipv6IfIndex = 9;
        adapters << twin;
    }
    putAdapters(adapters);
    // The value is written under the first adapter's guid and only for the family asked for.
    if (nameServer != QLatin1String("-"))
        putNameServer(a.guid, family, nameServer);

    LogCapture log;
    const NetworkInterface n = getInterfaceByFriendlyName(name.toStdWString(), family);
    // Each row expects either no critical message or exactly the one given.
    QCOMPARE(log.texts(QtCriticalMsg), message.isEmpty() ? QStringList() : QStringList {message});
    // A miss returns a default record: index 0xFFFFFFFF, metric -1, empty names and addresses,
    // both automatic flags off.
    if (!found) {
        QVERIFY(n.friendlyName.empty());
        QCOMPARE(n.index, 0xFFFFFFFFu);
        QCOMPARE(n.metric, -1);
        QVERIFY(n.adapterName.empty());
        QVERIFY(n.addresses.empty());
        QVERIFY(!n.ipv4AutomaticDns && !n.ipv6AutomaticDns);
        return;
    }
    QCOMPARE(QString::fromStdWString(n.friendlyName), a.friendlyName);
    QCOMPARE(n.index, 7u);
    QCOMPARE(n.metric, 25);
    QCOMPARE(QString::fromStdString(n.adapterName), a.guid);
    QCOMPARE(texts(n.addresses), QStringList {a.unicast.at(family)});
    QCOMPARE(texts(family == 0 ? n.ipv4DnsServers : n.ipv6DnsServers), servers);
    QCOMPARE(family == 0 ? n.ipv4AutomaticDns : n.ipv6AutomaticDns, automatic);
    // The other family stays as the adapter list gave it: no servers, not automatic.
    QVERIFY((family == 0 ? n.ipv6DnsServers : n.ipv4DnsServers).empty());
    QVERIFY(!(family == 0 ? n.ipv6AutomaticDns : n.ipv4AutomaticDns));
}

void TestLegacyInterfaces::enumerationFailures_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QString>("message");
    QTest::newRow("GetAdaptersAddresses fails")
        << "iphelper.adapters.error"
        << "getNetworkInterfaces - GetAdaptersAddresses failed 5";
    QTest::newRow("no adapter at all")
        << ""
        << "getNetworkInterfaces - GetAdaptersAddresses returned no addresses for the "
           "requested parameters";
    QTest::newRow("GetIfTable2 fails")
        << "iphelper.iftable.error"
        << "getPhysicalNetworkInterfaces GetIfTable2 returned with error: 5";
    QTest::newRow("route table size query fails")
        << "iphelper.forward.error"
        << "getInterfacesMetrics initial GetIpForwardTable returned with error: 5";
    QTest::newRow("route table read fails")
        << "iphelper.forward.read.error"
        << "getInterfacesMetrics GetIpForwardTable returned with error: 5";
}

void TestLegacyInterfaces::enumerationFailures()
{
    QFETCH(QString, knob);
    QFETCH(QString, message);
    // An empty knob means an empty adapter list rather than a failing call.
    if (knob.isEmpty())
        putAdapters({});
    else {
        putAdapters({Adapter()});
        setKnob(knob, QStringLiteral("5"));
    }
    LogCapture log;
    // Every failure yields an empty list, never a partial one.
    QVERIFY(getNetworkInterfaces(0).empty());
    QCOMPARE(log.texts(QtCriticalMsg), QStringList {message});
}

// More adapters than the first buffer of 14336 bytes holds: the size Windows asks for is used.
void TestLegacyInterfaces::manyAdaptersNeedASecondCall()
{
    // Forty adapters with indexes 10 to 49 and route metrics falling from 100 to 61; the result
    // must keep the adapter order, not sort by metric.
    QList<Adapter> adapters;
    for (int i = 0; i < 40; ++i) {
        Adapter a;
        a.friendlyName = QStringLiteral("Ethernet %1").arg(i + 1);
        // The last guid group is i padded with zeros to 12 digits, so i = 5 gives
        // {00000000-0000-0000-0000-000000000005}.
        a.guid = QStringLiteral("{00000000-0000-0000-0000-%1}").arg(i, 12, 10, QLatin1Char('0'));
        a.ifIndex = a.ipv6IfIndex = uint32_t(10 + i);
        a.routeMetric = uint32_t(100 - i);
        adapters << a;
    }
    putAdapters(adapters);
    LogCapture log;
    const auto list = getNetworkInterfaces(0);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList());
    QCOMPARE(int(list.size()), 40);
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(QString::fromStdWString(list[size_t(i)].friendlyName), adapters[i].friendlyName);
        QCOMPARE(list[size_t(i)].metric, 100 - i);
        QCOMPARE(texts(list[size_t(i)].ipv4DnsServers), QStringList {"192.0.2.1"});
    }
}

void TestLegacyInterfaces::dnsServersFromRegistry_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QByteArray>("value"); // UTF-16 bytes as stored; "missing" for no value
    QTest::addColumn<QStringList>("servers");
    QTest::addColumn<QString>("message");

    // Appends one UTF-16 zero unit (two bytes) as the terminator of the stored string.
    auto z = [](const QString& s) { return utf16(s) + QByteArray(2, '\0'); };
    const QString none = QStringLiteral("getDnsServers DNS servers not found for guid \"%1\" and "
                                        "ipStack %2");
    QTest::newRow("two IPv4, comma")
        << 0 << z("192.0.2.1,192.0.2.2") << QStringList {"192.0.2.1", "192.0.2.2"} << "";
    // A trailing comma does not add an empty entry.
    QTest::newRow("IPv4, trailing comma")
        << 0 << z("192.0.2.1,") << QStringList {"192.0.2.1"} << "";
    QTest::newRow("empty") << 0 << z("") << QStringList() << none.arg(kGuid).arg(0);
    QTest::newRow("IPv6 pair") << 1 << z("2001:db8::1,fe80::2")
                               << QStringList {"2001:db8::1", "fe80::2"} << "";
    // A value holding only ::1 gives an empty list and the same message as an empty value.
    QTest::newRow("IPv6 loopback") << 1 << z("::1") << QStringList() << none.arg(kGuid).arg(1);
    // A zero inside the value ends it, so the second server is never seen.
    QTest::newRow("zero inside") << 0 << z(QStringLiteral("192.0.2.1") + QChar(0) + "192.0.2.2")
                                 << QStringList {"192.0.2.1"} << "";
    // 2048 bytes without a terminating zero: exactly the buffer, nothing read past it.
    QByteArray full = utf16(QStringLiteral("1.2.3.4,").repeated(128));
    QTest::newRow("fills the buffer, no zero")
        << 0 << full << QStringList(128, QStringLiteral("1.2.3.4")) << "";
    // The extra "5" makes 2050 bytes: the read fails as a whole, no server is returned, and the
    // message names the interface key.
    QTest::newRow("larger than the buffer")
        << 0 << full + utf16(QStringLiteral("5")) << QStringList()
        << QStringLiteral("getDnsServers NameServer value not found for registry key "
                          "\"SYSTEM\\\\CurrentControlSet\\\\Services\\\\Tcpip\\\\Parameters\\\\"
                          "Interfaces\\\\%1\"")
               .arg(kGuid);
}

void TestLegacyInterfaces::dnsServersFromRegistry()
{
    QFETCH(int, family);
    QFETCH(QByteArray, value);
    QFETCH(QStringList, servers);
    QFETCH(QString, message);
    putAdapters({Adapter()});
    putNameServerBytes(kGuid, family, value);
    LogCapture log;
    QCOMPARE(texts(getDnsServers(kGuid.toStdString(), family)), servers);
    const QStringList critical = log.texts(QtCriticalMsg);
    // Only the last critical message is compared, so earlier ones are allowed.
    if (message.isEmpty())
        QCOMPARE(critical, QStringList());
    else
        QCOMPARE(critical.last(), message);
}

void TestLegacyInterfaces::writingNameServer()
{
    putAdapters({Adapter()});
    putNameServer(kGuid, 0, QStringLiteral("192.0.2.53"));
    LogCapture log;
    // An empty list writes an empty value rather than removing it; value_or("-") tells a missing
    // value apart from an empty one.
    QVERIFY(setDnsServersInRegistry(kGuid.toStdString(), 0, {}));
    QCOMPARE(nameServer(kGuid, 0).value_or("-"), QString());
    QVERIFY(setDnsServersInRegistry(kGuid.toStdString(), 1, {L"2001:db8::1", L"2001:db8::2"}));
    // A comma follows every server, the last one included.
    QCOMPARE(nameServer(kGuid, 1).value_or("-"), QStringLiteral("2001:db8::1,2001:db8::2,"));
    QCOMPARE(log.texts(), QStringList());

    // The interfaces key is not created.
    const std::string other = "{00000000-0000-0000-0000-00000000BEEF}";
    // For a guid without a key the write returns false, logs the key it failed to open and creates
    // nothing.
    QVERIFY(!setDnsServersInRegistry(other, 0, {}));
    QCOMPARE(log.texts(QtCriticalMsg),
             QStringList {QStringLiteral("setRegistryKeyValue failed to open key: "
                                         "\"SYSTEM\\\\CurrentControlSet\\\\Services\\\\Tcpip\\\\"
                                         "Parameters\\\\Interfaces\\\\%1\"")
                              .arg(QString::fromStdString(other))});
    QVERIFY(!nameServer(QString::fromStdString(other), 0).has_value());
}

void TestLegacyInterfaces::unreadableAddress()
{
    platform::SocketAddress odd;
    // Sixteen zero bytes give the address the length of an IPv4 socket address; only the family is
    // changed.
    odd.bytes.assign(16, 0);
    odd.bytes[0] = 99; // no address family Winsock knows
    LogCapture log;
    // An address Winsock cannot format yields an empty string, and the Winsock error code appears
    // in the logged message.
    QCOMPARE(socketAddrToString(odd), std::wstring());
    QCOMPARE(log.texts(QtCriticalMsg),
             QStringList {"socketAddrToString - WSAAddressToString failed: 10022"});
}

BREVANE_TEST_MAIN(TestLegacyInterfaces)
#include "tst_legacy_interfaces.moc"
