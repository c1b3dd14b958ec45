// Drives the resolver daemon "tarvo": keeps the installed copy equal to the carried one, checks
// its signature before every start and stop, runs it elevated and maps each outcome to a
// VN_ERROR_CODE. Also answers questions about the installed daemon service.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

#include <platform/platform.h>

#include "filedigests.h"
#include "vnerror.h"

class QFile;

namespace tarvo {

class TarvoManager : public QObject
{
    Q_OBJECT
public:
    explicit TarvoManager(QObject* parent = nullptr);

    // Extracts or updates the daemon when needed, checks its signature and runs
    // "start --vn=..." elevated. Runs on a pool thread; throws nothing.
    VN_ERROR_CODE start(const QString& resolverId, const QString& clientName);
    // Runs "uninstall [--pin=PIN]" elevated with the service's executable (empty PIN: none).
    // Runs on a pool thread; throws nothing.
    VN_ERROR_CODE stop(const QString& pin);
    // The elevated second run ("--update-tarvo"): replaces the installed copy with the carried
    // one. Answers 0 or VN_EXTRACT_FAILED.
    int update();

    // No value when the Service Control Manager failed.
    std::optional<bool> isServiceRunning();
    // The executable the service "tarvo" is registered with; empty: no service, or a failure.
    QString serviceExecutablePath();
    // The resolver ID on the installed service's command line; empty when there is none or
    // it is not a valid resolver ID.
    QString installedResolverId();
    bool isTarvoUpdateAvailable();
    bool isTarvoDevBuildInstalled();

    QString logPath(bool previous = false) const;
    QString daemonPath() const;

private:
    void extract();
    bool isUpdateNeeded(const QString& path);
    bool isDevBuild(const QString& path, QString& version);
    // Makes an existing installed copy replaceable (clears a read-only attribute).
    void makeReplaceable(const QString& path);
    // Writes the carried copy to a new file beside `target` and moves it into its place.
    void replaceWith(QFile& carried, const QString& target);
    bool verifySignature(const QString& path, platform::Handle heldFile);

    // Set once the installed copy has been extracted or compared in this run.
    bool updateCheckDone = false;
    // Digests of the installed and the carried copy, shared by the start task and the GUI
    // thread's questions.
    FileDigests digests;
};

} // namespace tarvo
