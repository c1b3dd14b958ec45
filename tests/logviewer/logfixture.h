// What the log window's tests need around the real Engine: the utility's logs in the test's
// folder (one of them can hold its reader back until the test lets it go), the settings file
// and a look into exported archives.
#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class LogFixture : public QObject
{
    Q_OBJECT
public:
    explicit LogFixture(QObject* parent = nullptr);
    ~LogFixture() override;

    // "app" or "prev": the utility's current or previous log; "daemon" or "daemon-prev": the
    // daemon's logs next to the executable.
    Q_INVOKABLE void writeLog(const QString& which, const QString& text);
    Q_INVOKABLE void removeLogs();
    // Log lines of the logger's form, one per level of `levels`, numbered messages.
    Q_INVOKABLE QString logLines(const QStringList& levels) const;
    // Makes the current log a pipe: its reader waits until releaseAppLog gives it `text`.
    Q_INVOKABLE bool holdAppLog();
    Q_INVOKABLE void releaseAppLog(const QString& text);

    Q_INVOKABLE QVariant storedValue(const QString& key) const;
    Q_INVOKABLE void store(const QString& key, const QVariant& value);
    Q_INVOKABLE void clearSettings();

    // The entry names of a 7-Zip archive (empty when it cannot be read).
    Q_INVOKABLE QStringList archiveEntries(const QString& path) const;
    // Whether the file begins with the 7-Zip signature.
    Q_INVOKABLE bool isSevenZip(const QString& path) const;
    Q_INVOKABLE bool exists(const QString& path) const;

    // Delivers events until the Engine has no log read or other work under way.
    Q_INVOKABLE bool waitUntilIdle(QObject* engine) const;
    // The user's Downloads folder (the path, whether or not it exists), made or removed.
    Q_INVOKABLE QString downloadsFolder() const;
    Q_INVOKABLE bool setDownloadsFolderPresent(bool present);
    Q_INVOKABLE QString homeFolder() const;

    // The family that `font` resolves to on this system, for the messages of failed checks.
    Q_INVOKABLE QString resolvedFamily(const QFont& font) const;

private:
    QString m_heldPipe;
};
