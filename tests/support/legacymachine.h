// A stand-in machine on which an earlier version configured DNS in native mode: its network
// adapters, Windows' per-interface DNS keys, the earlier version's saved keys, and the system
// folder's netsh.exe and ipconfig.exe (only with the stand-in backend, that is not on Windows).
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace tarvo::testsupport {

// A machine with administrator rights for this process, an empty registry, no adapters, no
// knobs and an empty journal, with the network tools in its system folder.
bool resetLegacyMachine();

// Puts the stand-in netsh.exe and ipconfig.exe into the machine's system folder.
bool installNetworkTools();

// One adapter as the machine reports it.
struct Adapter
{
    QString friendlyName = QStringLiteral("Ethernet");
    QString guid = QStringLiteral("{4D36E972-E325-11CE-BFC1-08002BE10318}");
    uint32_t ifIndex = 7;
    uint32_t ipv6IfIndex = 7;
    bool connector = true;
    std::optional<uint32_t> routeMetric = 25;
    QStringList unicast {QStringLiteral("192.0.2.10"), QStringLiteral("2001:db8::10")};
    QStringList dnsServers {QStringLiteral("192.0.2.1"), QStringLiteral("2001:db8::1")};
};
// Replaces the machine's adapters; each gets its TCP/IP and TCP/IPv6 interfaces keys.
void putAdapters(const QList<Adapter>& adapters);

// The "NameServer" value of an adapter's interfaces key for a family (0 IPv4, 1 IPv6): its
// text up to the first zero, or no value when it is missing. Writing creates the key.
std::optional<QString> nameServer(const QString& guid, int family);
void putNameServer(const QString& guid, int family, const QString& text);
void removeInterfacesKey(const QString& guid, int family);
// The same value as raw bytes (for values without a terminating zero).
void putNameServerBytes(const QString& guid, int family, const QByteArray& bytes);

// The earlier version's keys: the interface it changed (and the key that marks native mode).
void putSavedInterface(const QString& friendlyName);
void putSavedInterfaceBytes(const QByteArray& utf16Bytes);
void putAutomaticDns(int family, uint32_t value);
// A saved server of a family; no DoH flags value when `dohFlags` has none.
void putSavedServer(int family, const QString& address, bool primary,
                    std::optional<uint64_t> dohFlags);
// Native mode is recognised, or something of the saved configuration is left.
bool savedConfigurationLeft();

// Windows' DoH setting of a server on an interface (family 0 "Doh", 1 "Doh6").
std::optional<uint64_t> dohFlags(const QString& guid, int family, const QString& server);
void putDohFlags(const QString& guid, int family, const QString& server, uint64_t flags);
// A further value under a server's DoH key, which only deleting the key takes away.
void putDohMarker(const QString& guid, int family, const QString& server);
bool hasDohMarker(const QString& guid, int family, const QString& server);

// The argument lists of the stand-in tools' runs, each as "[arg] [arg]...".
QStringList netshRuns();
QStringList ipconfigRuns();

} // namespace tarvo::testsupport
