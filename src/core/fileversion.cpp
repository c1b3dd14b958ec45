/*
 * Reads one named string from a file's version resource: first its size, then the whole block,
 * then the translation table. Each entry of that table picks a language and code-page sub-block to
 * try. The first sub-block holding at least two bytes for the name wins, and any failure gives an
 * empty string.
 */
#include "utilities.h"

#include <platform/platform.h>

#include <QDir>

namespace tarvo {

namespace {

// Sub-block paths are formatted into a buffer of this many characters, the zero included.
constexpr int kSubBlockCapacity = 260;

// Assembled byte by byte: bytes 0x09, 0x04 give 0x0409 whatever the host order.
uint16_t littleEndian16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

} // namespace

QString fileVersionString(const QString& filePath, const QString& name)
{
    platform::FileVersion* versions = platform::current().fileVersion;
    const std::wstring path = QDir::toNativeSeparators(filePath).toStdWString();

    const uint32_t size = versions->infoSize(path);
    if (size == 0)
        return {};
    std::vector<uint8_t> block;
    if (!versions->info(path, size, block))
        return {};

    std::vector<uint8_t> translations;
    if (!versions->queryValue(block, L"\\VarFileInfo\\Translation", translations) ||
        translations.size() < 4)
        return {};

    // Four bytes per entry, language then code page; a trailing partial entry is skipped.
    for (std::size_t offset = 0; offset + 4 <= translations.size(); offset += 4) {
        const uint16_t language = littleEndian16(translations.data() + offset);
        const uint16_t codePage = littleEndian16(translations.data() + offset + 2);
        // Language 0x0409 with code page 0x04b0 gives "\StringFileInfo\040904b0\" plus the name,
        // cut to 259 characters.
        const QString subBlock =
            QString::asprintf("\\StringFileInfo\\%04x%04x\\", language, codePage)
                .append(name)
                .left(kSubBlockCapacity - 1);
        std::vector<uint8_t> value;
        if (versions->queryValue(block, subBlock.toStdWString(), value) && value.size() >= 2)
            return utf16Text(value);
    }
    return {};
}

} // namespace tarvo
