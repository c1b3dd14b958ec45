// Version resources, Authenticode trust and the signer's name, and the exclusive read handle.
#include "support.h"

#include <cstdio>
#include <cwctype>

namespace contract {
namespace {

using platform::Handle;
namespace err = platform::err;

constexpr int32_t kNoSignature = int32_t(0x800B0100); // TRUST_E_NOSIGNATURE
constexpr int32_t kBadDigest = int32_t(0x80096010); // TRUST_E_BAD_DIGEST

// What fileVersionString does: every translation in order, the first non-empty value.
std::wstring productVersion(const std::wstring& path)
{
    // A size of zero means the file carries no version resource, so the result is the empty string
    // that the None case expects, not a bracketed marker.
    auto* fv = os().fileVersion;
    uint32_t size = fv->infoSize(path);
    if (size == 0)
        return {};
    std::vector<uint8_t> block;
    if (!fv->info(path, size, block))
        return L"<info failed>";
    std::vector<uint8_t> translations;
    if (!fv->queryValue(block, L"\\VarFileInfo\\Translation", translations) ||
        translations.size() < 4)
        return L"<no translation>";
    // Each translation entry is four bytes, a little-endian language word and then a code-page
    // word, and a trailing partial entry is skipped. For example, bytes 09 04 b0 04 give lang
    // 0x0409 and page 0x04b0, and the key \StringFileInfo\040904b0\ProductVersion.
    for (size_t i = 0; i + 4 <= translations.size(); i += 4) {
        unsigned lang = translations[i] | translations[i + 1] << 8;
        unsigned page = translations[i + 2] | translations[i + 3] << 8;
        wchar_t sub[64];
        // Each word is padded to four lowercase hex digits, so the key is always 39 characters and
        // fits in 64 with its terminator.
        std::swprintf(sub, 64, L"\\StringFileInfo\\%04x%04x\\ProductVersion", lang, page);
        std::vector<uint8_t> value;
        if (!fv->queryValue(block, sub, value) || value.size() < 2)
            continue;
        std::wstring text;
        // The value is read as little-endian UTF-16 pairs up to the first zero, and an odd
        // trailing byte is dropped. A value that holds only a terminator gives empty text, and the
        // loop goes on to the next translation.
        for (size_t k = 0; k + 1 < value.size(); k += 2) {
            wchar_t c = wchar_t(value[k] | value[k + 1] << 8);
            if (c == 0)
                break;
            text += c;
        }
        if (!text.empty())
            return text;
    }
    // No translation had a non-empty ProductVersion.
    return {};
}

// Pairs a fixture file kind with the exact text productVersion must return for it.
struct VersionCase
{
    VersionKind kind;
    const wchar_t* expected;
};

class Versions : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(Versions, ProductVersionReadsAsStored)
{
    std::wstring path = fixture().versionedFile(GetParam().kind);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(productVersion(path), GetParam().expected);
}

// Dev checks that text which is not purely numeric comes back exactly as stored.
INSTANTIATE_TEST_SUITE_P(Kinds, Versions,
                         ::testing::Values(VersionCase {VersionKind::None, L""},
                                           VersionCase {VersionKind::Release, L"1.2.3.4"},
                                           VersionCase {VersionKind::Dev, L"1.2.3-dev"}));

TEST(Versions, TranslationHasLanguageAndCodePage)
{
    std::wstring path = fixture().versionedFile(VersionKind::Release);
    std::vector<uint8_t> block;
    ASSERT_TRUE(os().fileVersion->info(path, os().fileVersion->infoSize(path), block));
    std::vector<uint8_t> t;
    ASSERT_TRUE(os().fileVersion->queryValue(block, L"\\VarFileInfo\\Translation", t));
    ASSERT_GE(t.size(), 4u);
    // The table is a whole number of four-byte entries, which productVersion's stride of four
    // relies on.
    EXPECT_EQ(t.size() % 4, 0u);
}

TEST(Versions, MissingFileHasNone)
{
    // A missing file reports size zero, which productVersion turns into an empty string.
    EXPECT_EQ(os().fileVersion->infoSize(inScratch(uniqueName(L"missing") + L".exe")), 0u);
}

// The steps of ExecutableSignature after the trust check: the signer's simple display name.
std::wstring signerName(const std::wstring& path, uint32_t& failedStep)
{
    auto* t = os().trust;
    Handle store = platform::kNullHandle, message = platform::kNullHandle;
    // failedStep holds the last step begun and is 0 only once the name has been read, so a test
    // can tell where the chain stopped. A file with no embedded signature stops at 1.
    failedStep = 1;
    if (t->queryEmbeddedSignature(path, store, message) != 0)
        return {};
    std::wstring name;
    uint32_t size = 0;
    Handle cert = platform::kNullHandle;
    failedStep = 2;
    // A successful call that names size zero also stops at step 2, because there is nothing to
    // read.
    if (t->signerInfoSize(message, size) == 0 && size > 0) {
        std::vector<uint8_t> info(size);
        failedStep = 3;
        if (t->signerInfo(message, info) == 0) {
            failedStep = 4;
            if (t->findSignerCertificate(store, info, cert) == 0) {
                failedStep = 5;
                // The first call, made without a buffer, returns the length including the
                // terminating zero. A result of 1 is an empty name, which stays empty and leaves
                // failedStep at 5.
                uint32_t chars = t->certNameString(cert, nullptr, 0);
                if (chars > 1) {
                    std::vector<wchar_t> buf(chars);
                    uint32_t got = t->certNameString(cert, buf.data(), chars);
                    // The name is taken only when the second call returns exactly the length the
                    // first call named. chars - 1 drops just the terminator, so a zero inside the
                    // name is kept.
                    if (got == chars) {
                        name.assign(buf.data(), chars - 1);
                        failedStep = 0;
                    }
                }
                // The certificate is freed only when it was found; store and message are closed on
                // every path once the first query has succeeded.
                t->freeCertificate(cert);
            }
        }
    }
    t->closeStore(store);
    t->closeMessage(message);
    return name;
}

// Strings of different lengths are never equal, and an embedded zero is compared like any other
// character.
bool equalNoCase(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towlower(wint_t(a[i])) != std::towlower(wint_t(b[i])))
            return false;
    return true;
}

TEST(Trust, UnsignedFileHasNoSignature)
{
    std::wstring path = fixture().signedFile(SignedKind::Unsigned);
    ASSERT_FALSE(path.empty());
    // kInvalidHandle passes no open file, so trust is checked by path alone, unlike in
    // CheckReadsTheHeldFile.
    int32_t r = os().trust->verifyTrust(path, platform::kInvalidHandle);
    EXPECT_LT(r, 0);
    // Under Wine only a failure is required, not the exact code.
    if (!fixture().isWine()) {
        EXPECT_EQ(r, kNoSignature);
    }
    uint32_t step = 0;
    EXPECT_TRUE(signerName(path, step).empty());
    // An unsigned file must stop at the very first step of signerName.
    EXPECT_EQ(step, 1u);
}

TEST(Trust, PublisherSignedFilePassesWithItsName)
{
    std::wstring path = fixture().signedFile(SignedKind::Publisher);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(os().trust->verifyTrust(path, platform::kInvalidHandle), 0);
    uint32_t step = 9;
    EXPECT_EQ(signerName(path, step), kPublisher);
    EXPECT_EQ(step, 0u);
}

TEST(Trust, TamperedFileFails)
{
    std::wstring path = fixture().signedFile(SignedKind::Tampered);
    ASSERT_FALSE(path.empty());
    int32_t r = os().trust->verifyTrust(path, platform::kInvalidHandle);
    // Tampering must fail the trust check; the exact digest code is required only outside Wine.
    EXPECT_NE(r, 0);
    if (!fixture().isWine()) {
        EXPECT_EQ(r, kBadDigest);
    }
}

// Passing the trust check does not pin the publisher, so a caller must also compare the signer's
// name.
TEST(Trust, OtherPublisherPassesTrustButNamesItself)
{
    std::wstring path = fixture().signedFile(SignedKind::OtherPublisher);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(os().trust->verifyTrust(path, platform::kInvalidHandle), 0);
    uint32_t step = 9;
    std::wstring name = signerName(path, step);
    EXPECT_EQ(name, L"Other Publisher Ltd");
    EXPECT_NE(name, kPublisher);
}

TEST(Trust, NameDifferingOnlyInCaseIsAnotherName)
{
    std::wstring path = fixture().signedFile(SignedKind::CaseDiffers);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(os().trust->verifyTrust(path, platform::kInvalidHandle), 0);
    uint32_t step = 9;
    std::wstring name = signerName(path, step);
    // The names are unequal when compared exactly but equal when case is ignored, so only an exact
    // comparison tells this signer apart.
    EXPECT_NE(name, kPublisher);
    EXPECT_TRUE(equalNoCase(name, kPublisher)) << utf8(name);
}

// The name's length counts every character of the certificate's name, so a zero inside it is
// no end: the utility compares over that whole length.
TEST(Trust, NameWithAZeroInsideIsReportedWhole)
{
    std::wstring path = fixture().signedFile(SignedKind::ZeroInName);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(os().trust->verifyTrust(path, platform::kInvalidHandle), 0);
    uint32_t step = 9;
    const std::wstring name = signerName(path, step);
    EXPECT_EQ(step, 0u);
    const std::wstring expected =
        std::wstring(kPublisher) + std::wstring(1, L'\0') + std::wstring(kZeroNameTail);
    // The whole length is printed because the embedded zero would otherwise hide the tail.
    EXPECT_EQ(name, expected) << utf8(name) << " (" << name.size() << " characters)";
    EXPECT_NE(name, kPublisher);
}

TEST(Trust, CheckReadsTheHeldFile)
{
    // With the file held open for exclusive read, the verdict must match the one from the path
    // alone: pass for Publisher, fail for Tampered.
    for (auto kind : {SignedKind::Publisher, SignedKind::Tampered}) {
        std::wstring path = fixture().signedFile(kind);
        Handle file = platform::kInvalidHandle;
        ASSERT_EQ(os().processes->openFileExclusiveRead(path, file), 0u);
        ASSERT_TRUE(platform::isValid(file));
        int32_t r = os().trust->verifyTrust(path, file);
        if (kind == SignedKind::Publisher) {
            EXPECT_EQ(r, 0);
        } else {
            EXPECT_NE(r, 0);
        }
        // The handle is closed each time round, before the next kind opens its file.
        os().processes->closeHandle(file);
    }
}

TEST(Files, ExclusiveReadOfAMissingFileIs2)
{
    Handle file = platform::kInvalidHandle;
    EXPECT_EQ(os().processes->openFileExclusiveRead(inScratch(uniqueName(L"missing")), file),
              err::kFileNotFound);
    EXPECT_FALSE(platform::isValid(file));
}

TEST(Files, HeldFileStillLaunches)
{
    std::wstring path = fixture().signedFile(SignedKind::Publisher);
    Handle file = platform::kInvalidHandle;
    ASSERT_EQ(os().processes->openFileExclusiveRead(path, file), 0u);
    Handle process = platform::kNullHandle;
    // Launching must still work while this process holds the file for exclusive read.
    ASSERT_EQ(os().shell->execute(L"runas", path, L"exit 4", process), 0u);
    ASSERT_EQ(os().processes->wait(process, 30000), platform::WaitResult::Signalled);
    uint32_t code = 0;
    EXPECT_EQ(os().processes->exitCode(process, code), 0u);
    // An exit code of 4 shows the launched program ran with the parameters exit 4.
    EXPECT_EQ(code, 4u);
    os().processes->closeHandle(process);
    os().processes->closeHandle(file);
}

} // namespace
} // namespace contract
