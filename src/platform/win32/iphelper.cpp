// Winsock 2 before windows.h (through backend.h), and before the IP Helper headers.
#include <winsock2.h>

#include <ws2tcpip.h>

#include <iphlpapi.h>
#include <netioapi.h>

#include "backend.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace platform::win32 {

namespace {
// Copies one SOCKET_ADDRESS as raw sockaddr bytes. A null pointer or a non-positive length still
// appends an entry, with empty bytes, so the output keeps one entry per list node.
void appendAddress(std::vector<SocketAddress>& out, const SOCKET_ADDRESS& address)
{
    SocketAddress copy;
    if (address.lpSockaddr && address.iSockaddrLength > 0) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(address.lpSockaddr);
        copy.bytes.assign(bytes, bytes + address.iSockaddrLength);
    }
    out.push_back(std::move(copy));
}

// Walks any IP Helper address list linked through Next and appends each node's Address; a null
// first appends nothing.
template<typename List> void copyAddresses(std::vector<SocketAddress>& out, const List* first)
{
    for (const List* a = first; a; a = a->Next)
        appendAddress(out, a->Address);
}

// Winsock needs WSAStartup once per process before WSAAddressToStringW; the reference it takes
// is held for the process's lifetime.
bool ensureWinsock()
{
    static std::once_flag once;
    static bool started = false;
    // call_once makes concurrent first callers wait for a single WSAStartup. Its outcome, success
    // or failure, is remembered and never retried.
    std::call_once(once, [] {
        WSADATA data {};
        started = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    });
    return started;
}
} // namespace

uint32_t Win32IpHelper::adaptersAddresses(int family, uint32_t& bufferSize,
                                          std::vector<AdapterAddresses>& adapters)
{
    // The adapter records hold pointers and 64-bit fields: the buffer must be 8-byte aligned.
    std::vector<uint64_t> buffer((size_t(bufferSize) + 7) / 8);
    // A bufferSize of 0 passes a null buffer, so the first call only learns the size. For example,
    // 0 gives ERROR_BUFFER_OVERFLOW and bufferSize becomes, say, 15000; the retry then allocates
    // (15000+7)/8 = 1875 words.
    auto* first = buffer.empty() ? nullptr : reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data());
    ULONG size = bufferSize;
    // Family 1 selects IPv6 and every other value selects IPv4.
    const ULONG rc = GetAdaptersAddresses(family == 1 ? AF_INET6 : AF_INET, GAA_FLAG_INCLUDE_PREFIX,
                                          nullptr, first, &size);
    if (rc == ERROR_BUFFER_OVERFLOW)
        bufferSize = size;
    // Any failure, including a too-small buffer, returns before adapters is touched.
    if (rc != ERROR_SUCCESS)
        return rc;
    adapters.clear();
    for (const IP_ADAPTER_ADDRESSES* a = first; a; a = a->Next) {
        AdapterAddresses out;
        out.ifIndex = a->IfIndex;
        out.ipv6IfIndex = a->Ipv6IfIndex;
        // Null names become empty strings.
        out.adapterName = a->AdapterName ? a->AdapterName : "";
        out.friendlyName = a->FriendlyName ? a->FriendlyName : L"";
        copyAddresses(out.unicast, a->FirstUnicastAddress);
        copyAddresses(out.anycast, a->FirstAnycastAddress);
        copyAddresses(out.multicast, a->FirstMulticastAddress);
        copyAddresses(out.dnsServers, a->FirstDnsServerAddress);
        // The address copies own their bytes, so nothing refers into buffer once it is freed on
        // return.
        adapters.push_back(std::move(out));
    }
    return ERROR_SUCCESS;
}

uint32_t Win32IpHelper::ifTable2(std::vector<InterfaceRow>& rows)
{
    // GetIfTable2 allocates the table itself, so there is no size negotiation; the table is freed
    // with FreeMibTable.
    PMIB_IF_TABLE2 table = nullptr;
    const DWORD rc = GetIfTable2(&table);
    if (rc != NO_ERROR)
        return rc;
    rows.clear();
    for (ULONG i = 0; i < table->NumEntries; ++i) {
        InterfaceRow row;
        row.interfaceIndex = table->Table[i].InterfaceIndex;
        row.connectorPresent = table->Table[i].InterfaceAndOperStatusFlags.ConnectorPresent != 0;
        rows.push_back(row);
    }
    FreeMibTable(table);
    return NO_ERROR;
}

uint32_t Win32IpHelper::ipForwardTable(uint32_t& size, std::vector<ForwardRow>& rows)
{
    // Same size protocol as adaptersAddresses, except that a short buffer is reported as
    // ERROR_INSUFFICIENT_BUFFER. FALSE asks for the table unsorted.
    std::vector<uint64_t> buffer((size_t(size) + 7) / 8);
    auto* table = buffer.empty() ? nullptr : reinterpret_cast<MIB_IPFORWARDTABLE*>(buffer.data());
    ULONG s = size;
    const DWORD rc = GetIpForwardTable(table, &s, FALSE);
    if (rc == ERROR_INSUFFICIENT_BUFFER)
        size = s;
    if (rc != NO_ERROR)
        return rc;
    rows.clear();
    for (DWORD i = 0; i < table->dwNumEntries; ++i) {
        ForwardRow row;
        row.ifIndex = table->table[i].dwForwardIfIndex;
        row.metric1 = table->table[i].dwForwardMetric1;
        rows.push_back(row);
    }
    return NO_ERROR;
}

uint32_t Win32IpHelper::addressToString(const SocketAddress& address, uint32_t capacityChars,
                                        std::wstring& text)
{
    if (!ensureWinsock())
        return static_cast<uint32_t>(WSAGetLastError());
    // Copy into storage aligned for a socket address.
    std::vector<uint64_t> storage((std::max(address.bytes.size(), sizeof(sockaddr_storage)) + 7) /
                                  8);
    if (!address.bytes.empty())
        std::memcpy(storage.data(), address.bytes.data(), address.bytes.size());
    // The extra slot keeps the text null-terminated, and chars tells WSAAddressToStringW how much
    // room there is.
    std::vector<wchar_t> buffer(capacityChars + 1, L'\0');
    DWORD chars = capacityChars;
    if (WSAAddressToStringW(reinterpret_cast<LPSOCKADDR>(storage.data()),
                            static_cast<DWORD>(address.bytes.size()), nullptr, buffer.data(),
                            &chars) != 0)
        return static_cast<uint32_t>(WSAGetLastError());
    // Assigning from the pointer stops at the first null.
    text.assign(buffer.data());
    return 0;
}

} // namespace platform::win32
