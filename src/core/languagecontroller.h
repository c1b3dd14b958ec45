// Installs at most one translator at a time and remembers which language is active. The
// state is process-wide; a controller is created on the stack for each use.
#pragma once

#include <QObject>
#include <QString>

class QTranslator;

namespace tarvo {

// The one translator of the process, without parent, living until the process ends.
QTranslator& translator();
// The tag of the active language, "en" at start.
extern QString currentLanguage;
// Whether translator() is installed on the application.
extern bool translatorInstalled;

class LanguageController : public QObject
{
    Q_OBJECT
public:
    explicit LanguageController(QObject* parent = nullptr);

    // True when the language is in effect afterwards. A failure leaves English active.
    bool loadLanguage(const QString& language);
};

// The saved language, else the best match among the system's interface languages; an
// installed translation is saved as the language.
void selectStartupLanguage(LanguageController& controller);

} // namespace tarvo
