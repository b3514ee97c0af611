#pragma once

class QString;
class QWidget;

namespace pandolin {

// Shows the text in the status bar of the main window that the widget (or
// the dialog it is) belongs to; nothing when there is none.
void showInStatusBar(QWidget* widget, const QString& text);

} // namespace pandolin
