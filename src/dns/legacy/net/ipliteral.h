// Whether a text is an IP address literal, by the rules of inet_pton: IPv4 as four decimal
// numbers 0-255 without leading zeros; IPv6 as up to eight groups of one to four hexadecimal
// digits with at most one "::" and an optional dotted IPv4 tail; no zone, prefix or port.
#pragma once

#include <string>

namespace LegacyAppSupport {

bool isIpv4Literal(const std::wstring& text);
bool isIpv6Literal(const std::wstring& text);
// family 0: IPv4, 1: IPv6.
bool isIpLiteral(const std::wstring& text, int family);

} // namespace LegacyAppSupport
