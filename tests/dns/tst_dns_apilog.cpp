// Every logged answer of the service API goes through maskedApiBody: a deactivation PIN never
// reaches the log, whatever form the answer has.
#include "apilog.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

using namespace tarvo;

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
        pin = QStringLiteral("9");
        for (int i = 0; i < 7; ++i)
            pin += QChar(char16_t(u'6' + random.bounded(4)));
        Body body = object(0, 3);
        body.masked.replace(QChar(kMaskQuote), QLatin1Char('"'));
        return body;
    }

private:
    QRandomGenerator random;

    bool chance(int percent) { return int(random.bounded(100)) < percent; }

    QString blank()
    {
        static const QStringList blanks {"", "", " ", "\t", "\n", "  ", "\r\n"};
        // Raw JSON blanks; the string escaping of a deeper level turns them into escapes.
        return blanks.at(random.bounded(blanks.size()));
    }

    QString key(const QString& name)
    {
        QString spelled = QStringLiteral("\"");
        for (const QChar c : name) {
            if (chance(15))
                spelled += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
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
        value.masked = QChar(kMaskQuote) + QStringLiteral("****") + QChar(kMaskQuote);
        return value;
    }

    // The quotes of the expected mask, until the document is done: the masker writes its own
    // quotes the one canonical way (\" at every level), whatever spelling the text around uses.
    static constexpr char16_t kMaskQuote = u'\uE000';

    // The JSON text `inner` as the content of a string value, escaped once more; its quotes
    // sometimes spelled as \u0022.
    Body quoted(const Body& inner)
    {
        const bool unicodeQuotes = chance(20);
        auto escape = [unicodeQuotes](QString text) {
            text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                .replace(QLatin1Char('"'),
                         unicodeQuotes ? QLatin1String("\\u0022") : QLatin1String("\\\""))
                .replace(QChar(kMaskQuote), QStringLiteral("\\") + QChar(kMaskQuote))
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
            v = quoted(inner);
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
            << QStringLiteral("{\"m\":\"{\\u0022deactivation_pin\\u0022:\\\"****\\\"}\"}");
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
                const QString logged = maskedApiBody(bytes.left(cut));
                for (qsizetype i = 0; i + 3 <= logged.size(); ++i) {
                    if (maker.pin.startsWith(QStringView(logged).mid(i, 3)))
                        QFAIL(qPrintable(QStringLiteral("PIN %1 in %2 (cut at %3 of %4)")
                                             .arg(maker.pin, logged)
                                             .arg(cut)
                                             .arg(QString::fromUtf8(bytes))));
                }
            }
        }
        QVERIFY(withPin > kBodies / 2);
        qInfo("%d bodies with a PIN and all their cuts in %lld ms", withPin,
              qint64(clock.elapsed()));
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
            << QByteArray(1048576, 'z') << qint64(1048577) << false
            << QStringLiteral(" \u2026 (cut, more than 1048577 bytes in all)");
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
