#include "application.h"
#include "commandlineoptions.h"
#include "logger.h"
#include "tarvomanager.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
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
