#include "about/AboutDlg.h"

#include "about/URLLink.h"
#include "platform/LayoutFont.h"
#include "platform/LinkColour.h"
#include "platform/ScreenPicture.h"
#include "platform/ShellOpen.h"

#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace varolis {
namespace {

// The labels show strings read from a file, which are text and nothing else:
// no markup is drawn, no picture loaded, and "&" stays an "&".
QLabel* PlaceLabel(QWidget* form, const char* name, QRect geometry, const QFont& font)
{
    auto* label = new QLabel(form);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Text over the banner, a fixed white picture, keeps the dark text of the
// standard light palette whatever the desktop's palette: a dark scheme's
// light text would vanish into the white.
void DrawOverBanner(QLabel* label)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(Qt::black));
    label->setPalette(colours);
}

QLabel* PlacePicture(QWidget* form, const char* name, QRect geometry, const QString& resource)
{
    auto* picture = new QLabel(form);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(geometry);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!resource.isEmpty()) {
        picture->setPixmap(PictureForScreen(resource, picture->devicePixelRatioF()));
    }
    return picture;
}

QPushButton* PlaceButton(QWidget* form, const char* name, QRect geometry, const QString& caption)
{
    auto* button = new QPushButton(caption, form);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

}  // namespace

TAbout::TAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("A Propos"));
    setFixedSize(410, 280);
    setFont(LayoutFont("MS Sans Serif", 11));

    // Back to front, in the order the controls are created.
    Image2 = PlacePicture(this, "Image2", {0, 0, 411, 77}, QStringLiteral(":/about/banner.png"));
    Image1 = PlacePicture(this, "Image1", {16, 16, 32, 32}, {});
    Label2 = PlaceLabel(this, "Label2", {80, 17, 326, 59}, LayoutFont("Haettenschweiler", 48, true));
    Label3 = PlaceLabel(this, "Label3", {80, 88, 326, 16}, LayoutFont("Arial", 13));
    Label1 = PlaceLabel(this, "Label1", {80, 1, 326, 24}, LayoutFont("Trebuchet MS", 19, true));
    DrawOverBanner(Label1);
    DrawOverBanner(Label2);
    Label4 = PlaceLabel(this, "Label4", {80, 104, 326, 16}, LayoutFont("Arial", 13));
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(80, 223, 326, 3);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Label5 = PlaceLabel(this, "Label5", {80, 120, 326, 15}, LayoutFont("Arial", 12));
    Label6 = PlaceLabel(this, "Label6", {80, 136, 326, 15}, LayoutFont("Arial", 12));
    Label8 = PlaceLabel(this, "Label8", {80, 152, 326, 15}, LayoutFont("Arial", 12));
    Label9 = PlaceLabel(this, "Label9", {80, 168, 326, 15}, LayoutFont("Arial", 12));

    URLLink1 = new TURLLink(this);
    URLLink1->setObjectName(QStringLiteral("URLLink1"));
    URLLink1->setTextFormat(Qt::PlainText);
    URLLink1->setGeometry(100, 230, 68, 15);
    const QFont linkFont = LayoutFont("Arial", 12);
    QFont linkFocusFont = linkFont;
    linkFocusFont.setUnderline(true);
    URLLink1->setFont(linkFont);
    URLLink1->SetFocusFont(linkFocusFont);
    ApplyLinkColour();
    URLLink1->setCursor(Qt::PointingHandCursor);
    // Reached with Tab after the buttons; Enter or Space opens it.
    URLLink1->setFocusPolicy(Qt::TabFocus);
    URLLink1->OnClick = [this](QObject*) { URLLink1Click(); };

    Label7 = PlaceLabel(this, "Label7", {80, 190, 326, 15}, font());
    Label10 = PlaceLabel(this, "Label10", {80, 205, 326, 15}, font());
    Image3 = PlacePicture(this, "Image3", {80, 230, 16, 16}, QStringLiteral(":/about/logo.png"));

    Button1 = PlaceButton(this, "Button1", {330, 250, 75, 25}, QStringLiteral("Ok"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TAbout::Button1Click);
    UpdateButton = PlaceButton(this, "UpdateButton", {80, 250, 155, 25}, QStringLiteral("Internet Update"));
    UpdateButton->hide();
    connect(UpdateButton, &QPushButton::clicked, this, &TAbout::UpdateButtonClick);
    setTabOrder(Button1, UpdateButton);
    setTabOrder(UpdateButton, URLLink1);

    FormCreate();
}

TAbout::~TAbout() = default;

void TAbout::FormCreate()
{
    updateOffered_ = false;
}

void TAbout::FormShow()
{
    UpdateButton->setVisible(updateOffered_);
}

void TAbout::Button1Click()
{
    close();
}

void TAbout::URLLink1Click()
{
    // As the shell's "open": a browser that does not come up is the desktop's to report.
    static_cast<void>(ShellOpen(QStringLiteral("http://") + URLLink1->text() + QStringLiteral("/")));
}

void TAbout::UpdateButtonClick()
{
    if (updateAction_) {
        updateAction_(this, path_);
    }
}

void TAbout::SetPath(const QString& path)
{
    path_ = path;
}

void TAbout::SetUpdateOffered(bool offered)
{
    updateOffered_ = offered;
}

void TAbout::SetUpdateAction(UpdateAction action)
{
    updateAction_ = std::move(action);
}

void TAbout::showEvent(QShowEvent* event)
{
    FormShow();
    // Each showing starts on "Ok", the first stop of the tab order.
    Button1->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void TAbout::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        ApplyLinkColour();
    }
    QDialog::changeEvent(event);
}

void TAbout::ApplyLinkColour()
{
    QPalette linkPalette = URLLink1->palette();
    linkPalette.setColor(QPalette::WindowText, LinkColourOn(palette()));
    URLLink1->setPalette(linkPalette);
}

void TAbout::keyPressEvent(QKeyEvent* event)
{
    // No button of the box cancels it: Escape leaves it open, the close box closes it.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace varolis
