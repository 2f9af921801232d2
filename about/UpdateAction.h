// The About box's way to the Internet update. The About component does not
// know the update: the program hands it the action that opens the update for
// a file, and the dialog's "Internet Update" button runs it with the About box
// as owner and the described file's path. Without an action the button does
// nothing.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace varolis {

using UpdateAction = std::function<void(QWidget* owner, const QString& path)>;

}  // namespace varolis
