// The contract suite's fixture on the stand-in machine.
#include "fixture.h"

#include "standin/control.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#ifndef CONTRACT_HELPER
#error "CONTRACT_HELPER must name the helper program"
#endif

namespace contract {

namespace {

namespace sc = platform::standin;

// Copies the file byte for byte and marks the copy executable. The result is the output stream's
// state after closing, so a failed write returns false.
bool copyFile(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    if (!in || !out)
        return false;
    out << in.rdbuf();
    out.close();
    ::chmod(to.c_str(), 0755);
    return bool(out);
}

class StandinFixture final : public Fixture
{
public:
    StandinFixture()
    {
        // Never run against the developer's own stand-in machine.
        const char* root = std::getenv("BREVANE_STANDIN_ROOT");
        // A variable that is set and not empty is kept. Otherwise a new private folder from
        // mkdtemp is used, and if mkdtemp fails nothing is set.
        if (!root || !*root) {
            char tmpl[] = "/tmp/brevane-contract.XXXXXX";
            if (const char* made = ::mkdtemp(tmpl))
                ::setenv("BREVANE_STANDIN_ROOT", made, 1);
        }
        // The scratch folder may exist already; the mkdir result is not checked.
        scratch_ = sc::rootDir() + "/contract-scratch";
        ::mkdir(scratch_.c_str(), 0755);
    }

    std::wstring helperProgram() override { return sc::fromUtf8(CONTRACT_HELPER); }

    bool prepareNetwork() override
    {
        // Sets up two adapters: a loopback without a connector at metric 75, and a wired one at
        // metric 25 with IPv4 and IPv6 addresses and DNS servers.
        sc::AdapterEntry loopback;
        loopback.ifIndex = 1;
        loopback.ipv6IfIndex = 1;
        loopback.adapterName = "{6F4D0A12-9C1B-4B7E-8E55-0D3C2B1A0F01}";
        loopback.friendlyName = L"Loopback Pseudo-Interface 1";
        loopback.connectorPresent = false;
        loopback.routeMetric = 75;
        loopback.unicast = {"127.0.0.1", "::1"};
        sc::AdapterEntry wired;
        wired.ifIndex = 6;
        wired.ipv6IfIndex = 6;
        wired.adapterName = "{2A9B6E3C-41D7-4C0F-A8B2-7E51C9D04A22}";
        wired.friendlyName = L"Ethernet";
        wired.routeMetric = 25;
        wired.unicast = {"192.0.2.20", "fe80::20"};
        wired.dnsServers = {"192.0.2.1", "2001:db8::1"};
        sc::setAdapters({loopback, wired});
        // Returns true only when both programs are installed; if netsh.exe fails, ipconfig.exe is
        // not tried.
        return sc::installSystemProgram(CONTRACT_NETSH, "netsh.exe") &&
            sc::installSystemProgram(CONTRACT_IPCONFIG, "ipconfig.exe");
    }

    bool installService(const std::wstring& name, const std::wstring& commandLine,
                        bool running) override
    {
        sc::ServiceEntry e;
        e.name = name;
        e.commandLine = commandLine;
        // The running flag picks which of the two state numbers is stored for the service.
        e.state = running ? 4 : 1;
        sc::putService(e);
        return true;
    }

    void removeService(const std::wstring& name) override { sc::removeService(name); }

    bool denyServiceAccess(const std::wstring& name) override
    {
        // An unknown name answers false without creating an entry.
        auto e = sc::findService(name);
        if (!e)
            return false;
        e->denied = true;
        sc::putService(*e);
        return true;
    }

    std::wstring signedFile(SignedKind kind) override
    {
        // Each kind is made once per run and cached, a failure too as an empty path, so later
        // calls neither retry nor build a second copy.
        auto it = signed_.find(kind);
        if (it != signed_.end())
            return it->second;
        // The file name carries the enumerator's number, so each kind gets its own copy of the
        // helper.
        std::string path = scratch_ + "/signed-" + std::to_string(int(kind)) + ".exe";
        bool ok = copyFile(CONTRACT_HELPER, path);
        const std::string publisher = sc::toUtf8(kPublisher);
        switch (kind) {
        case SignedKind::Unsigned:
            break;
        case SignedKind::Publisher:
            ok = ok && sc::signFile(path, publisher, "1.0.0.0");
            break;
        case SignedKind::Tampered:
            ok = ok && sc::signFile(path, publisher, "1.0.0.0") && flipByte(path);
            break;
        case SignedKind::OtherPublisher:
            ok = ok && sc::signFile(path, "Other Publisher Ltd", "1.0.0.0");
            break;
        case SignedKind::CaseDiffers: {
            std::string upper = publisher;
            for (char& c : upper)
                if (c >= 'a' && c <= 'z')
                    c = char(c - 32);
            ok = ok && sc::signFile(path, upper, "1.0.0.0");
            break;
        }
        case SignedKind::ZeroInName:
            ok = ok &&
                sc::signFile(path, publisher + std::string(1, '\0') + sc::toUtf8(kZeroNameTail),
                             "1.0.0.0");
            break;
        }
        std::wstring w = ok ? sc::fromUtf8(path) : std::wstring();
        signed_[kind] = w;
        return w;
    }

    std::wstring versionedFile(VersionKind kind) override
    {
        auto it = versioned_.find(kind);
        if (it != versioned_.end())
            return it->second;
        std::string path = scratch_ + "/versioned-" + std::to_string(int(kind)) + ".exe";
        bool ok = copyFile(CONTRACT_HELPER, path);
        // VersionKind::None keeps the plain copy with no version set.
        if (kind == VersionKind::Release)
            ok = ok && sc::setVersionOnly(path, "1.2.3.4");
        else if (kind == VersionKind::Dev)
            ok = ok && sc::setVersionOnly(path, "1.2.3-dev");
        std::wstring w = ok ? sc::fromUtf8(path) : std::wstring();
        versioned_[kind] = w;
        return w;
    }

    std::wstring scratchDir() override { return sc::fromUtf8(scratch_); }

    bool refuseElevation(bool refuse) override
    {
        // An empty value switches the refusal off again; this backend always reports success.
        sc::setKnob("elevation", refuse ? "refuse" : "");
        return true;
    }

    bool isWine() override { return false; }

private:
    // Changes one byte in the middle of the signed content (not in the trailer).
    static bool flipByte(const std::string& path)
    {
        std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
        if (!f)
            return false;
        f.seekg(0, std::ios::end);
        auto size = static_cast<long long>(f.tellg());
        // Picks the byte a quarter into the file, for example byte 10000 of 40000. XOR with 0x5A
        // always changes it.
        long long at = size / 4;
        f.seekg(at);
        char c = 0;
        f.read(&c, 1);
        c = char(c ^ 0x5A);
        // The position is set again before writing, because the read moved it past the byte.
        f.seekp(at);
        f.write(&c, 1);
        // For an empty file the read fails, so false comes back.
        return bool(f);
    }

    std::string scratch_;
    std::map<SignedKind, std::wstring> signed_;
    std::map<VersionKind, std::wstring> versioned_;
};

} // namespace

Fixture& fixture()
{
    // Built on first use, which is when its constructor chooses the root and the scratch folder.
    static StandinFixture f;
    return f;
}

} // namespace contract
