// Where a text could name something once decoded leniently, however often: the test by which
// the masking of logged answers hides text that Qt's JSON reader refuses.
#pragma once

#include <QStringView>

namespace tarvo {

// The first position of `text` from which lenient decoding (\X read as X, \uXXXX as its
// character), applied any number of times, could spell `name` (ASCII, in any letter case);
// -1 if it cannot. It may find spellings that no decoding makes, never miss one.
qsizetype firstLenientSpelling(QStringView text, QStringView name);

} // namespace tarvo
