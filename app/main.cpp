// The program's start: the translations for the user's language, the command
// line (help, version, a missing display; shown where the user typed it, see
// platform/CommandLineConsole.h), the mark of a running Varolis that its
// installer looks for, then the application object with
// the translations installed, its title, the main window Form1 placed on the
// screen (or, with "--find", the colour code finder alone, and with
// "--combine", the standard-parts window alone), and the message
// loop until that window closes. A program built with
// the update (VAROLIS_CAN_UPDATE) hands the About box the update dialog;
// without it the program does not link the update at all.
#include "InstallationSettings.h"
#include "app/ColourCodeDlg.h"
#include "app/CommandLine.h"
#include "app/ProgramIcon.h"
#include "app/StandardPartsDlg.h"
#include "app/Startup.h"
#include "app/Translations.h"
#include "app/Unit1.h"
#include "app/WindowPlacement.h"
#include "platform/CommandLineConsole.h"
#include "platform/ProgramArguments.h"
#include "platform/RunningMark.h"

#ifdef VAROLIS_UPDATE_BUILT_IN
#include "update/InternetUpdateDlg.h"
#endif

#include <QApplication>
#include <QLocale>

#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments = varolis::ProgramArguments(argc, argv);
    std::vector<const char*> argumentTexts;
    for (const std::string& argument : arguments) {
        argumentTexts.push_back(argument.c_str());
    }
    varolis::ProgramTranslations translations(QLocale::system().uiLanguages());
    const auto translate = [&translations](const char* context, const char* text) {
        return translations.Translate(context, text).toStdString();
    };
    {
        varolis::CommandLineConsole console("Varolis");
        if (const auto status = varolis::HandleCommandLine(argumentTexts, varolis::ProcessDisplayEnvironment(),
                                                           console.Output(), console.Errors(), translate)) {
            return *status;
        }
    }
    const varolis::RunningMark runningMark(varolis::installation::ApplicationId);
    // The program takes no arguments: Qt sees the program name only.
    int programNameOnly = 1;
    QApplication application(programNameOnly, argv);
    translations.Install();
    varolis::SetUpApplication();
    if (const std::optional<std::string> value = varolis::FinderValue(argumentTexts)) {
        varolis::TFormColourCode finder;
        finder.setWindowIcon(varolis::ProgramIcon());
        finder.SetValueText(QString::fromUtf8(*value));
        QObject::connect(&finder, &QDialog::finished, &application, &QCoreApplication::quit);
        varolis::KeepOnScreen(finder);
        finder.show();
        return QApplication::exec();
    }
    if (const std::optional<std::string> value = varolis::CombinationValue(argumentTexts)) {
        varolis::TFormStandardParts parts;
        parts.setWindowIcon(varolis::ProgramIcon());
        parts.ShowTarget(QString::fromUtf8(*value));
        QObject::connect(&parts, &QDialog::finished, &application, &QCoreApplication::quit);
        varolis::KeepOnScreen(parts);
        parts.show();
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
