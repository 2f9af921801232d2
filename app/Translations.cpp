#include "app/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

namespace varolis {
namespace {

// Where the build puts the compiled translations among the program's resources.
const QString OwnTranslations = QStringLiteral(":/i18n");

// The file names to try for a UI language, the most particular first:
// "de-CH" gives "de_CH" and "de".
QStringList LanguageNames(const QString& uiLanguage)
{
    QString name = uiLanguage;
    name.replace(u'-', u'_');
    QStringList names{name};
    if (const qsizetype cut = name.indexOf(u'_'); cut > 0) {
        names.append(name.left(cut));
    }
    return names;
}

bool IsEnglish(const QString& name)
{
    return name == u"en" || name.startsWith(u"en_") || name == u"C" || name == u"POSIX";
}

}  // namespace

ProgramTranslations::ProgramTranslations(const QStringList& uiLanguages)
{
    for (const QString& uiLanguage : uiLanguages) {
        for (const QString& name : LanguageNames(uiLanguage)) {
            if (IsEnglish(name)) {
                return;
            }
            // The exact file: QTranslator::load would fall back from "de_CH" to "de" by itself.
            const QString file = OwnTranslations + QStringLiteral("/varolis_") + name + QStringLiteral(".qm");
            auto own = std::make_unique<QTranslator>();
            if (!QFile::exists(file) || !own->load(file)) {
                continue;
            }
            language_ = name;
            own_ = std::move(own);
            // Qt's own, among the program's resources where the build put
            // them (Windows), else from the Qt installation.
            auto qt = std::make_unique<QTranslator>();
            const QString qtFile = QStringLiteral("qtbase_") + name;
            if (qt->load(qtFile, OwnTranslations) ||
                qt->load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                qt_ = std::move(qt);
            }
            return;
        }
    }
}

ProgramTranslations::~ProgramTranslations()
{
    if (installed_ && QCoreApplication::instance() != nullptr) {
        for (QTranslator* translator : {own_.get(), qt_.get()}) {
            if (translator != nullptr) {
                QCoreApplication::removeTranslator(translator);
            }
        }
    }
}

QString ProgramTranslations::Translate(const char* context, const char* sourceText) const
{
    if (own_ != nullptr) {
        if (QString text = own_->translate(context, sourceText); !text.isEmpty()) {
            return text;
        }
    }
    return QString::fromUtf8(sourceText);
}

void ProgramTranslations::Install()
{
    for (QTranslator* translator : {qt_.get(), own_.get()}) {
        if (translator != nullptr) {
            QCoreApplication::installTranslator(translator);
            installed_ = true;
        }
    }
}

}  // namespace varolis
