// OS version and address texts.
#include "support.h"

namespace contract {
namespace {

TEST(OsInfo, VersionIsSane)
{
    platform::OsVersionInfo info;
    ASSERT_TRUE(os().os->rtlGetVersion(info));
    // The case asks only for a major version of 6 or above, a non-zero build, and a product type
    // from 1 to 3.
    EXPECT_GE(info.major, 6u);
    EXPECT_GT(info.build, 0u);
    EXPECT_GE(info.productType, 1u);
    EXPECT_LE(info.productType, 3u);
}

platform::SocketAddress ipv4(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint16_t port)
{
    platform::SocketAddress s;
    // Lays out a 16-byte IPv4 socket address: the family in the first byte, the port in bytes 2
    // and 3 with the high byte first, then the four address bytes; the rest stays zero.
    s.bytes.assign(16, 0);
    s.bytes[0] = 2; // AF_INET
    s.bytes[2] = uint8_t(port >> 8);
    s.bytes[3] = uint8_t(port & 0xFF);
    s.bytes[4] = a;
    s.bytes[5] = b;
    s.bytes[6] = c;
    s.bytes[7] = d;
    return s;
}

TEST(IpHelper, AddressToString)
{
    std::wstring text;
    ASSERT_EQ(os().ipHelper->addressToString(ipv4(192, 0, 2, 53, 0), 64, text), 0u);
    EXPECT_EQ(text, L"192.0.2.53");
    ASSERT_EQ(os().ipHelper->addressToString(ipv4(127, 0, 0, 1, 853), 64, text), 0u);
    EXPECT_EQ(text, L"127.0.0.1:853");
    // Four characters are too few for the text, so the call must fail.
    EXPECT_NE(os().ipHelper->addressToString(ipv4(192, 0, 2, 53, 0), 4, text), 0u);

    platform::SocketAddress v6;
    // In the 28-byte IPv6 socket address the 16 address bytes start at offset 8, so setting bytes
    // 8 to 11 and byte 23 gives 2001:db8::1.
    v6.bytes.assign(28, 0);
    v6.bytes[0] = 23; // AF_INET6
    v6.bytes[8] = 0x20;
    v6.bytes[9] = 0x01;
    v6.bytes[10] = 0x0d;
    v6.bytes[11] = 0xb8;
    v6.bytes[23] = 1;
    ASSERT_EQ(os().ipHelper->addressToString(v6, 64, text), 0u);
    EXPECT_EQ(text, L"2001:db8::1");
}

} // namespace
} // namespace contract
