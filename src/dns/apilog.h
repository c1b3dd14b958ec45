// The one way an answer of the service's web API reaches the log: a deactivation PIN, wherever
// it stands in the answer, is shown as "****", and a log line holds at most a bounded beginning
// of the answer.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvo {

// The most characters of an answer that one log line shows.
constexpr int kLoggedBodyChars = 4096;

// The body as text, with the value of every "deactivation_pin" member replaced by "****" (a
// string spelled with the quotes that the body uses at that place). Members count by what the
// text means, not by one parse: at any depth, repeated, named with escapes (an unknown one
// reads as its letter, as in Qt's JSON reader), inside string values that are JSON text
// themselves, and in text that is cut off or malformed. Strings nested more than 64 levels
// deep in strings are masked whole. Everything else stays as it was; a body without such a
// member comes back unchanged. Time, memory and the length of the result stay proportional to
// the body: the result is at most twice as long.
QString maskedApiBody(const QByteArray& body);

// The masked body as a log line shows it: at most kLoggedBodyChars characters, and marked as
// cut when it is longer or when `body` is only the beginning of an answer of `answerBytes`
// bytes (-1: `body` is the whole answer). `sizeKnown` false: the answer was refused before its
// size was known, and is known only to be larger than `answerBytes`.
QString apiBodyForLog(const QByteArray& body, qint64 answerBytes = -1, bool sizeKnown = true);

} // namespace tarvo
