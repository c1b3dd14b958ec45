// Every logged answer of the service API goes through maskedApiBody: a deactivation PIN never
// reaches the log, whatever form the answer has.
#include "apilog.h"

#include <QTest>

using namespace tarvo;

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
        QTest::newRow("escaped, malformed") << QByteArray("{\"deactivation\\u005fpin\": \"1234\", ");
        QTest::newRow("escaped, cut off") << QByteArray("{\"deactivation\\u005fpin\":\"12");
        QTest::newRow("escaped inside a string value")
            << QByteArray("{\"error\":{\"message\":\"{\\\"deactivation\\\\u005fpin\\\":"
                          "\\\"1234\\\"}\",\"code\":1}}");
        QTest::newRow("escaped inside a string value, malformed")
            << QByteArray("{\"error\":{\"message\":\"{\\\"deactivation\\\\u005fpin\\\":"
                          "\\\"1234\\\"\",\"code\":1}}");
        QTest::newRow("escaped value") << QByteArray("{\"deactivation_pin\":\"\\u0031\\u0032\\u0033\\u0034\"}");
    }
    void masksThePin()
    {
        QFETCH(QByteArray, body);
        const QString logged = maskedApiBody(body);
        QVERIFY2(!logged.contains(QStringLiteral("1234")), qPrintable(logged));
        QVERIFY2(!logged.contains(QStringLiteral("u0031")), qPrintable(logged));
        QVERIFY2(logged.contains(QStringLiteral("****")), qPrintable(logged));
        // The member stays in sight, in the spelling it came in when the text is no JSON.
        QVERIFY(logged.contains(QStringLiteral("deactivation")));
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
                R"({"body":{"resolver":{"deactivation_pin":"****","id":"abc"},"type":"pro"},"success":true})"));
    }
};

QTEST_GUILESS_MAIN(TestApiLog)
#include "tst_dns_apilog.moc"
