// Small file helpers of the tests, and the JSON fixtures under tests/support/fixtures/.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvo::testsupport {

// The whole file; empty when it cannot be read.
QByteArray readFile(const QString& path);
// Writes (replaces) the file; false on any failure.
bool writeFile(const QString& path, const QByteArray& data);

// A fixture by file name, for example "profile.json"; the test fails to start without it.
QByteArray fixture(const QString& name);

} // namespace tarvo::testsupport
