/*
 * Answers the production addresses and time-outs unless a test has installed overrides, kept in a
 * function-local static optional until reset. Each getter checks it on every call, so
 * setForTesting and resetForTesting take effect immediately.
 */
#include "serviceendpoints.h"

#include "constants.h"

#include <optional>

namespace tarvo::ServiceEndpoints {

namespace {

std::optional<TestEndpoints>& overrides()
{
    static std::optional<TestEndpoints> value;
    return value;
}

} // namespace

QString serviceApiUrl()
{
    return overrides() ? overrides()->serviceApiUrl : kServiceApiUrl;
}

QString verifyUrl()
{
    return overrides() ? overrides()->verifyUrl : kVerifyUrl;
}

QString verifyDevUrl()
{
    return overrides() ? overrides()->verifyDevUrl : kVerifyDevUrl;
}

int transferTimeout(int milliseconds)
{
    // Example: an override of 3000 turns 10000 ms into 10000*3000/30000 = 1000. The product is
    // taken in qint64 so it cannot overflow int, qMax keeps the result at least 1 ms, and a zero
    // or negative override leaves the production value.
    constexpr qint64 kLongest = 30000;
    if (overrides() && overrides()->transferTimeoutMs > 0)
        return int(qMax<qint64>(1, milliseconds * qint64(overrides()->transferTimeoutMs) / kLongest));
    return milliseconds;
}

void setForTesting(const TestEndpoints& endpoints)
{
    overrides() = endpoints;
}

void resetForTesting()
{
    overrides().reset();
}

} // namespace tarvo::ServiceEndpoints
