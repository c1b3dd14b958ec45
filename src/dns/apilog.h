// The one way an answer of the service's web API reaches the log: a deactivation PIN, wherever
// it stands in the answer, is shown as "****", and a log line holds at most a bounded beginning
// of the answer.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvo {

// The most characters of an answer that one log line shows.
constexpr int kLoggedBodyChars = 4096;

// The body as text, with every deactivation PIN hidden. The body is read as Qt's JSON reader
// reads it, and so is the content of each of its strings, level after level. Where the reader
// accepts a text, it stays as the body spells it, but that the value of every member named
// "deactivation_pin" (in any letter case) becomes "****", a string in the quotes of its place.
// Where the reader refuses a text (cut off, malformed, prose), the text is shown up to the first
// place from which lenient decoding could spell that name, and is "****" from there on. Strings
// nested more than 64 levels deep are "****" unread. Time and memory grow linearly with the
// body; the result is at most 1024 characters longer.
QString maskedApiBody(const QByteArray& body);

// The masked body as a log line shows it: at most kLoggedBodyChars characters, and marked as
// cut when it is longer or when `body` is only the beginning of an answer of `answerBytes`
// bytes (-1: `body` is the whole answer). `sizeKnown` false: the answer was refused before its
// size was known, and is known only to be larger than `answerBytes`.
QString apiBodyForLog(const QByteArray& body, qint64 answerBytes = -1, bool sizeKnown = true);

} // namespace tarvo
