#pragma once

#include <QPoint>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// A right click as the window system delivers it: press, release and the
// context menu request (QTest's clicks reach the widget without the request).
void rightClick(QWidget* widget, QPoint at);

// A right double-click as the window system delivers it: two right clicks,
// the second as a double-click, each followed by its context menu request.
void rightDoubleClick(QWidget* widget, QPoint at);

// The context menu key, pressed while the widget has the focus.
void pressContextMenuKey(QWidget* widget);

// The menu's action of that text, or null.
QAction* menuAction(const QMenu* menu, const QString& text);

// Clicks the item of that text in the open menu, as the user does.
void clickMenuItem(QMenu* menu, const QString& text);
