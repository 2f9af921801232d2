// The translation files against the code and the desktop files: lupdate reads
// the sources into a scratch copy of each translations/*.ts exactly as `make
// translations` does, and every text in use must have a finished translation;
// the desktop entry and the AppStream metadata must carry each language too.
// Needs no display and no network.
#include "LupdateSetup.h"
#include "tests/support/ScratchFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace varolis {
namespace {

// The items of a list of LupdateSetup.h ("a|b|c").
QStringList ListOf(const char* list)
{
    return QString::fromUtf8(list).split(u'|', Qt::SkipEmptyParts);
}

// "context: source" of every message of a .ts file in use (not obsolete or
// vanished) whose translation is unfinished or empty, one of its plural forms included.
std::vector<std::string> UntranslatedIn(const QString& tsFile)
{
    QFile file(tsFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << tsFile.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<std::string> untranslated;
    QString context;
    QString source;
    bool finished = true;
    bool inUse = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                source.clear();
                finished = true;
                inUse = true;
            } else if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                const QStringView type = xml.attributes().value(QStringLiteral("type"));
                inUse = type != u"obsolete" && type != u"vanished";
                finished = type != u"unfinished";
                // The text of a translation, or its plural forms.
                bool anyForm = false;
                while (!(xml.isEndElement() && xml.name() == u"translation") && !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isStartElement() && xml.name() == u"numerusform") {
                        anyForm = true;
                        finished = finished && !xml.readElementText().isEmpty();
                    } else if (xml.isCharacters() && !xml.isWhitespace()) {
                        anyForm = true;
                    }
                }
                finished = finished && anyForm;
            }
        } else if (xml.isEndElement() && xml.name() == u"message" && inUse && !finished) {
            untranslated.push_back((context + QStringLiteral(": ") + source).toStdString());
        }
    }
    EXPECT_FALSE(xml.hasError()) << tsFile.toStdString() << ": " << xml.errorString().toStdString();
    return untranslated;
}

#ifdef _WIN32
// Why the tests that run lupdate skip in the Windows build.
constexpr char NoLupdate[] = "lupdate is a program of the build machine, which a Windows program cannot start; "
                             "the translation files are the same on every system";
#endif

// Runs lupdate as `make translations` does, on `sources` (the program's folders
// by default) into `tsFile`.
void RunLupdate(const QString& tsFile, const QStringList& sources = ListOf(VAROLIS_TRANSLATED_SOURCES))
{
    const QStringList arguments =
        ListOf(VAROLIS_LUPDATE_OPTIONS) + sources + QStringList{QStringLiteral("-ts"), tsFile};
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(VAROLIS_SOURCE_DIR));
    lupdate.start(QStringLiteral(VAROLIS_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(50000)) << lupdate.errorString().toStdString();
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
}

// A scratch copy of a translation file.
QString CopyOf(const QString& tsFile, const test::ScratchFolder& scratch)
{
    const QString copy = QString::fromStdString((scratch.path() / QFileInfo(tsFile).fileName().toStdString()).string());
    EXPECT_TRUE(QFile::copy(tsFile, copy)) << copy.toStdString();
    return copy;
}

QString ReadText(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The language of a translation file: "fr" of varolis_fr.ts.
QString LanguageOf(const QString& tsFile)
{
    return QFileInfo(tsFile).completeBaseName().section(u'_', 1);
}

TEST(TranslationFilesTest, EveryTextInUseHasAFinishedTranslation)
{
#ifdef _WIN32
    GTEST_SKIP() << NoLupdate;
#endif
    const QStringList tsFiles = ListOf(VAROLIS_TS_FILES);
    ASSERT_GE(tsFiles.size(), 2);
    for (const QString& tsFile : tsFiles) {
        SCOPED_TRACE(tsFile.toStdString());
        const test::ScratchFolder scratch("translations");
        const QString copy = CopyOf(tsFile, scratch);
        ASSERT_NO_FATAL_FAILURE(RunLupdate(copy));
        for (const std::string& entry : UntranslatedIn(copy)) {
            ADD_FAILURE() << "no " << LanguageOf(tsFile).toStdString() << " translation for " << entry
                          << " (run `make translations`, then translate it in " << tsFile.toStdString() << ")";
        }
    }
}

// A new text in the code shows up as missing, by its context and words; a
// finished translation does not, nor does an obsolete one.
TEST(TranslationFilesTest, NamesANewTextAndAnUnfinishedPluralForm)
{
#ifdef _WIN32
    GTEST_SKIP() << NoLupdate;
#endif
    const test::ScratchFolder scratch("translations");
    const std::filesystem::path code = scratch.path() / "code";
    std::filesystem::create_directories(code);
    {
        QFile source(QString::fromStdString((code / "Probe.cpp").string()));
        ASSERT_TRUE(source.open(QIODevice::WriteOnly));
        source.write("#include <QCoreApplication>\n"
                     "void Probe() {\n"
                     "    QCoreApplication::translate(\"Probe\", \"A text nobody has translated\");\n"
                     "    QCoreApplication::translate(\"Probe\", \"Translated\");\n"
                     "    QCoreApplication::translate(\"Probe\", \"%n bands\", nullptr, 3);\n"
                     "}\n");
    }
    const QString tsFile = QString::fromStdString((scratch.path() / "probe_fr.ts").string());
    {
        QFile ts(tsFile);
        ASSERT_TRUE(ts.open(QIODevice::WriteOnly));
        ts.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"fr_FR\">\n"
                 "<context><name>Probe</name>\n"
                 "<message><source>Translated</source><translation>Traduit</translation></message>\n"
                 "<message numerus=\"yes\"><source>%n bands</source><translation>"
                 "<numerusform>%n anneau</numerusform><numerusform></numerusform></translation></message>\n"
                 "<message><source>Gone</source><translation type=\"obsolete\">Parti</translation></message>\n"
                 "</context>\n</TS>\n");
    }
    EXPECT_EQ(UntranslatedIn(tsFile), std::vector<std::string>{"Probe: %n bands"});
    ASSERT_NO_FATAL_FAILURE(RunLupdate(tsFile, {QString::fromStdString(code.string())}));
    EXPECT_EQ(UntranslatedIn(tsFile),
              (std::vector<std::string>{"Probe: %n bands", "Probe: A text nobody has translated"}));
}

// Each language of the program also names and describes it in the desktop's
// menu and in software centres.
TEST(TranslationFilesTest, DesktopEntryAndMetadataSpeakEveryLanguage)
{
    const QString entry = ReadText(QStringLiteral(VAROLIS_SOURCE_DIR "/packaging/varolis.desktop.in"));
    const QString metadata = ReadText(QStringLiteral(VAROLIS_SOURCE_DIR "/packaging/varolis.metainfo.xml.in"));
    const int paragraphs = static_cast<int>(metadata.count(QStringLiteral("<p>")));
    ASSERT_GT(paragraphs, 0);
    for (const QString& tsFile : ListOf(VAROLIS_TS_FILES)) {
        const QString language = LanguageOf(tsFile);
        SCOPED_TRACE(language.toStdString());
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
            const QRegularExpression line(QStringLiteral("^%1\\[%2\\]=\\S").arg(QString::fromLatin1(key), language),
                                          QRegularExpression::MultilineOption);
            EXPECT_TRUE(line.match(entry).hasMatch()) << key << '[' << language.toStdString() << "] is missing";
        }
        const QString lang = QStringLiteral("xml:lang=\"%1\"").arg(language);
        EXPECT_TRUE(metadata.contains(QStringLiteral("<summary ") + lang)) << "summary";
        EXPECT_EQ(metadata.count(QStringLiteral("<p ") + lang), paragraphs) << "description paragraphs";
        EXPECT_EQ(metadata.count(QStringLiteral("<caption ") + lang), metadata.count(QStringLiteral("<caption>")))
            << "screenshot captions";
    }
}

}  // namespace
}  // namespace varolis
