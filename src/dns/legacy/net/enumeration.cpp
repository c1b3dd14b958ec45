/*
 * Builds the adapter records for one IP family from three IP Helper queries: the adapter
 * addresses, the interface table for connector presence, and the IPv4 route table for metrics.
 * networkInterfaces calls the other two once per call and joins their results on the interface
 * index, then turns each address into text with addressText. Every failure goes to the caller's
 * report callback as a finished message and yields an empty result, so an empty vector can mean
 * either no adapters or a failed query.
 */
#include "enumeration.h"

namespace LegacyAppSupport::net {

namespace {

// Starting capacity in bytes for the adapter query; the single retry below relies on the first
// call writing the needed size back into `size`.
constexpr uint32_t kFirstBufferSize = 14336;
constexpr uint32_t kAddressTextCapacity = 256;

bool hasAddress(const std::vector<platform::SocketAddress>& list)
{
    // An empty list, or a first entry without address bytes, counts as no address; only the first
    // entry is looked at.
    return !list.empty() && !list.front().bytes.empty();
}

} // namespace

std::vector<NetworkInterface> networkInterfaces(int family, const Report& report)
{
    platform::IpHelper* ip = platform::current().ipHelper;
    std::vector<platform::AdapterAddresses> adapters;
    uint32_t size = kFirstBufferSize;
    // Only one retry, with the size from the first call; if the second call also overflows, that
    // result is reported below as a failure.
    uint32_t result = ip->adaptersAddresses(family, size, adapters);
    if (result == platform::err::kBufferOverflow)
        result = ip->adaptersAddresses(family, size, adapters);
    if (result != platform::err::kSuccess) {
        if (result == platform::err::kNoData)
            report("getNetworkInterfaces - GetAdaptersAddresses returned no addresses for the "
                   "requested parameters");
        else
            report("getNetworkInterfaces - GetAdaptersAddresses failed " + std::to_string(result));
        return {};
    }

    const std::set<uint32_t> physical = physicalInterfaces(report);
    const std::map<uint32_t, uint32_t> metrics = interfaceMetrics(report);
    std::vector<NetworkInterface> out;
    for (const platform::AdapterAddresses& a : adapters) {
        // IPv6 records are keyed by the adapter's IPv6 interface index and IPv4 records by its
        // IPv4 index; the physical set and the metrics map use these same indexes.
        const uint32_t index = family == 1 ? a.ipv6IfIndex : a.ifIndex;
        const auto metric = metrics.find(index);
        // An adapter is kept only with a connector and a metric; because the metrics come from the
        // IPv4 route table, an IPv6 adapter without an IPv4 route row is dropped too.
        if (!physical.count(index) || metric == metrics.end())
            continue;
        if (!hasAddress(a.unicast) && !hasAddress(a.anycast) && !hasAddress(a.multicast))
            continue;
        NetworkInterface record;
        record.index = index;
        record.friendlyName = a.friendlyName;
        record.metric = int32_t(metric->second);
        record.adapterName = a.adapterName;
        if (hasAddress(a.unicast))
            record.addresses.push_back(addressText(a.unicast.front(), report));
        // Only the requested family's DNS vector is filled from the adapter's DNS server list; the
        // other family's vector stays empty.
        auto& dns = family == 1 ? record.ipv6DnsServers : record.ipv4DnsServers;
        for (const platform::SocketAddress& server : a.dnsServers)
            dns.push_back(addressText(server, report));
        out.push_back(std::move(record));
    }
    return out;
}

std::set<uint32_t> physicalInterfaces(const Report& report)
{
    std::vector<platform::InterfaceRow> rows;
    const uint32_t result = platform::current().ipHelper->ifTable2(rows);
    if (result != platform::err::kSuccess) {
        report("getPhysicalNetworkInterfaces GetIfTable2 returned with error: " +
               std::to_string(result));
        return {};
    }
    std::set<uint32_t> out;
    for (const platform::InterfaceRow& row : rows) {
        if (row.connectorPresent)
            out.insert(row.interfaceIndex);
    }
    return out;
}

std::map<uint32_t, uint32_t> interfaceMetrics(const Report& report)
{
    platform::IpHelper* ip = platform::current().ipHelper;
    std::vector<platform::ForwardRow> rows;
    uint32_t size = 0;
    // The first call with size 0 must fail with kInsufficientBuffer and set the needed size; any
    // other result, success included, is treated as an error.
    uint32_t result = ip->ipForwardTable(size, rows);
    if (result != platform::err::kInsufficientBuffer) {
        report("getInterfacesMetrics initial GetIpForwardTable returned with error: " +
               std::to_string(result));
        return {};
    }
    result = ip->ipForwardTable(size, rows);
    if (result != platform::err::kSuccess) {
        report("getInterfacesMetrics GetIpForwardTable returned with error: " +
               std::to_string(result));
        return {};
    }
    std::map<uint32_t, uint32_t> out;
    // When an interface has several IPv4 routes, the metric of the last row in table order wins.
    for (const platform::ForwardRow& row : rows)
        out[row.ifIndex] = row.metric1;
    return out;
}

std::wstring addressText(const platform::SocketAddress& address, const Report& report)
{
    std::wstring text;
    const uint32_t result =
        platform::current().ipHelper->addressToString(address, kAddressTextCapacity, text);
    if (result == platform::err::kSuccess)
        return text;
    if (result != 0)
        report("socketAddrToString - WSAAddressToString failed: " + std::to_string(result));
    return {};
}

} // namespace LegacyAppSupport::net
