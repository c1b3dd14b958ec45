#include "apilog.h"

namespace tarvo {

QString apiBodyForLog(const QByteArray& body, qint64 answerBytes, bool sizeKnown)
{
    // The beginning alone is read as the text it is: an answer cut off there fails closed from
    // the first place that could name a PIN. Four bytes per character at most.
    constexpr qsizetype kReadBytes = 4 * kLoggedBodyChars;
    const QString masked = maskedApiBody(body.left(kReadBytes));
    const qint64 total = answerBytes >= 0 ? answerBytes : body.size();
    if (masked.size() <= kLoggedBodyChars && body.size() <= kReadBytes && total <= body.size() &&
        sizeKnown)
        return masked;
    qsizetype keep = qMin<qsizetype>(masked.size(), kLoggedBodyChars);
    if (keep > 0 && keep < masked.size() && masked.at(keep - 1).isHighSurrogate())
        --keep;
    const QString note = sizeKnown ? QStringLiteral(" \u2026 (cut, %1 bytes in all)")
                                   : QStringLiteral(" \u2026 (cut, more than %1 bytes in all)");
    return masked.left(keep) + note.arg(total);
}

} // namespace tarvo
