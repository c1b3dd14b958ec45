// The error texts and the exception that carries a code inside an operation.
#include "vnerror.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <cstring>
#include <limits>
#include <memory>

using namespace tarvo;

namespace {

// The text expected for code 0, for codes that have no text of their own, and for codes outside
// the table.
const QString kGeneral =
    QStringLiteral("An unexpected application error occurred. Please see the log for details.");

// Marks every text with the context it was looked up in.
class ContextTranslator : public QTranslator
{
public:
    // Answers every lookup with "[context] source", so a test can see which context errorText
    // looked its text up in; the disambiguation and plural arguments are ignored.
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        return QStringLiteral("[%1] %2").arg(QLatin1String(context), QString::fromUtf8(sourceText));
    }
    // Without a loaded file a QTranslator reports itself empty; this one always has an answer.
    bool isEmpty() const override { return false; }
};

} // namespace

using ExceptionPtr = std::shared_ptr<vn_exception>;
// Registers the shared pointer as a metatype so QTest columns can hold it and QFETCH can read it
// back.
Q_DECLARE_METATYPE(ExceptionPtr)

class ErrorTextTest : public QObject
{
    Q_OBJECT
private slots:
    void errorText_data();
    void errorText();
    void translatedInQObjectContext();
    void exceptionText_data();
    void exceptionText();
    void whatOfCopyOutlivesOriginal();
};

// Codes 0, 2, 3 and 8 have no text in the table, and 10, -1 and INT_MIN lie outside it; all of
// them must fall back to kGeneral.
void ErrorTextTest::errorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 success") << 0 << kGeneral;
    QTest::newRow("1 server api")
        << 1 << "An unexpected server API error occurred. Please see the log for details.";
    // Code 2 shows the service's message, which errorText alone does not have.
    QTest::newRow("2 server message, no message at hand") << 2 << kGeneral;
    QTest::newRow("3 invalid resolver id: no text of its own") << 3 << kGeneral;
    QTest::newRow("4 extract") << 4
                               << "The app was unable to extract the DNS manager utility. Please "
                                  "see the log for details.";
    QTest::newRow("5 signature")
        << 5
        << "The app could not verify the authenticity of the DNS manager utility. Please "
           "report this failure to Brevane support.";
    QTest::newRow("6 start") << 6
                             << "The app was unable to start the DNS manager utility. Please see "
                                "the log for details.";
    QTest::newRow("7 stop") << 7
                            << "The app was unable to stop the DNS manager utility. Please see "
                               "the log for details.";
    QTest::newRow("8 pin required: no text of its own") << 8 << kGeneral;
    QTest::newRow("9 admin")
        << 9 << "Administrative privileges are required to configure or restore DNS settings.";
    QTest::newRow("10 past the table") << 10 << kGeneral;
    QTest::newRow("-1") << -1 << kGeneral;
    QTest::newRow("INT_MIN") << std::numeric_limits<int>::min() << kGeneral;
}

void ErrorTextTest::errorText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(tarvo::errorText(code), text);
}

// The translator lives on the stack, so it is removed before any check; a failing QVERIFY returns
// early and would otherwise leave a dangling translator installed for the later slots.
void ErrorTextTest::translatedInQObjectContext()
{
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString text = tarvo::errorText(VN_START_FAILED);
    // A code without its own text still has its general text looked up in the QObject context.
    const QString general = tarvo::errorText(VN_PIN_REQUIRED);
    // The service's own message is never translated.
    const QString message = tarvo::exceptionText(vn_exception(VN_SERVER_MESSAGE, "Nope"));
    QCoreApplication::removeTranslator(&translator);

    // Only the start of the text is checked here; the full English text is already checked in
    // errorText.
    QVERIFY2(text.startsWith(QLatin1String("[QObject] The app was unable to start")),
             qPrintable(text));
    QCOMPARE(general, QStringLiteral("[QObject] ") + kGeneral);
    QCOMPARE(message, QStringLiteral("Nope"));
}

// Each row gives an exception, the code it must report, the text shown to the user, and the exact
// bytes of what().
void ErrorTextTest::exceptionText_data()
{
    QTest::addColumn<ExceptionPtr>("exception");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("what");

    // Built from a text alone: code 0, so the text shown is the general one.
    QTest::newRow("text alone") << std::make_shared<vn_exception>("disk on fire") << 0 << kGeneral
                                << QByteArray("disk on fire");
    // The literal is split so that "b" is not read as a further hex digit of \xbc; the UTF-8 bytes
    // must come back unchanged from what().
    QTest::newRow("text alone, UTF-8") << std::make_shared<vn_exception>("Fehler: Datei \xc3\xbc"
                                                                         "berschrieben")
                                       << 0 << kGeneral
                                       << QByteArray("Fehler: Datei \xc3\xbc"
                                                     "berschrieben");
    // The message is shown as it stands, and what() is its UTF-8 form, with the en dash as three
    // bytes.
    QTest::newRow("server message")
        << std::make_shared<vn_exception>(VN_SERVER_MESSAGE,
                                          QStringLiteral("Resolver suspended \u2013 contact us"))
        << 2 << QStringLiteral("Resolver suspended \u2013 contact us")
        << QStringLiteral("Resolver suspended \u2013 contact us").toUtf8();
    // An empty message gives an empty shown text rather than the general text, and an empty
    // what().
    QTest::newRow("server message, empty")
        << std::make_shared<vn_exception>(VN_SERVER_MESSAGE, QString()) << 2 << QString()
        << QByteArray();
    QTest::newRow("code alone") << std::make_shared<vn_exception>(VN_SIGNATURE_FAILED) << 5
                                << tarvo::errorText(5) << QByteArray();
    // The message is kept in what(), but the user sees the code's table text.
    QTest::newRow("code with message: the message is not shown")
        << std::make_shared<vn_exception>(VN_EXTRACT_FAILED, QStringLiteral("copy failed")) << 4
        << tarvo::errorText(4) << QByteArray("copy failed");
    QTest::newRow("pin required") << std::make_shared<vn_exception>(VN_PIN_REQUIRED) << 8
                                  << kGeneral << QByteArray();
}

void ErrorTextTest::exceptionText()
{
    QFETCH(ExceptionPtr, exception);
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QByteArray, what);

    QCOMPARE(int(exception->code()), code);
    QCOMPARE(tarvo::exceptionText(*exception), text);
    // what() must not be null even when there is no message, so the comparison below reads an
    // empty string.
    QVERIFY(exception->what() != nullptr);
    QCOMPARE(QByteArray(exception->what()), what);

    // Caught through the standard base, as a pool task would.
    try {
        // Throws a copy of the exception, so the check also covers what() of a copied object seen
        // through std::exception.
        throw *exception;
    } catch (const std::exception& caught) {
        QCOMPARE(QByteArray(caught.what()), what);
    }
}

void ErrorTextTest::whatOfCopyOutlivesOriginal()
{
    // Long enough that the encoded text lives on the heap, not in any small buffer.
    const QString message = QStringLiteral("Ung\u00fcltige Antwort des Dienstes ").repeated(20);
    // 20 repeats of a 31-character phrase with one two-byte "ü" make 640 bytes of UTF-8.
    auto original = std::make_unique<vn_exception>(VN_SERVER_MESSAGE, message);
    const vn_exception copy(*original);
    const char* before = copy.what();
    QCOMPARE(QByteArray(before), QByteArray(original->what()));

    original.reset();
    // Overwrite freed memory of the original, should it have owned the copy's text.
    std::unique_ptr<char[]> scribble(new char[4096]);
    std::memset(scribble.get(), 'x', 4096);

    QCOMPARE(copy.what(), before);
    QCOMPARE(QString::fromUtf8(copy.what()), message);
    QCOMPARE(tarvo::exceptionText(copy), message);

    // Assignment must replace code 6 with 2 and take its own copy of the text, since the temporary
    // is destroyed before the checks.
    vn_exception assigned(VN_START_FAILED);
    {
        const vn_exception temporary(VN_SERVER_MESSAGE, QStringLiteral("temporary"));
        assigned = temporary;
    }
    QCOMPARE(QByteArray(assigned.what()), QByteArray("temporary"));
    QCOMPARE(int(assigned.code()), 2);
}

// Builds a QCoreApplication without a GUI, which installTranslator in translatedInQObjectContext
// needs.
QTEST_GUILESS_MAIN(ErrorTextTest)
#include "tst_core_errors.moc"
