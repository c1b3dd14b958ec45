#include "quoting.h"

namespace {

// The characters QChar::isSpace accepts: the C0 spaces, NEL, and the Unicode separators
// (Zs, Zl, Zp). Kept here so that this file needs no Qt.
bool isSpace(wchar_t c)
{
    switch (c) {
    case 0x0009:
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0020:
    case 0x0085:
    case 0x00A0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

bool needsQuotes(const std::wstring& argument)
{
    for (wchar_t c : argument) {
        if (c == L'"' || isSpace(c))
            return true;
    }
    return false;
}

} // namespace

std::wstring quoteArgumentW(const std::wstring& argument)
{
    if (argument.empty())
        return L"\"\"";
    if (!needsQuotes(argument))
        return argument;

    std::wstring quoted;
    quoted.reserve(argument.size() + 2);
    quoted += L'"';
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"') {
            // Each held backslash doubles, and one more escapes the quotation mark itself.
            quoted.append(backslashes * 2 + 1, L'\\');
        } else {
            quoted.append(backslashes, L'\\');
        }
        backslashes = 0;
        quoted += c;
    }
    // Backslashes before the closing quotation mark must not escape it.
    quoted.append(backslashes * 2, L'\\');
    quoted += L'"';
    return quoted;
}
