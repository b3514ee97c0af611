/*
 * Drives the main window as a user would and checks that each kind of change becomes a step on the
 * document's undo stack. Helpers send keys to the focused widget, click in the tree views and
 * answer modal dialogs, and makeChange turns a data row's name into the matching user action. The
 * tests then compare the document's project, its modified flag, the menu texts, the form and the
 * preview before and after undo and redo. Answers for prompts have to be queued, and dialog
 * handlers set up, before the action that brings them up.
 */
#include "AppFixture.h"
#include "WhenModalRuns.h"

#include "encoding/ShiftJis.h"
#include "encoding/ShiftJisTextCodec.h"
#include "storage/ProjectJson.h"
#include "ui/HistoryDialog.h"
#include "ui/LayoutDialog.h"
#include "ui/ReadMePreviewPane.h"
#include "ui/UserInfoDialog.h"
#include "QtTestRegistry.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QUndoStack>

using namespace pandolin;

namespace {

// The sample project, its tree read from a folder that now holds other files.
Project projectOfFolder(const QString& folder)
{
    Project project = sampleProject();
    // The project keeps its folder path as Shift-JIS bytes, so the Unicode path is converted
    // first.
    project.folderPath = toShiftJis(folder).bytes;
    return project;
}

// The key goes where the user's key would: to the focused widget, or to the
// window when no widget has the focus.
void pressKey(AppFixture& fixture, int key, Qt::KeyboardModifiers modifiers)
{
    // Activating the window may give a widget the focus, so the focus is read again afterwards. A
    // failed QVERIFY in a helper returns from the helper only; the test is marked as failed but
    // the caller goes on.
    if (!QApplication::focusWidget())
        QVERIFY(fixture.activate());
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &fixture.window(), static_cast<Qt::Key>(key), modifiers);
}

void undoKey(AppFixture& fixture)
{
    pressKey(fixture, Qt::Key_Z, Qt::ControlModifier);
}

void redoKey(AppFixture& fixture)
{
    pressKey(fixture, Qt::Key_Y, Qt::ControlModifier);
}

QString undoText(const AppFixture& fixture)
{
    return fixture.action("ID_EDIT_UNDO")->text();
}

QString redoText(const AppFixture& fixture)
{
    return fixture.action("ID_EDIT_REDO")->text();
}

void clickCenter(QTreeView* view, const QModelIndex& index, Qt::MouseButton button = Qt::LeftButton)
{
    // An item view gets its mouse events through its viewport, and visualRect is in the viewport's
    // coordinates.
    QTest::mouseClick(view->viewport(), button, {}, view->visualRect(index).center());
}

void doubleClick(QTreeView* view, const QModelIndex& index, Qt::MouseButton button)
{
    // A plain click comes first, as it does in a real double click. The rectangle is read again
    // for the second event in case the first one moved the row.
    clickCenter(view, index, button);
    QTest::mouseDClick(view->viewport(), button, {}, view->visualRect(index).center());
}

// Dialog has to be named by the caller, because a lambda does not let the compiler deduce the
// std::function parameter. The handler object lives until ran() has been checked, so it covers the
// whole time the command runs.
template <typename Dialog>
void runDialog(const AppFixture& fixture, const char* command, std::function<void(Dialog&)> act)
{
    WhenModalRuns<Dialog> dialog(act);
    fixture.trigger(command);
    QVERIFY(dialog.ran());
}

void pressOk(QDialog& dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>("IDOK"), Qt::LeftButton);
}

// Makes the change the test row names, as the user makes it.
void makeChange(AppFixture& fixture, const QString& change, const QString& folder)
{
    auto* history = fixture.find<QTreeView>("historyList");
    auto* files = fixture.find<QTreeView>("fileTree");
    // The strings are those of the data column "change". A name that matches no branch changes
    // nothing, and the caller's check that the project differs then fails. Each branch has to
    // leave exactly one step on the stack, whatever number of keys and clicks it takes.
    if (change == "field") {
        auto* name = fixture.find<QLineEdit>("IDC_NAME");
        name->setFocus();
        // Two keys are typed on purpose: they have to join into one step for the caller's count of
        // 1 to hold.
        appendText(name, QStringLiteral("Zq"));
    } else if (change == "history added") {
        runDialog<HistoryDialog>(fixture, "ID_HISTORY_ADD", [](HistoryDialog& dialog) {
            appendText(dialog.findChild<QPlainTextEdit*>("text"), QStringLiteral("new"));
            pressOk(dialog);
        });
    } else if (change == "history edited") {
        // runDialog does not fit here, since this dialog is opened by a double click on the row
        // and not by a command. The handler is still set up before that double click.
        clickCenter(history, history->model()->index(1, 0));
        WhenModalRuns<HistoryDialog> dialog([](HistoryDialog& edit) {
            appendText(edit.findChild<QLineEdit*>("version"), QStringLiteral("b"));
            pressOk(edit);
        });
        doubleClick(history, history->model()->index(1, 0), Qt::LeftButton);
        QVERIFY(dialog.ran());
    } else if (change == "history deleted") {
        clickCenter(history, history->model()->index(0, 0));
        // The same gesture with the right button deletes the row that the left button would open
        // for editing.
        doubleClick(history, history->model()->index(0, 0), Qt::RightButton);
    } else if (change == "author") {
        runDialog<UserInfoDialog>(fixture, "ID_USER_INFO", [](UserInfoDialog& dialog) {
            typeText(dialog.findChild<QLineEdit*>("authorName"), QStringLiteral("Taro"));
            pressOk(dialog);
        });
    } else if (change == "layout") {
        runDialog<LayoutDialog>(fixture, "ID_README_SETTING", [](LayoutDialog& dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton*>("IDC_ADD_LINE_FEED"), Qt::LeftButton);
            pressOk(dialog);
        });
    } else if (change == "comment") {
        // An item is clicked first, so that the comment box has an item whose comment it edits.
        clickCenter(files, files->model()->index(0, 0));
        auto* comment = fixture.find<QLineEdit>("IDC_FILE_COMMENT");
        comment->setFocus();
        appendText(comment, QStringLiteral("Zq"));
    } else if (change == "scan") {
        // Two prompts come up here, one for the folder and one for the question, so both are
        // queued before the button is clicked.
        fixture.prompts.queueFile(folder);
        fixture.prompts.queueAnswer(Prompts::Answer::Yes); // to drop the comments of items gone
        QTest::mouseClick(fixture.find<QPushButton>("IDC_FILE_COMPOSITION"), Qt::LeftButton);
    } else if (change == "rescan") {
        // No folder is queued, because the re-scan works on the folder that projectOfFolder stored
        // in the project. Only the question needs an answer.
        fixture.prompts.queueAnswer(Prompts::Answer::Yes);
        fixture.trigger("ID_FILE_RESCAN");
    }
}

// The items of the edit menu, separators as empty texts.
QStringList editMenuTexts(const AppFixture& fixture)
{
    QStringList texts;
    for (QAction* item : fixture.find<QMenu>("menuEdit")->actions())
        texts << item->text();
    return texts;
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void everyKindOfChangeIsUndoneAndRedone_data();
    void everyKindOfChangeIsUndoneAndRedone();
    void typingJoinsUntilTheFocusLeavesTheField();
    void modifiedFlagFollowsTheSavedPoint();
    void otherKeysAndTheMenuUndoAndRedoToo();
    void formAndPreviewFollowUndo();
    void newOpenAndImportStartANewStack_data();
    void newOpenAndImportStartANewStack();
    void menuItemsAreGreyedWithNothingToUndoOrRedo();
};

void UndoTest::everyKindOfChangeIsUndoneAndRedone_data()
{
    QTest::addColumn<QString>("change");
    // The name of the step as the undo and redo menu items show it after their own label.
    QTest::addColumn<QString>("step");
    QTest::newRow("typed field") << "field" << u("名称の入力");
    QTest::newRow("history row added") << "history added" << u("更新履歴の追加");
    QTest::newRow("history row edited") << "history edited" << u("更新履歴の変更");
    QTest::newRow("history row deleted") << "history deleted" << u("更新履歴の削除");
    QTest::newRow("author dialog OK") << "author" << u("ﾕｰｻﾞｰ情報の変更");
    QTest::newRow("layout dialog OK") << "layout" << u("ReadMe.txt設定の変更");
    QTest::newRow("file comment") << "comment" << u("ﾌｧｲﾙのｺﾒﾝﾄの入力");
    QTest::newRow("scan") << "scan" << u("ﾌｧｲﾙ構成の読み込み");
    QTest::newRow("re-scan") << "rescan" << u("ﾌｧｲﾙ構成の再読み込み");
}

// Ctrl+Z goes to the focused widget, an edit box when the change was typed.
void UndoTest::everyKindOfChangeIsUndoneAndRedone()
{
    QFETCH(QString, change);
    QFETCH(QString, step);
    QTemporaryDir folder;
    // The folder holds one file that the sample's tree does not have, so a scan and a re-scan both
    // change the project.
    makeFile(folder.filePath(QStringLiteral("other.txt")));
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), projectOfFolder(folder.path()))});
    QVERIFY(fixture.activate());
    // A copy, not a reference: the document's project changes in place, and a reference would
    // compare equal to itself afterwards.
    const Project before = fixture.doc().project();

    makeChange(fixture, change, folder.path());

    const Project after = fixture.doc().project();
    QVERIFY(after != before);
    // One user action is one step, even where it changes several values, as a dialog or a scan
    // can.
    QCOMPARE(fixture.doc().undoStack().count(), 1);
    QCOMPARE(undoText(fixture), u("元に戻す(&U): %1\tCtrl+Z").arg(step));

    undoKey(fixture);
    QVERIFY(fixture.doc().project() == before);
    // The project was just opened from its file, so undoing the only step returns to the saved
    // state and clears the flag.
    QVERIFY(!fixture.doc().isModified());
    QCOMPARE(redoText(fixture), u("やり直し(&R): %1\tCtrl+Y").arg(step));

    redoKey(fixture);
    QVERIFY(fixture.doc().project() == after);
    // Redo leaves the saved state again, so the flag comes back with the change.
    QVERIFY(fixture.doc().isModified());
}

void UndoTest::typingJoinsUntilTheFocusLeavesTheField()
{
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    auto* name = fixture.find<QLineEdit>("IDC_NAME");
    auto* notes = fixture.find<QPlainTextEdit>("IDC_NOTES");
    name->setFocus();
    typeText(name, QStringLiteral("ab"));
    notes->setFocus();
    // A change of focus may only arrive once the event loop has run, so the test waits for it
    // before typing.
    QTRY_VERIFY(notes->hasFocus());
    typeText(notes, QStringLiteral("cd"));
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    appendText(name, QStringLiteral("ef"));
    // The steps are "ab" in the name, "cd" in the notes and "ef" in the name. Six keys give three
    // steps, and returning to the name starts a new step instead of extending the first one.
    QCOMPARE(fixture.doc().undoStack().count(), 3);

    // A reference this time, read again after each undo. It relies on the document keeping the
    // same Project object through undo.
    const Project& project = fixture.doc().project();
    undoKey(fixture);
    QCOMPARE(project.name, "ab");
    QCOMPARE(name->text(), QStringLiteral("ab"));
    undoKey(fixture);
    QCOMPARE(project.notes, "");
    QCOMPARE(notes->toPlainText(), QString());
    undoKey(fixture);
    QCOMPARE(project.name, "");
    QVERIFY(!fixture.action("ID_EDIT_UNDO")->isEnabled());
}

void UndoTest::modifiedFlagFollowsTheSavedPoint()
{
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), sampleProject())});
    QVERIFY(fixture.activate());
    auto* name = fixture.find<QLineEdit>("IDC_NAME");
    name->setFocus();
    appendText(name, QStringLiteral("1"));
    fixture.trigger("ID_FILE_SAVE");
    QVERIFY(!fixture.doc().isModified());
    // Typed into the same field without leaving it, yet it has to start a new step, because the
    // save lies between. If it joined the step of the "1", one undo would go from Tool12 to Tool
    // and pass over the saved Tool1.
    appendText(name, QStringLiteral("2"));
    QVERIFY(fixture.doc().isModified());

    undoKey(fixture);
    QVERIFY(!fixture.doc().isModified());
    QCOMPARE(fixture.doc().project().name, "Tool1");
    // Going back beyond the saved point is a change too: the file holds Tool1 while the document
    // holds Tool. The redo that follows returns to Tool1 and clears the flag.
    undoKey(fixture);
    QVERIFY(fixture.doc().isModified());
    QCOMPARE(fixture.doc().project().name, "Tool");
    redoKey(fixture);
    QVERIFY(!fixture.doc().isModified());
    // A step undone back to the saved point asks no save question on New.
    fixture.trigger("ID_FILE_NEW");
    QVERIFY(fixture.prompts.requests().empty());
}

void UndoTest::otherKeysAndTheMenuUndoAndRedoToo()
{
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    auto* usage = fixture.find<QPlainTextEdit>("IDC_USAGE");
    usage->setFocus();
    typeText(usage, QStringLiteral("run"));

    // Alt+Backspace is a second key for undo, and Ctrl+Shift+Z below a second one for redo. The
    // edit box has the focus in both cases, so the box and the project are both checked.
    pressKey(fixture, Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(fixture.doc().project().usage, "");
    QCOMPARE(usage->toPlainText(), QString());
    pressKey(fixture, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(fixture.doc().project().usage, "run");
    QCOMPARE(usage->toPlainText(), QStringLiteral("run"));
    fixture.clickMenuCommand("ID_EDIT_UNDO");
    QCOMPARE(fixture.doc().project().usage, "");
    fixture.clickMenuCommand("ID_EDIT_REDO");
    QCOMPARE(fixture.doc().project().usage, "run");
}

void UndoTest::formAndPreviewFollowUndo()
{
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), sampleProject())});
    QVERIFY(fixture.activate());
    fixture.trigger("ID_VIEW_PREVIEW");
    ReadMePreviewPane* pane = fixture.window().previewPane();
    // The preview may catch up later than the document, so its text is waited for, while the row
    // counts of the list are checked at once.
    QTRY_VERIFY(pane->text().text().contains(QStringLiteral("Tool")));
    auto* history = fixture.find<QTreeView>("historyList");
    clickCenter(history, history->model()->index(0, 0));
    // Deletes the sample's first history row, whose text is "first". That word can then serve as
    // the sign in the preview of whether the row is there.
    doubleClick(history, history->model()->index(0, 0), Qt::RightButton);
    QCOMPARE(history->model()->rowCount(), 1);
    QTRY_VERIFY(!pane->text().text().contains(QStringLiteral("first")));

    undoKey(fixture);

    QCOMPARE(history->model()->rowCount(), 2);
    // Column 2 holds the row's text; the check shows that the row returned to its old place and
    // not to the end.
    QCOMPARE(history->model()->index(0, 2).data().toString(), QStringLiteral("first"));
    QTRY_VERIFY(pane->text().text().contains(QStringLiteral("first")));
    QVERIFY(!fixture.doc().isModified());
}

void UndoTest::newOpenAndImportStartANewStack_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("new") << "ID_FILE_NEW";
    QTest::newRow("open") << "ID_FILE_OPEN";
    QTest::newRow("import") << "ID_FILE_IMPORT";
}

void UndoTest::newOpenAndImportStartANewStack()
{
    QFETCH(QString, command);
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    auto* name = fixture.find<QLineEdit>("IDC_NAME");
    name->setFocus();
    typeText(name, QStringLiteral("typed"));
    // The typed text makes the document modified, so each of the three commands asks about saving
    // first. The answer No drops the text.
    fixture.prompts.queueAnswer(Prompts::Answer::No);
    if (command == "ID_FILE_OPEN")
        fixture.prompts.queueFile(fixture.writeProject(QStringLiteral("other.pdl"), sampleProject()));
    // Import reads JSON text, so the sample is written in that form instead of as a project file.
    if (command == "ID_FILE_IMPORT") {
        const QString json = fixture.path(QStringLiteral("other.json"));
        AppFixture::writeBytes(json, writeProjectJson(sampleProject(), ShiftJisTextCodec()));
        fixture.prompts.queueFile(json);
    }

    // The byte array made by toLatin1 lives until the end of this statement, so the pointer stays
    // valid for the whole call.
    fixture.trigger(command.toLatin1().constData());

    QVERIFY(fixture.prompts.allAnswersUsed());
    // The typed step must be gone, since undoing it would apply a change of the old project to the
    // new one.
    QCOMPARE(fixture.doc().undoStack().count(), 0);
    QVERIFY(!fixture.action("ID_EDIT_UNDO")->isEnabled());
    QCOMPARE(undoText(fixture), u("元に戻す(&U)\tCtrl+Z"));
    // Imported content has not been saved as a project file, so it counts as modified although its
    // stack is empty. New and open start unmodified.
    QCOMPARE(fixture.doc().isModified(), command == "ID_FILE_IMPORT");
}

void UndoTest::menuItemsAreGreyedWithNothingToUndoOrRedo()
{
    AppFixture fixture;
    fixture.start();
    // With no step to name, the undo and redo items show only their label and key. The empty
    // strings are the separators, so the order and the grouping of the menu are checked too.
    QCOMPARE(editMenuTexts(fixture),
             (QStringList{u("元に戻す(&U)\tCtrl+Z"), u("やり直し(&R)\tCtrl+Y"), QString(), u("切り取り(&T)\tCtrl+X"),
                          u("ｺﾋﾟｰ(&C)\tCtrl+C"), u("貼り付け(&P)\tCtrl+V"), QString(),
                          u("ReadMeをｺﾋﾟｰ(&M)\tCtrl+Shift+C"), u("ﾌｧｲﾙ構成をｺﾋﾟｰ(&F)")}));
    QVERIFY(!fixture.action("ID_EDIT_UNDO")->isEnabled());
    QVERIFY(!fixture.action("ID_EDIT_REDO")->isEnabled());
    QVERIFY(fixture.activate());
    auto* name = fixture.find<QLineEdit>("IDC_NAME");
    name->setFocus();
    typeText(name, QStringLiteral("x"));
    QVERIFY(fixture.action("ID_EDIT_UNDO")->isEnabled());
    QVERIFY(!fixture.action("ID_EDIT_REDO")->isEnabled());
    undoKey(fixture);
    QVERIFY(!fixture.action("ID_EDIT_UNDO")->isEnabled());
    // The only step has moved from the undo side to the redo side, so exactly one of the two items
    // is enabled.
    QVERIFY(fixture.action("ID_EDIT_REDO")->isEnabled());
    QCOMPARE(redoText(fixture), u("やり直し(&R): 名称の入力\tCtrl+Y"));
}

PANDOLIN_TEST_MAIN(UndoTest);
#include "UndoTest.moc"
