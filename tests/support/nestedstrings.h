// Answers that nest JSON in strings far deeper than any real one does, spelling each level of
// string escaping in five more bytes ("\u005c" for the backslash a level deeper), as a hostile
// answer may to reach deep cheaply.
#pragma once

#include <QByteArray>

namespace tarvo::testsupport {

// A quote `level` levels deep: ", \u0022, \u005cu0022, \u005cu005cu0022, ...
inline QByteArray quoteAt(int level)
{
    return level == 0 ? QByteArray("\"") : "\\" + QByteArray("u005c").repeated(level - 1) + "u0022";
}

// `json` (whose quotes are plain) as the content of strings nested `levels` deep, each opened
// by a quote one level deeper than the last; `closed`: closed again after it.
inline QByteArray nestedInStrings(int levels, const QByteArray& json, bool closed = false)
{
    QByteArray body;
    for (int level = 0; level < levels; ++level)
        body += quoteAt(level);
    for (const char c : json)
        body += c == '"' ? quoteAt(levels) : QByteArray(1, c);
    for (int level = levels - 1; closed && level >= 0; --level)
        body += quoteAt(level);
    return body;
}

// JSON text that holds `json` `levels` levels deep in strings: level k is {"s":"..."} around
// level k + 1, escaped once more ("\u005c" and "\u0022"), and level `levels` is `json`.
// `members`, when given, stand before "s" at every level.
inline QByteArray jsonInStrings(int levels, QByteArray json, const QByteArray& members = {})
{
    for (int level = 0; level < levels; ++level) {
        json = "{" + members + "\"s\":\"" + json.replace("\\", "\\u005c").replace("\"", "\\u0022") +
            "\"}";
    }
    return json;
}

} // namespace tarvo::testsupport
