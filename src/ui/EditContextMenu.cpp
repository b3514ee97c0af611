/*
 * Adapts Qt's standard context menu of a line or plain text edit to the given words and commands,
 * then pops it up; a widget of any other kind gets no menu.
 */
#include "ui/EditContextMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace pandolin {
namespace {

QMenu* standardMenu(QWidget* edit, const QContextMenuEvent& request)
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(edit))
        return lineEdit->createStandardContextMenu();
    if (auto* textEdit = qobject_cast<QPlainTextEdit*>(edit))
        return textEdit->createStandardContextMenu(request.pos());
    return nullptr;
}

// An editable box's own menu begins with its undo and redo.
void replaceUndoAndRedo(QMenu* menu, QAction* undo, QAction* redo)
{
    // This list is a copy, so its first two entries still name the box's own undo and redo after
    // the insertion.
    const QList<QAction*> items = menu->actions();
    if (items.size() < 2)
        return;
    menu->insertActions(items[0], {undo, redo});
    menu->removeAction(items[0]);
    menu->removeAction(items[1]);
}

// Qt's items are known by their mnemonics, which the Edit menu's share
// (T, C and P), in English and in Japanese alike.
void useEditMenuWords(QMenu* menu, const EditMenuWords& words)
{
    for (QAction* item : menu->actions()) {
        // Text such as "Cu&t" gives Alt+T and text without a marked letter gives an empty
        // sequence; empty ones must not count as equal.
        const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
        for (const QString* word : {&words.cut, &words.copy, &words.paste}) {
            if (!mnemonic.isEmpty() && mnemonic == QKeySequence::mnemonic(*word))
                item->setText(*word);
        }
    }
}

// Only for the two kinds standardMenu accepts, since the second cast is used untested.
bool isReadOnly(const QWidget* edit)
{
    if (const auto* lineEdit = qobject_cast<const QLineEdit*>(edit))
        return lineEdit->isReadOnly();
    return qobject_cast<const QPlainTextEdit*>(edit)->isReadOnly();
}

} // namespace

void showEditContextMenu(QWidget* edit, const QContextMenuEvent& request, const EditMenuWords& words)
{
    QMenu* menu = standardMenu(edit, request);
    if (!menu)
        return;
    menu->setObjectName(QStringLiteral("editContextMenu"));
    // Done before the shared undo and redo go in, so that it cannot reword those actions.
    useEditMenuWords(menu, words);
    if (!isReadOnly(edit))
        replaceUndoAndRedo(menu, words.undo, words.redo);
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(request.globalPos());
}

} // namespace pandolin
