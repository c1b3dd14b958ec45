// Records the answering signals of an object under test in the order they came, and waits for
// them without guessing: an answer counts once everything the object started has ended, so a
// second answer to the same request would be recorded by then too.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <type_traits>

namespace tarvo::testsupport {

class AnswerRecorder : public QObject
{
public:
    struct Answer
    {
        QString signal;
        QString text; // the arguments joined by ","; an enum as its number
        int stateAtEmission = -1; // what the state probe said during the emission
    };

    // `watched` (with its descendants) is what must be idle before an answer counts.
    explicit AnswerRecorder(QObject* watched) : watched(watched) {}

    template <typename Sender, typename Signal>
    void record(Sender* sender, Signal signal, const char* name)
    {
        const QString label = QString::fromLatin1(name);
        connect(sender, signal, this, [this, label](auto... args) {
            QStringList parts;
            ((parts << argumentText(args)), ...);
            answers.append({label, parts.join(QLatin1Char(',')), stateProbe ? stateProbe() : -1});
        });
    }
    void setStateProbe(std::function<int()> probe) { stateProbe = std::move(probe); }

    // Every answer so far as "name" or "name: arguments".
    QStringList list() const;
    QStringList since(int index) const { return list().mid(index); }
    int count() const { return int(answers.size()); }

    // The first answer recorded after this call, once the watched object is idle; "(no answer)"
    // when none came.
    QString next(int timeoutMs = 60000);

    // Answers one at a time, in order: the next one not taken yet, once the watched object is
    // idle. False when none came.
    bool take(Answer& answer, int timeoutMs = 120000);
    // Answers recorded but not taken.
    int pending() const { return int(answers.size()) - taken; }

    // Waits until the watched object is idle. False when it did not get there.
    bool settle();
    // Replies for this URL path are held back by the test on purpose and do not count as work
    // under way; empty: none.
    void setHeldPath(const QString& path) { heldPath = path; }

private:
    template <typename T> static QString argumentText(const T& value)
    {
        if constexpr (std::is_enum_v<T>)
            return QString::number(static_cast<int>(value));
        else
            return QVariant::fromValue(value).toString();
    }

    bool waitForCount(int wanted, int timeoutMs);
    static QString line(const Answer& answer);

    QObject* watched;
    std::function<int()> stateProbe;
    QString heldPath;
    QList<Answer> answers;
    int taken = 0;
};

} // namespace tarvo::testsupport
