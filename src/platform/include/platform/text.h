// Text helpers shared by the backends, the stand-in daemon and the layers above the seam:
// UTF-8/UTF-16 conversion and Windows command-line quoting, in standard C++ only.
#pragma once

#include <string>

namespace platform {

// Wide text (UTF-16 where wchar_t has 16 bits, UTF-32 otherwise) to UTF-8 and back. Unpaired
// surrogates and values above U+10FFFF become U+FFFD. In UTF-8, each maximal subsequence that
// is not well formed (an overlong form, an encoded surrogate, a value above U+10FFFF, a stray
// continuation byte, a sequence cut short) becomes one U+FFFD, as Unicode recommends.
std::string toUtf8(const std::wstring& text);
std::wstring fromUtf8(const std::string& text);

// Quotes one argument so that it comes back unchanged from the Windows command-line splitter
// (CommandLineToArgvW and the C runtime). An argument without white space (the characters
// QChar::isSpace accepts) and without a quotation mark is returned as it is; the empty argument
// becomes "".
std::wstring quoteArgument(const std::wstring& argument);
// The same quoting, always between quotation marks (for a place that must be quoted, such as a
// name on netsh's command line).
std::wstring quoteArgumentAlways(const std::wstring& argument);

} // namespace platform
