/*
 * Builds the colour code finder window and keeps it in step with a FinderState. Every user action
 * passes its input to State through a Choose, Type or Write call, then calls Draw. Draw takes a
 * fresh View from DescribeFinder(State) and redraws the field, the lists, the answer, the series
 * buttons and the main-window row from it. List changes made while drawing are muffled, and the
 * field and code lists react only to user signals, so drawing never feeds back into State. The
 * constructor sizes the window once, from its widest content, then resets State.
 * OnShowInMainWindow and OnMakeFromParts, when set, receive the results.
 */
#include "app/ColourCodeDlg.h"

#include "app/FinderWords.h"
#include "app/ResistorDrawing.h"
#include "app/SelectionWords.h"
#include "platform/ColourValue.h"
#include "platform/SpokenText.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <initializer_list>
#include <span>

namespace varolis {
namespace {

// --- Layout -----------------------------------------------------------------

// The answer column is as wide as the drawing.
constexpr int AnswerWidth = 309;
// The pixel size of the bold value line's font.
constexpr int ValuePixelHeight = 20;
constexpr int Margin = 6;
constexpr int Spacing = 4;
constexpr int ColumnSpacing = 8;

// The colour lists of the code: object name, caption and the name a screen reader speaks.
struct CodeBoxLayout {
    const char* objectName;
    const char* caption;
    const char* spokenName;
};
// In the order of CodeBoxes, so the entry at MultiplierPlace describes the multiplier list.
// QT_TRANSLATE_NOOP marks the strings in this class's context so the tr() calls in the constructor
// translate them.
constexpr std::array<CodeBoxLayout, CodePlaces> CodeBoxLayouts{{
    {"Band1Box", QT_TRANSLATE_NOOP("varolis::TFormColourCode", "&First digit:"),
     QT_TRANSLATE_NOOP("varolis::TFormColourCode", "First digit")},
    {"Band2Box", QT_TRANSLATE_NOOP("varolis::TFormColourCode", "&Second digit:"),
     QT_TRANSLATE_NOOP("varolis::TFormColourCode", "Second digit")},
    {"Band3Box", QT_TRANSLATE_NOOP("varolis::TFormColourCode", "T&hird digit:"),
     QT_TRANSLATE_NOOP("varolis::TFormColourCode", "Third digit")},
    {"MultiplierBox", QT_TRANSLATE_NOOP("varolis::TFormColourCode", "&Multiplier:"),
     QT_TRANSLATE_NOOP("varolis::TFormColourCode", "Multiplier")},
}};

// Laid out two to a row at (i / 2, i % 2): E24 below and above on the first row, E96 on the
// second.
constexpr std::array<const char*, NearestPlaces> NearestButtonNames{"E24BelowButton", "E24AboveButton",
                                                                    "E96BelowButton", "E96AboveButton"};
// The index is the marking kind's value, which DrawAnswer uses to pick the button.
constexpr std::array<const char*, 4> MarkingButtonNames{"ThreeDigitMarkingButton", "FourDigitMarkingButton",
                                                        "Eia96MarkingButton", "LetterMarkingButton"};

// --- Drawing ------------------------------------------------------------------

// Shows the text on one line, cut with "…" where it is wider than the label;
// the tool tip then holds the whole.
void ShowElided(QLabel* label, const QString& text)
{
    // Elides to the label's current width. The tool tip is cleared when the whole text fits, so a
    // stale one never lingers.
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

// Tells a screen reader that the widget's name or description changed.
void Announce(QWidget* widget, QAccessible::Event change)
{
    QAccessibleEvent event(widget, change);
    QAccessible::updateAccessibility(&event);
}

// A small square of the band's colour, for the colour lists.
QIcon Swatch(BandColour c)
{
    // None has no paint and falls back to 0, black in 0x00BBGGRR.
    QPixmap square(12, 12);
    square.fill(FromColourValue(BandColourValue(c).value_or(0)));
    return QIcon(square);
}

// A label of that many lines, its sentences wrapped at blanks only; it takes
// the width its row leaves it, its text never widens the window.
QLabel* WrappingLabel(const char* name, int lines, QWidget* owner)
{
    auto* label = new QLabel(owner);
    label->setObjectName(QString::fromLatin1(name));
    // An ignored horizontal policy keeps the text's width out of the layout. The fixed height of
    // lines × line spacing means text longer than that many lines is cut, not grown into.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFixedHeight(lines * label->fontMetrics().lineSpacing());
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void KeepPlaceWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    // Hidden widgets keep their space, so showing or hiding one does not move the rest of the
    // window.
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// Makes the list's current item the one of that data (none: -1), quietly.
void SetCurrentData(QComboBox* box, std::optional<int> data)
{
    // Blocking signals keeps Draw's own list updates from calling the Change handlers and writing
    // back into State. findData gives -1 for a missing value, which leaves the list blank.
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(data ? box->findData(*data) : -1);
}

QComboBox* ListBox(const char* name, const QString& spokenName, QWidget* owner)
{
    auto* box = new QComboBox(owner);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(spokenName);
    return box;
}

}  // namespace

// A window of its own with a fixed frame like the About box's: the title bar
// offers the system menu and close, nothing else.
TFormColourCode::TFormColourCode(const LocaleFormat& locale, QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // colourNames is filled in ColourTable order, so a BandColour's value indexes its name.
    setObjectName(QStringLiteral("FormColourCode"));
    setWindowTitle(tr("Colour code finder"));
    Settings.locale = locale;
    for (std::size_t c = 0; c < ColourTable.size(); ++c) {
        Settings.colourNames.push_back(SelectionWords::ColourName(static_cast<BandColour>(c)).toStdString());
    }

    // Made in the order Tab takes them.
    ValueEdit = new QLineEdit(this);
    ValueEdit->setObjectName(QStringLiteral("ValueEdit"));
    ValueEdit->setPlaceholderText(tr("4k7, 4.7 kΩ, 470R …"));
    ValueEdit->setAccessibleName(tr("Value"));
    // Under the field, in one place: its readings, or why it has none.
    FieldNotes = new QStackedWidget(this);
    FieldNotes->setObjectName(QStringLiteral("FieldNotes"));
    auto* readings = new QWidget(FieldNotes);
    auto* readingsRow = new QHBoxLayout(readings);
    readingsRow->setContentsMargins(0, 0, 0, 0);
    ReadingsLabel = new QLabel(tr("Reads as:"), readings);
    ReadingsLabel->setObjectName(QStringLiteral("ReadingsLabel"));
    readingsRow->addWidget(ReadingsLabel);
    auto* readingGroup = new QButtonGroup(this);
    // The button group makes the buttons exclusive. clicked fires only for the user, not for
    // DrawField's setChecked, so drawing does not choose a reading.
    for (std::size_t i = 0; i < ReadingButtons.size(); ++i) {
        auto* button = new QRadioButton(readings);
        button->setObjectName(QStringLiteral("Reading%1Button").arg(i + 1));
        readingGroup->addButton(button, static_cast<int>(i));
        connect(button, &QRadioButton::clicked, this, [this, i] { ReadingButtonClick(i); });
        readingsRow->addWidget(button);
        ReadingButtons[i] = button;
    }
    readingsRow->addStretch();
    readingsRow->setAlignment(Qt::AlignTop);
    ValueErrorLabel = WrappingLabel("ValueErrorLabel", 2, FieldNotes);
    FieldNotes->addWidget(readings);
    FieldNotes->addWidget(ValueErrorLabel);
    // As tall as the taller page, so switching pages never changes the window's height.
    FieldNotes->setFixedHeight(std::max(ValueErrorLabel->height(), ReadingButtons[0]->sizeHint().height()));
    KeepPlaceWhenHidden(FieldNotes);
    BandCountBox = ListBox("BandCountBox", tr("Bands"), this);
    // Each item carries its band count as data, which BandCountBoxChange reads back.
    for (int count = FinderState::FewestBands; count <= FinderState::MostBands; ++count) {
        BandCountBox->addItem(tr("%1 bands").arg(count), count);
    }
    // The digit and multiplier colours; the first band is never black.
    for (std::size_t i = 0; i < CodeBoxes.size(); ++i) {
        QComboBox* box = ListBox(CodeBoxLayouts[i].objectName, tr(CodeBoxLayouts[i].spokenName), this);
        const std::span<const BandColour> colours = i == MultiplierPlace ? MultiplierBands() : DigitBands();
        for (const BandColour c : colours) {
            if (i > 0 || c != BandColour::Black) {
                box->addItem(Swatch(c), SelectionWords::ColourName(c), static_cast<int>(c));
            }
        }
        // activated fires only on a user's choice, so SetCurrentData in DrawChoices never reaches
        // CodeBoxChange.
        connect(box, &QComboBox::activated, this, [this, i] { CodeBoxChange(i); });
        CodeBoxes[i] = box;
    }
    // Filled by DrawChoices, because its colours depend on the band count.
    ToleranceBox = ListBox("ToleranceBox", tr("Tolerance"), this);
    CoefficientBox = ListBox("CoefficientBox", tr("Coefficient"), this);
    for (const BandColour c : CoefficientBands()) {
        CoefficientBox->addItem(tr("%1 %2 ppm/K").arg(SelectionWords::ColourName(c)).arg(*PpmPerKelvinOf(c)),
                                static_cast<int>(c));
    }
    // Their texts and tool tips come from DrawAnswer, which also hides the ones the view does not
    // offer.
    for (std::size_t i = 0; i < MarkingButtons.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(MarkingButtonNames[i]));
        connect(button, &QToolButton::clicked, this, [this, i] { MarkingButtonClick(i); });
        MarkingButtons[i] = button;
    }
    Drawing = new TResistorDrawing(this);
    Drawing->setObjectName(QStringLiteral("Drawing"));
    ValueLabel = new QLabel(this);
    ValueLabel->setObjectName(QStringLiteral("ValueLabel"));
    QFont valueFont = ValueLabel->font();
    valueFont.setPixelSize(ValuePixelHeight);
    valueFont.setBold(true);
    ValueLabel->setFont(valueFont);
    // Fixed at the answer width and one line, so long values are elided, not wrapped.
    ValueLabel->setFixedSize(AnswerWidth, ValueLabel->fontMetrics().lineSpacing());
    ValueLabel->setAlignment(Qt::AlignCenter);
    ValueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    RangeLabel = new QLabel(this);
    RangeLabel->setObjectName(QStringLiteral("RangeLabel"));
    RangeLabel->setFixedWidth(AnswerWidth);
    RangeLabel->setAlignment(Qt::AlignCenter);
    RangeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ColoursLabel = WrappingLabel("ColoursLabel", 3, this);
    ColoursLabel->setFixedWidth(AnswerWidth);
    ColoursLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SeriesLabel = new QLabel(this);
    SeriesLabel->setObjectName(QStringLiteral("SeriesLabel"));
    SeriesLabel->setFixedWidth(AnswerWidth);
    for (std::size_t i = 0; i < NearestButtons.size(); ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(NearestButtonNames[i]));
        // Without auto-default, focusing one of these does not make it the dialog's default
        // button, so Enter in the field reaches ValueEditReturn.
        button->setAutoDefault(false);
        KeepPlaceWhenHidden(button);  // the window does not jump as the user types
        connect(button, &QPushButton::clicked, this, [this, i] { NearestButtonClick(i); });
        NearestButtons[i] = button;
    }
    MakeFromPartsButton = new QPushButton(tr("Make it from standard parts…"), this);
    MakeFromPartsButton->setObjectName(QStringLiteral("MakeFromPartsButton"));
    MakeFromPartsButton->setAutoDefault(false);
    KeepPlaceWhenHidden(MakeFromPartsButton);
    ReversedLabel = WrappingLabel("ReversedLabel", 2, this);
    ShowInMainWindowButton = new QPushButton(tr("Show in main window"), this);
    ShowInMainWindowButton->setObjectName(QStringLiteral("ShowInMainWindowButton"));
    ShowInMainWindowButton->setAutoDefault(false);
    MainWindowLabel = WrappingLabel("MainWindowLabel", 2, this);
    // Beside the main window or alone, the window keeps its size.
    KeepPlaceWhenHidden(ShowInMainWindowButton);
    KeepPlaceWhenHidden(MainWindowLabel);
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setAutoDefault(false);

    // The value across the top, its readings (or why it has none) under it;
    // the choices on the left, the answer on the right; which end of the
    // bands is first across the width; the buttons at the foot.
    auto* valueRow = new QFormLayout;
    valueRow->addRow(tr("&Value:"), ValueEdit);
    Choices = new QFormLayout;
    Choices->addRow(tr("&Bands:"), BandCountBox);
    for (std::size_t i = 0; i < CodeBoxes.size(); ++i) {
        Choices->addRow(tr(CodeBoxLayouts[i].caption), CodeBoxes[i]);
    }
    Choices->addRow(tr("&Tolerance:"), ToleranceBox);
    Choices->addRow(tr("C&oefficient:"), CoefficientBox);
    // The markings across the whole column, their caption first: they may be
    // wider than the lists.
    auto* markings = new QHBoxLayout;
    markings->setSpacing(2);
    markings->addWidget(new QLabel(tr("Markings:"), this));
    markings->addSpacing(Spacing);
    for (QToolButton* button : MarkingButtons) {
        markings->addWidget(button);
    }
    markings->addStretch();
    Choices->addRow(markings);
    Choices->addRow(MakeFromPartsButton);
    // Tab order otherwise follows creation, which would put the nearest buttons first. This places
    // the button straight after the markings above it in the same column.
    setTabOrder(MarkingButtons.back(), MakeFromPartsButton);
    auto* nearest = new QGridLayout;
    nearest->setSpacing(Spacing);
    for (std::size_t i = 0; i < NearestButtons.size(); ++i) {
        // Two per row, E24 then E96.
        nearest->addWidget(NearestButtons[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    auto* answer = new QVBoxLayout;
    answer->setSpacing(Spacing);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{Drawing, ValueLabel, RangeLabel, ColoursLabel, SeriesLabel}) {
        answer->addWidget(widget);
    }
    answer->addLayout(nearest);
    answer->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(Choices);
    columns->addSpacing(ColumnSpacing);
    columns->addLayout(answer);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ShowInMainWindowButton, 0, Qt::AlignTop);
    buttons->addWidget(MainWindowLabel, 1);
    buttons->addStretch();
    buttons->addWidget(CloseButton, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(Spacing);
    valueRow->setVerticalSpacing(Spacing);
    Choices->setVerticalSpacing(Spacing);
    layout->addLayout(valueRow);
    layout->addWidget(FieldNotes);
    layout->addLayout(columns);
    layout->addWidget(ReversedLabel);
    layout->addLayout(buttons);

    // textEdited, unlike textChanged, is not emitted for DrawField's setText, so redrawing the
    // field does not type the text again.
    connect(ValueEdit, &QLineEdit::textEdited, this, [this] { ValueEditChange(); });
    connect(ValueEdit, &QLineEdit::returnPressed, this, [this] { ValueEditReturn(); });
    // These lists use currentIndexChanged, and DrawChoices sets them under SetCurrentData's
    // blocker, so only user changes arrive here.
    connect(BandCountBox, &QComboBox::currentIndexChanged, this, [this] { BandCountBoxChange(); });
    connect(ToleranceBox, &QComboBox::currentIndexChanged, this, [this] { ToleranceBoxChange(); });
    connect(CoefficientBox, &QComboBox::currentIndexChanged, this, [this] { CoefficientBoxChange(); });
    connect(ShowInMainWindowButton, &QPushButton::clicked, this, [this] { ShowInMainWindowButtonClick(); });
    connect(MakeFromPartsButton, &QPushButton::clicked, this, [this] { MakeFromPartsButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    // One size for every band count and text: the one that 6 bands, the
    // widest lists, two readings and the longest markings need; a third
    // reading, rare, takes what is left.
    State.bandCount = FinderState::MostBands;
    // Fills every part with long content, so the size hints taken below cover the widest case.
    State.Type("4K75F", Settings);
    Draw();
    const QString sample = ReadingText({4'990, ReadAs::Eia96, {}, {}, {}}, 1, Settings.locale);
    // Both visible reading buttons get the same sample. The third is left empty, so it adds no
    // width.
    for (QRadioButton* button : {ReadingButtons[0], ReadingButtons[1]}) {
        button->setText(sample);
    }
    ReadingButtons[2]->setText(QString());
    // The longest markings of each kind: three and four digits, an EIA-96
    // code, a letter code of four digits and its tolerance.
    constexpr std::array<const char*, 4> LongestMarkings{"888", "8888", "88X", "8K888F"};
    for (std::size_t i = 0; i < MarkingButtons.size(); ++i) {
        MarkingButtons[i]->setText(QString::fromLatin1(LongestMarkings[i]));
        MarkingButtons[i]->show();
    }
    // The widest size hint of all the lists, with ToleranceBox already holding the many-band
    // tolerances. Every list takes this width, so they line up and refilling ToleranceBox never
    // resizes anything.
    const int listWidth =
        std::ranges::max(findChildren<QComboBox*>(), {}, [](const QComboBox* box) { return box->sizeHint().width(); })
            ->sizeHint()
            .width();
    for (QComboBox* box : findChildren<QComboBox*>()) {
        box->setFixedWidth(listWidth);
    }
    // The window's size is fixed from this sample layout and does not change afterwards.
    setFixedSize(sizeHint());
    layout->activate();  // places the value line before the window is first shown

    // Drops the sample so the window opens empty. The sizes fixed above stay.
    State = FinderState{};
    Draw();
}

void TFormColourCode::ShowMainWindowBands(const ResistorBands& bands)
{
    State.ShowMainWindowBands(bands, Settings);
    Draw();
    // Selecting the whole text lets the next keystroke replace it.
    ValueEdit->selectAll();
    ValueEdit->setFocus();
}

void TFormColourCode::SetValueText(const QString& text)
{
    State.Type(text.toStdString(), Settings);
    Draw();
    ValueEdit->selectAll();
    ValueEdit->setFocus();
}

QRect TFormColourCode::ValueLineGeometry() const
{
    // The value label's top-left mapped into window coordinates, with its size. It relies on the
    // layout already being placed, which the constructor ensures.
    return QRect(ValueLabel->mapTo(this, QPoint(0, 0)), ValueLabel->size());
}

void TFormColourCode::showEvent(QShowEvent* event)
{
    // A window of its own: the main window may come in front of it.
    if (QWindow* window = windowHandle()) {
        // Clearing the transient parent frees the window from being held in front of its owner.
        window->setTransientParent(nullptr);
    }
    // Redrawn on every show, so the window matches State when it reappears.
    Draw();
    QDialog::showEvent(event);
}

// --- Events -------------------------------------------------------------------

void TFormColourCode::ValueEditChange()
{
    State.Type(ValueEdit->text().toStdString(), Settings);
    Draw();
}

void TFormColourCode::ReadingButtonClick(std::size_t index)
{
    State.ChooseReading(index);
    Draw();
}

void TFormColourCode::ValueEditReturn()
{
    // When the value has main-window bands and a receiver is set, Enter shows them there.
    // Otherwise it writes the chosen value into the field.
    if (View.mainWindowBands && OnShowInMainWindow) {
        ShowInMainWindowButtonClick();
        return;
    }
    State.WriteChosenValue(Settings);
    Draw();
    ValueEdit->selectAll();
}

void TFormColourCode::BandCountBoxChange()
{
    State.ChooseBandCount(BandCountBox->currentData().toInt());
    Draw();
}

void TFormColourCode::ToleranceBoxChange()
{
    State.ChooseTolerance(static_cast<BandColour>(ToleranceBox->currentData().toInt()));
    Draw();
}

void TFormColourCode::CoefficientBoxChange()
{
    State.ChooseCoefficient(static_cast<BandColour>(CoefficientBox->currentData().toInt()));
    Draw();
}

void TFormColourCode::CodeBoxChange(std::size_t place)
{
    // The code list's data is a BandColour value, cast back for State.
    State.ChooseBandColour(place, static_cast<BandColour>(CodeBoxes[place]->currentData().toInt()), Settings);
    Draw();
}

void TFormColourCode::ShowInMainWindowButtonClick()
{
    if (View.mainWindowBands && OnShowInMainWindow) {
        OnShowInMainWindow(*View.mainWindowBands);
    }
}

void TFormColourCode::NearestButtonClick(std::size_t index)
{
    // The button's value comes from the same View that drew it, so it matches the text shown.
    // Focus returns to the field for further typing.
    State.WriteValue(View.nearest[index], Settings);
    Draw();
    ValueEdit->setFocus();
}

void TFormColourCode::MakeFromPartsButtonClick()
{
    if (View.milliohms && OnMakeFromParts) {
        // Passes the value as text in the window's locale.
        OnMakeFromParts(ValueText(*View.milliohms, Settings.locale));
    }
}

void TFormColourCode::MarkingButtonClick(std::size_t index)
{
    // Copies the marking as shown on the button, set by DrawAnswer.
    QGuiApplication::clipboard()->setText(MarkingButtons[index]->text());
}

// --- Drawing the description ---------------------------------------------------

void TFormColourCode::Draw()
{
    // View is rebuilt first because every Draw step below reads it.
    View = DescribeFinder(State);
    DrawField(View);
    DrawChoices(View);
    DrawAnswer(View);
    DrawSeries(View);
    DrawMainWindow(View);
}

void TFormColourCode::DrawField(const FinderView& view)
{
    const QString text = QString::fromStdString(State.text);
    // Set only when it differs, because setText would move the cursor to the end while the user
    // types.
    if (ValueEdit->text() != text) {
        ValueEdit->setText(text);
    }
    const bool several = view.readings.size() > 1;
    for (std::size_t i = 0; i < ReadingButtons.size(); ++i) {
        QRadioButton* button = ReadingButtons[i];
        // Readings are offered only when there are several. A single reading needs no choice.
        const bool offered = several && i < view.readings.size();
        button->setVisible(offered);
        if (offered) {
            button->setText(ReadingText(view.readings[i], i, Settings.locale));
            button->setChecked(i == view.chosen);
        }
    }
    const QString error = KeepTogether(FieldRefusalText(view, Settings.locale));
    // Updated and announced only on a change, so a reader is not told the same refusal at every
    // keystroke. The description goes out even when the error clears, so the stale text is
    // dropped.
    if (error != ValueErrorLabel->text()) {
        ValueErrorLabel->setText(error);
        ValueEdit->setAccessibleDescription(error);  // read out with the field
        Announce(ValueEdit, QAccessible::DescriptionChanged);
        if (!error.isEmpty()) {
            AnnounceSpokenText(ValueErrorLabel, error);
        }
    }
    // Hidden when there is neither a choice nor an error. Its space stays, so the window does not
    // jump.
    FieldNotes->setCurrentWidget(several ? ReadingButtons[0]->parentWidget() : ValueErrorLabel);
    FieldNotes->setVisible(several || !error.isEmpty());
}

void TFormColourCode::DrawChoices(const FinderView& view)
{
    SetCurrentData(BandCountBox, view.bandCount);
    // The tolerances of the band count: its own list when the count changed.
    const std::span<const BandColour> tolerances = ToleranceBands(view.bandCount);
    // The list is kept when it already holds exactly the count's colours. Going from 4 to 5 bands
    // keeps the same ten. Going between 3 and 4 rebuilds it, since 3 bands offer None alone.
    const bool sameList = ToleranceBox->count() == static_cast<int>(tolerances.size()) &&
                          std::ranges::all_of(tolerances, [this](BandColour c) {
                              return ToleranceBox->findData(static_cast<int>(c)) >= 0;
                          });
    if (!sameList) {
        const QSignalBlocker quiet(ToleranceBox);
        ToleranceBox->clear();
        for (const BandColour c : tolerances) {
            ToleranceBox->addItem(SelectionWords::ColourName(c) + QLatin1Char(' ') +
                                      QString::fromStdString(ToleranceText(c, Settings.locale)),
                                  static_cast<int>(c));
        }
    }
    SetCurrentData(ToleranceBox, static_cast<int>(view.tolerance));
    // Shows State's coefficient even on fewer bands, where the list is disabled, so it is kept for
    // a later switch to 6.
    SetCurrentData(CoefficientBox, static_cast<int>(State.coefficient));
    CoefficientBox->setEnabled(view.coefficient.has_value());
    // The third digit list shows only when State counts three digits.
    Choices->setRowVisible(CodeBoxes[2], State.DigitCount() == 3);
    for (std::size_t i = 0; i < CodeBoxes.size(); ++i) {
        const std::optional<BandColour> colour = view.listColours[i];
        // A place without a colour shows a blank list.
        SetCurrentData(CodeBoxes[i], colour ? std::optional<int>(static_cast<int>(*colour)) : std::nullopt);
    }
}

void TFormColourCode::DrawAnswer(const FinderView& view)
{
    const LocaleFormat& locale = Settings.locale;
    ShowElided(ValueLabel, ValueLineText(view, locale));
    const QString spoken = SpokenValueLine(view, locale);
    // Compared before the new name is set. An empty line never counts as new.
    const bool newValue = !spoken.isEmpty() && spoken != ValueLabel->accessibleName();
    ValueLabel->setAccessibleName(spoken);
    Announce(ValueLabel, QAccessible::NameChanged);
    // Spoken only when there is a new value: without one the field's refusal
    // says why, and is not to be cut short.
    if (newValue) {
        AnnounceSpokenText(ValueLabel, spoken);
    }
    ShowElided(RangeLabel, RangeText(view, locale));
    // A refused code draws no bands, not a partial code.
    Drawing->SetBands(view.codeRefusal == CodeRefusal::None ? view.code : std::vector<BandColour>{});
    ColoursLabel->setText(KeepTogether(ColoursText(view, locale)));
    ReversedLabel->setText(view.ends ? KeepTogether(EndsText(*view.ends, locale)) : QString());

    // All markings are hidden first, so a kind the view no longer offers does not linger.
    for (QToolButton* button : MarkingButtons) {
        button->hide();
    }
    for (const auto& [kind, marking] : view.markings) {
        QToolButton* button = MarkingButtons[static_cast<std::size_t>(kind)];
        const QString text = QString::fromStdString(marking);
        button->setText(text);
        //: %1 is the kind of marking, %2 the marking itself
        button->setToolTip(tr("Copy the %1 %2").arg(MarkingKindName(kind), text));
        button->setAccessibleName(tr("%1 %2, copy").arg(MarkingKindName(kind), text));
        button->show();
    }
}

void TFormColourCode::DrawSeries(const FinderView& view)
{
    SeriesLabel->setText(KeepTogether(SeriesText(view)));
    for (std::size_t i = 0; i < NearestButtons.size(); ++i) {
        QPushButton* button = NearestButtons[i];
        // Nearest values are used only when series is 0. A value of 0 hides its button.
        const std::int64_t value = view.series == 0 ? view.nearest[i] : 0;
        button->setVisible(value != 0);
        if (value != 0) {
            const auto place = static_cast<NearestPlace>(i);
            button->setText(NearestText(place, value, Settings.locale));
            button->setAccessibleName(NearestSpokenName(place, value, Settings.locale));
        }
    }
    // Shown only with a receiver, series 0 and a positive value. KeepPlaceWhenHidden keeps its
    // space either way.
    MakeFromPartsButton->setVisible(static_cast<bool>(OnMakeFromParts) && view.series == 0 &&
                                    view.milliohms.value_or(0) > 0);
}

void TFormColourCode::DrawMainWindow(const FinderView& view)
{
    const bool mainWindow = static_cast<bool>(OnShowInMainWindow);
    // The row appears only when a receiver is set. The button is enabled only when the value has
    // main-window bands, and otherwise its tool tip gives the reason.
    ShowInMainWindowButton->setVisible(mainWindow);
    MainWindowLabel->setVisible(mainWindow);
    const QString why = KeepTogether(MainWindowText(view, Settings.locale));
    ShowInMainWindowButton->setEnabled(view.mainWindowBands.has_value());
    ShowInMainWindowButton->setToolTip(view.mainWindowBands ? tr("Sets the main window's four bands to this value.")
                                                            : why);
    MainWindowLabel->setText(why);
}

}  // namespace varolis
