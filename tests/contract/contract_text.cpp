// UTF-8/UTF-16 conversion of the platform library, where wchar_t has 32 bits (here) and 16 bits
// (Windows): well-formed text round-trips, and every maximal ill-formed subsequence becomes one
// U+FFFD, as Unicode recommends.
#include "platform/text.h"
#include "support.h"

#include <iomanip>

namespace contract {
namespace {

// UTF-16 code units as this system's wide text: copied where wchar_t has 16 bits; paired
// surrogates combined (and lone ones kept as they are) where it has 32.
std::wstring wideOf(const std::u16string& units)
{
    std::wstring out;
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t c = units[i];
        // Only a high surrogate directly followed by a low one is combined. Anything else,
        // including a high surrogate at the end, is copied as a single unit.
        if (sizeof(wchar_t) == 4 && c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() &&
            units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            // For example, the pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (uint32_t(units[i + 1]) - 0xDC00);
            ++i;
        }
        out += wchar_t(c);
    }
    return out;
}

// Writes two hex digits and a blank per byte, so a failing row shows exactly which bytes differ.
std::string hex(const std::string& bytes)
{
    std::ostringstream out;
    for (unsigned char b : bytes)
        out << std::hex << std::setw(2) << std::setfill('0') << int(b) << ' ';
    return out.str();
}

// Wide units are printed without padding, since they may be 16 or 32 bits wide.
std::string hex(const std::wstring& units)
{
    std::ostringstream out;
    for (wchar_t c : units)
        out << std::hex << uint32_t(c) << ' ';
    return out.str();
}

struct FromUtf8Row
{
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

TEST(Text, FromUtf8ReplacesEachMaximalIllFormedSubsequence)
{
    // A lead whose next byte is outside its allowed range (E0 80, ED A0, F4 90) ends as a
    // subsequence on its own, and each byte after it is replaced separately. A lead that can never
    // start a sequence (C0, F5, FE) is replaced byte by byte. A valid prefix cut short, such as E2
    // 82 before an a, becomes a single U+FFFD.
    const std::u16string r = u"\uFFFD";
    const FromUtf8Row rows[] = {
        {"ASCII", "a/b", u"a/b"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         u"\u00E9\u20AC\U0001F600"},
        {"the edges of the ranges",
         "\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF",
         u"\u0080\u07FF\u0800\uD7FF\uE000\U0010FFFF"},
        {"overlong slash C0 AF", "\xC0\xAF", r + r},
        {"overlong C1 BF", "\xC1\xBF", r + r},
        {"overlong three bytes E0 80 AF", "\xE0\x80\xAF", r + r + r},
        {"overlong four bytes F0 80 80 AF", "\xF0\x80\x80\xAF", r + r + r + r},
        {"encoded high surrogate ED A0 80", "\xED\xA0\x80", r + r + r},
        {"encoded low surrogate ED BF BF", "\xED\xBF\xBF", r + r + r},
        {"above U+10FFFF F4 90 80 80", "\xF4\x90\x80\x80", r + r + r + r},
        {"lead byte F5", "\xF5\x80\x80\x80", r + r + r + r},
        {"lead bytes FE FF", "\xFE\xFF", r + r},
        {"stray continuation bytes",
         "a\x80\xBF"
         "b",
         u"a" + r + r + u"b"},
        {"two bytes cut by the end", "a\xC3", u"a" + r},
        {"three bytes cut by the end", "a\xE2\x82", u"a" + r},
        {"four bytes cut by the end", "a\xF0\x9F\x98", u"a" + r},
        {"cut by an ASCII byte",
         "\xE2\x82"
         "a",
         r + u"a"},
        {"cut by a new lead byte", "\xF0\x9F\xC3\xA9", r + u"\u00E9"},
        {"cut twice", "\xE2\x82\xE2\x82", r + r},
        {"zero byte inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const FromUtf8Row& row : rows) {
        // Names the row in every failure message, since one loop checks all rows.
        SCOPED_TRACE(row.name);
        // The UTF-16 expectation is turned into this system's wide text first, so the same table
        // serves both 16-bit and 32-bit wchar_t.
        const std::wstring expected = wideOf(row.utf16);
        const std::wstring got = platform::fromUtf8(row.utf8);
        EXPECT_EQ(got, expected) << hex(got) << "instead of " << hex(expected);
    }
}

struct ToUtf8Row
{
    const char* name;
    std::u16string utf16;
    std::string utf8;
};

TEST(Text, ToUtf8WritesNoSurrogateOrOutOfRangeValue)
{
    // These three bytes are U+FFFD in UTF-8, which the rows expect in place of each unpaired
    // surrogate.
    const std::string r = "\xEF\xBF\xBD";
    const ToUtf8Row rows[] = {
        {"ASCII", u"a/b", "a/b"},
        {"two, three and four bytes", u"\u00E9\u20AC\U0001F600",
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"highest value", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {"lone high surrogate",
         u"a\xD800"
         "b",
         "a" + r + "b"},
        {"lone low surrogate",
         u"a\xDC00"
         "b",
         "a" + r + "b"},
        {"high surrogate at the end", u"a\xDBFF", "a" + r},
        {"two high surrogates, then a pair", u"\xD800\xD83D\xDE00", r + "\xF0\x9F\x98\x80"},
        {"low before high", u"\xDE00\xD83D", r + r},
        {"zero inside", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
    };
    for (const ToUtf8Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Input goes through wideOf, so a lone surrogate stays a lone unit in 32-bit wide text as
        // well and reaches toUtf8 unchanged.
        const std::string got = platform::toUtf8(wideOf(row.utf16));
        EXPECT_EQ(got, row.utf8) << hex(got) << "instead of " << hex(row.utf8);
    }
    if (sizeof(wchar_t) == 4) {
        // Only 32-bit wide text can hold a value beyond Unicode.
        EXPECT_EQ(platform::toUtf8(std::wstring(1, wchar_t(0x110000))), r);
        EXPECT_EQ(platform::toUtf8(std::wstring(1, wchar_t(0x7FFFFFFF))), r);
    }
}

TEST(Text, WellFormedTextRoundTrips)
{
    std::u16string all;
    // Takes every seventh BMP value starting at 1 and skips the surrogate range; zero is left out.
    for (uint32_t c = 1; c < 0xD800; c += 7)
        all += char16_t(c);
    for (uint32_t c = 0xE000; c < 0x10000; c += 7)
        all += char16_t(c);
    // Samples supplementary values every 0x1FF and writes each as a surrogate pair, for example
    // 0x10000 as D800 DC00, which wideOf joins again where wchar_t has 32 bits.
    for (uint32_t c = 0x10000; c <= 0x10FFFF; c += 0x1FF) {
        all += char16_t(0xD800 + ((c - 0x10000) >> 10));
        all += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    const std::wstring wide = wideOf(all);
    EXPECT_EQ(platform::fromUtf8(platform::toUtf8(wide)), wide);
    // Well-formed input must yield no replacement character anywhere.
    EXPECT_EQ(platform::toUtf8(wide).find("\xEF\xBF\xBD"), std::string::npos);
}

} // namespace
} // namespace contract
