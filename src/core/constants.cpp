/*
 * Defines the string constants declared in constants.h. The URLs and the publisher name are built
 * by joining literals with host and name macros supplied by the build.
 */
#include "constants.h"

namespace tarvo {

const QString kTarvoFileName = QStringLiteral("tarvo.exe");
const QString kTarvoResourcePath = QStringLiteral(":/tarvo/windows/tarvo.exe");
const QString kServiceApiUrl = QStringLiteral("https://" BREVANE_API_HOST "/utility");
const QString kVerifyUrl = QStringLiteral("https://" BREVANE_VERIFY_HOST "/ip");
const QString kVerifyDevUrl = QStringLiteral("https://" BREVANE_VERIFY_DEV_HOST "/ip");
const QString kDocsUrl = QStringLiteral("https://" BREVANE_DOCS_HOST "/docs/gui-setup-utility");
const QString kStatusUrl = QStringLiteral("https://" BREVANE_WEB_HOST "/status");

const QString kClientNameKey = QStringLiteral("clientName");
const QString kResolverIdKey = QStringLiteral("resolverId");
const QString kPreferencesGroup = QStringLiteral("Preferences");
const QString kLanguageKey = QStringLiteral("language");
const QString kModeKey = QStringLiteral("mode");
const QString kProtocolKey = QStringLiteral("protocol");

// The empty wide literal makes the adjacent macro literal wide too, so the result is a wchar_t
// string.
const wchar_t* const kExpectedPublisher = L"" BREVANE_PUBLISHER;

} // namespace tarvo
