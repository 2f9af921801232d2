// TPanel: a rectangular control filled with one colour, with an optional
// lowered bevel and a one-line caption centred vertically and aligned left,
// centred or right. The main window builds its colour cells, the bands on the
// resistor and the value display from panels. The caption can be drawn as the
// Symbol typeface would draw it (see SymbolFont.h); the stored caption keeps
// its plain letters either way. A panel that stands for a choice can be
// marked as the chosen one (a frame inside it in its caption colour), and a
// panel that has the focus shows the style's focus frame inside it.
#pragma once

#include "platform/MouseClick.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

namespace varolis {

class TPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(bool marked READ marked WRITE SetMarked)

public:
    // Single-handler event: assigning one replaces the handler before it.
    using NotifyEvent = std::function<void(QObject* sender)>;
    enum class Bevel { None, Lowered };

    explicit TPanel(QWidget* owner = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The caption as drawn: through the Symbol letters when SetSymbolFont is on.
    QString DisplayedCaption() const;
    // The fill; until one is set the panel shows its parent's background colour.
    QColor color() const;
    void setColor(const QColor& color);
    void SetBevel(Bevel bevel);
    // Horizontal placement of the caption.
    void SetAlignment(Qt::Alignment alignment);
    void SetFontColor(const QColor& color);
    void SetSymbolFont(bool symbol);
    // What a screen reader says for the caption, when the drawn text reads
    // badly aloud; empty: the accessible name. A new one is announced as a
    // change of name and as a spoken text (see SpokenText.h).
    QString SpokenCaption() const { return spokenCaption_; }
    void SetSpokenCaption(const QString& spoken);
    bool marked() const { return marked_; }
    void SetMarked(bool marked);

    // Runs on a click (a press and release of the left button over the panel).
    NotifyEvent OnClick;

signals:
    void captionChanged(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QColor color_;
    Bevel bevel_ = Bevel::None;
    Qt::Alignment alignment_ = Qt::AlignHCenter;
    bool symbolFont_ = false;
    bool marked_ = false;
    QString spokenCaption_;
    MouseClick click_;
};

}  // namespace varolis
