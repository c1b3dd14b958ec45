#include "utilities.h"

#include <platform/platform.h>

#include <algorithm>
#include <cstring>

namespace tarvo {

namespace {

constexpr uint8_t kNtWorkstation = 1; // VER_NT_WORKSTATION
constexpr uint32_t kFirstWindows11Build = 22000;

// The update build revision ("UBR"), 0 when it is missing or not a number.
uint32_t updateBuildRevision()
{
    platform::Registry* registry = platform::current().registry;
    platform::Handle key = platform::kNullHandle;
    if (registry->openKey(platform::RegRoot::LocalMachine,
                          L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", platform::reg::kRead,
                          key)
        != platform::err::kSuccess)
        return 0;

    uint32_t type = platform::reg::kNone;
    uint32_t size = 0;
    std::vector<uint8_t> data;
    uint32_t result = registry->queryValue(key, L"UBR", &type, nullptr, &size);
    // The value may change between the size query and the read; follow it a few times.
    for (int attempt = 0;
         attempt < 3 && (result == platform::err::kSuccess || result == platform::err::kMoreData);
         ++attempt) {
        data.assign(size, 0);
        result = registry->queryValue(key, L"UBR", &type, data.data(), &size);
        if (result != platform::err::kMoreData)
            break;
    }
    registry->closeKey(key);
    if (result != platform::err::kSuccess)
        return 0;
    data.resize(std::min<std::size_t>(size, data.size()));

    switch (type) {
    case platform::reg::kDword:
        if (data.size() >= 4) {
            uint32_t value = 0;
            std::memcpy(&value, data.data(), 4);
            return value;
        }
        return 0;
    case platform::reg::kQword:
        if (data.size() >= 8) {
            uint64_t value = 0;
            std::memcpy(&value, data.data(), 8);
            return value > 0xFFFFFFFFu ? 0 : uint32_t(value);
        }
        return 0;
    case platform::reg::kSz: {
        std::u16string text(data.size() / 2, u'\0');
        if (!text.empty())
            std::memcpy(text.data(), data.data(), text.size() * sizeof(char16_t));
        const auto zero = text.find(u'\0');
        if (zero != std::u16string::npos)
            text.resize(zero);
        return QString::fromStdU16String(text).toUInt();
    }
    default:
        return 0;
    }
}

} // namespace

QString osVersionText()
{
    platform::OsVersionInfo info;
    if (!platform::current().os->rtlGetVersion(info))
        return QStringLiteral("Failed to detect Windows version");

    QString text;
    if (info.major != 10)
        text = QStringLiteral("Unknown");
    else if (info.productType == kNtWorkstation)
        text = info.build >= kFirstWindows11Build ? QStringLiteral("Windows 11")
                                                  : QStringLiteral("Windows 10");
    else
        text = QStringLiteral("Windows 10 Server");

    if (!info.servicePack.empty())
        text += QLatin1Char(' ') + QString::fromStdWString(info.servicePack);
    text += QStringLiteral(" (major: %1, minor: %2)").arg(info.major).arg(info.minor);
    text += QStringLiteral(" (build: %1").arg(info.build);
    if (const uint32_t ubr = updateBuildRevision(); ubr != 0)
        text += QLatin1Char('.') + QString::number(ubr);
    text += QLatin1Char(')');
    return text;
}

} // namespace tarvo
