// The font of the log viewer's text, chosen in one place so that the stand-in engine of the QML
// tests hands the interface the same font as the utility.
#pragma once

#include <QFont>
#include <QString>

namespace tarvo {

// `family` at `pixelSize`, falling back to the system's monospaced font where the family is
// missing; QML's font type cannot carry that hint.
QFont monospacedFont(const QString& family, int pixelSize);

} // namespace tarvo
