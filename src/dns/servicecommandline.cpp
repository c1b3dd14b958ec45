/*
 * Opens the Service Control Manager, checks that the named service is installed, and reads its
 * configured command line; a manager failure thrown as std::system_error is logged and yields an
 * empty string.
 */
#include "servicecommandline.h"

#include "servicecontrol.h"

#include <QDebug>

#include <system_error>

namespace tarvo {

QString serviceCommandLine(const std::wstring& serviceName)
{
    try {
        ServiceControl control;
        control.openSCM(platform::scm::kManagerConnect, nullptr);
        if (!control.isServiceInstalled(serviceName.c_str()))
            return {};
        control.openService(serviceName.c_str(), platform::scm::kQueryConfig);
        return QString::fromStdWString(control.queryServiceConfig());
    } catch (const std::system_error& e) {
        qCritical() << e.what();
    }
    return {};
}

} // namespace tarvo
