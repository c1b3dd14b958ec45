/*
 * Formats recorded answers and waits for them. Each wait polls the list every 5 ms until the
 * wanted count is reached or the deadline passes. settle() must then find the watched object idle,
 * so next() and take() return an answer only once the work behind it has ended.
 */
#include "answerrecorder.h"

#include "idle.h"

#include <QDeadlineTimer>
#include <QTest>

namespace tarvo::testsupport {

QString AnswerRecorder::line(const Answer& answer)
{
    return answer.text.isEmpty() ? answer.signal : answer.signal + QStringLiteral(": ") + answer.text;
}

QStringList AnswerRecorder::list() const
{
    QStringList out;
    for (const Answer& a : answers)
        out << line(a);
    return out;
}

bool AnswerRecorder::waitForCount(int wanted, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (answers.size() < wanted && !deadline.hasExpired())
        QTest::qWait(5);
    return answers.size() >= wanted;
}

bool AnswerRecorder::settle()
{
    return waitUntilIdle(watched, 60000, heldPath);
}

QString AnswerRecorder::next(int timeoutMs)
{
    const int before = count();
    const bool came = waitForCount(before + 1, timeoutMs);
    if (!settle())
        return QStringLiteral("(still busy)");
    // Moves the take cursor past every answer recorded so far, so a later take() starts after them
    // rather than at the answer returned here.
    taken = count();
    return came ? line(answers.at(before)) : QStringLiteral("(no answer)");
}

bool AnswerRecorder::take(Answer& answer, int timeoutMs)
{
    if (!waitForCount(taken + 1, timeoutMs))
        return false;
    if (!settle())
        return false;
    answer = answers.at(taken++);
    return true;
}

} // namespace tarvo::testsupport
