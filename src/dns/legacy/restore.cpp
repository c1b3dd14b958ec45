#include "legacyappsupport.h"

namespace LegacyAppSupport {

// Putting a native-mode configuration back needs the interface enumeration and netsh, which
// are not part of this build yet; until then the restore reports failure and changes nothing.
bool restoreDnsConfiguration() { return false; }

} // namespace LegacyAppSupport
