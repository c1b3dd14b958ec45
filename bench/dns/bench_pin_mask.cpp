// The masking of logged answers on hostile bodies: for every shape, at 16 KiB (what a log line
// masks of an answer, cut there as it cuts it) and at 1 MiB (maskedApiBody on the whole body),
// the time, the characters written and the memory that masking took beyond what the body
// itself holds. Each row runs in a process of its own, so that its peak is its own.
//
//   bench_pin_mask                 every row, figures as a table
//   bench_pin_mask SHAPE SIZE      that row alone (SIZE: 16K or 1M)
// A row that takes longer than $BENCH_ROW_SECONDS (default 600) is reported as unanswered.
#include "apilog.h"
#include "nestedstrings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr qsizetype kLogBytes = 4 * tarvo::kLoggedBodyChars; // what a log line masks
constexpr qsizetype kMiB = 1024 * 1024;

using tarvo::testsupport::nestedInStrings;

// The JSON text as a string value escaped `levels` times, backslashes doubled each time.
QByteArray doubled(int levels, QByteArray json)
{
    for (int level = 0; level < levels; ++level)
        json = '"' + json.replace("\\", "\\\\").replace("\"", "\\\"") + '"';
    return json;
}

QByteArray repeatedTo(const QByteArray& unit, qsizetype size)
{
    return unit.repeated(size / unit.size() + 1).left(size);
}

// `head`, then `unit` repeated to `size` bytes in all.
QByteArray filled(const QByteArray& head, const QByteArray& unit, qsizetype size)
{
    return head + repeatedTo(unit, qMax<qsizetype>(size - head.size(), 0));
}

// A JSON array of `unit` repeated, closed so that Qt's reader accepts it.
QByteArray jsonArray(const QByteArray& unit, qsizetype size)
{
    const qsizetype count = qMax<qsizetype>((size - 2) / (unit.size() + 1), 1);
    QByteArray body = "[";
    for (qsizetype i = 0; i < count; ++i)
        body += (i ? "," : "") + unit;
    return body + "]";
}

// JSON nested `levels` deep in strings, each level {"deactivation_pin":1,"s":...} when `pins`,
// with a string of "x" at the bottom that fills the body to `size` bytes.
QByteArray filledJsonInStrings(int levels, bool pins, qsizetype size)
{
    const auto build = [&](qsizetype fill) {
        return tarvo::testsupport::jsonInStrings(levels,
                                                 "{\"x\":\"" + QByteArray(fill, 'x') + "\"}",
                                                 pins ? "\"deactivation_pin\":1," : "");
    };
    return build(qMax<qsizetype>(size - build(0).size(), 0));
}

struct Shape
{
    const char* name;
    std::function<QByteArray(qsizetype size)> body;
};

const QByteArray kPin = "{\"deactivation_pin\":\"1234\"}";

QList<Shape> shapes()
{
    return {
        {"quotes nested to the end",
         [](qsizetype size) { return repeatedTo(nestedInStrings(200, ""), size); }},
        {"PIN at level 63, filled there",
         [](qsizetype size) { return filled(nestedInStrings(63, kPin), "x", size); }},
        {"prose members inside 63 strings",
         [](qsizetype size) {
             return filled(nestedInStrings(63, ""), "deactivation_pin:1,", size);
         }},
        {"backslashes doubled 12 levels",
         [](qsizetype size) { return repeatedTo(doubled(12, kPin), size); }},
        {"repeated members",
         [](qsizetype size) { return repeatedTo("\"deactivation_pin\":\"1\",", size); }},
        {"unclosed members",
         [](qsizetype size) { return repeatedTo("\"deactivation_pin\":{", size); }},
        {"unclosed members in prose",
         [](qsizetype size) { return repeatedTo("deactivation_pin:\\\\\\\"", size); }},
        {"letters behind backslash runs",
         [](qsizetype size) {
             QByteArray name;
             for (const char c : QByteArray("deactivation_pin"))
                 name += QByteArray(64, '\\') + c;
             return repeatedTo(name, size);
         }},
        {"backslashes", [](qsizetype size) { return "pin" + QByteArray(size - 3, '\\'); }},
        {"short strings", [](qsizetype size) { return "pin" + repeatedTo("\"a\",", size - 3); }},
        {"JSON: numeric PIN members",
         [](qsizetype size) { return jsonArray("{\"deactivation_pin\":1}", size); }},
        {"JSON: empty objects", [](qsizetype size) { return jsonArray("{}", size); }},
        {"JSON: arrays nested 3 deep", [](qsizetype size) { return jsonArray("[[[]]]", size); }},
        {"JSON: 63 levels in strings, filled there",
         [](qsizetype size) { return filledJsonInStrings(63, false, size); }},
        {"JSON: PIN members at each of 63 levels in strings",
         [](qsizetype size) { return filledJsonInStrings(63, true, size); }},
        {"JSON: PIN in strings 8 deep",
         [](qsizetype size) { return jsonArray(doubled(8, kPin), size); }},
    };
}

qint64 residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

qint64 peakKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One row: masking measured once for its peak memory first, then timed.
void run(const Shape& shape, const QString& size)
{
    const bool logLine = size == QLatin1String("16K");
    const QByteArray whole = shape.body(logLine ? 4 * kLogBytes : kMiB);
    const QByteArray body = logLine ? whole.left(kLogBytes) : whole;
    const qint64 before = residentKiB();
    qsizetype written = tarvo::maskedApiBody(body).size();
    const double extraMiB = (peakKiB() - before) / 1024.0;
    QList<double> times;
    QElapsedTimer total;
    total.start();
    // At least three rounds, and more while they are quick.
    while (times.size() < 3 || (times.size() < 50 && total.elapsed() < 2000)) {
        QElapsedTimer clock;
        clock.start();
        written = tarvo::maskedApiBody(body).size();
        times.append(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("| %s | %s | %lld | %.2f | %.2f | %lld | %.1f | %.1f |\n", shape.name,
                qPrintable(size), qint64(body.size()), times.at(times.size() / 2), times.last(),
                qint64(written), extraMiB, extraMiB * kMiB / qMax<qsizetype>(body.size(), 1));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() == 2) {
        for (const Shape& shape : shapes()) {
            if (arguments.at(0) == QString::fromUtf8(shape.name))
                run(shape, arguments.at(1));
        }
        return 0;
    }
    const int seconds = qEnvironmentVariableIntValue("BENCH_ROW_SECONDS") > 0
        ? qEnvironmentVariableIntValue("BENCH_ROW_SECONDS")
        : 600;
    std::printf("| shape | size | bytes masked | median ms | worst ms | characters written | "
                "extra peak MiB | extra peak / body |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    std::fflush(stdout);
    for (const char* size : {"16K", "1M"}) {
        for (const Shape& shape : shapes()) {
            QProcess row;
            row.setProcessChannelMode(QProcess::ForwardedChannels);
            row.start(app.applicationFilePath(),
                      {QString::fromUtf8(shape.name), QString::fromUtf8(size)});
            if (!row.waitForFinished(seconds * 1000)) {
                row.kill();
                row.waitForFinished();
                std::printf("| %s | %s | | no answer in %d s | | | | |\n", shape.name, size,
                            seconds);
                std::fflush(stdout);
            }
        }
    }
    return 0;
}
