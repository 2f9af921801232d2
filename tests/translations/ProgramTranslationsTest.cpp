// The choice of the program's language from the user's list of languages, and
// what the chosen translations bring: our words, before and after the
// application object takes them, and Qt's own for the standard buttons; the
// program's command line in the language of LANGUAGE.
#include "app/Translations.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

namespace varolis {
namespace {

TEST(ProgramTranslationsTest, TheFirstLanguageWeKnowUnlessEnglishComesFirst)
{
    struct Row {
        QStringList uiLanguages;
        const char* chosen;
    };
    const Row rows[] = {
        {{QStringLiteral("fr")}, "fr"},
        {{QStringLiteral("de-DE")}, "de"},
        {{QStringLiteral("de_CH")}, "de"},
        {{QStringLiteral("fr-CA"), QStringLiteral("de")}, "fr"},
        // A language we do not translate into is passed over.
        {{QStringLiteral("es-ES"), QStringLiteral("es"), QStringLiteral("de")}, "de"},
        // English, the language of the source texts, ends the search.
        {{QStringLiteral("en-GB"), QStringLiteral("fr")}, ""},
        {{QStringLiteral("en"), QStringLiteral("de")}, ""},
        {{QStringLiteral("C"), QStringLiteral("de")}, ""},
        {{QStringLiteral("es")}, ""},
        {{}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.uiLanguages.join(u':').toStdString());
        EXPECT_EQ(ProgramTranslations(row.uiLanguages).Language().toStdString(), row.chosen);
    }
}

TEST(ProgramTranslationsTest, TranslatesBeforeAndAfterInstalling)
{
    const char* const context = "varolis::CommandLine";
    const char* const text = "cannot write to standard output";
    {
        ProgramTranslations german({QStringLiteral("de")});
        EXPECT_EQ(german.Translate(context, text).toStdString(), "kann nicht in die Standardausgabe schreiben");
        EXPECT_EQ(german.Translate(context, "A text of no translation").toStdString(), "A text of no translation");
        EXPECT_EQ(QCoreApplication::translate(context, text).toStdString(), text);
        german.Install();
        EXPECT_EQ(QCoreApplication::translate(context, text).toStdString(),
                  "kann nicht in die Standardausgabe schreiben");
        // Qt's own words, from qtbase_de.qm.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Abbrechen");
    }
    // Gone with the object.
    EXPECT_EQ(QCoreApplication::translate(context, text).toStdString(), text);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Cancel");
    EXPECT_EQ(ProgramTranslations({QStringLiteral("en")}).Translate(context, text).toStdString(), text);
}

// The environment in which a program chooses `languages` ("fr", "en:de"):
// LANGUAGE here; on Windows, which takes the user's language from the system
// (Wine from the locale a program starts in, LANG for a program another one
// starts), the locale of the first of them.
QProcessEnvironment ChoosingLanguages(const QString& languages)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef _WIN32
    const QString first = languages.section(u':', 0, 0);
    const QString country = first == u"en" ? QStringLiteral("US") : first.toUpper();
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LANG"), first + u'_' + country + QStringLiteral(".UTF-8"));
#else
    environment.insert(QStringLiteral("LANGUAGE"), languages);
#endif
    return environment;
}

// The program itself, before it has an application object.
TEST(ProgramTranslationsTest, CommandLineSpeaksTheLanguageOfLanguage)
{
    struct Row {
        const char* language;
        const char* argument;
        const char* start;  // of what the program prints
    };
    const Row rows[] = {
        {"fr", "--help",
         "Usage : varolis [--help | --version | --find [VALEUR] | --combine [VALEUR]]\n\nLit le code des couleurs"},
        {"de", "--help", "Aufruf: varolis [--help | --version | --find [WERT] | --combine [WERT]]"},
        {"de", "--bogus", "varolis: unbekannte Option \u201E--bogus\u201C (siehe \u201Evarolis --help\u201C)\n"},
        {"en:de", "--bogus", "varolis: unknown option '--bogus' (see 'varolis --help')\n"},
        {"fr", "--version", "varolis 1."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.language) + " " + row.argument);
        QProcess program;
        program.setProcessEnvironment(ChoosingLanguages(QString::fromLatin1(row.language)));
        program.start(QStringLiteral(VAROLIS_PROGRAM), {QString::fromLatin1(row.argument)});
        ASSERT_TRUE(program.waitForFinished(30000));
        QByteArray printed = program.readAllStandardOutput() + program.readAllStandardError();
        printed.replace("\r\n", "\n");  // lines end in "\r\n" on Windows
        EXPECT_TRUE(printed.startsWith(row.start)) << printed.toStdString();
    }
}

}  // namespace
}  // namespace varolis
