// Telling screen readers that a text they may speak has changed. Each
// desktop's accessibility bridge passes on its own set of Qt's accessibility
// events: AT-SPI on Linux forwards a change of name or description of any
// control, while Qt's UI Automation bridge on Windows forwards a name change
// only for combo boxes and drops a description change, but turns a value
// change that carries a string into a notification that the screen reader
// speaks. The main window's value display and the finder's value line and
// refusal send both forms: the one they sent before, which Linux users
// already hear, and this one.
#pragma once

class QObject;
class QString;

namespace varolis {

// Sends the text as a string value change of the control.
void AnnounceSpokenText(QObject* control, const QString& text);

}  // namespace varolis
