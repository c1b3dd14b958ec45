// The start of every benchmark: answers the elevated "--update-tarvo" run that the daemon
// extraction makes of this executable, runs from a private copy (so the daemon copy next to it
// is its own) and brings up a GUI application on the offscreen platform.
#pragma once

#include "testmain.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>

#define BREVANE_BENCH_MAIN(body)                                                                   \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        if (const auto updateCode = tarvo::testsupport::startAsUtility(argc, argv))                \
            return *updateCode;                                                                    \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))                                         \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QGuiApplication app(argc, argv);                                                           \
        return body();                                                                             \
    }

namespace bench {

struct Figures
{
    double median = 0;
    double worst = 0;
    double best = 0;
};

inline Figures figures(QList<double> values)
{
    Figures f;
    if (values.isEmpty())
        return f;
    std::sort(values.begin(), values.end());
    const int n = int(values.size());
    f.median = n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
    f.worst = values.last();
    f.best = values.first();
    return f;
}

inline double msSince(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace bench
