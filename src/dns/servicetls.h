// The TLS configuration of the requests to the service's hosts.
#pragma once

#include <QSslConfiguration>

namespace tarvo {

// Qt's default configuration: peers are verified against the system's certificate
// authorities. A build made for a stand-in service on loopback (CMake cache value
// BREVANE_EXTRA_CA_CERTIFICATE) verifies them against the certificate authority it was built
// with instead; a normal build carries none, and nothing at run time can add one.
QSslConfiguration serviceTlsConfiguration();

} // namespace tarvo
