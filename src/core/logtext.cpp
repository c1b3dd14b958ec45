// The log viewer's text of the JSON log lines.
//
// Every line could go through QJsonDocument and QDateTime, but a large log then takes seconds
// to show. Lines of exactly the form the logger writes ({"level":..,"time":..,"message":..}
// with plain string values) are therefore taken apart and written out directly; every other
// line, and every value that needs more than the plain rules below, goes the general way, and
// both give the same text for every line.
#include "logtext.h"

#include "logger.h"

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLatin1String>

#include <cstring>

namespace tarvo {

namespace {

bool isSkippedLevel(const QString& level)
{
    return level == QLatin1String("debug") || level == QLatin1String("info");
}

QString shownTime(const QString& written)
{
    // Shown in the offset the line carries, as the time was written.
    const QDateTime time = Logger::parseTime(written);
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) : QString();
}

// A JSON string value as it stands in the line, between its quotes.
struct RawString
{
    const char* begin = nullptr;
    const char* end = nullptr;
    bool escaped = false; // holds one of the escapes \" \\ \/ \b \f \n \r \t
    bool ascii = true;
};

// Whether one of the eight bytes of `word` is a quote, a backslash, a control character or
// not ASCII: the bytes that scanString must look at one by one.
bool hasSpecialByte(quint64 word)
{
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 highs = 0x8080808080808080ULL;
    const auto hasZeroByte = [](quint64 v) { return (v - ones) & ~v & highs; };
    const quint64 below0x20 = (word - ones * 0x20) & ~word & highs;
    return (below0x20 | hasZeroByte(word ^ (ones * '"')) | hasZeroByte(word ^ (ones * '\\')) |
            (word & highs)) != 0;
}

// Scans the string that starts after the opening quote at `p`; false for anything but text
// with the simple escapes (\u escapes, control characters, malformed UTF-8, no closing quote).
bool scanString(const char*& p, const char* end, RawString* string)
{
    string->begin = p;
    for (;;) {
        // Plain ASCII text eight bytes at a time.
        quint64 word;
        while (end - p >= 8 && (std::memcpy(&word, p, 8), !hasSpecialByte(word)))
            p += 8;
        if (p == end)
            return false;
        const uchar c = uchar(*p);
        if (c == '"') {
            string->end = p++;
            // Qt's parser refuses malformed UTF-8; so does this one.
            return string->ascii ||
                QByteArrayView(string->begin, string->end - string->begin).isValidUtf8();
        }
        if (c == '\\') {
            if (p + 1 == end)
                return false;
            switch (p[1]) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                string->escaped = true;
                ++p;
                break;
            default:
                return false;
            }
        } else if (c < 0x20) {
            return false;
        } else if (c >= 0x80) {
            string->ascii = false;
        }
        ++p;
    }
}

bool skipLiteral(const char*& p, const char* end, const char* literal, qsizetype size)
{
    if (end - p < size || std::memcmp(p, literal, size_t(size)) != 0)
        return false;
    p += size;
    return true;
}

template<qsizetype N> bool skipLiteral(const char*& p, const char* end, const char (&literal)[N])
{
    return skipLiteral(p, end, literal, N - 1);
}

char escapedChar(char c)
{
    switch (c) {
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default: // " \ /
        return c;
    }
}

// Writes the value of a scanned string as UTF-16; at most one unit per byte.
char16_t* writeString(char16_t* out, const RawString& string)
{
    const uchar* p = reinterpret_cast<const uchar*>(string.begin);
    const uchar* const end = reinterpret_cast<const uchar*>(string.end);
    if (string.ascii && !string.escaped) {
        while (p < end)
            *out++ = *p++;
        return out;
    }
    while (p < end) {
        uchar c = *p++;
        if (c < 0x80) {
            *out++ = c == '\\' ? char16_t(escapedChar(char(*p++))) : char16_t(c);
            continue;
        }
        // Well-formed UTF-8 (checked by scanString).
        char32_t u;
        if (c < 0xe0) {
            u = char32_t(c & 0x1f) << 6 | (p[0] & 0x3f);
            p += 1;
        } else if (c < 0xf0) {
            u = char32_t(c & 0x0f) << 12 | char32_t(p[0] & 0x3f) << 6 | (p[1] & 0x3f);
            p += 2;
        } else {
            u = char32_t(c & 0x07) << 18 | char32_t(p[0] & 0x3f) << 12 |
                char32_t(p[1] & 0x3f) << 6 | (p[2] & 0x3f);
            p += 3;
        }
        if (u < 0x10000) {
            *out++ = char16_t(u);
        } else {
            *out++ = QChar::highSurrogate(u);
            *out++ = QChar::lowSurrogate(u);
        }
    }
    return out;
}

QString stringValue(const RawString& string)
{
    QString value(string.end - string.begin, Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(value.data());
    value.truncate(writeString(begin, string) - begin);
    return value;
}

char16_t* writeLatin1(char16_t* out, const char* text, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i)
        *out++ = uchar(text[i]);
    return out;
}

char16_t* writeLatin1(char16_t* out, QLatin1String text)
{
    return writeLatin1(out, text.data(), text.size());
}

char16_t* writeQString(char16_t* out, const QString& text)
{
    std::memcpy(out, text.utf16(), size_t(text.size()) * sizeof(char16_t));
    return out + text.size();
}

char16_t* pad(char16_t* out, char16_t* from, qsizetype width)
{
    while (out - from < width)
        *out++ = u' ';
    return out;
}

int digits(const char* p, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        value = value * 10 + (p[i] - '0');
    }
    return value;
}

// A "yyyy-MM-ddThh:mm:ss+hh:mm.zzz" text whose fields are all in range shows as its written
// fields. False for anything else, which the date-time parser judges.
bool isPlainTime(const RawString& time)
{
    if (time.end - time.begin != 29 || time.escaped || !time.ascii)
        return false;
    const char* t = time.begin;
    if (t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':' ||
        (t[19] != '+' && t[19] != '-') || t[22] != ':' || t[25] != '.')
        return false;
    const int year = digits(t, 4), month = digits(t + 5, 2), day = digits(t + 8, 2);
    const int hour = digits(t + 11, 2), minute = digits(t + 14, 2), second = digits(t + 17, 2);
    const int offsetHours = digits(t + 20, 2), offsetMinutes = digits(t + 23, 2);
    return year >= 1000 && QDate::isValid(year, month, day) && hour >= 0 && hour <= 23 &&
        minute >= 0 && minute <= 59 && second >= 0 && second <= 59 && offsetMinutes >= 0 &&
        offsetMinutes <= 59 && offsetHours >= 0 && offsetHours * 60 + offsetMinutes <= 14 * 60 &&
        digits(t + 26, 3) >= 0;
}

char16_t* writeTime(char16_t* out, const RawString& time)
{
    if (!isPlainTime(time))
        return writeQString(out, shownTime(stringValue(time)));
    const char* t = time.begin;
    out = writeLatin1(out, t, 10); // yyyy-MM-dd
    *out++ = u' ';
    out = writeLatin1(out, t + 11, 8); // hh:mm:ss
    *out++ = u'.';
    return writeLatin1(out, t + 26, 3); // zzz
}

char16_t* writeNumber(char16_t* out, int number)
{
    char digitsText[16];
    int n = 0;
    unsigned value = unsigned(number);
    do {
        digitsText[n++] = char('0' + value % 10);
        value /= 10;
    } while (value);
    while (n)
        *out++ = char16_t(digitsText[--n]);
    return out;
}

} // namespace

LogTextBuilder::LogTextBuilder(bool errorsOnly, qint64 logSize) : errorsOnly(errorsOnly)
{
    // The text of a line is seldom longer than the line: room enough for most logs at once.
    // Pages that stay unused cost nothing, and take() gives them back.
    if (logSize > 0 && logSize < (qint64(1) << 30))
        text.resize(qsizetype(logSize) + 4096);
}

char16_t* LogTextBuilder::reserve(qsizetype units)
{
    if (text.size() - used < units)
        text.resize(qMax(text.size() * 2, used + units + 4096));
    return reinterpret_cast<char16_t*>(text.data()) + used;
}

QString LogTextBuilder::take()
{
    text.truncate(used);
    text.squeeze();
    used = 0;
    return std::move(text);
}

void LogTextBuilder::addLine(QByteArrayView line)
{
    ++lineNumber;
    // Qt's parser has limits of its own for very long lines; they go its way.
    constexpr qsizetype plainLineLimit = 1 << 20;
    if (line.size() > plainLineLimit || !addPlainLine(line))
        addParsedLine(line);
}

// The logger's own form; false, with nothing written, when the line is of any other form.
bool LogTextBuilder::addPlainLine(QByteArrayView line)
{
    const char* p = line.data();
    const char* const end = p + line.size();
    RawString level, time, message;
    if (!skipLiteral(p, end, "{\"level\":\"") || !scanString(p, end, &level) ||
        !skipLiteral(p, end, ",\"time\":\"") || !scanString(p, end, &time) ||
        !skipLiteral(p, end, ",\"message\":\"") || !scanString(p, end, &message) ||
        !skipLiteral(p, end, "}"))
        return false;
    for (; p < end; ++p) {
        if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r')
            return false;
    }

    const QByteArrayView levelBytes(level.begin, level.end - level.begin);
    QString levelText; // only for a level that is not plain ASCII
    if (level.escaped || !level.ascii) {
        levelText = stringValue(level);
        if (errorsOnly && isSkippedLevel(levelText))
            return true;
    } else if (errorsOnly && (levelBytes == "debug" || levelBytes == "info")) {
        return true;
    }

    // Number and separators, the time, the level padded to 7 and the message: the message
    // gives at most one unit per byte, the time as the date-time parser shows it at most 23.
    const qsizetype timeUnits = isPlainTime(time) ? 23 : 64 + (time.end - time.begin);
    char16_t* out =
        reserve(16 + timeUnits + 8 + levelBytes.size() + 1 + (message.end - message.begin) + 1);
    char16_t* from = out;
    out = pad(writeNumber(out, lineNumber), from, 4);
    *out++ = u' ';
    out = writeTime(out, time);
    *out++ = u' ';
    from = out;
    if (!levelText.isNull())
        out = writeQString(
            out, levelText == QLatin1String("critical") ? QStringLiteral("error") : levelText);
    else if (levelBytes == "critical")
        out = writeLatin1(out, QLatin1String("error"));
    else
        out = writeLatin1(out, level.begin, levelBytes.size());
    out = pad(out, from, 7);
    *out++ = u' ';
    out = writeString(out, message);
    *out++ = u'\n';
    used = out - reinterpret_cast<char16_t*>(text.data());
    return true;
}

// The general way: Qt's JSON parser and date-time parser.
void LogTextBuilder::addParsedLine(QByteArrayView line)
{
    QByteArray bytes = line.toByteArray();
    if (bytes.endsWith("\r\n"))
        bytes.remove(bytes.size() - 2, 1);

    QString lineText;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        lineText = QStringLiteral("Failed to parse JSON at line %1: %2\n")
                       .arg(QString::number(lineNumber), parseError.errorString());
    } else if (!document.isObject()) {
        lineText =
            QStringLiteral("Failed to parse JSON at line %1: the line is not a valid JSON object\n")
                .arg(lineNumber);
    } else {
        const QJsonObject object = document.object();
        QString level = object.value(QLatin1String("level")).toString();
        if (errorsOnly && isSkippedLevel(level))
            return;
        if (level == QLatin1String("critical"))
            level = QStringLiteral("error");
        // One multi-argument pass: a "%1" inside a message stays as it is.
        lineText =
            QStringLiteral("%1 %2 %3 %4\n")
                .arg(QString::number(lineNumber).leftJustified(4),
                     shownTime(object.value(QLatin1String("time")).toString()),
                     level.leftJustified(7), object.value(QLatin1String("message")).toString());
    }
    char16_t* out = reserve(lineText.size());
    used = writeQString(out, lineText) - reinterpret_cast<char16_t*>(text.data());
}

} // namespace tarvo
