// Process-wide names and addresses. The hosts come from the build (CMake cache values), so a
// release build sets the real ones.
#pragma once

#include <QString>

namespace tarvo {

extern const QString kTarvoFileName; // "tarvo.exe"
extern const QString kTarvoResourcePath; // ":/tarvo/windows/tarvo.exe"
extern const QString kServiceApiUrl; // https://<api host>/utility
extern const QString kVerifyUrl; // https://<verify host>/ip
extern const QString kVerifyDevUrl; // https://<dev verify host>/ip
extern const QString kDocsUrl; // https://<docs host>/docs/gui-setup-utility
extern const QString kStatusUrl; // https://<web host>/status

extern const QString kClientNameKey; // "clientName"
extern const QString kResolverIdKey; // "resolverId"
extern const QString kPreferencesGroup; // "Preferences"
extern const QString kLanguageKey; // "language"
extern const QString kModeKey; // "mode"
extern const QString kProtocolKey; // "protocol"

// The signer name a genuine daemon executable carries.
extern const wchar_t* const kExpectedPublisher;

} // namespace tarvo
