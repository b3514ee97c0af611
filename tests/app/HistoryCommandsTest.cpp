/*
 * Drives the project's history rows through the window as a user would, by keys, mouse, menus and
 * button, with HistoryDialog as the editor. A test usually writes a project made by
 * projectWithRows(), starts the window on it, selects rows, and compares the document's rows with
 * an expected copy altered by hand. The dialog is modal, so a WhenModalRuns holding its steps must
 * exist before the input that opens it. Commands act on the selection, not on the row under the
 * pointer, and several tests select rows so that the two differ.
 */
#include "AppFixture.h"
#include "ContextMenuClicks.h"
#include "WhenModalRuns.h"

#include "ui/HistoryDialog.h"
#include "QtTestRegistry.h"
#include "QueuedCalls.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <utility>

using namespace pandolin;

namespace {

// The dialog's fields and buttons are found by object name, so renaming one there breaks these
// helpers: findChild() then returns null and the tests crash instead of failing.
QLineEdit* dateEdit(HistoryDialog& dialog)
{
    return dialog.findChild<QLineEdit*>("date");
}

QLineEdit* versionEdit(HistoryDialog& dialog)
{
    return dialog.findChild<QLineEdit*>("version");
}

QPlainTextEdit* textEdit(HistoryDialog& dialog)
{
    return dialog.findChild<QPlainTextEdit*>("text");
}

// Clicks the real button rather than calling accept() or reject(), so that the dialog's own
// handling of the button is tested too.
void press(HistoryDialog& dialog, const char* button)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
}

void clearAll(HistoryDialog& dialog)
{
    dateEdit(dialog)->clear();
    versionEdit(dialog)->clear();
    textEdit(dialog)->clear();
}

// What the user does in the dialog, one step a word: "version=TEXT" and
// "text=TEXT" append to a field ('|' in a text is Enter), "clear" empties the
// date, "clearAll" all three fields, and "update", "ok" and "cancel" press
// the buttons.
void act(HistoryDialog& dialog, const QStringList& steps)
{
    // The steps must end with "ok" or "cancel": "update" stores the fields but leaves the dialog
    // open, and the command that opened it would not return.
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1String("version=")))
            appendText(versionEdit(dialog), step.mid(8));
        else if (step.startsWith(QLatin1String("text="))) {
            // "text=one|two" gives the lines "one" and "two". Return is pressed before each line
            // but the first, so the text gets no line break at its end.
            const QStringList lines = step.mid(5).split(QLatin1Char('|'));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    QTest::keyClick(textEdit(dialog), Qt::Key_Return);
                appendText(textEdit(dialog), lines[i]);
            }
        } else if (step == QLatin1String("clear"))
            dateEdit(dialog)->clear();
        else if (step == QLatin1String("clearAll"))
            clearAll(dialog);
        else if (step == QLatin1String("update"))
            press(dialog, "updateButton");
        else if (step == QLatin1String("ok"))
            press(dialog, "IDOK");
        else if (step == QLatin1String("cancel"))
            press(dialog, "IDCANCEL");
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

// Row i is {"2024/01/0i", "vi", "row i"}, so that a comparison shows at once which row was moved,
// changed or deleted. The day keeps two digits for up to ten rows.
Project projectWithRows(int count)
{
    Project project;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        project.history.push_back({"2024/01/0" + n, "v" + n, "row " + n});
    }
    return project;
}

QTreeView* historyList(const AppFixture& fixture)
{
    return fixture.find<QTreeView>("historyList");
}

// The point is in the coordinates of the list's viewport, so mouse events for it must go to the
// viewport and not to the list itself. It is worked out from the present layout: ask again after
// rows were added or removed.
QPoint rowCenter(const AppFixture& fixture, int row)
{
    QTreeView* list = historyList(fixture);
    return list->visualRect(list->model()->index(row, 0)).center();
}

// With ControlModifier the click adds the row to the selection; without it, the row becomes the
// only one selected.
void clickRow(const AppFixture& fixture, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(historyList(fixture)->viewport(), Qt::LeftButton, modifiers, rowCenter(fixture, row));
}

// Press, release, then the double-click, as a double-click arrives.
void doubleClick(QWidget* widget, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    // This first click matters: it selects the row, or clears the selection where there is no row,
    // before the double-click is handled.
    QTest::mouseClick(widget, button, modifiers, at);
    QTest::mouseDClick(widget, button, modifiers, at);
}

QList<int> selectedRows(const AppFixture& fixture)
{
    QList<int> rows;
    for (const QModelIndex& index : historyList(fixture)->selectionModel()->selectedRows())
        rows << index.row();
    // The selection model promises no order, and rows may have been clicked in any, so they are
    // sorted for comparing.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QMenu* historyMenu(const AppFixture& fixture)
{
    return fixture.find<QMenu>("historyMenu");
}

// Right-clicks the row; the menu is open at once.
void openMenuOnRow(const AppFixture& fixture, int row)
{
    rightClick(historyList(fixture)->viewport(), rowCenter(fixture, row));
    QVERIFY(historyMenu(fixture)->isVisible());
}

} // namespace

class HistoryCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void keyMenuAndButtonOpenTheDialogWithTodaysDate_data();
    void keyMenuAndButtonOpenTheDialogWithTodaysDate();
    void newRowGoesOnTopAndTheDialogsOutcomeDecides_data();
    void newRowGoesOnTopAndTheDialogsOutcomeDecides();
    void doubleClickEditsTheTopmostSelectedRow();
    void editedRowWithAllFieldsEmptyStaysAsItWas();
    void rightDoubleClickDeletesTheTopmostSelectedRowWithoutAsking();
    void doubleClicksWithNoRowSelectedDoNothing();
    void contextMenuAddsEditsAndDeletes();
    void contextMenuKeyOpensTheMenuAtOnce();
    void contextMenusNameTheKeysAsTheKeyboardDoes();
    void deleteKeyRemovesTheSelectedRowsAsOneUndoStep();
    void tabbingIntoTheListSelectsARowForTheKeys();
    void rightDoubleClickDeletionOpensNoMenuAndCanBeUndone();
    void secondRightPressOnTheOpenMenuIsTheDoubleClick();
    void enterAndF2EditTheSelectedRow();
    void shiftF10OpensTheMenuWhereTheMenuKeyDoes();
};

void HistoryCommandsTest::keyMenuAndButtonOpenTheDialogWithTodaysDate_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Ctrl+H") << "key";
    QTest::newRow("menu") << "menu";
    QTest::newRow("button 1012") << "button";
}

void HistoryCommandsTest::keyMenuAndButtonOpenTheDialogWithTodaysDate()
{
    QFETCH(QString, way);
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    QStringList shown;
    // The fields are recorded while the dialog is still as it opened. Pressing OK without typing
    // then tests that a row with nothing but a date is kept.
    WhenModalRuns<HistoryDialog> dialog([&](HistoryDialog& history) {
        shown << history.windowTitle() << dateEdit(history)->text() << versionEdit(history)->text()
              << textEdit(history)->toPlainText();
        press(history, "IDOK");
    });
    if (way == "key") {
        // The key is sent to a field outside the list, since Ctrl+H must work wherever the focus
        // is. The focus may arrive late, hence the wait.
        auto* edit = fixture.find<QLineEdit>("IDC_NAME");
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_H, Qt::ControlModifier);
    } else if (way == "menu") {
        fixture.trigger("ID_HISTORY_ADD");
    } else {
        QTest::mouseClick(fixture.find<QPushButton>("IDC_NEW_HISTORY"), Qt::LeftButton);
    }
    QVERIFY(dialog.ran());
    // The fixture's today is a fixed day, 2024/05/06, so the expected rows do not depend on when
    // the test runs.
    QCOMPARE(shown, (QStringList{u("更新履歴"), "2024/05/06", "", ""}));
    QCOMPARE(fixture.doc().project().history, (std::vector<HistoryRow>{{"2024/05/06", "", ""}}));
    QVERIFY(fixture.doc().isModified());
}

void HistoryCommandsTest::newRowGoesOnTopAndTheDialogsOutcomeDecides_data()
{
    // Columns: what is done in the dialog, whether a row is added, that row, and whether the
    // document then counts as modified. The last two questions are separate, as the cases with all
    // fields empty show.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("added");
    QTest::addColumn<HistoryRow>("row");
    QTest::addColumn<bool>("modified");
    const std::string today = "2024/05/06";
    // The project holds Shift JIS bytes, not UTF-8: 日 is 93 FA and 本 is 96 7B.
    QTest::newRow("OK") << QStringList{"version=1.0", "text=日本", "ok"} << true
                        << HistoryRow{today, "1.0", "\x93\xfa\x96\x7b"} << true;
    // The line break typed with Return is stored as CR LF.
    QTest::newRow("text of two lines") << QStringList{"text=one|two", "ok"} << true
                                       << HistoryRow{today, "", "one\r\ntwo"} << true;
    QTest::newRow("Cancel") << QStringList{"version=1.0", "cancel"} << false << HistoryRow{} << false;
    // The update button commits what is there at that moment. Cancel drops the later "x" and
    // "later" but does not take back the row with "1.0".
    QTest::newRow("update, change, Cancel") << QStringList{"version=1.0", "update", "version=x", "text=later", "cancel"}
                                            << true << HistoryRow{today, "1.0", ""} << true;
    // The steps append to the field, so the second update stores "12". It overwrites the row that
    // the first one added; a second row would be wrong.
    QTest::newRow("update twice, Cancel") << QStringList{"version=1", "update", "version=2", "update", "cancel"} << true
                                          << HistoryRow{today, "12", ""} << true;
    // OK after an update also writes to the row already added: "1.0" and then "x" make one row
    // with "1.0x".
    QTest::newRow("update, change, OK") << QStringList{"version=1.0", "update", "version=x", "ok"} << true
                                        << HistoryRow{today, "1.0x", ""} << true;
    // A new row starts with an empty version and text, so clearing the date empties it altogether.
    // Such a row is not added, yet the document is marked as modified.
    QTest::newRow("all empty, OK") << QStringList{"clear", "ok"} << false << HistoryRow{} << true;
    QTest::newRow("all empty, update, Cancel")
        << QStringList{"clear", "update", "cancel"} << false << HistoryRow{} << true;
}

void HistoryCommandsTest::newRowGoesOnTopAndTheDialogsOutcomeDecides()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, added);
    QFETCH(HistoryRow, row);
    QFETCH(bool, modified);
    AppFixture fixture;
    const Project before = projectWithRows(2);
    fixture.start({fixture.writeProject(QStringLiteral("rows.pdl"), before)});
    WhenModalRuns<HistoryDialog> dialog([&](HistoryDialog& history) { act(history, steps); });

    // Returns after the dialog has closed, so the document can be compared without waiting.
    fixture.trigger("ID_HISTORY_ADD");

    QVERIFY(dialog.ran());
    std::vector<HistoryRow> expected = before.history;
    if (added)
        expected.insert(expected.begin(), row);
    QCOMPARE(fixture.doc().project().history, expected);
    QCOMPARE(fixture.doc().isModified(), modified);
    // The list must agree with the document. Column 1 is the version: the new row's if one was
    // added, otherwise "v0" of the old first row.
    const QAbstractItemModel* shown = historyList(fixture)->model();
    QCOMPARE(shown->rowCount(), static_cast<int>(expected.size()));
    QCOMPARE(shown->index(0, 1).data().toString(), QString::fromStdString(expected.front().version));
}

void HistoryCommandsTest::doubleClickEditsTheTopmostSelectedRow()
{
    AppFixture fixture;
    const Project before = projectWithRows(4);
    fixture.start({fixture.writeProject(QStringLiteral("rows.pdl"), before)});
    clickRow(fixture, 1);
    clickRow(fixture, 2, Qt::ControlModifier);
    QStringList shown;
    WhenModalRuns<HistoryDialog> dialog([&](HistoryDialog& history) {
        shown << dateEdit(history)->text() << versionEdit(history)->text() << textEdit(history)->toPlainText();
        act(history, {"version=b", "ok"});
    });

    // The Ctrl click adds row 3 to rows 1 and 2. The pointer is on row 3, but the dialog must open
    // with row 1, the topmost of the selection.
    doubleClick(historyList(fixture)->viewport(), Qt::LeftButton, rowCenter(fixture, 3), Qt::ControlModifier);

    QVERIFY(dialog.ran());
    QCOMPARE(selectedRows(fixture), (QList<int>{1, 2, 3}));
    QCOMPARE(shown, (QStringList{"2024/01/01", "v1", "row 1"}));
    std::vector<HistoryRow> expected = before.history;
    // The step appends to what the dialog showed, so "v1" becomes "v1b". The other selected rows,
    // 2 and 3, stay as they were.
    expected[1].version = "v1b";
    QCOMPARE(fixture.doc().project().history, expected);
    QCOMPARE(historyList(fixture)->model()->index(1, 1).data().toString(), QStringLiteral("v1b"));
    QVERIFY(fixture.doc().isModified());
}

void HistoryCommandsTest::editedRowWithAllFieldsEmptyStaysAsItWas()
{
    AppFixture fixture;
    const Project before = projectWithRows(2);
    fixture.start({fixture.writeProject(QStringLiteral("rows.pdl"), before)});
    WhenModalRuns<HistoryDialog> dialog([&](HistoryDialog& history) { act(history, {"clearAll", "ok"}); });

    doubleClick(historyList(fixture)->viewport(), Qt::LeftButton, rowCenter(fixture, 1));

    QVERIFY(dialog.ran());
    QCOMPARE(fixture.doc().project().history, before.history);
    // The rows are equal to those before, but OK still marks the document as modified, just as it
    // does for a new row left empty.
    QVERIFY(fixture.doc().isModified());
}

// A right press on a selected row keeps the other selected rows, so the row
// clicked is not the one deleted.
void HistoryCommandsTest::rightDoubleClickDeletesTheTopmostSelectedRowWithoutAsking()
{
    AppFixture fixture;
    const Project before = projectWithRows(4);
    fixture.start({fixture.writeProject(QStringLiteral("rows.pdl"), before)});
    clickRow(fixture, 1);
    clickRow(fixture, 3, Qt::ControlModifier);
    // Catches a dialog of whatever kind and closes it, so that an unwanted question makes the test
    // fail below instead of blocking it.
    WhenModalRuns<QDialog> anyDialog([](QDialog& dialog) { dialog.reject(); });

    doubleClick(historyList(fixture)->viewport(), Qt::RightButton, rowCenter(fixture, 3));

    std::vector<HistoryRow> expected = before.history;
    expected.erase(expected.begin() + 1);
    QCOMPARE(fixture.doc().project().history, expected);
    QCOMPARE(historyList(fixture)->model()->rowCount(), 3);
    // Row 1 is gone, so the former row 3 is now row 2 and is still selected.
    QCOMPARE(selectedRows(fixture), (QList<int>{2}));
    QVERIFY(fixture.doc().isModified());
    QVERIFY(!anyDialog.ran());
    // Questions asked through the fixture's prompts open no QDialog, so they have to be ruled out
    // separately.
    QVERIFY(fixture.prompts.requests().empty());
}

void HistoryCommandsTest::doubleClicksWithNoRowSelectedDoNothing()
{
    AppFixture fixture;
    const Project before = projectWithRows(2);
    fixture.start({fixture.writeProject(QStringLiteral("rows.pdl"), before)});
    QWidget* viewport = historyList(fixture)->viewport();
    const QPoint belowTheRows(rowCenter(fixture, 0).x(), viewport->height() - 2);
    // The test needs an empty area below the rows. Should the list become too short for two rows,
    // this fails here rather than hitting a row.
    QVERIFY(!historyList(fixture)->indexAt(belowTheRows).isValid());
    // Selects a row first, so that the check after the left double-click proves that clicking the
    // empty area clears the selection. The right double-click then finds nothing to delete.
    clickRow(fixture, 0);
    WhenModalRuns<QDialog> anyDialog([](QDialog& dialog) { dialog.reject(); });

    doubleClick(viewport, Qt::LeftButton, belowTheRows);
    QVERIFY(selectedRows(fixture).isEmpty());
    doubleClick(viewport, Qt::RightButton, belowTheRows);

    QVERIFY(!anyDialog.ran());
    QCOMPARE(fixture.doc().project().history, before.history);
    QVERIFY(!fixture.doc().isModified());
}

void HistoryCommandsTest::contextMenuAddsEditsAndDeletes()
{
    AppFixture fixture;
    const Project before = projectWithRows(3);
    fixture.start({fixture.writeProject(QStringLiteral("rows.pdl"), before)});
    QVERIFY(fixture.activate());

    openMenuOnRow(fixture, 1);
    // Nothing was selected before: the right click itself selects the row that the menu's commands
    // act on.
    QCOMPARE(selectedRows(fixture), QList<int>{1});
    QVERIFY(menuAction(historyMenu(fixture), u("編集"))->isEnabled());
    clickMenuItem(historyMenu(fixture), u("削除"));
    std::vector<HistoryRow> expected = before.history;
    expected.erase(expected.begin() + 1);
    QCOMPARE(fixture.doc().project().history, expected);

    openMenuOnRow(fixture, 0);
    {
        // Made in a block of its own, so that this handler is gone before the one for the new row
        // is set up below.
        WhenModalRuns<HistoryDialog> dialog([](HistoryDialog& history) { act(history, {"version=x", "ok"}); });
        clickMenuItem(historyMenu(fixture), u("編集"));
        // The menu closes before its command runs, so the dialog may come later than the click and
        // has to be waited for.
        QTRY_VERIFY(dialog.ran());
    }
    expected[0].version += "x";
    QCOMPARE(fixture.doc().project().history, expected);

    // Below the rows nothing is selected: only 新規履歴 applies.
    QWidget* viewport = historyList(fixture)->viewport();
    rightClick(viewport, QPoint(rowCenter(fixture, 0).x(), viewport->height() - 2));
    QVERIFY(historyMenu(fixture)->isVisible());
    QVERIFY(selectedRows(fixture).isEmpty());
    QVERIFY(!menuAction(historyMenu(fixture), u("編集"))->isEnabled());
    QVERIFY(!menuAction(historyMenu(fixture), u("削除"))->isEnabled());
    {
        WhenModalRuns<HistoryDialog> dialog([](HistoryDialog& history) { act(history, {"version=9", "ok"}); });
        clickMenuItem(historyMenu(fixture), u("新規履歴"));
        QTRY_VERIFY(dialog.ran());
    }
    expected.insert(expected.begin(), HistoryRow{"2024/05/06", "9", ""});
    QCOMPARE(fixture.doc().project().history, expected);
}

// The key after a menu item is the one a Japanese keyboard shows: Enter, not
// Qt's Return.
void HistoryCommandsTest::contextMenusNameTheKeysAsTheKeyboardDoes()
{
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("rows.pdl"), projectWithRows(1))});
    QVERIFY(fixture.activate());
    openMenuOnRow(fixture, 0);
    // shortcut() is the action's primary key, the one a menu shows beside the item; NativeText
    // gives it as the user sees it.
    const auto keyShown = [](const QMenu* menu, const char* item) {
        return menuAction(menu, u(item))->shortcut().toString(QKeySequence::NativeText);
    };
    QCOMPARE(keyShown(historyMenu(fixture), "編集"), QStringLiteral("Enter"));
    QCOMPARE(keyShown(historyMenu(fixture), "削除"), QStringLiteral("Del"));
    historyMenu(fixture)->close();
    // The file tree's menu need not be open for this, as its actions can be looked up at any time.
    QCOMPARE(keyShown(fixture.find<QMenu>("fileTreeMenu"), "削除"), QStringLiteral("Del"));
}

void HistoryCommandsTest::contextMenuKeyOpensTheMenuAtOnce()
{
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("rows.pdl"), projectWithRows(2))});
    QVERIFY(fixture.activate());
    clickRow(fixture, 1);
    pressContextMenuKey(historyList(fixture));
    // Checked without waiting: the menu must be open when the key press has been handled, not
    // after a further turn of the event loop.
    QVERIFY(historyMenu(fixture)->isVisible());
    historyMenu(fixture)->close();
}

// Tab from the control before the list: its first row is selected, Delete
// removes it; tabbing in again selects the row that is current now.
void HistoryCommandsTest::tabbingIntoTheListSelectsARowForTheKeys()
{
    AppFixture fixture;
    const Project before = projectWithRows(3);
    fixture.start({fixture.writeProject(QStringLiteral("rows.pdl"), before)});
    QVERIFY(fixture.activate());
    QWidget* list = historyList(fixture);
    // Walks back along the focus chain to the nearest control where Tab stops. Hidden widgets and
    // those without tab focus are in the chain as well and must be passed over, or the Tab key
    // below would start from the wrong place.
    QWidget* previous = list->previousInFocusChain();
    while (!(previous->focusPolicy() & Qt::TabFocus) || !previous->isVisible())
        previous = previous->previousInFocusChain();
    // Moving the focus to the previous control first takes it away from the list, so the second
    // call really enters the list again.
    const auto tabIn = [&] {
        previous->setFocus();
        QTest::keyClick(previous, Qt::Key_Tab);
        QTRY_VERIFY(list->hasFocus());
    };
    tabIn();
    QCOMPARE(selectedRows(fixture), QList<int>{0});
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(fixture.doc().project().history, (std::vector<HistoryRow>{before.history[1], before.history[2]}));

    tabIn();
    // Which row is current after the deletion is left open; what counts is that exactly one is
    // selected, so that Delete has something to remove.
    QCOMPARE(selectedRows(fixture).size(), 1);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(fixture.doc().project().history.size(), std::size_t{1});
}

void HistoryCommandsTest::deleteKeyRemovesTheSelectedRowsAsOneUndoStep()
{
    AppFixture fixture;
    const Project before = projectWithRows(6);
    fixture.start({fixture.writeProject(QStringLiteral("rows.pdl"), before)});
    QVERIFY(fixture.activate());
    // Rows are picked out of order, 3, 0, 1, and with a gap. Deleting them one by one by their old
    // numbers would hit wrong rows; the right outcome of 0 to 5 is 2, 4, 5.
    clickRow(fixture, 3);
    clickRow(fixture, 0, Qt::ControlModifier);
    clickRow(fixture, 1, Qt::ControlModifier);
    QTest::keyClick(historyList(fixture), Qt::Key_Delete);

    const std::vector<HistoryRow> left = {before.history[2], before.history[4], before.history[5]};
    QCOMPARE(fixture.doc().project().history, left);
    QCOMPARE(historyList(fixture)->model()->rowCount(), 3);
    QVERIFY(fixture.doc().isModified());
    QTest::keyClick(historyList(fixture), Qt::Key_Delete); // nothing selected now
    QCOMPARE(fixture.doc().project().history, left);

    // A single undo brings back all three rows at their old places. The document then equals the
    // saved file again, so it no longer counts as modified.
    QTest::keyClick(historyList(fixture), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(fixture.doc().project().history, before.history);
    QCOMPARE(historyList(fixture)->model()->index(3, 2).data().toString(), "row 3");
    QVERIFY(!fixture.doc().isModified());
    fixture.trigger("ID_EDIT_REDO");
    QCOMPARE(fixture.doc().project().history, left);
}

// The clicks arrive as the window system sends them: each press also asks
// for the context menu. The deletion takes the menu's place.
void HistoryCommandsTest::rightDoubleClickDeletionOpensNoMenuAndCanBeUndone()
{
    AppFixture fixture;
    const Project before = projectWithRows(3);
    fixture.start({fixture.writeProject(QStringLiteral("rows.pdl"), before)});
    QVERIFY(fixture.activate());
    QWidget* viewport = historyList(fixture)->viewport();
    const QPoint at = rowCenter(fixture, 1);
    rightDoubleClick(viewport, at);

    // The deletion is done when the clicks have been handled, with no need to wait.
    QCOMPARE(fixture.doc().project().history.size(), 2u);
    // A menu left waiting to be opened would appear now; without this the check below could pass
    // too early.
    runQueuedCalls();
    QVERIFY(!historyMenu(fixture)->isVisible());
    fixture.clickMenuCommand("ID_EDIT_UNDO");
    QCOMPARE(fixture.doc().project().history, before.history);
}

// Where the window system hands the second press of a right double-click to
// the menu that the first one opened, the menu closes and the row is deleted;
// a right press elsewhere on the menu is no double-click.
void HistoryCommandsTest::secondRightPressOnTheOpenMenuIsTheDoubleClick()
{
    AppFixture fixture;
    const Project before = projectWithRows(3);
    fixture.start({fixture.writeProject(QStringLiteral("rows.pdl"), before)});
    QVERIFY(fixture.activate());
    QWidget* viewport = historyList(fixture)->viewport();
    QMenu* menu = historyMenu(fixture);

    openMenuOnRow(fixture, 2);
    // A point inside the menu but in the corner opposite to the pointer, too far from the first
    // click to count as its second.
    const QPoint far = menu->rect().bottomRight() - QPoint(2, 2);
    QTest::mousePress(menu, Qt::RightButton, {}, far);
    QVERIFY(menu->isVisible());
    QCOMPARE(fixture.doc().project().history, before.history);
    menu->close();

    const QPoint at = rowCenter(fixture, 1);
    rightClick(viewport, at);
    QVERIFY(menu->isVisible());
    // The menu opened with its corner under the pointer, which moves a pixel.
    QTest::mousePress(menu, Qt::RightButton, {}, menu->mapFromGlobal(viewport->mapToGlobal(at)) + QPoint(1, 1));
    QVERIFY(!menu->isVisible());
    std::vector<HistoryRow> expected = before.history;
    expected.erase(expected.begin() + 1);
    // The menu closes at once, but the deletion may follow later from the event loop, so it is
    // waited for. The right click on row 1 had made it the selected row.
    QTRY_COMPARE(fixture.doc().project().history, expected);
    // The release asks for the menu again; it is the double-click's, not a new one.
    QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
    // The window system's own request is not relied on here, so it is sent by hand, at the place
    // of the release.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &request);
    QVERIFY(!menu->isVisible());
}

void HistoryCommandsTest::enterAndF2EditTheSelectedRow()
{
    AppFixture fixture;
    const Project before = projectWithRows(3);
    fixture.start({fixture.writeProject(QStringLiteral("rows.pdl"), before)});
    QVERIFY(fixture.activate());
    std::vector<HistoryRow> expected = before.history;
    // Return is the main key and Enter the one on the keypad; Qt tells them apart, so both are
    // tried. Each press uses another row, and editing moves no rows, so the numbers stay valid
    // throughout.
    const std::vector<std::pair<int, Qt::Key>> presses = {{1, Qt::Key_Return}, {2, Qt::Key_Enter}, {0, Qt::Key_F2}};
    for (const auto& [row, key] : presses) {
        QVERIFY(fixture.activate()); // the dialog before took the focus away
        clickRow(fixture, row);
        QString shown;
        WhenModalRuns<HistoryDialog> dialog([&](HistoryDialog& history) {
            shown = versionEdit(history)->text();
            act(history, {"version=k", "ok"});
        });
        QTest::keyClick(historyList(fixture), key);
        QVERIFY(dialog.ran());
        // The dialog must open with the row just clicked, not with the one edited in the round
        // before.
        QCOMPARE(shown, QString::fromStdString(before.history[static_cast<std::size_t>(row)].version));
        expected[static_cast<std::size_t>(row)].version += "k";
    }
    QCOMPARE(fixture.doc().project().history, expected);

    // This clears the selection but leaves the current row as it is, so F2 must go by the
    // selection to do nothing.
    historyList(fixture)->clearSelection();
    WhenModalRuns<QDialog> anyDialog([](QDialog& dialog) { dialog.reject(); });
    QTest::keyClick(historyList(fixture), Qt::Key_F2);
    // Gives a dialog that was only put off the chance to open, so that its absence means
    // something.
    runQueuedCalls();
    QVERIFY(!anyDialog.ran());
}

void HistoryCommandsTest::shiftF10OpensTheMenuWhereTheMenuKeyDoes()
{
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("rows.pdl"), projectWithRows(2))});
    QVERIFY(fixture.activate());
    clickRow(fixture, 1);
    QTest::keyClick(historyList(fixture), Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(historyMenu(fixture)->isVisible());
    // The item is enabled only with a row selected, so this shows that opening the menu by key
    // kept the selection.
    QVERIFY(menuAction(historyMenu(fixture), u("編集"))->isEnabled());
    historyMenu(fixture)->close();
}

PANDOLIN_TEST_MAIN(HistoryCommandsTest);
#include "HistoryCommandsTest.moc"
