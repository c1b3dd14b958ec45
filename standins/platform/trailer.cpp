// Signatures and version resources of the stand-in: a trailer at the end of a file.
//
//   [file bytes][body][u32 body length][8-byte magic "BRVTRLR1"]
//   body: u8 flags (1 signed, 2 has version), u16 signer length, signer (UTF-8),
//         u16 version length, ProductVersion (UTF-8), 32-byte SHA-256 of the file bytes.
// All numbers little-endian.
#include "backend.h"
#include "sha256.h"
#include "standin/control.h"
#include "standin/state.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::standin {

namespace {

constexpr char kMagic[8] = {'B', 'R', 'V', 'T', 'R', 'L', 'R', '1'};
// Four bytes of body length followed by the eight magic bytes; parse reads exactly this many bytes
// from the end of the file.
constexpr size_t kFooter = 12;
// Upper bound on the body length that parse accepts; a file with a longer body counts as having no
// trailer.
constexpr size_t kMaxBody = 1 << 16;

// What parse learns from a file: the trailer's fields, and payloadSize, the count of bytes before
// the trailer body. stripTrailer truncates to that count, and writeTrailer signs those bytes
// again.
struct Parsed
{
    TrailerInfo info;
    uint64_t payloadSize = 0;
};

// Reads exactly size bytes at offset without moving the file position. It loops over short reads
// and retries when a signal interrupts the read. It returns false on any other error, or when end
// of file comes before size bytes are read.
bool preadAll(int fd, void* buf, size_t size, uint64_t offset)
{
    auto* p = static_cast<uint8_t*>(buf);
    while (size > 0) {
        ssize_t n = ::pread(fd, p, size, off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
        offset += uint64_t(n);
    }
    return true;
}

// SHA-256 of the first size bytes, read in 64 KiB chunks by offset, so the descriptor's position
// is left alone.
std::array<uint8_t, 32> digestOf(int fd, uint64_t size)
{
    detail::Sha256 sha;
    std::vector<uint8_t> buf(65536);
    uint64_t offset = 0;
    while (offset < size) {
        size_t take = size_t(std::min<uint64_t>(buf.size(), size - offset));
        if (!preadAll(fd, buf.data(), take, offset))
            break;
        sha.update(buf.data(), take);
        offset += take;
    }
    return sha.finish();
}

// Finds and decodes the trailer from the end of a regular file. Any inconsistency gives no result,
// so callers treat a malformed trailer exactly like no trailer. With wantDigest it also hashes the
// bytes before the body and compares the hash with the stored digest.
std::optional<Parsed> parse(int fd, bool wantDigest)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    uint64_t size = uint64_t(st.st_size);
    if (size < kFooter)
        return std::nullopt;
    uint8_t footer[kFooter];
    if (!preadAll(fd, footer, kFooter, size - kFooter) || std::memcmp(footer + 4, kMagic, 8) != 0)
        return std::nullopt;
    // The four bytes are read as a little-endian u32; the top byte is widened before its 24-bit
    // shift so the shift cannot overflow a signed int.
    uint32_t bodyLen =
        uint32_t(footer[0] | footer[1] << 8 | footer[2] << 16) | uint32_t(footer[3]) << 24;
    // 37 bytes is the smallest possible body: flags, two empty length-prefixed strings and the
    // digest. The last test keeps bodyStart from going below zero.
    if (bodyLen < 1 + 2 + 2 + 32 || bodyLen > kMaxBody || bodyLen > size - kFooter)
        return std::nullopt;
    std::vector<uint8_t> body(bodyLen);
    // For a 150-byte file whose footer holds 38, the body starts at 150 - 12 - 38 = 100, and those
    // first 100 bytes are the payload.
    uint64_t bodyStart = size - kFooter - bodyLen;
    if (!preadAll(fd, body.data(), bodyLen, bodyStart))
        return std::nullopt;
    size_t at = 0;
    // Both readers check bounds against the body before reading and advance at only on success;
    // text reads a u16 length and then that many bytes.
    auto u16 = [&](uint16_t& v) {
        if (at + 2 > body.size())
            return false;
        v = uint16_t(body[at] | body[at + 1] << 8);
        at += 2;
        return true;
    };
    auto text = [&](std::string& s) {
        uint16_t n = 0;
        if (!u16(n) || at + n > body.size())
            return false;
        s.assign(reinterpret_cast<const char*>(&body[at]), n);
        at += n;
        return true;
    };
    Parsed p;
    // Needs no bounds check, because bodyLen was already required to be at least 37.
    uint8_t flags = body[at++];
    p.info.spec.isSigned = flags & 1;
    p.info.spec.hasVersion = flags & 2;
    // The digest must end the body exactly: after the two strings exactly 32 bytes must remain, so
    // a body with extra or missing bytes is rejected.
    if (!text(p.info.spec.signer) || !text(p.info.spec.productVersion) || at + 32 != body.size())
        return std::nullopt;
    p.payloadSize = bodyStart;
    if (wantDigest) {
        auto d = digestOf(fd, bodyStart);
        p.info.digestMatches = std::memcmp(d.data(), &body[at], 32) == 0;
    }
    return p;
}

std::optional<Parsed> parsePath(const std::string& path, bool wantDigest)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    auto p = parse(fd, wantDigest);
    ::close(fd);
    return p;
}

// Serialises the body, the length and the magic in the trailer layout. Strings longer than 65535
// bytes are cut to that length. With hasVersion unset, an empty version is written whatever
// productVersion holds. Example: signer "A" and no version give a body of 1+2+1+2+32 = 38 bytes,
// and 50 bytes with the footer.
std::vector<uint8_t> makeTrailer(const TrailerSpec& spec, const std::array<uint8_t, 32>& digest)
{
    std::vector<uint8_t> body;
    body.push_back(uint8_t((spec.isSigned ? 1 : 0) | (spec.hasVersion ? 2 : 0)));
    auto text = [&](const std::string& s) {
        size_t n = std::min<size_t>(s.size(), 0xFFFF);
        body.push_back(uint8_t(n & 0xFF));
        body.push_back(uint8_t(n >> 8));
        body.insert(body.end(), s.begin(), s.begin() + long(n));
    };
    text(spec.signer);
    text(spec.hasVersion ? spec.productVersion : std::string());
    body.insert(body.end(), digest.begin(), digest.end());
    uint32_t n = uint32_t(body.size());
    for (int i = 0; i < 4; ++i)
        body.push_back(uint8_t(n >> (8 * i)));
    body.insert(body.end(), kMagic, kMagic + 8);
    return body;
}

// Encodes each wchar_t as UTF-16LE and splits values from 0x10000 up into a surrogate pair, so
// U+1F600 becomes 0xD83D then 0xDE00. withZero adds a two-byte terminator.
std::vector<uint8_t> utf16le(const std::wstring& text, bool withZero)
{
    std::vector<uint8_t> out;
    auto put = [&out](uint32_t u) {
        out.push_back(uint8_t(u & 0xFF));
        out.push_back(uint8_t(u >> 8));
    };
    for (wchar_t wc : text) {
        uint32_t c = uint32_t(wc);
        if (c >= 0x10000) {
            c -= 0x10000;
            put(0xD800 + (c >> 10));
            put(0xDC00 + (c & 0x3FF));
        } else {
            put(c);
        }
    }
    if (withZero)
        put(0);
    return out;
}

} // namespace

// Replaces any trailer on in with one built from spec and writes the result to out. in and out may
// be the same path, because the payload is read whole and the input is closed before anything is
// written. The digest covers the payload only.
bool writeTrailer(const std::string& in, const std::string& out, const TrailerSpec& spec)
{
    int fd = ::open(in.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    // A valid trailer already on the file is dropped rather than stacked, while a malformed one
    // stays part of the payload.
    auto existing = parse(fd, false);
    uint64_t payload = existing ? existing->payloadSize : uint64_t(st.st_size);
    std::vector<uint8_t> bytes(payload);
    // An empty payload skips the read.
    bool ok = payload == 0 || preadAll(fd, bytes.data(), payload, 0);
    ::close(fd);
    if (!ok)
        return false;
    detail::Sha256 sha;
    sha.update(bytes.data(), bytes.size());
    auto trailer = makeTrailer(spec, sha.finish());
    bytes.insert(bytes.end(), trailer.begin(), trailer.end());

    // The file is written beside out under a name unique to this process and then renamed over
    // out, so readers see either the old file or the complete new one.
    std::string tmp = out + ".sign." + std::to_string(::getpid());
    int o = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, st.st_mode & 07777);
    if (o < 0)
        return false;
    ok = detail::writeAll(o, bytes.data(), bytes.size());
    ::fchmod(o, st.st_mode & 07777);
    ok = ::close(o) == 0 && ok;
    // A failed write, close or rename removes the temporary file and leaves out as it was.
    if (!ok || ::rename(tmp.c_str(), out.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

// Parses with the digest check, so digestMatches tells whether the payload still hashes to the
// stored value.
std::optional<TrailerInfo> readTrailer(const std::string& path)
{
    auto p = parsePath(path, true);
    if (!p)
        return std::nullopt;
    return p->info;
}

// The version is recorded only when productVersion is non-empty.
bool signFile(const std::string& path, const std::string& signer, const std::string& productVersion)
{
    TrailerSpec spec;
    spec.isSigned = true;
    spec.signer = signer;
    spec.hasVersion = !productVersion.empty();
    spec.productVersion = productVersion;
    return writeTrailer(path, path, spec);
}

// Builds the new trailer from this spec alone, so the signer of any existing trailer is not
// carried over.
bool setVersionOnly(const std::string& path, const std::string& productVersion)
{
    TrailerSpec spec;
    spec.hasVersion = true;
    spec.productVersion = productVersion;
    return writeTrailer(path, path, spec);
}

// Truncates the file to its payload. A file with no valid trailer is left as it is, and that still
// counts as success.
bool stripTrailer(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    auto p = parse(fd, false);
    bool ok = !p || ::ftruncate(fd, off_t(p->payloadSize)) == 0;
    ::close(fd);
    return ok;
}

namespace {

// The version block handed out by info(): a tag and the ProductVersion in UTF-8.
constexpr char kBlockTag[4] = {'B', 'R', 'V', 'V'};

// Answers version-resource queries from the trailer: infoSize gives the block length, info fills
// the block, and queryValue reads values out of that block.
class StandinFileVersion final : public FileVersion
{
public:
    // Returns the tag length plus the version's byte count, so version "1.2" gives 7; returns 0
    // when the file has no trailer or no version.
    uint32_t infoSize(const std::wstring& path) override
    {
        auto p = parsePath(nativePath(path), false);
        if (!p || !p->info.spec.hasVersion)
            return 0;
        return uint32_t(sizeof kBlockTag + p->info.spec.productVersion.size());
    }

    // size is the caller's buffer size, normally taken from infoSize; any smaller size is refused.
    bool info(const std::wstring& path, uint32_t size, std::vector<uint8_t>& block) override
    {
        auto p = parsePath(nativePath(path), false);
        if (!p || !p->info.spec.hasVersion)
            return false;
        const std::string& v = p->info.spec.productVersion;
        if (size < sizeof kBlockTag + v.size())
            return false;
        block.assign(kBlockTag, kBlockTag + sizeof kBlockTag);
        block.insert(block.end(), v.begin(), v.end());
        return true;
    }

    // Only two sub-blocks are recognised, matched without regard to case; any block that does not
    // start with the tag is rejected.
    bool queryValue(const std::vector<uint8_t>& block, const std::wstring& subBlock,
                    std::vector<uint8_t>& value) override
    {
        if (block.size() < sizeof kBlockTag || std::memcmp(block.data(), kBlockTag, 4) != 0)
            return false;
        if (detail::compareNoCase(subBlock, L"\\VarFileInfo\\Translation") == 0) {
            value = {0x09, 0x04, 0xB0, 0x04}; // language 0x0409, code page 0x04B0
            return true;
        }
        if (detail::compareNoCase(subBlock, L"\\StringFileInfo\\040904b0\\ProductVersion") == 0) {
            // Takes the bytes after the tag and returns them as zero-terminated UTF-16LE, so "1.2"
            // yields 8 bytes.
            std::string v(block.begin() + 4, block.end());
            value = utf16le(fromUtf8(v), true);
            return true;
        }
        return false;
    }
};

constexpr int32_t kNoSignature = int32_t(0x800B0100); // TRUST_E_NOSIGNATURE
constexpr int32_t kBadDigest = int32_t(0x80096010); // TRUST_E_BAD_DIGEST
constexpr int32_t kUntrustedRoot = int32_t(0x800B0109); // CERT_E_UNTRUSTEDROOT
constexpr uint32_t kNoMatch = 0x80092009; // CRYPT_E_NO_MATCH
constexpr uint32_t kNotFound = 0x80092004; // CRYPT_E_NOT_FOUND
constexpr char kSignerTag[4] = {'B', 'R', 'V', 'S'};

// Answers signature checks from the trailer. Each store, message and certificate handle is an
// entry in signers_ holding the signer name, and each must be released through its matching free
// or close call.
class StandinTrust final : public Trust
{
public:
    // Uses the open file when its handle is valid, and otherwise opens path. The checks run in
    // order: no trailer or unsigned, then digest mismatch, then a signer named by the
    // trust.untrusted knob. An empty knob matches no signer, and 0 means trusted.
    int32_t verifyTrust(const std::wstring& path, Handle file) override
    {
        std::optional<Parsed> p;
        int fd = isValid(file) ? fileDescriptor(file) : -1;
        if (fd >= 0)
            p = parse(fd, true);
        else
            p = parsePath(nativePath(path), true);
        if (!p || !p->info.spec.isSigned)
            return kNoSignature;
        if (!p->info.digestMatches)
            return kBadDigest;
        std::string untrusted = knob("trust.untrusted");
        if (!untrusted.empty() && untrusted == p->info.spec.signer)
            return kUntrustedRoot;
        return 0;
    }

    // Store and message are two separate handles for the same signer name; both stay null when no
    // signed trailer is found.
    uint32_t queryEmbeddedSignature(const std::wstring& path, Handle& store,
                                    Handle& message) override
    {
        store = message = kNullHandle;
        auto p = parsePath(nativePath(path), false);
        if (!p || !p->info.spec.isSigned)
            return kNoMatch;
        store = signers_.add(p->info.spec.signer);
        message = signers_.add(p->info.spec.signer);
        return err::kSuccess;
    }

    uint32_t signerInfoSize(Handle message, uint32_t& size) override
    {
        auto s = signers_.get(message);
        if (!s)
            return err::kInvalidHandle;
        size = uint32_t(sizeof kSignerTag + s->size());
        return err::kSuccess;
    }

    // The caller must first size info from signerInfoSize; a shorter vector gets kMoreData and is
    // left unchanged.
    uint32_t signerInfo(Handle message, std::vector<uint8_t>& info) override
    {
        auto s = signers_.get(message);
        if (!s)
            return err::kInvalidHandle;
        if (info.size() < sizeof kSignerTag + s->size())
            return err::kMoreData;
        info.assign(kSignerTag, kSignerTag + sizeof kSignerTag);
        info.insert(info.end(), s->begin(), s->end());
        return err::kSuccess;
    }

    // Succeeds only when the info block names the same signer as the store. It then adds a third
    // handle, which freeCertificate releases.
    uint32_t findSignerCertificate(Handle store, const std::vector<uint8_t>& info,
                                   Handle& certificate) override
    {
        certificate = kNullHandle;
        auto s = signers_.get(store);
        if (!s)
            return err::kInvalidHandle;
        if (info.size() < sizeof kSignerTag || std::memcmp(info.data(), kSignerTag, 4) != 0)
            return kNotFound;
        std::string signer(info.begin() + 4, info.end());
        if (signer != *s)
            return kNotFound;
        certificate = signers_.add(signer);
        return err::kSuccess;
    }

    // With no buffer, or zero chars, it returns the characters needed including the terminator.
    // Otherwise it copies at most chars - 1 characters, adds the terminator and returns the count
    // copied plus one: name "Ann" with chars 2 copies "A" and returns 2. An unknown handle yields
    // an empty name.
    uint32_t certNameString(Handle certificate, wchar_t* buffer, uint32_t chars) override
    {
        auto s = signers_.get(certificate);
        std::wstring name = s ? fromUtf8(*s) : std::wstring();
        uint32_t needed = uint32_t(name.size() + 1);
        if (!buffer || chars == 0)
            return needed;
        uint32_t copy = std::min<uint32_t>(chars - 1, uint32_t(name.size()));
        std::memcpy(buffer, name.data(), copy * sizeof(wchar_t));
        buffer[copy] = L'\0';
        return copy + 1;
    }

    void freeCertificate(Handle certificate) override { signers_.remove(certificate); }
    void closeStore(Handle store) override { signers_.remove(store); }
    void closeMessage(Handle message) override { signers_.remove(message); }

private:
    // The signer name behind each store, message and certificate handle.
    detail::HandleTable<std::string> signers_;
};

} // namespace

// One instance per process, created on the first call and shared by every caller.
FileVersion* fileVersion()
{
    static StandinFileVersion instance;
    return &instance;
}

Trust* trust()
{
    static StandinTrust instance;
    return &instance;
}

} // namespace platform::standin
