#include "application.h"
#include "commandlineoptions.h"
#include "logger.h"
#include "tarvomanager.h"

#include <QGuiApplication>

#if defined(BREVANE_DEFAULT_FOLDERS_HEADER)
#include BREVANE_DEFAULT_FOLDERS_HEADER // defines kDefaultStandinRoot, kDefaultDataHome

namespace {

// A build for the stand-ins may name the machine and data home it takes when the environment
// names none: the demo's, so that its utility started by hand meets the guard of the running
// demo. Put into the environment, they reach every process it starts (the elevated update
// step, the daemon, the machine's tools) as well.
void takeDefaultFolders()
{
    const struct
    {
        const char* variable;
        const char* folder;
    } defaults[] = {{"BREVANE_STANDIN_ROOT", kDefaultStandinRoot},
                    {"XDG_DATA_HOME", kDefaultDataHome}};
    for (const auto& item : defaults) {
        if (*item.folder && qEnvironmentVariableIsEmpty(item.variable))
            qputenv(item.variable, item.folder);
    }
}

} // namespace
#endif

int main(int argc, char* argv[])
{
#if defined(BREVANE_DEFAULT_FOLDERS_HEADER)
    takeDefaultFolders();
#endif
    // Before any application object: until the log file is open, messages reach Qt's default
    // handler already as complete log lines.
    qSetMessagePattern(Logger::instance().messagePattern());
    Logger::instance().installMessageHandler();

    tarvo::Application::setIdentity();

    QGuiApplication app(argc, argv);
    parseCommandLine(app);

    // The elevated update step: replace the daemon's executable and end, without font, icon,
    // guard, log, Engine or QML.
    if (CommandLineOptions::updateMode)
        return tarvo::TarvoManager(nullptr).update();

    int exitCode = 0;
    {
        tarvo::Application application;
        if (!application.start())
            return 0;
        exitCode = QGuiApplication::exec();
        application.shutDown();
    }
    return exitCode;
}
