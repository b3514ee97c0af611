/*
 * Plays a user's gestures on a widget: the mouse events come from QTest, and the context menu
 * request that QTest leaves out is built here and sent straight to the widget. Entries of an open
 * menu are found by their text and clicked at their place in it.
 */
#include "ContextMenuClicks.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

void rightClick(QWidget* widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &request);
}

void rightDoubleClick(QWidget* widget, QPoint at)
{
    rightClick(widget, at);
    QTest::mousePress(widget, Qt::RightButton, {}, at);
    QTest::mouseDClick(widget, Qt::RightButton, {}, at);
    QTest::mouseRelease(widget, Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &request);
}

void pressContextMenuKey(QWidget* widget)
{
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), widget->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(widget, &request);
}

QAction* menuAction(const QMenu* menu, const QString& text)
{
    // The text must match in full, including any "&" that marks a mnemonic.
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void clickMenuItem(QMenu* menu, const QString& text)
{
    QAction* action = menuAction(menu, text);
    // A missing item ends the whole test program, so the click never gets a null action.
    if (!action)
        qFatal("no menu item %s", qPrintable(text));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}
