// The language controller: one translator at a time, English without a file, failures ending
// in English, and the start-up choice from the saved language or the system's languages.
#include "engine.h"
#include "languagecontroller.h"
#include "logcapture.h"
#include "settingsstore.h"
#include "testmain.h"
#include "utilities.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace tarvo;
using tarvo::testsupport::LogCapture;

namespace {

// The message looked up by engineText(). The tests compare its translation with this source text:
// equal means English is showing, and different means a translator answered for it.
const char* const kEngineContext = "tarvo::Engine";
const char* const kStoppedText = "The DNS manager utility has unexpectedly stopped.";

// QCoreApplication::translate returns the source text unchanged when no installed translator has
// an entry, so this returns kStoppedText exactly while English is active.
QString engineText()
{
    return QCoreApplication::translate(kEngineContext, kStoppedText);
}

// Counts the language changes the application is told about: every install and removal of a
// translator sends one.
class LanguageChangeCounter : public QObject
{
public:
    // An event filter on the application instance sees events for every object in the
    // application's thread, not just those sent to the application.
    LanguageChangeCounter() { QCoreApplication::instance()->installEventFilter(this); }
    // Removed again so the application never calls into a destroyed filter.
    ~LanguageChangeCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only counts LanguageChange sent to the application itself. Copies of the event delivered
        // to other objects would otherwise be counted more than once.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++count;
        // Returning false lets every event continue to its receiver unchanged.
        return false;
    }
};

} // namespace

class TestLanguageController : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test starts in English with no translator installed, even when the previous test
        // left German on. The settings file is then removed so no saved language carries over to
        // the start-up tests.
        LanguageController().loadLanguage(QStringLiteral("en"));
        QFile::remove(SettingsStore::filePath());
    }

    void englishNeedsNoFile()
    {
        LanguageChangeCounter changes;
        // init() already made English active, so this load neither installs nor removes a
        // translator and the counter stays at zero.
        QVERIFY(LanguageController().loadLanguage(QStringLiteral("en")));
        QCOMPARE(currentLanguage, QStringLiteral("en"));
        QVERIFY(!translatorInstalled);
        QCOMPARE(changes.count, 0);
        QCOMPARE(engineText(), QString::fromLatin1(kStoppedText));
    }

    void germanInstallsAndEnglishRemoves()
    {
        LanguageController controller;
        QVERIFY(controller.loadLanguage(QStringLiteral("de")));
        QCOMPARE(currentLanguage, QStringLiteral("de"));
        QVERIFY(translatorInstalled);
        QCOMPARE(translator().language(), QStringLiteral("de"));
        QVERIFY(engineText() != QString::fromLatin1(kStoppedText));

        // Switching back to English removes the German translator rather than installing one for
        // English, so the lookup falls back to the source text.
        QVERIFY(controller.loadLanguage(QStringLiteral("en")));
        QCOMPARE(currentLanguage, QStringLiteral("en"));
        QVERIFY(!translatorInstalled);
        QCOMPARE(engineText(), QString::fromLatin1(kStoppedText));
    }

    void activeLanguageAgainLeavesTranslator()
    {
        QVERIFY(LanguageController().loadLanguage(QStringLiteral("de")));
        const QString german = engineText();

        Engine engine;
        QSignalSpy languageChanged(&engine, &Engine::languageChanged);
        LanguageChangeCounter changes;
        // Reloading the active language still emits languageChanged once. It installs no
        // translator, so no LanguageChange event reaches the application and the German text
        // stays.
        QVERIFY(engine.loadLanguage(QStringLiteral("de")));
        QCOMPARE(changes.count, 0);
        QCOMPARE(languageChanged.count(), 1);
        QVERIFY(translatorInstalled);
        QCOMPARE(engineText(), german);
    }

    void missingLanguageEndsInEnglish()
    {
        QVERIFY(LanguageController().loadLanguage(QStringLiteral("de")));

        Engine engine;
        QSignalSpy languageChanged(&engine, &Engine::languageChanged);
        LogCapture log;
        // No file exists for "be", so the load fails and the result is English with no translator.
        // No languageChanged is emitted, and the resource path it looked for is logged at info
        // level.
        QVERIFY(!engine.loadLanguage(QStringLiteral("be")));
        QCOMPARE(languageChanged.count(), 0);
        QCOMPARE(currentLanguage, QStringLiteral("en"));
        QVERIFY(!translatorInstalled);
        QCOMPARE(engineText(), QString::fromLatin1(kStoppedText));
        QVERIFY(log.texts(QtInfoMsg).contains(
            QStringLiteral("Language file not found: \":/translations/brevane_utility_be.qm\"")));
    }

    void regionalChineseHasItsOwnFile_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("fileLanguage");
        // The tag uses a hyphen while the translator reports an underscore, e.g. "zh-TW" against
        // "zh_TW". The file name keeps the hyphenated tag (see the check below).
        QTest::newRow("zh-TW") << QStringLiteral("zh-TW") << QStringLiteral("zh_TW");
        QTest::newRow("zh-CN") << QStringLiteral("zh-CN") << QStringLiteral("zh_CN");
    }

    void regionalChineseHasItsOwnFile()
    {
        QFETCH(QString, tag);
        QFETCH(QString, fileLanguage);
        QVERIFY(LanguageController().loadLanguage(tag));
        QCOMPARE(currentLanguage, tag);
        QCOMPARE(translator().language(), fileLanguage);
        QVERIFY(translator().filePath().endsWith(QStringLiteral("brevane_utility_%1.qm").arg(tag)));
    }

    void savedLanguageWinsAtStartup()
    {
        // The saved language is chosen over whatever the system reports, and the choice leaves the
        // saved value as it was.
        SettingsStore::setLanguage(QStringLiteral("zh-TW"));
        LanguageController controller;
        selectStartupLanguage(controller);
        QCOMPARE(currentLanguage, QStringLiteral("zh-TW"));
        QVERIFY(translatorInstalled);
        QCOMPARE(SettingsStore::language(), QStringLiteral("zh-TW"));
    }

    // Run by ctest in a process whose system language is $BREVANE_EXPECT_UI_LANGUAGE. Also
    // shows the order of Engine::init: a language saved by the start-up choice makes the
    // settings file exist, so an earlier version's file is then not copied.
    void startupFromSystemLanguage()
    {
        const QString expected = qEnvironmentVariable("BREVANE_EXPECT_UI_LANGUAGE");
        if (expected.isEmpty())
            QSKIP("needs a process started with a system language (see CMakeLists.txt)");
        QCOMPARE(QLocale::system().uiLanguages().value(0), expected);

        const QString oldFile = appDirPath() + QStringLiteral("/brevane_utility.ini");
        {
            // Writes a settings file of the kind an earlier version left next to the executable.
            // The scope guard below deletes it even if a check fails.
            QFile file(oldFile);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("[General]\nclientName=from-old-version\n");
        }
        auto removeOld = qScopeGuard([&] { QFile::remove(oldFile); });

        LogCapture log;
        Engine engine;
        engine.init();

        // The full system tag, such as "de-DE", has no file, so a not-found message naming it must
        // be logged before any fallback.
        const QString notFound =
            QStringLiteral("Language file not found: \":/translations/brevane_utility_%1.qm\"")
                .arg(expected);
        QVERIFY(log.texts(QtInfoMsg).contains(notFound));

        // "de-DE" ends in German, which is saved. The settings file then exists before the old
        // file would be copied, so the old client name never appears. "en-US" ends in English,
        // saves nothing, and the old file is copied in.
        if (expected == QLatin1String("de-DE")) {
            QCOMPARE(currentLanguage, QStringLiteral("de"));
            QVERIFY(translatorInstalled);
            QCOMPARE(SettingsStore::language(), QStringLiteral("de"));
            QVERIFY(SettingsStore::clientName() != QLatin1String("from-old-version"));
        } else if (expected == QLatin1String("en-US")) {
            QCOMPARE(currentLanguage, QStringLiteral("en"));
            QVERIFY(!translatorInstalled);
            QCOMPARE(SettingsStore::language(), QString());
            QCOMPARE(SettingsStore::clientName(), QStringLiteral("from-old-version"));
        } else {
            QFAIL("no expectation for this system language");
        }
    }
};

BREVANE_GUI_TEST_MAIN(TestLanguageController)
#include "tst_languagecontroller.moc"
