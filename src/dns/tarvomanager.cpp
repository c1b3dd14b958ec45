#include "tarvomanager.h"

#include "commandlineoptions.h"
#include "constants.h"
#include "executablesignature.h"
#include "filedigests.h"
#include "servicecommandline.h"
#include "servicecontrol.h"
#include "settingsstore.h"
#include "utilities.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <system_error>

#if defined(Q_OS_WIN) && QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif

namespace tarvo {

namespace {

const wchar_t* const kServiceName = L"tarvo";
const QString kUpdateOption = QStringLiteral("--update-tarvo");
const QString kVnOption = QStringLiteral("--vn=");
const QString kPinOption = QStringLiteral("--pin=");

constexpr int kExtractWaitMs = 30000;
constexpr int kDaemonWaitMs = 90000;
constexpr qint64 kHashChunk = 65536;

constexpr int kExitPinRefused = 126;
constexpr int kExitElevationRefused = 1223;

// The characters a client name may carry on the daemon's command line (those of a resolver
// ID, without its length limit).
bool hasClientNameCharacters(const QString& name)
{
    static const QRegularExpression allowed(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-zA-Z0-9-]*")));
    return allowed.match(name).hasMatch();
}

// A deactivation PIN: 1 to 16 ASCII digits.
bool isWellFormedPin(const QString& pin)
{
    static const QRegularExpression allowed(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,16}")));
    return allowed.match(pin).hasMatch();
}

// The system's text for a Windows error code; logged as the text followed by the code.
QString systemErrorText(uint32_t code)
{
    return QString::fromStdWString(platform::current().os->errorMessage(code));
}

// Holds a file open for reading with read sharing only, so it cannot be written, replaced or
// deleted between its signature check and the end of the run that uses it. A file that cannot
// be held fails that check, and is logged as such.
class HeldFile
{
public:
    explicit HeldFile(const QString& path)
    {
        const uint32_t error =
            platform::current().processes->openFileExclusiveRead(path.toStdWString(), handle);
        if (error != platform::err::kSuccess)
            handle = platform::kInvalidHandle;
        if (!isHeld())
            qCritical() << "tarvo signature verification failed: cannot open" << path
                        << "for reading:" << systemErrorText(error) << error;
    }
    ~HeldFile()
    {
        if (platform::isValid(handle))
            platform::current().processes->closeHandle(handle);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool isHeld() const { return platform::isValid(handle); }

    platform::Handle handle = platform::kInvalidHandle;
};

VN_ERROR_CODE startCode(int exitCode)
{
    if (exitCode == 0)
        return VN_SUCCESS;
    if (exitCode == kExitElevationRefused)
        return VN_ADMIN_REQUIRED;
    return VN_START_FAILED;
}

VN_ERROR_CODE stopCode(int exitCode)
{
    switch (exitCode) {
    case 0:
        return VN_SUCCESS;
    case kExitPinRefused:
        return VN_PIN_REQUIRED;
    case kExitElevationRefused:
        return VN_ADMIN_REQUIRED;
    default:
        return VN_STOP_FAILED;
    }
}

} // namespace

TarvoManager::TarvoManager(QObject* parent) : QObject(parent) { }

QString TarvoManager::daemonPath() const
{
    return QStringLiteral("%1/%2").arg(appDirPath(), kTarvoFileName);
}

QString TarvoManager::logPath(bool previous) const
{
    const QString path = QStringLiteral("%1/tarvo.log").arg(appDirPath());
    return previous ? path + QStringLiteral(".1") : path;
}

VN_ERROR_CODE TarvoManager::start(const QString& resolverId, const QString& clientName)
{
    try {
        // The values below end up on an elevated command line; they may come from an edited
        // settings file or the registry, so they are checked here, before anything runs.
        if (!isValidResolverId(resolverId)) {
            qCritical() << "TarvoManager::start - refusing an invalid resolver ID";
            return VN_START_FAILED;
        }
        QString name = clientName;
        if (!hasClientNameCharacters(name)) {
            name = clientNameFromHostName(name);
            qWarning() << "TarvoManager::start - the client name carries characters outside"
                          " ASCII letters, digits and \"-\"; using"
                       << name;
        }

        const QString path = daemonPath();
        try {
            // A missing copy is extracted at every start; the fresh copy needs no comparison.
            if (!QFileInfo::exists(path)) {
                extract();
                updateCheckDone = true;
            }
            if (!updateCheckDone) {
                if (isUpdateNeeded(path))
                    extract();
                updateCheckDone = true;
            }
        } catch (const vn_exception& e) {
            return e.code();
        }

        HeldFile held(path);
        if (!held.isHeld() || !verifySignature(path, held.handle))
            return VN_SIGNATURE_FAILED;
        // Hashed here, on the pool thread and while the file is held, so that the restore
        // screen's comparison on the GUI thread finds both digests kept.
        digests.digest(path);
        digests.digest(kTarvoResourcePath);

        QString vn = kVnOption + resolverId;
        if (!name.isEmpty())
            vn += QLatin1Char('/') + name;
        QStringList arguments {QStringLiteral("start"),   vn,
                               QStringLiteral("--proto"), SettingsStore::protocol(),
                               QStringLiteral("--log"),   logPath(false)};
        if (CommandLineOptions::dev)
            arguments << QStringLiteral("--dev");
        if (CommandLineOptions::verbose) {
            arguments << QStringLiteral("-vv");
            qDebug() << "Starting tarvo with params:" << arguments.join(QLatin1Char(' '));
        }

        return startCode(executeCommand(path, arguments, true, kDaemonWaitMs));
    } catch (const vn_exception& e) {
        return e.code() == VN_SUCCESS ? VN_START_FAILED : e.code();
    } catch (const std::exception& e) {
        qCritical() << "TarvoManager::start failed:" << e.what();
    } catch (...) {
        qCritical() << "TarvoManager::start failed";
    }
    return VN_START_FAILED;
}

VN_ERROR_CODE TarvoManager::stop(const QString& pin)
{
    try {
        // Judged by the daemon alone; here only its form is checked, so that nothing else
        // reaches the elevated command line.
        if (!pin.isEmpty() && !isWellFormedPin(pin)) {
            qWarning() << "TarvoManager::stop - the deactivation PIN is not 1 to 16 digits";
            return VN_PIN_REQUIRED;
        }

        // On this path only a service that does not exist counts as not installed: any other
        // failure would report a stop while the daemon keeps running.
        QString path;
        try {
            ServiceControl control;
            control.openSCM(platform::scm::kManagerConnect, nullptr);
            try {
                control.openService(kServiceName,
                                    platform::scm::kQueryStatus | platform::scm::kQueryConfig);
            } catch (const std::system_error& e) {
                if (e.code().value() != int(platform::err::kServiceDoesNotExist))
                    throw;
                qWarning() << "TarvoManager::stop - tarvo is not installed";
                return VN_SUCCESS;
            }
            path = QString::fromStdWString(control.executablePath());
        } catch (const std::system_error& e) {
            qCritical() << e.what();
            return VN_STOP_FAILED;
        }
        if (path.isEmpty()) {
            qCritical() << "TarvoManager::stop - the tarvo service names no executable";
            return VN_STOP_FAILED;
        }

        HeldFile held(path);
        if (!held.isHeld() || !verifySignature(path, held.handle))
            return VN_SIGNATURE_FAILED;

        QStringList arguments {QStringLiteral("uninstall")};
        if (!pin.isEmpty())
            arguments << kPinOption + pin;
        if (CommandLineOptions::verbose) {
            arguments << QStringLiteral("-vv");
            qDebug() << "Stopping tarvo" << (pin.isEmpty() ? "without" : "with") << "pin";
        }

        return stopCode(executeCommand(path, arguments, true, kDaemonWaitMs));
    } catch (const std::exception& e) {
        qCritical() << "TarvoManager::stop failed:" << e.what();
    } catch (...) {
        qCritical() << "TarvoManager::stop failed";
    }
    return VN_STOP_FAILED;
}

void TarvoManager::extract()
{
    qInfo() << "Extracting tarvo utility to" << daemonPath();
    const int result = executeCommand(QCoreApplication::applicationFilePath(), {kUpdateOption},
                                      true, kExtractWaitMs);
    if (result != 0) {
        qCritical() << "TarvoManager::extract - the update run failed:" << result;
        throw vn_exception(VN_EXTRACT_FAILED);
    }
}

int TarvoManager::update()
{
    const QString target = daemonPath();
    try {
        QFile carried(kTarvoResourcePath);
        if (!carried.open(QIODevice::ReadOnly)) {
            qCritical() << "tarvo extraction failed:" << carried.errorString() << carried.error();
            return VN_EXTRACT_FAILED;
        }
        // Windows refuses to replace a read-only file, administrators included.
        makeReplaceable(target);
        replaceWith(carried, target);
    } catch (const vn_exception& e) {
        return e.code();
    }
    return VN_SUCCESS;
}

void TarvoManager::makeReplaceable(const QString& path)
{
    platform::Processes* files = platform::current().processes;
    uint32_t attributes = 0;
    const uint32_t queried = files->fileAttributes(path.toStdWString(), attributes);
    if (queried == platform::err::kFileNotFound || queried == platform::err::kPathNotFound)
        return;
    if (queried != platform::err::kSuccess) {
        qCritical() << "failed to query file system status of existing tarvo utility:"
                    << systemErrorText(queried) << queried;
        throw vn_exception(VN_EXTRACT_FAILED);
    }
    // A link is replaced itself; its target's attributes are none of this update's business.
    if ((attributes & platform::file::kReparsePoint) || !(attributes & platform::file::kReadOnly))
        return;
    const uint32_t cleared =
        files->setFileAttributes(path.toStdWString(), attributes & ~platform::file::kReadOnly);
    if (cleared != platform::err::kSuccess) {
        qCritical() << "failed to enable write permission on existing tarvo utility:"
                    << systemErrorText(cleared) << cleared;
        throw vn_exception(VN_EXTRACT_FAILED);
    }
}

void TarvoManager::replaceWith(QFile& carried, const QString& target)
{
    // The new copy goes into a file of its own in the same folder, created only when nothing
    // is at that name yet (so no planted file or link receives the write), and then takes the
    // target's place in one move, which replaces a link at the target instead of writing
    // through it. The target is never missing or half written.
    platform::Processes* files = platform::current().processes;
    std::wstring temporary;
    platform::Handle file = platform::kInvalidHandle;
    uint32_t created = platform::file::kExists;
    for (int attempt = 0; attempt < 3 && created == platform::file::kExists; ++attempt) {
        temporary = QStringLiteral("%1.%2.new")
                        .arg(target)
                        .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'))
                        .toStdWString();
        created = files->createNewFile(temporary, file);
    }
    if (created != platform::err::kSuccess) {
        qCritical() << "tarvo extraction failed: cannot create a new file:"
                    << systemErrorText(created) << created << "next to" << target;
        throw vn_exception(VN_EXTRACT_FAILED);
    }

    auto discard = qScopeGuard([&] {
        if (platform::isValid(file))
            files->closeHandle(file);
        files->deleteFile(temporary);
    });

    for (;;) {
        const QByteArray chunk = carried.read(kHashChunk);
        if (chunk.isEmpty())
            break;
        const uint32_t written = files->writeFile(
            file, reinterpret_cast<const uint8_t*>(chunk.constData()), uint32_t(chunk.size()));
        if (written != platform::err::kSuccess) {
            qCritical() << "tarvo extraction failed: writing the new copy failed:"
                        << systemErrorText(written) << written;
            throw vn_exception(VN_EXTRACT_FAILED);
        }
    }
    if (carried.error() != QFileDevice::NoError) {
        qCritical() << "tarvo extraction failed:" << carried.errorString() << carried.error();
        throw vn_exception(VN_EXTRACT_FAILED);
    }
    const uint32_t flushed = files->flushFile(file);
    files->closeHandle(file);
    file = platform::kInvalidHandle;
    if (flushed != platform::err::kSuccess) {
        qCritical() << "tarvo extraction failed: writing the new copy failed:"
                    << systemErrorText(flushed) << flushed;
        throw vn_exception(VN_EXTRACT_FAILED);
    }

    // The move is where the existing copy gives way; one in use (running, or held open by
    // another process) refuses it.
    const uint32_t moved = files->replaceFile(temporary, target.toStdWString());
    if (moved != platform::err::kSuccess) {
        qCritical() << "failed to remove existing tarvo utility:" << systemErrorText(moved)
                    << moved;
        throw vn_exception(VN_EXTRACT_FAILED);
    }
    discard.dismiss();
}

bool TarvoManager::isUpdateNeeded(const QString& path)
{
    QString version;
    if (isDevBuild(path, version))
        return false;
    return digests.digest(path) != digests.digest(kTarvoResourcePath);
}

bool TarvoManager::isDevBuild(const QString& path, QString& version)
{
    if (!QFileInfo::exists(path))
        return false;
    version = fileVersionString(path, QStringLiteral("ProductVersion"));
    if (version.isEmpty()) {
        qWarning() << "Failed to extract ProductVersion from the installed tarvo utility:" << path;
        return false;
    }
    return version.contains(QLatin1Char('-'));
}

bool TarvoManager::verifySignature(const QString& path, platform::Handle heldFile)
{
    ExecutableSignature signature;
    if (!signature.verify(path, heldFile)) {
        qCritical() << "tarvo signature verification failed:" << signature.lastError();
        return false;
    }
    return true;
}

std::optional<bool> TarvoManager::isServiceRunning()
{
    try {
        ServiceControl control;
        control.openSCM(platform::scm::kManagerConnect, nullptr);
        if (!control.isServiceInstalled(kServiceName))
            return false;
        control.openService(kServiceName,
                            platform::scm::kQueryStatus | platform::scm::kQueryConfig);
        return control.queryServiceStatus() == platform::scm::kRunning;
    } catch (const std::system_error& e) {
        qCritical() << e.what();
    }
    return std::nullopt;
}

QString TarvoManager::serviceExecutablePath()
{
    QString path;
    try {
        ServiceControl control;
        control.openSCM(platform::scm::kManagerConnect, nullptr);
        if (control.isServiceInstalled(kServiceName)) {
            control.openService(kServiceName,
                                platform::scm::kQueryStatus | platform::scm::kQueryConfig);
            path = QString::fromStdWString(control.executablePath());
        }
    } catch (const std::system_error& e) {
        qCritical() << e.what();
        return {};
    }

    if (!path.isEmpty()) {
#if defined(Q_OS_WIN) && QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        QNtfsPermissionCheckGuard permissionCheck;
#elif defined(Q_OS_WIN)
        ++qt_ntfs_permission_lookup;
        auto restore = qScopeGuard([] { --qt_ntfs_permission_lookup; });
#endif
        const QFileInfo info(path);
        if (!info.exists() || !info.isReadable())
            qWarning() << "The installed tarvo binary, or the folder it is in, are not accessible:"
                       << path;
    }
    return path;
}

QString TarvoManager::installedResolverId()
{
    const QString commandLine = serviceCommandLine(kServiceName);
    if (commandLine.isEmpty())
        return {};
    qDebug() << "Found installed tarvo with command line:" << commandLine;

    // Split as Windows splits it, so a quoted path or value cannot pose as the option.
    std::vector<std::wstring> arguments;
    if (!platform::current().shell->commandLineToArgv(commandLine.toStdWString(), arguments))
        return {};
    for (size_t i = 1; i < arguments.size(); ++i) {
        const QString argument = QString::fromStdWString(arguments[i]);
        if (!argument.startsWith(kVnOption))
            continue;
        QString id = argument.mid(kVnOption.size());
        const qsizetype slash = id.indexOf(QLatin1Char('/'));
        if (slash >= 0)
            id.truncate(slash);
        return isValidResolverId(id) ? id : QString();
    }
    return {};
}

bool TarvoManager::isTarvoUpdateAvailable()
{
    const QString path = serviceExecutablePath();
    if (path.isEmpty())
        return false;
    qDebug() << "tarvo service exe path:" << path;
    return isUpdateNeeded(path);
}

bool TarvoManager::isTarvoDevBuildInstalled()
{
    const QString path = serviceExecutablePath();
    if (path.isEmpty())
        return false;
    QString version;
    if (!isDevBuild(path, version) || digests.digest(path) == digests.digest(kTarvoResourcePath))
        return false;
    qWarning() << "Installed tarvo is a dev build and will not be upgraded:" << version << path;
    return true;
}

} // namespace tarvo
