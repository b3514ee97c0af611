#include "ui/StatusBarText.h"

#include <QMainWindow>
#include <QStatusBar>

namespace pandolin {

// A dialog is a window of its own; its parent leads to the main window.
void showInStatusBar(QWidget* widget, const QString& text)
{
    for (QWidget* candidate = widget; candidate; candidate = candidate->parentWidget()) {
        if (auto* mainWindow = qobject_cast<QMainWindow*>(candidate)) {
            mainWindow->statusBar()->showMessage(text);
            return;
        }
    }
}

} // namespace pandolin
