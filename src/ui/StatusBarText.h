#pragma once

class QString;
class QWidget;

namespace pandolin {

// How long a command's result shows in the status bar before the idle text
// comes back, unless the next command or a prompt takes its place first.
inline constexpr int kStatusResultMilliseconds = 10000;

// Shows a command's result in the status bar of the main window that the
// widget (or the dialog it is) belongs to; nothing when there is none.
void showInStatusBar(QWidget* widget, const QString& text);

// The status tips of the dialog's controls show in the main window's status
// bar, as those of the window's own controls do: a status tip travels up to
// its window only, and a dialog is a window of its own. A tip goes when the
// pointer leaves its control or the dialog closes, and takes no result with it.
void forwardStatusTips(QWidget* dialog);

} // namespace pandolin
