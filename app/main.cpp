// The program's start: the translations for the user's language, the command
// line (help, version, a missing display), then the application object with
// the translations installed, its title, the main window Form1 placed on the
// screen (or, with "--find", the colour code finder alone), and the message
// loop until that window closes. A program built with
// the update (VAROLIS_CAN_UPDATE) hands the About box the update dialog;
// without it the program does not link the update at all.
#include "app/ColourCodeDlg.h"
#include "app/CommandLine.h"
#include "app/ProgramIcon.h"
#include "app/Startup.h"
#include "app/Translations.h"
#include "app/Unit1.h"
#include "app/WindowPlacement.h"

#ifdef VAROLIS_UPDATE_BUILT_IN
#include "update/InternetUpdateDlg.h"
#endif

#include <QApplication>
#include <QLocale>

#include <iostream>
#include <optional>
#include <string>

int main(int argc, char** argv)
{
    varolis::ProgramTranslations translations(QLocale::system().uiLanguages());
    const auto translate = [&translations](const char* context, const char* text) {
        return translations.Translate(context, text).toStdString();
    };
    if (const auto status =
            varolis::HandleCommandLine({argv, static_cast<std::size_t>(argc)}, varolis::ProcessDisplayEnvironment(),
                                       std::cout, std::cerr, translate)) {
        return *status;
    }
    // The program takes no arguments: Qt sees the program name only.
    int programNameOnly = 1;
    QApplication application(programNameOnly, argv);
    translations.Install();
    varolis::SetUpApplication();
    if (const std::optional<std::string> value = varolis::FinderValue({argv, static_cast<std::size_t>(argc)})) {
        varolis::TFormColourCode finder;
        finder.setWindowIcon(varolis::ProgramIcon());
        finder.SetValueText(QString::fromLocal8Bit(*value));
        QObject::connect(&finder, &QDialog::finished, &application, &QCoreApplication::quit);
        varolis::KeepOnScreen(finder);
        finder.show();
        return QApplication::exec();
    }
#ifdef VAROLIS_UPDATE_BUILT_IN
    varolis::TForm1 form1(varolis::DesktopLocale(), nullptr, &varolis::ShowInternetUpdate);
#else
    varolis::TForm1 form1;
#endif
    varolis::KeepOnScreen(form1);
    form1.show();
    return QApplication::exec();
}
