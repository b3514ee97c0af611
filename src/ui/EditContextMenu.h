#pragma once

class QAction;
class QContextMenuEvent;
class QWidget;

namespace pandolin {

// Shows the context menu of an edit box (QLineEdit or QPlainTextEdit) whose
// undo and redo are the document's: the box's own menu, with the box's own
// undo and redo replaced by the given commands, the Edit menu's, so that
// the menu speaks of the one history with the Edit menu's words.
void showEditContextMenu(QWidget* edit, const QContextMenuEvent& request, QAction* undo, QAction* redo);

} // namespace pandolin
