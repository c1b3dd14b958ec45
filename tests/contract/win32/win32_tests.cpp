// Probe (temporary)
#include "fixture.h"
#include "platform/platform.h"

#include <gtest/gtest.h>
#include <cstdio>

using namespace platform;

TEST(Probe, All)
{
    auto& f = contract::fixture();
    const auto& p = current();
    std::printf("isWine %d\n", f.isWine());
    for (auto k : {contract::SignedKind::Unsigned, contract::SignedKind::Publisher,
                   contract::SignedKind::Tampered, contract::SignedKind::OtherPublisher,
                   contract::SignedKind::CaseDiffers}) {
        auto path = f.signedFile(k);
        int32_t r = p.trust->verifyTrust(path, kNullHandle);
        Handle store = 0, msg = 0;
        uint32_t q = p.trust->queryEmbeddedSignature(path, store, msg);
        std::wstring name;
        uint32_t sz = 0, s1 = 0, s2 = 0, s3 = 0;
        if (q == 0) {
            s1 = p.trust->signerInfoSize(msg, sz);
            std::vector<uint8_t> info(sz);
            s2 = p.trust->signerInfo(msg, info);
            std::vector<uint8_t> copy = info;
            Handle cert = 0;
            s3 = p.trust->findSignerCertificate(store, copy, cert);
            if (s3 == 0) {
                uint32_t n = p.trust->certNameString(cert, nullptr, 0);
                std::wstring b(n, L'\0');
                p.trust->certNameString(cert, b.data(), n);
                name = b.c_str();
                p.trust->freeCertificate(cert);
            }
            p.trust->closeStore(store);
            p.trust->closeMessage(msg);
        }
        std::printf("kind %d verify %d query %u size %u/%u info %u find %u name '%ls'\n", int(k), r,
                    q, sz, s1, s2, s3, name.c_str());
    }
    for (auto k : {contract::VersionKind::None, contract::VersionKind::Release,
                   contract::VersionKind::Dev}) {
        auto path = f.versionedFile(k);
        uint32_t n = p.fileVersion->infoSize(path);
        std::vector<uint8_t> block, tr, val;
        bool ok = n && p.fileVersion->info(path, n, block);
        bool t = ok && p.fileVersion->queryValue(block, L"\\VarFileInfo\\Translation", tr);
        bool v = ok && p.fileVersion->queryValue(block, L"\\StringFileInfo\\040904b0\\ProductVersion", val);
        std::wstring s(reinterpret_cast<const wchar_t*>(val.data()), val.size() / 2);
        std::printf("version %d size %u ok %d tr %d (%zu) val %d (%zu) '%ls'\n", int(k), n, ok, t,
                    tr.size(), v, val.size(), s.c_str());
    }
    OsVersionInfo os;
    std::printf("rtl %d %u.%u.%u type %u '%ls'\n", p.os->rtlGetVersion(os), os.major, os.minor,
                os.build, os.productType, os.servicePack.c_str());
    // services
    bool inst = f.installService(L"probe svc", L"\"C:\\Program Files\\x y\\tarvo.exe\" start --vn=abc", true);
    Handle m = 0, s = 0;
    uint32_t om = p.services->openManager(nullptr, scm::kManagerConnect, m);
    uint32_t os_ = p.services->openService(m, L"probe svc", scm::kQueryConfig | scm::kQueryStatus, s);
    uint32_t st = 0, need = 0;
    uint32_t qs = p.services->queryStatus(s, st);
    std::wstring bin;
    uint32_t qc0 = p.services->queryConfig(s, 0, need, bin);
    uint32_t qc = p.services->queryConfig(s, need, need, bin);
    std::printf("svc inst %d open %u/%u status %u state %u cfg0 %u need %u cfg %u '%ls'\n", inst, om,
                os_, qs, st, qc0, need, qc, bin.c_str());
    Handle s2 = 0;
    std::printf("missing %u\n", p.services->openService(m, L"nope", scm::kQueryStatus, s2));
    p.services->close(s);
    p.services->close(m);
    f.removeService(L"probe svc");
    // ip helper
    uint32_t bs = 0;
    std::vector<AdapterAddresses> ad;
    uint32_t a0 = p.ipHelper->adaptersAddresses(0, bs, ad);
    uint32_t a1 = p.ipHelper->adaptersAddresses(0, bs, ad);
    std::printf("adapters %u size %u then %u count %zu\n", a0, bs, a1, ad.size());
    for (auto& a : ad) {
        std::wstring t;
        uint32_t r = a.unicast.empty() ? 999 : p.ipHelper->addressToString(a.unicast[0], 256, t);
        std::printf("  %u/%u %s '%ls' uni %zu dns %zu addr %u '%ls'\n", a.ifIndex, a.ipv6IfIndex,
                    a.adapterName.c_str(), a.friendlyName.c_str(), a.unicast.size(),
                    a.dnsServers.size(), r, t.c_str());
    }
    bs = 0;
    a0 = p.ipHelper->adaptersAddresses(1, bs, ad);
    a1 = p.ipHelper->adaptersAddresses(1, bs, ad);
    std::printf("adapters6 %u size %u then %u count %zu\n", a0, bs, a1, ad.size());
    for (auto& a : ad)
        std::printf("  %u/%u '%ls'\n", a.ifIndex, a.ipv6IfIndex, a.friendlyName.c_str());
    std::vector<InterfaceRow> rows;
    std::printf("iftable %u\n", p.ipHelper->ifTable2(rows));
    for (auto& r : rows)
        std::printf("  %u %d\n", r.interfaceIndex, r.connectorPresent);
    uint32_t fs = 0;
    std::vector<ForwardRow> fr;
    uint32_t f0 = p.ipHelper->ipForwardTable(fs, fr);
    uint32_t f1 = p.ipHelper->ipForwardTable(fs, fr);
    std::printf("forward %u size %u then %u\n", f0, fs, f1);
    for (auto& r : fr)
        std::printf("  %u %u\n", r.ifIndex, r.metric1);
    std::wstring dir;
    uint32_t le = 0;
    std::printf("sysdir %u '%ls'\n", p.processes->systemDirectory(260, dir, le), dir.c_str());
    std::printf("sysdir small %u\n", p.processes->systemDirectory(3, dir, le));
}
