/*
 * Opens the context menu of the form's text boxes with mouse and key events, and checks that its
 * undo and redo work on the document's history and not just on the box's own text. Each test
 * starts a fresh AppFixture and activates the window before sending input. Text then goes in
 * through a box, and the outcome is read from the document, the menu's texts or the status bar.
 * The menu is looked up by object name among the application's visible top-level widgets, so it
 * has to be open when the lookup runs.
 */
#include "AppFixture.h"
#include "ContextMenuClicks.h"
#include "QtTestRegistry.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

using namespace pandolin;

namespace {

// The edit box's own context menu, opened as the right button opens it: the
// request goes to the widget under the pointer, a multi-line box's viewport.
QMenu* openEditMenu(QWidget* edit)
{
    // childAt returns null where no child covers the centre, and then the box itself takes the
    // click.
    QWidget* target = edit->childAt(edit->rect().center());
    if (!target)
        target = edit;
    rightClick(target, target->rect().center());
    QMenu* menu = nullptr;
    // A context menu is a window of its own, so it is not searched for below edit. The visibility
    // test passes over a closed menu of the same name that may still exist after an earlier
    // opening; with none showing the result is null.
    for (QWidget* popup : QApplication::topLevelWidgets()) {
        if (popup->objectName() == QLatin1String("editContextMenu") && popup->isVisible())
            menu = qobject_cast<QMenu*>(popup);
    }
    return menu;
}

// Separators are left out so that positions count real entries: the tests rely on index 0 being
// undo and index 1 being redo.
QStringList itemTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* item : menu->actions()) {
        if (!item->isSeparator())
            texts << item->text();
    }
    return texts;
}

} // namespace

class EditContextMenuTest : public QObject {
    Q_OBJECT

private slots:
    void editMenusUndoAndRedoTheDocumentsStepsWithTheEditMenusWords_data();
    void editMenusUndoAndRedoTheDocumentsStepsWithTheEditMenusWords();
    void shiftF10OpensTheEditMenu();
    void anUndoNamesItsStepAndShowsTheFieldItChanged();
};

void EditContextMenuTest::editMenusUndoAndRedoTheDocumentsStepsWithTheEditMenusWords_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("single-line") << "IDC_NAME";
    QTest::newRow("multi-line") << "IDC_USAGE";
}

// A history row is the step before the typing, so that an undo reaching past
// the box's own text shows the menu works on the document's history.
void EditContextMenuTest::editMenusUndoAndRedoTheDocumentsStepsWithTheEditMenusWords()
{
    QFETCH(QString, edit);
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    fixture.doc().addHistoryRow({"2024/01/01", "1.0", "first"});
    QWidget* box = fixture.find<QWidget>(edit.toLatin1().constData());
    box->setFocus();
    appendText(box, QStringLiteral("abc"));
    box->clearFocus(); // the typing ends here

    QMenu* menu = openEditMenu(box);
    QVERIFY(menu);
    const QStringList texts = itemTexts(menu);
    // The action's text changes with the step it would undo, so it is read now, while the menu is
    // open, and the step's name has to agree as well.
    QCOMPARE(texts.first(), fixture.action("ID_EDIT_UNDO")->text());
    QCOMPARE(texts.at(1), fixture.action("ID_EDIT_REDO")->text());
    // Joining the entries lets one search cover the whole menu. As entry 1 equals the Edit menu's
    // redo text, this holds that text to a different wording too.
    QVERIFY(!texts.join(' ').contains(u("やり直す")));
    for (const char* id : {"ID_EDIT_CUT", "ID_EDIT_COPY", "ID_EDIT_PASTE"})
        QVERIFY2(texts.contains(fixture.action(id)->text()), qPrintable(texts.join(QLatin1Char('|'))));
    // There is typing to take back but nothing undone yet, hence undo enabled and redo disabled.
    QVERIFY(menuAction(menu, fixture.action("ID_EDIT_UNDO")->text())->isEnabled());
    QVERIFY(!menuAction(menu, fixture.action("ID_EDIT_REDO")->text())->isEnabled());
    clickMenuItem(menu, fixture.action("ID_EDIT_UNDO")->text());
    // Both fields are checked because one body serves both rows. The row still in the history
    // shows that a single undo took back the whole "abc" and went no further.
    QVERIFY(fixture.doc().project().name.empty() && fixture.doc().project().usage.empty());
    QCOMPARE(fixture.doc().project().history.size(), 1u);

    // Choosing an entry closes the menu, so the pointer is fetched anew before each further click.
    menu = openEditMenu(box);
    QVERIFY(menu);
    clickMenuItem(menu, fixture.action("ID_EDIT_UNDO")->text());
    QVERIFY(fixture.doc().project().history.empty()); // the step before the box's own
    menu = openEditMenu(box);
    QVERIFY(menu);
    clickMenuItem(menu, fixture.action("ID_EDIT_REDO")->text());
    // Redo brings back the step undone last, the history row. The typing stays undone, so one row
    // and empty text are left, which still differs from the start.
    QCOMPARE(fixture.doc().project().history.size(), 1u);
    QVERIFY(fixture.doc().isModified());
}

void EditContextMenuTest::shiftF10OpensTheEditMenu()
{
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    QWidget* box = fixture.find<QWidget>("IDC_DATA_NAME");
    box->setFocus();
    // The key press goes to the box itself, so the way from Shift+F10 to the menu is what is
    // tested. openEditMenu would not do here: its right click would open a menu even if the key
    // did nothing.
    QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
    QMenu* shown = nullptr;
    for (QWidget* popup : QApplication::topLevelWidgets()) {
        if (popup->objectName() == QLatin1String("editContextMenu") && popup->isVisible())
            shown = qobject_cast<QMenu*>(popup);
    }
    QVERIFY(shown);
    QCOMPARE(itemTexts(shown).first(), fixture.action("ID_EDIT_UNDO")->text());
    // An open popup holds the mouse and keyboard, so it is closed before the fixture goes away.
    shown->close();
}

// The window is small, the form scrolled to its top; with the history list
// focused, Ctrl+Z takes back typing in 使用方法, below the view.
void EditContextMenuTest::anUndoNamesItsStepAndShowsTheFieldItChanged()
{
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    fixture.window().resize(fixture.window().minimumSizeHint().width(), 200);
    QWidget* usage = fixture.find<QWidget>("IDC_USAGE");
    usage->setFocus();
    appendText(usage, QStringLiteral("abc"));
    auto* scroller = fixture.find<QScrollArea>("formScroller");
    // Focusing and typing may have scrolled the form down to the box, so the view goes back to the
    // top after them, not before.
    scroller->verticalScrollBar()->setValue(0);
    QWidget* list = fixture.find<QWidget>("historyList");
    list->setFocus();
    // Both rectangles are put in global coordinates because the box and the viewport have
    // different parents. Positions are read again at each call, and a partial overlap counts as in
    // view.
    const auto inView = [&] {
        const QRect shown(scroller->viewport()->mapToGlobal(QPoint(0, 0)), scroller->viewport()->size());
        return shown.intersects(QRect(usage->mapToGlobal(QPoint(0, 0)), usage->size()));
    };
    // Without this precondition the later inView checks could pass with no scrolling at all.
    QVERIFY(!inView());

    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(fixture.doc().project().usage.empty());
    const QString step = fixture.window().statusBar()->currentMessage();
    QVERIFY2(step.startsWith(u("元に戻しました: ")) && step.contains(u("使用方法")), qPrintable(step));
    QVERIFY(inView());

    // Back to the top once more, so that the redo has to bring the field into view by itself and
    // cannot profit from the undo's scrolling.
    scroller->verticalScrollBar()->setValue(0);
    QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(fixture.doc().project().usage, std::string("abc"));
    QVERIFY2(fixture.window().statusBar()->currentMessage().startsWith(u("やり直しました: ")),
             qPrintable(fixture.window().statusBar()->currentMessage()));
    QVERIFY(inView());
}

PANDOLIN_TEST_MAIN(EditContextMenuTest);
#include "EditContextMenuTest.moc"
