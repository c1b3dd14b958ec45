/*
 * Checks an executable in two stages. First, the platform's trust interface must accept the file.
 * Then the signer's certificate is taken from the embedded signature, and its name must equal
 * tarvo::kExpectedPublisher exactly. The public class forwards each call to its private object,
 * which keeps the text of the last failure. Each failing step records its step name and return
 * code in lastError and returns false. A publisher mismatch returns false with lastError empty.
 * Handles opened along the way are released on every exit by a local guard.
 */
#include "executablesignature.h"

#include "constants.h"

#include <QDir>

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr uint32_t kMaxSignerInfoSize = 2147483646;
} // namespace

// The private object gets a back-pointer to its owner, and d is set for the whole lifetime of the
// object.
ExecutableSignature::ExecutableSignature() : d(std::make_unique<ExecutableSignaturePrivate>(this))
{ }

ExecutableSignature::~ExecutableSignature() = default;

bool ExecutableSignature::verify(const QString& path)
{
    return d->verify(path);
}

bool ExecutableSignature::verify(const QString& path, platform::Handle heldFile)
{
    return d->verify(path, heldFile);
}

QString ExecutableSignature::lastError() const
{
    return d->lastError;
}

bool ExecutableSignaturePrivate::verifyTrust(const QString& path, platform::Handle heldFile)
{
    const int32_t result = platform::current().trust->verifyTrust(
        QDir::toNativeSeparators(path).toStdWString(), heldFile);
    // Only a result of zero passes; any other number is written into lastError.
    if (result == 0)
        return true;
    lastError = QStringLiteral("WinVerifyTrust returned: ") + QString::number(result);
    return false;
}

bool ExecutableSignaturePrivate::verify(const QString& path)
{
    // Same check as the held-file overload, with no handle held.
    return verify(path, platform::kNullHandle);
}

bool ExecutableSignaturePrivate::verify(const QString& path, platform::Handle heldFile)
{
    // Cleared first, so a success or a publisher mismatch leaves it empty.
    lastError.clear();
    if (!verifyTrust(path, heldFile))
        return false;

    platform::Trust* trust = platform::current().trust;
    platform::Handle store = platform::kNullHandle;
    platform::Handle message = platform::kNullHandle;
    platform::Handle certificate = platform::kNullHandle;
    // Holds references rather than copies, so handles filled in by later calls are seen at scope
    // exit. Handles still null are skipped. Release order is certificate, store, message.
    struct Release
    {
        platform::Trust* trust;
        platform::Handle& store;
        platform::Handle& message;
        platform::Handle& certificate;
        ~Release()
        {
            if (certificate != platform::kNullHandle)
                trust->freeCertificate(certificate);
            if (store != platform::kNullHandle)
                trust->closeStore(store);
            if (message != platform::kNullHandle)
                trust->closeMessage(message);
        }
    } release {trust, store, message, certificate};

    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    if (const uint32_t code = trust->queryEmbeddedSignature(file, store, message)) {
        lastError = QStringLiteral("CryptoQueryObject failed: ") + QString::number(code);
        return false;
    }

    uint32_t size = 0;
    if (const uint32_t code = trust->signerInfoSize(message, size)) {
        lastError = QStringLiteral("CryptMsgGetParam(size check) failed: ") + QString::number(code);
        return false;
    }
    // Rejects a zero size, which would leave nothing to read, and any size above the bound before
    // the vector is allocated.
    if (size < 1 || size > kMaxSignerInfoSize) {
        lastError =
            QStringLiteral("CryptMsgGetParam(size check) returned an out-of-bounds size: ") +
            QString::number(size);
        return false;
    }

    std::vector<uint8_t> signerInfo(size);
    if (const uint32_t code = trust->signerInfo(message, signerInfo)) {
        lastError = QStringLiteral("CryptMsgGetParam failed: ") + QString::number(code);
        return false;
    }

    if (const uint32_t code = trust->findSignerCertificate(store, signerInfo, certificate)) {
        lastError = QStringLiteral("CertFindCertificateInStore failed: ") + QString::number(code);
        return false;
    }

    // A first call with no buffer asks for the length. Since the name's terminating zero is
    // counted, a result of 1 or less leaves no name to compare.
    const uint32_t length = trust->certNameString(certificate, nullptr, 0);
    if (length <= 1) {
        lastError = QStringLiteral("CertGetNameString(size check) failed");
        return false;
    }
    std::vector<wchar_t> name(length, L'\0');
    // The second call fills the buffer. Its count is used below, clamped to the buffer's length.
    const uint32_t copied = trust->certNameString(certificate, name.data(), length);
    if (copied <= 1) {
        lastError = QStringLiteral("CertGetNameString failed");
        return false;
    }
    // The name is every character the call counted, up to its terminating zero: a zero inside
    // (a certificate can hold one) must not end the comparison early. Exact and case-sensitive.
    const std::size_t count = std::min<std::size_t>(copied, length) - 1;
    // For example, length 10 and copied 10 give count 9, so nine characters are compared with the
    // expected publisher.
    return std::wstring(name.data(), count) == tarvo::kExpectedPublisher;
}
