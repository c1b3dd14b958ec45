// Collects the messages of Qt's message functions while it lives (every thread), and passes
// them on to the handler that was installed before.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tarvo::testsupport {

class LogCapture
{
public:
    struct Entry
    {
        QtMsgType type;
        QString text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QList<Entry> entries() const;
    // The texts of one level, or of every level.
    QStringList texts(QtMsgType type) const;
    QStringList texts() const;
    // The texts of every level but debug.
    QStringList reported() const;
    // Whether a message of that level contains `part`.
    bool contains(QtMsgType type, const QString& part) const;
    bool contains(const QString& part) const;
    void clear();
};

} // namespace tarvo::testsupport
