/*
 * Opens the context menu of the window's edit boxes by mouse event and by keyboard, and checks
 * that its undo and redo walk the document's history with the Edit menu's wording. Each test
 * starts its own AppFixture, finds a box by object name and puts the focus in it. The menu is then
 * looked up among the top-level widgets, and its entries are matched by the text of the fixture's
 * actions.
 */
#include "AppFixture.h"
#include "ContextMenuClicks.h"
#include "QtTestRegistry.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

using namespace pandolin;

namespace {

// The edit box's own context menu, opened as the right button opens it.
QMenu* openEditMenu(QWidget* edit)
{
    const QPoint at = edit->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &request);
    // A popup is a window of its own, so it is sought among the top-level widgets. Testing for
    // visibility passes over a menu from an earlier opening that is closed but still exists.
    QMenu* menu = nullptr;
    for (QWidget* popup : QApplication::topLevelWidgets()) {
        if (popup->objectName() == QLatin1String("editContextMenu") && popup->isVisible())
            menu = qobject_cast<QMenu*>(popup);
    }
    return menu;
}

QStringList itemTexts(const QMenu* menu)
{
    QStringList texts;
    // Separators are left out so that positions 0 and 1 are the undo and redo entries.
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
    QCOMPARE(texts.first(), fixture.action("ID_EDIT_UNDO")->text());
    QCOMPARE(texts.at(1), fixture.action("ID_EDIT_REDO")->text());
    QVERIFY(!texts.join(' ').contains(u("やり直す")));
    QVERIFY(menuAction(menu, fixture.action("ID_EDIT_UNDO")->text())->isEnabled());
    QVERIFY(!menuAction(menu, fixture.action("ID_EDIT_REDO")->text())->isEnabled());
    // The steps are the history row, then the typing. The first undo empties the text and leaves
    // the row, the second removes the row, and the redo brings the row back. The action's text is
    // asked for afresh each time because it can change with the step.
    clickMenuItem(menu, fixture.action("ID_EDIT_UNDO")->text());
    QVERIFY(fixture.doc().project().name.empty() && fixture.doc().project().usage.empty());
    QCOMPARE(fixture.doc().project().history.size(), 1u);

    menu = openEditMenu(box);
    QVERIFY(menu);
    clickMenuItem(menu, fixture.action("ID_EDIT_UNDO")->text());
    QVERIFY(fixture.doc().project().history.empty()); // the step before the box's own
    menu = openEditMenu(box);
    QVERIFY(menu);
    clickMenuItem(menu, fixture.action("ID_EDIT_REDO")->text());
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
    QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
    QMenu* shown = nullptr;
    for (QWidget* popup : QApplication::topLevelWidgets()) {
        if (popup->objectName() == QLatin1String("editContextMenu") && popup->isVisible())
            shown = qobject_cast<QMenu*>(popup);
    }
    QVERIFY(shown);
    QCOMPARE(itemTexts(shown).first(), fixture.action("ID_EDIT_UNDO")->text());
    // Closed here so that no open popup is left holding the input when the fixture goes away.
    shown->close();
}

PANDOLIN_TEST_MAIN(EditContextMenuTest);
#include "EditContextMenuTest.moc"
