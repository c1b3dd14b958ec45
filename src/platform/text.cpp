#include "platform/text.h"

#include <cstdint>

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

constexpr uint32_t kReplacement = 0xFFFD;

bool needsQuotes(const std::wstring& argument)
{
    for (wchar_t c : argument) {
        if (c == L'"' || isSpace(c))
            return true;
    }
    return false;
}

} // namespace

namespace platform {

std::string toUtf8(const std::wstring& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = static_cast<uint32_t>(text[i]);
        if constexpr (sizeof(wchar_t) == 2) {
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
                uint32_t d = static_cast<uint32_t>(text[i + 1]);
                if (d >= 0xDC00 && d < 0xE000) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00);
                    ++i;
                }
            }
        }
        // What is left of a surrogate is unpaired; UTF-8 has no form for it.
        if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
            c = kReplacement;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::wstring fromUtf8(const std::string& text)
{
    std::wstring out;
    out.reserve(text.size());
    auto put = [&out](uint32_t c) {
        if constexpr (sizeof(wchar_t) == 2) {
            if (c >= 0x10000) {
                c -= 0x10000;
                out += wchar_t(0xD800 + (c >> 10));
                out += wchar_t(0xDC00 + (c & 0x3FF));
                return;
            }
        }
        out += wchar_t(c);
    };
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const uint8_t b = static_cast<uint8_t>(text[i]);
        if (b < 0x80) {
            put(b);
            ++i;
            continue;
        }
        // The well-formed sequences (Unicode's table 3-7): the lead byte fixes the length and
        // the range of the second byte, which is what rules out overlong forms, surrogates and
        // values above U+10FFFF; later bytes are plain continuation bytes.
        int extra = 0;
        uint8_t low = 0x80, high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            if (b == 0xE0)
                low = 0xA0;
            else if (b == 0xED)
                high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            if (b == 0xF0)
                low = 0x90;
            else if (b == 0xF4)
                high = 0x8F;
        } else {
            put(kReplacement);
            ++i;
            continue;
        }
        uint32_t c = b & (0x3F >> extra);
        size_t used = 1;
        for (; used <= size_t(extra) && i + used < n; ++used) {
            const uint8_t next = static_cast<uint8_t>(text[i + used]);
            if (next < low || next > high)
                break;
            c = (c << 6) | (next & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        // A sequence cut short, by a wrong byte or by the end, is one maximal invalid
        // subsequence: one replacement for it, and the byte that broke it starts anew.
        put(used == size_t(extra) + 1 ? c : kReplacement);
        i += used;
    }
    return out;
}

std::wstring quoteArgument(const std::wstring& argument)
{
    if (argument.empty())
        return L"\"\"";
    if (!needsQuotes(argument))
        return argument;
    return quoteArgumentAlways(argument);
}

std::wstring quoteArgumentAlways(const std::wstring& argument)
{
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

} // namespace platform
