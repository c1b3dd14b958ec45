// The log viewer's text: each JSON line of a log turned into one line of plain text, or into a
// parse-error line at its place.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace tarvo {

class LogTextBuilder
{
public:
    // With onlyErrors, lines of level "debug" and "info" add nothing (but are counted).
    // logSize, the size of the log in bytes, only helps to reserve room for the text.
    LogTextBuilder(bool onlyErrors, qint64 logSize);

    // The next line of the log, as it stands in the file with its line end. Numbered from 1;
    // a line end of "\r\n" counts as "\n", as QIODevice::readLine reads it in text mode.
    void addLine(QByteArrayView line);
    QString take();

private:
    bool addPlainLine(QByteArrayView line);
    void addParsedLine(QByteArrayView line);
    char16_t* reserve(qsizetype units);

    QString text;
    qsizetype used = 0; // text is kept larger than its contents, which end here
    int lineNumber = 0;
    const bool errorsOnly;
};

} // namespace tarvo
