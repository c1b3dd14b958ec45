#include "standinservice.h"

#include "serviceendpoints.h"

namespace tarvo::testsupport {

void useService(const StandinService& service, int transferTimeoutMs)
{
    ServiceEndpoints::TestEndpoints endpoints;
    endpoints.serviceApiUrl = service.url(QStringLiteral("/utility")).toString();
    endpoints.verifyUrl = service.url(QStringLiteral("/ip")).toString();
    endpoints.verifyDevUrl = service.url(QStringLiteral("/ip-dev")).toString();
    endpoints.transferTimeoutMs = transferTimeoutMs;
    ServiceEndpoints::setForTesting(endpoints);
}

void resetService()
{
    ServiceEndpoints::resetForTesting();
}

} // namespace tarvo::testsupport
