/*
 * An event filter on a list and its viewport holds back the menu of a right click until the
 * double-click time has run out. A mouse request stores its position and starts a single-shot
 * timer, whose timeout opens the menu there. A right double-click stops the timer and marks the
 * request that follows it as one to swallow, while a request from the keyboard skips the timer.
 */
#include "ui/DeferredContextMenu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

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

DeferredContextMenu::DeferredContextMenu(QAbstractScrollArea* list, QMenu* menu)
    : QObject(list), m_list(list), m_menu(menu)
{
    m_wait.setSingleShot(true);
    m_wait.setInterval(QApplication::doubleClickInterval());
    connect(&m_wait, &QTimer::timeout, this, &DeferredContextMenu::showMenu);
    list->installEventFilter(this);
    // Mouse events arrive at the viewport, and the context menu key's request at the list that has
    // the focus, so both are filtered.
    list->viewport()->installEventFilter(this);
}

bool DeferredContextMenu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A fresh right press clears the mark, so that one left by a double-click without a
        // request cannot swallow this click's menu.
        if (isRightButton(event))
            m_afterDoubleClick = false;
        break;
    case QEvent::MouseButtonDblClick:
        if (isRightButton(event)) {
            m_wait.stop();
            m_afterDoubleClick = true;
        }
        break;
    case QEvent::ContextMenu:
        return onContextMenu(event);
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool DeferredContextMenu::onContextMenu(QEvent* event)
{
    const auto* request = static_cast<QContextMenuEvent*>(event);
    if (request->reason() == QContextMenuEvent::Keyboard) {
        m_globalPos = keyMenuPosition(m_list);
        showMenu();
    } else if (m_afterDoubleClick) {
        m_afterDoubleClick = false;
    } else {
        m_globalPos = request->globalPos();
        m_wait.start();
    }
    // Handled in every case, so that the list does not act on the request as well.
    return true;
}

// A list closed with its dialog while the menu waited shows none.
void DeferredContextMenu::showMenu()
{
    if (m_list->isVisible())
        m_menu->popup(m_globalPos);
}

} // namespace pandolin
