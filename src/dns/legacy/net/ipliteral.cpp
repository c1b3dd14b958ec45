/*
 * Checks address literal syntax by hand, character by character, without converting anything.
 * ipv4Range validates a dotted quad inside a range of the text, which lets isIpv6Literal reuse it
 * for a trailing IPv4 part. isIpLiteral picks the checker for the family.
 */
#include "ipliteral.h"

namespace LegacyAppSupport {

namespace {

bool isDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

int hexValue(wchar_t c)
{
    if (isDigit(c))
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

bool ipv4Range(const std::wstring& text, size_t begin, size_t end)
{
    int parts = 0;
    size_t i = begin;
    while (true) {
        if (i == end || !isDigit(text[i]))
            return false;
        int value = 0;
        const size_t start = i;
        while (i < end && isDigit(text[i])) {
            if (i > start && text[start] == L'0')
                return false; // a leading zero
            value = value * 10 + (text[i] - L'0');
            // The bound is checked after each digit, so "999" fails at its third digit before the
            // value can grow any further.
            if (value > 255)
                return false;
            ++i;
        }
        ++parts;
        if (i == end)
            return parts == 4;
        if (text[i] != L'.' || parts == 4)
            return false;
        ++i;
    }
}

} // namespace

bool isIpv4Literal(const std::wstring& text)
{
    return ipv4Range(text, 0, text.size());
}

bool isIpv6Literal(const std::wstring& text)
{
    const size_t n = text.size();
    if (n < 2)
        return false;
    size_t i = 0;
    int groups = 0; // 16-bit groups written out
    bool compressed = false;
    if (text[0] == L':') {
        if (text[1] != L':')
            return false;
        compressed = true;
        i = 2;
        if (i == n)
            return true; // "::"
    }
    while (i < n) {
        // One group, or the dotted IPv4 tail.
        const size_t start = i;
        // At most five characters are scanned, so a run of five hex digits is caught by the digits
        // check below and is not read further.
        while (i < n && hexValue(text[i]) >= 0 && i - start < 5)
            ++i;
        if (i < n && text[i] == L'.') {
            if (groups > 6 || !ipv4Range(text, start, n))
                return false;
            groups += 2;
            i = n;
            break;
        }
        const size_t digits = i - start;
        if (digits == 0 || digits > 4)
            return false;
        if (++groups > 8)
            return false;
        if (i == n)
            break;
        if (text[i] != L':')
            return false;
        ++i;
        if (i < n && text[i] == L':') {
            if (compressed)
                return false;
            compressed = true;
            ++i;
            if (i == n)
                break;
        } else if (i == n) {
            return false; // a single trailing colon
        }
    }
    // A "::" must stand for at least one group, so at most seven groups may be written with it;
    // without it, exactly eight are needed.
    return compressed ? groups <= 7 : groups == 8;
}

bool isIpLiteral(const std::wstring& text, int family)
{
    return family == 1 ? isIpv6Literal(text) : isIpv4Literal(text);
}

} // namespace LegacyAppSupport
