// varolis-render: draws one of the program's windows into a PNG file, without
// a display, for the README's pictures and for reviewing a layout.
//   QT_QPA_PLATFORM=offscreen varolis-render WINDOW OUTPUT.png
// WINDOW is one of the names of the table below.
#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "app/ColourCodeDlg.h"
#include "app/StandardPartsDlg.h"
#include "app/Unit1.h"
#include "update/InternetUpdateDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidgetItem>

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace varolis {
namespace {

struct RenderedWindow {
    std::string_view name;
    std::function<std::unique_ptr<QWidget>()> create;  // the window, ready to be shown
};

// The update dialog part-way through a download, with its sequence switched off.
std::unique_ptr<QWidget> UpdateDialogDownloading()
{
    auto dialog = std::make_unique<TFormInternetUpdate>();
    dialog->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    const std::array<std::pair<const char*, TFormInternetUpdate::StatusIcon>, 5> lines{{
        {"Contact update server", TFormInternetUpdate::Done},
        {"Update version : Varolis 1.0.0.3 (17/12/2026)", TFormInternetUpdate::Done},
        {"Current version : Varolis ?.?.?.?", TFormInternetUpdate::Failed},
        {"Update Varolis  to 1.0.0.3 (17/12/2026) ?", TFormInternetUpdate::Done},
        {"Download : 62% (30,5 Ko/49,2 Ko)", TFormInternetUpdate::UnderWay},
    }};
    for (const auto& [text, icon] : lines) {
        TFormInternetUpdate::SetIcon(dialog->AddStep(QString::fromUtf8(text)), icon);
    }
    return dialog;
}

// The About box describing our own program. The dialog is shown before
// OpenDlg fills it, so that it is refreshed in place rather than run modally.
std::unique_ptr<QWidget> AboutBox()
{
    auto dialog = std::make_unique<TAbout>();
    auto* component = new TAPropos(dialog.get());  // a window owns it; it goes with the dialog
    About = dialog.get();
    QObject::connect(dialog.get(), &QObject::destroyed, [] { About = nullptr; });
    component->SetFilename(QStringLiteral(VAROLIS_PROGRAM_PATH));
    dialog->show();
    component->OpenDlg();
    return dialog;
}

// The main window as a keyboard user leaves it: 4,7 kΩ ±10% chosen with
// digits, Tab and Space, then the focus moved down the multiplier column to
// "x 1k", away from the selected "x 100".
std::unique_ptr<QWidget> MainWindowFromTheKeyboard()
{
    auto form = std::make_unique<TForm1>();
    const std::array<QKeyCombination, 10> keys{
        Qt::Key_4,    Qt::Key_Tab,   Qt::Key_7,
        Qt::Key_Tab,  Qt::Key_2,     Qt::Key_Tab,
        Qt::Key_Down, Qt::Key_Space, Qt::SHIFT | Qt::Key_Tab,
        Qt::Key_Down,
    };
    for (const QKeyCombination key : keys) {
        QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
        QApplication::sendEvent(form->focusWidget(), &press);
    }
    return form;
}

// The colour code finder with a value between standard values typed in.
std::unique_ptr<QWidget> FinderWithValue()
{
    auto dialog = std::make_unique<TFormColourCode>();
    dialog->SetValueText(QStringLiteral("4k8"));
    return dialog;
}

// The standard-parts window once its search has answered: 5 kΩ in E12 from
// up to two parts, or (with `divider`) 12 V to 3,3 V in E24 with one part a leg.
std::unique_ptr<QWidget> StandardParts(bool divider)
{
    auto window = std::make_unique<TFormStandardParts>();
    QEventLoop answered;
    QObject::connect(window.get(), &TFormStandardParts::AnswersShown, &answered, &QEventLoop::quit);
    if (divider) {
        window->findChild<QTabWidget*>(QStringLiteral("PartsTabs"))->setCurrentIndex(1);
        for (const auto& [name, text] : {std::pair{"InputEdit", "12"}, std::pair{"OutputEdit", "3,3"},
                                         std::pair{"LimitLowestEdit", "10k"}, std::pair{"LimitHighestEdit", "100k"}}) {
            auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(name));
            edit->setText(QString::fromLatin1(text));
            emit edit->textEdited(edit->text());
        }
        auto* series = window->findChild<QComboBox*>(QStringLiteral("SeriesBox"));
        series->setCurrentIndex(series->findData(24));
    } else {
        window->ShowTarget(QStringLiteral("5k"));
    }
    answered.exec();
    return window;
}

const std::array<RenderedWindow, 7> Windows{{
    {"main", [] { return std::make_unique<TForm1>(); }},
    {"main-keyboard", MainWindowFromTheKeyboard},
    {"finder", FinderWithValue},
    {"standard-parts", [] { return StandardParts(false); }},
    {"divider", [] { return StandardParts(true); }},
    {"update", UpdateDialogDownloading},
    {"about", AboutBox},
}};

int Render(std::string_view name, const QString& output)
{
    for (const RenderedWindow& window : Windows) {
        if (window.name != name) {
            continue;
        }
        const std::unique_ptr<QWidget> widget = window.create();
        widget->show();
        QApplication::processEvents();
        if (!widget->grab().save(output, "PNG")) {
            std::fprintf(stderr, "varolis-render: cannot write %s\n", qPrintable(output));
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "varolis-render: no window named \"%.*s\"; windows:", static_cast<int>(name.size()),
                 name.data());
    for (const RenderedWindow& window : Windows) {
        std::fprintf(stderr, " %.*s", static_cast<int>(window.name.size()), window.name.data());
    }
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace
}  // namespace varolis

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: varolis-render WINDOW OUTPUT.png\n");
        return 2;
    }
    QApplication application(argc, argv);
    return varolis::Render(argv[1], QString::fromLocal8Bit(argv[2]));
}
