// The system's own texts stay as they are in every language: the main window,
// the About box and the update dialog show the same texts under LANGUAGE=fr or
// LANGUAGE=de (ctest runs this once per language) as without translations,
// while the texts we added around them do change.
#include "about/AboutDlg.h"
#include "app/Translations.h"
#include "app/Unit1.h"
#include "update/InternetUpdateDlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace varolis {
namespace {

// Every text a window shows: its title, its panels' captions, its labels' and
// buttons' texts, its lists' headers and lines, by object.
QStringList ShownTexts(const QWidget& window)
{
    QStringList texts{window.objectName() + QStringLiteral(" title: ") + window.windowTitle()};
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName() + QStringLiteral(": ");
        if (const QVariant caption = control->property("caption"); caption.isValid()) {
            texts << name + caption.toString();
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            texts << name + label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            texts << name + button->text();
        } else if (const auto* list = qobject_cast<const QTreeWidget*>(control)) {
            texts << name + list->headerItem()->text(0);
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                texts << name + list->topLevelItem(i)->text(0);
            }
        }
    }
    return texts;
}

QStringList ActionTexts(const QWidget& window)
{
    QStringList texts;
    for (const QAction* action : window.actions()) {
        texts << action->text();
    }
    return texts;
}

class SystemTextsTest : public testing::Test {
protected:
    // A Window made without translations, then one made in the language of
    // LANGUAGE (chosen as the program chooses it, and kept to the end of the
    // test): both show the same texts, `expected` among them.
    template <typename Window>
    std::pair<std::unique_ptr<Window>, std::unique_ptr<Window>>
    EnglishAndTranslated(std::initializer_list<const char*> expected)
    {
        auto english = std::make_unique<Window>();
        translations = std::make_unique<ProgramTranslations>(QLocale::system().uiLanguages());
        EXPECT_FALSE(translations->Language().isEmpty());
        EXPECT_EQ(translations->Language(), qEnvironmentVariable("LANGUAGE"));
        translations->Install();
        auto translated = std::make_unique<Window>();
        const QStringList texts = ShownTexts(*translated);
        EXPECT_EQ(texts, ShownTexts(*english));
        for (const char* text : expected) {
            EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
        }
        return {std::move(english), std::move(translated)};
    }

    std::unique_ptr<ProgramTranslations> translations;
};

TEST_F(SystemTextsTest, MainWindowShowsItsOwnTextsWhileItsMenuIsTranslated)
{
    const auto [english, translated] =
        EnglishAndTranslated<TForm1>({"Form1 title: Varolis", "Label7: About ", "Panel31: Or", "Panel32: Ag",
                                      "Panel38: 10 W \u00B15%", "Panel27: x 1M"});
    // Our own words around them do follow the language.
    ASSERT_EQ(ActionTexts(*translated).size(), ActionTexts(*english).size());
    EXPECT_NE(ActionTexts(*translated), ActionTexts(*english));
}

TEST_F(SystemTextsTest, AboutBoxShowsItsOwnTexts)
{
    EnglishAndTranslated<TAbout>({"About title: A Propos", "UpdateButton: Internet Update"});
}

TEST_F(SystemTextsTest, UpdateDialogShowsItsOwnTexts)
{
    EnglishAndTranslated<TFormInternetUpdate>(
        {"FormInternetUpdate title: Tervane Internet update", "ListView1: Description", "Button1: Cancel"});
}

}  // namespace
}  // namespace varolis
