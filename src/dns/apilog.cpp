#include "apilog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace tarvo {

namespace {

const QString kPinKey = QStringLiteral("deactivation_pin");
const QString kMask = QStringLiteral("****");

QJsonValue masked(const QJsonValue& value);

QJsonObject masked(QJsonObject object)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == kPinKey)
            it.value() = kMask;
        else if (it.value().isObject() || it.value().isArray())
            it.value() = masked(it.value());
    }
    return object;
}

QJsonArray masked(QJsonArray array)
{
    for (auto it = array.begin(); it != array.end(); ++it) {
        if ((*it).isObject() || (*it).isArray())
            *it = masked(QJsonValue(*it));
    }
    return array;
}

QJsonValue masked(const QJsonValue& value)
{
    if (value.isObject())
        return masked(value.toObject());
    if (value.isArray())
        return masked(value.toArray());
    return value;
}

// The end of the value that starts at `from` (a quoted text, a bracketed structure or a bare
// word); the text's end when it is cut off.
qsizetype valueEnd(const QString& text, qsizetype from)
{
    const qsizetype n = text.size();
    if (from >= n)
        return n;
    const QChar first = text.at(from);
    if (text.mid(from, 2) == QLatin1String("\\\"")) {
        const qsizetype close = text.indexOf(QLatin1String("\\\""), from + 2);
        return close < 0 ? n : close + 2;
    }
    if (first == QLatin1Char('"')) {
        for (qsizetype i = from + 1; i < n; ++i) {
            if (text.at(i) == QLatin1Char('\\'))
                ++i;
            else if (text.at(i) == QLatin1Char('"'))
                return i + 1;
        }
        return n;
    }
    if (first == QLatin1Char('{') || first == QLatin1Char('[')) {
        int depth = 0;
        bool inString = false;
        for (qsizetype i = from; i < n; ++i) {
            const QChar c = text.at(i);
            if (inString) {
                if (c == QLatin1Char('\\'))
                    ++i;
                else if (c == QLatin1Char('"'))
                    inString = false;
            } else if (c == QLatin1Char('"')) {
                inString = true;
            } else if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
                ++depth;
            } else if (c == QLatin1Char('}') || c == QLatin1Char(']')) {
                if (--depth == 0)
                    return i + 1;
            }
        }
        return n;
    }
    qsizetype i = from;
    while (i < n && !QStringLiteral(",}] \t\r\n\\").contains(text.at(i)))
        ++i;
    return i;
}

// Masks by scanning: every value after the key and a colon, in whatever form it stands.
QString maskedText(QString text)
{
    qsizetype at = 0;
    while ((at = text.indexOf(kPinKey, at)) >= 0) {
        qsizetype i = at + kPinKey.size();
        if (text.mid(i, 2) == QLatin1String("\\\""))
            i += 2;
        else if (i < text.size() && text.at(i) == QLatin1Char('"'))
            ++i;
        while (i < text.size() && text.at(i).isSpace())
            ++i;
        if (i >= text.size() || text.at(i) != QLatin1Char(':')) {
            at = i;
            continue;
        }
        ++i;
        while (i < text.size() && text.at(i).isSpace())
            ++i;
        const qsizetype end = valueEnd(text, i);
        const bool escaped = text.mid(i, 2) == QLatin1String("\\\"");
        const QString replacement =
            escaped ? QStringLiteral("\\\"****\\\"") : QStringLiteral("\"****\"");
        text.replace(i, end - i, replacement);
        at = i + replacement.size();
    }
    return text;
}

} // namespace

QString maskedApiBody(const QByteArray& body)
{
    const QString text = QString::fromUtf8(body);
    if (!text.contains(kPinKey))
        return text;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::NoError) {
        QJsonDocument result;
        if (document.isObject())
            result = QJsonDocument(masked(document.object()));
        else if (document.isArray())
            result = QJsonDocument(masked(document.array()));
        if (!result.isNull())
            return maskedText(QString::fromUtf8(result.toJson(QJsonDocument::Compact)));
    }

    // Not a JSON document, or a member hidden inside a string value.
    return maskedText(text);
}

} // namespace tarvo
