/*
 * Builds a tree's context menu and connects its three actions to the handlers given. The actions
 * with a shortcut are also added to the tree, so that their keys work while the menu is closed.
 */
#include "ui/FileTreeCommands.h"

#include "ui/ListContextMenu.h"

#include <QAbstractItemView>
#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>

namespace pandolin {

FileTreeCommands::FileTreeCommands(QAbstractItemView* tree, Handlers handlers)
    : QObject(tree), m_tree(tree), m_menu(new QMenu(tree))
{
    m_menu->setObjectName(QStringLiteral("fileTreeMenu"));
    m_remove = m_menu->addAction(QString::fromUtf8("削除"));
    m_remove->setObjectName(QStringLiteral("ID_FILE_TREE_REMOVE"));
    m_remove->setShortcut(QKeySequence(Qt::Key_Delete));
    // Limits Delete to the time the tree itself has the focus, so the key keeps its usual meaning
    // in a text field.
    m_remove->setShortcutContext(Qt::WidgetShortcut);
    m_remove->setStatusTip(QString::fromUtf8("選んだ項目とその下の項目をﾌｧｲﾙ構成から削除"));
    tree->addAction(m_remove);
    m_exclude = m_menu->addAction(QString::fromUtf8("この名前を今後のｽｷｬﾝから除外"));
    m_exclude->setObjectName(QStringLiteral("ID_FILE_TREE_EXCLUDE"));
    m_exclude->setStatusTip(QString::fromUtf8("選んだ項目を削除し、その名前を除外設定に加える"));
    QAction* next = m_menu->addAction(QString::fromUtf8("ｺﾒﾝﾄのない次の項目"));
    next->setObjectName(QStringLiteral("ID_FILE_TREE_NEXT_UNCOMMENTED"));
    next->setShortcut(QKeySequence(Qt::Key_F8));
    next->setShortcutContext(Qt::WindowShortcut);
    next->setStatusTip(QString::fromUtf8("ｺﾒﾝﾄのまだない次の項目を選ぶ"));
    tree->addAction(next);
    connect(next, &QAction::triggered, this, handlers.nextUncommented);
    connect(m_remove, &QAction::triggered, this, handlers.remove);
    connect(m_exclude, &QAction::triggered, this, handlers.excludeNames);
    connect(m_menu, &QMenu::aboutToShow, this, &FileTreeCommands::updateStates);
    // The tree must already have its model here: setting another one later brings a new selection
    // model, which this connection does not follow.
    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FileTreeCommands::updateStates);
    // No signal has come yet, so the starting state is set by hand.
    updateStates();
    new ListContextMenu(tree, m_menu);
}

void FileTreeCommands::updateStates()
{
    const bool selected = m_tree->selectionModel()->hasSelection();
    // A disabled action ignores its shortcut too, so Delete does nothing without a selection.
    m_remove->setEnabled(selected);
    m_exclude->setEnabled(selected);
}

} // namespace pandolin
