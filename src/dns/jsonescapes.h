// Small readers of JSON's escapes, shared by the masking of logged answers.
#pragma once

#include <QStringView>

namespace tarvo {

// `c` with an ASCII capital letter made small; JSON names differ in letter case only there.
inline char16_t foldedAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

inline int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// The value of the four hex digits at `at`, or -1.
inline int hexValue(QStringView t, qsizetype at)
{
    if (at < 0 || at + 4 > t.size())
        return -1;
    int value = 0;
    for (qsizetype k = at; k < at + 4; ++k) {
        const int digit = hexDigit(t.at(k).unicode());
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace tarvo
