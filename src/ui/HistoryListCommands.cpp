/*
 * Ties one set of actions to both the context menu and the list's keys, so a command and its key
 * are enabled together. Selection changes and the opening of the menu lead to updateStates, while
 * the event filter turns keyboard focus into a selection, which in turn enables the commands.
 */
#include "ui/HistoryListCommands.h"

#include "ui/ListContextMenu.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QMenu>

namespace pandolin {

HistoryListCommands::HistoryListCommands(QAbstractItemView* list, Handlers handlers)
    : QObject(list), m_list(list), m_menu(new QMenu(list))
{
    m_menu->setObjectName(QStringLiteral("historyMenu"));
    QAction* add = m_menu->addAction(QString::fromUtf8("新規履歴"));
    m_edit = m_menu->addAction(QString::fromUtf8("編集"));
    m_remove = m_menu->addAction(QString::fromUtf8("削除"));
    m_edit->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_F2)});
    m_edit->setShortcutContext(Qt::WidgetShortcut);
    // The widget context limits the keys to the list's own focus, so the action must also belong
    // to the list, not just to the menu.
    list->addAction(m_edit);
    m_remove->setShortcut(QKeySequence(Qt::Key_Delete));
    m_remove->setShortcutContext(Qt::WidgetShortcut);
    list->addAction(m_remove);
    connect(add, &QAction::triggered, this, handlers.add);
    connect(m_edit, &QAction::triggered, this, handlers.edit);
    connect(m_remove, &QAction::triggered, this, handlers.remove);
    connect(m_menu, &QMenu::aboutToShow, this, &HistoryListCommands::updateStates);
    // The list needs its model before this object is made: setting another model later brings a
    // new selection model, which this connection would not follow.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &HistoryListCommands::updateStates);
    updateStates();
    new ListContextMenu(list, m_menu);
    list->installEventFilter(this);
}

// A click selects the row it hits, or none below the rows: only the
// keyboard's focus selects here.
bool HistoryListCommands::eventFilter(QObject* watched, QEvent* event)
{
    // Focus that returns when a popup closes is left out too, or closing the menu over an empty
    // selection would select a row.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        selectCurrentRow();
    return QObject::eventFilter(watched, event);
}

void HistoryListCommands::selectCurrentRow()
{
    QItemSelectionModel* selection = m_list->selectionModel();
    // An existing selection stays as it is, even one of several rows.
    if (selection->hasSelection() || m_list->model()->rowCount() == 0)
        return;
    const QModelIndex current = m_list->currentIndex();
    selection->setCurrentIndex(current.isValid() ? current : m_list->model()->index(0, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void HistoryListCommands::updateStates()
{
    const bool selected = m_list->selectionModel()->hasSelection();
    m_edit->setEnabled(selected);
    m_remove->setEnabled(selected);
}

} // namespace pandolin
