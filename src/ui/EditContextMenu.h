#pragma once

#include <QString>

class QAction;
class QContextMenuEvent;
class QWidget;

namespace pandolin {

// The Edit menu's undo and redo commands and the words of its clipboard items.
struct EditMenuWords {
    QAction* undo;
    QAction* redo;
    QString cut;
    QString copy;
    QString paste;
};

// Shows the context menu of an edit box (QLineEdit or QPlainTextEdit) whose
// undo and redo are the document's: the box's own menu, with the box's own
// undo and redo replaced by the Edit menu's commands and its cut, copy and
// paste named as the Edit menu names them, so that the menu speaks of the
// one history with the Edit menu's words.
void showEditContextMenu(QWidget* edit, const QContextMenuEvent& request, const EditMenuWords& words);

} // namespace pandolin
