// Set-up and inspection of the stand-in machine for tests of the daemon manager and the flows
// above it (only with the stand-in backend, that is not on Windows).
#pragma once

#include <QString>
#include <QStringList>

namespace tarvo::testsupport {

// A machine as after a fresh install of Windows: no knobs, no "tarvo" service, an empty
// journal, and no daemon copy or daemon log next to the executable.
void resetMachine();

// Knobs of the stand-in machine (see standins/platform/include/standin/control.h).
void setKnob(const QString& key, const QString& value);
void clearKnob(const QString& key);

// The journal lines that start with `prefix` ("launch", "refused", ...).
QStringList journal(const QString& prefix = QString());
// Launches of `program` (file name or path suffix) through the shell: their parameter strings.
QStringList launchParameters(const QString& programSuffix);
void clearJournal();

// Copies the carried daemon to `path` (with execute permission), byte for byte.
bool installDaemonCopy(const QString& path);
// A variant of the carried daemon at `path`: its program bytes changed (so its SHA-1 differs
// from the carried copy's), then signed by `signer` with `productVersion` (an empty signer
// leaves it unsigned, an empty version without version resource).
bool installDaemonVariant(const QString& path, const QString& signer,
                          const QString& productVersion);
// The signer a genuine daemon carries.
QString genuinePublisher();

// The "tarvo" service.
bool hasTarvoService();
QString tarvoServiceCommandLine();
void putTarvoService(const QString& commandLine, bool running = true, bool denied = false);
void removeTarvoService();

} // namespace tarvo::testsupport
