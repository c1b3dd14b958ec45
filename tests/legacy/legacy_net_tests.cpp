// The Qt-free part of the legacy support: which saved texts count as addresses, and (built for
// Windows) the adapter enumeration on the machine's own adapters.
#include "enumeration.h"
#include "ipliteral.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <arpa/inet.h>
#endif

#include <string>
#include <vector>

namespace {

using namespace LegacyAppSupport;

struct Literal
{
    const wchar_t* text;
    bool ipv4;
    bool ipv6;
};

// What inet_pton accepts for each family.
const Literal kLiterals[] = {
    {L"192.0.2.1", true, false},
    {L"0.0.0.0", true, false},
    {L"255.255.255.255", true, false},
    {L"256.1.1.1", false, false},
    {L"01.2.3.4", false, false},
    {L"1.2.3", false, false},
    {L"1.2.3.4.5", false, false},
    {L"1.2.3.", false, false},
    {L".1.2.3", false, false},
    {L"1..2.3", false, false},
    {L"1.2.3.4 ", false, false},
    {L" 1.2.3.4", false, false},
    {L"1.2.3.4,5.6.7.8", false, false},
    {L"0x1.2.3.4", false, false},
    {L"", false, false},
    {L"2001:db8::1", false, true},
    {L"::", false, true},
    {L"::1", false, true},
    {L"1::", false, true},
    {L"1:2:3:4:5:6:7:8", false, true},
    {L"1:2:3:4:5:6:7::", false, true},
    {L"::2:3:4:5:6:7:8", false, true},
    {L"1:2:3:4:5:6:7:8:9", false, false},
    {L"1:2:3:4:5:6:7", false, false},
    {L"1::2::3", false, false},
    {L":1::", false, false},
    {L"1:", false, false},
    {L"12345::", false, false},
    {L"::ffff:192.0.2.1", false, true},
    {L"1:2:3:4:5:6:1.2.3.4", false, true},
    {L"1:2:3:4:5:6:7:1.2.3.4", false, false},
    {L"::ffff:192.0.2", false, false},
    {L"::ffff:01.2.3.4", false, false},
    {L"fe80::1%12", false, false},
    {L"2001:db8::/64", false, false},
    {L"[2001:db8::1]", false, false},
    {L"2001:DB8::ABCD", false, true},
    {L"2001:db8::g", false, false},
    // Texts that would add arguments to a command line.
    {L"1.2.3.4 index=1", false, false},
    {L"1.2.3.4\" \"x", false, false},
    {L"::1 & calc", false, false},
    {L"1.2.3.4\t", false, false},
};

TEST(IpLiteral, AcceptsWhatInetPtonAccepts)
{
    for (const Literal& l : kLiterals) {
        EXPECT_EQ(isIpLiteral(l.text, 0), l.ipv4) << ::testing::PrintToString(std::wstring(l.text));
        EXPECT_EQ(isIpLiteral(l.text, 1), l.ipv6) << ::testing::PrintToString(std::wstring(l.text));
    }
}

#ifndef _WIN32
// The table itself agrees with this system's inet_pton.
TEST(IpLiteral, TableAgreesWithInetPton)
{
    for (const Literal& l : kLiterals) {
        const std::wstring w(l.text);
        const std::string text(w.begin(), w.end()); // the table is ASCII
        unsigned char buffer[16];
        EXPECT_EQ(inet_pton(AF_INET, text.c_str(), buffer) == 1, l.ipv4) << text;
        EXPECT_EQ(inet_pton(AF_INET6, text.c_str(), buffer) == 1, l.ipv6) << text;
    }
}
#endif

TEST(IpLiteral, CharactersBeyondAsciiAreNoDigits)
{
    // Full-width digits and Arabic-Indic digits look like numbers but are none.
    EXPECT_FALSE(isIpLiteral(L"\xFF11.2.3.4", 0));
    EXPECT_FALSE(isIpLiteral(L"1.2.3.\x0664", 0));
    EXPECT_FALSE(isIpLiteral(L"2001:db8::\xFF21", 1));
}

#ifdef _WIN32
// The enumeration on the machine's own adapters (under Wine: Wine's). Windows keeps only the
// adapters with a connector, so the loopback adapter never appears.
TEST(Enumeration, Ipv4AdaptersOfThisMachine)
{
    std::vector<std::string> reports;
    auto report = [&reports](const std::string& m) { reports.push_back(m); };
    const auto physical = net::physicalInterfaces(report);
    const auto metrics = net::interfaceMetrics(report);
    ASSERT_TRUE(reports.empty()) << reports.front();
    ASSERT_FALSE(physical.empty());
    ASSERT_FALSE(metrics.empty());

    const std::vector<NetworkInterface> list = net::networkInterfaces(0, report);
    ASSERT_TRUE(reports.empty()) << reports.front();
    ASSERT_FALSE(list.empty()) << "no adapter with a connector and an IPv4 route";
    for (const NetworkInterface& n : list) {
        EXPECT_EQ(physical.count(n.index), 1u);
        ASSERT_EQ(metrics.count(n.index), 1u);
        EXPECT_EQ(n.metric, int32_t(metrics.at(n.index)));
        EXPECT_FALSE(n.friendlyName.empty());
        ASSERT_FALSE(n.adapterName.empty());
        EXPECT_EQ(n.adapterName.front(), '{');
        EXPECT_EQ(n.adapterName.back(), '}');
        ASSERT_LE(n.addresses.size(), 1u);
        for (const std::wstring& a : n.addresses) {
            EXPECT_TRUE(isIpv4Literal(a));
            EXPECT_NE(a, L"127.0.0.1");
        }
        for (const std::wstring& s : n.ipv4DnsServers)
            EXPECT_TRUE(isIpv4Literal(s));
        EXPECT_TRUE(n.ipv6DnsServers.empty());
        EXPECT_FALSE(n.ipv4AutomaticDns);
        EXPECT_FALSE(n.ipv6AutomaticDns);
    }
}
#endif

} // namespace
