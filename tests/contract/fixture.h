// What the contract suite needs from the machine it runs on, beyond the seam itself: ways to
// set up services, files with version resources and signatures, and a helper program.
// One implementation per backend (fixture_standin.cpp, fixture_win32.cpp).
#pragma once

#include <string>

namespace contract {

enum class SignedKind {
    Unsigned, // no signature at all
    Publisher, // signed by the expected publisher (kPublisher)
    Tampered, // signed by the expected publisher, then one byte changed
    OtherPublisher, // signed by "Other Publisher Ltd"
    CaseDiffers, // signed by kPublisher in other letter case
    ZeroInName, // signed by kPublisher, a zero character and kZeroNameTail
};

enum class VersionKind {
    None, // no version resource
    Release, // ProductVersion "1.2.3.4"
    Dev, // ProductVersion "1.2.3-dev"
};

// The publisher name the fixtures sign with; the suite compares signer names against it.
inline const wchar_t* const kPublisher = L"Brevane Test Publisher";
inline const wchar_t* const kZeroNameTail = L"Evil Corp";

class Fixture
{
public:
    virtual ~Fixture() = default;

    // A program that understands (its first argument selects):
    //   exit N                      exits with N
    //   wait-for FILE               exits 0 once FILE exists
    //   argv FILE ARG...            writes its arguments after FILE, one per line (UTF-8), to FILE
    //   hold-event NAME READYFILE   creates the named event, writes READYFILE, then exits 0 once
    //                               READYFILE is removed
    // A waiting helper whose starter has ended exits 5 at once.
    virtual std::wstring helperProgram() = 0;

    // Installs (or replaces) a service with that name and full command line, running or stopped.
    virtual bool installService(const std::wstring& name, const std::wstring& commandLine,
                                bool running) = 0;
    virtual void removeService(const std::wstring& name) = 0;
    // Makes the service refuse every open for lack of rights; false where the backend cannot
    // (Windows under Wine has no access denial).
    virtual bool denyServiceAccess(const std::wstring& name) = 0;

    // A file (an executable) of the given kind; the same path for the same kind within a run.
    virtual std::wstring signedFile(SignedKind kind) = 0;
    virtual std::wstring versionedFile(VersionKind kind) = 0;

    // A folder the suite may write to.
    virtual std::wstring scratchDir() = 0;

    // Makes the shell refuse elevation (verb "runas") as if the user declined the prompt, or
    // allows it again; false where the backend cannot (Wine has no elevation prompt).
    virtual bool refuseElevation(bool refuse)
    {
        (void)refuse;
        return false;
    }

    // Gives the machine its network as Windows has one: a loopback adapter (127.0.0.1, no
    // connector) and a wired adapter with a connector and IPv4 routes, and netsh.exe and
    // ipconfig.exe in the system folder. Windows has them already.
    virtual bool prepareNetwork() { return true; }

    // True under Wine: cases that only real Windows (or the stand-in) shows are skipped there.
    virtual bool isWine() = 0;
};

// The fixture of the backend this suite was built for.
Fixture& fixture();

} // namespace contract
