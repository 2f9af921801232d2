// TURLLink: a text label that behaves like a hyperlink. While the mouse is over
// it, it shows its text in FocusFont (typically the same font underlined); a
// click asks the shell to open Link; it tells its owner when the mouse enters
// and leaves. The About dialog shows the maker's web host with one.
#pragma once

#include "platform/Label.h"

#include <QFont>
#include <QString>

namespace varolis {

class TURLLink : public TLabel {
    Q_OBJECT
    Q_PROPERTY(QFont FocusFont READ FocusFont WRITE SetFocusFont)
    Q_PROPERTY(QString Link MEMBER Link)

public:
    explicit TURLLink(QWidget* owner = nullptr);
    ~TURLLink() override;

    const QFont& FocusFont() const { return focusFont_; }
    // Copies every attribute of the given font; the label keeps its own copy.
    void SetFocusFont(const QFont& font);

    // Cuts Link to its first 255 characters, asks the shell to open it unless it
    // is empty, then calls the click handler the label had when constructed.
    Q_INVOKABLE void LinkClick(QObject* sender);

    QString Link;
    NotifyEvent OnMouseEnter;
    NotifyEvent OnMouseLeave;
    // OnClick (of the label) is LinkClick after construction; a handler
    // assigned later replaces it.

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QFont focusFont_;
    QFont SavedFont;  // the normal font, saved on entry and put back on leaving
    NotifyEvent SavedOnClick;
};

}  // namespace varolis
