// The configured command line of an installed Windows service.
#pragma once

#include <QString>

#include <string>

namespace tarvo {

// Empty when the service does not exist or the Service Control Manager fails (logged).
QString serviceCommandLine(const std::wstring& serviceName);

} // namespace tarvo
