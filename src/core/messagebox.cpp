#include "utilities.h"

#include <platform/platform.h>

#include <cstdarg>

namespace tarvo {

namespace {
// The text is formatted into a buffer of this many wide characters, the zero included.
constexpr int kMessageCapacity = 1024;
} // namespace

int showErrorMessageBox(void* owner, const QString& title, unsigned type, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    QString text = QString::vasprintf(format, arguments);
    va_end(arguments);
    text.truncate(kMessageCapacity - 1);
    return platform::current().dialogs->messageBox(reinterpret_cast<platform::Handle>(owner),
                                                   text.toStdWString(), title.toStdWString(), type);
}

} // namespace tarvo
