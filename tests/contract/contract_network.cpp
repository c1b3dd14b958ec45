// The machine's network as the legacy restore reads it (adapters, interface and route tables),
// and the system folder's tools that it runs.
#include "support.h"

#include <algorithm>
#include <set>

namespace contract {
namespace {

using platform::AdapterAddresses;
using platform::WaitResult;
namespace err = platform::err;

class Network : public ::testing::Test
{
protected:
    // Each case first has the fixture prepare the network, and a failure there ends the case
    // before its body.
    void SetUp() override { ASSERT_TRUE(fixture().prepareNetwork()); }

    // GetAdaptersAddresses asked first without a buffer, then with the size it named.
    static uint32_t adapters(int family, std::vector<AdapterAddresses>& out)
    {
        uint32_t size = 0;
        const uint32_t first = os().ipHelper->adaptersAddresses(family, size, out);
        // Success or any error other than kBufferOverflow is returned as it is. Otherwise the
        // second call is made with the size the first call wrote.
        if (first != err::kBufferOverflow)
            return first;
        EXPECT_GT(size, 0u);
        return os().ipHelper->adaptersAddresses(family, size, out);
    }

    static std::wstring text(const platform::SocketAddress& address)
    {
        std::wstring t;
        // A failed conversion is recorded, but the case goes on with whatever text came back.
        EXPECT_EQ(os().ipHelper->addressToString(address, 256, t), 0u);
        return t;
    }
};

TEST_F(Network, Ipv4AdaptersNeedTheSizeTheyName)
{
    std::vector<AdapterAddresses> list;
    uint32_t size = 0;
    // Family 0 is the IPv4 request here. A first call with size zero must fail with
    // kBufferOverflow, name a size, and return no entries.
    ASSERT_EQ(os().ipHelper->adaptersAddresses(0, size, list), err::kBufferOverflow);
    ASSERT_GT(size, 0u);
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(os().ipHelper->adaptersAddresses(0, size, list), 0u);
    ASSERT_FALSE(list.empty());

    bool loopback = false;
    for (const AdapterAddresses& a : list) {
        EXPECT_FALSE(a.friendlyName.empty());
        ASSERT_FALSE(a.adapterName.empty());
        // The adapter name is a braced identifier, so its first character must be '{'.
        EXPECT_EQ(a.adapterName.front(), '{') << a.adapterName;
        EXPECT_NE(a.ifIndex, 0u);
        for (const auto& u : a.unicast) {
            ASSERT_EQ(u.bytes.size(), 16u); // sockaddr_in
            loopback = loopback || text(u) == L"127.0.0.1";
        }
        for (const auto& d : a.dnsServers)
            EXPECT_EQ(d.bytes.size(), 16u);
    }
    // At least one adapter must carry 127.0.0.1.
    EXPECT_TRUE(loopback);
}

TEST_F(Network, LoopbackLacksAConnectorAWiredAdapterHasOne)
{
    std::vector<AdapterAddresses> list;
    ASSERT_EQ(adapters(0, list), 0u);
    std::vector<platform::InterfaceRow> rows;
    ASSERT_EQ(os().ipHelper->ifTable2(rows), 0u);
    // all collects every index in the interface table, and connected collects only the indexes
    // that have a connector.
    std::set<uint32_t> all, connected;
    for (const auto& r : rows) {
        all.insert(r.interfaceIndex);
        if (r.connectorPresent)
            connected.insert(r.interfaceIndex);
    }
    bool wired = false;
    for (const AdapterAddresses& a : list) {
        // Every IPv4 adapter must be present in the interface table by its index.
        ASSERT_EQ(all.count(a.ifIndex), 1u) << a.adapterName;
        const bool isLoopback = std::any_of(a.unicast.begin(), a.unicast.end(),
                                            [](const auto& u) { return text(u) == L"127.0.0.1"; });
        if (isLoopback) {
            EXPECT_EQ(connected.count(a.ifIndex), 0u);
        }
        // At least one adapter must have a connector.
        wired = wired || connected.count(a.ifIndex) == 1;
    }
    EXPECT_TRUE(wired) << "no adapter with a connector";
}

TEST_F(Network, RouteTableNeedsTheSizeItNamesAndCoversAnAdapter)
{
    std::vector<platform::ForwardRow> routes;
    uint32_t size = 0;
    // The route table reports kInsufficientBuffer, not the kBufferOverflow that the adapter query
    // uses, so each caller checks its own code.
    ASSERT_EQ(os().ipHelper->ipForwardTable(size, routes), err::kInsufficientBuffer);
    ASSERT_GT(size, 0u);
    ASSERT_EQ(os().ipHelper->ipForwardTable(size, routes), 0u);
    ASSERT_FALSE(routes.empty());

    std::vector<AdapterAddresses> list;
    ASSERT_EQ(adapters(0, list), 0u);
    std::set<uint32_t> routed;
    for (const auto& r : routes)
        routed.insert(r.ifIndex);
    // At least one route must go through an interface that an IPv4 adapter lists.
    EXPECT_TRUE(std::any_of(list.begin(), list.end(),
                            [&](const AdapterAddresses& a) { return routed.count(a.ifIndex); }));
}

TEST_F(Network, Ipv6AdaptersListIpv6Addresses)
{
    if (fixture().isWine())
        GTEST_SKIP() << "Wine fails GetAdaptersAddresses for AF_INET6 (9852, no DNS servers)";
    std::vector<AdapterAddresses> list;
    // Family 1 is the IPv6 request here, so each unicast address is a 28-byte sockaddr_in6.
    ASSERT_EQ(adapters(1, list), 0u);
    ASSERT_FALSE(list.empty());
    for (const AdapterAddresses& a : list) {
        for (const auto& u : a.unicast)
            EXPECT_EQ(u.bytes.size(), 28u); // sockaddr_in6
    }
}

// Windows numbers an interface once for both families; the legacy enumeration looks IPv6
// indexes up in tables keyed by that number.
TEST_F(Network, AdaptersShareTheirIndexAcrossFamilies)
{
    if (fixture().isWine())
        GTEST_SKIP() << "Wine reports Ipv6IfIndex 0 for every adapter";
    std::vector<AdapterAddresses> list;
    ASSERT_EQ(adapters(0, list), 0u);
    for (const AdapterAddresses& a : list)
        EXPECT_EQ(a.ipv6IfIndex, a.ifIndex) << a.adapterName;
}

TEST_F(Network, SystemFolderHoldsTheNetworkTools)
{
    std::wstring dir;
    uint32_t lastError = 0;
    const uint32_t length = os().processes->systemDirectory(260, dir, lastError);
    ASSERT_GT(length, 0u);
    // The length must be non-zero and below the 260-character buffer offered, so the path fitted.
    ASSERT_LT(length, 260u);
    // Both separators are tried so the check holds whether the folder's path is joined with a
    // backslash or a forward slash.
    for (const wchar_t* tool : {L"netsh.exe", L"ipconfig.exe"})
        EXPECT_TRUE(std::filesystem::is_regular_file(fsPath(dir + L"\\" + tool)) ||
                    std::filesystem::is_regular_file(fsPath(dir + L"/" + tool)))
            << utf8(tool);
}

// A program started without a window: a short wait times out and leaves it running; once the
// case lets it end, the next wait sees it end. It runs until then, so no pause of the case can
// end it before the short wait.
TEST(Processes, CreateProcessWaitTimesOutThenEnds)
{
    HelperRelease helper;
    // The quoted program path is repeated as the first word of the command line, followed by the
    // parameters from the helper's release object.
    const std::wstring cmd = quoteArg(fixture().helperProgram()) + L" " + helper.parameters();
    platform::Handle process = platform::kNullHandle;
    ASSERT_EQ(os().processes->createProcess(fixture().helperProgram(), cmd, process), 0u);
    // A 10 ms wait must time out because the helper cannot end before release.
    EXPECT_EQ(os().processes->wait(process, 10), WaitResult::Timeout);
    uint32_t code = 0;
    EXPECT_EQ(os().processes->exitCode(process, code), 0u);
    EXPECT_EQ(code, 259u); // STILL_ACTIVE
    helper.release();
    // After release the process has up to 60 seconds to end, and its exit code must then be 0.
    EXPECT_EQ(os().processes->wait(process, 60000), WaitResult::Signalled);
    EXPECT_EQ(os().processes->exitCode(process, code), 0u);
    EXPECT_EQ(code, 0u);
    os().processes->closeHandle(process);
}

TEST(Processes, CreateProcessOfAMissingProgramIs2)
{
    const std::wstring missing = inScratch(uniqueName(L"missing") + L".exe");
    platform::Handle process = platform::kNullHandle;
    // Even with the program named first on the command line, a missing program gives kFileNotFound
    // and leaves the handle invalid.
    EXPECT_EQ(os().processes->createProcess(missing, quoteArg(missing) + L" x", process),
              err::kFileNotFound);
    EXPECT_FALSE(platform::isValid(process));
}

} // namespace
} // namespace contract
