// The settings store: file location, accessors with their fallbacks to the registry values of
// an earlier version, the migration from the executable's folder, and damaged files.
#include "files.h"
#include "settingsstore.h"
#include "testmain.h"
#include "utilities.h"

#include <platform/platform.h>
#include <standin/control.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace tarvo;

using tarvo::testsupport::readFile;

namespace {

// Key of the earlier version's values: putLegacyValue writes clientName and resolverId here, and
// the cases expect SettingsStore to fall back to them when the file gives no usable value.
const std::wstring kLegacyKey = L"SOFTWARE\\Brevane\\LastChangedInterface";
// nativeMode creates a subkey under this key, and isNativeModeConfigured is then expected to
// answer true, but only while the admin knob is set.
const std::wstring kConfiguredKey = L"SOFTWARE\\Brevane\\ConfiguredDnsServers";

// Absent values are null strings in the tables below; an empty string is a stored empty one.
bool createLegacyKey(const std::wstring& path, platform::Handle& key)
{
    return platform::current().registry->createKey(platform::RegRoot::LocalMachine, path,
                                                   platform::reg::kAllAccess,
                                                   key) == platform::err::kSuccess;
}

// Stores `value` as a string value named `name` under kLegacyKey; false if the key cannot be
// created or the value cannot be set.
bool putLegacyValue(const std::wstring& name, const QString& value)
{
    platform::Handle key = platform::kNullHandle;
    if (!createLegacyKey(kLegacyKey, key))
        return false;
    // The byte count includes a terminating null char16_t, e.g. "old-pc" becomes 7 units, so 14
    // bytes are passed to setValue.
    std::u16string text = value.toStdU16String();
    text.push_back(u'\0');
    const uint32_t result = platform::current().registry->setValue(
        key, name, platform::reg::kSz, reinterpret_cast<const uint8_t*>(text.data()),
        uint32_t(text.size() * sizeof(char16_t)));
    // The key is closed before the result is checked, so the handle is released on failure too.
    platform::current().registry->closeKey(key);
    return result == platform::err::kSuccess;
}

// Used to place files where the store has not created any yet; false on an open failure or a short
// write.
bool writeAll(const QString& path, const QByteArray& data)
{
    // The mkpath result is ignored: if the folder cannot be made, the open below fails and the
    // caller's QVERIFY reports it.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// The name the store is expected to give when neither the file nor a readable registry value
// supplies a non-empty one.
QString defaultName()
{
    return clientNameFromHostName(QSysInfo::machineHostName());
}

// Whether the process says `line` on standard output before it ends or 30 s pass.
bool waitForLine(QProcess& process, const QByteArray& line)
{
    // One deadline spans every wait of the loop, so many partial reads still cannot stretch the
    // total past 30 s.
    const QDeadlineTimer deadline(30000);
    for (;;) {
        // Complete lines already buffered are drained first, since waitForReadyRead only returns
        // once new data arrives and would otherwise stall on data that is already here.
        while (process.canReadLine()) {
            if (process.readLine().trimmed() == line)
                return true;
        }
        // waitForReadyRead returns false on timeout and also when the process ends with nothing
        // more to read; either way the line did not come.
        if (deadline.hasExpired() || !process.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
}

} // namespace

// QtTest runs each private slot as a case, wraps each one in init and cleanup, and feeds each
// `_data` slot's rows to the case of the same name.
class SettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void filePath();
    void clientName_data();
    void clientName();
    void resolverId_data();
    void resolverId();
    void setResolverId_data();
    void setResolverId();
    void setClientNameEmpty();
    void language();
    void modeAndProtocol_data();
    void modeAndProtocol();
    void nativeMode();
    void migrate_data();
    void migrate();
    void migrateAfterLanguageChoice();
    void damagedFileLosesNothing_data();
    void damagedFileLosesNothing();
    void unusableFile_data();
    void unusableFile();
    void checkWaitsForWriteLock();
    void writeWaitsForAnotherProcess_data();
    void writeWaitsForAnotherProcess();
    void readOnlyFileNotWaitedFor();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Derived from the XDG_DATA_HOME value set in init; filePath checks that the store and
    // appDataDirPath agree with it.
    QString dataFolder() const
    {
        return m_dir->path() + QStringLiteral("/data/Brevane/Brevane Utility App");
    }
    QString iniPath() const { return dataFolder() + QStringLiteral("/brevane_utility.ini"); }
    // Lies in the executable's folder, which is not per case, so init and cleanup both remove it.
    QString oldIniPath() const { return appDirPath() + QStringLiteral("/brevane_utility.ini"); }
    // Sets up the registry values of an earlier version (null: absent) and whether this
    // process may read them.
    void legacy(const QString& clientName, const QString& resolverId, bool admin)
    {
        // The knob is set even when `admin` is false, because writing the values needs it; it is
        // cleared only afterwards, so the store cannot read them later.
        platform::standin::setKnob("admin", "1");
        if (!clientName.isNull())
            QVERIFY(putLegacyValue(L"clientName", clientName));
        if (!resolverId.isNull())
            QVERIFY(putLegacyValue(L"resolverId", resolverId));
        if (!admin)
            platform::standin::clearKnob("admin");
    }
};

// Gives every case empty files and registry state, so the rows do not depend on which case ran
// before.
void SettingsTest::init()
{
    // A fresh file path per case: QSettings caches files by path within the process.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The store's data folder follows XDG_DATA_HOME, so every file it writes lands under the
    // temporary folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->path() + QStringLiteral("/data")));
    qputenv("BREVANE_STANDIN_ROOT", QFile::encodeName(m_dir->path() + QStringLiteral("/machine")));
    // Removes a file left in the shared executable folder by an earlier case or run.
    QFile::remove(oldIniPath());
}

// Undoes what a case that failed midway may have left behind: an old file in the shared folder, or
// a settings file without owner read or write.
void SettingsTest::cleanup()
{
    QFile::remove(oldIniPath());
    if (QFileInfo(iniPath()).isFile())
        QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner);
}

// The store's file path is built from the data folder, which follows the environment set in init.
void SettingsTest::filePath()
{
    QCOMPARE(SettingsStore::filePath(), iniPath());
    QCOMPARE(appDataDirPath(), dataFolder());
}

// Null `stored` means the setter is never called; an empty one is stored and then falls through to
// the registry, and an empty registry value falls through to the host name default.
void SettingsTest::clientName_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("legacyName");
    QTest::addColumn<bool>("admin");
    QTest::addColumn<QString>("expected");

    const QString none;
    QTest::newRow("nothing anywhere") << none << none << true << defaultName();
    QTest::newRow("registry only") << none << "old-pc" << true << "old-pc";
    QTest::newRow("stored empty: registry") << ""
                                            << "old-pc" << true << "old-pc";
    QTest::newRow("stored empty, registry empty: default") << ""
                                                           << "" << true << defaultName();
    QTest::newRow("stored wins") << "my-box"
                                 << "old-pc" << true << "my-box";
    QTest::newRow("stored as given, not cleaned") << "My PC_1" << none << true << "My PC_1";
    QTest::newRow("registry unreadable without admin")
        << none << "old-pc" << false << defaultName();
}

void SettingsTest::clientName()
{
    QFETCH(QString, stored);
    QFETCH(QString, legacyName);
    QFETCH(bool, admin);
    QFETCH(QString, expected);

    // Only the client name goes into the registry here, so the resolver id plays no part in these
    // rows.
    legacy(legacyName, QString(), admin);
    if (!stored.isNull())
        SettingsStore::setClientName(stored);
    QCOMPARE(SettingsStore::clientName(), expected);
}

// The expected values follow a single rule: ASCII letters, digits and hyphens, at most 32
// characters; anything else reads back as empty.
void SettingsTest::resolverId_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("legacyId");
    QTest::addColumn<QString>("expected");

    const QString none;
    // 26 letters, a hyphen and five digits make exactly 32 characters, the longest accepted; the
    // row below adds a 33rd.
    const QString id32 = QStringLiteral("abcdefghijklmnopqrstuvwxyz-01234");
    QTest::newRow("nothing anywhere") << none << none << "";
    QTest::newRow("registry only") << none << "Legacy-7"
                                   << "Legacy-7";
    QTest::newRow("registry value invalid") << none << "bad_id"
                                            << "";
    // Unlike the client name, a stored resolver id, even an empty or invalid one, stops the
    // fallback to the registry value.
    QTest::newRow("stored empty: no registry") << ""
                                               << "Legacy-7"
                                               << "";
    QTest::newRow("stored invalid: no registry") << "bad id"
                                                 << "Legacy-7"
                                                 << "";
    QTest::newRow("stored wins") << "Res-1"
                                 << "Legacy-7"
                                 << "Res-1";
    QTest::newRow("32 characters") << id32 << none << id32;
    QTest::newRow("33 characters") << id32 + QLatin1Char('5') << "Legacy-7"
                                   << "";
    QTest::newRow("non-ASCII letter") << QStringLiteral("r\u00e9solveur") << none << "";
}

void SettingsTest::resolverId()
{
    QFETCH(QString, stored);
    QFETCH(QString, legacyId);
    QFETCH(QString, expected);

    legacy(QString(), legacyId, true);
    if (!stored.isNull()) {
        // Written the way another writer (an earlier version, the file by hand) may leave it.
        QSettings settings(iniPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("resolverId"), stored);
    }
    QCOMPARE(SettingsStore::resolverId(), expected);
}

// `kept` says whether the new value replaces the old id; a rejected value, including an empty one,
// removes the stored id instead of keeping the old one.
void SettingsTest::setResolverId_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("kept");
    QTest::newRow("valid") << "New-ID-2" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("space") << "new id" << false;
    QTest::newRow("underscore") << "new_id" << false;
    QTest::newRow("33 characters") << QString(33, QLatin1Char('a')) << false;
}

void SettingsTest::setResolverId()
{
    QFETCH(QString, value);
    QFETCH(bool, kept);

    // A client name written first lets the case check that changing the id leaves the other keys
    // alone.
    SettingsStore::setClientName(QStringLiteral("box"));
    SettingsStore::setResolverId(QStringLiteral("Old-ID-1"));
    QCOMPARE(SettingsStore::resolverId(), QStringLiteral("Old-ID-1"));

    SettingsStore::setResolverId(value);
    // Opened only after the setter has written, so this object reads the file as the setter left
    // it.
    QSettings settings(iniPath(), QSettings::IniFormat);
    QCOMPARE(settings.contains(QStringLiteral("resolverId")), kept);
    QCOMPARE(SettingsStore::resolverId(), kept ? value : QString());
    QCOMPARE(settings.value(QStringLiteral("clientName")).toString(), QStringLiteral("box"));
}

// An empty name is written as an empty key rather than removed, and reading it back gives the host
// name default.
void SettingsTest::setClientNameEmpty()
{
    SettingsStore::setClientName(QStringLiteral("box"));
    SettingsStore::setClientName(QString());
    QSettings settings(iniPath(), QSettings::IniFormat);
    QVERIFY(settings.contains(QStringLiteral("clientName")));
    QCOMPARE(settings.value(QStringLiteral("clientName")).toString(), QString());
    QCOMPARE(SettingsStore::clientName(), defaultName());
}

void SettingsTest::language()
{
    // No file yet: the language reads as a null string, and setting an empty one must not create
    // the file.
    QCOMPARE(SettingsStore::language(), QString());
    SettingsStore::setLanguage(QString());
    QVERIFY(!QFileInfo::exists(iniPath()));

    SettingsStore::setLanguage(QStringLiteral("zh-TW"));
    QCOMPARE(SettingsStore::language(), QStringLiteral("zh-TW"));
    // An empty language does not clear one that is already stored.
    SettingsStore::setLanguage(QString());
    QCOMPARE(SettingsStore::language(), QStringLiteral("zh-TW"));

    // The key lies in the group the QML side writes too.
    QSettings settings(iniPath(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Preferences/language")).toString(),
             QStringLiteral("zh-TW"));
    QVERIFY(!settings.contains(QStringLiteral("language")));
}

// Only 0 and 1 under [Preferences] are recognised: mode 1 reads as 1 and protocol 1 as "doh3"; any
// other value, text, a missing key or a top-level key gives 0 and "doh".
void SettingsTest::modeAndProtocol_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("protocol");

    QTest::newRow("no file") << QByteArray() << 0 << "doh";
    QTest::newRow("absent") << QByteArray("[Preferences]\nlanguage=de\n") << 0 << "doh";
    QTest::newRow("0") << QByteArray("[Preferences]\nmode=0\nprotocol=0\n") << 0 << "doh";
    QTest::newRow("1") << QByteArray("[Preferences]\nmode=1\nprotocol=1\n") << 1 << "doh3";
    QTest::newRow("2") << QByteArray("[Preferences]\nmode=2\nprotocol=2\n") << 0 << "doh";
    QTest::newRow("-1") << QByteArray("[Preferences]\nmode=-1\nprotocol=-1\n") << 0 << "doh";
    QTest::newRow("text") << QByteArray("[Preferences]\nmode=native\nprotocol=doh3\n") << 0
                          << "doh";
    QTest::newRow("top level, not in the group")
        << QByteArray("mode=1\nprotocol=1\n") << 0 << "doh";
}

void SettingsTest::modeAndProtocol()
{
    QFETCH(QByteArray, file);
    QFETCH(int, mode);
    QFETCH(QString, protocol);
    // A null array means no file at all, which is distinct from the "absent" row, where the file
    // exists without these keys.
    if (!file.isNull())
        QVERIFY(writeAll(iniPath(), file));
    QCOMPARE(SettingsStore::mode(), mode);
    QCOMPARE(SettingsStore::protocol(), protocol);
}

// The stored setting needs both the subkey and a process allowed to read it: the same key reads as
// unconfigured once the admin knob is cleared.
void SettingsTest::nativeMode()
{
    QVERIFY(!SettingsStore::isNativeModeConfigured());
    platform::standin::setKnob("admin", "1");
    platform::Handle key = platform::kNullHandle;
    QVERIFY(createLegacyKey(kConfiguredKey + L"\\{0D1C}", key));
    platform::current().registry->closeKey(key);
    QVERIFY(SettingsStore::isNativeModeConfigured());
    platform::standin::clearKnob("admin");
    QVERIFY(!SettingsStore::isNativeModeConfigured());
}

// The file in the executable's folder is copied only when the data folder has none; the copy must
// match byte for byte.
void SettingsTest::migrate_data()
{
    QTest::addColumn<QByteArray>("oldFile"); // null: none in the executable's folder
    QTest::addColumn<QByteArray>("newFile"); // null: none in the data folder
    QTest::addColumn<QByteArray>("expected"); // null: still none afterwards

    const QByteArray oldOne("[General]\nclientName=old\nresolverId=Old-1\n");
    const QByteArray newOne("[Preferences]\nlanguage=fr\n");
    QTest::newRow("old only: copied") << oldOne << QByteArray() << oldOne;
    QTest::newRow("both: nothing copied") << oldOne << newOne << newOne;
    QTest::newRow("new only: left alone") << QByteArray() << newOne << newOne;
    QTest::newRow("neither") << QByteArray() << QByteArray() << QByteArray();
}

void SettingsTest::migrate()
{
    QFETCH(QByteArray, oldFile);
    QFETCH(QByteArray, newFile);
    QFETCH(QByteArray, expected);

    // The test runs from a private copy of its executable, so this folder is its own.
    QVERIFY(appDirPath().startsWith(qEnvironmentVariable("BREVANE_TEST_TMP")));
    if (!oldFile.isNull())
        QVERIFY(writeAll(oldIniPath(), oldFile));
    if (!newFile.isNull())
        QVERIFY(writeAll(iniPath(), newFile));

    SettingsStore::migrate();

    QCOMPARE(QFileInfo::exists(iniPath()), !expected.isNull());
    if (!expected.isNull())
        QCOMPARE(readFile(iniPath()), expected);
    // The old file stays as it was, and nothing is ever written back to its folder.
    QCOMPARE(QFileInfo::exists(oldIniPath()), !oldFile.isNull());
    if (!oldFile.isNull())
        QCOMPARE(readFile(oldIniPath()), oldFile);
    // After a copy, the store reads the copied file: the id comes from the old file, with no
    // registry value set.
    if (expected == oldFile && !oldFile.isNull())
        QCOMPARE(SettingsStore::resolverId(), QStringLiteral("Old-1"));
}

// setLanguage creates the data file before the migration runs, so migrate finds a file and copies
// nothing; the client name is then the host name default, not "old".
void SettingsTest::migrateAfterLanguageChoice()
{
    // The start-up language choice saves before the migration runs: that file counts.
    QVERIFY(writeAll(oldIniPath(), "[General]\nclientName=old\n"));
    // The data folder must not exist yet, or the case would not test a file created by
    // setLanguage.
    QVERIFY(!QFileInfo::exists(dataFolder()));
    SettingsStore::setLanguage(QStringLiteral("de"));
    SettingsStore::migrate();
    QCOMPARE(SettingsStore::language(), QStringLiteral("de"));
    QCOMPARE(SettingsStore::clientName(), defaultName());
}

void SettingsTest::damagedFileLosesNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("permissions"); // 0: leave as created
    QTest::addColumn<bool>("untouched"); // false: may be written when this process may

    // Besides the keys that have setters, the file holds keys that no setter here touches (tray
    // icon, protocol, window position); a write must keep them.
    const QByteArray settings("[General]\nclientName=keep-me\nresolverId=Keep-1\n\n"
                              "[Preferences]\nlanguage=pl\nmode=0\nprotocol=1\nshowTrayIcon=1\n\n"
                              "[AppWindow]\nx=120\ny=80\n");
    // A fixed seed gives the same 4096 bytes on each run, so a failure can be reproduced.
    QByteArray garbage(4096, Qt::Uninitialized);
    QRandomGenerator random(20240309);
    for (char& byte : garbage)
        byte = char(random.bounded(256));

    // The NUL and the bytes not valid as UTF-8 in the header line make the file unparseable;
    // `untouched` requires that such a file is never rewritten.
    QTest::newRow("unclosed section")
        << QByteArray("[Preferences\n\x01\xff\xfe\x00\n") + settings << 0 << true;
    QTest::newRow("random bytes before the settings") << garbage + "\n" + settings << 0 << true;
    QTest::newRow("random bytes after the settings") << settings + garbage << 0 << true;
    // Root may write and read these anyway; then the other settings must survive the write.
    QTest::newRow("read-only file") << settings << int(QFile::ReadOwner | QFile::ReadUser) << false;
    QTest::newRow("unreadable file")
        << settings << int(QFile::WriteOwner | QFile::WriteUser) << false;
}

void SettingsTest::damagedFileLosesNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(int, permissions);
    QFETCH(bool, untouched);
    QVERIFY(writeAll(iniPath(), file));
    // Zero keeps the permissions writeAll created the file with.
    if (permissions)
        QVERIFY(QFile::setPermissions(iniPath(), QFile::Permissions(permissions)));

    // Readers answer something and never crash.
    SettingsStore::clientName();
    SettingsStore::resolverId();
    SettingsStore::language();
    SettingsStore::mode();
    SettingsStore::protocol();

    SettingsStore::setClientName(QStringLiteral("changed"));
    SettingsStore::setResolverId(QStringLiteral("Changed-2"));
    // An invalid id after a valid one also exercises removing the key from a damaged file.
    SettingsStore::setResolverId(QStringLiteral("bad id"));
    SettingsStore::setLanguage(QStringLiteral("ja"));
    SettingsStore::migrate();

    // Owner read and write come back first, so the file can be read even in the unreadable row.
    QVERIFY(QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner));
    const QByteArray after = readFile(iniPath());
    if (untouched)
        QCOMPARE(after, file);
    // An unwritten file passes in every row; only a rewritten one must prove that it lost nothing.
    if (after == file)
        return; // not written at all
    // Written (a plain read-only file where this process may write anyway, as root does):
    // then every other setting must still be there.
    QSettings check(iniPath(), QSettings::IniFormat);
    QCOMPARE(check.status(), QSettings::NoError);
    QCOMPARE(check.value(QStringLiteral("Preferences/showTrayIcon")).toInt(), 1);
    QCOMPARE(check.value(QStringLiteral("Preferences/protocol")).toInt(), 1);
    QCOMPARE(check.value(QStringLiteral("AppWindow/x")).toInt(), 120);
    QCOMPARE(check.value(QStringLiteral("AppWindow/y")).toInt(), 80);
    QCOMPARE(check.value(QStringLiteral("clientName")).toString(), QStringLiteral("changed"));
}

// `refusal` depends on the obstacle: a folder at the file's path fails the read-back check, while
// a data folder that is a file or cannot be made fails the sync.
void SettingsTest::unusableFile_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("refusal"); // what every setter warns, after its name
    const QString unclean = QStringLiteral("the settings file does not read back cleanly");
    const QString failedWrite = QStringLiteral("QSettings::sync failed");
    QTest::newRow("the settings file is a folder") << "file is a folder" << unclean;
    QTest::newRow("the data folder is a file") << "folder is a file" << failedWrite;
    QTest::newRow("the data folder may not be made") << "parent read-only" << failedWrite;
}

void SettingsTest::unusableFile()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, refusal);
    // Registry values and an old file give the readers something to fall back to and migrate
    // something to copy, so any write that does happen would show.
    legacy(QStringLiteral("old-pc"), QStringLiteral("Legacy-7"), true);
    QVERIFY(writeAll(oldIniPath(), "[General]\nclientName=old\n"));
    // The folder above the data folder; the read-only row takes its write permission so the data
    // folder cannot be created.
    const QString parent = QFileInfo(dataFolder()).path();
    if (obstacle == QLatin1String("folder is a file")) {
        QVERIFY(writeAll(dataFolder(), "not a folder"));
    } else if (obstacle == QLatin1String("file is a folder")) {
        QVERIFY(QDir().mkpath(iniPath() + QStringLiteral("/inside")));
    } else {
        QVERIFY(QDir().mkpath(parent));
        QVERIFY(QFile::setPermissions(parent, QFile::ReadOwner | QFile::ExeOwner));
        // A successful probe shows that this user ignores folder permissions, in which case the
        // obstacle does not hold.
        if (QDir(parent).mkdir(QStringLiteral("probe")))
            QSKIP("this user may write any folder");
    }
    // Owner write is given back even after a failed check, so the temporary folder can still be
    // removed; for the other obstacles this is harmless.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(parent, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    // Every reader falls back as if the file were missing; writers change nothing and say so,
    // each by its name and the file's.
    QCOMPARE(SettingsStore::clientName(), QStringLiteral("old-pc"));
    QCOMPARE(SettingsStore::resolverId(), QStringLiteral("Legacy-7"));
    QCOMPARE(SettingsStore::language(), QString());
    QCOMPARE(SettingsStore::mode(), 0);
    QCOMPARE(SettingsStore::protocol(), QStringLiteral("doh"));
    // One warning is expected per setter, each naming the setter, the refusal and the quoted file
    // path; the path is escaped because it may hold characters that are special in a regular
    // expression.
    for (const char* setter : {"setClientName", "setResolverId", "setLanguage"}) {
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^%1 - %2, nothing written: %3")
                                   .arg(QLatin1String(setter), refusal,
                                        QRegularExpression::escape(u'"' + iniPath() + u'"'))));
    }
    SettingsStore::setClientName(QStringLiteral("changed"));
    SettingsStore::setResolverId(QStringLiteral("Changed-2"));
    SettingsStore::setLanguage(QStringLiteral("ja"));
    SettingsStore::migrate();
    // Still the registry name after migrate: the old file did not become readable through the data
    // folder.
    QCOMPARE(SettingsStore::clientName(), QStringLiteral("old-pc"));

    // Each obstacle must still be exactly as the case made it.
    if (obstacle == QLatin1String("folder is a file")) {
        QCOMPARE(readFile(dataFolder()), QByteArray("not a folder"));
    } else if (obstacle == QLatin1String("file is a folder")) {
        QVERIFY(QFileInfo(iniPath()).isDir());
        QVERIFY(QFileInfo::exists(iniPath() + QStringLiteral("/inside")));
    } else {
        QVERIFY(!QFileInfo::exists(dataFolder()));
    }
    // The old file is left byte for byte as it was, whatever happened to the data folder.
    QCOMPARE(readFile(oldIniPath()), QByteArray("[General]\nclientName=old\n"));
}

// The store's check before a write must wait for the QSettings lock file and then read once while
// holding the lock itself.
void SettingsTest::checkWaitsForWriteLock()
{
    SettingsStore::setClientName(QStringLiteral("before"));

    // What QSettings holds while it writes the file, here for another writer in mid-write.
    QLockFile otherWrite(iniPath() + QStringLiteral(".lock"));
    // A zero timeout makes this fail at once instead of waiting if anything already holds the
    // lock.
    QVERIFY(otherWrite.tryLock(0));
    std::atomic<bool> otherWriting {true};
    std::atomic<int> waits {0};
    std::atomic<int> reads {0};
    std::atomic<int> readsDuringOtherWrite {0};
    std::atomic<int> readsUnlocked {0}; // the lock free for anyone to take during the read
    // The observer runs on the writer thread: the Locking step counts attempts to get the lock,
    // and every other step counts as a read of the file.
    SettingsStore::setCheckObserverForTesting([&](SettingsStore::CheckStep step) {
        if (step == SettingsStore::CheckStep::Locking) {
            ++waits;
            return;
        }
        ++reads;
        if (otherWriting)
            ++readsDuringOtherWrite;
        // A second QLockFile cannot take a lock that this process already holds, so a successful
        // probe means the read ran without the lock.
        QLockFile probe(iniPath() + QStringLiteral(".lock"));
        if (probe.tryLock(0))
            ++readsUnlocked;
    });
    std::unique_ptr<QThread> writer(
        QThread::create([] { SettingsStore::setClientName(QStringLiteral("after")); }));
    // On any exit, the guard releases the lock and joins the writer, so the QThread is not
    // destroyed while running and the observer's captured locals outlive every call.
    const auto finish = qScopeGuard([&] {
        otherWriting = false;
        otherWrite.unlock();
        writer->wait();
        SettingsStore::setCheckObserverForTesting({});
    });
    writer->start();

    // Either counter ending the wait is enough; if a read came first, the next check reports it.
    QTRY_VERIFY_WITH_TIMEOUT(waits > 0 || reads > 0, 60000);
    QCOMPARE(reads.load(), 0);
    // The flag is cleared before the lock is released, so a read that follows the release is not
    // counted as one during the other write.
    otherWriting = false;
    otherWrite.unlock();
    QTRY_VERIFY_WITH_TIMEOUT(writer->isFinished(), 60000);
    QCOMPARE(readsDuringOtherWrite.load(), 0);
    QCOMPARE(readsUnlocked.load(), 0);
    // Exactly one read, after the lock was freed: the check read the file once, under its own
    // lock.
    QCOMPARE(reads.load(), 1);
    QCOMPARE(SettingsStore::clientName(), QStringLiteral("after"));
}

void SettingsTest::writeWaitsForAnotherProcess_data()
{
    // When killed, the holder dies with the lock file still in place, and the writer must get past
    // that stale file.
    QTest::addColumn<bool>("killed"); // false: the other writer holds the lock until let go
    QTest::newRow("held by another process") << false;
    QTest::newRow("left by a process that was killed") << true;
}

void SettingsTest::writeWaitsForAnotherProcess()
{
    QFETCH(bool, killed);
    SettingsStore::setClientName(QStringLiteral("before"));
    const QString lockPath = iniPath() + QStringLiteral(".lock");

    // Another writer of the file, in mid-write until the test lets it go: however late the
    // writer below gets to the lock, it finds it held.
    QProcess holder;
    // The helper prints "locked" once it holds the lock, and the case later closes its standard
    // input and waits for "released".
    holder.start(QStringLiteral(BREVANE_LOCK_HOLDER_PATH), {lockPath, QStringLiteral("-1")});
    const auto stopHolder = qScopeGuard([&] {
        holder.kill();
        holder.waitForFinished();
    });
    // The holder's standard error becomes the failure message if the line never comes.
    QVERIFY2(waitForLine(holder, "locked"), holder.readAllStandardError().constData());
    if (killed) {
        // A writer that dies leaves its lock file behind.
        holder.kill();
        QVERIFY(holder.waitForFinished());
        QVERIFY(QFileInfo::exists(lockPath));
    }

    std::atomic<int> waits {0};
    std::atomic<int> reads {0};
    // During a read, the lock file must name this process as its holder; no information, or
    // another pid, counts as a miss.
    std::atomic<int> readsNotUnderOwnLock {0};
    SettingsStore::setCheckObserverForTesting([&](SettingsStore::CheckStep step) {
        if (step == SettingsStore::CheckStep::Locking) {
            ++waits;
            return;
        }
        ++reads;
        qint64 pid = 0;
        QString host;
        QString application;
        if (!QLockFile(lockPath).getLockInfo(&pid, &host, &application) ||
            pid != QCoreApplication::applicationPid())
            ++readsNotUnderOwnLock;
    });
    std::unique_ptr<QThread> writer(
        QThread::create([] { SettingsStore::setClientName(QStringLiteral("after")); }));
    const auto finish = qScopeGuard([&] {
        holder.kill();
        holder.waitForFinished();
        // A writer that never clears the dead holder's lock is let go, so that its failure is
        // reported instead of hanging the test.
        if (!writer->wait(QDeadlineTimer(30000)))
            QFile::remove(lockPath);
        writer->wait();
        SettingsStore::setCheckObserverForTesting({});
    });
    writer->start();

    // The writer has tried the lock at least once, so it is now blocked on it or getting past a
    // stale file.
    QTRY_VERIFY_WITH_TIMEOUT(waits > 0, 60000);
    if (!killed) {
        // With a live holder the writer must still be blocked, having read nothing.
        QCOMPARE(reads.load(), 0);
        QVERIFY(!writer->isFinished());
        holder.closeWriteChannel();
        QVERIFY2(waitForLine(holder, "released"), holder.readAllStandardError().constData());
        QVERIFY(holder.waitForFinished(30000));
    }
    // In both rows the writer must finish, then read exactly once under its own lock and write the
    // new name.
    QTRY_VERIFY_WITH_TIMEOUT(writer->isFinished(), 60000);
    QCOMPARE(reads.load(), 1);
    QCOMPARE(readsNotUnderOwnLock.load(), 0);
    const QByteArray file = readFile(iniPath());
    QVERIFY2(file.contains("clientName=after\n"), file.constData());
}

// A file this user cannot write is refused at once, without going for the lock.
void SettingsTest::readOnlyFileNotWaitedFor()
{
    SettingsStore::setClientName(QStringLiteral("before"));
    const QByteArray before = readFile(iniPath());
    QVERIFY(QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::ReadUser));
    // A user who can still write the file would not be refused, so the case cannot run for that
    // user.
    if (QFileInfo(iniPath()).isWritable())
        QSKIP("This user may write a read-only file (root); the run as another user checks it.");

    // QSettings refuses such a file without waiting for the lock, held here until the end.
    QProcess holder;
    holder.start(QStringLiteral(BREVANE_LOCK_HOLDER_PATH),
                 {iniPath() + QStringLiteral(".lock"), QStringLiteral("-1")});
    const auto stopHolder = qScopeGuard([&] {
        holder.kill();
        holder.waitForFinished();
    });
    // The lock is held before the writer starts, so a writer that waited for it would be stuck
    // until the holder is killed or the lock gives way.
    QVERIFY2(waitForLine(holder, "locked"), holder.readAllStandardError().constData());

    // Registered before the writer runs, so the warning it prints from its own thread is matched.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^setClientName - the settings file is "
                                                           "not writable, nothing written:")));
    // Not waited for: the check never goes for the lock (waited for, a live holder's lock
    // would give way only once older than 30 s).
    std::atomic<int> waits {0};
    SettingsStore::setCheckObserverForTesting([&](SettingsStore::CheckStep step) {
        if (step == SettingsStore::CheckStep::Locking)
            ++waits;
    });
    std::unique_ptr<QThread> writer(
        QThread::create([] { SettingsStore::setClientName(QStringLiteral("after")); }));
    const auto finish = qScopeGuard([&] {
        // The holder is killed before joining, so a writer blocked on the lock after a failed
        // check can still finish.
        holder.kill();
        writer->wait();
        SettingsStore::setCheckObserverForTesting({});
    });
    writer->start();
    QTRY_VERIFY_WITH_TIMEOUT(writer->isFinished(), 60000);
    // The check never went for the lock, and the file is unchanged.
    QCOMPARE(waits.load(), 0);
    QCOMPARE(readFile(iniPath()), before);
}

BREVANE_TEST_MAIN(SettingsTest)
#include "tst_core_settings.moc"
