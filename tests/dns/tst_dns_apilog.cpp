// Every logged answer of the service API goes through maskedApiBody: a deactivation PIN never
// reaches the log, whatever form the answer has. Where Qt's JSON reader reads a text, the text
// stays as it is but for the PIN values; where it does not, the text is cut from the first place
// that could spell the member's name.
#include "apilog.h"
#include "nestedstrings.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <functional>
#include <numeric>

using namespace tarvo;
using tarvo::testsupport::jsonInStrings;
using tarvo::testsupport::nestedInStrings;
using tarvo::testsupport::quoteAt;

namespace {

// What masking may add to a body at most, in all.
constexpr qsizetype kGrowth = 1024;

const QString kName = QStringLiteral("deactivation_pin");

bool acceptedByQt(const QByteArray& text)
{
    QJsonParseError error;
    QJsonDocument::fromJson(text, &error);
    return error.error == QJsonParseError::NoError;
}

// Qt's reading of a text, with every string that Qt reads as JSON read too (in place of the
// string: ["json", its reading]); `masked`: with the value of every member named
// "deactivation_pin" (in any letter case) as "****".
QJsonValue reading(const QJsonValue& value, bool masked)
{
    if (value.isString()) {
        const QByteArray text = value.toString().toUtf8();
        if (!acceptedByQt(text))
            return value;
        const QJsonDocument inner = QJsonDocument::fromJson(text);
        return QJsonArray {
            QStringLiteral("json"),
            reading(inner.isObject() ? QJsonValue(inner.object()) : QJsonValue(inner.array()),
                    masked)};
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& item : value.toArray())
            array.append(reading(item, masked));
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        const bool isPin = member.key().compare(kName, Qt::CaseInsensitive) == 0;
        *member =
            masked && isPin ? QJsonValue(QStringLiteral("****")) : reading(member.value(), masked);
    }
    return object;
}

QJsonValue reading(const QByteArray& body, bool masked)
{
    return reading(QJsonValue(QString::fromUtf8(body)), masked);
}

// Whether Qt's reader, reading string values again as JSON, finds a "deactivation_pin" member
// (in any letter case).
bool qtReadsAPinMember(const QByteArray& body)
{
    return reading(body, true) != reading(body, false);
}

// The first position from which the name appears in `text` or in any of its lenient decodings
// (each one decoding the whole text again: \X as X, \uXXXX as its character), or -1: the place
// from which a text that Qt's reader refuses must not be shown.
qsizetype firstLenientName(const QString& text)
{
    QString current = text;
    QList<qsizetype> origin(text.size() + 1);
    std::iota(origin.begin(), origin.end(), 0);
    qsizetype first = -1;
    while (true) {
        const qsizetype at = current.indexOf(kName, 0, Qt::CaseInsensitive);
        if (at >= 0 && (first < 0 || origin.at(at) < first))
            first = origin.at(at);
        QString next;
        QList<qsizetype> nextOrigin;
        for (qsizetype i = 0; i < current.size();) {
            nextOrigin.append(origin.at(i));
            const QString digits = current.mid(i + 2, 4);
            const bool hex =
                digits.size() == 4 && std::all_of(digits.begin(), digits.end(), [](QChar c) {
                    return QStringLiteral("0123456789abcdefABCDEF").contains(c);
                });
            if (current.at(i) != QLatin1Char('\\') || i + 1 == current.size()) {
                next += current.at(i++);
            } else if (current.at(i + 1) == QLatin1Char('u') && hex) {
                next += QChar(char16_t(digits.toInt(nullptr, 16)));
                i += 6;
            } else {
                next += current.at(i + 1);
                i += 2;
            }
        }
        nextOrigin.append(text.size());
        if (next == current)
            return first;
        current = next;
        origin = nextOrigin;
    }
}

// Whether masking reads `value`, the value of a member beside a PIN member (with `inString`,
// that object one level down, as a string), as JSON exactly where Qt's reader does: the name
// then stays in sight, and the PIN never does.
bool readAsQtReads(const QByteArray& value, bool inString)
{
    QByteArray body = "{\"deactivation_pin\":\"1234\",\"v\":" + value + "}";
    bool accepted = acceptedByQt(body);
    if (inString) {
        // The same text as a string: its quotes and backslashes escaped.
        body = "{\"s\":\"" + QByteArray(body).replace("\\", "\\\\").replace("\"", "\\\"") + "\"}";
        accepted =
            acceptedByQt(QJsonDocument::fromJson(body).object().value("s").toString().toUtf8());
    }
    const QString logged = maskedApiBody(body);
    if (!logged.contains(QStringLiteral("1234")) && logged.contains(kName) == accepted)
        return true;
    qWarning("%s (%s by Qt) logged as %s", body.constData(), accepted ? "accepted" : "refused",
             qPrintable(logged));
    return false;
}

// A body and what its log line must read. Every random choice is made once and written into
// both.
struct Body
{
    QString plain;
    QString masked;

    Body& operator+=(const QString& text)
    {
        plain += text;
        masked += text;
        return *this;
    }
    Body& operator+=(const Body& other)
    {
        plain += other.plain;
        masked += other.masked;
        return *this;
    }
};

// Builds answers the way a service, a proxy or an error message quoting an answer may write
// them: "deactivation_pin" at any depth and repeated, JSON inside strings up to three levels
// deep, blanks around colons (escaped ones inside strings), keys with escaped letters, and
// prose with a stray quote before quoted JSON. Other values use the digits 0 to 5 only, and
// escapes are at most four hex digits starting "00", so three digits of the PIN (6 to 9)
// appear only where the PIN is.
class BodyMaker
{
public:
    explicit BodyMaker(quint32 seed) : random(seed) { }

    QString pin;

    Body document()
    {
        pin = newPin();
        return object(0, 3);
    }

    // An answer that nests JSON in strings `levels` deep, each level spelling backslashes as
    // "\u005c" (five more bytes a level, as an answer may to reach deep cheaply), with PIN
    // members at some levels and beside the nesting.
    Body deepDocument(int levels)
    {
        pin = newPin();
        Body inner;
        inner += QStringLiteral("{") + key(QStringLiteral("a")) + QStringLiteral(":");
        inner += value(levels, 1);
        inner +=
            QStringLiteral(",") + key(QStringLiteral("deactivation_pin")) + QStringLiteral(":");
        inner += pinValue(levels > 3);
        inner += QStringLiteral("}");
        for (int level = 0; level < levels; ++level) {
            Body outer;
            outer += QStringLiteral("{");
            if (chance(30)) {
                outer += key(QStringLiteral("deactivation_pin")) + QStringLiteral(":");
                outer += pinValue(levels - level > 3);
                outer += QStringLiteral(",");
            }
            outer += key(QStringLiteral("b")) + blank() + QStringLiteral(":");
            // Backslashes doubled at every level would grow the body exponentially.
            outer += quoted(inner,
                            level < 3 && chance(50) ? randomEscaping() : Escaping::UnicodeBackslash,
                            false);
            outer += QStringLiteral("}");
            inner = outer;
        }
        return inner;
    }

private:
    QRandomGenerator random;

    QString newPin()
    {
        QString digits = QStringLiteral("9");
        for (int i = 0; i < 7; ++i)
            digits += QChar(char16_t(u'6' + random.bounded(4)));
        return digits;
    }

    bool chance(int percent) { return int(random.bounded(100)) < percent; }

    QString blank()
    {
        static const QStringList blanks {"", "", " ", "\t", "\n", "  ", "\r\n"};
        // Raw JSON blanks; the string escaping of a deeper level turns them into escapes.
        return blanks.at(random.bounded(blanks.size()));
    }

    // A member name with some letters spelled as \u escapes and, where the letter is no
    // escape of JSON's own, as an unknown escape, which Qt's reader takes as the letter.
    QString key(const QString& name)
    {
        QString spelled = QStringLiteral("\"");
        for (const QChar c : name) {
            if (chance(15))
                spelled += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else if (chance(10) && !QStringLiteral("bfnrtu").contains(c))
                spelled += QLatin1Char('\\') + c;
            else
                spelled += c;
        }
        return spelled + QLatin1Char('"');
    }

    // `deep`: a string, whose mask takes no more room than the PIN; another value's mask
    // takes two quotes, long ones at a deep level, and the room for those is limited.
    Body pinValue(bool deep = false)
    {
        Body value;
        switch (deep ? 0 : random.bounded(3)) {
        case 0:
            value.plain = QLatin1Char('"') + pin + QLatin1Char('"');
            break;
        case 1:
            value.plain = pin;
            break;
        default:
            value.plain = QStringLiteral("{\"v\":[\"%1\",1]}").arg(pin);
            break;
        }
        // A string in the quotes of its place: the value's own, or else its key's.
        value.masked = QStringLiteral("\"****\"");
        return value;
    }

    enum class Escaping {
        Plain, // \\ and \"
        UnicodeQuote, // \\ and \u0022
        UnicodeBackslash, // \u005c and \u0022
    };

    Escaping randomEscaping() { return chance(20) ? Escaping::UnicodeQuote : Escaping::Plain; }

    // The text `inner` as the content of a string, escaped once more. `prose`: Qt's reader
    // refuses the text, which then fails closed instead of being masked inside.
    static Body quoted(const Body& inner, Escaping escaping, bool prose)
    {
        auto escape = [escaping](QString text) {
            return text
                .replace(QLatin1Char('\\'),
                         escaping == Escaping::UnicodeBackslash ? QLatin1String("\\u005c")
                                                                : QLatin1String("\\\\"))
                .replace(QLatin1Char('"'),
                         escaping == Escaping::Plain ? QLatin1String("\\\"")
                                                     : QLatin1String("\\u0022"))
                .replace(QLatin1Char('\t'), QLatin1String("\\t"))
                .replace(QLatin1Char('\n'), QLatin1String("\\n"))
                .replace(QLatin1Char('\r'), QLatin1String("\\r"));
        };
        const QString quote = QStringLiteral("\"");
        if (!prose)
            return Body {quote + escape(inner.plain) + quote, quote + escape(inner.masked) + quote};
        const qsizetype cut = firstLenientName(inner.plain);
        return Body {quote + escape(inner.plain) + quote,
                     quote +
                         (cut < 0 ? escape(inner.plain)
                                  : escape(inner.plain.left(cut)) + QStringLiteral("****")) +
                         quote};
    }

    Body value(int nesting, int depth)
    {
        const int kind = random.bounded(depth > 0 ? 6 : 3);
        Body v;
        switch (kind) {
        case 0:
            v += QString::number(random.bounded(6));
            break;
        case 1:
            v += QStringLiteral("\"text %1\"").arg(random.bounded(6));
            break;
        case 2:
            v += QStringLiteral("true");
            break;
        case 3:
            v = object(nesting, depth - 1);
            break;
        case 4: {
            v += QStringLiteral("[");
            v += value(nesting, depth - 1);
            v += QStringLiteral(",");
            v += value(nesting, depth - 1);
            v += QStringLiteral("]");
            break;
        }
        default: {
            if (nesting >= 3)
                return value(nesting, 0);
            // A string that holds JSON text, perhaps after prose with a stray quote.
            const bool prose = chance(25);
            Body inner;
            if (prose)
                inner += QStringLiteral("said \"no, ");
            inner += object(nesting + 1, depth - 1);
            v = quoted(inner, randomEscaping(), prose);
            break;
        }
        }
        return v;
    }

    Body object(int nesting, int depth)
    {
        Body o;
        o += QStringLiteral("{") + blank();
        const int members = 1 + random.bounded(4);
        for (int m = 0; m < members; ++m) {
            if (m > 0)
                o += QStringLiteral(",") + blank();
            const bool isPin = chance(30);
            // Repeated names: a parser that keeps one member hides the other.
            const QString name = isPin ? kName : QStringLiteral("abc").mid(random.bounded(3), 1);
            o += key(name) + blank() + QStringLiteral(":") + blank();
            o += isPin ? pinValue() : value(nesting, depth);
            o += blank();
        }
        o += QStringLiteral("}");
        return o;
    }
};

// No three digits of the PIN in what is logged, and no more than kGrowth characters added.
bool checkLogged(const QByteArray& body, const QString& pin)
{
    const QString logged = maskedApiBody(body);
    const auto failure = [&](const QString& what) {
        qWarning("%s in %s (of %s)", qPrintable(what), qPrintable(logged), body.constData());
        return false;
    };
    if (logged.size() > body.size() + kGrowth)
        return failure(QStringLiteral("%1 characters").arg(logged.size()));
    for (qsizetype i = 0; i + 3 <= logged.size(); ++i) {
        if (pin.startsWith(QStringView(logged).mid(i, 3)))
            return failure(QStringLiteral("PIN %1").arg(pin));
    }
    return true;
}

// A text that Qt's reader refuses, as masking shows it: cut no later than lenient decoding
// first spells the name, and otherwise as it is. Masking may cut earlier, as it reads more
// spellings than decoding makes, but never lets a character it shows differ.
bool failsClosed(const QByteArray& body)
{
    const QString text = QString::fromUtf8(body);
    const QString logged = maskedApiBody(body);
    const qsizetype first = firstLenientName(text);
    const bool cut = logged.endsWith(QStringLiteral("****")) &&
        text.startsWith(logged.chopped(4)) && (first < 0 || logged.size() - 4 <= first);
    if (cut || (first < 0 && logged == text))
        return true;
    qWarning("%s shown as %s", body.constData(), qPrintable(logged));
    return false;
}

} // namespace

class TestApiLog : public QObject
{
    Q_OBJECT

private slots:
    // JSON that Qt's reader reads (string values read again as JSON): read again, the log
    // line is the body with the PIN values replaced, and nothing else.
    void jsonKeepsAllButThePin_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("in the resolver") << QByteArray(
            "{\"success\":true,\"body\":{\"resolver\":{\"deactivation_pin\":\"1234\"}}}");
        QTest::newRow("number") << QByteArray("{\"deactivation_pin\":1234}");
        QTest::newRow("object") << QByteArray("{\"a\":{\"deactivation_pin\":{\"v\":\"1234\"}}}");
        QTest::newRow("in an array") << QByteArray("[{\"x\":[{\"deactivation_pin\":\"1234\"}]}]");
        QTest::newRow("inside a string value")
            << QByteArray("{\"error\":{\"message\":\"{\\\"deactivation_pin\\\": "
                          "\\\"1234\\\"}\",\"code\":1}}");
        QTest::newRow("twice") << QByteArray(
            "{\"deactivation_pin\":\"1234\",\"r\":{\"deactivation_pin\":\"1234\"}}");
        QTest::newRow("repeated member") << QByteArray(
            "{\"a\":{\"deactivation_pin\":\"1234\"},\"a\":1,\"deactivation_pin\":1234}");
        QTest::newRow("escaped underscore")
            << QByteArray("{\"body\":{\"resolver\":{\"deactivation\\u005fpin\":\"1234\"}}}");
        QTest::newRow("escaped first letter") << QByteArray("{\"\\u0064eactivation_pin\":1234}");
        QTest::newRow("upper-case hex") << QByteArray("{\"deactivation\\u005Fpin\":\"1234\"}");
        QByteArray everyLetter = "{\"";
        for (const char c : QByteArray("deactivation_pin"))
            everyLetter += "\\u00" + QByteArray::number(uchar(c), 16);
        everyLetter += "\":\"1234\"}";
        QTest::newRow("every letter escaped") << everyLetter;
        QTest::newRow("unknown escapes")
            << QByteArray("{\"\\d\\e\\a\\ct\\i\\v\\at\\i\\on\\_\\p\\in\":1234}");
        QTest::newRow("unknown escape, string") << QByteArray("{\"deactivation_p\\in\":\"1234\"}");
        QTest::newRow("unknown escape first") << QByteArray("{\"\\deactivation_pin\":1234}");
        QTest::newRow("escaped underscore, unknown escape")
            << QByteArray("{\"deactivation\\_pin\": 1234}");
        QTest::newRow("unknown escape inside a string value")
            << QByteArray("{\"m\":\"{\\\"deactivation_p\\\\in\\\":1234}\"}");
        QTest::newRow("unknown escape inside a string value, \\u005c")
            << QByteArray("{\"m\":\"{\\\"deactivation_p\\u005cin\\\":1234}\"}");
        QTest::newRow("upper-case letters") << QByteArray(
            "{\"success\":true,\"body\":{\"resolver\":{\"DEACTIVATION_P\\IN\":1234}}}");
        QTest::newRow("escaped value")
            << QByteArray("{\"deactivation_pin\":\"\\u0031\\u0032\\u0033\\u0034\"}");
        QTest::newRow("two levels deep")
            << QByteArray("{\"m\":\"{\\\"n\\\":\\\"{\\\\\\\"deactivation_pin\\\\\\\":"
                          "\\\\\\\"1234\\\\\\\"}\\\"}\"}");
        QTest::newRow("quotes spelled as escapes inside a string")
            << QByteArray("{\"m\":\"{\\u0022deactivation_pin\\u0022:\\u00221234\\u0022}\"}");
        QTest::newRow("escaped blank at the colon")
            << QByteArray("{\"m\":\"{\\\"deactivation_pin\\\":\\t\\\"1234\\\"}\"}");
        // A value that holds braces spelled as escapes, and members after it, at both levels.
        QTest::newRow("escaped braces in the value")
            << QByteArray("{\"a\":\"{\\\"deactivation_pin\\\":{\\\"x\\\":1\\u007d,\\\"b\\\":"
                          "2\\u007d\",\"c\":3,\"d\":\"keep\"}");
        QTest::newRow("the rest keeps its order and blanks")
            << QByteArray("{\"success\": true, \"body\": {\"resolver\": "
                          "{\"deactivation_pin\": \"1234\", \"id\": \"abc\"}}, \"n\": [1.5e3, "
                          "-0, null, false, \"x\\ty\"]}");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf{\"deactivation_pin\":1234}");
        QTest::newRow("byte order mark inside a string")
            << QByteArray("{\"s\":\"\xef\xbb\xbf{\\\"deactivation_pin\\\":1234}\"}");
        QTest::newRow("PIN 63 levels deep in strings")
            << jsonInStrings(63, "{\"deactivation_pin\":1234,\"after\":\"1\"}");
    }
    void jsonKeepsAllButThePin()
    {
        QFETCH(QByteArray, body);
        QVERIFY(acceptedByQt(body));
        QVERIFY(qtReadsAPinMember(body));
        const QString logged = maskedApiBody(body);
        QVERIFY2(!logged.contains(QStringLiteral("1234")), qPrintable(logged));
        QVERIFY2(!logged.contains(QStringLiteral("u0031")), qPrintable(logged));
        QVERIFY(logged.size() <= body.size() + kGrowth);
        QCOMPARE(reading(logged.toUtf8(), false), reading(body, true));
    }

    // Exactly what is shown of JSON that Qt reads: the body's own spelling, a mask in the
    // quotes of its place.
    void jsonKeepsItsSpelling_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("string value")
            << QByteArray("{\"success\":true,\"body\":{\"resolver\":{\"deactivation_pin\":\"1234\","
                          "\"id\":\"abc\"},\"type\":\"pro\"}}")
            << QStringLiteral("{\"success\":true,\"body\":{\"resolver\":{\"deactivation_pin\":\"***"
                              "*\",\"id\":\"abc\"},\"type\":\"pro\"}}");
        QTest::newRow("number, in the name's quotes")
            << QByteArray("{\"m\":\"{\\u0022deactivation_pin\\\":1234}\"}")
            << QStringLiteral("{\"m\":\"{\\u0022deactivation_pin\\\":\\\"****\\\"}\"}");
        QTest::newRow("escaped braces in the value")
            << QByteArray("{\"a\":\"{\\\"deactivation_pin\\\":{\\\"x\\\":1\\u007d,\\\"b\\\":"
                          "2\\u007d\",\"c\":3,\"d\":\"keep\"}")
            << QString::fromUtf8("{\"a\":\"{\\\"deactivation_pin\\\":\\\"****\\\",\\\"b\\\":"
                                 "2\\u007d\",\"c\":3,\"d\":\"keep\"}");
        QTest::newRow("quotes spelled as escapes inside a string")
            << QByteArray("{\"m\":\"{\\u0022deactivation_pin\\u0022:\\u00221234\\u0022}\"}")
            << QStringLiteral("{\"m\":\"{\\u0022deactivation_pin\\u0022:\\u0022****\\u0022}\"}");
    }
    void jsonKeepsItsSpelling()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QCOMPARE(maskedApiBody(body), expected);
    }

    // Texts that Qt's reader refuses, the body or a string in it: shown up to the first place
    // that could spell the name, then "****".
    void refusedTextsFailClosed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("malformed, quoted")
            << QByteArray("{\"body\":{\"resolver\":{\"deactivation_pin\" : \"1234\", ")
            << QString::fromUtf8("{\"body\":{\"resolver\":{\"****");
        QTest::newRow("malformed, bare")
            << QByteArray("{\"deactivation_pin\":1234,") << QString::fromUtf8("{\"****");
        QTest::newRow("cut off") << QByteArray("{\"deactivation_pin\":\"12")
                                 << QStringLiteral("{\"****");
        QTest::newRow("malformed, structure")
            << QByteArray("{\"deactivation_pin\": {\"v\": [1234, \"x\"]}, \"a\": ")
            << QStringLiteral("{\"****");
        QTest::newRow("escaped, cut off")
            << QByteArray("{\"deactivation\\u005fpin\":\"12") << QStringLiteral("{\"****");
        QTest::newRow("escaped blank at the colon, cut off")
            << QByteArray("{\"m\":\"{\\\"deactivation_pin\\\":\\t\\\"1234\\\"}\"")
            << QStringLiteral("{\"m\":\"{\\\"****");
        QTest::newRow("two levels deep, cut off")
            << QByteArray("{\"m\":\"{\\\"n\\\":\\\"{\\\\\\\"deactivation_pin\\\\\\\":"
                          "\\\\\\\"1234\\\\\\\"}\\\"}\"")
            << QStringLiteral("{\"m\":\"{\\\"n\\\":\\\"{\\\\\\\"****");
        QTest::newRow("three levels deep, value cut off")
            << QByteArray("{\"m\":\"{\\\"n\\\":\\\"{\\\\\\\"o\\\\\\\":\\\\\\\"{"
                          "\\\\\\\\\\\\\\\"deactivation_pin\\\\\\\\\\\\\\\":12")
            << QStringLiteral("{\"m\":\"{\\\"n\\\":\\\"{\\\\\\\"o\\\\\\\":\\\\\\\"{"
                              "\\\\\\\\\\\\\\\"****");
        QTest::newRow("escaped, malformed")
            << QByteArray("{\"deactivation\\u005fpin\": \"1234\", ") << QStringLiteral("{\"****");
        QTest::newRow("escaped first letter, cut off")
            << QByteArray("{\"a\":1,\"\\u0064eactivation_pin\":\"12")
            << QStringLiteral("{\"a\":1,\"****");
        QTest::newRow("inside a string value, malformed")
            << QByteArray("{\"error\":{\"message\":\"{\\\"deactivation\\\\u005fpin\\\":"
                          "\\\"1234\\\"\",\"code\":1}}")
            << QStringLiteral("{\"error\":{\"message\":\"{\\\"****\",\"code\":1}}");
        QTest::newRow("prose with a stray quote before quoted JSON")
            << QByteArray("{\"m\":\"said \\\"no, {\\\"deactivation_pin\\\":\\\"1234\\\"}\"}")
            << QStringLiteral("{\"m\":\"said \\\"no, {\\\"****\"}");
        // Prose around JSON-like text with lenient escapes, which a deeper reading takes for
        // the colon, the quotes and the letters.
        QTest::newRow("lenient escapes in prose")
            << QByteArray("{\"log\":\"said \\\"no, "
                          "{\\\"m\\\":\\\"{\\\\u0022deactivation_pin\\\\u0022\\\\:"
                          "\\\\u00221234\\\\u0022}\\\"}\"}")
            << QString::fromUtf8("{\"log\":\"said \\\"no, {\\\"m\\\":\\\"{\\\\u0022****\"}");
        QTest::newRow("name spelled with unknown escapes in prose")
            << QByteArray("{\"log\":\"x \\\\d\\\\eactivation_p\\\\\\\\in:1234\"}")
            << QString::fromUtf8("{\"log\":\"x ****\"}");
        QTest::newRow("name in escapes of escaped digits")
            << QByteArray("{\"log\":\"x \\\\\\\\u\\\\u0030064eactivation_pin 1234\"}")
            << QString::fromUtf8("{\"log\":\"x ****\"}");
        QTest::newRow("name behind an escape that makes the escape's u")
            << QByteArray("{\"log\":\"x \\\\\\\\\\\\u00750064eactivation_pin 1234\"}")
            << QStringLiteral("{\"log\":\"x ****\"}");
        QTest::newRow("the name as prose in a value")
            << QByteArray("{\"message\":\"wrong deactivation_pin 1234\",\"code\":1}")
            << QString::fromUtf8("{\"message\":\"wrong ****\",\"code\":1}");
        QTest::newRow("a name that holds more than the name")
            << QByteArray("{\"old_deactivation_pin\":\"1234\"}")
            << QString::fromUtf8("{\"old_****\":\"1234\"}");
        QTest::newRow("not the name: other letters, a quote")
            << QByteArray("{\"log\":\"deactivation-pin \\u0022deactivation_pi\\u0022n 1234\"}")
            << QString::fromUtf8(
                   "{\"log\":\"deactivation-pin \\u0022deactivation_pi\\u0022n 1234\"}");
        QTest::newRow("invalid UTF-8")
            << QByteArray("{\"deactivation_pin\":\"1234\",\"x\":\"\xff\"}")
            << QStringLiteral("{\"****");
        // A bare string is no JSON text, however deep its strings go and whether or not they
        // are closed again.
        const QByteArray pin = "{\"deactivation_pin\":\"1234\"}";
        for (int levels = 16; levels <= 120; levels += levels < 48 ? 4 : levels < 64 ? 16 : 56) {
            for (const bool closed : {false, true}) {
                QTest::addRow("PIN inside %d levels of bare strings%s", levels,
                              closed ? ", closed" : "")
                    << nestedInStrings(levels, pin, closed)
                    << QString::fromUtf8(nestedInStrings(levels, "{\"")) + QStringLiteral("****");
            }
        }
    }
    void refusedTextsFailClosed()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QCOMPARE(maskedApiBody(body), expected);
    }

    // Whether masking reads a text as JSON follows Qt's reader to the letter: the name stays
    // in sight exactly where Qt reads the text, at the body and a level deeper.
    void readsAsQtReads_data()
    {
        QTest::addColumn<QByteArray>("value");
        const QList<QByteArray> values {
            "1",
            "-0",
            "1.",
            ".5",
            "-.5",
            "1.e5",
            "0.",
            "1e5",
            "1E+5",
            "-",
            ".",
            "1e",
            "1e+",
            ".e5",
            "01",
            "1e999",
            "-1e999",
            "1e-999",
            "1.5.1",
            "+1",
            "0x10",
            "Infinity",
            "NaN",
            "null",
            "nul",
            "nulll",
            "true",
            "True",
            "tru",
            "false",
            "[]",
            "[ ]",
            "[1,]",
            "[,1]",
            "[1 2]",
            "{}",
            "{ }",
            "{\"a\":1,}",
            "{\"a\"}",
            "{\"a\":}",
            "{1:2}",
            "{\"a\" : 1}",
            "\"\"",
            "\"\\x\"",
            "\"\\u12\"",
            "\"\\u12g4\"",
            "\"\\\"",
            "\"a\tb\"",
            "\"a\x01\"",
            "\"\\/\"",
            "\"\\u00e9\"",
            "\"\xc3\xa9\"",
            "\"\\\xc3\xa9\"",
            "\"\\ud800\"",
            "\"\\udc00\\ud800\"",
            "\"\\ud83d\\ude00\"",
            "'a'",
            "\v1",
            "1\v",
            "1 ",
            "\"a\"\"b\"",
            "\"\\\xa9\"",
            "\"\\\xff\"",
            "\"\xf0\x9f\x98\x80\"",
            "\"\xed\xa0\x80\"",
            "\"\xc0\xaf\"",
            "\"\xe0\x80\xaf\"",
            "\"\xf4\x90\x80\x80\"",
            "\"\xef\xbf\xbe\"",
            "\"\xc3\"",
            "\"\xe2\x82\"",
            QByteArray(1023, '[') + QByteArray(1023, ']'),
            QByteArray(1024, '[') + QByteArray(1024, ']'),
        };
        for (qsizetype n = 0; n < values.size(); ++n)
            QTest::addRow("%lld: %s", qint64(n),
                          values.at(n).left(20).toPercentEncoding(" {}[]\":,.+-").constData())
                << values.at(n);
    }
    void readsAsQtReads()
    {
        QFETCH(QByteArray, value);
        QVERIFY(readAsQtReads(value, false));
        QVERIFY(readAsQtReads(value, true));
    }

    // The same for values made at random: JSON values, half of them then changed in one place
    // by a piece of JSON or of its faults.
    void readsRandomTextsAsQtReads()
    {
        static const QList<QByteArray> scalars {
            "0",
            "-1",
            "1.5",
            "2e3",
            "-0.0E-2",
            "1.",
            ".5",
            "01",
            "1e",
            "-",
            "true",
            "false",
            "null",
            "nul",
            "\"a\"",
            "\"\\x\"",
            "\"\\u00e9\"",
            "\"\\ud800\"",
            "\"\\u12\"",
            "\"\xc3\xa9\"",
            "\"\xff\"",
            "\"\\\xc3\xa9\"",
            "\"a\tb\"",
            "\"\\\xa9\"",
            "\"\xf0\x9f\x98\x80\"",
            "\"\xed\xa0\x80\"",
            "\"\xc0\xaf\"",
            "\"\xe2\x82\"",
        };
        static const QList<QByteArray> pieces {
            "[",
            "]",
            "{",
            "}",
            ",",
            ":",
            "\"",
            "\\",
            " ",
            "\v",
            "\xc3\xa9",
            "x",
            "\"a\":",
            "\xa9",
            "\xf0\x9f\x98\x80",
            "\xed\xa0\x80",
            "\xef\xbb\xbf",
        };
        QRandomGenerator random(4711);
        const std::function<QByteArray(int)> value = [&](int depth) -> QByteArray {
            const int kind = random.bounded(depth > 0 ? 4 : 1);
            if (kind == 0)
                return scalars.at(random.bounded(scalars.size()));
            QByteArray items;
            const int count = random.bounded(3);
            for (int i = 0; i < count; ++i) {
                items += i ? "," : "";
                items += kind == 1 ? value(depth - 1) : "\"k\" : " + value(depth - 1);
            }
            return kind == 1 ? "[" + items + "]" : "{" + items + "}";
        };
        int accepted = 0;
        for (int n = 0; n < 4000; ++n) {
            QByteArray text = value(3);
            if (n % 4 >= 2) {
                const qsizetype at = random.bounded(text.size() + 1);
                const QByteArray piece = pieces.at(random.bounded(pieces.size()));
                text = random.bounded(2) ? text.left(at) + piece + text.mid(at)
                                         : text.left(at) + text.mid(at + 1);
            }
            accepted += acceptedByQt("[" + text + "]");
            QVERIFY(readAsQtReads(text, n % 2 == 1));
        }
        // Both answers are common enough to count.
        QVERIFY2(accepted > 800 && accepted < 3200, qPrintable(QString::number(accepted)));
    }

    // Random answers in every form above: the PIN never reaches the log, and a whole answer
    // keeps everything else as it was. Cut off at every position, each fails closed.
    void pinNeverReachesTheLog()
    {
        constexpr int kBodies = 400;
        BodyMaker maker(20240611);
        QElapsedTimer clock;
        clock.start();
        int withPin = 0;
        for (int n = 0; n < kBodies; ++n) {
            const Body body = maker.document();
            const QByteArray bytes = body.plain.toUtf8();
            if (!body.plain.contains(maker.pin))
                continue;
            ++withPin;
            QCOMPARE(maskedApiBody(bytes), body.masked);
            for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
                if (!checkLogged(bytes.left(cut), maker.pin) || !failsClosed(bytes.left(cut)))
                    return;
            }
        }
        QVERIFY(withPin > kBodies / 2);
        qInfo("%d bodies with a PIN and all their cuts in %lld ms", withPin,
              qint64(clock.elapsed()));
    }

    // The same for JSON nested in strings up to 60 levels deep, cut at sampled positions.
    void pinNeverReachesTheLogFromDeepLevels()
    {
        BodyMaker maker(20261215);
        QRandomGenerator cuts(7);
        for (int levels = 4; levels <= 60; levels += 8) {
            const Body body = maker.deepDocument(levels);
            const QByteArray bytes = body.plain.toUtf8();
            QCOMPARE(maskedApiBody(bytes), body.masked);
            for (int n = 0; n < 50; ++n) {
                const QByteArray cut = bytes.left(cuts.bounded(bytes.size()));
                if (!checkLogged(cut, maker.pin) || !failsClosed(cut))
                    return;
            }
        }
    }

    // JSON nested in strings around the depth that is read: 64 levels are read, and the strings
    // of the 64th are "****" unread.
    void depthLimit_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        const QByteArray pin = "{\"deactivation_pin\":\"1234\",\"n\":1}";
        const QByteArray masked = "{\"deactivation_pin\":\"****\",\"n\":1}";
        for (const int levels : {60, 63, 64})
            QTest::addRow("PIN at level %d", levels)
                << jsonInStrings(levels, pin) << QString::fromUtf8(jsonInStrings(levels, masked));
        for (const int levels : {65, 66, 120})
            QTest::addRow("PIN at level %d", levels)
                << jsonInStrings(levels, pin)
                << QString::fromUtf8(jsonInStrings(64, "{\"s\":\"****\"}"));
        QTest::newRow("short strings at level 65 stay")
            << jsonInStrings(64, "{\"s\":\"0123456789abcde\"}")
            << QString::fromUtf8(jsonInStrings(64, "{\"s\":\"0123456789abcde\"}"));
    }
    void depthLimit()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        const QString logged = maskedApiBody(body);
        QVERIFY(logged.size() <= body.size() + kGrowth);
        QCOMPARE(logged, expected);
        // The log line's share of it, too.
        QVERIFY(apiBodyForLog(body).size() <= kLoggedBodyChars + 64);
    }

    // Masks of short values may lengthen the body by kGrowth characters in all. Past that, a
    // value shows as a bare "****" where that fits, and the text fails closed from the member
    // on where it does not.
    void masksLengthenTheBodyBoundedly_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // Each mask of a "1" is 5 characters longer than the value.
        QByteArray body = "[";
        QByteArray expected = "[";
        for (int n = 0; n < 400; ++n) {
            body += QByteArray(n ? "," : "") + "{\"deactivation_pin\":1}";
            if (n < kGrowth / 5)
                expected += QByteArray(n ? "," : "") + "{\"deactivation_pin\":\"****\"}";
            else if (n == kGrowth / 5)
                expected += ",{\"****";
        }
        QTest::newRow("short values") << body + "]" << QString::fromUtf8(expected);
        // At level 30 a quote takes 151 characters: a mask of "1234" adds 302.
        body = "[";
        expected = "[";
        for (int n = 0; n < 50; ++n) {
            body += QByteArray(n ? "," : "") + "{\"deactivation_pin\":1234}";
            expected += QByteArray(n ? "," : "") +
                (n < kGrowth / 302 ? "{\"deactivation_pin\":\"****\"}"
                                   : "{\"deactivation_pin\":****}");
        }
        QTest::newRow("values deep in strings")
            << jsonInStrings(30, body + "]")
            << QString::fromUtf8(jsonInStrings(30, expected + "]"));
    }
    void masksLengthenTheBodyBoundedly()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        const QString logged = maskedApiBody(body);
        QVERIFY(logged.size() <= body.size() + kGrowth);
        QCOMPARE(logged, expected);
    }

    // Random soup of the pieces that the masker reads (quotes of any depth and backslashes in
    // every spelling, the name, colons, brackets): whatever it makes of them, it writes no more
    // than kGrowth characters beyond the body, and a soup that Qt's reader refuses fails closed.
    void hostileSoupStaysInProportion()
    {
        static const QList<QByteArray> pieces {
            "\"",
            "\\",
            "\\u0022",
            "\\u005c",
            "u005c",
            "u0022",
            "deactivation_pin",
            "deactivation",
            "_p\\in",
            ":",
            "\\u003a",
            "{",
            "}",
            "[",
            "]",
            ",",
            " ",
            "\\t",
            "12",
            "\\u0064",
            "\\\\u0064",
            "\\d",
            "u00",
            "64",
        };
        QRandomGenerator random(99);
        int refused = 0;
        for (int n = 0; n < 3000; ++n) {
            QByteArray body;
            const int count = 1 + random.bounded(120);
            // Strings opened, mostly one level deeper each time, and closed now and then.
            int level = 0;
            for (int i = 0; i < count; ++i) {
                const int choice = random.bounded(100);
                if (choice < 30 && level < 40) {
                    body += quoteAt(level++);
                } else if (choice < 40 && level > 0) {
                    body += quoteAt(--level);
                } else if (choice < 60) {
                    body += quoteAt(level) + "deactivation_pin" + quoteAt(level) + ":";
                } else {
                    body += pieces.at(random.bounded(pieces.size()));
                }
            }
            QVERIFY(checkLogged(body, QStringLiteral("---")));
            if (!acceptedByQt(body)) {
                ++refused;
                QVERIFY(failsClosed(body));
            }
        }
        QVERIFY(refused > 2000);
    }

    // A log line holds a bounded beginning of the answer, marked as cut with its size.
    void logLinesAreBounded_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("answerBytes");
        QTest::addColumn<bool>("sizeKnown");
        QTest::addColumn<QString>("note"); // empty: shown whole
        const QByteArray big = "{\"m\":\"" + QByteArray(100000, 'x') + "\"}";
        QTest::newRow("short") << QByteArray("{\"a\":1}") << qint64(-1) << true << QString();
        QTest::newRow("exactly the limit")
            << QByteArray(kLoggedBodyChars, 'y') << qint64(-1) << true << QString();
        QTest::newRow("long") << big << qint64(-1) << true
                              << QStringLiteral(" \u2026 (cut, 100008 bytes in all)");
        QTest::newRow("beginning of a larger answer")
            << QByteArray("abc") << qint64(52428800) << true
            << QStringLiteral(" \u2026 (cut, 52428800 bytes in all)");
        QTest::newRow("refused before its size was known")
            << QByteArray(1048576, 'z') << qint64(1048576) << false
            << QStringLiteral(" \u2026 (cut, more than 1048576 bytes in all)");
    }
    void logLinesAreBounded()
    {
        QFETCH(QByteArray, body);
        QFETCH(qint64, answerBytes);
        QFETCH(bool, sizeKnown);
        QFETCH(QString, note);
        const QString logged = apiBodyForLog(body, answerBytes, sizeKnown);
        if (note.isEmpty()) {
            QCOMPARE(logged, QString::fromUtf8(body));
            return;
        }
        QVERIFY(logged.endsWith(note));
        const QString shown = logged.chopped(note.size());
        QVERIFY(shown.size() <= kLoggedBodyChars);
        QCOMPARE(shown, QString::fromUtf8(body).left(kLoggedBodyChars));
    }

    // The beginning of a long answer is read as the text it is: JSON where it ends with the
    // JSON, cut off (and so failing closed) where it ends inside it.
    void cutLogLinesAreMasked()
    {
        const QByteArray member = "{\"a\":{\"deactivation_pin\":\"987654321987654321\"}";
        const QByteArray blanks(kLoggedBodyChars - 30, ' ');
        QString logged = apiBodyForLog(blanks + member + "}" + QByteArray(50000, ' '));
        QVERIFY(!logged.contains(QStringLiteral("987")));
        QVERIFY(logged.contains(QStringLiteral("{\"a\":{\"deactivation_pin\":\"")));
        logged = apiBodyForLog(blanks + member + ",\"b\":\"" + QByteArray(50000, 'x') + "\"}");
        QVERIFY(!logged.contains(QStringLiteral("987")));
        QVERIFY(logged.contains(QStringLiteral("{\"a\":{\"****")));
    }

    void leavesOtherBodiesAlone_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("profile") << QByteArray("{\"success\": true, \"body\": {\"resolver\": {}}}");
        QTest::newRow("not JSON") << QByteArray("203.0.113.9");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("64 quotes, nothing inside") << nestedInStrings(64, "");
        QTest::newRow("prose with escapes") << QByteArray(
            "C:\\users\\dev\\activation \"pin\" \\u0022deactivation\\u0022 \\\\u005c");

        // An answer cut inside a character, as one cut at the log's limit may be: its last
        // bytes read as U+FFFD, not dropped.
        QTest::newRow("cut inside a character") << QByteArray("abc\xC3");
        QTest::newRow("cut inside a character, in JSON") << QByteArray("{\"m\":\"\xE2\x82");
        QTest::newRow("cut inside a character, in a string's JSON")
            << QByteArray("{\"m\":\"{\\\"n\\\":\\\"\xF0\x9F\x98");
        QTest::newRow("cut inside a character after JSON") << QByteArray("{\"a\":1}\xF0\x9F");
    }
    void leavesOtherBodiesAlone()
    {
        QFETCH(QByteArray, body);
        QCOMPARE(maskedApiBody(body), QString::fromUtf8(body));
    }

    // Every beginning of an answer that holds no PIN reads as UTF-8 up to its last byte; one
    // cut inside a character ends in U+FFFD.
    void cutsInsideCharactersKeepTheirEnd()
    {
        QCOMPARE(maskedApiBody("abc\xC3"), QStringLiteral("abc\uFFFD"));
        // The byte order mark stays; the cut character reads as Qt reads it (one U+FFFD a
        // byte, here).
        const QString cutCharacter = QString::fromUtf8("\xE6\x9D");
        QVERIFY(cutCharacter.endsWith(QChar::ReplacementCharacter));
        QCOMPARE(maskedApiBody("\xEF\xBB\xBF{\"m\":\"\xE6\x9D"),
                 QStringLiteral("\uFEFF{\"m\":\"") + cutCharacter);
        const QByteArray answer = QStringLiteral("{\"success\":false,\"error\":{\"message\":"
                                                 "\"Z\u00fcrich \u2013 \u6771\u4eac "
                                                 "\U0001F642\",\"code\":7}}")
                                      .toUtf8();
        for (qsizetype n = 0; n <= answer.size(); ++n) {
            const QByteArray cut = answer.left(n);
            QCOMPARE(maskedApiBody(cut), QString::fromUtf8(cut));
        }
        QCOMPARE(apiBodyForLog("abc\xE6\x9D", 100),
                 QStringLiteral("abc") + cutCharacter +
                     QStringLiteral(" \u2026 (cut, 100 bytes in all)"));
    }
};

QTEST_GUILESS_MAIN(TestApiLog)
#include "tst_dns_apilog.moc"
