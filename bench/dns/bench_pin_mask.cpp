// The masking of logged answers on hostile bodies: time and characters written for each shape,
// at the sizes that reach it (a log line masks at most the first 16 KiB of an answer, and the
// "16K" shapes are cut there as it cuts them) and at 1 MiB for the shapes that once took
// quadratic time.
//
//   bench_pin_mask            every shape, figures as a table
//   bench_pin_mask SHAPE      that shape alone (for a peak-memory figure of one shape)
#include "apilog.h"
#include "nestedstrings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr qsizetype kLogBytes = 4 * tarvo::kLoggedBodyChars; // what a log line masks

// `json` as the content of strings nested `levels` deep, then `fill` plain bytes there.
QByteArray nested(int levels, const QByteArray& json, qsizetype fill = 0)
{
    return tarvo::testsupport::nestedInStrings(levels, json) +
        QByteArray(qMax<qsizetype>(fill, 0), 'x');
}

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

struct Shape
{
    const char* name;
    std::function<QByteArray()> body;
    bool throughLog; // as a log line masks it (the first 16 KiB), else maskedApiBody whole
};

const QByteArray kPin = "{\"deactivation_pin\":\"1234\"}";

QList<Shape> shapes()
{
    const qsizetype mib = 1024 * 1024;
    return {
        {"64 quotes nested in strings", [] { return nested(64, "", 1); }, true},
        {"PIN at string level 16", [] { return nested(16, kPin); }, true},
        {"PIN at string level 22", [] { return nested(22, kPin); }, true},
        {"PIN at string level 26", [] { return nested(26, kPin); }, true},
        {"16K: quotes nested to the end", [] { return repeatedTo(nested(200, ""), kLogBytes); },
         true},
        {"16K: PIN at level 63, filled there",
         [] {
             const QByteArray head = nested(63, kPin);
             return head + QByteArray(kLogBytes - head.size(), 'x');
         },
         true},
        {"16K: backslashes doubled 12 levels", [] { return doubled(12, kPin); }, true},
        {"16K: repeated members",
         [] { return repeatedTo("\"deactivation_pin\":\"1\",", kLogBytes); }, true},
        {"16K: unclosed members", [] { return repeatedTo("\"deactivation_pin\":{", kLogBytes); },
         true},
        {"16K: unclosed members in prose",
         [] { return repeatedTo("deactivation_pin:\\\\\\\"", kLogBytes); }, true},
        {"16K: letters behind backslash runs",
         [] {
             QByteArray name;
             for (const char c : QByteArray("deactivation_pin"))
                 name += QByteArray(64, '\\') + c;
             return repeatedTo(name, kLogBytes);
         },
         true},
        // "pin" in front: a body that cannot name the member is passed over unread.
        {"16K: backslashes", [] { return "pin" + QByteArray(kLogBytes - 3, '\\'); }, true},
        {"16K: short strings", [] { return "pin" + repeatedTo("\"a\",", kLogBytes - 3); }, true},
        {"1M: repeated members", [mib] { return repeatedTo("\"deactivation_pin\":\"1\",", mib); },
         false},
        {"1M: unclosed members", [mib] { return repeatedTo("\"deactivation_pin\":{", mib); },
         false},
        {"1M: unclosed members in prose",
         [mib] { return repeatedTo("deactivation_pin:\\\\\\\"", mib); }, false},
        {"1M: quotes nested to the end", [mib] { return repeatedTo(nested(200, ""), mib); }, false},
    };
}

void run(const Shape& shape)
{
    const QByteArray whole = shape.body();
    const QByteArray body = shape.throughLog ? whole.left(kLogBytes) : whole;
    QList<double> times;
    qsizetype written = 0;
    QElapsedTimer total;
    total.start();
    // At least three rounds, and more while they are quick.
    while (times.size() < 3 || (times.size() < 50 && total.elapsed() < 2000)) {
        QElapsedTimer clock;
        clock.start();
        const QString out = tarvo::maskedApiBody(body);
        times.append(clock.nsecsElapsed() / 1e6);
        written = out.size();
    }
    std::sort(times.begin(), times.end());
    std::printf("| %s | %lld | %lld | %.2f | %.2f | %lld |\n", shape.name, qint64(whole.size()),
                qint64(body.size()), times.at(times.size() / 2), times.last(), qint64(written));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    std::printf("| shape | bytes | bytes masked | median ms | worst ms | characters written |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Shape& shape : shapes()) {
        if (arguments.isEmpty() || arguments.contains(QString::fromUtf8(shape.name)))
            run(shape);
    }
    return 0;
}
