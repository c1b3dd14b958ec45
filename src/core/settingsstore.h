// Accessors of the settings file "<appDataDirPath>/brevane_utility.ini". Each call opens its
// own QSettings on the file, so the GUI thread, pool tasks and the QML Settings objects stay
// consistent through Qt's file locking and re-reading.
#pragma once

#include <QString>

#include <functional>

namespace tarvo::SettingsStore {

QString filePath();

// The stored name; an empty or missing one falls back to the registry value of an earlier
// version, then to defaultClientName.
QString clientName();
void setClientName(const QString& clientName);
// The name a configuration uses for `name` as the user typed it: the name itself, or when it
// is empty the same fallbacks as clientName.
QString clientNameOrFallback(const QString& name);

// The stored resolver ID when valid. Only a missing key falls back to the registry value of an
// earlier version; a stored empty or invalid value gives an empty ID.
QString resolverId();
// Stores a valid ID; anything else removes the key.
void setResolverId(const QString& resolverId);

QString language();
// An empty tag writes nothing.
void setLanguage(const QString& language);

// 1 (native) only when "Preferences/mode" holds 1, else 0 (managed).
int mode();
// "doh3" when "Preferences/protocol" holds 1, else "doh".
QString protocol();

bool isNativeModeConfigured();

// Copies the settings file of an earlier version from the executable's folder into the data
// folder when only the former exists. The old file stays.
void migrate();

// For tests only: told, on the writer's thread, when a writer's check of the file is about to
// wait for the file's lock and when it reads the file. Not thread-safe; set while no writer runs.
enum class CheckStep { Locking, Reading };
void setCheckObserverForTesting(std::function<void(CheckStep)> observer);

} // namespace tarvo::SettingsStore
