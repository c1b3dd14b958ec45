// Recognition and restore of a native-mode DNS configuration that an earlier version wrote
// straight into Windows' settings. This version never writes one.
#pragma once

#include <QString>

namespace LegacyAppSupport {

bool isNativeModeConfigured();
QString clientName();
QString resolverId();
bool restoreDnsConfiguration();

} // namespace LegacyAppSupport
