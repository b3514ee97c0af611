#include "ui/ContextMenuKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace pandolin {
namespace {

bool isShiftF10(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
}

// Where the context menu key's request points: a list's current item, or
// the text cursor of anything else that has one.
QPoint requestPosition(QWidget* widget)
{
    if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->currentIndex().isValid())
        return view->viewport()->mapTo(widget, view->visualRect(view->currentIndex()).center());
    return widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

} // namespace

// A key event goes to the focus widget first; the request goes there too,
// and up to its parents as the key's request would.
bool ContextMenuKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (!isShiftF10(event) || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isEnabled())
        return QObject::eventFilter(watched, event);
    const QPoint at = requestPosition(widget);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at), Qt::NoModifier);
    QApplication::sendEvent(widget, &request);
    return true;
}

} // namespace pandolin
