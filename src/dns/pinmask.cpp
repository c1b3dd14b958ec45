// maskedApiBody reads an answer as Qt's JSON reader reads it, one text at a time: the body is a
// text, and the content of each string in a text is a text one level deeper.
// - A text that the reader accepts keeps its spelling, except that the value of every member
//   named "deactivation_pin" becomes "****"; its other strings are read in turn.
// - A text that the reader refuses (cut off, malformed, prose) fails closed: it is shown up to
//   the first place from which lenient decoding, applied any number of times, could spell the
//   name, and is "****" from there on.
// Each level is read once, its texts laid out in one buffer with the body position of every
// character, and two levels are held at a time; so time and memory grow linearly with the body.
#include "apilog.h"
#include "jsonescapes.h"
#include "lenientspelling.h"

#include <QStringDecoder>

#include <algorithm>
#include <limits>
#include <vector>

namespace tarvo {

namespace {

const QString kName = QStringLiteral("deactivation_pin");
constexpr QLatin1String kMask("****");
// Far deeper than any answer nests JSON in strings: the texts below it are "****" unread.
constexpr int kMaxLevel = 64;
// Qt's reader refuses documents nested deeper than this.
constexpr int kNestingLimit = 1024;
// A mask takes no more room than what it hides, but for a PIN value shorter than a string
// "****" in the quotes of its place; those may lengthen the result by this much in all.
constexpr qsizetype kGrowthLimit = 1024;

// The texts of one level, one after another, and where each character begins in the body.
struct Level
{
    struct Text
    {
        qsizetype begin;
        qsizetype end;
        qsizetype bodyEnd; // where the text ends in the body: its closing quote, or the end
    };

    int depth = 0;
    QString chars;
    std::vector<quint32> origin; // empty at level 0, where a position is its own
    std::vector<Text> texts;

    qsizetype bodyAt(const Text& text, qsizetype i) const
    {
        if (i >= text.end)
            return text.bodyEnd;
        return depth == 0 ? i : qsizetype(origin[size_t(i)]);
    }
};

// Body characters [begin, end) shown as `before` "****" `after`, both spans of the body: the
// quotes of the place, for a mask that stands as a JSON string.
struct Mask
{
    qsizetype begin;
    qsizetype end;
    qsizetype beforeBegin = 0;
    qsizetype beforeEnd = 0;
    qsizetype afterBegin = 0;
    qsizetype afterEnd = 0;

    qsizetype size() const
    {
        return beforeEnd - beforeBegin + kMask.size() + afterEnd - afterBegin;
    }
};

// What reading a level produces: the masks, and the texts of the next level.
struct Output
{
    std::vector<Mask> masks;
    qsizetype growth = 0;
    Level next;
};

// Qt's JSON reader (qjsonparser.cpp) in the same steps, over one text. Without an Output it only
// decides whether the reader accepts the text, and counts the characters of its strings; with
// one, it masks the PIN members of an accepted text and lays out its strings as the next level.
class Reader
{
public:
    Reader(const Level& of, const Level::Text& read, Output* into = nullptr)
        : level(of), text(read), t(of.chars), i(read.begin), end(read.end), out(into)
    { }

    qsizetype stringChars = 0;
    qsizetype strings = 0;

    bool document()
    {
        // A byte order mark is skipped when more follows it.
        if (bytes && end - i > 3 && t.at(i) == QChar(0xef) && t.at(i + 1) == QChar(0xbb) &&
            t.at(i + 2) == QChar(0xbf))
            i += 3;
        else if (!bytes && i + 1 < end && t.at(i) == QChar(0xfeff))
            ++i;
        const char16_t first = token();
        if (first == u'[') {
            if (!array())
                return false;
        } else if (first != u'{' || !object()) {
            return false;
        }
        space();
        return i >= end;
    }

private:
    const Level& level;
    const Level::Text& text;
    const QString& t;
    qsizetype i;
    const qsizetype end;
    Output* const out;
    // The body is read as its bytes, one a character, as Qt's reader reads it; a deeper text as
    // the characters a string held, which the reader would get as UTF-8.
    const bool bytes = level.depth == 0;
    int nesting = 0;
    int insidePin = 0; // inside the value of a PIN member, which is masked whole
    bool stopped = false; // the rest of this text is masked

    // Whether the strings read now become texts of the next level.
    bool collecting() const { return out && !insidePin && !stopped; }

    bool space()
    {
        while (i < end) {
            const char16_t c = t.at(i).unicode();
            if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
                break;
            ++i;
        }
        return i < end;
    }

    char16_t token()
    {
        if (!space())
            return 0;
        const char16_t c = t.at(i++).unicode();
        return QStringView(u"[{:,]}\"").contains(QChar(c)) ? c : 0;
    }

    bool object()
    {
        if (++nesting > kNestingLimit)
            return false;
        char16_t next = token();
        while (next == u'"') {
            if (!member())
                return false;
            next = token();
            if (next != u',')
                break;
            next = token();
            if (next == u'}')
                return false;
        }
        if (next != u'}')
            return false;
        --nesting;
        return true;
    }

    bool member()
    {
        const qsizetype keyQuote = i - 1;
        bool isPin = false;
        if (!string(&isPin))
            return false;
        const qsizetype keyEnd = i - 1;
        if (token() != u':' || !space())
            return false;
        const qsizetype valueBegin = i;
        insidePin += isPin;
        const bool read = value();
        insidePin -= isPin;
        if (read && isPin && collecting())
            maskPin(keyQuote, keyEnd, valueBegin, i);
        return read;
    }

    bool array()
    {
        if (++nesting > kNestingLimit)
            return false;
        if (!space())
            return false;
        if (t.at(i) == u']') {
            token();
        } else {
            while (true) {
                if (!space() || !value())
                    return false;
                const char16_t next = token();
                if (next == u']')
                    break;
                if (next != u',')
                    return false;
            }
        }
        --nesting;
        return true;
    }

    bool word(QStringView rest, qsizetype room)
    {
        if (end - i < room)
            return false;
        const bool same = QStringView(t).mid(i, rest.size()) == rest;
        i += rest.size();
        return same;
    }

    bool value()
    {
        switch (t.at(i++).unicode()) {
        case u'n':
            return word(u"ull", 4);
        case u't':
            return word(u"rue", 4);
        case u'f':
            return word(u"alse", 5);
        case u'"':
            return string(nullptr);
        case u'[':
            return array();
        case u'{':
            return object();
        case u',':
        case u']':
        case u'}':
            return false;
        default:
            --i;
            return number();
        }
    }

    bool number()
    {
        const qsizetype start = i;
        bool isInt = true;
        const auto digits = [this](bool* allZero = nullptr) {
            while (i < end && t.at(i) >= u'0' && t.at(i) <= u'9') {
                if (allZero)
                    *allZero = *allZero && t.at(i) == u'0';
                ++i;
            }
        };
        if (i < end && t.at(i) == u'-')
            ++i;
        if (i < end && t.at(i) == u'0')
            ++i;
        else
            digits();
        if (i < end && t.at(i) == u'.') {
            ++i;
            digits(&isInt);
        }
        if (i < end && (t.at(i) == u'e' || t.at(i) == u'E')) {
            isInt = false;
            ++i;
            if (i < end && (t.at(i) == u'-' || t.at(i) == u'+'))
                ++i;
            digits();
        }
        if (i >= end)
            return false;
        // The reader's own conversions decide, as they do for it.
        const QByteArray number = QStringView(t).mid(start, i - start).toLatin1();
        bool ok = false;
        if (isInt)
            number.toLongLong(&ok);
        if (!ok)
            number.toDouble(&ok);
        return ok;
    }

    // A string, from after its opening quote. `isPin`: it is a member's name; set to whether
    // that name is "deactivation_pin" (in any letter case).
    bool string(bool* isPin)
    {
        const qsizetype contentBegin = i;
        const bool laidOut = collecting() && level.depth < kMaxLevel;
        const qsizetype mark = laidOut ? out->next.chars.size() : 0;
        qsizetype length = 0;
        bool named = isPin != nullptr;
        while (i < end && t.at(i) != u'"') {
            const qsizetype from = i;
            char32_t c = t.at(i++).unicode();
            if (bytes && c >= 0x80 && !utf8(from, &c)) {
                return false;
            } else if (c == u'\\') {
                if (i >= end)
                    return false;
                const char16_t e = t.at(i++).unicode();
                switch (e) {
                case u'b':
                    c = 0x8;
                    break;
                case u'f':
                    c = 0xc;
                    break;
                case u'n':
                    c = 0xa;
                    break;
                case u'r':
                    c = 0xd;
                    break;
                case u't':
                    c = 0x9;
                    break;
                case u'u': {
                    const int value = hexValue(t, i);
                    if (i + 4 > end || value < 0)
                        return false;
                    c = char32_t(value);
                    i += 4;
                    break;
                }
                default:
                    // An unknown escape is the character itself, one byte of the body. Beyond
                    // a deeper text's ASCII, that byte begins a UTF-8 sequence the reader then
                    // finds broken.
                    if (!bytes && e >= 0x80)
                        return false;
                    c = e;
                }
            }
            named = named && length < kName.size() && c < 0x80 &&
                foldedAscii(char16_t(c)) == kName.at(length);
            ++length;
            const auto units = QChar::fromUcs4(c);
            for (const QChar unit : QStringView(units)) {
                ++stringChars;
                if (laidOut) {
                    out->next.chars.append(unit);
                    out->next.origin.push_back(quint32(level.bodyAt(text, from)));
                }
            }
        }
        const qsizetype quote = i++;
        if (i >= end)
            return false;
        named = named && length == kName.size();
        if (isPin)
            *isPin = named;
        ++strings;
        if (!out || !collecting() || named)
            return rollBack(laidOut, mark);
        if (laidOut)
            return layOut(mark, quote);
        // Too deep to read: the content goes unseen, unless it is too short to hold the name.
        const qsizetype begin = level.bodyAt(text, contentBegin);
        const qsizetype bodyEnd = level.bodyAt(text, quote);
        if (bodyEnd - begin >= kName.size())
            out->masks.push_back({begin, bodyEnd});
        return true;
    }

    // The UTF-8 sequence of body bytes at `from` into `c`, as Qt's reader takes it (no overlong
    // form, no surrogate, nothing past U+10FFFF); `i` moves past it.
    bool utf8(qsizetype from, char32_t* c)
    {
        const char32_t lead = t.at(from).unicode();
        const int length = lead < 0xc2 ? 0
            : lead < 0xe0              ? 2
            : lead < 0xf0              ? 3
            : lead < 0xf5              ? 4
                                       : 0;
        if (length == 0 || from + length > end)
            return false;
        char32_t code = lead & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            const char32_t next = t.at(from + k).unicode();
            if ((next & 0xc0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3f);
        }
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
            return false;
        *c = code;
        i = from + length;
        return true;
    }

    bool rollBack(bool laidOut, qsizetype mark)
    {
        if (laidOut) {
            out->next.chars.truncate(mark);
            out->next.origin.resize(size_t(mark));
        }
        return true;
    }

    // The string just read becomes a text of the next level, as Qt's reader would read it when
    // handed that string as UTF-8: a lone surrogate becomes "?".
    bool layOut(qsizetype mark, qsizetype quote)
    {
        QString& chars = out->next.chars;
        for (qsizetype k = mark; k < chars.size(); ++k) {
            if (chars.at(k).isHighSurrogate() && k + 1 < chars.size() &&
                chars.at(k + 1).isLowSurrogate())
                ++k;
            else if (chars.at(k).isSurrogate())
                chars[k] = QLatin1Char('?');
        }
        out->next.texts.push_back({mark, chars.size(), level.bodyAt(text, quote)});
        return true;
    }

    // The value [valueBegin, valueEnd) of a PIN member becomes "****", a string in the quotes
    // of its place: its own when it is a string, else the shorter of its name's.
    void maskPin(qsizetype keyQuote, qsizetype keyEnd, qsizetype valueBegin, qsizetype valueEnd)
    {
        Mask mask {level.bodyAt(text, valueBegin), level.bodyAt(text, valueEnd)};
        qsizetype quote = valueBegin;
        qsizetype closing = valueEnd - 1;
        if (t.at(valueBegin) != u'"') {
            const auto spelling = [&](qsizetype at) {
                return level.bodyAt(text, at + 1) - level.bodyAt(text, at);
            };
            quote = closing = spelling(keyQuote) <= spelling(keyEnd) ? keyQuote : keyEnd;
        }
        mask.beforeBegin = level.bodyAt(text, quote);
        mask.beforeEnd = level.bodyAt(text, quote + 1);
        mask.afterBegin = level.bodyAt(text, closing);
        mask.afterEnd = level.bodyAt(text, closing + 1);
        const qsizetype growth = mask.size() - (mask.end - mask.begin);
        if (growth > 0 && out->growth + growth > kGrowthLimit) {
            // Out of room: a bare "****" where it fits, else the text fails closed from this
            // member's name on.
            if (mask.end - mask.begin >= kMask.size()) {
                out->masks.push_back({mask.begin, mask.end});
            } else {
                out->masks.push_back({level.bodyAt(text, keyQuote + 1), text.bodyEnd});
                stopped = true;
            }
            return;
        }
        out->growth += qMax<qsizetype>(growth, 0);
        out->masks.push_back(mask);
    }
};

// Reads every text of `level`, masking into `out` and laying out the next level there.
void readLevel(const Level& level, Output& out)
{
    std::vector<bool> accepted;
    qsizetype nextChars = 0;
    qsizetype nextTexts = 0;
    for (const Level::Text& text : level.texts) {
        Reader reader(level, text);
        accepted.push_back(reader.document());
        if (accepted.back()) {
            nextChars += reader.stringChars;
            nextTexts += reader.strings;
        }
    }
    out.next = Level();
    out.next.depth = level.depth + 1;
    if (level.depth < kMaxLevel) {
        out.next.chars.reserve(nextChars);
        out.next.origin.reserve(size_t(nextChars));
        out.next.texts.reserve(size_t(nextTexts));
    }
    for (size_t k = 0; k < level.texts.size(); ++k) {
        const Level::Text& text = level.texts[k];
        if (accepted[k]) {
            Reader(level, text, &out).document();
            continue;
        }
        const qsizetype name = firstLenientSpelling(
            QStringView(level.chars).mid(text.begin, text.end - text.begin), kName);
        if (name >= 0)
            out.masks.push_back({level.bodyAt(text, text.begin + name), text.bodyEnd});
    }
}

} // namespace

QString maskedApiBody(const QByteArray& body)
{
    if (body.size() >= qsizetype(std::numeric_limits<quint32>::max()))
        return QString(kMask);
    Level level;
    level.chars = QString::fromLatin1(body);
    level.texts.push_back({0, body.size(), body.size()});
    Output out;
    while (!level.texts.empty()) {
        readLevel(level, out);
        level = std::move(out.next);
    }

    std::sort(out.masks.begin(), out.masks.end(),
              [](const Mask& a, const Mask& b) { return a.begin < b.begin; });
    QByteArray masked;
    masked.reserve(body.size() + out.growth);
    qsizetype shown = 0;
    const QByteArrayView whole(body);
    for (const Mask& mask : out.masks) {
        masked += whole.sliced(shown, mask.begin - shown);
        masked += whole.sliced(mask.beforeBegin, mask.beforeEnd - mask.beforeBegin);
        masked += QByteArrayView(kMask.data(), kMask.size());
        masked += whole.sliced(mask.afterBegin, mask.afterEnd - mask.afterBegin);
        shown = mask.end;
    }
    masked += whole.sliced(shown);
    // Stateless: an answer cut inside a character ends in U+FFFD, as QString::fromUtf8 reads
    // it; a decoder with state would hold those bytes back for input that never comes.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    return utf8.decode(masked);
}

} // namespace tarvo
