/*
 * Builds a readable Windows version line from the platform's version query, and adds the
 * registry's update build revision when it is a nonzero number. For example, major 10, a
 * workstation, build 22631 and revision 2861 give "Windows 11 (major: 10, minor: 0) (build:
 * 22631.2861)".
 */
#include "utilities.h"

#include <platform/platform.h>

#include <cstring>

namespace tarvo {

namespace {

constexpr uint8_t kNtWorkstation = 1; // VER_NT_WORKSTATION
constexpr uint32_t kFirstWindows11Build = 22000;

// The update build revision ("UBR"), 0 when it is missing or not a number.
uint32_t updateBuildRevision()
{
    uint32_t type = platform::reg::kNone;
    std::vector<uint8_t> data;
    if (!readLocalMachineValue(L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion",
                               platform::reg::kRead, L"UBR", type, data))
        return 0;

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
            // A QWORD above the 32-bit range counts as no revision rather than being cut short.
            return value > 0xFFFFFFFFu ? 0 : uint32_t(value);
        }
        return 0;
    case platform::reg::kSz:
        // A string value that is not a plain unsigned number gives 0 through toUInt.
        return utf16Text(data).toUInt();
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
    // Any major version but 10 is "Unknown". With major 10, a product type other than workstation
    // is the server text, whatever the build.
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
    // Only a nonzero revision is appended, so a missing revision leaves the bare build before the
    // parenthesis.
    if (const uint32_t ubr = updateBuildRevision(); ubr != 0)
        text += QLatin1Char('.') + QString::number(ubr);
    text += QLatin1Char(')');
    return text;
}

} // namespace tarvo
