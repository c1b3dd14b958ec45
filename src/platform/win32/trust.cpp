/*
 * Checks Authenticode signatures and finds the certificate of a file's signer. verifyTrust runs
 * WinVerifyTrust on one file. The lookup chain runs queryEmbeddedSignature for a store and
 * message, signerInfoSize and signerInfo to copy the first signer's record into a movable byte
 * vector, findSignerCertificate to find the certificate by issuer and serial number, and
 * certNameString for its display name. The store, message and certificate each have their own
 * release call.
 */
#include "backend.h"

#include <wincrypt.h>
#include <wintrust.h>

#include <softpub.h>

#include <cstddef>
#include <cstring>

namespace platform::win32 {

int32_t Win32Trust::verifyTrust(const std::wstring& path, Handle file)
{
    WINTRUST_FILE_INFO fileInfo {};
    fileInfo.cbStruct = sizeof(fileInfo);
    fileInfo.pcwszFilePath = path.c_str();
    // With a handle the verifier reads exactly the file the caller holds open.
    fileInfo.hFile = isValid(file) ? fromHandle<HANDLE>(file) : nullptr;
    fileInfo.pgKnownSubject = nullptr;

    WINTRUST_DATA data {};
    data.cbStruct = sizeof(data);
    data.dwUIChoice = WTD_UI_NONE;
    // No revocation checking, and URLs are taken only from the cache, so verification makes no
    // network requests.
    data.fdwRevocationChecks = WTD_REVOKE_NONE;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &fileInfo;
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    data.dwProvFlags = WTD_CACHE_ONLY_URL_RETRIEVAL;

    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    const LONG result = WinVerifyTrust(nullptr, &action, &data);
    // The VERIFY call leaves provider state in data, and this CLOSE call with the same data frees
    // it; its result is ignored so that the verdict of the first call is what is returned.
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(nullptr, &action, &data);
    return static_cast<int32_t>(result);
}

uint32_t Win32Trust::queryEmbeddedSignature(const std::wstring& path, Handle& store,
                                            Handle& message)
{
    DWORD encoding = 0;
    DWORD contentType = 0;
    DWORD formatType = 0;
    HCERTSTORE hStore = nullptr;
    HCRYPTMSG hMessage = nullptr;
    // Only an embedded PKCS #7 signature in binary form is accepted.
    if (!CryptQueryObject(CERT_QUERY_OBJECT_FILE, path.c_str(),
                          CERT_QUERY_CONTENT_FLAG_PKCS7_SIGNED_EMBED, CERT_QUERY_FORMAT_FLAG_BINARY,
                          0, &encoding, &contentType, &formatType, &hStore, &hMessage, nullptr)) {
        store = kNullHandle;
        message = kNullHandle;
        return GetLastError();
    }
    store = toHandle(hStore);
    message = toHandle(hMessage);
    return err::kSuccess;
}

uint32_t Win32Trust::signerInfoSize(Handle message, uint32_t& size)
{
    DWORD s = 0;
    // A null buffer makes CryptMsgGetParam report only the size of the signer record.
    if (!CryptMsgGetParam(fromHandle<HCRYPTMSG>(message), CMSG_SIGNER_INFO_PARAM, 0, nullptr, &s))
        return GetLastError();
    size = s;
    return err::kSuccess;
}

// CryptMsgGetParam packs a CMSG_SIGNER_INFO followed by the data its blobs point into. The
// pointers would dangle once the byte vector is copied, so the issuer and serial number are
// kept as offsets into the block and turned back into pointers where they are used.
namespace {
bool toOffset(CRYPT_INTEGER_BLOB& blob, const uint8_t* base, size_t size)
{
    // A null blob is valid only when its length is also zero.
    if (!blob.pbData)
        return blob.cbData == 0;
    // Both the start and the end of the blob must lie within the size bytes at base.
    if (blob.pbData < base || blob.pbData > base + size ||
        blob.cbData > size_t(base + size - blob.pbData))
        return false;
    // The offset is stored in the pointer field itself, which is why fromOffset reads it back as
    // an integer.
    blob.pbData = reinterpret_cast<BYTE*>(static_cast<uintptr_t>(blob.pbData - base));
    return true;
}

bool fromOffset(CRYPT_INTEGER_BLOB& blob, const uint8_t* base, size_t size)
{
    const auto offset = reinterpret_cast<uintptr_t>(blob.pbData);
    // Rejects an offset or length that would reach past the block, for example offset 90 with
    // length 20 in a 100-byte block.
    if (offset > size || blob.cbData > size - offset)
        return false;
    blob.pbData = const_cast<BYTE*>(base + offset);
    return true;
}
} // namespace

uint32_t Win32Trust::signerInfo(Handle message, std::vector<uint8_t>& info)
{
    // The block holds pointers: read it into aligned storage first.
    DWORD s = static_cast<DWORD>(info.size());
    std::vector<uint64_t> aligned((info.size() + 7) / 8);
    if (!CryptMsgGetParam(fromHandle<HCRYPTMSG>(message), CMSG_SIGNER_INFO_PARAM, 0,
                          aligned.empty() ? nullptr : aligned.data(), &s))
        return GetLastError();
    const auto* base = reinterpret_cast<const uint8_t*>(aligned.data());
    // A block shorter than the record header cannot be read as a CMSG_SIGNER_INFO.
    if (s < sizeof(CMSG_SIGNER_INFO))
        return ERROR_INVALID_DATA;
    auto* signer = reinterpret_cast<CMSG_SIGNER_INFO*>(aligned.data());
    // Only Issuer and SerialNumber are converted, because they are the only blobs
    // findSignerCertificate reads back.
    if (!toOffset(signer->Issuer, base, s) || !toOffset(signer->SerialNumber, base, s))
        return ERROR_INVALID_DATA;
    info.assign(base, base + s);
    return err::kSuccess;
}

uint32_t Win32Trust::findSignerCertificate(Handle store, const std::vector<uint8_t>& info,
                                           Handle& certificate)
{
    certificate = kNullHandle;
    if (info.size() < sizeof(CMSG_SIGNER_INFO))
        return ERROR_INVALID_DATA;
    // The record is copied out with memcpy because info's bytes carry no alignment guarantee.
    CMSG_SIGNER_INFO signer;
    std::memcpy(&signer, info.data(), sizeof(signer));
    if (!fromOffset(signer.Issuer, info.data(), info.size()) ||
        !fromOffset(signer.SerialNumber, info.data(), info.size()))
        return ERROR_INVALID_DATA;

    CERT_INFO certInfo {};
    certInfo.Issuer = signer.Issuer;
    certInfo.SerialNumber = signer.SerialNumber;
    // CERT_FIND_SUBJECT_CERT matches on issuer and serial number. With no previous context, the
    // first match is returned, and it is released with freeCertificate.
    PCCERT_CONTEXT context = CertFindCertificateInStore(fromHandle<HCERTSTORE>(store),
                                                        X509_ASN_ENCODING | PKCS_7_ASN_ENCODING, 0,
                                                        CERT_FIND_SUBJECT_CERT, &certInfo, nullptr);
    if (!context)
        return GetLastError();
    certificate = toHandle(context);
    return err::kSuccess;
}

uint32_t Win32Trust::certNameString(Handle certificate, wchar_t* buffer, uint32_t chars)
{
    // A null buffer passes 0 characters, so the call returns the size needed, counting the
    // terminator.
    return CertGetNameStringW(fromHandle<PCCERT_CONTEXT>(certificate),
                              CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, buffer,
                              buffer ? chars : 0);
}

void Win32Trust::freeCertificate(Handle certificate)
{
    CertFreeCertificateContext(fromHandle<PCCERT_CONTEXT>(certificate));
}

void Win32Trust::closeStore(Handle store)
{
    CertCloseStore(fromHandle<HCERTSTORE>(store), 0);
}

void Win32Trust::closeMessage(Handle message)
{
    CryptMsgClose(fromHandle<HCRYPTMSG>(message));
}

} // namespace platform::win32
