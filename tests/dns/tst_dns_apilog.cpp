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
    }
    void masksThePin()
    {
        QFETCH(QByteArray, body);
        const QString logged = maskedApiBody(body);
        QVERIFY2(!logged.contains(QStringLiteral("1234")), qPrintable(logged));
        QVERIFY2(logged.contains(QStringLiteral("****")), qPrintable(logged));
        QVERIFY(logged.contains(QStringLiteral("deactivation_pin")));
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
