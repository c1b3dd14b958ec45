// The utility's view of the DNS configuration. Travels as a signal argument, so it is known to
// the meta-type system under the name "tarvo::DnsState".
#pragma once

#include <QMetaType>

namespace tarvo {

enum DnsState : int {
    kNone = 0, // undetermined: at construction and while a state query runs
    kError = 1, // the last state query, configuration or native restore failed
    kConfiguredByApp = 2, // the daemon's service "tarvo" is installed and running
    kConfiguredByAppNativeMode = 3, // an earlier version's native-mode configuration is present
    kConfiguredByUser = 4, // DNS points at the service without this utility
    kNotConfigured = 5, // DNS is not configured
};

// Registers the type under "tarvo::DnsState" (idempotent; DnsManager calls it).
void registerDnsStateMetaType();

} // namespace tarvo

Q_DECLARE_METATYPE(tarvo::DnsState)
