// Every logged answer of the service API goes through maskedApiBody: a deactivation PIN never
// reaches the log, whatever form the answer has.
#include "apilog.h"
#include "nestedstrings.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace tarvo;
using tarvo::testsupport::nestedInStrings;
using tarvo::testsupport::quoteAt;

namespace {

// A body and what its log line must read: the same text with every PIN value as "****", in
// the escaping of its place. Every random choice is made once and written into both.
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
// deep, blanks around colons (escaped ones inside strings), keys with \u-escaped letters, and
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
        inner += pinValue();
        inner += QStringLiteral("}");
        for (int level = 0; level < levels; ++level) {
            Body outer;
            outer += QStringLiteral("{");
            if (chance(30)) {
                outer += key(QStringLiteral("deactivation_pin")) + QStringLiteral(":");
                outer += pinValue();
                outer += QStringLiteral(",");
            }
            outer += key(QStringLiteral("b")) + blank() + QStringLiteral(":");
            // Backslashes doubled at every level would grow the body exponentially.
            outer += quoted(
                inner, level < 3 && chance(50) ? randomEscaping() : Escaping::UnicodeBackslash);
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

    Body pinValue()
    {
        Body value;
        switch (random.bounded(3)) {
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

    // The JSON text `inner` as the content of a string value, escaped once more.
    static Body quoted(const Body& inner, Escaping escaping)
    {
        auto escape = [escaping](QString text) {
            text.replace(QLatin1Char('\\'),
                         escaping == Escaping::UnicodeBackslash ? QLatin1String("\\u005c")
                                                                : QLatin1String("\\\\"))
                .replace(QLatin1Char('"'),
                         escaping == Escaping::Plain ? QLatin1String("\\\"")
                                                     : QLatin1String("\\u0022"))
                .replace(QLatin1Char('\t'), QLatin1String("\\t"))
                .replace(QLatin1Char('\n'), QLatin1String("\\n"))
                .replace(QLatin1Char('\r'), QLatin1String("\\r"));
            return QLatin1Char('"') + text + QLatin1Char('"');
        };
        return Body {escape(inner.plain), escape(inner.masked)};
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
            Body inner;
            if (chance(25))
                inner += QStringLiteral("said \"no, ");
            inner += object(nesting + 1, depth - 1);
            v = quoted(inner, randomEscaping());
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
            const QString name = isPin ? QStringLiteral("deactivation_pin")
                                       : QStringLiteral("abc").mid(random.bounded(3), 1);
            o += key(name) + blank() + QStringLiteral(":") + blank();
            o += isPin ? pinValue() : value(nesting, depth);
            o += blank();
        }
        o += QStringLiteral("}");
        return o;
    }
};

// Checks the body cut at `cut`: no three digits of the PIN in what is logged, and no more
// than twice the body's length.
bool checkCut(const QByteArray& bytes, qsizetype cut, const QString& pin)
{
    const QString logged = maskedApiBody(bytes.left(cut));
    const auto failure = [&](const QString& what) {
        qWarning("%s in %s (cut at %lld of %s)", qPrintable(what), qPrintable(logged), qint64(cut),
                 bytes.constData());
        return false;
    };
    if (logged.size() > 2 * cut + 16)
        return failure(QStringLiteral("%1 characters").arg(logged.size()));
    for (qsizetype i = 0; i + 3 <= logged.size(); ++i) {
        if (pin.startsWith(QStringView(logged).mid(i, 3)))
            return failure(QStringLiteral("PIN %1").arg(pin));
    }
    return true;
}

// Whether Qt's reader, reading string values again as JSON, finds a "deactivation_pin"
// member (in any letter case).
bool qtReadsAPinMember(const QJsonValue& value)
{
    if (value.isString()) {
        const QJsonDocument inner = QJsonDocument::fromJson(value.toString().toUtf8());
        return inner.isObject() ? qtReadsAPinMember(inner.object())
                                : inner.isArray() && qtReadsAPinMember(inner.array());
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::any_of(array.begin(), array.end(),
                           [](const QJsonValue& v) { return qtReadsAPinMember(v); });
    }
    const QJsonObject object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (member.key().compare(QLatin1String("deactivation_pin"), Qt::CaseInsensitive) == 0 ||
            qtReadsAPinMember(member.value()))
            return true;
    }
    return false;
}

bool qtReadsAPinMember(const QByteArray& body)
{
    return qtReadsAPinMember(QJsonDocument::fromJson(body).object());
}

} // namespace

class TestApiLog : public QObject
{
    Q_OBJECT

private slots:
    void masksThePin_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("in the resolver")
            << QByteArray(R"({"success":true,"body":{"resolver":{"deactivation_pin":"1234"}}})");
        QTest::newRow("number") << QByteArray(R"({"deactivation_pin":1234})");
        QTest::newRow("object") << QByteArray(R"({"a":{"deactivation_pin":{"v":"1234"}}})");
        QTest::newRow("in an array") << QByteArray(R"([{"x":[{"deactivation_pin":"1234"}]}])");
        QTest::newRow("malformed, quoted")
            << QByteArray(R"({"body":{"resolver":{"deactivation_pin" : "1234", )");
        QTest::newRow("malformed, bare") << QByteArray(R"({"deactivation_pin":1234,)");
        QTest::newRow("malformed, structure")
            << QByteArray(R"({"deactivation_pin": {"v": [1234, "x"]}, "a": )");
        QTest::newRow("cut off") << QByteArray("{\"deactivation_pin\":\"12");
        QTest::newRow("inside a string value")
            << QByteArray("{\"error\":{\"message\":\"{\\\"deactivation_pin\\\": "
                          "\\\"1234\\\"}\",\"code\":1}}");
        QTest::newRow("twice") << QByteArray(
            R"({"deactivation_pin":"1234","r":{"deactivation_pin":"1234"}})");

        // The name spelled with JSON escapes is the same member.
        QTest::newRow("escaped underscore")
            << QByteArray("{\"body\":{\"resolver\":{\"deactivation\\u005fpin\":\"1234\"}}}");
        QTest::newRow("escaped first letter") << QByteArray("{\"\\u0064eactivation_pin\":1234}");
        QTest::newRow("upper-case hex") << QByteArray("{\"deactivation\\u005Fpin\":\"1234\"}");
        QByteArray everyLetter = "{\"";
        for (const char c : QByteArray("deactivation_pin"))
            everyLetter += "\\u00" + QByteArray::number(uchar(c), 16);
        everyLetter += "\":\"1234\"}";
        QTest::newRow("every letter escaped") << everyLetter;
        QTest::newRow("escaped, malformed")
            << QByteArray("{\"deactivation\\u005fpin\": \"1234\", ");
        QTest::newRow("escaped, cut off") << QByteArray("{\"deactivation\\u005fpin\":\"12");
        QTest::newRow("escaped inside a string value")
            << QByteArray("{\"error\":{\"message\":\"{\\\"deactivation\\\\u005fpin\\\":"
                          "\\\"1234\\\"}\",\"code\":1}}");
        QTest::newRow("escaped inside a string value, malformed")
            << QByteArray("{\"error\":{\"message\":\"{\\\"deactivation\\\\u005fpin\\\":"
                          "\\\"1234\\\"\",\"code\":1}}");
        QTest::newRow("escaped value")
            << QByteArray("{\"deactivation_pin\":\"\\u0031\\u0032\\u0033\\u0034\"}");
    }
    void masksThePin()
    {
        QFETCH(QByteArray, body);
        const QString logged = maskedApiBody(body);
        QVERIFY2(!logged.contains(QStringLiteral("1234")), qPrintable(logged));
        QVERIFY2(!logged.contains(QStringLiteral("u0031")), qPrintable(logged));
        QVERIFY2(logged.contains(QStringLiteral("****")), qPrintable(logged));
        // The member stays in sight, in the spelling it came in.
        QVERIFY(logged.contains(QStringLiteral("eactivation")) ||
                logged.contains(QStringLiteral("\\u0064\\u0065")));
    }

    // Cases fuzzing found, where one parse of the text does not see what it means.
    void masksWhatTheTextMeans_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("repeated member")
            << QByteArray("{\"a\":{\"deactivation_pin\":\"1234\"},\"a\":1}")
            << QStringLiteral("{\"a\":{\"deactivation_pin\":\"****\"},\"a\":1}");
        QTest::newRow("escaped blank at the colon, cut off")
            << QByteArray("{\"m\":\"{\\\"deactivation_pin\\\":\\t\\\"1234\\\"}\"")
            << QStringLiteral("{\"m\":\"{\\\"deactivation_pin\\\":\\t\\\"****\\\"}\"");
        QTest::newRow("two levels deep, cut off")
            << QByteArray("{\"m\":\"{\\\"n\\\":\\\"{\\\\\\\"deactivation_pin\\\\\\\":"
                          "\\\\\\\"1234\\\\\\\"}\\\"}\"")
            << QStringLiteral("{\"m\":\"{\\\"n\\\":\\\"{\\\\\\\"deactivation_pin\\\\\\\":\\\\\\\"**"
                              "**\\\\\\\"}\\\"}\"");
        QTest::newRow("three levels deep, value cut off")
            << QByteArray("{\"m\":\"{\\\"n\\\":\\\"{\\\\\\\"o\\\\\\\":\\\\\\\"{"
                          "\\\\\\\\\\\\\\\"deactivation_pin\\\\\\\\\\\\\\\":12")
            << QStringLiteral("{\"m\":\"{\\\"n\\\":\\\"{\\\\\\\"o\\\\\\\":\\\\\\\"{"
                              "\\\\\\\\\\\\\\\"deactivation_pin\\\\\\\\\\\\\\\":\\\\\\\\\\\\\\\"***"
                              "*\\\\\\\\\\\\\\\"");
        QTest::newRow("quotes spelled as escapes inside a string")
            << QByteArray("{\"m\":\"{\\u0022deactivation_pin\\u0022:\\u00221234\\u0022}\"}")
            << QStringLiteral("{\"m\":\"{\\u0022deactivation_pin\\u0022:\\u0022****\\u0022}\"}");
        QTest::newRow("prose with a stray quote before quoted JSON")
            << QByteArray("{\"m\":\"said \\\"no, {\\\"deactivation_pin\\\":\\\"1234\\\"}\"}")
            << QStringLiteral("{\"m\":\"said \\\"no, {\\\"deactivation_pin\\\":\\\"****\\\"}\"}");
        QTest::newRow("the rest keeps its order and blanks")
            << QByteArray("{\"success\": true, \"body\": {\"resolver\": "
                          "{\"deactivation_pin\": \"1234\", \"id\": \"abc\"}}}")
            << QStringLiteral("{\"success\": true, \"body\": {\"resolver\": "
                              "{\"deactivation_pin\": \"****\", \"id\": \"abc\"}}}");
    }
    void masksWhatTheTextMeans()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QCOMPARE(maskedApiBody(body), expected);
    }

    // Random answers in every form above, each also cut off at every position: the PIN never
    // reaches the log, and a whole answer keeps everything else as it was.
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
                if (!checkCut(bytes, cut, maker.pin))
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
                if (!checkCut(bytes, cuts.bounded(bytes.size()), maker.pin))
                    return;
            }
        }
    }

    // Answers that nest strings far deeper than any answer does, spelling each level in five
    // more bytes: time and the length of what is written stay in proportion to the body, and
    // beyond the depth limit the rest of the string becomes one fixed mark.
    void deepNestingStaysInProportion_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        const QByteArray pin = "{\"deactivation_pin\":\"1234\"}";
        QTest::newRow("64 quotes, nothing inside")
            << nestedInStrings(64, "") << QString::fromUtf8(nestedInStrings(64, ""));
        for (const int levels : {64, 65, 120}) {
            QTest::addRow("PIN inside %d levels", levels)
                << nestedInStrings(levels, pin)
                << QString::fromUtf8(nestedInStrings(64, "")) + "****";
        }
        for (int level = 16; level <= 48; level += 4) {
            for (const bool closed : {false, true}) {
                const QByteArray body = nestedInStrings(level, pin, closed);
                QTest::addRow("PIN at level %d%s", level, closed ? ", strings closed" : "")
                    << body << QString::fromUtf8(body).replace("1234", "****");
            }
        }
    }
    void deepNestingStaysInProportion()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        const QString logged = maskedApiBody(body);
        QVERIFY2(
            logged.size() <= 2 * body.size() + 16,
            qPrintable(
                QStringLiteral("%1 characters for %2 bytes").arg(logged.size()).arg(body.size())));
        QVERIFY(!logged.contains(QStringLiteral("1234")));
        QCOMPARE(logged, expected);
        // The log line's share of it, too.
        QVERIFY(apiBodyForLog(body).size() <= kLoggedBodyChars + 64);
    }

    // Random soup of the pieces that the masker reads (quotes of any depth and backslashes in
    // every spelling, the name, colons, brackets): whatever it makes of them, it writes no more
    // than twice the body.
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
        };
        QRandomGenerator random(99);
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
            const QString logged = maskedApiBody(body);
            QVERIFY2(logged.size() <= 2 * body.size() + 16,
                     qPrintable(QStringLiteral("%1 characters for %2")
                                    .arg(logged.size())
                                    .arg(QString::fromUtf8(body))));
        }
    }

    // A member name counts as Qt's JSON reader reads it: an unknown escape is the letter
    // itself.
    void namesReadAsQtReadsThem_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("unknown escape, string") << QByteArray(R"({"deactivation_p\in":"1234"})");
        QTest::newRow("unknown escape, number") << QByteArray(R"({"deactivation_p\in":1234})");
        QTest::newRow("unknown escape first") << QByteArray(R"({"\deactivation_pin":1234})");
        QTest::newRow("escaped underscore") << QByteArray(R"({"deactivation\_pin": 1234})");
        QTest::newRow("every letter that may")
            << QByteArray(R"({"\d\e\a\ct\i\v\at\i\on\_\p\in":{"v":1234}})");
        QTest::newRow("inside a string value")
            << QByteArray("{\"m\":\"{\\\"deactivation_p\\\\in\\\":1234}\"}");
        QTest::newRow("inside a string value, \\u005c")
            << QByteArray("{\"m\":\"{\\\"deactivation_p\\u005cin\\\":1234}\"}");
        QTest::newRow("upper-case letters")
            << QByteArray(R"({"success":true,"body":{"resolver":{"DEACTIVATION_P\IN":1234}}})");
    }
    void namesReadAsQtReadsThem()
    {
        QFETCH(QByteArray, body);
        // The premise: Qt's reader finds the member (case aside), reading strings again as JSON.
        QVERIFY(qtReadsAPinMember(body));
        const QString logged = maskedApiBody(body);
        QVERIFY2(!logged.contains(QStringLiteral("1234")), qPrintable(logged));
        QVERIFY2(logged.contains(QStringLiteral("****")), qPrintable(logged));
    }

    // A log line holds a bounded beginning of the answer, marked as cut with its size.
    void logLinesAreBounded_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("answerBytes");
        QTest::addColumn<bool>("sizeKnown");
        QTest::addColumn<QString>("note"); // empty: shown whole
        const QByteArray big = "{\"m\":\"" + QByteArray(100000, 'x') + "\"}";
        QTest::newRow("short") << QByteArray(R"({"a":1})") << qint64(-1) << true << QString();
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

    // The beginning is masked as the whole would be, also where the cut splits the PIN.
    void cutLogLinesAreMasked()
    {
        const QByteArray body = QByteArray(kLoggedBodyChars - 30, ' ') +
            R"({"deactivation_pin":"987654321987654321"})" + QByteArray(50000, ' ');
        const QString logged = apiBodyForLog(body);
        QVERIFY(!logged.contains(QStringLiteral("987")));
        QVERIFY(logged.contains(QStringLiteral("\"deactivation_pin\":\"****\"")));
    }

    void leavesOtherBodiesAlone_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("profile") << QByteArray(R"({"success": true, "body": {"resolver": {}}})");
        QTest::newRow("not JSON") << QByteArray("203.0.113.9");
        QTest::newRow("empty") << QByteArray();
    }
    void leavesOtherBodiesAlone()
    {
        QFETCH(QByteArray, body);
        QCOMPARE(maskedApiBody(body), QString::fromUtf8(body));
    }

    void keepsTheRestOfTheDocument()
    {
        const QString logged = maskedApiBody(
            R"({"success":true,"body":{"resolver":{"deactivation_pin":"1234","id":"abc"},"type":"pro"}})");
        QCOMPARE(
            logged,
            QStringLiteral(
                R"({"success":true,"body":{"resolver":{"deactivation_pin":"****","id":"abc"},"type":"pro"}})"));
    }
};

QTEST_GUILESS_MAIN(TestApiLog)
#include "tst_dns_apilog.moc"
