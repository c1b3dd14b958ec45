/*
 * Fills the four static flags of CommandLineOptions from the process arguments with
 * QCommandLineParser. All four start false, and parseCommandLine is the only code here that sets
 * them.
 */
#include "commandlineoptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

bool CommandLineOptions::dev = false;
bool CommandLineOptions::verbose = false;
bool CommandLineOptions::launchedAtStartup = false;
bool CommandLineOptions::updateMode = false;

void parseCommandLine(QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Brevane Utility App"));
    // "-verbose" and "--verbose" both name the long option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();

    QCommandLineOption dev(QStringLiteral("dev"));
    // Hidden options still parse normally; they are only left out of the help text.
    dev.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption verbose(QStringLiteral("verbose"),
                               QStringLiteral("Produce more verbose log output"));
    QCommandLineOption launchedAtStartup(QStringLiteral("launchedAtStartup"));
    launchedAtStartup.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption updateTarvo(QStringLiteral("update-tarvo"));
    updateTarvo.setFlags(QCommandLineOption::HiddenFromHelp);

    parser.addOption(dev);
    parser.addOption(verbose);
    parser.addOption(launchedAtStartup);
    parser.addOption(updateTarvo);

    // process prints and exits the process on --help, --version or an unknown option, so the flags
    // below are assigned only when the program goes on.
    parser.process(app);

    CommandLineOptions::dev = parser.isSet(dev);
    CommandLineOptions::verbose = parser.isSet(verbose);
    CommandLineOptions::launchedAtStartup = parser.isSet(launchedAtStartup);
    // The option named update-tarvo is the one stored as updateMode.
    CommandLineOptions::updateMode = parser.isSet(updateTarvo);
}
