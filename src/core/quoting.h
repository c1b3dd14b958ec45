// Command-line quoting by the rules that CommandLineToArgvW and the C runtime use to split a
// Windows command line. Free of Qt, so the platform contract suite can build it too.
#pragma once

#include <string>

// Quotes one argument so that it comes back unchanged from the Windows command-line splitter.
// An argument without white space (the characters QChar::isSpace accepts) and without a
// quotation mark is returned as it is; the empty argument becomes "".
std::wstring quoteArgumentW(const std::wstring& argument);

namespace tarvo {
using ::quoteArgumentW;
} // namespace tarvo
