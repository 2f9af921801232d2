#include "app/ColourCodeDlg.h"

#include "app/ResistorDrawing.h"
#include "platform/ColourValue.h"
#include "platform/LayoutFont.h"
#include "platform/SymbolFont.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSizePolicy>
#include <QStringList>

#include <string>
#include <string_view>

namespace varolis {
namespace {

// --- Layout -----------------------------------------------------------------

constexpr int FirstBandCount = 3;
constexpr int LastBandCount = 6;
constexpr int OpeningBandCount = 4;
constexpr BandColour OpeningCoefficient = BandColour::Brown;  // 100 ppm/K, the usual one
constexpr int ValuePixelHeight = 24;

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

// --- Texts --------------------------------------------------------------------

// A value as the user would type it, which the value field reads back: the
// main window's number and unit, without thousands separators, with the ohm
// sign ("4,3 kΩ", "1000 MΩ").
QString EntryText(std::int64_t milliohms, const LocaleFormat& locale)
{
    LocaleFormat entry;
    entry.decimalSeparator = std::string(1, locale.decimalSeparator == "," ? ',' : '.');
    entry.thousandSeparator.clear();
    QString text = QString::fromUtf8(FormatMilliohms(milliohms, entry));
    text.chop(1);  // the W of the unit
    return text + QStringLiteral("\u03A9");
}

QString RefusalText(const MilliohmsReading& reading)
{
    switch (reading.refusal) {
    case MilliohmsRefusal::None:
        return {};
    case MilliohmsRefusal::Empty:
        return QStringLiteral("Type a value, for example 4k7, 4.7 k\u03A9 or 470R.");
    case MilliohmsRefusal::Negative:
        return QStringLiteral("A resistance is never negative.");
    case MilliohmsRefusal::NotANumber:
        return QStringLiteral("This is not a resistance: write it like 4700, 4.7k, 4k7, R47 or 4.7 k\u03A9.");
    case MilliohmsRefusal::NotAMultiplier:
        return QStringLiteral("\u201C%1\u201D is no multiplier: use R (ohms), k, M or G.")
            .arg(QChar::fromLatin1(reading.letter));
    case MilliohmsRefusal::TwoMultipliers:
        return QStringLiteral("Use one multiplier letter only (R, k, M or G).");
    case MilliohmsRefusal::TwoDecimalMarks:
        return QStringLiteral("Use one decimal mark only: 4.7k or 4k7, not both.");
    case MilliohmsRefusal::FinerThanMilliohm:
        return QStringLiteral("Values go to the milliohm (0.001 \u03A9) and no finer.");
    case MilliohmsRefusal::TooLarge:
        return QStringLiteral("This value is too large.");
    }
    return {};
}

QString CodeRefusalText(CodeRefusal refusal, const QString& value, int bandCount)
{
    switch (refusal) {
    case CodeRefusal::NotPositive:
        return QStringLiteral("%1 has no colour code.").arg(value);
    case CodeRefusal::TooManyDigits:
        return QStringLiteral("%1 has more significant digits than a %2-band code carries.").arg(value).arg(bandCount);
    case CodeRefusal::TooSmall:
        return QStringLiteral("%1 is too small for a %2-band code: its smallest multiplier is pink (\u00D70.001).")
            .arg(value)
            .arg(bandCount);
    case CodeRefusal::TooLarge:
        return QStringLiteral("%1 is too large for a %2-band code: its largest multiplier is white (\u00D710\u2079).")
            .arg(value)
            .arg(bandCount);
    default:
        return QStringLiteral("%1 has no %2-band code with these choices.").arg(value).arg(bandCount);
    }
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
        names += QString::fromUtf8(BandColourName(c));
    }
    return names.join(QStringLiteral(", "));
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
    setWindowTitle(QStringLiteral("Colour code finder"));

    ValueEdit = new QLineEdit(this);
    ValueEdit->setObjectName(QStringLiteral("ValueEdit"));
    ValueEdit->setPlaceholderText(QStringLiteral("4k7, 4.7 k\u03A9, 470R \u2026"));
    ValueEdit->setAccessibleName(QStringLiteral("Value"));
    ValueErrorLabel = new QLabel(this);
    ValueErrorLabel->setObjectName(QStringLiteral("ValueErrorLabel"));
    ValueErrorLabel->setWordWrap(true);
    ValueErrorLabel->setMinimumHeight(2 * ValueErrorLabel->fontMetrics().lineSpacing());
    ValueErrorLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BandCountBox = new QComboBox(this);
    BandCountBox->setObjectName(QStringLiteral("BandCountBox"));
    for (int count = FirstBandCount; count <= LastBandCount; ++count) {
        BandCountBox->addItem(QStringLiteral("%1 bands").arg(count), count);
    }
    BandCountBox->setCurrentIndex(OpeningBandCount - FirstBandCount);
    // The digit and multiplier colours; the first band is never black.
    const std::array<const char*, 4> codeBoxNames{"Band1Box", "Band2Box", "Band3Box", "MultiplierBox"};
    for (std::size_t i = 0; i < CodeBoxes.size(); ++i) {
        QComboBox* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(codeBoxNames[i]));
        const bool multiplier = i == CodeBoxes.size() - 1;
        box->setAccessibleName(multiplier ? QStringLiteral("Multiplier colour")
                                          : QStringLiteral("Digit %1 colour").arg(i + 1));
        const std::span<const BandColour> colours = multiplier ? MultiplierBands() : DigitBands();
        for (const BandColour c : colours) {
            if (i > 0 || c != BandColour::Black) {
                box->addItem(Swatch(c), QString::fromUtf8(BandColourName(c)), static_cast<int>(c));
            }
        }
        box->setCurrentIndex(-1);
        connect(box, &QComboBox::activated, this, [this] { CodeBoxChange(); });
        CodeBoxes[i] = box;
    }
    ToleranceBox = new QComboBox(this);
    ToleranceBox->setObjectName(QStringLiteral("ToleranceBox"));
    CoefficientBox = new QComboBox(this);
    CoefficientBox->setObjectName(QStringLiteral("CoefficientBox"));
    for (const BandColour c : CoefficientBands()) {
        CoefficientBox->addItem(
            QStringLiteral("%1 %2 ppm/K").arg(QString::fromUtf8(BandColourName(c))).arg(*PpmPerKelvinOf(c)),
            *PpmPerKelvinOf(c));
    }
    CoefficientBox->setCurrentIndex(CoefficientBox->findData(*PpmPerKelvinOf(OpeningCoefficient)));

    Drawing = new TResistorDrawing(this);
    Drawing->setObjectName(QStringLiteral("Drawing"));
    ValueLabel = new QLabel(this);
    ValueLabel->setObjectName(QStringLiteral("ValueLabel"));
    ValueLabel->setFont(LayoutFont("Symbol", ValuePixelHeight, true));
    ValueLabel->setMinimumHeight(ValueLabel->fontMetrics().lineSpacing());
    ValueLabel->setAlignment(Qt::AlignCenter);
    ValueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ColoursLabel = new QLabel(this);
    ColoursLabel->setObjectName(QStringLiteral("ColoursLabel"));
    ColoursLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ColoursLabel->setWordWrap(true);
    ColoursLabel->setMinimumHeight(2 * ColoursLabel->fontMetrics().lineSpacing());
    ColoursLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    SeriesLabel = new QLabel(this);
    SeriesLabel->setObjectName(QStringLiteral("SeriesLabel"));
    SeriesLabel->setWordWrap(true);
    SeriesLabel->setMinimumHeight(SeriesLabel->fontMetrics().lineSpacing());
    for (std::size_t i = 0; i < NearestOffers.size(); ++i) {
        QPushButton* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(NearestOffers[i].objectName));
        button->setAutoDefault(false);
        // The row keeps its place and width while hidden, so the dialog does
        // not jump as the user types.
        button->setText(QStringLiteral("E96: 9,76 M\u03A9"));
        button->setMinimumWidth(button->sizeHint().width());
        QSizePolicy keepPlace = button->sizePolicy();
        keepPlace.setRetainSizeWhenHidden(true);
        button->setSizePolicy(keepPlace);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] { NearestButtonClick(i); });
        NearestButtons[i] = button;
    }
    ShowInMainWindowButton = new QPushButton(QStringLiteral("Show in main window"), this);
    ShowInMainWindowButton->setObjectName(QStringLiteral("ShowInMainWindowButton"));
    ShowInMainWindowButton->setDefault(true);
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setAutoDefault(false);

    auto* choices = new QFormLayout;
    choices->addRow(QStringLiteral("&Value:"), ValueEdit);
    choices->addRow(ValueErrorLabel);
    choices->addRow(QStringLiteral("&Bands:"), BandCountBox);
    auto* codeRow = new QHBoxLayout;
    for (QComboBox* box : CodeBoxes) {
        codeRow->addWidget(box);
    }
    auto* coloursCaption = new QLabel(QStringLiteral("Co&lours:"), this);
    coloursCaption->setBuddy(CodeBoxes.front());
    choices->addRow(coloursCaption, codeRow);
    choices->addRow(QStringLiteral("&Tolerance:"), ToleranceBox);
    choices->addRow(QStringLiteral("C&oefficient:"), CoefficientBox);
    auto* nearest = new QHBoxLayout;
    for (QPushButton* button : NearestButtons) {
        nearest->addWidget(button);
    }
    nearest->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ShowInMainWindowButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(Drawing, 0, Qt::AlignHCenter);
    layout->addWidget(ValueLabel);
    layout->addWidget(ColoursLabel);
    layout->addWidget(SeriesLabel);
    layout->addLayout(nearest);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ValueEdit, &QLineEdit::textChanged, this, [this] { ValueEditChange(); });
    connect(BandCountBox, &QComboBox::currentIndexChanged, this, [this] { BandCountBoxChange(); });
    connect(ToleranceBox, &QComboBox::currentIndexChanged, this, [this] { ShowCode(); });
    connect(CoefficientBox, &QComboBox::currentIndexChanged, this, [this] { ShowCode(); });
    connect(ShowInMainWindowButton, &QPushButton::clicked, this, [this] { ShowInMainWindowButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    BandCountBoxChange();
}

void TFormColourCode::ValueEditChange()
{
    ShowCode();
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
            ToleranceBox->addItem(QString::fromUtf8(BandColourName(c)) + QLatin1Char(' ') +
                                      QString::fromUtf8(ToleranceText(c, Locale)),
                                  static_cast<int>(c));
        }
        const int kept = ToleranceBox->findData(static_cast<int>(chosen));
        const int fallback = ToleranceBox->findData(static_cast<int>(DefaultTolerance(BandCount())));
        ToleranceBox->setCurrentIndex(kept >= 0 ? kept : fallback);
    }
    CoefficientBox->setEnabled(BandCount() == LastBandCount);
    CodeBoxes[2]->setVisible(DigitCount() == 3);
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
            ColoursLabel->setText(QStringLiteral("Choose a colour for each band."));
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

void TFormColourCode::ShowInMainWindowButtonClick()
{
    if (MainWindowBands && OnShowInMainWindow) {
        OnShowInMainWindow(*MainWindowBands);
    }
}

void TFormColourCode::NearestButtonClick(std::size_t index)
{
    ValueEdit->setText(EntryText(NearestValues[index], Locale));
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
    const MilliohmsReading reading = ReadMilliohms(ValueEdit->text().toStdString());
    ValueErrorLabel->setText(RefusalText(reading));
    ValueEdit->setAccessibleDescription(ValueErrorLabel->text());  // read out with the field
    const std::optional<std::int64_t> milliohms =
        reading.refusal == MilliohmsRefusal::None ? std::optional<std::int64_t>(reading.milliohms) : std::nullopt;
    const BandColour tolerance = Tolerance();

    if (milliohms) {
        ValueLabel->setText(SymbolFontText(QString::fromUtf8(FormatMilliohms(*milliohms, Locale)) + QLatin1Char(' ') +
                                           QString::fromUtf8(ToleranceText(tolerance, Locale))));
        const BandCode code =
            EncodeBandsExplained(*milliohms, BandCount(), TolerancePercentOf(tolerance), Coefficient());
        Drawing->SetBands(code.colours);
        ShowCodeColours(code.colours);
        QString colours = code.refusal == CodeRefusal::None
                              ? ColourNames(code.colours)
                              : CodeRefusalText(code.refusal, EntryText(*milliohms, Locale), BandCount());
        if (code.refusal == CodeRefusal::TooManyDigits && BandCount() < 5 &&
            EncodeBandsExplained(*milliohms, 5).refusal != CodeRefusal::TooManyDigits) {
            colours += QStringLiteral(" Choose 5 or 6 bands.");
        }
        ColoursLabel->setText(colours);
    } else {
        ValueLabel->clear();
        Drawing->SetBands({});
        ShowCodeColours({});
        ColoursLabel->clear();
    }
    ShowSeries(milliohms);
    OfferMainWindow(milliohms, tolerance);
}

void TFormColourCode::ShowSeries(std::optional<std::int64_t> milliohms)
{
    for (QPushButton* button : NearestButtons) {
        button->hide();
    }
    if (!milliohms) {
        SeriesLabel->clear();
        return;
    }
    if (const int series = SmallestSeriesHolding(*milliohms); series != 0) {
        SeriesLabel->setText(QStringLiteral("Standard value of E%1.").arg(series));
        return;
    }
    bool offered = false;
    for (std::size_t i = 0; i < NearestOffers.size(); ++i) {
        const NearestOffer& offer = NearestOffers[i];
        const auto [below, above] = NearestInSeries(*milliohms, offer.series);
        NearestValues[i] = offer.above ? above : below;
        if (NearestValues[i] == 0) {
            continue;
        }
        const QString value = EntryText(NearestValues[i], Locale);
        QPushButton* button = NearestButtons[i];
        button->setText(QStringLiteral("E%1: %2").arg(offer.series).arg(value));
        button->setAccessibleName(QStringLiteral("Nearest E%1 value %2: %3")
                                      .arg(offer.series)
                                      .arg(offer.above ? QStringLiteral("above") : QStringLiteral("below"))
                                      .arg(value));
        button->show();
        offered = true;
    }
    SeriesLabel->setText(offered ? QStringLiteral("In no E-series. Nearest E24 and E96 values:")
                                 : QStringLiteral("In no E-series."));
}

void TFormColourCode::OfferMainWindow(std::optional<std::int64_t> milliohms, BandColour tolerance)
{
    MainWindowBands.reset();
    QString why;
    if (!milliohms) {
        why = QStringLiteral("Type a value first.");
    } else if (tolerance != BandColour::Gold && tolerance != BandColour::Silver) {
        why = QStringLiteral("The main window's tolerances are gold (%1) and silver (%2).")
                  .arg(QString::fromUtf8(ToleranceText(BandColour::Gold, Locale)),
                       QString::fromUtf8(ToleranceText(BandColour::Silver, Locale)));
    } else {
        const BandCode code = EncodeBandsExplained(*milliohms, 4, TolerancePercentOf(tolerance));
        const std::optional<int> multiplier =
            code.refusal == CodeRefusal::None ? MultiplierExponentOf(code.colours[2]) : std::nullopt;
        if (code.refusal == CodeRefusal::TooManyDigits) {
            why = QStringLiteral("The main window reads two significant digits.");
        } else if (!multiplier || *multiplier < 0 || *multiplier > 7) {
            why = QStringLiteral("The main window reads 10 \u03A9 to 990 M\u03A9.");
        } else {
            MainWindowBands = ResistorBands{static_cast<std::uint8_t>(*DigitOf(code.colours[0])),
                                            static_cast<std::uint8_t>(*DigitOf(code.colours[1])),
                                            static_cast<std::uint8_t>(*multiplier),
                                            static_cast<std::uint8_t>(tolerance == BandColour::Gold ? 0 : 1)};
        }
    }
    ShowInMainWindowButton->setEnabled(MainWindowBands.has_value());
    ShowInMainWindowButton->setToolTip(
        MainWindowBands ? QStringLiteral("Sets the main window's four bands to this value.") : why);
}

}  // namespace varolis
