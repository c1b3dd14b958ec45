// ExecutableSignature on injected answers of the trust and crypto calls: every step's text,
// the exact publisher comparison and the release of what was obtained.
#include "support.h"

#include "executablesignature.h"

#include <QtTest>

#include <cwchar>

namespace {

// Appending the narrow publisher macro to the empty wide literal makes the whole literal wide.
const std::wstring kPublisher = L"" BREVANE_PUBLISHER;

// Hands out the fixed handles store 0x51, message 0x52 and certificate 0x53. signerInfoSize and
// findSignerCertificate answer 6 for any other handle, so verify must pass on exactly what the
// query returned. Every release is recorded as text, in call order.
class FakeTrust : public platform::Trust
{
public:
    int32_t trustResult = 0;
    uint32_t queryResult = 0;
    uint32_t sizeResult = 0;
    uint32_t size = 64;
    uint32_t infoResult = 0;
    uint32_t findResult = 0;
    std::wstring name = kPublisher;
    uint32_t lengthAnswer = 0; // 0: the name's length with its zero
    uint32_t copyAnswer = 0; // 0: the same
    std::wstring verifiedPath;
    // Starts at 1, not null, so steps can tell that verify passed the null handle when no file was
    // given.
    platform::Handle verifiedFile = 1;
    QStringList released;
    // The size of the vector signerInfo received. The genuine row expects 64, the size
    // signerInfoSize reported.
    uint32_t infoBufferSize = 0;

    int32_t verifyTrust(const std::wstring& path, platform::Handle file) override
    {
        verifiedPath = path;
        verifiedFile = file;
        return trustResult;
    }
    uint32_t queryEmbeddedSignature(const std::wstring&, platform::Handle& store,
                                    platform::Handle& message) override
    {
        if (queryResult)
            return queryResult;
        store = 0x51;
        message = 0x52;
        return 0;
    }
    uint32_t signerInfoSize(platform::Handle message, uint32_t& s) override
    {
        if (message != 0x52)
            return 6;
        s = size;
        return sizeResult;
    }
    uint32_t signerInfo(platform::Handle, std::vector<uint8_t>& info) override
    {
        infoBufferSize = uint32_t(info.size());
        return infoResult;
    }
    uint32_t findSignerCertificate(platform::Handle store, const std::vector<uint8_t>&,
                                   platform::Handle& certificate) override
    {
        if (store != 0x51)
            return 6;
        if (findResult)
            return findResult;
        certificate = 0x53;
        return 0;
    }
    uint32_t certNameString(platform::Handle, wchar_t* buffer, uint32_t chars) override
    {
        // Counts the terminating zero, and any zero inside the name as an ordinary character.
        const uint32_t full = uint32_t(name.size() + 1);
        // A null buffer is the size query: it returns lengthAnswer if that is set, otherwise the
        // full length.
        if (!buffer)
            return lengthAnswer ? lengthAnswer : full;
        // Copies no more than the caller's room. For example, with room for 10 and a 20-character
        // name, 9 characters and a zero are written and 10 is returned.
        const uint32_t n = std::min(chars, full);
        // The whole name, a zero inside included, as the call copies it.
        std::wmemcpy(buffer, name.data(), n - 1);
        buffer[n - 1] = L'\0';
        // A nonzero copyAnswer replaces the returned count. With 1, only the terminator seems to
        // have been read.
        return copyAnswer ? copyAnswer : n;
    }
    void freeCertificate(platform::Handle c) override
    {
        // The handle is printed in hex, so certificate 0x53 is recorded as "cert 53".
        released << QStringLiteral("cert %1").arg(c, 0, 16);
    }
    void closeStore(platform::Handle s) override
    {
        released << QStringLiteral("store %1").arg(s, 0, 16);
    }
    void closeMessage(platform::Handle m) override
    {
        released << QStringLiteral("message %1").arg(m, 0, 16);
    }
};

} // namespace

class TestSignature : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void heldFile();
};

// Each row gives a fault, the expected verify result, the exact lastError text and the releases
// expected, in order.
void TestSignature::steps_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("verified");
    QTest::addColumn<QString>("lastError");
    QTest::addColumn<QStringList>("released");

    const QStringList nothing;
    // Once the query has succeeded, store and message are released on every path, even when no
    // certificate was found.
    const QStringList storeAndMessage {QStringLiteral("store 51"), QStringLiteral("message 52")};
    const QStringList all {QStringLiteral("cert 53"), QStringLiteral("store 51"),
                           QStringLiteral("message 52")};

    QTest::newRow("genuine") << "" << true << "" << all;
    QTest::newRow("unsigned") << "trust" << false << "WinVerifyTrust returned: -2146762496"
                              << nothing;
    QTest::newRow("no embedded signature")
        << "query" << false << "CryptoQueryObject failed: 2148081673" << nothing;
    QTest::newRow("signer size fails")
        << "size" << false << "CryptMsgGetParam(size check) failed: 2148085763" << storeAndMessage;
    QTest::newRow("signer size 0")
        << "size0" << false << "CryptMsgGetParam(size check) returned an out-of-bounds size: 0"
        << storeAndMessage;
    QTest::newRow("signer size too large")
        << "sizeMax" << false
        << "CryptMsgGetParam(size check) returned an out-of-bounds size: 2147483647"
        << storeAndMessage;
    QTest::newRow("signer info fails")
        << "info" << false << "CryptMsgGetParam failed: 234" << storeAndMessage;
    QTest::newRow("certificate not found")
        << "find" << false << "CertFindCertificateInStore failed: 2148081668" << storeAndMessage;
    // A size answer of 1 leaves no room for any character and is expected to fail. The certificate
    // is still released along with store and message.
    QTest::newRow("name length 1")
        << "length" << false << "CertGetNameString(size check) failed" << all;
    QTest::newRow("name read 1") << "copy" << false << "CertGetNameString failed" << all;
    // Publisher names that differ in case, length or an embedded zero fail verification without
    // any error text; only an exact match passes.
    QTest::newRow("other publisher") << "other" << false << "" << all;
    QTest::newRow("publisher in other case") << "case" << false << "" << all;
    QTest::newRow("publisher with a trailing character") << "longer" << false << "" << all;
    QTest::newRow("publisher without its last character") << "shorter" << false << "" << all;
    QTest::newRow("publisher, a zero and more") << "zero" << false << "" << all;
    QTest::newRow("publisher and a zero") << "zero at the end" << false << "" << all;
}

void TestSignature::steps()
{
    QFETCH(QString, fault);
    QFETCH(bool, verified);
    QFETCH(QString, lastError);
    QFETCH(QStringList, released);

    FakeTrust trust;
    if (fault == QLatin1String("trust"))
        trust.trustResult = -2146762496; // TRUST_E_NOSIGNATURE
    else if (fault == QLatin1String("query"))
        trust.queryResult = 0x80092009;
    else if (fault == QLatin1String("size"))
        trust.sizeResult = 0x80093003;
    else if (fault == QLatin1String("size0"))
        trust.size = 0;
    else if (fault == QLatin1String("sizeMax"))
        trust.size = 2147483647;
    else if (fault == QLatin1String("info"))
        trust.infoResult = 234;
    else if (fault == QLatin1String("find"))
        trust.findResult = 0x80092004;
    else if (fault == QLatin1String("length"))
        trust.lengthAnswer = 1;
    else if (fault == QLatin1String("copy"))
        trust.copyAnswer = 1;
    else if (fault == QLatin1String("other"))
        trust.name = L"Other Publisher Ltd";
    else if (fault == QLatin1String("case"))
        trust.name = QString::fromStdWString(kPublisher).toLower().toStdWString();
    else if (fault == QLatin1String("longer"))
        trust.name = kPublisher + L".";
    else if (fault == QLatin1String("shorter"))
        trust.name = kPublisher.substr(0, kPublisher.size() - 1);
    else if (fault == QLatin1String("zero"))
        trust.name = kPublisher + std::wstring(1, L'\0') + L" Ltd";
    else if (fault == QLatin1String("zero at the end"))
        trust.name = kPublisher + std::wstring(1, L'\0');

    // The fakes stay installed until `scope` ends. `trust` is declared first, so it outlives the
    // scope.
    platform::Platform fakes;
    fakes.trust = &trust;
    ScopedPlatform scope(fakes);

    ExecutableSignature signature;
    QCOMPARE(signature.verify(QStringLiteral("C:/Brevane/tarvo.exe")), verified);
    QCOMPARE(signature.lastError(), lastError);
    QCOMPARE(trust.released, released);
    // Without a file handle, verify hands the null handle to the trust call.
    QCOMPARE(trust.verifiedFile, platform::kNullHandle);
    // For the genuine row, the buffer handed to signerInfo has the 64 bytes reported by the size
    // query.
    if (fault.isEmpty())
        QCOMPARE(trust.infoBufferSize, 64u);
}

void TestSignature::heldFile()
{
    FakeTrust trust;
    platform::Platform fakes;
    fakes.trust = &trust;
    ScopedPlatform scope(fakes);

    ExecutableSignature signature;
    // The second argument is passed through to the trust call as the file handle.
    QVERIFY(signature.verify(QStringLiteral("C:/Brevane/tarvo.exe"), 0x77));
    QCOMPARE(trust.verifiedFile, platform::Handle(0x77));
    // The path reaches the trust call in native separators, as a wide string.
    QCOMPARE(trust.verifiedPath,
             QDir::toNativeSeparators(QStringLiteral("C:/Brevane/tarvo.exe")).toStdWString());

    // A later success leaves no text of an earlier failure behind.
    trust.trustResult = -2146869232;
    QVERIFY(!signature.verify(QStringLiteral("x")));
    QCOMPARE(signature.lastError(), QStringLiteral("WinVerifyTrust returned: -2146869232"));
    trust.trustResult = 0;
    QVERIFY(signature.verify(QStringLiteral("x")));
    QCOMPARE(signature.lastError(), QString());
}

QTEST_GUILESS_MAIN(TestSignature)
#include "tst_signature.moc"
