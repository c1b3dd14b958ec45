// The one way an answer of the service's web API reaches the log: a deactivation PIN, wherever
// it stands in the answer, is shown as "****".
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvo {

// The body as text, with the value of every "deactivation_pin" member replaced by "****".
// Members count by what the JSON decodes to, whatever escapes spell the name, also inside
// string values that are JSON text themselves. A body without such a member comes back
// unchanged; a JSON document that carries one comes back as compact JSON; text that is no JSON
// document is masked by pattern, escaped spellings included.
QString maskedApiBody(const QByteArray& body);

} // namespace tarvo
