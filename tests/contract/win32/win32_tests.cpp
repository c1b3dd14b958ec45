// Checks of the win32 backend that the shared contract suite does not make: the copies it takes
// of Windows' linked lists and self-referencing blocks, on the machine's real network tables.
#include "fixture.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <wincrypt.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::AdapterAddresses;
using platform::Handle;

const platform::Platform& os()
{
    return platform::current();
}

// Two calls, the first with no buffer, as the legacy enumeration makes them.
uint32_t adapters(int family, std::vector<AdapterAddresses>& out)
{
    uint32_t size = 0;
    uint32_t rc = os().ipHelper->adaptersAddresses(family, size, out);
    if (rc != platform::err::kBufferOverflow)
        return rc;
    EXPECT_GT(size, 0u);
    return os().ipHelper->adaptersAddresses(family, size, out);
}

TEST(Win32IpHelper, AdapterListNamesTheLoopbackAddress)
{
    std::vector<AdapterAddresses> list;
    ASSERT_EQ(adapters(0, list), 0u);
    ASSERT_FALSE(list.empty());

    std::vector<std::wstring> unicast;
    for (const AdapterAddresses& a : list) {
        EXPECT_FALSE(a.adapterName.empty());
        EXPECT_FALSE(a.friendlyName.empty());
        for (const platform::SocketAddress& s : a.unicast) {
            // An IPv4 query lists sockaddr_in structures, copied by their own length.
            ASSERT_EQ(s.bytes.size(), 16u);
            EXPECT_EQ(s.bytes[0], 2u); // AF_INET
            std::wstring text;
            ASSERT_EQ(os().ipHelper->addressToString(s, 256, text), 0u);
            unicast.push_back(text);
        }
    }
    EXPECT_NE(std::find(unicast.begin(), unicast.end(), L"127.0.0.1"), unicast.end());
}

TEST(Win32IpHelper, ShortBufferReportsTheNeededSize)
{
    std::vector<AdapterAddresses> list;
    uint32_t size = 64;
    ASSERT_EQ(os().ipHelper->adaptersAddresses(0, size, list), platform::err::kBufferOverflow);
    EXPECT_GT(size, 64u);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(os().ipHelper->adaptersAddresses(0, size, list), 0u);
    EXPECT_FALSE(list.empty());
}

TEST(Win32IpHelper, Ipv6AdapterList)
{
    if (contract::fixture().isWine())
        GTEST_SKIP() << "Wine answers 9852 (no DNS servers) for an AF_INET6 query";
    std::vector<AdapterAddresses> list;
    ASSERT_EQ(adapters(1, list), 0u);
    EXPECT_FALSE(list.empty());
}

TEST(Win32IpHelper, TablesCoverTheAdapters)
{
    std::vector<AdapterAddresses> list;
    ASSERT_EQ(adapters(0, list), 0u);

    std::vector<platform::InterfaceRow> interfaces;
    ASSERT_EQ(os().ipHelper->ifTable2(interfaces), 0u);
    std::set<uint32_t> indexes;
    for (const auto& row : interfaces)
        indexes.insert(row.interfaceIndex);
    for (const AdapterAddresses& a : list)
        EXPECT_EQ(indexes.count(a.ifIndex), 1u) << a.adapterName;
    // The loopback interface has no connector; a machine with a network has one that has.
    EXPECT_TRUE(std::any_of(interfaces.begin(), interfaces.end(),
                            [](const platform::InterfaceRow& r) { return r.connectorPresent; }));

    std::vector<platform::ForwardRow> routes;
    uint32_t size = 0;
    ASSERT_EQ(os().ipHelper->ipForwardTable(size, routes), platform::err::kInsufficientBuffer);
    ASSERT_GT(size, 0u);
    ASSERT_EQ(os().ipHelper->ipForwardTable(size, routes), 0u);
    ASSERT_FALSE(routes.empty());
    for (const auto& route : routes)
        EXPECT_EQ(indexes.count(route.ifIndex), 1u) << route.ifIndex;
}

// The signer information that CryptMsgGetParam fills points into itself; the seam hands it over
// as bytes, which callers may copy before they look the certificate up. The daemon's file is
// held open with read sharing only meanwhile, as the signature check holds it.
TEST(Win32Trust, SignerInformationSurvivesACopy)
{
    const platform::Platform& p = os();
    const std::wstring path = contract::fixture().signedFile(contract::SignedKind::Publisher);
    Handle held = platform::kNullHandle;
    ASSERT_EQ(p.processes->openFileExclusiveRead(path, held), 0u);
    Handle store = platform::kNullHandle;
    Handle message = platform::kNullHandle;
    ASSERT_EQ(p.trust->queryEmbeddedSignature(path, store, message), 0u);
    uint32_t size = 0;
    ASSERT_EQ(p.trust->signerInfoSize(message, size), 0u);
    std::vector<uint8_t> copy;
    {
        std::vector<uint8_t> info(size);
        ASSERT_EQ(p.trust->signerInfo(message, info), 0u);
        copy = info;
        std::fill(info.begin(), info.end(), uint8_t(0xCD));
    }
    Handle certificate = platform::kNullHandle;
    ASSERT_EQ(p.trust->findSignerCertificate(store, copy, certificate), 0u);
    const uint32_t chars = p.trust->certNameString(certificate, nullptr, 0);
    std::vector<wchar_t> name(chars);
    EXPECT_EQ(p.trust->certNameString(certificate, name.data(), chars), chars);
    EXPECT_EQ(std::wstring(name.data()), contract::kPublisher);

    // A block cut short of the data its issuer and serial number refer to is refused instead of
    // being read past its end.
    ASSERT_GT(copy.size(), sizeof(CMSG_SIGNER_INFO));
    std::vector<uint8_t> cut(copy.begin(), copy.begin() + sizeof(CMSG_SIGNER_INFO));
    Handle none = platform::kNullHandle;
    EXPECT_NE(p.trust->findSignerCertificate(store, cut, none), 0u);
    EXPECT_EQ(none, platform::kNullHandle);

    p.trust->freeCertificate(certificate);
    p.trust->closeStore(store);
    p.trust->closeMessage(message);
    p.processes->closeHandle(held);
}

} // namespace
