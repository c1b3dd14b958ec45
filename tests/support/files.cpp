#include "files.h"

#include <QFile>
#include <QtGlobal>

namespace tarvo::testsupport {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size()
        && file.flush();
}

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(":/fixtures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test fixture %s", qPrintable(name));
    // The files end with a line break for the editors' sake; the answers do not.
    return file.readAll().trimmed();
}

} // namespace tarvo::testsupport
