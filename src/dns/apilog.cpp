#include "apilog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>

namespace tarvo {

namespace {

const QString kPinKey = QStringLiteral("deactivation_pin");
const QString kMask = QStringLiteral("****");

QString maskedText(QString text);
QJsonValue masked(const QJsonValue& value);

// A key as JSON text may spell it: every character either as it is or as a \uXXXX escape, and
// inside a string value (JSON text within JSON) with its backslash escaped once more.
const QRegularExpression& pinKeyPattern()
{
    static const QRegularExpression pattern = [] {
        QString expression;
        for (const QChar c : kPinKey) {
            expression += QStringLiteral("(?:%1|\\\\{1,2}u%2)")
                                  .arg(QRegularExpression::escape(QString(c)))
                                  .arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
        return QRegularExpression(expression, QRegularExpression::CaseInsensitiveOption);
    }();
    return pattern;
}

// A string value may itself be JSON text (an error message quoting an answer): masked by what
// it decodes to as well.
QString maskedString(const QString& value)
{
    QJsonParseError error;
    const QJsonDocument inner = QJsonDocument::fromJson(value.toUtf8(), &error);
    if (error.error == QJsonParseError::NoError && (inner.isObject() || inner.isArray())) {
        const QJsonValue original = inner.isObject() ? QJsonValue(inner.object())
                                                     : QJsonValue(inner.array());
        const QJsonValue result = masked(original);
        if (result == original)
            return value;
        return QString::fromUtf8(
            (result.isObject() ? QJsonDocument(result.toObject()) : QJsonDocument(result.toArray()))
                .toJson(QJsonDocument::Compact));
    }
    return maskedText(value);
}

QJsonObject masked(QJsonObject object)
{
    // Keys come decoded: an escaped spelling of the member's name is the member itself.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == kPinKey)
            it.value() = kMask;
        else
            it.value() = masked(it.value());
    }
    return object;
}

QJsonArray masked(QJsonArray array)
{
    for (auto it = array.begin(); it != array.end(); ++it)
        *it = masked(QJsonValue(*it));
    return array;
}

QJsonValue masked(const QJsonValue& value)
{
    if (value.isObject())
        return masked(value.toObject());
    if (value.isArray())
        return masked(value.toArray());
    if (value.isString())
        return maskedString(value.toString());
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

// Masks by scanning, for text that is no JSON document: every value after the key (in any of
// its spellings) and a colon, in whatever form the value stands.
QString maskedText(QString text)
{
    qsizetype at = 0;
    QRegularExpressionMatch match;
    while ((match = pinKeyPattern().match(text, at)).hasMatch()) {
        at = match.capturedStart();
        qsizetype i = match.capturedEnd();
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

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::NoError && (document.isObject() || document.isArray())) {
        const QJsonValue original = document.isObject() ? QJsonValue(document.object())
                                                        : QJsonValue(document.array());
        const QJsonValue result = masked(original);
        if (result == original)
            return text;
        const QJsonDocument shown = result.isObject() ? QJsonDocument(result.toObject())
                                                      : QJsonDocument(result.toArray());
        return QString::fromUtf8(shown.toJson(QJsonDocument::Compact));
    }

    // Not a JSON document (cut off, malformed, or plain text).
    return maskedText(text);
}

} // namespace tarvo
