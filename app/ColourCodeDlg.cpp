#include "app/ColourCodeDlg.h"

#include "app/ESeries.h"
#include "app/MainWindowCode.h"
#include "app/MilliohmText.h"
#include "app/ResistorDrawing.h"
#include "app/ReversedReading.h"
#include "app/SelectionWords.h"
#include "platform/ColourValue.h"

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
#include <QStringList>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

namespace varolis {
namespace {

// --- Layout -----------------------------------------------------------------

constexpr int FirstBandCount = 3;
constexpr int LastBandCount = 6;
constexpr int OpeningBandCount = 4;
constexpr BandColour OpeningCoefficient = BandColour::Brown;  // 100 ppm/K, the usual one
// The result column is as wide as the drawing; the choices' fields as wide as
// the longest colour with its swatch.
constexpr int ResultWidth = 309;
constexpr int ChoiceWidth = 170;
constexpr int ValuePixelHeight = 20;

// The band boxes: object name, caption and the name a screen reader speaks.
struct CodeBoxLayout {
    const char* objectName;
    const char* caption;
    const char* spokenName;
};
constexpr std::array<CodeBoxLayout, 4> CodeBoxLayouts{{
    {"Band1Box", QT_TRANSLATE_NOOP("varolis::TFormColourCode", "&First digit:"),
     QT_TRANSLATE_NOOP("varolis::TFormColourCode", "First digit")},
    {"Band2Box", QT_TRANSLATE_NOOP("varolis::TFormColourCode", "&Second digit:"),
     QT_TRANSLATE_NOOP("varolis::TFormColourCode", "Second digit")},
    {"Band3Box", QT_TRANSLATE_NOOP("varolis::TFormColourCode", "T&hird digit:"),
     QT_TRANSLATE_NOOP("varolis::TFormColourCode", "Third digit")},
    {"MultiplierBox", QT_TRANSLATE_NOOP("varolis::TFormColourCode", "&Multiplier:"),
     QT_TRANSLATE_NOOP("varolis::TFormColourCode", "Multiplier")},
}};

// The nearest standard values offered for a value in no series: E24 below,
// E24 above, E96 below, E96 above.
struct NearestOffer {
    const char* objectName;
    int series;
    bool above;
};
constexpr std::array<NearestOffer, 4> NearestOffers{{
    {"E24BelowButton", 24, false},
    {"E24AboveButton", 24, true},
    {"E96BelowButton", 96, false},
    {"E96AboveButton", 96, true},
}};

constexpr std::int64_t MicroohmsPerMilliohm = 1000;

// --- Texts --------------------------------------------------------------------

QString Tr(const char* text)
{
    return TFormColourCode::tr(text);
}

// "4,7 kΩ": how the finder writes a value in its field and its buttons.
QString EntryText(std::int64_t milliohms, const LocaleFormat& locale)
{
    return QString::fromUtf8(ResistanceText(milliohms, locale));
}

// "±1%", "±0,05%": a tolerance in percent with the locale's decimal mark.
QString PercentText(double percent, const LocaleFormat& locale)
{
    QString number = QString::number(percent, 'g', 6);
    number.replace(QLatin1Char('.'), QString::fromUtf8(locale.decimalSeparator));
    return QStringLiteral("\u00B1") + number + QLatin1Char('%');
}

QString RefusalText(const MilliohmsReading& reading, const LocaleFormat& locale)
{
    switch (reading.refusal) {
    case MilliohmsRefusal::None:
        return {};
    case MilliohmsRefusal::Empty:
        return TFormColourCode::tr("Type a value, for example 4k7, 4.7 kΩ or 470R.");
    case MilliohmsRefusal::Negative:
        return TFormColourCode::tr("A resistance is never negative.");
    case MilliohmsRefusal::NotANumber:
        return TFormColourCode::tr("This is not a resistance: write it like 4700, 4.7k, 4k7, R47 or 4.7 kΩ.");
    case MilliohmsRefusal::NotAMultiplier:
        //: %1 is the letter the user typed
        return TFormColourCode::tr("“%1” is no multiplier: use R (ohms), k, M or G.")
            .arg(QChar::fromLatin1(reading.letter));
    case MilliohmsRefusal::TwoMultipliers:
        return TFormColourCode::tr("Use one multiplier letter only (R, k, M or G).");
    case MilliohmsRefusal::TwoDecimalMarks:
        return TFormColourCode::tr("Use one decimal mark only: 4.7k or 4k7, not both.");
    case MilliohmsRefusal::FinerThanMilliohm:
        if (reading.microohms) {
            //: %1 is a value such as 1,23456 Ω
            return TFormColourCode::tr("%1 is finer than a milliohm: no colour code gives it.")
                .arg(QString::fromUtf8(MicroohmsText(*reading.microohms, locale)));
        }
        return TFormColourCode::tr("Values go to the milliohm (0.001 Ω) and no finer.");
    case MilliohmsRefusal::TooLarge:
        return TFormColourCode::tr("This value is too large.");
    case MilliohmsRefusal::Ambiguous:
        //: %1 is the mark typed ("," or "."); %2 and %3 are the two values it may mean
        return TFormColourCode::tr("“%1” may group thousands (%2) or be the decimal mark (%3): "
                                   "write the value without it, or with the other mark.")
            .arg(QChar::fromLatin1(reading.letter))
            .arg(EntryText(reading.milliohms, locale), EntryText(reading.decimalReading, locale));
    case MilliohmsRefusal::NotATolerance:
        return TFormColourCode::tr("After ± write the tolerance in percent, like ±5%.");
    }
    return {};
}

QString CodeRefusalText(CodeRefusal refusal, const QString& value, int bandCount)
{
    switch (refusal) {
    case CodeRefusal::TooManyDigits:
        return TFormColourCode::tr("%1 has more significant digits than a %2-band code carries.")
            .arg(value)
            .arg(bandCount);
    case CodeRefusal::TooSmall:
        return TFormColourCode::tr("%1 is too small for a %2-band code: its smallest multiplier is pink (×0.001).")
            .arg(value)
            .arg(bandCount);
    case CodeRefusal::TooLarge:
        return TFormColourCode::tr("%1 is too large for a %2-band code: its largest multiplier is white (×10⁹).")
            .arg(value)
            .arg(bandCount);
    default:
        return TFormColourCode::tr("%1 has no %2-band code with these choices.").arg(value).arg(bandCount);
    }
}

QString MainWindowRefusalText(MainWindowRefusal refusal, const LocaleFormat& locale)
{
    switch (refusal) {
    case MainWindowRefusal::None:
        return {};
    case MainWindowRefusal::Tolerance:
        return TFormColourCode::tr("The main window's tolerances are gold (%1) and silver (%2).")
            .arg(QString::fromUtf8(ToleranceText(BandColour::Gold, locale)),
                 QString::fromUtf8(ToleranceText(BandColour::Silver, locale)));
    case MainWindowRefusal::Digits:
        return TFormColourCode::tr("The main window reads two significant digits.");
    case MainWindowRefusal::Range:
        return TFormColourCode::tr("The main window reads 10 Ω to 990 MΩ.");
    }
    return {};
}

// "4,7 kilohms, plus or minus 5 percent": the value as a screen reader says it.
QString SpokenValue(const ResistanceParts& parts, double tolerancePercent, const LocaleFormat& locale)
{
    static constexpr std::array<const char*, 4> Units{
        QT_TRANSLATE_NOOP("varolis::TFormColourCode", "ohms"),
        QT_TRANSLATE_NOOP("varolis::TFormColourCode", "kilohms"),
        QT_TRANSLATE_NOOP("varolis::TFormColourCode", "megohms"),
        QT_TRANSLATE_NOOP("varolis::TFormColourCode", "gigohms"),
    };
    QString percent = PercentText(tolerancePercent, locale).mid(1);
    percent.chop(1);
    //: %1 is the number, %2 the unit in words, %3 the tolerance in percent
    return TFormColourCode::tr("%1 %2, plus or minus %3 percent")
        .arg(QString::fromUtf8(parts.number), Tr(Units[std::min(parts.unit, Units.size() - 1)]), percent);
}

// What a marking of that kind is called, by MarkingKind.
constexpr std::array<const char*, 4> MarkingKindNames{
    QT_TRANSLATE_NOOP("varolis::TFormColourCode", "SMD 3-digit code"),
    QT_TRANSLATE_NOOP("varolis::TFormColourCode", "SMD 4-digit code"),
    QT_TRANSLATE_NOOP("varolis::TFormColourCode", "EIA-96 code"),
    QT_TRANSLATE_NOOP("varolis::TFormColourCode", "letter code"),
};
constexpr std::array<const char*, 4> MarkingButtonNames{"ThreeDigitMarkingButton", "FourDigitMarkingButton",
                                                        "Eia96MarkingButton", "LetterMarkingButton"};

QString MarkingKindName(MarkingKind kind)
{
    return Tr(MarkingKindNames[static_cast<std::size_t>(kind)]);
}

// "10 kΩ ±1%": a decoded code as the verdict on its ends names it.
QString CodeText(const DecodedBands& code, const LocaleFormat& locale)
{
    return QString::fromUtf8(ResistanceText(code.milliohms, locale)) + QLatin1Char(' ') +
           PercentText(code.tolerancePercent, locale);
}

// Which end of a code is likely the first, and why, in words.
QString BothEndsText(const BothEnds& ends, const LocaleFormat& locale)
{
    const QString asRead = ends.asRead.code ? CodeText(*ends.asRead.code, locale) : QString();
    const QString reversed = ends.reversed.code ? CodeText(*ends.reversed.code, locale) : QString();
    switch (ends.likely) {
    case LikelyEnd::AsRead:
        switch (ends.reason) {
        case LikelyEndReason::GoldOrSilver:
            return TFormColourCode::tr(
                "From the other end these colours are no code: none starts with gold or silver.");
        case LikelyEndReason::OnlyStandard:
            //: %1 the value read from the other end, %2 the series, %3 the value as read
            return TFormColourCode::tr("From the other end: %1, no E%2 value; %3 is one, so this end is likely.")
                .arg(reversed)
                .arg(ends.reversed.series)
                .arg(asRead);
        default:
            return TFormColourCode::tr("From the other end these colours are no code.");
        }
    case LikelyEnd::Reversed:
        switch (ends.reason) {
        case LikelyEndReason::GoldOrSilver:
            return TFormColourCode::tr("No code starts with gold or silver: from the other end these colours are %1.")
                .arg(reversed);
        case LikelyEndReason::OnlyStandard:
            //: %1 the value read from the other end, %2 the series, %3 the value as read
            return TFormColourCode::tr("Read from the wrong end? From the other end: %1, an E%2 value; %3 is none.")
                .arg(reversed)
                .arg(ends.reversed.series)
                .arg(asRead);
        default:
            return TFormColourCode::tr("These colours are no code this way; from the other end they are %1.")
                .arg(reversed);
        }
    case LikelyEnd::Neither:
        break;
    }
    return ends.reversed.code
               ? TFormColourCode::tr("From the other end: %1; either end may be the first.").arg(reversed)
               : QString();
}

// Shows the text on one line, cut with "…" where it is wider than the label;
// the tool tip then holds the whole.
void ShowElided(QLabel* label, const QString& text)
{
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
    QPixmap square(12, 12);
    square.fill(FromColourValue(BandColourValue(c).value_or(0)));
    return QIcon(square);
}

QString ColourNames(const std::vector<BandColour>& colours)
{
    QStringList names;
    for (const BandColour c : colours) {
        names += SelectionWords::ColourName(c);
    }
    return names.join(QStringLiteral(", "));
}

QLabel* WrappingLabel(const char* name, int lines, QWidget* owner)
{
    auto* label = new QLabel(owner);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFixedHeight(lines * label->fontMetrics().lineSpacing());
    return label;
}

}  // namespace

// A fixed frame like the About box's: the title bar offers the system menu and
// close, nothing else.
TFormColourCode::TFormColourCode(const LocaleFormat& locale, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , Locale(locale)
{
    setObjectName(QStringLiteral("FormColourCode"));
    setWindowTitle(tr("Colour code finder"));

    ValueEdit = new QLineEdit(this);
    ValueEdit->setObjectName(QStringLiteral("ValueEdit"));
    ValueEdit->setPlaceholderText(tr("4k7, 4.7 kΩ, 470R …"));
    ValueEdit->setAccessibleName(tr("Value"));
    ValueErrorLabel = WrappingLabel("ValueErrorLabel", 3, this);
    ValueErrorLabel->setFixedWidth(ResultWidth);
    ReadingsLabel = new QLabel(tr("Reads as:"), this);
    ReadingsLabel->setObjectName(QStringLiteral("ReadingsLabel"));
    ReadingGroup = new QButtonGroup(this);
    for (std::size_t i = 0; i < ReadingButtons.size(); ++i) {
        auto* button = new QRadioButton(this);
        button->setObjectName(QStringLiteral("Reading%1Button").arg(i + 1));
        ReadingGroup->addButton(button, static_cast<int>(i));
        connect(button, &QRadioButton::clicked, this, [this, i] { ReadingButtonClick(i); });
        ReadingButtons[i] = button;
    }
    BandCountBox = new QComboBox(this);
    BandCountBox->setObjectName(QStringLiteral("BandCountBox"));
    BandCountBox->setAccessibleName(tr("Bands"));
    for (int count = FirstBandCount; count <= LastBandCount; ++count) {
        BandCountBox->addItem(tr("%1 bands").arg(count), count);
    }
    BandCountBox->setCurrentIndex(OpeningBandCount - FirstBandCount);
    // The digit and multiplier colours; the first band is never black.
    for (std::size_t i = 0; i < CodeBoxes.size(); ++i) {
        QComboBox* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(CodeBoxLayouts[i].objectName));
        box->setAccessibleName(tr(CodeBoxLayouts[i].spokenName));
        const bool multiplier = i == CodeBoxes.size() - 1;
        const std::span<const BandColour> colours = multiplier ? MultiplierBands() : DigitBands();
        for (const BandColour c : colours) {
            if (i > 0 || c != BandColour::Black) {
                box->addItem(Swatch(c), SelectionWords::ColourName(c), static_cast<int>(c));
            }
        }
        box->setCurrentIndex(-1);
        connect(box, &QComboBox::activated, this, [this] { CodeBoxChange(); });
        CodeBoxes[i] = box;
    }
    ToleranceBox = new QComboBox(this);
    ToleranceBox->setObjectName(QStringLiteral("ToleranceBox"));
    ToleranceBox->setAccessibleName(tr("Tolerance"));
    CoefficientBox = new QComboBox(this);
    CoefficientBox->setObjectName(QStringLiteral("CoefficientBox"));
    CoefficientBox->setAccessibleName(tr("Coefficient"));
    for (const BandColour c : CoefficientBands()) {
        CoefficientBox->addItem(tr("%1 %2 ppm/K").arg(SelectionWords::ColourName(c)).arg(*PpmPerKelvinOf(c)),
                                *PpmPerKelvinOf(c));
    }
    CoefficientBox->setCurrentIndex(CoefficientBox->findData(*PpmPerKelvinOf(OpeningCoefficient)));
    for (std::size_t i = 0; i < MarkingButtons.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(MarkingButtonNames[i]));
        button->setText(QStringLiteral("01C"));
        button->setMinimumWidth(button->sizeHint().width());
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
    ValueLabel->setFixedSize(ResultWidth, ValueLabel->fontMetrics().lineSpacing());
    ValueLabel->setAlignment(Qt::AlignCenter);
    ValueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    RangeLabel = new QLabel(this);
    RangeLabel->setObjectName(QStringLiteral("RangeLabel"));
    RangeLabel->setFixedWidth(ResultWidth);
    RangeLabel->setAlignment(Qt::AlignCenter);
    RangeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ColoursLabel = WrappingLabel("ColoursLabel", 2, this);
    ColoursLabel->setFixedWidth(ResultWidth);
    ReversedLabel = WrappingLabel("ReversedLabel", 3, this);
    ReversedLabel->setFixedWidth(ResultWidth);
    ColoursLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ColoursLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    SeriesLabel = new QLabel(this);
    SeriesLabel->setObjectName(QStringLiteral("SeriesLabel"));
    SeriesLabel->setFixedWidth(ResultWidth);
    for (std::size_t i = 0; i < NearestOffers.size(); ++i) {
        QPushButton* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(NearestOffers[i].objectName));
        button->setAutoDefault(false);
        // The buttons keep their places while hidden, so the dialog does not
        // jump as the user types.
        QSizePolicy keepPlace = button->sizePolicy();
        keepPlace.setRetainSizeWhenHidden(true);
        button->setSizePolicy(keepPlace);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] { NearestButtonClick(i); });
        NearestButtons[i] = button;
    }
    ShowInMainWindowButton = new QPushButton(tr("Show in main window"), this);
    ShowInMainWindowButton->setObjectName(QStringLiteral("ShowInMainWindowButton"));
    ShowInMainWindowButton->setAutoDefault(false);
    MainWindowLabel = WrappingLabel("MainWindowLabel", 2, this);
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setAutoDefault(false);

    // The value across the top; the choices on the left, the answer on the
    // right (or why there is none, in the place of the colours); the buttons
    // at the foot.
    auto* valueRow = new QFormLayout;
    valueRow->addRow(tr("&Value:"), ValueEdit);
    auto* readings = new QHBoxLayout;
    for (QRadioButton* button : ReadingButtons) {
        readings->addWidget(button);
    }
    readings->addStretch();
    valueRow->addRow(ReadingsLabel, readings);
    Choices = new QFormLayout;
    Choices->addRow(tr("&Bands:"), BandCountBox);
    for (std::size_t i = 0; i < CodeBoxes.size(); ++i) {
        Choices->addRow(tr(CodeBoxLayouts[i].caption), CodeBoxes[i]);
    }
    Choices->addRow(tr("&Tolerance:"), ToleranceBox);
    Choices->addRow(tr("C&oefficient:"), CoefficientBox);
    for (QComboBox* box : findChildren<QComboBox*>()) {
        box->setFixedWidth(ChoiceWidth);
    }
    auto* markings = new QHBoxLayout;
    markings->setSpacing(2);
    for (QToolButton* button : MarkingButtons) {
        markings->addWidget(button);
    }
    markings->addStretch();
    Choices->addRow(tr("Markings:"), markings);
    auto* nearest = new QGridLayout;
    for (std::size_t i = 0; i < NearestButtons.size(); ++i) {
        nearest->addWidget(NearestButtons[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    auto* answer = new QVBoxLayout;
    answer->addWidget(Drawing);
    answer->addWidget(ValueLabel);
    answer->addWidget(RangeLabel);
    answer->addWidget(ValueErrorLabel);
    answer->addWidget(ColoursLabel);
    answer->addWidget(ReversedLabel);
    answer->addWidget(SeriesLabel);
    answer->addLayout(nearest);
    answer->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(Choices);
    columns->addSpacing(12);
    columns->addLayout(answer);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ShowInMainWindowButton, 0, Qt::AlignTop);
    buttons->addWidget(MainWindowLabel, 1);
    buttons->addStretch();
    buttons->addWidget(CloseButton, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    constexpr int Margin = 8;
    constexpr int Spacing = 4;
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(Spacing);
    valueRow->setVerticalSpacing(Spacing);
    Choices->setVerticalSpacing(Spacing);
    answer->setSpacing(Spacing);
    layout->addLayout(valueRow);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    connect(ValueEdit, &QLineEdit::textChanged, this, [this] { ValueEditChange(); });
    connect(ValueEdit, &QLineEdit::returnPressed, this, [this] { ValueEditReturn(); });
    connect(BandCountBox, &QComboBox::currentIndexChanged, this, [this] { BandCountBoxChange(); });
    connect(ToleranceBox, &QComboBox::currentIndexChanged, this, [this] { ShowCode(); });
    connect(CoefficientBox, &QComboBox::currentIndexChanged, this, [this] { ShowCode(); });
    connect(ShowInMainWindowButton, &QPushButton::clicked, this, [this] { ShowInMainWindowButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    // One size for every band count and text: the one 6 bands, three readings
    // and the longest reason need. Hidden readings keep their place.
    ColoursLabel->hide();
    for (QWidget* reading :
         std::initializer_list<QWidget*>{ReadingsLabel, ReadingButtons[0], ReadingButtons[1], ReadingButtons[2]}) {
        QSizePolicy keepPlace = reading->sizePolicy();
        keepPlace.setRetainSizeWhenHidden(true);
        reading->setSizePolicy(keepPlace);
    }
    // Two readings set the width; a third, rare, takes what is left.
    for (QRadioButton* button : ReadingButtons) {
        button->setText(tr("&%1 %2 (%3)").arg(2).arg(QStringLiteral("4,99 k\u03A9"), tr("value")));
    }
    ReadingButtons[2]->setText(QString());
    setFixedSize(sizeHint());
    layout->activate();  // places the value line before the dialog is first shown
    BandCountBoxChange();
}

void TFormColourCode::ShowMainWindowBands(const ResistorBands& bands)
{
    BandCountBox->setCurrentIndex(BandCountBox->findData(OpeningBandCount));
    if (bands.Tolerance < TolerancePercents.size()) {
        ChooseTolerance(TolerancePercents[bands.Tolerance]);
    }
    if (const std::optional<std::int64_t> milliohms = MilliohmsOf(bands)) {
        SetValueText(EntryText(*milliohms, Locale));
    }
}

void TFormColourCode::SetValueText(const QString& text)
{
    ValueEdit->setText(text);
    ValueEdit->selectAll();
    ValueEdit->setFocus();
}

QRect TFormColourCode::ValueLineGeometry() const
{
    return QRect(ValueLabel->mapTo(this, QPoint(0, 0)), ValueLabel->size());
}

void TFormColourCode::showEvent(QShowEvent* event)
{
    ShowCode();
    QDialog::showEvent(event);
}

void TFormColourCode::ValueEditChange()
{
    Readings = ReadEntry(ValueEdit->text().toStdString(), Locale);
    ChosenReading = 0;
    ShowReadings();
    ShowCode();
}

void TFormColourCode::ReadingButtonClick(std::size_t index)
{
    ChosenReading = index < Readings.size() ? index : 0;
    ShowCode();
}

void TFormColourCode::ShowReadings()
{
    const bool several = Readings.size() > 1;
    ReadingsLabel->setVisible(several);
    for (std::size_t i = 0; i < ReadingButtons.size(); ++i) {
        QRadioButton* button = ReadingButtons[i];
        const bool offered = several && i < Readings.size();
        button->setVisible(offered);
        if (!offered) {
            continue;
        }
        const EntryReading& reading = Readings[i];
        const QString kind = reading.marking ? MarkingKindName(*reading.marking) : tr("value");
        //: a reading of the value field: its key, the value, what it was read as
        button->setText(tr("&%1 %2 (%3)").arg(i + 1).arg(EntryText(reading.milliohms, Locale), kind));
        button->setChecked(i == ChosenReading);
    }
}

void TFormColourCode::ShowMarkings(std::optional<std::int64_t> milliohms)
{
    for (QToolButton* button : MarkingButtons) {
        button->hide();
    }
    if (!milliohms) {
        return;
    }
    for (const auto& [kind, marking] : MarkingsOf(*milliohms)) {
        QToolButton* button = MarkingButtons[static_cast<std::size_t>(kind)];
        const QString text = QString::fromUtf8(marking);
        button->setText(text);
        //: %1 is the kind of marking, %2 the marking itself
        button->setToolTip(tr("Copy the %1 %2").arg(MarkingKindName(kind), text));
        button->setAccessibleName(tr("%1 %2, copy").arg(MarkingKindName(kind), text));
        button->show();
    }
}

void TFormColourCode::MarkingButtonClick(std::size_t index)
{
    QGuiApplication::clipboard()->setText(MarkingButtons[index]->text());
}

void TFormColourCode::ShowReversed(const std::vector<BandColour>& code)
{
    std::vector<BandColour> bands;
    std::ranges::copy_if(code, std::back_inserter(bands), [](BandColour c) { return c != BandColour::None; });
    ReversedLabel->setText(bands.size() >= 3 ? BothEndsText(ReadBothEnds(bands), Locale) : QString());
}

void TFormColourCode::ValueEditReturn()
{
    if (MainWindowBands && OnShowInMainWindow) {
        ShowInMainWindowButtonClick();
        return;
    }
    if (ChosenReading < Readings.size()) {
        SetValueText(EntryText(Readings[ChosenReading].milliohms, Locale));
    }
}

// Offers the tolerances of the chosen band count, keeping the chosen one
// where the new count has it.
void TFormColourCode::BandCountBoxChange()
{
    // The first time, the box is empty and the count's default is taken: gold on 4 bands.
    const BandColour chosen = ToleranceBox->count() > 0 ? Tolerance() : DefaultTolerance(BandCount());
    {
        const QSignalBlocker quiet(ToleranceBox);
        ToleranceBox->clear();
        for (const BandColour c : ToleranceBands(BandCount())) {
            ToleranceBox->addItem(SelectionWords::ColourName(c) + QLatin1Char(' ') +
                                      QString::fromUtf8(ToleranceText(c, Locale)),
                                  static_cast<int>(c));
        }
        const int kept = ToleranceBox->findData(static_cast<int>(chosen));
        const int fallback = ToleranceBox->findData(static_cast<int>(DefaultTolerance(BandCount())));
        ToleranceBox->setCurrentIndex(kept >= 0 ? kept : fallback);
    }
    CoefficientBox->setEnabled(BandCount() == LastBandCount);
    Choices->setRowVisible(CodeBoxes[2], DigitCount() == 3);
    ShowCode();
}

void TFormColourCode::CodeBoxChange()
{
    // The boxes of this code: its digits, then the multiplier.
    std::vector<QComboBox*> boxes(CodeBoxes.begin(), CodeBoxes.begin() + DigitCount());
    boxes.push_back(CodeBoxes.back());
    std::vector<BandColour> colours;
    for (const QComboBox* box : boxes) {
        if (box->currentIndex() < 0) {
            ColoursLabel->setText(tr("Choose a colour for each band."));
            return;
        }
        colours.push_back(static_cast<BandColour>(box->currentData().toInt()));
    }
    if (BandCount() > 3) {
        colours.push_back(Tolerance());
    }
    if (const std::optional<int> ppm = Coefficient()) {
        for (const BandColour c : CoefficientBands()) {
            if (PpmPerKelvinOf(c) == ppm) {
                colours.push_back(c);
            }
        }
    }
    // Every choice the boxes offer decodes: the first digit has no black.
    if (const std::optional<DecodedBands> decoded = DecodeBands(colours)) {
        ValueEdit->setText(EntryText(decoded->milliohms, Locale));
    }
}

void TFormColourCode::ShowCodeColours(const std::vector<BandColour>& code)
{
    const std::size_t digits = static_cast<std::size_t>(DigitCount());
    for (std::size_t i = 0; i < CodeBoxes.size(); ++i) {
        const bool multiplier = i + 1 == CodeBoxes.size();
        const std::size_t place = multiplier ? digits : i;
        const bool shown = place < code.size() && (multiplier || i < digits);
        CodeBoxes[i]->setCurrentIndex(shown ? CodeBoxes[i]->findData(static_cast<int>(code[place])) : -1);
    }
}

void TFormColourCode::ChooseTolerance(double percent)
{
    for (int i = 0; i < ToleranceBox->count(); ++i) {
        const std::optional<double> offered =
            TolerancePercentOf(static_cast<BandColour>(ToleranceBox->itemData(i).toInt()));
        if (offered && std::fabs(*offered - percent) <= 1e-9) {
            const QSignalBlocker quiet(ToleranceBox);
            ToleranceBox->setCurrentIndex(i);
            return;
        }
    }
}

void TFormColourCode::ShowInMainWindowButtonClick()
{
    if (MainWindowBands && OnShowInMainWindow) {
        OnShowInMainWindow(*MainWindowBands);
    }
}

void TFormColourCode::NearestButtonClick(std::size_t index)
{
    ValueEdit->setText(QString::fromUtf8(MicroohmsText(NearestValues[index], Locale)));
    ValueEdit->setFocus();
}

int TFormColourCode::BandCount() const
{
    return BandCountBox->currentData().toInt();
}

int TFormColourCode::DigitCount() const
{
    return BandCount() >= 5 ? 3 : 2;
}

BandColour TFormColourCode::Tolerance() const
{
    return static_cast<BandColour>(ToleranceBox->currentData().toInt());
}

std::optional<int> TFormColourCode::Coefficient() const
{
    return BandCount() == LastBandCount ? std::optional<int>(CoefficientBox->currentData().toInt()) : std::nullopt;
}

void TFormColourCode::ShowCode()
{
    // The value is the chosen reading; without one, the value reader says why.
    const MilliohmsReading reading = ReadMilliohms(ValueEdit->text().toStdString(), Locale);
    const EntryReading* chosen = ChosenReading < Readings.size() ? &Readings[ChosenReading] : nullptr;
    const QString error = chosen != nullptr ? QString() : RefusalText(reading, Locale);
    if (error != ValueErrorLabel->text()) {
        ValueErrorLabel->setText(error);
        ValueEdit->setAccessibleDescription(error);  // read out with the field
        Announce(ValueEdit, QAccessible::DescriptionChanged);
    }
    ValueErrorLabel->setVisible(!error.isEmpty());
    ColoursLabel->setVisible(error.isEmpty());
    const std::optional<std::int64_t> milliohms =
        chosen ? std::optional<std::int64_t>(chosen->milliohms) : std::nullopt;
    if (chosen && chosen->tolerancePercent) {
        ChooseTolerance(*chosen->tolerancePercent);
    }
    const BandColour tolerance = Tolerance();

    RangeLabel->clear();
    if (milliohms) {
        const ResistanceParts parts = ResistanceTextParts(*milliohms, Locale);
        const QString value = QString::fromUtf8(parts.number) + QLatin1Char(' ') +
                              QString::fromUtf8(ResistanceUnits[parts.unit]) + QLatin1Char(' ') +
                              QString::fromUtf8(ToleranceText(tolerance, Locale));
        ShowElided(ValueLabel, value);
        ValueLabel->setAccessibleName(SpokenValue(parts, TolerancePercentOf(tolerance).value_or(0), Locale));
        std::vector<BandColour> code;
        QString colours;
        if (*milliohms == 0) {
            // A zero-ohm link carries one black band, whatever the band count.
            code = {BandColour::Black};
            colours = tr("black: the single band of a zero-ohm link");
        } else {
            const BandCode encoded =
                EncodeBandsExplained(*milliohms, BandCount(), TolerancePercentOf(tolerance), Coefficient());
            code = encoded.colours;
            colours = encoded.refusal == CodeRefusal::None
                          ? ColourNames(code)
                          : CodeRefusalText(encoded.refusal, EntryText(*milliohms, Locale), BandCount());
            if (encoded.refusal == CodeRefusal::TooManyDigits && BandCount() < 5 &&
                EncodeBandsExplained(*milliohms, 5).refusal != CodeRefusal::TooManyDigits) {
                colours += QLatin1Char(' ') + tr("Choose 5 or 6 bands.");
            }
            if (const std::optional<ToleranceRange> range = RangeOf(*milliohms, tolerance);
                range && encoded.refusal == CodeRefusal::None) {
                //: the tolerance range: value and tolerance = lowest … highest value, in one unit
                ShowElided(RangeLabel,
                           tr("%1 = %2 … %3 %4")
                               .arg(value, QString::fromUtf8(MicroohmsInUnit(range->lowMicroohms, parts.unit, Locale)),
                                    QString::fromUtf8(MicroohmsInUnit(range->highMicroohms, parts.unit, Locale)),
                                    QString::fromUtf8(ResistanceUnits[parts.unit])));
            }
        }
        Drawing->SetBands(code);
        ShowCodeColours(code.size() > 1 ? code : std::vector<BandColour>{});
        ColoursLabel->setText(colours);
        ShowReversed(code);
    } else {
        ValueLabel->clear();
        ValueLabel->setToolTip(QString());
        ValueLabel->setAccessibleName(QString());
        Drawing->SetBands({});
        ShowCodeColours({});
        ColoursLabel->clear();
        ReversedLabel->clear();
    }
    ShowMarkings(milliohms);
    Announce(ValueLabel, QAccessible::NameChanged);

    constexpr std::int64_t LargestInMicroohms = std::numeric_limits<std::int64_t>::max() / MicroohmsPerMilliohm;
    if (milliohms && *milliohms <= LargestInMicroohms) {
        ShowSeries(*milliohms * MicroohmsPerMilliohm, true);
    } else if (reading.refusal == MilliohmsRefusal::FinerThanMilliohm && reading.microohms) {
        ShowSeries(reading.microohms, reading.microohmsExact);
    } else {
        ShowSeries(std::nullopt, true);
    }
    OfferMainWindow(milliohms, tolerance);
}

void TFormColourCode::ShowSeries(std::optional<std::int64_t> microohms, bool exact)
{
    for (QPushButton* button : NearestButtons) {
        button->hide();
    }
    if (!microohms) {
        SeriesLabel->clear();
        return;
    }
    if (const int series = exact ? SmallestSeriesHolding(*microohms) : 0; series != 0) {
        SeriesLabel->setText(tr("Standard value of E%1.").arg(series));
        return;
    }
    bool offered = false;
    for (std::size_t i = 0; i < NearestOffers.size(); ++i) {
        const NearestOffer& offer = NearestOffers[i];
        // A value rounded down to the micro-ohm lies above its rounded value.
        NearestValues[i] = offer.above ? NearestInSeries(*microohms + (exact ? 0 : 1), offer.series).second
                                       : NearestInSeries(*microohms, offer.series).first;
        if (NearestValues[i] == 0) {
            continue;
        }
        const QString value = QString::fromUtf8(MicroohmsText(NearestValues[i], Locale));
        QPushButton* button = NearestButtons[i];
        button->setText(tr("E%1: %2").arg(offer.series).arg(value));
        button->setAccessibleName(offer.above ? tr("Nearest E%1 value above: %2").arg(offer.series).arg(value)
                                              : tr("Nearest E%1 value below: %2").arg(offer.series).arg(value));
        button->show();
        offered = true;
    }
    SeriesLabel->setText(offered ? tr("In no E-series. Nearest E24 and E96 values:") : tr("In no E-series."));
}

void TFormColourCode::OfferMainWindow(std::optional<std::int64_t> milliohms, BandColour tolerance)
{
    MainWindowBands.reset();
    const bool mainWindow = static_cast<bool>(OnShowInMainWindow);
    ShowInMainWindowButton->setVisible(mainWindow);
    MainWindowLabel->setVisible(mainWindow);
    QString why;
    if (!milliohms) {
        why = tr("Type a value first.");
    } else {
        const MainWindowCode code = MainWindowCodeOf(*milliohms, TolerancePercentOf(tolerance).value_or(0));
        why = MainWindowRefusalText(code.refusal, Locale);
        if (code.refusal == MainWindowRefusal::None) {
            MainWindowBands = code.bands;
        }
    }
    ShowInMainWindowButton->setEnabled(MainWindowBands.has_value());
    ShowInMainWindowButton->setToolTip(MainWindowBands ? tr("Sets the main window's four bands to this value.") : why);
    MainWindowLabel->setText(why);
}

}  // namespace varolis
