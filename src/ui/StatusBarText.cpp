/*
 * Routes messages from widgets and dialogs to the status bar of the main window above them, found
 * by climbing the parent chain. Command results are shown with a time limit, while a dialog's
 * status tips pass through an event filter that remembers the last tip it showed, so that it
 * removes only its own text.
 */
#include "ui/StatusBarText.h"

#include <QEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace pandolin {
namespace {

// A dialog is a window of its own; its parent leads to the main window.
QStatusBar* mainStatusBar(QWidget* widget)
{
    for (QWidget* candidate = widget; candidate; candidate = candidate->parentWidget()) {
        if (auto* mainWindow = qobject_cast<QMainWindow*>(candidate))
            return mainWindow->statusBar();
    }
    return nullptr;
}

class StatusTipForwarder : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter's parent is the dialog it watches. Hiding takes the tip back, and the event
        // still goes on to the dialog.
        if (event->type() == QEvent::Hide && watched == parent())
            takeTipBack(static_cast<QWidget*>(watched));
        if (event->type() != QEvent::StatusTip)
            return QObject::eventFilter(watched, event);
        auto* dialog = static_cast<QWidget*>(watched);
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        // Qt sends an empty tip when the pointer moves off a control that had one.
        if (tip.isEmpty()) {
            takeTipBack(dialog);
        } else if (QStatusBar* bar = mainStatusBar(dialog->parentWidget())) {
            // Without a timeout the tip stays until it is taken back or replaced.
            bar->showMessage(tip);
            m_shown = tip;
        }
        return true;
    }

private:
    // Only the tip this dialog put there: a result shown since stays.
    void takeTipBack(QWidget* dialog)
    {
        QStatusBar* bar = mainStatusBar(dialog->parentWidget());
        if (bar && !m_shown.isEmpty() && bar->currentMessage() == m_shown)
            bar->clearMessage();
        // Forgotten even if another message has replaced it, so a later equal text is not mistaken
        // for this tip.
        m_shown.clear();
    }

    QString m_shown;
};

} // namespace

void showInStatusBar(QWidget* widget, const QString& text)
{
    if (QStatusBar* bar = mainStatusBar(widget))
        bar->showMessage(text, kStatusResultMilliseconds);
}

void forwardStatusTips(QWidget* dialog)
{
    // The dialog owns the filter, which is deleted with it.
    dialog->installEventFilter(new StatusTipForwarder(dialog));
}

} // namespace pandolin
