// The stand-in service API server (standins/service) and the switch that points the
// utility's service endpoints at it.
#pragma once

#include "standinserver.h"

namespace tarvo::testsupport {

// Points the utility's service endpoints at `service` ("/utility" for the API, "/ip" for the
// verification hosts). transferTimeoutMs > 0 replaces the production transfer time-outs.
void useService(const StandinService& service, int transferTimeoutMs = 0);
// Back to the production endpoints.
void resetService();

} // namespace tarvo::testsupport
