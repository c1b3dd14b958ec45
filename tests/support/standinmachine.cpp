/*
 * Drives the machine backend used off Windows. resetMachine clears the listed knobs, every service
 * and the journal, then removes the daemon file and its logs from the application folder. The
 * other functions set knobs, filter the journal, install copies of the bundled daemon and add,
 * read or remove the service named tarvo. On Windows each function does nothing and returns empty
 * or false, except genuinePublisher, which reads kExpectedPublisher on both.
 */
#include "standinmachine.h"

#include "constants.h"
#include "utilities.h"

#include <QDir>
#include <QFile>

#if !defined(_WIN32)
#include "standin/control.h"
#endif

namespace tarvo::testsupport {

#if !defined(_WIN32)

namespace sb = platform::standin;

namespace {

const std::wstring kTarvoService = L"tarvo";

std::string utf8(const QString& s)
{
    return s.toStdString();
}

// Adds execute permission for owner, user, group and other to the existing permissions; false when
// that fails.
bool makeExecutable(const QString& path)
{
    return QFile::setPermissions(path,
                                 QFile::permissions(path) | QFileDevice::ExeOwner |
                                     QFileDevice::ExeUser | QFileDevice::ExeGroup |
                                     QFileDevice::ExeOther);
}

} // namespace

void resetMachine()
{
    // Only these knobs are cleared here; resetLegacyMachine clears its iphelper and sysdir knobs
    // itself.
    for (const char* key :
         {"admin", "elevation", "shell.error", "scm.error", "scm.status.error", "scm.config.error",
          "daemon.pin", "daemon.start.exit", "daemon.stop.exit", "daemon.hang", "trust.untrusted",
          "registry.write.error"})
        sb::clearKnob(key);
    for (const auto& service : sb::services())
        sb::removeService(service.name);
    sb::clearJournal();
    const QString dir = appDirPath();
    QFile::remove(dir + QLatin1Char('/') + kTarvoFileName);
    QFile::remove(dir + QStringLiteral("/tarvo.log"));
    QFile::remove(dir + QStringLiteral("/tarvo.log.1"));
}

void setKnob(const QString& key, const QString& value)
{
    sb::setKnob(utf8(key), utf8(value));
}

void clearKnob(const QString& key)
{
    sb::clearKnob(utf8(key));
}

// An empty prefix returns every journal line; otherwise only the lines starting with it, in
// journal order.
QStringList journal(const QString& prefix)
{
    QStringList out;
    for (const std::string& line : sb::journal()) {
        const QString text = QString::fromStdString(line);
        if (prefix.isEmpty() || text.startsWith(prefix))
            out << text;
    }
    return out;
}

// "launch open /t/tarvo.exe --a b" with suffix "tarvo.exe" gives "--a b"; a blank inside the file
// would shift the parts and break the match.
QStringList launchParameters(const QString& programSuffix)
{
    // "launch <verb> <file> <params>"; the file carries no blank in the test folders.
    QStringList out;
    for (const QString& line : journal(QStringLiteral("launch "))) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() >= 3 && parts.at(2).endsWith(programSuffix))
            out << parts.mid(3).join(QLatin1Char(' '));
    }
    return out;
}

void clearJournal()
{
    sb::clearJournal();
}

bool installDaemonCopy(const QString& path)
{
    // QFile::copy does not overwrite an existing file, so any old copy is removed first.
    QFile::remove(path);
    return QFile::copy(kTarvoResourcePath, path) && makeExecutable(path);
}

// Strips the copy's trailer and appends a line so the contents differ from the original, then
// writes a new trailer. An empty signer means unsigned, an empty version means none.
bool installDaemonVariant(const QString& path, const QString& signer, const QString& productVersion)
{
    if (!installDaemonCopy(path) || !sb::stripTrailer(utf8(path)))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return false;
    file.write("\n# a different build\n");
    file.close();
    sb::TrailerSpec spec;
    spec.isSigned = !signer.isEmpty();
    spec.signer = utf8(signer);
    spec.hasVersion = !productVersion.isEmpty();
    spec.productVersion = utf8(productVersion);
    return sb::writeTrailer(utf8(path), utf8(path), spec) && makeExecutable(path);
}

QString genuinePublisher()
{
    return QString::fromWCharArray(kExpectedPublisher);
}

bool hasTarvoService()
{
    return sb::findService(kTarvoService).has_value();
}

QString tarvoServiceCommandLine()
{
    const auto service = sb::findService(kTarvoService);
    return service ? QString::fromStdWString(service->commandLine) : QString();
}

// The state is set to 4 when running and 1 otherwise; denied is passed through to the entry.
void putTarvoService(const QString& commandLine, bool running, bool denied)
{
    sb::ServiceEntry entry;
    entry.name = kTarvoService;
    entry.commandLine = commandLine.toStdWString();
    entry.state = running ? 4 : 1;
    entry.denied = denied;
    sb::putService(entry);
}

void removeTarvoService()
{
    sb::removeService(kTarvoService);
}

#else

void resetMachine() { }
void setKnob(const QString&, const QString&) { }
void clearKnob(const QString&) { }
QStringList journal(const QString&)
{
    return {};
}
QStringList launchParameters(const QString&)
{
    return {};
}
void clearJournal() { }
bool installDaemonCopy(const QString&)
{
    return false;
}
bool installDaemonVariant(const QString&, const QString&, const QString&)
{
    return false;
}
QString genuinePublisher()
{
    return QString::fromWCharArray(kExpectedPublisher);
}
bool hasTarvoService()
{
    return false;
}
QString tarvoServiceCommandLine()
{
    return {};
}
void putTarvoService(const QString&, bool, bool) { }
void removeTarvoService() { }

#endif

} // namespace tarvo::testsupport
