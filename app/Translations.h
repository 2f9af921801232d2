// The program's words in the user's language: our own translation of the texts
// we added around the system's windows (varolis_<language>.qm, built from
// translations/*.ts and compiled into the program) and Qt's translation of its
// own texts (qtbase_<language>.qm, for the standard buttons of message boxes:
// from the Qt installation, or compiled into the program where no Qt
// installation comes with it, as on Windows), both for the first of the user's languages that
// we translate into. The languages are those of QLocale::system()
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG on Unix); English, the language of the
// source texts, ends the search, so "en:fr" stays English. The translations
// can be asked before the application object exists (the command line's
// words) and are installed into it afterwards. The system's own texts never
// pass through here.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace varolis {

class ProgramTranslations {
public:
    // Loads the translations for the first of `uiLanguages` ("de-CH", "fr_FR",
    // "de") that we translate into; none when English comes first or none is known.
    explicit ProgramTranslations(const QStringList& uiLanguages);
    ProgramTranslations(const ProgramTranslations&) = delete;
    ProgramTranslations& operator=(const ProgramTranslations&) = delete;
    ~ProgramTranslations();

    // "fr", "de", or empty when the program speaks English.
    QString Language() const { return language_; }

    // The translation of a source text, for use before the application object
    // exists; the source text itself when there is none.
    QString Translate(const char* context, const char* sourceText) const;

    // Makes the translations those of QCoreApplication::translate and tr() for
    // as long as this object lives.
    void Install();

private:
    QString language_;
    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> qt_;
    bool installed_ = false;
};

}  // namespace varolis
