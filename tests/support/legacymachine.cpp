/*
 * Prepares and inspects the registry and adapter list that the legacy DNS code reads. Small
 * helpers build the Tcpip/Tcpip6 interface key paths and the DoH key paths, write values under
 * LocalMachine (creating keys) and read them back as raw bytes. The exported functions use these
 * helpers to place adapters, NameServer values, saved-interface and saved-server keys, and DoH
 * flags. resetLegacyMachine must run first, since a write stops the test with qFatal unless the
 * admin knob is set. netshRuns and ipconfigRuns read the tools' calls back from the journal.
 */
#include "legacymachine.h"

#include "legacy/legacyappsupport.h"
#include "standinmachine.h"

#include "standin/control.h"

#include <platform/platform.h>

#include <QFile>

#include <cstring>
#include <vector>

namespace tarvo::testsupport {

namespace sb = platform::standin;

namespace {

// Every open and create below uses this one mask, so reads and writes go to the same registry
// view.
constexpr uint32_t kAccess = platform::reg::kAllAccess | platform::reg::kWow64_64Key;

std::wstring w(const QString& s)
{
    return s.toStdWString();
}

// Family 1 selects Tcpip6 and any other value Tcpip; for example guid "{X}" with family 0 gives
// SYSTEM\CurrentControlSet\Services\Tcpip\Parameters\Interfaces\{X}.
std::wstring interfacesKey(const QString& guid, int family)
{
    return std::wstring(L"SYSTEM\\CurrentControlSet\\Services\\") +
        (family == 1 ? L"Tcpip6" : L"Tcpip") + L"\\Parameters\\Interfaces\\" + w(guid);
}

// The guid is lowercased here, unlike in interfacesKey; family 1 picks Doh6 and any other value
// Doh, and the server address becomes the last path segment.
std::wstring dohKey(const QString& guid, int family, const QString& server)
{
    return LegacyAppSupport::kDnscacheInterfaceParametersKey + w(guid.toLower()) +
        L"\\DohInterfaceSettings\\" + (family == 1 ? L"Doh6\\" : L"Doh\\") + w(server);
}

// Low byte first, then high byte, then two zero bytes; "ab" becomes 61 00 62 00 00 00, six bytes,
// which is the form a string value stores.
QByteArray utf16z(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    bytes.append('\0');
    bytes.append('\0');
    return bytes;
}

// Writes a value, creating the key; the machine must let this process write (knob "admin").
void put(const std::wstring& key, const std::wstring& name, uint32_t type, const void* data,
         uint32_t size)
{
    platform::Registry* registry = platform::current().registry;
    platform::Handle handle = platform::kNullHandle;
    // A failed create ends the whole test run rather than letting a test go on against a registry
    // it could not set up.
    if (registry->createKey(platform::RegRoot::LocalMachine, key, kAccess, handle) != 0)
        qFatal("cannot create a machine key (is the \"admin\" knob set?)");
    // An empty name only creates (or opens) the key and writes no value; putAdapters and
    // putSavedInterfaceBytes rely on this.
    if (!name.empty())
        registry->setValue(handle, name, type, static_cast<const uint8_t*>(data), size);
    registry->closeKey(handle);
}

std::optional<QByteArray> get(const std::wstring& key, const std::wstring& name)
{
    platform::Registry* registry = platform::current().registry;
    platform::Handle handle = platform::kNullHandle;
    if (registry->openKey(platform::RegRoot::LocalMachine, key, kAccess, handle) != 0)
        return std::nullopt;
    uint32_t size = 0;
    std::optional<QByteArray> out;
    // The first query passes no buffer to learn the size; the second fills a buffer of that size,
    // and left() keeps only what it reports. A missing value, or a failing query, gives nullopt
    // even when the key exists.
    if (registry->queryValue(handle, name, nullptr, nullptr, &size) == 0) {
        QByteArray bytes(int(size), '\0');
        if (registry->queryValue(handle, name, nullptr, reinterpret_cast<uint8_t*>(bytes.data()),
                                 &size) == 0)
            out = bytes.left(int(size));
    }
    registry->closeKey(handle);
    return out;
}

bool keyExists(const std::wstring& key)
{
    platform::Registry* registry = platform::current().registry;
    platform::Handle handle = platform::kNullHandle;
    if (registry->openKey(platform::RegRoot::LocalMachine, key, kAccess, handle) != 0)
        return false;
    registry->closeKey(handle);
    return true;
}

// A journal line equal to the tool name yields an empty entry, and "netsh interface show" yields
// "interface show". Lines that only begin with the name, such as "netshx", are skipped.
QStringList runs(const QString& tool)
{
    QStringList out;
    for (const QString& line : journal(tool)) {
        if (line == tool)
            out << QString();
        else if (line.startsWith(tool + QLatin1Char(' ')))
            out << line.mid(tool.size() + 1);
    }
    return out;
}

} // namespace

bool resetLegacyMachine()
{
    // resetMachine clears the "admin" knob, so it must run before the knob is set again below.
    resetMachine();
    for (const char* key :
         {"iphelper.adapters.error", "iphelper.iftable.error", "iphelper.forward.error",
          "iphelper.forward.read.error", "sysdir.error"})
        sb::clearKnob(key);
    // Deleting these files under the root folder empties the registry and the adapter list.
    for (const char* file : {"/registry.txt", "/adapters.txt"})
        QFile::remove(QString::fromStdString(sb::rootDir()) + QLatin1String(file));
    sb::setKnob("admin", "1");
    return installNetworkTools();
}

// Splits the path at its last backslash: it opens the Interfaces parent and deletes the guid
// child. When the parent is missing, nothing happens.
void removeInterfacesKey(const QString& guid, int family)
{
    const std::wstring key = interfacesKey(guid, family);
    const size_t slash = key.rfind(L'\\');
    platform::Registry* registry = platform::current().registry;
    platform::Handle parent = platform::kNullHandle;
    if (registry->openKey(platform::RegRoot::LocalMachine, key.substr(0, slash), kAccess, parent) ==
        0) {
        registry->deleteKey(parent, key.substr(slash + 1));
        registry->closeKey(parent);
    }
}

bool installNetworkTools()
{
    return sb::installSystemProgram(STANDIN_NETSH, "netsh.exe") &&
        sb::installSystemProgram(STANDIN_IPCONFIG, "ipconfig.exe");
}

// Each adapter also gets empty Tcpip and Tcpip6 interface keys, so nameServer finds a key even
// before any value is written. setAdapters receives the whole list at once.
void putAdapters(const QList<Adapter>& adapters)
{
    std::vector<sb::AdapterEntry> entries;
    for (const Adapter& a : adapters) {
        sb::AdapterEntry e;
        e.ifIndex = a.ifIndex;
        e.ipv6IfIndex = a.ipv6IfIndex;
        e.adapterName = a.guid.toStdString();
        e.friendlyName = w(a.friendlyName);
        e.connectorPresent = a.connector;
        e.routeMetric = a.routeMetric;
        for (const QString& u : a.unicast)
            e.unicast.push_back(u.toStdString());
        for (const QString& d : a.dnsServers)
            e.dnsServers.push_back(d.toStdString());
        entries.push_back(std::move(e));
        put(interfacesKey(a.guid, 0), {}, 0, nullptr, 0);
        put(interfacesKey(a.guid, 1), {}, 0, nullptr, 0);
    }
    sb::setAdapters(entries);
}

std::optional<QString> nameServer(const QString& guid, int family)
{
    // No key or no NameServer value gives nullopt; otherwise registryText turns the stored bytes
    // into text.
    const auto bytes = get(interfacesKey(guid, family), L"NameServer");
    if (!bytes)
        return std::nullopt;
    return QString::fromStdWString(LegacyAppSupport::registryText(
        reinterpret_cast<const uint8_t*>(bytes->constData()), uint32_t(bytes->size())));
}

void putNameServer(const QString& guid, int family, const QString& text)
{
    putNameServerBytes(guid, family, utf16z(text));
}

void putNameServerBytes(const QString& guid, int family, const QByteArray& bytes)
{
    put(interfacesKey(guid, family), L"NameServer", platform::reg::kSz, bytes.constData(),
        uint32_t(bytes.size()));
}

void putSavedInterface(const QString& friendlyName)
{
    putSavedInterfaceBytes(utf16z(friendlyName));
}

void putSavedInterfaceBytes(const QByteArray& utf16Bytes)
{
    using namespace LegacyAppSupport;
    // Besides the interface value, creates one empty subkey under the configured-DNS-servers key,
    // so that key exists afterwards.
    put(kLastChangedInterfaceKey, kNetworkInterfaceValue, platform::reg::kSz,
        utf16Bytes.constData(), uint32_t(utf16Bytes.size()));
    put(kConfiguredDnsServersKey + L"\\{1B2D8C54-0000-4000-8000-0000000000AA}", {}, 0, nullptr, 0);
}

void putAutomaticDns(int family, uint32_t value)
{
    using namespace LegacyAppSupport;
    put(family == 1 ? kLastChangedInterfaceIpv6Key : kLastChangedInterfaceIpv4Key,
        kAutomaticDnsValue, platform::reg::kDword, &value, sizeof(value));
}

void putSavedServer(int family, const QString& address, bool primary, std::optional<uint64_t> flags)
{
    using namespace LegacyAppSupport;
    // One key per server address under the family's key; Primary is written as 1 or 0.
    const std::wstring key =
        (family == 1 ? kLastChangedInterfaceIpv6Key : kLastChangedInterfaceIpv4Key) + L"\\" +
        w(address);
    const uint32_t p = primary ? 1 : 0;
    put(key, kPrimaryValue, platform::reg::kDword, &p, sizeof(p));
    // The flags value is written only when given, so a test can leave it missing.
    if (flags)
        put(key, kDohFlagsValue, platform::reg::kQword, &*flags, sizeof(*flags));
}

bool savedConfigurationLeft()
{
    using namespace LegacyAppSupport;
    // True when any of the three saved keys still exists.
    return keyExists(kConfiguredDnsServersKey) || keyExists(kLastChangedInterfaceIpv4Key) ||
        keyExists(kLastChangedInterfaceIpv6Key);
}

std::optional<uint64_t> dohFlags(const QString& guid, int family, const QString& server)
{
    const auto bytes = get(dohKey(guid, family, server), LegacyAppSupport::kDohFlagsValue);
    // Only an exactly 8-byte value counts; its bytes are copied as they are into the integer, in
    // host byte order.
    if (!bytes || bytes->size() != 8)
        return std::nullopt;
    uint64_t value = 0;
    std::memcpy(&value, bytes->constData(), 8);
    return value;
}

void putDohFlags(const QString& guid, int family, const QString& server, uint64_t flags)
{
    put(dohKey(guid, family, server), LegacyAppSupport::kDohFlagsValue, platform::reg::kQword,
        &flags, sizeof(flags));
}

void putDohMarker(const QString& guid, int family, const QString& server)
{
    const uint32_t one = 1;
    // An extra value beside the flags; hasDohMarker finding it means the server's key was not
    // deleted.
    put(dohKey(guid, family, server), L"Marker", platform::reg::kDword, &one, sizeof(one));
}

bool hasDohMarker(const QString& guid, int family, const QString& server)
{
    return get(dohKey(guid, family, server), L"Marker").has_value();
}

QStringList netshRuns()
{
    return runs(QStringLiteral("netsh"));
}

QStringList ipconfigRuns()
{
    return runs(QStringLiteral("ipconfig"));
}

} // namespace tarvo::testsupport
