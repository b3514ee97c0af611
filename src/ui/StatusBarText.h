#pragma once

class QString;
class QWidget;

namespace pandolin {

// Shows the text in the status bar of the main window that the widget (or
// the dialog it is) belongs to; nothing when there is none.
void showInStatusBar(QWidget* widget, const QString& text);

// The status tips of the dialog's controls show in the main window's status
// bar, as those of the window's own controls do: a status tip travels up to
// its window only, and a dialog is a window of its own.
void forwardStatusTips(QWidget* dialog);

} // namespace pandolin
