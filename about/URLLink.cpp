#include "about/URLLink.h"

#include "platform/ShellOpen.h"

namespace varolis {
namespace {

// The shell takes at most this many characters of a link.
constexpr qsizetype MaxLinkLength = 255;

}  // namespace

TURLLink::TURLLink(QWidget* owner) : TLabel(owner), SavedFont(font()), SavedOnClick(OnClick)
{
    // The application's default font until the layout sets one.
    focusFont_.setResolveMask(QFont::AllPropertiesResolved);
    OnClick = [this](QObject* sender) { LinkClick(sender); };
}

TURLLink::~TURLLink() = default;

void TURLLink::SetFocusFont(const QFont& font)
{
    focusFont_ = font;
    // Shown as it stands, not merged with the fonts of the windows around it.
    focusFont_.setResolveMask(QFont::AllPropertiesResolved);
}

void TURLLink::LinkClick(QObject* sender)
{
    QString target = Link.left(MaxLinkLength);
    // Never leave half of a surrogate pair at the end of the cut.
    if (target.size() == MaxLinkLength && target.back().isHighSurrogate()) {
        target.chop(1);
    }
    if (!Link.isEmpty()) {
        // As the shell's "open": a browser that does not come up is the desktop's to report.
        static_cast<void>(ShellOpen(target));
    }
    if (SavedOnClick) {
        SavedOnClick(sender);
    }
}

void TURLLink::enterEvent(QEnterEvent* event)
{
    SavedFont = font();
    setFont(focusFont_);
    if (OnMouseEnter) {
        OnMouseEnter(this);
    }
    TLabel::enterEvent(event);
}

void TURLLink::leaveEvent(QEvent* event)
{
    setFont(SavedFont);
    if (OnMouseLeave) {
        OnMouseLeave(this);
    }
    TLabel::leaveEvent(event);
}

}  // namespace varolis
