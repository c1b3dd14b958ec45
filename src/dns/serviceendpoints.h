// The addresses of the service's web API and of its IP-verification hosts, and the transfer
// time-outs of the requests to them. Production values come from the build; tests point them
// at a local server through setForTesting.
#pragma once

#include <QString>

namespace tarvo::ServiceEndpoints {

QString serviceApiUrl();
QString verifyUrl();
QString verifyDevUrl();

// The transfer time-out to use for a request whose production time-out is `milliseconds`.
int transferTimeout(int milliseconds);

struct TestEndpoints
{
    QString serviceApiUrl;
    QString verifyUrl;
    QString verifyDevUrl;
    // 0: the production time-outs. Otherwise every time-out is scaled so that the 30-second
    // one becomes this many milliseconds (the 10-second one a third of it).
    int transferTimeoutMs = 0;
};

// For tests only: replaces the production endpoints (and optionally the time-outs) until
// resetForTesting. Not thread-safe; call before any request is made.
void setForTesting(const TestEndpoints& endpoints);
void resetForTesting();

} // namespace tarvo::ServiceEndpoints
