// The four process-wide flags of the command line, with one dash or two.
#include "commandlineoptions.h"

#include <QCoreApplication>
#include <QTest>

#include <vector>

// Each row builds a real argv and parses it through a fresh QCoreApplication.
class OptionsTest : public QObject
{
    Q_OBJECT
private slots:
    void flags_data();
    void flags();
};

void OptionsTest::flags_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("dev");
    QTest::addColumn<bool>("verbose");
    QTest::addColumn<bool>("launchedAtStartup");
    QTest::addColumn<bool>("updateMode");

    // Each flag is accepted with one dash or two, and giving one twice is accepted.
    QTest::newRow("none") << QStringList() << false << false << false << false;
    QTest::newRow("--verbose") << QStringList {"--verbose"} << false << true << false << false;
    QTest::newRow("-verbose") << QStringList {"-verbose"} << false << true << false << false;
    QTest::newRow("--dev") << QStringList {"--dev"} << true << false << false << false;
    QTest::newRow("-dev") << QStringList {"-dev"} << true << false << false << false;
    QTest::newRow("--launchedAtStartup")
        << QStringList {"--launchedAtStartup"} << false << false << true << false;
    QTest::newRow("-launchedAtStartup")
        << QStringList {"-launchedAtStartup"} << false << false << true << false;
    QTest::newRow("--update-tarvo")
        << QStringList {"--update-tarvo"} << false << false << false << true;
    QTest::newRow("-update-tarvo")
        << QStringList {"-update-tarvo"} << false << false << false << true;
    QTest::newRow("all, mixed dashes")
        << QStringList {"-dev", "--verbose", "-launchedAtStartup", "--update-tarvo"} << true << true
        << true << true;
    QTest::newRow("given twice") << QStringList {"-verbose", "--verbose"} << false << true << false
                                 << false;
}

void OptionsTest::flags()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, dev);
    QFETCH(bool, verbose);
    QFETCH(bool, launchedAtStartup);
    QFETCH(bool, updateMode);

    // Left over from the row before: parsing must set every flag, not only raise some.
    CommandLineOptions::dev = !dev;
    CommandLineOptions::verbose = !verbose;
    CommandLineOptions::launchedAtStartup = !launchedAtStartup;
    CommandLineOptions::updateMode = !updateMode;

    // argv points into these arrays, so storage is filled in full before any pointer is taken, and
    // it must outlive app.
    std::vector<QByteArray> storage {QByteArray("brevane_utility")};
    for (const QString& argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    // Null-terminated as main's argv is; argc counts only the real arguments.
    argv.push_back(nullptr);
    int argc = int(storage.size());

    // One per row, destroyed when flags returns, so the next row can create its own;
    // QTEST_APPLESS_MAIN creates none.
    QCoreApplication app(argc, argv.data());
    parseCommandLine(app);

    QCOMPARE(CommandLineOptions::dev, dev);
    QCOMPARE(CommandLineOptions::verbose, verbose);
    QCOMPARE(CommandLineOptions::launchedAtStartup, launchedAtStartup);
    QCOMPARE(CommandLineOptions::updateMode, updateMode);
}

QTEST_APPLESS_MAIN(OptionsTest)
#include "tst_core_options.moc"
