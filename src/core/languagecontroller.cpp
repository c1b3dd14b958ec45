/*
 * Switches the application's text between English, the source text, and one compiled translation
 * from the resources. The active tag and the installed flag are kept in process-wide variables.
 * loadLanguage removes any installed translator before trying another, so a failed load leaves
 * English active. At startup the saved language is tried first, then each system interface
 * language and then its two-letter prefix.
 */
#include "languagecontroller.h"

#include "settingsstore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace tarvo {

QString currentLanguage = QStringLiteral("en");
bool translatorInstalled = false;

QTranslator& translator()
{
    static QTranslator* const instance = new QTranslator;
    return *instance;
}

LanguageController::LanguageController(QObject* parent) : QObject(parent) { }

bool LanguageController::loadLanguage(const QString& language)
{
    // Asking for the active language does nothing; with the start value "en", English needs no
    // work at startup.
    if (language == currentLanguage)
        return true;

    if (translatorInstalled) {
        QCoreApplication::removeTranslator(&translator());
        translatorInstalled = false;
        currentLanguage = QStringLiteral("en");
    }

    // English is the source text: no file to load.
    if (language == QLatin1String("en"))
        return true;

    const QString path = QStringLiteral(":/translations/brevane_utility_%1.qm").arg(language);
    if (!QFile::exists(path)) {
        qInfo() << "Language file not found:" << path;
        return false;
    }
    if (!translator().load(path)) {
        qInfo() << "Failed to load language file:" << path;
        return false;
    }

    translatorInstalled = QCoreApplication::installTranslator(&translator());
    if (!translatorInstalled) {
        qInfo() << "Failed to install translator for language:" << language;
        return false;
    }
    qInfo() << "Installed translator for language:" << language;
    currentLanguage = language;
    return true;
}

void selectStartupLanguage(LanguageController& controller)
{
    const QString saved = SettingsStore::language();
    if (!saved.isEmpty() && controller.loadLanguage(saved))
        return;

    const QStringList uiLanguages = QLocale::system().uiLanguages();
    for (const QString& tag : uiLanguages) {
        if (tag.isEmpty())
            continue;
        if (controller.loadLanguage(tag))
            break;
        // A regional tag such as "de-DE" falls back to "de"; tags shorter than three characters
        // were already tried whole.
        if (tag.size() >= 3 && controller.loadLanguage(tag.left(2)))
            break;
    }

    // Only an installed translation is saved; ending in English leaves the stored setting
    // unchanged.
    if (translatorInstalled)
        SettingsStore::setLanguage(currentLanguage);
}

} // namespace tarvo
