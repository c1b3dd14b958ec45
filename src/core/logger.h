// The application log: one JSON object per line ("level", "time", "message"), UTF-8, flushed
// per line, with the previous run's log kept beside it.
#pragma once

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QtGlobal>

class QFile;

// Process-wide log state. logFilePath and prevLogFilePath are set by Logger::init and read by
// the log viewer and the export; logMutex guards every write to logFile and its closing.
extern QFile* logFile;
extern QString logFilePath;
extern QString prevLogFilePath;
extern QMutex logMutex;

class Logger
{
public:
    static Logger& instance();

    // The documented time format of the "time" member. Qt before 6.5 cannot write or read
    // "ttt", so formatTime and parseTime implement it by hand on every version.
    static QString timeFormat();
    // The pattern main installs before anything else. The time is not a pattern field: the
    // handler writes it into the member text itself (see formatTime).
    static QString messagePattern();

    // "yyyy-MM-ddThh:mm:ss+hh:mm.zzz" in the offset the date-time carries.
    static QString formatTime(const QDateTime& time);
    // The inverse of formatTime; the result carries the offset that the text names. Invalid
    // QDateTime when the text is not of that form.
    static QDateTime parseTime(const QString& text);

    // Installs messageHandler before the log is open (main does so right after the pattern):
    // until init opens the file, and in the update-only mode, messages go on to the previous
    // handler only, already as complete log lines.
    void installMessageHandler();
    // Opens "<appDataDirPath>/<baseName>.log" after copying an existing one to
    // "<baseName>_prev.log", and installs messageHandler when the open succeeds.
    void init(const QString& baseName);
    // Closes the log; later messages still reach the previous handler but are not written.
    void close();

    // Drops empty, unwanted and (without "verbose") debug messages; writes the line to the
    // open file and passes the "time" and "message" members on to the previous handler, whose
    // pattern makes the same line of them.
    static void messageHandler(QtMsgType type, const QMessageLogContext& context,
                               const QString& text);

    ~Logger();

private:
    Logger() = default;
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;
};
