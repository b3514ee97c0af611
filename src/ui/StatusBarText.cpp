/*
 * Finds a main window by climbing the parents of a widget and writes to its status bar. The event
 * filter set on a dialog catches status tips arriving there and sends them the same way, from the
 * dialog's parent upwards.
 */
#include "ui/StatusBarText.h"

#include <QEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace pandolin {
namespace {

class StatusTipForwarder : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::StatusTip)
            return QObject::eventFilter(watched, event);
        showInStatusBar(static_cast<QWidget*>(watched)->parentWidget(), static_cast<QStatusTipEvent*>(event)->tip());
        // Ends the event here, as the tip has been dealt with.
        return true;
    }
};

} // namespace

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

void forwardStatusTips(QWidget* dialog)
{
    // The dialog owns the filter.
    dialog->installEventFilter(new StatusTipForwarder(dialog));
}

} // namespace pandolin
