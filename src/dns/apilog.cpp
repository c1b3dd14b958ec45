#include "apilog.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>

namespace tarvo {

namespace {

const QString kPinKey = QStringLiteral("deactivation_pin");
// Far deeper than any answer nests JSON in strings; a string this deep is masked whole, which
// bounds the work and the recursion on hostile input.
constexpr int kMaxLevels = 64;

// One level of the text: the characters as that level reads them (level 0: the body itself;
// level n + 1: the decoded content of a string at level n), and where each one is spelled in
// the body: character i spans [origin(i), origin(i + 1)).
struct Level
{
    QString text;
    QList<qsizetype> origins; // text.size() + 1 entries; empty at level 0, the identity
    int depth = 0;

    qsizetype origin(qsizetype i) const { return origins.isEmpty() ? i : origins.at(i); }
};

struct Replacement
{
    qsizetype begin;
    qsizetype end;
    QString text;
};

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

qsizetype skipBlanks(const QString& text, qsizetype i)
{
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

// `text` as it is spelled `depth` levels of string escaping deep.
QString escapedFor(QString text, int depth)
{
    for (int i = 0; i < depth; ++i)
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('"'), QLatin1String("\\\""));
    return text;
}

// "****" as a string value of the level `depth`.
QString maskAt(int depth)
{
    return escapedFor(QStringLiteral("\"****\""), depth);
}

// The content of the string whose opening quote stands at `quote`, decoded, as the next level.
// `after` becomes the index after the closing quote, or the end of the text when the string is
// cut off (a cut escape included).
Level decodeString(const Level& level, qsizetype quote, qsizetype& after)
{
    const QString& t = level.text;
    const qsizetype n = t.size();
    Level inner;
    inner.depth = level.depth + 1;
    qsizetype i = quote + 1;
    bool cut = true;
    bool cutEscape = false;
    while (i < n) {
        QChar c = t.at(i);
        if (c == QLatin1Char('"')) {
            cut = false;
            break;
        }
        qsizetype next = i + 1;
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= n)
                break;
            const QChar e = t.at(i + 1);
            next = i + 2;
            switch (e.unicode()) {
            case 'b':
                c = QLatin1Char('\b');
                break;
            case 'f':
                c = QLatin1Char('\f');
                break;
            case 'n':
                c = QLatin1Char('\n');
                break;
            case 'r':
                c = QLatin1Char('\r');
                break;
            case 't':
                c = QLatin1Char('\t');
                break;
            case 'u': {
                if (i + 6 > n) {
                    cutEscape = true;
                    break;
                }
                int value = 0;
                for (qsizetype k = i + 2; k < i + 6 && value >= 0; ++k) {
                    const int digit = hexDigit(t.at(k));
                    value = digit < 0 ? -1 : value * 16 + digit;
                }
                if (value >= 0) {
                    c = QChar(char16_t(value));
                    next = i + 6;
                } else {
                    c = e; // not an escape after all: read leniently
                }
                break;
            }
            default:
                c = e;
                break; // '"', '\\', '/' and, leniently, anything else
            }
            if (cutEscape)
                break;
        }
        inner.text.append(c);
        inner.origins.append(level.origin(i));
        i = next;
    }
    if (cut) {
        inner.origins.append(level.origin(n));
        after = n;
    } else {
        inner.origins.append(level.origin(i));
        after = i + 1;
    }
    return inner;
}

// The end of the JSON value that starts at `from`, read at this level: a string, a bracketed
// structure or a bare word; the end of the text when it is cut off.
qsizetype valueEnd(const QString& t, qsizetype from)
{
    const qsizetype n = t.size();
    if (from >= n)
        return n;
    const QChar first = t.at(from);
    if (first == QLatin1Char('"')) {
        for (qsizetype i = from + 1; i < n; ++i) {
            if (t.at(i) == QLatin1Char('\\'))
                ++i;
            else if (t.at(i) == QLatin1Char('"'))
                return i + 1;
        }
        return n;
    }
    if (first == QLatin1Char('{') || first == QLatin1Char('[')) {
        int depth = 0;
        bool inString = false;
        for (qsizetype i = from; i < n; ++i) {
            const QChar c = t.at(i);
            if (inString) {
                if (c == QLatin1Char('\\'))
                    ++i;
                else if (c == QLatin1Char('"'))
                    inString = false;
            } else if (c == QLatin1Char('"')) {
                inString = true;
            } else if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
                ++depth;
            } else if ((c == QLatin1Char('}') || c == QLatin1Char(']')) && --depth == 0) {
                return i + 1;
            }
        }
        return n;
    }
    qsizetype i = from;
    while (i < n && !t.at(i).isSpace() && !QStringLiteral(",}]").contains(t.at(i)))
        ++i;
    return i;
}

// A quote in any escaping that deeper levels give it: backslashes, then a quote or "u0022".
const QRegularExpression& quotePattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\\\*\"|\\\\+u0022"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The member's name followed by a colon, in any spelling that deeper levels of escaping give
// it: the safety net for text whose quotes do not pair up (prose with a stray quote before
// quoted JSON), where the token scan may take a key for the space between two strings.
const QRegularExpression& anchorPattern()
{
    static const QRegularExpression pattern = [] {
        QString expression;
        for (const QChar c : kPinKey) {
            expression += QStringLiteral("(?:%1|\\\\+u%2)")
                              .arg(QRegularExpression::escape(QString(c)))
                              .arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
        const QString blank = QStringLiteral("(?:\\s|\\\\+[tnr]|\\\\+u00(?:09|0a|0d|20))*");
        expression += QStringLiteral("(") + quotePattern().pattern() + QStringLiteral(")?") +
            blank + QStringLiteral("(?::|\\\\+u003a)") + blank;
        return QRegularExpression(expression, QRegularExpression::CaseInsensitiveOption);
    }();
    return pattern;
}

// How many levels of string escaping deep the quote spelled `token` stands.
int quoteDepth(QString token)
{
    int depth = 0;
    while (token != QLatin1String("\"") && depth < kMaxLevels) {
        QString decoded;
        for (qsizetype i = 0; i < token.size(); ++i) {
            if (token.at(i) != QLatin1Char('\\') || i + 1 >= token.size()) {
                decoded += token.at(i);
            } else if (token.mid(i + 1, 5).compare(QLatin1String("u0022"), Qt::CaseInsensitive) ==
                       0) {
                decoded += QLatin1Char('"');
                i += 5;
            } else {
                decoded += token.at(++i);
            }
        }
        if (decoded == token)
            break;
        token = decoded;
        ++depth;
    }
    return depth;
}

void scanAnchors(const Level& level, QList<Replacement>& out)
{
    const QString& t = level.text;
    const qsizetype n = t.size();
    QRegularExpressionMatchIterator matches = anchorPattern().globalMatch(t);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const qsizetype from = match.capturedEnd();
        qsizetype end = n;
        // How deep the mask is quoted: as the key's closing quote, or as the value's own.
        int maskDepth = match.capturedLength(1) > 0 ? quoteDepth(match.captured(1)) : -1;
        const QRegularExpressionMatch opener =
            quotePattern().match(t, from, QRegularExpression::NormalMatch,
                                 QRegularExpression::AnchorAtOffsetMatchOption);
        if (opener.hasMatch()) {
            // A string: up to a quote of the same depth, or of an outer one.
            const int depth = quoteDepth(opener.captured());
            maskDepth = depth;
            QRegularExpressionMatchIterator closers =
                quotePattern().globalMatch(t, opener.capturedEnd());
            while (closers.hasNext()) {
                const QRegularExpressionMatch closer = closers.next();
                const int closerDepth = quoteDepth(closer.captured());
                if (closerDepth == depth) {
                    end = closer.capturedEnd();
                    break;
                }
                if (closerDepth < depth) {
                    end = closer.capturedStart();
                    break;
                }
            }
        } else if (from < n && (t.at(from) == QLatin1Char('{') || t.at(from) == QLatin1Char('['))) {
            int depth = 0;
            for (qsizetype i = from; i < n; ++i) {
                const QChar c = t.at(i);
                if (c == QLatin1Char('{') || c == QLatin1Char('['))
                    ++depth;
                else if ((c == QLatin1Char('}') || c == QLatin1Char(']')) && --depth == 0) {
                    end = i + 1;
                    break;
                }
            }
        } else {
            end = from;
            while (end < n && !t.at(end).isSpace() &&
                   !QStringLiteral(",}]\\\"").contains(t.at(end)))
                ++end;
        }
        if (end <= from)
            continue;
        const QString mask = maskDepth < 0 ? QStringLiteral("****") : maskAt(maskDepth);
        out.append({level.origin(from), level.origin(end), escapedFor(mask, level.depth)});
    }
}

// Reads the level as JSON tokens: every string is a key when a colon follows it, and the
// value of a "deactivation_pin" key is masked; every other string is read again, decoded, as
// the next level, since a string may hold JSON text.
void scan(const Level& level, QList<Replacement>& out)
{
    scanAnchors(level, out);
    const QString& t = level.text;
    qsizetype i = 0;
    while (i < t.size()) {
        if (t.at(i) != QLatin1Char('"')) {
            ++i;
            continue;
        }
        qsizetype after = 0;
        const Level inner = decodeString(level, i, after);
        const qsizetype colon = skipBlanks(t, after);
        if (colon < t.size() && t.at(colon) == QLatin1Char(':') &&
            inner.text.compare(kPinKey, Qt::CaseInsensitive) == 0) {
            const qsizetype value = skipBlanks(t, colon + 1);
            const qsizetype end = valueEnd(t, value);
            if (end > value)
                out.append({level.origin(value), level.origin(end), maskAt(level.depth)});
            i = qMax(end, colon + 1);
            continue;
        }
        if (inner.depth < kMaxLevels)
            scan(inner, out);
        else if (!inner.text.isEmpty())
            out.append({level.origin(i), level.origin(after), maskAt(level.depth)});
        i = after;
    }
}

QString applied(const QString& text, QList<Replacement> replacements)
{
    if (replacements.isEmpty())
        return text;
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement& a, const Replacement& b) {
                  return a.begin != b.begin ? a.begin < b.begin : a.end > b.end;
              });
    // Spans found twice (by the token scan and the safety net) or overlapping become one.
    QList<Replacement> merged;
    for (const Replacement& r : replacements) {
        if (!merged.isEmpty() && r.begin < merged.last().end)
            merged.last().end = qMax(merged.last().end, r.end);
        else
            merged.append(r);
    }
    QString result;
    result.reserve(text.size());
    qsizetype at = 0;
    for (const Replacement& r : merged) {
        result += QStringView(text).mid(at, r.begin - at);
        result += r.text;
        at = r.end;
    }
    result += QStringView(text).mid(at);
    return result;
}

} // namespace

QString maskedApiBody(const QByteArray& body)
{
    const QString text = QString::fromUtf8(body);
    // The name cannot be spelled without its letters or without escapes.
    if (!text.contains(QLatin1String("pin"), Qt::CaseInsensitive) &&
        !text.contains(QLatin1String("\\u"), Qt::CaseInsensitive))
        return text;
    Level root;
    root.text = text;
    QList<Replacement> replacements;
    scan(root, replacements);
    return applied(text, std::move(replacements));
}

QString apiBodyForLog(const QByteArray& body, qint64 answerBytes, bool sizeKnown)
{
    // Masking reads left to right and masks a value that is cut off, so the beginning alone
    // masks as it would in the whole body. Four bytes per character at most.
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
