// The daemon manager against the stand-in machine: the carried daemon is extracted by the real
// elevated second run (this test executable with "--update-tarvo"), run as a real process
// through the stand-in shell, and registers the stand-in service "tarvo".
#include "commandlineoptions.h"
#include "constants.h"
#include "files.h"
#include "logcapture.h"
#include "logger.h"
#include "settingsstore.h"
#include "standinmachine.h"
#include "tarvomanager.h"
#include "testmain.h"
#include "utilities.h"

#include <platform/platform.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstring>
#include <filesystem>

using namespace tarvo;
using namespace tarvo::testsupport;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file never equals a real
// digest, because a SHA-1 digest always holds 20 bytes.
QByteArray sha1Of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

// The path the tests expect the manager to use, checked against daemonPath() in the first test.
QString daemonFile()
{
    return appDirPath() + QStringLiteral("/tarvo.exe");
}

// The daemon's name and anything an update may have left beside it.
QStringList leftInAppFolder()
{
    // Hidden and system entries are listed too, so a leftover that carries such an attribute still
    // shows up. The update tests expect exactly one entry, "tarvo.exe".
    return QDir(appDirPath())
        .entryList({QStringLiteral("tarvo.exe*")},
                   QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Counts lines that contain `part`, not occurrences: a line holding it twice counts once.
int countOf(const QStringList& lines, const QString& part)
{
    int n = 0;
    for (const QString& line : lines)
        n += line.contains(part) ? 1 : 0;
    return n;
}

// How the installed copy changes after the manager has hashed it.
enum class Change { None, SameSizeLater, SameSizeMicrosecondLater, LongerSameTime, Removed };

// Drives the data-driven question tests. `differs` is false only for "unchanged". Every other row
// leaves a file that no longer equals the carried copy, and a removed file counts as differing
// too.
const struct
{
    const char* name;
    Change change;
    bool differs; // from the carried copy, which was installed
} kChanges[] = {
    {"unchanged", Change::None, false},
    {"other bytes, same size, a second later", Change::SameSizeLater, true},
    {"other bytes, same size, a microsecond later", Change::SameSizeMicrosecondLater, true},
    {"one byte longer, same time", Change::LongerSameTime, true},
    {"removed", Change::Removed, true},
};

// Applies `change` to the file at `path`, setting its modification time through the standard
// library so that it keeps the file system's full resolution.
bool applyChange(const QString& path, Change change)
{
    // The wide-string path keeps non-ASCII characters intact for the standard library on Windows.
    const std::filesystem::path native(path.toStdWString());
    std::error_code error;
    // Reading the time first also proves that the file exists. If it does not, the function fails
    // before it changes anything, even for Change::None.
    const auto modified = std::filesystem::last_write_time(native, error);
    if (error)
        return false;
    if (change == Change::None)
        return true;
    if (change == Change::Removed)
        return QFile::remove(path);

    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // Appending changes only the size. `later` below stays equal to `modified` for this row, so
    // the write's new time is undone and only the size shows the change.
    if (change == Change::LongerSameTime) {
        if (!file.seek(file.size()) || file.write("x", 1) != 1)
            return false;
    } else {
        // One byte in the middle, so the size stays what it was.
        const qint64 middle = file.size() / 2;
        char byte = 0;
        // The second seek is needed because getChar advanced the position by one. XOR with a
        // nonzero constant always yields a different byte, so the content changes while the size
        // stays the same.
        if (!file.seek(middle) || !file.getChar(&byte) || !file.seek(middle) ||
            !file.putChar(char(byte ^ 0x5a)))
            return false;
    }
    // Closing before the time is set keeps a later flush of the written byte from moving the time
    // again.
    file.close();

    // For SameSizeLater and SameSizeMicrosecondLater the time is moved past the original. For
    // LongerSameTime it is put back to the original. The microsecond row catches any check that
    // compares times more coarsely than the file system stores them.
    auto later = modified;
    if (change == Change::SameSizeLater)
        later += std::chrono::seconds(1);
    else if (change == Change::SameSizeMicrosecondLater)
        later += std::chrono::microseconds(1);
    std::filesystem::last_write_time(native, later, error);
    // Reading the time back makes a file system that cannot hold the exact value fail here,
    // instead of letting the row pass for the wrong reason.
    return !error && std::filesystem::last_write_time(native) == later;
}

// Every file answers this ProductVersion (a file version resource as Windows lays it out).
class FixedVersion final : public platform::FileVersion
{
public:
    // Every path, the installed copy and the carried copy alike, gets this same text as its
    // ProductVersion.
    explicit FixedVersion(std::u16string text) : version(std::move(text)) { }
    // A fixed nonzero size lets the caller allocate and fetch a block. The block is only zeroed,
    // because queryValue ignores its contents.
    uint32_t infoSize(const std::wstring&) override { return 16; }
    bool info(const std::wstring&, uint32_t size, std::vector<uint8_t>& block) override
    {
        block.assign(size, 0);
        return true;
    }
    bool queryValue(const std::vector<uint8_t>&, const std::wstring& subBlock,
                    std::vector<uint8_t>& value) override
    {
        // The translation query gets a fixed 4-byte answer. Every other lookup is decided by its
        // suffix alone.
        if (subBlock == L"\\VarFileInfo\\Translation") {
            value = {0x09, 0x04, 0xb0, 0x04};
            return true;
        }
        // The length check comes before compare, which would throw std::out_of_range for a
        // position past the end of a shorter string. Any sub-block path ending in "ProductVersion"
        // matches, whatever language part it carries.
        if (subBlock.size() >= 14 &&
            subBlock.compare(subBlock.size() - 14, 14, L"ProductVersion") == 0) {
            // The value is the UTF-16 text plus a terminator, copied as raw bytes. "3.0-rc1" is 7
            // units plus the NUL, 8 units in all, which gives 16 bytes.
            const std::u16string text = version + u'\0';
            value.resize(text.size() * 2);
            std::memcpy(value.data(), text.data(), value.size());
            return true;
        }
        // Any other query fails, just as a file without that value would.
        return false;
    }

private:
    std::u16string version;
};

// Waits like the real processes but reports that the wait ran out.
class TimingOut final : public platform::Processes
{
public:
    // Bound to the default platform's object when constructed. Calls therefore still reach the
    // real implementation after setCurrent installs this object as the current one.
    platform::Processes& real = *platform::defaultPlatform().processes;
    platform::WaitResult wait(platform::Handle process, uint32_t) override
    {
        // Waits with the largest 32-bit timeout, so the child really has ended and its exit code
        // is readable. The result is still reported as a time-out, which tests the manager's
        // handling of that result alone.
        real.wait(process, 0xFFFFFFFFu);
        return platform::WaitResult::Timeout;
    }
    // Every member from here on forwards unchanged to `real`. Only wait() behaves differently.
    uint32_t exitCode(platform::Handle p, uint32_t& code) override
    {
        return real.exitCode(p, code);
    }
    void closeHandle(platform::Handle h) override { real.closeHandle(h); }
    uint32_t createProcess(const std::wstring& a, const std::wstring& c,
                           platform::Handle& p) override
    {
        return real.createProcess(a, c, p);
    }
    uint32_t systemDirectory(uint32_t n, std::wstring& d, uint32_t& e) override
    {
        return real.systemDirectory(n, d, e);
    }
    uint32_t openFileExclusiveRead(const std::wstring& path, platform::Handle& file) override
    {
        return real.openFileExclusiveRead(path, file);
    }
    uint32_t fileAttributes(const std::wstring& path, uint32_t& attributes) override
    {
        return real.fileAttributes(path, attributes);
    }
    uint32_t setFileAttributes(const std::wstring& path, uint32_t attributes) override
    {
        return real.setFileAttributes(path, attributes);
    }
    uint32_t createNewFile(const std::wstring& path, platform::Handle& file) override
    {
        return real.createNewFile(path, file);
    }
    uint32_t writeFile(platform::Handle file, const uint8_t* data, uint32_t size) override
    {
        return real.writeFile(file, data, size);
    }
    uint32_t flushFile(platform::Handle file) override { return real.flushFile(file); }
    uint32_t replaceFile(const std::wstring& source, const std::wstring& target) override
    {
        return real.replaceFile(source, target);
    }
    uint32_t deleteFile(const std::wstring& path) override { return real.deleteFile(path); }
};

} // namespace

// Each slot works against the machine state that init() resets. Several tests install a different
// platform through setCurrent for a part of their run.
class TestTarvoManager : public QObject
{
    Q_OBJECT

private slots:
    // Each of these is changed by some test below. Without the reset, a service, a daemon copy, a
    // knob, a static option or a saved protocol from one test would leak into the next.
    void init()
    {
        platform::resetCurrent();
        resetMachine();
        CommandLineOptions::dev = false;
        CommandLineOptions::verbose = false;
        QFile::remove(SettingsStore::filePath());
    }
    // Needed because tests install Platform objects that point at FixedVersion or TimingOut
    // locals. Those locals are destroyed when the slot returns, and they must not stay current.
    void cleanup() { platform::resetCurrent(); }

    // The folder starts empty. One start must extract the carried copy as an executable file,
    // register the service and create the log.
    void extractsAMissingCopyAtEveryStart()
    {
        TarvoManager manager;
        QCOMPARE(manager.daemonPath(), daemonFile());
        QCOMPARE(manager.start(QStringLiteral("abc123"), QStringLiteral("pc1")), VN_SUCCESS);
        QCOMPARE(sha1Of(daemonFile()), sha1Of(kTarvoResourcePath));
        QVERIFY(QFileInfo(daemonFile()).isExecutable());
        QVERIFY(hasTarvoService());
        QVERIFY(QFile::exists(manager.logPath(false)));

        // The update step is this executable, elevated, with the one option.
        const QString self = QCoreApplication::applicationFilePath();
        // Exactly one elevated launch of this very test executable with only "--update-tarvo". It
        // proves that the extraction ran as a second, elevated process.
        QCOMPARE(journal(QStringLiteral("launch runas ") + self + QStringLiteral(" --update-tarvo"))
                     .size(),
                 1);

        // A copy deleted after the first start comes back at the next one.
        QVERIFY(QFile::remove(daemonFile()));
        // The same manager is used again. The missing copy is extracted once more, which makes two
        // update launches in total. A start that already checked the copy in this run still
        // notices that the copy is gone.
        QCOMPARE(manager.start(QStringLiteral("abc123"), QStringLiteral("pc1")), VN_SUCCESS);
        QVERIFY(QFile::exists(daemonFile()));
        QCOMPARE(countOf(journal(QStringLiteral("launch")), QStringLiteral("--update-tarvo")), 2);
    }

    void comparesWithTheCarriedCopyOncePerRun()
    {
        // A variant with a release version and the genuine publisher, which the first start must
        // replace.
        QVERIFY(installDaemonVariant(daemonFile(), genuinePublisher(), QStringLiteral("1.0.0.0")));
        const QByteArray variant = sha1Of(daemonFile());
        QVERIFY(variant != sha1Of(kTarvoResourcePath));

        TarvoManager manager;
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_SUCCESS);
        QCOMPARE(sha1Of(daemonFile()), sha1Of(kTarvoResourcePath));

        // Changed again in the same run: not compared a second time.
        QVERIFY(installDaemonVariant(daemonFile(), genuinePublisher(), QStringLiteral("1.0.0.0")));
        // The same manager again: no second comparison and no second update launch, so the variant
        // written after the first start survives.
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_SUCCESS);
        QCOMPARE(sha1Of(daemonFile()), variant);
        QCOMPARE(countOf(journal(QStringLiteral("launch")), QStringLiteral("--update-tarvo")), 1);

        // The next run compares again.
        TarvoManager nextRun;
        QCOMPARE(nextRun.start(QStringLiteral("abc"), {}), VN_SUCCESS);
        QCOMPARE(sha1Of(daemonFile()), sha1Of(kTarvoResourcePath));
    }

    // The "-dev" version marks a development build, which start must leave in place while still
    // succeeding.
    void developmentBuildIsNeverReplaced()
    {
        QVERIFY(
            installDaemonVariant(daemonFile(), genuinePublisher(), QStringLiteral("2.1.0-dev")));
        const QByteArray devBuild = sha1Of(daemonFile());

        TarvoManager manager;
        QCOMPARE(manager.start(QStringLiteral("abc"), QStringLiteral("pc")), VN_SUCCESS);
        QCOMPARE(sha1Of(daemonFile()), devBuild);
        // The whole journal is searched, not just the launches, so no update step of any kind may
        // appear.
        QCOMPARE(countOf(journal(), QStringLiteral("--update-tarvo")), 0);

        // The capture starts before the questions, so the warning they log is recorded.
        LogCapture log;
        QVERIFY(!manager.isTarvoUpdateAvailable());
        QVERIFY(manager.isTarvoDevBuildInstalled());
        QVERIFY(log.contains(
            QtWarningMsg,
            QStringLiteral("Installed tarvo is a dev build and will not be upgraded:")));
    }

    // Both the installed copy and the carried copy read as development builds here. Since the
    // installed copy equals the carried one, neither question reports anything.
    void developmentBuildEqualToTheCarriedCopyIsNotReported()
    {
        QVERIFY(installDaemonCopy(daemonFile()));
        TarvoManager manager;
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_SUCCESS);

        // Every file now reads as a development build; the installed one equals the carried.
        FixedVersion dev(u"3.0-rc1");
        platform::Platform p;
        p.fileVersion = &dev;
        platform::setCurrent(p);
        // setCurrent runs after start, so only the questions see the fixed version.
        QVERIFY(!manager.isTarvoDevBuildInstalled());
        QVERIFY(!manager.isTarvoUpdateAvailable());
    }

    void updateQuestionsCompareBySha1_data()
    {
        QTest::addColumn<bool>("identical");
        QTest::newRow("identical") << true;
        QTest::newRow("different release") << false;
    }
    void updateQuestionsCompareBySha1()
    {
        QFETCH(bool, identical);
        QVERIFY(installDaemonCopy(daemonFile()));
        TarvoManager manager;
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_SUCCESS);
        // The variant is written after start, so the questions face a file that differs from the
        // one start saw.
        if (!identical)
            QVERIFY(
                installDaemonVariant(daemonFile(), genuinePublisher(), QStringLiteral("1.0.0.1")));
        QCOMPARE(manager.isTarvoUpdateAvailable(), !identical);
        QVERIFY(!manager.isTarvoDevBuildInstalled());
    }

    // The questions reuse the digests that the start task computed, but only for a file that
    // did not change since; every change must still reach the answer.
    void updateQuestionsSeeEveryChange_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("devBuild");
        QTest::addColumn<bool>("updateAvailable");
        QTest::addColumn<bool>("devBuildInstalled");
        for (const auto& c : kChanges) {
            QTest::addRow("release, %s", c.name) << c.change << false << c.differs << false;
            // A removed copy is no development build: it answers as a differing release.
            const bool removed = c.change == Change::Removed;
            QTest::addRow("dev build, %s", c.name)
                << c.change << true << (c.differs && removed) << (c.differs && !removed);
        }
    }
    void updateQuestionsSeeEveryChange()
    {
        QFETCH(Change, change);
        QFETCH(bool, devBuild);
        QFETCH(bool, updateAvailable);
        QFETCH(bool, devBuildInstalled);

        QVERIFY(installDaemonCopy(daemonFile()));
        TarvoManager manager;
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_SUCCESS);

        FixedVersion dev(u"3.0-rc1");
        platform::Platform p;
        p.fileVersion = &dev;
        // Release rows keep the default version reading. Only dev rows make every file read as
        // "3.0-rc1".
        if (devBuild)
            platform::setCurrent(p);
        // These first answers are both no, and they let the manager keep its digests. The change
        // that follows must still reach the second answers.
        QVERIFY(!manager.isTarvoUpdateAvailable());
        QVERIFY(!manager.isTarvoDevBuildInstalled());

        // The change runs after the digests were kept, so an answer based only on the kept digests
        // would be wrong for every row except "unchanged".
        QVERIFY(applyChange(daemonFile(), change));
        QCOMPARE(manager.isTarvoUpdateAvailable(), updateAvailable);
        QCOMPARE(manager.isTarvoDevBuildInstalled(), devBuildInstalled);
    }

    // The restore screen's questions keep digests too, before the run's first daemon start;
    // the start's comparison must still see a change made since, and update the copy.
    void daemonStartSeesChangesAfterTheQuestions_data()
    {
        // `updated` follows `differs`. Only "unchanged" expects no update launch.
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("updated");
        for (const auto& c : kChanges)
            QTest::newRow(c.name) << c.change << c.differs;
    }
    void daemonStartSeesChangesAfterTheQuestions()
    {
        QFETCH(Change, change);
        QFETCH(bool, updated);
        QVERIFY(installDaemonCopy(daemonFile()));
        // A registered service is required here, because without one the questions always answer
        // no, as noServiceMeansNoUpdateQuestions shows.
        putTarvoService(QStringLiteral("\"%1\" run --vn=abc").arg(daemonFile()), false);
        TarvoManager manager;
        // Asked before any start, so these answers are the first digests of this run.
        QVERIFY(!manager.isTarvoUpdateAvailable());
        QVERIFY(!manager.isTarvoDevBuildInstalled());

        QVERIFY(applyChange(daemonFile(), change));
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_SUCCESS);
        QCOMPARE(countOf(journal(QStringLiteral("launch")), QStringLiteral("--update-tarvo")),
                 updated ? 1 : 0);
        // Every row ends with the carried copy. It was already there for "unchanged", an update
        // restored it for the changed rows, and extraction restored it for the removed row.
        QCOMPARE(sha1Of(daemonFile()), sha1Of(kTarvoResourcePath));
    }

    // No service is registered, so even a development build reports neither an update nor a dev
    // build.
    void noServiceMeansNoUpdateQuestions()
    {
        QVERIFY(installDaemonVariant(daemonFile(), genuinePublisher(), QStringLiteral("2.0-dev")));
        TarvoManager manager;
        QVERIFY(!manager.isTarvoUpdateAvailable());
        QVERIFY(!manager.isTarvoDevBuildInstalled());
    }

    // An empty ProductVersion is read as a release and replaced, with a warning. The capture
    // starts first so that the warning is recorded.
    void copyWithoutProductVersionIsARelease()
    {
        QVERIFY(installDaemonVariant(daemonFile(), genuinePublisher(), QString()));
        LogCapture log;
        TarvoManager manager;
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_SUCCESS);
        QCOMPARE(sha1Of(daemonFile()), sha1Of(kTarvoResourcePath));
        QVERIFY(log.contains(
            QtWarningMsg,
            QStringLiteral("Failed to extract ProductVersion from the installed tarvo utility:")));
    }

    // The same refusal gives a different error depending on whether extraction or the daemon
    // itself needed the rights.
    void refusedElevation()
    {
        setKnob(QStringLiteral("elevation"), QStringLiteral("refuse"));
        TarvoManager manager;
        // During the extraction it is an extraction failure...
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_EXTRACT_FAILED);
        QVERIFY(!QFile::exists(daemonFile()));

        // ...of the daemon itself it asks for administrative rights.
        QVERIFY(installDaemonCopy(daemonFile()));
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_ADMIN_REQUIRED);
        QVERIFY(!hasTarvoService());

        // A successful start registers the service. Refusing again makes the stop fail with the
        // same error, and the service stays registered.
        clearKnob(QStringLiteral("elevation"));
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_SUCCESS);
        setKnob(QStringLiteral("elevation"), QStringLiteral("refuse"));
        QCOMPARE(manager.stop({}), VN_ADMIN_REQUIRED);
        QVERIFY(hasTarvoService());
    }

    // The shell error makes the update launch fail. Unlike a comparison that succeeded, a failed
    // one is tried again by the same manager, and the second start replaces the variant.
    void failedExtractionIsTriedAgain()
    {
        setKnob(QStringLiteral("shell.error"), QStringLiteral("2"));
        TarvoManager manager;
        QVERIFY(installDaemonVariant(daemonFile(), genuinePublisher(), QStringLiteral("1.0.0.0")));
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_EXTRACT_FAILED);
        clearKnob(QStringLiteral("shell.error"));
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_SUCCESS);
        QCOMPARE(sha1Of(daemonFile()), sha1Of(kTarvoResourcePath));
    }

    // Worked mapping for start: only 0 succeeds, and any other exit or a time-out gives
    // VN_START_FAILED. For stop, 126 alone becomes VN_PIN_REQUIRED, while any other nonzero exit
    // or a time-out gives VN_STOP_FAILED.
    void exitCodes_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<QString>("daemonExit");
        QTest::addColumn<bool>("timeOut");
        QTest::addColumn<int>("expected");
        QTest::newRow("start 0") << true << "0" << false << int(VN_SUCCESS);
        QTest::newRow("start 126") << true << "126" << false << int(VN_START_FAILED);
        QTest::newRow("start 1") << true << "1" << false << int(VN_START_FAILED);
        QTest::newRow("start 1460") << true << "1460" << false << int(VN_START_FAILED);
        QTest::newRow("start time-out") << true << "0" << true << int(VN_START_FAILED);
        QTest::newRow("stop 0") << false << "0" << false << int(VN_SUCCESS);
        QTest::newRow("stop 126") << false << "126" << false << int(VN_PIN_REQUIRED);
        QTest::newRow("stop 3") << false << "3" << false << int(VN_STOP_FAILED);
        QTest::newRow("stop time-out") << false << "0" << true << int(VN_STOP_FAILED);
    }
    void exitCodes()
    {
        QFETCH(bool, start);
        QFETCH(QString, daemonExit);
        QFETCH(bool, timeOut);
        QFETCH(int, expected);

        // Installed beforehand, so only the daemon's own run is timed.
        QVERIFY(installDaemonCopy(daemonFile()));
        TarvoManager manager;
        // Stop rows need a registered service first. That start runs before the exit knob is set
        // and before TimingOut is installed, so it succeeds.
        if (!start)
            QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_SUCCESS);
        setKnob(start ? QStringLiteral("daemon.start.exit") : QStringLiteral("daemon.stop.exit"),
                daemonExit);
        // Declared outside the if, so it outlives every use through the current platform until
        // cleanup() resets it.
        TimingOut timingOut;
        if (timeOut) {
            platform::Platform p;
            p.processes = &timingOut;
            platform::setCurrent(p);
        }
        const VN_ERROR_CODE code =
            start ? manager.start(QStringLiteral("abc"), {}) : manager.stop({});
        QCOMPARE(int(code), expected);
    }

    // Worked cases: protocol 0 gives "doh" and 1 gives "doh3". An empty client name drops the
    // "/name" part. The dev and verbose options append "--dev" and "-vv" after the log path, in
    // that order.
    void startCommandLine_data()
    {
        QTest::addColumn<QString>("clientName");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("dev");
        QTest::addColumn<bool>("verbose");
        QTest::addColumn<QString>("expected"); // after the program; %1 = the log path
        QTest::newRow("with client name")
            << "my-pc" << 0 << false << false << "start --vn=abc/my-pc --proto doh --log %1";
        QTest::newRow("free resolver: no client name")
            << "" << 0 << false << false << "start --vn=abc --proto doh --log %1";
        QTest::newRow("doh3, dev, verbose")
            << "pc" << 1 << true << true << "start --vn=abc/pc --proto doh3 --log %1 --dev -vv";
    }
    void startCommandLine()
    {
        QFETCH(QString, clientName);
        QFETCH(int, protocol);
        QFETCH(bool, dev);
        QFETCH(bool, verbose);
        QFETCH(QString, expected);
        {
            // The scope destroys QSettings, which writes the value to the file before the manager
            // reads it.
            QSettings settings(SettingsStore::filePath(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Preferences/protocol"), protocol);
        }
        CommandLineOptions::dev = dev;
        CommandLineOptions::verbose = verbose;

        LogCapture log;
        TarvoManager manager;
        QCOMPARE(manager.start(QStringLiteral("abc"), clientName), VN_SUCCESS);
        // Only launches of the daemon itself, not the update run of this executable. There must be
        // exactly one.
        const QStringList launches = launchParameters(QStringLiteral("/tarvo.exe"));
        QCOMPARE(launches.size(), 1);
        QCOMPARE(launches.first(), expected.arg(manager.logPath(false)));
        // The parameter log line appears only when verbose is on.
        QCOMPARE(log.contains(QtDebugMsg, QStringLiteral("Starting tarvo with params:")), verbose);
        // The daemon registered its service with the same value.
        QVERIFY(tarvoServiceCommandLine().contains(expected.section(QLatin1Char(' '), 1, 1)));
    }

    // Values that reach the elevated command line are checked just before it is built.
    void hostileValues_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected"); // the --vn= value, or "refused"

        // QString keeps the embedded zero as a character, so the value reaches the manager whole
        // instead of ending at the zero.
        const QString nul = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
        const QString long33(33, QLatin1Char('a'));
        const QString nonAscii = QStringLiteral("\u00e4bc");
        const QStringList hostile {QStringLiteral(""),
                                   QStringLiteral("a b"),
                                   QStringLiteral("a\"b"),
                                   QStringLiteral("a&b"),
                                   QStringLiteral("a/b"),
                                   nul,
                                   long33,
                                   nonAscii};
        const QStringList names {"empty", "blank", "quote",    "ampersand",
                                 "slash", "NUL",   "33 chars", "non-ASCII"};
        for (int i = 0; i < hostile.size(); ++i)
            QTest::newRow(qPrintable("resolver ID, " + names[i]))
                << "resolver" << hostile[i] << "refused";

        QTest::newRow("client name, blank") << "client"
                                            << "my pc"
                                            << "abc/my-pc";
        QTest::newRow("client name, quote") << "client"
                                            << "a\" --dev \"b"
                                            << "abc/a---dev-b";
        QTest::newRow("client name, ampersand") << "client"
                                                << "a&b"
                                                << "abc/ab";
        QTest::newRow("client name, slash") << "client"
                                            << "a/b"
                                            << "abc/ab";
        QTest::newRow("client name, NUL") << "client" << nul << "abc/abcd";
        QTest::newRow("client name, 33 chars") << "client" << long33 << "abc/" + long33;
        QTest::newRow("client name, non-ASCII") << "client" << nonAscii << "abc/bc";
        QTest::newRow("client name, nothing left") << "client"
                                                   << "&\u00e4/"
                                                   << "abc";

        QTest::newRow("PIN, blank") << "pin"
                                    << "12 34"
                                    << "refused";
        QTest::newRow("PIN, quote") << "pin"
                                    << "12\"34"
                                    << "refused";
        QTest::newRow("PIN, ampersand") << "pin"
                                        << "1&2"
                                        << "refused";
        QTest::newRow("PIN, slash") << "pin"
                                    << "1/2"
                                    << "refused";
        QTest::newRow("PIN, NUL") << "pin" << QStringLiteral("12") + QChar(0) << "refused";
        QTest::newRow("PIN, 17 digits") << "pin" << QString(17, QLatin1Char('1')) << "refused";
        QTest::newRow("PIN, letters") << "pin"
                                      << "12ab"
                                      << "refused";
        QTest::newRow("PIN, non-ASCII digits") << "pin"
                                               << "\uff11\uff12"
                                               << "refused";
        QTest::newRow("PIN, 16 digits") << "pin" << QString(16, QLatin1Char('7')) << "accepted";
    }
    void hostileValues()
    {
        QFETCH(QString, kind);
        QFETCH(QString, value);
        QFETCH(QString, expected);

        TarvoManager manager;
        // The daemon's PIN is set to 16 sevens. The journal is then cleared, so only what the stop
        // runs is checked. Only the "PIN, 16 digits" row matches and removes the service.
        if (kind == QLatin1String("pin")) {
            QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_SUCCESS);
            setKnob(QStringLiteral("daemon.pin"), QString(16, QLatin1Char('7')));
            clearJournal();
            const VN_ERROR_CODE code = manager.stop(value);
            if (expected == QLatin1String("refused")) {
                QCOMPARE(code, VN_PIN_REQUIRED);
                // A refused PIN stops before any launch, so the daemon never sees it.
                QVERIFY(journal().isEmpty()); // nothing ran
                QVERIFY(hasTarvoService());
            } else {
                QCOMPARE(code, VN_SUCCESS);
                QVERIFY(!hasTarvoService());
            }
            return;
        }

        const bool isResolver = kind == QLatin1String("resolver");
        // Resolver rows vary the ID with a fixed client name "pc". Client rows vary the name with
        // the fixed ID "abc".
        const VN_ERROR_CODE code = isResolver ? manager.start(value, QStringLiteral("pc"))
                                              : manager.start(QStringLiteral("abc"), value);
        if (expected == QLatin1String("refused")) {
            QCOMPARE(code, VN_START_FAILED);
            // The machine has no copy yet, so start would first have to extract one. An empty
            // journal shows the value was refused before even that step.
            QVERIFY(journal().isEmpty()); // not even the extraction ran
            QVERIFY(!hasTarvoService());
            return;
        }
        QCOMPARE(code, VN_SUCCESS);
        const QStringList launches = launchParameters(QStringLiteral("/tarvo.exe"));
        QCOMPARE(launches.size(), 1);
        // The second field of the only daemon launch holds the cleaned --vn value, for example
        // "--vn=abc/my-pc" for "my pc".
        QCOMPARE(launches.first().section(QLatin1Char(' '), 1, 1),
                 QStringLiteral("--vn=") + expected);
        // The ID is read back from the registered service without the client name, so every
        // accepted row gives "abc".
        QCOMPARE(manager.installedResolverId(), QStringLiteral("abc"));
    }

    void stopPassesThePinAsOneArgument()
    {
        TarvoManager manager;
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_SUCCESS);
        setKnob(QStringLiteral("daemon.pin"), QStringLiteral("1234"));
        clearJournal();

        // A wrong or missing PIN leaves the service registered and can be retried.
        QCOMPARE(manager.stop({}), VN_PIN_REQUIRED);
        QCOMPARE(manager.stop(QStringLiteral("9999")), VN_PIN_REQUIRED);
        QVERIFY(hasTarvoService());
        CommandLineOptions::verbose = true;
        QCOMPARE(manager.stop(QStringLiteral("1234")), VN_SUCCESS);
        QVERIFY(!hasTarvoService());

        const QStringList launches = launchParameters(QStringLiteral("/tarvo.exe"));
        // Each stop launched the daemon once. An empty PIN adds no --pin argument at all, and the
        // verbose flag comes after the PIN.
        QCOMPARE(launches,
                 QStringList({QStringLiteral("uninstall"), QStringLiteral("uninstall --pin=9999"),
                              QStringLiteral("uninstall --pin=1234 -vv")}));
    }

    // With no service, stop reports success and launches nothing, logging only a warning.
    void stopWithoutServiceRunsNothing()
    {
        LogCapture log;
        TarvoManager manager;
        QCOMPARE(manager.stop(QStringLiteral("1234")), VN_SUCCESS);
        QVERIFY(journal().isEmpty());
        QVERIFY(log.contains(QtWarningMsg,
                             QStringLiteral("TarvoManager::stop - tarvo is not installed")));
    }

    // Only "the service does not exist" means not installed: any other failure of the Service
    // Control Manager must not report a stop while the daemon keeps running.
    void stopWhileTheServiceManagerFails_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<bool>("denied");
        // The denied row registers the service again with the extra flag instead of setting a
        // knob. Every row must fail the stop, launch nothing and keep the service.
        QTest::newRow("manager cannot be opened") << "scm.error" << false;
        QTest::newRow("service access denied") << "" << true;
        QTest::newRow("configuration query fails") << "scm.config.error" << false;
    }
    void stopWhileTheServiceManagerFails()
    {
        QFETCH(QString, knob);
        QFETCH(bool, denied);
        TarvoManager manager;
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_SUCCESS);
        clearJournal();
        if (denied)
            putTarvoService(tarvoServiceCommandLine(), true, true);
        if (!knob.isEmpty())
            setKnob(knob, QStringLiteral("5"));

        QCOMPARE(manager.stop({}), VN_STOP_FAILED);
        QVERIFY(journal(QStringLiteral("launch")).isEmpty());
        QVERIFY(hasTarvoService());
    }

    // The copy is a development build, so no update replaces it. The signature check therefore
    // meets the foreign publisher, and the daemon never starts.
    void signatureIsCheckedBeforeStartAndStop()
    {
        LogCapture log;
        // A development build (never replaced) by another publisher.
        QVERIFY(installDaemonVariant(daemonFile(), QStringLiteral("Someone Else"),
                                     QStringLiteral("9.9-dev")));
        TarvoManager manager;
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_SIGNATURE_FAILED);
        QVERIFY(launchParameters(QStringLiteral("/tarvo.exe")).isEmpty());
        QVERIFY(
            log.contains(QtCriticalMsg, QStringLiteral("tarvo signature verification failed:")));

        // The stop runs the executable the service names: unsigned here.
        const QString unsignedDaemon = appDirPath() + QStringLiteral("/other/tarvo.exe");
        QVERIFY(QDir().mkpath(QFileInfo(unsignedDaemon).path()));
        QVERIFY(installDaemonVariant(unsignedDaemon, QString(), QStringLiteral("1.0.0.0")));
        putTarvoService(QStringLiteral("\"%1\" run --vn=abc").arg(unsignedDaemon));
        QCOMPARE(manager.stop({}), VN_SIGNATURE_FAILED);
        QVERIFY(journal(QStringLiteral("launch")).isEmpty());
        QVERIFY(hasTarvoService());
    }

    // A certificate name may hold a zero: the genuine publisher's name, a zero and more is
    // another publisher's name.
    void signerNameWithAZeroIsAnotherName()
    {
        LogCapture log;
        const QString zeroName = genuinePublisher() + QChar(0) + QStringLiteral(" Evil Corp");
        // A development build, so that no update replaces it.
        QVERIFY(installDaemonVariant(daemonFile(), zeroName, QStringLiteral("9.9-dev")));
        TarvoManager manager;
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_SIGNATURE_FAILED);
        QVERIFY(launchParameters(QStringLiteral("/tarvo.exe")).isEmpty());
        QVERIFY(
            log.contains(QtCriticalMsg, QStringLiteral("tarvo signature verification failed:")));

        QVERIFY(installDaemonVariant(daemonFile(), genuinePublisher(), QStringLiteral("9.9-dev")));
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_SUCCESS);
    }

    // Worked rules: the ID is the part of the --vn= value before "/". "Abc-123" passes, while
    // "ab_c" and 33 characters give an empty result. --vn= must be an argument of its own after
    // the program path. Text inside the quoted path, inside another quoted argument or inside a
    // quoted argument holding a blank does not count.
    void installedResolverId_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ID and client name")
            << "\"C:\\Program Files\\tarvo.exe\" run --vn=Abc-123/my-pc --proto doh"
            << "Abc-123";
        QTest::newRow("ID alone") << "C:\\tarvo.exe run --vn=abc --log x"
                                  << "abc";
        QTest::newRow("no --vn=") << "C:\\tarvo.exe run --proto doh"
                                  << "";
        QTest::newRow("empty ID") << "C:\\tarvo.exe run --vn=/pc"
                                  << "";
        QTest::newRow("invalid ID") << "C:\\tarvo.exe run --vn=ab_c/pc"
                                    << "";
        QTest::newRow("33 characters") << "C:\\tarvo.exe run --vn=" + QString(33, 'a') << "";
        QTest::newRow("quoted with a blank") << "C:\\tarvo.exe run \"--vn=ab cd\""
                                             << "";
        QTest::newRow("only inside the program path") << "\"C:\\x --vn=evil\\tarvo.exe\" run"
                                                      << "";
        QTest::newRow("inside another argument") << "C:\\tarvo.exe run --log \"a --vn=evil\""
                                                 << "";
    }
    void installedResolverId()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, expected);
        putTarvoService(commandLine);
        TarvoManager manager;
        QCOMPARE(manager.installedResolverId(), expected);
    }

    // isServiceRunning returns false, not an empty optional, when the service is missing. It
    // returns an empty optional only when the state cannot be read, as the scm.error knob shows.
    void serviceQuestions()
    {
        TarvoManager manager;
        QCOMPARE(manager.isServiceRunning(), std::optional<bool>(false));
        QCOMPARE(manager.serviceExecutablePath(), QString());
        QCOMPARE(manager.installedResolverId(), QString());

        putTarvoService(QStringLiteral("\"C:\\Program Files\\Brevane\\tarvo.exe\" run --vn=abc"),
                        false);
        QCOMPARE(manager.isServiceRunning(), std::optional<bool>(false));
        LogCapture log;
        // The path is still returned for an executable that does not exist, together with a
        // warning that names the binary or its folder as not accessible.
        QCOMPARE(manager.serviceExecutablePath(),
                 QStringLiteral("C:\\Program Files\\Brevane\\tarvo.exe"));
        QVERIFY(log.contains(
            QtWarningMsg,
            QStringLiteral(
                "The installed tarvo binary, or the folder it is in, are not accessible:")));

        putTarvoService(QStringLiteral("\"C:\\tarvo.exe\" run"), true);
        QCOMPARE(manager.isServiceRunning(), std::optional<bool>(true));

        setKnob(QStringLiteral("scm.error"), QStringLiteral("5"));
        QCOMPARE(manager.isServiceRunning(), std::optional<bool>());
        QCOMPARE(manager.serviceExecutablePath(), QString());
    }

    // The current log and its rotated ".1" file both sit in the application folder.
    void logPaths()
    {
        TarvoManager manager;
        QCOMPARE(manager.logPath(false), appDirPath() + QStringLiteral("/tarvo.log"));
        QCOMPARE(manager.logPath(true), appDirPath() + QStringLiteral("/tarvo.log.1"));
    }

    // Windows refuses to replace a read-only file for every user, administrators included; the
    // update clears the attribute first and moves a complete new copy into place.
    void updateReplacesAReadOnlyCopy()
    {
        QVERIFY(installDaemonVariant(daemonFile(), genuinePublisher(), QStringLiteral("1.0.0.0")));
        // The read-only attribute is set through the platform's Processes object, the same one the
        // update uses for its file operations.
        platform::Processes* files = platform::current().processes;
        uint32_t attributes = 0;
        QCOMPARE(files->fileAttributes(daemonFile().toStdWString(), attributes), 0u);
        QCOMPARE(files->setFileAttributes(daemonFile().toStdWString(),
                                          attributes | platform::file::kReadOnly),
                 0u);

        TarvoManager manager;
        QCOMPARE(manager.update(), 0);
        QCOMPARE(sha1Of(daemonFile()), sha1Of(kTarvoResourcePath));
        QVERIFY(QFileInfo(daemonFile()).isExecutable());
        QCOMPARE(leftInAppFolder(), QStringList {QStringLiteral("tarvo.exe")});
    }

    // A daemon in use cannot be replaced: neither while its service process runs it nor while
    // another process holds it open. The elevated update run fails, the start ends with 4, the
    // log names the system's reason, and the installed copy stays as it was.
    void daemonInUseCannotBeReplaced_data()
    {
        QTest::addColumn<bool>("running"); // else held open through the seam
        QTest::newRow("its service runs it") << true;
        QTest::newRow("held open") << false;
    }

    // In both cases the update fails while the file is in use and succeeds once it is released.
    void daemonInUseCannotBeReplaced()
    {
        QFETCH(bool, running);
        QVERIFY(installDaemonVariant(daemonFile(), genuinePublisher(), QStringLiteral("1.0.0.0")));
        const QByteArray variant = sha1Of(daemonFile());
        const std::wstring daemon = daemonFile().toStdWString();

        platform::Handle user = platform::kInvalidHandle;
        if (running) {
            // The service's process, a real process of the installed copy.
            putTarvoService(QStringLiteral("\"%1\" run --vn=abc").arg(daemonFile()));
            // A real process of the installed copy, started through the shell as the service would
            // start it.
            QCOMPARE(platform::current().shell->execute(L"open", daemon, L"run --vn=abc", user),
                     0u);
            QVERIFY(platform::isValid(user));
        } else {
            // The exclusive read handle keeps the file in use without any process running it.
            QCOMPARE(platform::current().processes->openFileExclusiveRead(daemon, user), 0u);
        }
        // Safe to call twice, because it returns once `user` is invalid. The explicit call below
        // and the scope guard therefore never release the file twice.
        auto release = [&] {
            if (!platform::isValid(user))
                return;
            if (running) {
                removeTarvoService();
                // The service is removed first, and then the wait of up to 60 seconds must end
                // with the process signalled before its handle is closed.
                QCOMPARE(platform::current().processes->wait(user, 60000),
                         platform::WaitResult::Signalled);
            }
            platform::current().processes->closeHandle(user);
            user = platform::kInvalidHandle;
        };
        auto guard = qScopeGuard(release);

        // End to end: the start's elevated update run fails.
        TarvoManager manager;
        // Start reports the failed elevated run as an extraction failure. It never launches the
        // daemon with "start", and the variant stays in place.
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_EXTRACT_FAILED);
        QCOMPARE(countOf(journal(QStringLiteral("launch runas")), QStringLiteral("--update-tarvo")),
                 1);
        QVERIFY(launchParameters(QStringLiteral("/tarvo.exe"))
                    .filter(QStringLiteral("start"))
                    .isEmpty());
        QCOMPARE(sha1Of(daemonFile()), variant);

        // The update step itself, with its log.
        LogCapture log;
        // A temporary manager runs update() inside this process so that its log can be captured.
        // The message must carry the system's text with the code.
        QCOMPARE(TarvoManager().update(), int(VN_EXTRACT_FAILED));
        QVERIFY2(log.contains(QtCriticalMsg,
                              QStringLiteral("failed to remove existing tarvo utility: "
                                             "\"Access is denied.\" 5")),
                 qPrintable(log.texts().join(QLatin1Char('\n'))));
        QCOMPARE(sha1Of(daemonFile()), variant);
        QCOMPARE(leftInAppFolder(), QStringList {QStringLiteral("tarvo.exe")});

        // Once it is no longer in use, it is replaced.
        release();
        QCOMPARE(TarvoManager().update(), 0);
        QCOMPARE(sha1Of(daemonFile()), sha1Of(kTarvoResourcePath));
    }

    // A link planted at the installed copy's place is replaced itself; the file it pointed to
    // is never written.
    void updateReplacesALinkNotItsTarget()
    {
        // The victim lives outside the application folder, and the link is created where the
        // daemon belongs.
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString victim = elsewhere.filePath(QStringLiteral("victim.dll"));
        QVERIFY(writeFile(victim, "not to be overwritten"));
        QVERIFY(QFile::link(victim, daemonFile()));

        TarvoManager manager;
        QCOMPARE(manager.update(), 0);
        // After the update the daemon's place holds a regular file with the carried contents, and
        // the victim keeps its text.
        QVERIFY(!QFileInfo(daemonFile()).isSymLink());
        QCOMPARE(sha1Of(daemonFile()), sha1Of(kTarvoResourcePath));
        QCOMPARE(readFile(victim), QByteArray("not to be overwritten"));
        QCOMPARE(leftInAppFolder(), QStringList {QStringLiteral("tarvo.exe")});
    }

    // A copy that cannot be moved into place leaves the folder as it was.
    void failedUpdateLeavesNoTemporaryFile()
    {
        // A directory with the daemon's name cannot be removed by the update, which then fails and
        // logs the system's text.
        QVERIFY(QDir(appDirPath()).mkdir(kTarvoFileName));
        LogCapture log;
        TarvoManager manager;
        QCOMPARE(manager.update(), int(VN_EXTRACT_FAILED));
        // With the system's text for the code, not the bare number.
        QVERIFY(log.contains(QtCriticalMsg,
                             QStringLiteral("failed to remove existing tarvo utility: "
                                            "\"Access is denied.\" 5")));
        // Nothing besides the directory is left in the folder. The directory is removed afterwards
        // so it does not disturb later tests.
        QCOMPARE(leftInAppFolder(), QStringList {QStringLiteral("tarvo.exe")});
        QVERIFY(QFileInfo(daemonFile()).isDir());
        QVERIFY(QDir(appDirPath()).rmdir(kTarvoFileName));
    }

    // A verbose stop with a PIN writes the PIN nowhere in the application log.
    void pinNeverReachesTheLog()
    {
        // Logging goes to a file here, so everything the stop wrote can be searched afterwards.
        Logger::instance().init(QStringLiteral("brevane_utility"));
        CommandLineOptions::verbose = true;
        TarvoManager manager;
        QCOMPARE(manager.start(QStringLiteral("abc"), {}), VN_SUCCESS);
        setKnob(QStringLiteral("daemon.pin"), QStringLiteral("1234"));
        QCOMPARE(manager.stop(QStringLiteral("1234")), VN_SUCCESS);
        // Closed before reading, so every line written during the stop is in the file.
        Logger::instance().close();

        QFile log(logFilePath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY(text.contains("Stopping tarvo with pin"));
        // The PIN appears only masked. Searching the whole text for "1234" also covers any other
        // line that might have carried it.
        QVERIFY(text.contains("--pin=****"));
        QVERIFY2(!text.contains("1234"), text.constData());
    }
};

BREVANE_TEST_MAIN(TestTarvoManager)
#include "tst_dns_tarvomanager.moc"
