/*
 * Holds a fixed set of four resolvers, looks one up by ID, and turns the result of that lookup
 * into the canned JSON answer for a profile request. Every failure has one shape: success false
 * plus an error object with a message and a code. A successful answer carries the resolver's ID, a
 * flag when a PIN is demanded, and the resolver's type.
 */
#include "catalogue.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tarvo::standinservice {

const char* const kDemoPin = "2580";

QList<Resolver> catalogue()
{
    return {
        {QStringLiteral("demo-paid"), QStringLiteral("pro"), {}, {}},
        {QStringLiteral("demo-free"), QStringLiteral("free"), {}, {}},
        {QStringLiteral("demo-pin"), QStringLiteral("pro"), QString::fromLatin1(kDemoPin), {}},
        {QStringLiteral("demo-suspended"),
         QStringLiteral("pro"),
         {},
         QStringLiteral("This resolver is suspended. Sign in to your account to reactivate it.")},
    };
}

// Returns a pointer into resolvers, which stays valid only while that list lives unchanged; when
// several IDs match, the first one wins.
const Resolver* findResolver(const QList<Resolver>& resolvers, const QString& id)
{
    for (const Resolver& r : resolvers)
        if (r.id.compare(id, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

namespace {

// Builds compact JSON of the form {"success":false,"error":{"message":...,"code":...}}.
QByteArray failure(const QString& message, int code)
{
    return QJsonDocument(QJsonObject {
                             {QStringLiteral("success"), false},
                             {QStringLiteral("error"),
                              QJsonObject {{QStringLiteral("message"), message},
                                           {QStringLiteral("code"), code}}},
                         })
        .toJson(QJsonDocument::Compact);
}

} // namespace

// A null resolver gets HTTP status 404. For a refusal, 403 is passed only as the JSON error code,
// and the HTTP status is left to the default of CannedAnswer::json.
testsupport::CannedAnswer profileAnswer(const Resolver* resolver)
{
    using testsupport::CannedAnswer;
    if (!resolver)
        return CannedAnswer::json(failure(QStringLiteral("invalid configuration code"), 404), 404);
    if (!resolver->refusal.isEmpty())
        return CannedAnswer::json(failure(resolver->refusal, 403));

    QJsonObject profile {{QStringLiteral("id"), resolver->id}};
    // The member's presence is what counts; the PIN itself never travels to the utility.
    if (!resolver->pin.isEmpty())
        profile.insert(QStringLiteral("deactivation_pin"), true);
    // The success body holds success true and, under body, the resolver object and the resolver's
    // type.
    return CannedAnswer::json(
        QJsonDocument(QJsonObject {
                          {QStringLiteral("success"), true},
                          {QStringLiteral("body"),
                           QJsonObject {{QStringLiteral("resolver"), profile},
                                        {QStringLiteral("type"), resolver->type}}},
                      })
            .toJson(QJsonDocument::Compact));
}

} // namespace tarvo::standinservice
