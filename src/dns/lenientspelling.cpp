#include "lenientspelling.h"

#include "jsonescapes.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace tarvo {

// Each letter of the name is spelled by a run of the text: the letter itself, or a run that
// begins with a backslash. Such a run is lead-ins (backslashes, and \u escapes whose four plain
// digits make a backslash), then the letter, or an escape whose four plain digits make the
// letter. An escape that makes a "u", or whose digits are not plain, opens a run of
// backslashes, "u" and hex digits that may, after four of them, stand for the letter or lead
// in to it; that reads more spellings than decoding can make, never fewer. The runs are
// followed as a set of states, each with the earliest start that reaches it.
qsizetype firstLenientSpelling(QStringView t, QStringView name)
{
    // Without a backslash, decoding changes nothing.
    if (!t.contains(QLatin1Char('\\')))
        return t.indexOf(name, 0, Qt::CaseInsensitive);

    // Before a letter, after lead-ins, and inside an escape with 0 to 4 characters read.
    enum Kind { At, Lead, Escape0, Escape4 = Escape0 + 4, Kinds };
    const int letters = int(name.size());
    Q_ASSERT(letters < 64);
    constexpr qsizetype kNone = std::numeric_limits<qsizetype>::max();
    // The earliest start that reaches each state, and one more for the name spelled.
    using Starts = std::vector<qsizetype>;
    // Positions i to i + 5: an escape of four plain digits moves five ahead.
    std::array<Starts, 6> ahead;
    for (Starts& starts : ahead)
        starts.assign(size_t(Kinds * letters + 1), kNone);
    const auto state = [](int letter, int kind) { return Kinds * letter + kind; };
    // Which letters have a state reached at each of those positions.
    std::array<quint64, 6> live {};
    const auto reach = [&](qsizetype at, int s, qsizetype start) {
        qsizetype& earliest = ahead[size_t(at % 6)][size_t(s)];
        earliest = qMin(earliest, start);
        live[size_t(at % 6)] |= quint64(1) << (s / Kinds);
    };
    const auto isEscapeChar = [](char16_t c) {
        return c == u'\\' || c == u'u' || hexDigit(c) >= 0;
    };
    qsizetype found = kNone;
    for (qsizetype i = 0; i <= t.size(); ++i) {
        Starts& now = ahead[size_t(i % 6)];
        if (found == kNone)
            reach(i, state(0, At), i);
        quint64& alive = live[size_t(i % 6)];
        // A finished escape may have made the letter itself.
        for (int letter = 0; letter < letters; ++letter) {
            const qsizetype start = now[size_t(state(letter, Escape4))];
            if (start != kNone)
                reach(i, state(letter + 1, At), start);
        }
        found = qMin(found, now[size_t(state(letters, At))]);
        if (i == t.size())
            break;
        const char16_t c = t.at(i).unicode();
        for (int letter = 0; letter < letters; ++letter) {
            if (!(alive & (quint64(1) << letter)))
                continue;
            const char16_t wanted = foldedAscii(name.at(letter).unicode());
            for (int kind = At; kind < Kinds; ++kind) {
                const qsizetype start = now[size_t(state(letter, kind))];
                if (start >= found)
                    continue;
                if (kind == At) {
                    if (foldedAscii(c) == wanted)
                        reach(i + 1, state(letter + 1, At), start);
                    if (c == u'\\')
                        reach(i + 1, state(letter, Lead), start);
                } else if (kind == Lead || kind == Escape4) {
                    if (foldedAscii(c) == wanted)
                        reach(i + 1, state(letter + 1, At), start);
                    if (c == u'\\')
                        reach(i + 1, state(letter, Lead), start);
                    const int made = c == u'u' ? hexValue(t, i + 1) : -1;
                    if (made < 0 && c == u'u')
                        reach(i + 1, state(letter, Escape0), start);
                    if (made == u'\\')
                        reach(i + 5, state(letter, Lead), start);
                    if (made >= 0 && foldedAscii(char16_t(made)) == wanted)
                        reach(i + 5, state(letter + 1, At), start);
                    if (made == u'u')
                        reach(i + 5, state(letter, Escape0), start);
                    if (kind == Escape4 && isEscapeChar(c))
                        reach(i + 1, state(letter, Escape4), start);
                } else if (isEscapeChar(c)) {
                    reach(i + 1, state(letter, kind + 1), start);
                }
            }
        }
        for (int letter = 0; letter <= letters; ++letter) {
            if (alive & (quint64(1) << letter))
                std::fill_n(now.begin() + state(letter, At), letter < letters ? Kinds : 1, kNone);
        }
        alive = 0;
        // Once found, only an earlier start could still come first.
        const auto earlier = [found](const Starts& starts) {
            return std::any_of(starts.begin(), starts.end(),
                               [found](qsizetype start) { return start < found; });
        };
        if (found != kNone && std::none_of(ahead.begin(), ahead.end(), earlier))
            break;
    }
    return found == kNone ? -1 : found;
}

} // namespace tarvo
