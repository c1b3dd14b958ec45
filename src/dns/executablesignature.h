// Authenticode check of an executable before it runs elevated: Windows must trust its embedded
// signature, and the signing certificate must name the expected publisher exactly.
#pragma once

#include <platform/platform.h>

#include <QString>

#include <memory>

class ExecutableSignaturePrivateBase;

class ExecutableSignature
{
public:
    ExecutableSignature();
    ~ExecutableSignature();
    ExecutableSignature(const ExecutableSignature&) = delete;
    ExecutableSignature& operator=(const ExecutableSignature&) = delete;

    // True only when the file is trusted and signed by the expected publisher.
    bool verify(const QString& path);
    // The same for a file the caller holds open (openFileExclusiveRead), so the trust check
    // reads exactly the file that is run afterwards.
    bool verify(const QString& path, platform::Handle heldFile);
    // The text of the last failure; empty after a success and after a publisher mismatch.
    QString lastError() const;

private:
    std::unique_ptr<ExecutableSignaturePrivateBase> d;
};

class ExecutableSignaturePrivateBase
{
public:
    explicit ExecutableSignaturePrivateBase(ExecutableSignature* owner) : q(owner) { }
    virtual ~ExecutableSignaturePrivateBase() = default;
    virtual bool verify(const QString& path) = 0;
    virtual bool verify(const QString& path, platform::Handle heldFile) = 0;

    ExecutableSignature* q;
    QString lastError;
};

class ExecutableSignaturePrivate : public ExecutableSignaturePrivateBase
{
public:
    using ExecutableSignaturePrivateBase::ExecutableSignaturePrivateBase;
    bool verify(const QString& path) override;
    bool verify(const QString& path, platform::Handle heldFile) override;

private:
    bool verifyTrust(const QString& path, platform::Handle heldFile);
};
