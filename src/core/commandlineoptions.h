// The four process-wide flags of the command line: written once by parseCommandLine before
// the event loop starts, only read afterwards.
#pragma once

class QCoreApplication;

struct CommandLineOptions
{
    static bool dev;
    static bool verbose;
    static bool launchedAtStartup;
    static bool updateMode;
};

void parseCommandLine(QCoreApplication& app);
