// The resolvers that the stand-in service program knows, and its answers to profile requests.
#pragma once

#include "standinserver.h"

#include <QList>
#include <QString>

namespace tarvo::standinservice {

struct Resolver
{
    QString id;
    QString type; // "pro" or "free"
    QString pin; // the deactivation PIN; empty: none
    QString refusal; // the service's own failure message; empty: the profile is served
};

// demo-paid, demo-free, demo-pin (PIN kDemoPin) and demo-suspended.
QList<Resolver> catalogue();
extern const char* const kDemoPin;

// The resolver with this ID (letter case ignored), or none.
const Resolver* findResolver(const QList<Resolver>& resolvers, const QString& id);

// The answer to a profile request for `id`: the profile, the service's refusal, or the 404
// answer for an unknown ID ("invalid configuration code").
testsupport::CannedAnswer profileAnswer(const Resolver* resolver);

} // namespace tarvo::standinservice
