#include "ui/ListContextMenu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>

namespace pandolin {
namespace {

bool isRightButton(QEvent* event)
{
    return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
}

// Where the key's menu opens: at the current row, or in the list's corner.
QPoint keyMenuPosition(QAbstractScrollArea* list)
{
    QPoint at(0, 0);
    if (auto* view = qobject_cast<QAbstractItemView*>(list); view && view->currentIndex().isValid())
        at = view->visualRect(view->currentIndex()).center();
    return list->viewport()->mapToGlobal(at);
}

} // namespace

ListContextMenu::ListContextMenu(QAbstractScrollArea* list, QMenu* menu) : QObject(list), m_list(list), m_menu(menu)
{
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    menu->installEventFilter(this);
}

bool ListContextMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_menu)
        return filterMenu(event) || QObject::eventFilter(watched, event);
    return filterList(event) || QObject::eventFilter(watched, event);
}

bool ListContextMenu::filterList(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (isRightButton(event)) {
            m_afterDoubleClick = false;
            m_pressPos = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            m_sincePress.start();
        }
        return false;
    case QEvent::MouseButtonDblClick:
        // The list's own filter, which comes after this one, acts on it.
        if (isRightButton(event)) {
            m_menu->hide();
            m_afterDoubleClick = true;
        }
        return false;
    case QEvent::ContextMenu:
        return onContextMenu(event);
    default:
        return false;
    }
}

// The open menu takes every press; a right press where and when a double-click's
// second press would be is handed back to the list as its double-click.
bool ListContextMenu::filterMenu(QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) || !isRightButton(event))
        return false;
    const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    if (!isSecondPress(at))
        return false;
    m_menu->hide();
    m_afterDoubleClick = true;
    // The list acts on it once the menu's press is over: the double-click
    // may open a dialog of its own.
    if (type == QEvent::MouseButtonPress)
        QMetaObject::invokeMethod(
            this, [this, at] { passDoubleClick(at); }, Qt::QueuedConnection);
    return true;
}

bool ListContextMenu::isSecondPress(const QPoint& globalPos) const
{
    if (!m_sincePress.isValid() || m_sincePress.elapsed() > QApplication::doubleClickInterval())
        return false;
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    return (globalPos - m_pressPos).manhattanLength() <= distance;
}

void ListContextMenu::passDoubleClick(const QPoint& globalPos)
{
    QWidget* viewport = m_list->viewport();
    const QPointF local = viewport->mapFromGlobal(QPointF(globalPos));
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, local, QPointF(globalPos), Qt::RightButton, Qt::RightButton,
                            QGuiApplication::keyboardModifiers());
    QApplication::sendEvent(viewport, &doubleClick);
}

bool ListContextMenu::onContextMenu(QEvent* event)
{
    const auto* request = static_cast<QContextMenuEvent*>(event);
    if (request->reason() == QContextMenuEvent::Keyboard) {
        m_menu->popup(keyMenuPosition(m_list));
    } else if (m_afterDoubleClick) {
        m_afterDoubleClick = false;
    } else {
        m_menu->popup(request->globalPos());
    }
    return true;
}

} // namespace pandolin
