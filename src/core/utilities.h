// Folders, names, validation and the few direct Windows operations the utility needs.
// None of these throws; failures come back as plain results.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvo {

QString appDataDirPath();
QString appDirPath();
QString defaultClientName();
// The client name that a host name gives: spaces become "-", every other character outside
// ASCII letters, digits and "-" is dropped. defaultClientName applies it to this machine.
QString clientNameFromHostName(const QString& hostName);
bool isValidResolverId(const QString& text);
QString osVersionText();

// Runs `program` through the shell (elevated: verb "runas") and waits up to waitMilliseconds.
// Answers the exit code, 1223 (elevation refused), 1460 (time-out), 1067 (wait failed),
// 6 (no process handle) or another Windows error code of the launch.
int executeCommand(const QString& program, const QStringList& arguments, bool elevated,
                   int waitMilliseconds);
QString quoteArgument(const QString& argument);

QString fileVersionString(const QString& filePath, const QString& name);
// A UTF-16 string value (registry, version resource): the characters up to the first zero, or
// to the end of the bytes.
QString utf16Text(const std::vector<uint8_t>& bytes);
// Reads a value of a key under HKEY_LOCAL_MACHINE whole; a value that changes size between the
// size query and the read is followed up to 3 reads. False when the key or value cannot be read.
bool readLocalMachineValue(const std::wstring& keyPath, uint32_t access,
                           const std::wstring& valueName, uint32_t& type,
                           std::vector<uint8_t>& data);
bool isLaunchAtStartupConfiguredInOS();
bool launchAtStartup(bool launch);
int showErrorMessageBox(void* owner, const QString& title, unsigned type, const char* format, ...);

} // namespace tarvo
