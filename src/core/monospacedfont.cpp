/*
 * Builds a font of the given family and pixel size, hinted as monospace.
 */
#include "monospacedfont.h"

namespace tarvo {

QFont monospacedFont(const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace tarvo
