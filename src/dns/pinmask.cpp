// maskedApiBody: finds every "deactivation_pin" member of an answer, by what its text means
// rather than by one parse, and replaces its value. All work is proportional to the body: each
// level of string escaping is read once (at most kMaxLevels of them), every pass over a level
// moves forward only, and every mask is spelled with pieces of the body itself, so that it
// takes no more room than the key and the value that it stands for.
#include "apilog.h"

#include <QList>

#include <algorithm>

namespace tarvo {

namespace {

const QString kPinKey = QStringLiteral("deactivation_pin");
const QString kMask = QStringLiteral("****");
// Far deeper than any answer nests JSON in strings. The content of a string this deep is
// replaced by kMask unread.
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

// Characters [begin, end) of one level.
struct Span
{
    qsizetype begin = 0;
    qsizetype end = 0;

    bool isEmpty() const { return end <= begin; }
};

// A quote as spelled in a level's text, and how many levels of string escaping deeper than
// that level it closes or opens (0: a quote of the level itself).
struct QuoteToken
{
    Span span;
    int depth = -1;

    bool isValid() const { return depth >= 0; }
};

// A "deactivation_pin" member that the token pass found, in the coordinates of its level.
struct PinMember
{
    qsizetype name; // the first character of the name, after the key's opening quote
    Span value;
};

struct Replacement
{
    qsizetype begin; // in the body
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

// The value of the four hex digits at `at`, or -1.
int hexValue(const QString& t, qsizetype at)
{
    if (at + 4 > t.size())
        return -1;
    int value = 0;
    for (qsizetype k = at; k < at + 4; ++k) {
        const int digit = hexDigit(t.at(k));
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

qsizetype skipBlanks(const QString& text, qsizetype i)
{
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

qsizetype backslashRun(const QString& t, qsizetype from)
{
    qsizetype i = from;
    while (i < t.size() && t.at(i) == QLatin1Char('\\'))
        ++i;
    return i - from;
}

// The escape `\` `u` and four hex digits of `value` at `at` ("u" and the digits).
bool isUnicodeEscapeOf(const QString& t, qsizetype at, char16_t value)
{
    return at < t.size() && t.at(at) == QLatin1Char('u') && hexValue(t, at + 1) == value;
}

// How many levels deep a quote spelled with `backslashes` in front of `"` (or of "u0022", the
// escape that a level deeper reads as a quote) stands: each level of decoding halves the
// backslashes, and a quote behind an even number of them is the level's own.
int quoteDepth(qsizetype backslashes, bool escapedQuote)
{
    int depth = 0;
    while (depth < kMaxLevels) {
        if (escapedQuote) {
            escapedQuote = backslashes % 2 == 0;
            backslashes /= 2;
        } else if (backslashes % 2 == 1) {
            backslashes /= 2;
        } else {
            return depth;
        }
        ++depth;
    }
    return depth;
}

// The quote token that begins at `at`: backslashes, then `"` or "u0022".
QuoteToken quoteTokenAt(const QString& t, qsizetype at)
{
    const qsizetype run = backslashRun(t, at);
    const qsizetype after = at + run;
    if (after < t.size() && t.at(after) == QLatin1Char('"'))
        return {{at, after + 1}, quoteDepth(run, false)};
    if (run > 0 && isUnicodeEscapeOf(t, after, u'"'))
        return {{at, after + 5}, quoteDepth(run, true)};
    return {};
}

// The quote token that ends just before `at`, if any.
QuoteToken quoteTokenBefore(const QString& t, qsizetype at)
{
    qsizetype start = -1;
    if (at >= 1 && t.at(at - 1) == QLatin1Char('"'))
        start = at - 1;
    else if (at >= 6 && isUnicodeEscapeOf(t, at - 5, u'"') && t.at(at - 6) == QLatin1Char('\\'))
        start = at - 5;
    if (start < 0)
        return {};
    qsizetype run = start;
    while (run > 0 && t.at(run - 1) == QLatin1Char('\\'))
        --run;
    const QuoteToken token = quoteTokenAt(t, run);
    return token.span.end == at ? token : QuoteToken();
}

// The content of the string whose opening quote stands at `quote`, decoded as Qt's JSON
// reader decodes it (an unknown escape is the letter itself), as the next level. `after`
// becomes the index after the closing quote, or the end of the text when the string is cut
// off (a cut escape included); `closed` whether it was closed.
Level decodeString(const Level& level, qsizetype quote, qsizetype& after, bool& closed)
{
    const QString& t = level.text;
    const qsizetype n = t.size();
    Level inner;
    inner.depth = level.depth + 1;
    qsizetype i = quote + 1;
    closed = false;
    while (i < n) {
        QChar c = t.at(i);
        if (c == QLatin1Char('"')) {
            closed = true;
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
                    next = -1; // cut inside the escape
                    break;
                }
                const int value = hexValue(t, i + 2);
                if (value >= 0) {
                    c = QChar(char16_t(value));
                    next = i + 6;
                } else {
                    c = e; // not an escape after all: read leniently
                }
                break;
            }
            default:
                c = e; // '"', '\\', '/' and any other letter
                break;
            }
            if (next < 0)
                break;
        }
        inner.text.append(c);
        inner.origins.append(level.origin(i));
        i = next;
    }
    if (closed) {
        inner.origins.append(level.origin(i));
        after = i + 1;
    } else {
        inner.origins.append(level.origin(n));
        after = n;
    }
    return inner;
}

bool opensStructure(const QString& t, qsizetype at)
{
    return at < t.size() && (t.at(at) == QLatin1Char('{') || t.at(at) == QLatin1Char('['));
}

// The end of the bracketed structure that opens at `from`, or of the text when it is cut off.
// `readStrings`: brackets inside strings do not count (the safety net counts them all, since
// the quotes of its text may not pair up).
qsizetype structureEnd(const QString& t, qsizetype from, bool readStrings)
{
    int depth = 0;
    bool inString = false;
    for (qsizetype i = from; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (inString) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == QLatin1Char('"'))
                inString = false;
        } else if (readStrings && c == QLatin1Char('"')) {
            inString = true;
        } else if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
            ++depth;
        } else if ((c == QLatin1Char('}') || c == QLatin1Char(']')) && --depth == 0) {
            return i + 1;
        }
    }
    return t.size();
}

// The end of a bare word from `from` on: up to a blank or one of `stops`.
qsizetype wordEnd(const QString& t, qsizetype from, const QString& stops)
{
    qsizetype i = from;
    while (i < t.size() && !t.at(i).isSpace() && !stops.contains(t.at(i)))
        ++i;
    return i;
}

// The end of the JSON value that starts at `from`, read at this level: a string, a bracketed
// structure or a bare word; the end of the text when it is cut off. `closedString`: the value
// is a string that ends in its closing quote.
qsizetype valueEnd(const QString& t, qsizetype from, bool& closedString)
{
    closedString = false;
    const qsizetype n = t.size();
    if (from >= n)
        return n;
    const QChar first = t.at(from);
    if (first == QLatin1Char('"')) {
        for (qsizetype i = from + 1; i < n; ++i) {
            if (t.at(i) == QLatin1Char('\\')) {
                ++i;
            } else if (t.at(i) == QLatin1Char('"')) {
                closedString = true;
                return i + 1;
            }
        }
        return n;
    }
    if (opensStructure(t, from))
        return structureEnd(t, from, true);
    return wordEnd(t, from, QStringLiteral(",}]"));
}

// Blanks as the safety net reads them: raw, or escaped for a deeper level.
qsizetype skipAnyBlanks(const QString& t, qsizetype i)
{
    const qsizetype n = t.size();
    while (i < n) {
        if (t.at(i).isSpace()) {
            ++i;
            continue;
        }
        const qsizetype run = backslashRun(t, i);
        const qsizetype at = i + run;
        if (run == 0 || at >= n)
            break;
        if (QStringLiteral("tnr").contains(t.at(at))) {
            i = at + 1;
        } else if (isUnicodeEscapeOf(t, at, u' ') || isUnicodeEscapeOf(t, at, u'\t') ||
                   isUnicodeEscapeOf(t, at, u'\n') || isUnicodeEscapeOf(t, at, u'\r')) {
            i = at + 5;
        } else {
            break;
        }
    }
    return i;
}

// The end of the member name spelled from `from` on in any form that some level of decoding
// reads as the name: each letter raw (in either case), behind backslashes (an escape of a
// deeper level, or one that reads as the letter itself), or as "u" and its code behind
// backslashes; -1 when no such name starts there.
qsizetype nameEnd(const QString& t, qsizetype from)
{
    qsizetype i = from;
    for (const QChar letter : kPinKey) {
        const qsizetype run = backslashRun(t, i);
        const qsizetype at = i + run;
        if (at >= t.size())
            return -1;
        if (t.at(at).toLower() == letter) {
            i = at + 1;
        } else if (run > 0 &&
                   (isUnicodeEscapeOf(t, at, letter.unicode()) ||
                    isUnicodeEscapeOf(t, at, letter.toUpper().unicode()))) {
            i = at + 5;
        } else {
            return -1;
        }
    }
    return i;
}

// The colon that follows a name, raw or escaped; the index after it, or -1.
qsizetype colonEnd(const QString& t, qsizetype at)
{
    if (at < t.size() && t.at(at) == QLatin1Char(':'))
        return at + 1;
    const qsizetype run = backslashRun(t, at);
    if (run > 0 && isUnicodeEscapeOf(t, at + run, u':'))
        return at + run + 5;
    return -1;
}

class Masker
{
public:
    explicit Masker(const QString& text) : body(text) { }

    QList<Replacement> run()
    {
        QList<Level> current(1);
        current.first().text = body;
        while (!current.isEmpty()) {
            QList<Level> next;
            for (const Level& level : std::as_const(current)) {
                QList<PinMember> members;
                tokenPass(level, members, next);
                anchorPass(level, members);
            }
            current = std::move(next);
        }
        return std::move(out);
    }

private:
    const QString& body;
    QList<Replacement> out;

    QStringView spelled(const Level& level, Span span) const
    {
        const qsizetype begin = level.origin(span.begin);
        return QStringView(body).mid(begin, level.origin(span.end) - begin);
    }

    // The value becomes "****" between the given quotes, each spelled as in the body; with no
    // quotes, a bare "****".
    void mask(const Level& level, Span value, Span opener, Span closer)
    {
        QString text;
        text.append(spelled(level, opener));
        text.append(kMask);
        text.append(spelled(level, closer));
        out.append({level.origin(value.begin), level.origin(value.end), text});
    }

    // The shorter of two quotes as the body spells them.
    Span shorter(const Level& level, Span a, Span b) const
    {
        return spelled(level, b).size() < spelled(level, a).size() ? b : a;
    }

    // Reads the level as JSON tokens: every string is a key when a colon follows it, and the
    // value of a "deactivation_pin" key is masked; every other string is handed on, decoded,
    // as a text of the next level, since a string may hold JSON text.
    void tokenPass(const Level& level, QList<PinMember>& members, QList<Level>& next)
    {
        const QString& t = level.text;
        const qsizetype n = t.size();
        qsizetype i = 0;
        while (i < n) {
            if (t.at(i) != QLatin1Char('"')) {
                ++i;
                continue;
            }
            qsizetype after = 0;
            bool closed = false;
            Level inner = decodeString(level, i, after, closed);
            const qsizetype colon = skipBlanks(t, after);
            if (closed && colon < n && t.at(colon) == QLatin1Char(':') &&
                inner.text.compare(kPinKey, Qt::CaseInsensitive) == 0) {
                const qsizetype from = skipBlanks(t, colon + 1);
                bool closedString = false;
                const qsizetype end = valueEnd(t, from, closedString);
                if (end > from) {
                    const Span value {from, end};
                    if (t.at(from) == QLatin1Char('"')) {
                        const Span opener {from, from + 1};
                        mask(level, value, opener, closedString ? Span {end - 1, end} : opener);
                    } else {
                        // Not a string: a string of the key's quotes stands in its place.
                        const Span quote = shorter(level, {i, i + 1}, {after - 1, after});
                        mask(level, value, quote, quote);
                    }
                    members.append({i + 1, value});
                }
                i = qMax(end, colon + 1);
                continue;
            }
            if (inner.depth < kMaxLevels) {
                if (!inner.text.isEmpty())
                    next.append(std::move(inner));
            } else if (!inner.text.isEmpty()) {
                out.append({inner.origin(0), inner.origin(inner.text.size()), kMask});
            }
            i = after;
        }
    }

    // The safety net for text whose quotes do not pair up (prose with a stray quote before
    // quoted JSON), where the token pass may take a key for the space between two strings: the
    // name followed by a colon, in any spelling that deeper levels give it, and the value up to
    // the quote that closes it at its own depth.
    void anchorPass(const Level& level, const QList<PinMember>& members)
    {
        const QString& t = level.text;
        const qsizetype n = t.size();
        qsizetype i = 0;
        while (i < n) {
            // A name starts at a character, or at the first of the backslashes before it.
            if (i > 0 && t.at(i - 1) == QLatin1Char('\\')) {
                ++i;
                continue;
            }
            const qsizetype name = i;
            const qsizetype afterName = nameEnd(t, name);
            if (afterName < 0) {
                ++i;
                continue;
            }
            const QuoteToken keyCloser = quoteTokenAt(t, afterName);
            qsizetype at = keyCloser.isValid() ? keyCloser.span.end : afterName;
            at = colonEnd(t, skipAnyBlanks(t, at));
            if (at < 0) {
                i = afterName;
                continue;
            }
            const qsizetype from = skipAnyBlanks(t, at);
            i = from;
            // Already masked by the token pass: nothing more to write.
            const auto member = std::upper_bound(
                members.cbegin(), members.cend(), from,
                [](qsizetype position, const PinMember& m) { return position < m.value.begin; });
            if (member != members.cbegin() && from < std::prev(member)->value.end)
                continue;
            const QuoteToken opener = quoteTokenAt(t, from);
            Span value {from, n};
            Span closer;
            if (opener.isValid()) {
                // A string: up to a quote of the same depth, or just before one of an outer one.
                closer = opener.span;
                for (qsizetype k = opener.span.end; k < n;) {
                    const QuoteToken token = quoteTokenAt(t, k);
                    if (!token.isValid()) {
                        k += qMax<qsizetype>(backslashRun(t, k), 1);
                        continue;
                    }
                    if (token.depth <= opener.depth) {
                        value.end = token.depth == opener.depth ? token.span.end : token.span.begin;
                        if (token.depth == opener.depth)
                            closer = token.span;
                        break;
                    }
                    k = token.span.end;
                }
            } else if (opensStructure(t, from)) {
                value.end = structureEnd(t, from, false);
            } else {
                value.end = wordEnd(t, from, QStringLiteral(",}]\\\""));
            }
            if (value.isEmpty())
                continue;
            i = value.end;
            if (opener.isValid()) {
                mask(level, value, opener.span, closer);
                continue;
            }
            // Not a string: quoted like its key when the key is quoted at both ends, unless
            // the token pass already wrote a mask for that key.
            const QuoteToken keyOpener = quoteTokenBefore(t, name);
            const bool keyMasked = std::binary_search(
                members.cbegin(), members.cend(), PinMember {name, {}},
                [](const PinMember& a, const PinMember& b) { return a.name < b.name; });
            if (keyOpener.isValid() && keyCloser.isValid() && !keyMasked) {
                const Span quote = shorter(level, keyOpener.span, keyCloser.span);
                mask(level, value, quote, quote);
            } else {
                mask(level, value, {}, {});
            }
        }
    }
};

// Whether any level of decoding can read the name: it needs its letters, with nothing but
// backslashes between them, or some "\u" escape.
bool mayNameThePin(const QString& text)
{
    static const QString kLetters = QStringLiteral("pin");
    qsizetype matched = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('u'))
                return true;
            continue;
        }
        const QChar lower = c.toLower();
        if (lower == kLetters.at(matched)) {
            if (++matched == kLetters.size())
                return true;
        } else {
            matched = lower == kLetters.at(0) ? 1 : 0;
        }
    }
    return false;
}

QString applied(const QString& text, QList<Replacement> replacements)
{
    if (replacements.isEmpty())
        return text;
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement& a, const Replacement& b) {
                  return a.begin != b.begin ? a.begin < b.begin : a.end > b.end;
              });
    // Spans found twice (by both passes, or at two levels) or overlapping become one.
    QList<Replacement> merged;
    for (Replacement& r : replacements) {
        if (!merged.isEmpty() && r.begin < merged.last().end)
            merged.last().end = qMax(merged.last().end, r.end);
        else
            merged.append(std::move(r));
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
    if (!mayNameThePin(text))
        return text;
    return applied(text, Masker(text).run());
}

} // namespace tarvo
