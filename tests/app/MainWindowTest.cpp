/*
 * Drives the whole main window through AppFixture and checks what a user meets: menus, tool bar,
 * status bar, keys, edit commands, help, dialogs and the window's size. Commands and controls are
 * looked up by object name, so the tables pair such names with the expected text. Each test starts
 * its own fixture, and those that send keys first activate the window and focus a control, since
 * shortcuts work only in the active window. A modal dialog's handler has to be in place before the
 * command is triggered, because the trigger returns only once the dialog is closed.
 */
#include "AppFixture.h"
#include "WhenModalRuns.h"
#include "QtTestRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QWhatsThis>

using namespace pandolin;

namespace {

// Undo and redo are greyed while there is nothing to undo or redo: two steps,
// one of them undone, give both something to do.
void enableUndoAndRedo(AppFixture& fixture)
{
    // After the undo the typed name is still there to undo and the history row is there to redo.
    // The document is left changed, with "one" as its name.
    fixture.doc().typeText(&Project::name, "one", QStringLiteral("name"));
    fixture.doc().addHistoryRow({"2024/01/01", "1", "two"});
    fixture.doc().undo();
}

// "-" stands for a separator; an item is "OBJECT_NAME=text".
QStringList itemsOf(const QMenu* menu)
{
    QStringList items;
    for (const QAction* item : menu->actions())
        items << (item->isSeparator() ? QStringLiteral("-") : item->objectName() + '=' + item->text());
    return items;
}

// An action knows the widgets it was added to, tool bars among them; the first menu is taken. Null
// means that the command stands in no menu, as with ID_FILE_PRINT and ID_CONTEXT_HELP, and callers
// must allow for it.
QMenu* menuOf(QAction* action)
{
    for (QObject* object : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(object))
            return menu;
    }
    return nullptr;
}

} // namespace

// The fixtures are separate, but the clipboard and the What's This mode belong to the application
// and outlast them. Tests that look at the clipboard therefore fill it with "X" first, and tests
// that may enter the mode leave it again.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void thePreviewNeverTakesTheWindowPastTheScreen();
    void namesThreeLevelsDownShowWholeInTheTree();
    void menusHoldTheirItemsInOrder_data();
    void menusHoldTheirItemsInOrder();
    void commandsShowTheirPromptAndToolTip_data();
    void commandsShowTheirPromptAndToolTip();
    void toolBarHoldsTheButtonsInOrderWithPrintGreyed();
    void statusBarShowsIdleTextAndIndicators();
    void acceleratorsTriggerTheirCommands_data();
    void acceleratorsTriggerTheirCommands();
    void editCommandsActOnTheFocusedEdit_data();
    void editCommandsActOnTheFocusedEdit();
    void editCommandsIgnoreTheTreeAndTheList_data();
    void editCommandsIgnoreTheTreeAndTheList();
    void nextAndPreviousPaneKeysDoNothing();
    void captionNamesTheDocument();
    void toolBarCommandShowsAndHidesTheToolBar();
    void helpKeyOpensTheBundledHelp();
    void theHelpNamesEveryCommandOfTheMenus();
    void contextHelpKeyEntersWhatsThisMode();
    void aboutBoxShowsItsCaptionAndTheDefaultsFile();
    void windowFitsTheForm();
    void firstWindowShowsTheWholeFormOnTheScreen();
    void noticeBarLeavesTheWholeFormInView();
    void buttonsWithoutASelfExplainingCaptionExplainThemselves_data();
    void buttonsWithoutASelfExplainingCaptionExplainThemselves();
};

// One row for each menu, with its items in order. The texts are compared whole, so a changed
// mnemonic or a changed key after the tab fails just like a changed word.
void MainWindowTest::menusHoldTheirItemsInOrder_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("file") << u("ﾌｧｲﾙ(&F)")
                          << QStringList{u("ID_FILE_NEW=新規作成(&N)\tCtrl+N"),
                                         u("ID_FILE_OPEN=開く(&O)...\tCtrl+O"),
                                         u("ID_FILE_SAVE=上書き保存(&S)\tCtrl+S"),
                                         u("ID_FILE_SAVE_AS=名前を付けて保存(&A)..."),
                                         "-",
                                         u("ID_README_OUTPUT=ReadMe出力(&R)\tCtrl+R"),
                                         u("ID_README_CHECK=ReadMeの確認(&K)..."),
                                         u("ID_FILE_RELEASE=新しい版の公開(&V)..."),
                                         u("ID_FILE_PACK=配布ﾌｧｲﾙの作成(&D)..."),
                                         "-",
                                         u("ID_FILE_IMPORT=ｲﾝﾎﾟｰﾄ(&I)..."),
                                         u("ID_FILE_EXPORT=ｴｸｽﾎﾟｰﾄ(&E)..."),
                                         "-",
                                         u("ID_FILE_MRU_FILE1=最新のﾌｧｲﾙ"),
                                         "-",
                                         u("ID_APP_EXIT=ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")};
    QTest::newRow("edit") << u("編集(&E)")
                          << QStringList{u("ID_EDIT_UNDO=元に戻す(&U)\tCtrl+Z"),
                                         u("ID_EDIT_REDO=やり直し(&R)\tCtrl+Y"),
                                         "-",
                                         u("ID_EDIT_CUT=切り取り(&T)\tCtrl+X"),
                                         u("ID_EDIT_COPY=ｺﾋﾟｰ(&C)\tCtrl+C"),
                                         u("ID_EDIT_PASTE=貼り付け(&P)\tCtrl+V"),
                                         "-",
                                         u("ID_EDIT_COPY_README=ReadMeをｺﾋﾟｰ(&M)\tCtrl+Shift+C"),
                                         u("ID_EDIT_COPY_FILE_TREE=ﾌｧｲﾙ構成をｺﾋﾟｰ(&F)")};
    QTest::newRow("view") << u("表示(&V)")
                          << QStringList{u("ID_VIEW_TOOLBAR=ﾂｰﾙ ﾊﾞｰ(&T)"), u("ID_VIEW_PREVIEW=ReadMeのﾌﾟﾚﾋﾞｭｰ(&P)")};
    QTest::newRow("options") << u("ｵﾌﾟｼｮﾝ(&O)")
                             << QStringList{u("ID_HISTORY_ADD=更新履歴(&H)\tCtrl+H"),
                                            u("ID_USER_INFO=ﾕｰｻﾞｰ情報(&U)"),
                                            u("ID_README_SETTING=ReadMe.txt設定(&R)"),
                                            "-",
                                            u("ID_FILE_RESCAN=ﾌｧｲﾙ構成の再読み込み(&K)"),
                                            u("ID_SCAN_FILTER=ﾌｧｲﾙ構成の除外設定(&F)..."),
                                            "-",
                                            u("ID_DOWNLOAD_URL=ReadMeのﾀﾞｳﾝﾛｰﾄﾞ先(&D)..."),
                                            u("ID_README_ENCODING=ReadMeの形式と文字ｺｰﾄﾞ(&E)...")};
    QTest::newRow("help") << u("ﾍﾙﾌﾟ(&H)")
                          << QStringList{u("ID_HELP_FINDER=ﾄﾋﾟｯｸの検索(&H)"), "-",
                                         u("ID_APP_ABOUT=ﾊﾞｰｼﾞｮﾝ情報(Pandolin) (&A)...")};
}

void MainWindowTest::menusHoldTheirItemsInOrder()
{
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    AppFixture fixture;
    fixture.start();
    const QList<QAction*> menus = fixture.window().menuBar()->actions();
    // Each row looks up only its own title, so this count is what notices a menu that has no row.
    // A new menu needs a new row and a higher number here.
    QCOMPARE(menus.size(), 5);
    const QAction* found = nullptr;
    for (const QAction* menu : menus) {
        if (menu->text() == title)
            found = menu;
    }
    // Must come before the menu is used, since the pointer is null when no title matched.
    QVERIFY2(found, qPrintable(title));
    QCOMPARE(itemsOf(found->menu()), items);
    // No file has been opened or saved in this fixture, so the place for recent files shows only
    // its greyed text.
    QVERIFY(!fixture.action("ID_FILE_MRU_FILE1")->isEnabled());
}

void MainWindowTest::commandsShowTheirPromptAndToolTip_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("statusText");
    QTest::addColumn<QString>("toolTip");
    // Object name, status bar text, tool tip. The last two rows are commands without a menu and
    // take the tool bar's way through the test.
    const std::vector<std::array<const char*, 3>> rows = {
        {"ID_FILE_NEW", "新規にﾌｧｲﾙを作成", "新規ﾌｧｲﾙ"},
        {"ID_FILE_OPEN", "既存のﾌｧｲﾙを開く", "開く"},
        {"ID_FILE_SAVE", "作業中のﾌｧｲﾙを保存", "保存"},
        {"ID_FILE_SAVE_AS", "作業中のﾌｧｲﾙに名前を付けて保存", "名前をつけて保存"},
        {"ID_README_OUTPUT", "ReadMeﾌｧｲﾙの出力", "ReadMe出力"},
        {"ID_README_CHECK", "ReadMe を読む人のﾂｰﾙによって違って見えるところを一覧", "ReadMeの確認"},
        {"ID_FILE_RELEASE", "新しい版の更新履歴、掲載日、名前の版を一度に変えてReadMeを出力", "新しい版の公開"},
        {"ID_FILE_PACK", "ﾌｧｲﾙ構成のﾌｧｲﾙを配布用の zip ﾌｧｲﾙにまとめる", "配布ﾌｧｲﾙの作成"},
        {"ID_FILE_IMPORT", "JSONﾌｧｲﾙからﾌﾟﾛｼﾞｪｸﾄを読み込む", "ｲﾝﾎﾟｰﾄ"},
        {"ID_FILE_EXPORT", "ﾌﾟﾛｼﾞｪｸﾄをJSONﾌｧｲﾙに書き出す", "ｴｸｽﾎﾟｰﾄ"},
        {"ID_APP_EXIT", "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示", "終了"},
        {"ID_EDIT_UNDO", "直前に行った動作を元に戻す", "元に戻す"},
        {"ID_EDIT_REDO", "直前に元に戻した動作をやり直す", "やり直し"},
        {"ID_EDIT_CUT", "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存", "切り取り"},
        {"ID_EDIT_COPY", "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存", "ｺﾋﾟ-"},
        {"ID_EDIT_PASTE", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け", "貼り付け"},
        {"ID_EDIT_COPY_README", "ReadMeを選んだ形式でｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ", "ReadMeをｺﾋﾟｰ"},
        {"ID_EDIT_COPY_FILE_TREE", "ﾌｧｲﾙ構成の一覧をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ", "ﾌｧｲﾙ構成をｺﾋﾟｰ"},
        {"ID_VIEW_TOOLBAR", "ﾂｰﾙ ﾊﾞｰの表示/非表示", "ﾂｰﾙ ﾊﾞｰの表示/非表示"},
        {"ID_VIEW_PREVIEW", "ReadMeのﾌﾟﾚﾋﾞｭｰの表示/非表示", "ﾌﾟﾚﾋﾞｭｰ"},
        {"ID_HISTORY_ADD", "更新履歴を追加", "更新履歴"},
        {"ID_USER_INFO", "ユーザー情報ダイアログを開く", "ﾕｰｻﾞｰ情報"},
        {"ID_README_SETTING", "ReadMe.txt設定ダイアログを開く", "ReadMe.txt設定"},
        {"ID_FILE_RESCAN", "同じﾌｫﾙﾀﾞｰを読み直し、ｺﾒﾝﾄを残す", "再読み込み"},
        {"ID_SCAN_FILTER", "ﾌｧｲﾙ構成に含めない名前を設定", "除外設定"},
        {"ID_README_ENCODING", "ReadMeの形式 (ﾃｷｽﾄ/Markdown)、文字ｺｰﾄﾞと改行を設定", "形式と文字ｺｰﾄﾞ"},
        {"ID_HELP_FINDER", "ﾄﾋﾟｯｸの検索", "ﾄﾋﾟｯｸの検索"},
        {"ID_APP_ABOUT", "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示", "ﾊﾞｰｼﾞｮﾝ情報"},
        {"ID_CONTEXT_HELP", "ｸﾘｯｸされたﾎﾞﾀﾝ、ﾒﾆｭｰまたはｳｨﾝﾄﾞｳのﾍﾙﾌﾟを表示", "ﾍﾙﾌﾟ"},
        {"ID_FILE_PRINT", "このﾌﾟﾛｸﾞﾗﾑは印刷しません", "印刷 (使えません)"},
    };
    for (const auto& [id, statusText, toolTip] : rows)
        QTest::newRow(id) << QString::fromLatin1(id) << u(statusText) << u(toolTip);
}

// Highlighting a command puts the text before "\n" of its prompt into the
// status bar; the text after it is the tool tip.
void MainWindowTest::commandsShowTheirPromptAndToolTip()
{
    QFETCH(QString, id);
    QFETCH(QString, statusText);
    QFETCH(QString, toolTip);
    AppFixture fixture;
    fixture.start();
    // Without this the rows for undo and redo would highlight greyed items.
    enableUndoAndRedo(fixture);
    QAction* command = fixture.window().action(id);
    QVERIFY(command);
    QMenu* menu = menuOf(command);
    // A command in a menu is highlighted by making it the active item of the opened menu. One
    // without a menu is reached by moving the pointer onto its tool bar button, for which the
    // window has to be active.
    if (menu) {
        menu->popup(fixture.window().geometry().center());
        menu->setActiveAction(command);
    } else {
        QVERIFY(fixture.activate());
        auto* toolBar = fixture.find<QToolBar>("toolBar");
        QTest::mouseMove(toolBar->widgetForAction(command));
    }
    // The text arrives by way of events, so the check waits for it instead of reading the status
    // bar once.
    QTRY_COMPARE(fixture.window().statusBar()->currentMessage(), statusText);
    // The popup is closed before the fixture and its window go.
    if (menu)
        menu->hide();
    QCOMPARE(command->toolTip(), toolTip);
}

void MainWindowTest::toolBarHoldsTheButtonsInOrderWithPrintGreyed()
{
    AppFixture fixture;
    fixture.start();
    auto* toolBar = fixture.find<QToolBar>("toolBar");
    QVERIFY(toolBar);
    QStringList buttons;
    // Written in the same form as the expected list below, with "-" for a separator, so one
    // comparison covers the order, the grouping and any extra button.
    for (const QAction* button : toolBar->actions())
        buttons << (button->isSeparator() ? QStringLiteral("-") : button->objectName());
    QCOMPARE(buttons, (QStringList{"ID_FILE_NEW", "ID_FILE_OPEN", "ID_FILE_SAVE", "ID_README_OUTPUT", "-",
                                   "ID_EDIT_CUT", "ID_EDIT_COPY", "ID_EDIT_PASTE", "-", "ID_EDIT_COPY_README",
                                   "ID_EDIT_COPY_FILE_TREE", "-", "ID_FILE_PRINT", "ID_APP_ABOUT", "ID_CONTEXT_HELP"}));
    // The print button keeps its place in the bar but can't be used.
    QVERIFY(!fixture.action("ID_FILE_PRINT")->isEnabled());
    // Separators have no icon and are let through; for a button without one the message gives its
    // object name.
    for (const QAction* button : toolBar->actions())
        QVERIFY2(button->isSeparator() || !button->icon().isNull(), qPrintable(button->objectName()));
}

void MainWindowTest::statusBarShowsIdleTextAndIndicators()
{
    AppFixture fixture;
    fixture.start();
    QStatusBar* bar = fixture.window().statusBar();
    auto* idle = bar->findChild<QLabel*>(QStringLiteral("idleText"));
    QVERIFY(idle && idle->isVisible());
    QCOMPARE(idle->text(), u("ﾍﾙﾌﾟを表示するには [F1] を押してください。"));
    QStringList indicators;
    // Only the texts are compared. Whether a key is on depends on the keyboard's state and is left
    // out.
    for (const char* id : {"ID_INDICATOR_KANA", "ID_INDICATOR_CAPS", "ID_INDICATOR_NUM", "ID_INDICATOR_SCRL"}) {
        auto* indicator = bar->findChild<QLabel*>(QString::fromLatin1(id));
        QVERIFY2(indicator, id);
        indicators << indicator->text();
    }
    QCOMPARE(indicators, (QStringList{u("ｶﾅ"), "CAP", "NUM", "SCRL"}));
    // Collects each label's left edge in the order expected from left to right. Sorted numbers
    // then mean that the idle text comes first and the indicators follow it in this order.
    QList<int> order;
    for (const char* id :
         {"idleText", "ID_INDICATOR_KANA", "ID_INDICATOR_CAPS", "ID_INDICATOR_NUM", "ID_INDICATOR_SCRL"})
        order << bar->findChild<QLabel*>(QString::fromLatin1(id))->x();
    QVERIFY(std::is_sorted(order.begin(), order.end()));
}

void MainWindowTest::acceleratorsTriggerTheirCommands_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QKeySequence>("keys");
    // A command with two keys has a row for each, so that losing the second one, such as
    // Alt+Backspace beside Ctrl+Z, is noticed as well.
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"ID_FILE_NEW", "Ctrl+N"},       {"ID_FILE_OPEN", "Ctrl+O"},
        {"ID_FILE_SAVE", "Ctrl+S"},      {"ID_README_OUTPUT", "Ctrl+R"},
        {"ID_EDIT_UNDO", "Ctrl+Z"},      {"ID_EDIT_UNDO", "Alt+Backspace"},
        {"ID_EDIT_REDO", "Ctrl+Y"},      {"ID_EDIT_REDO", "Ctrl+Shift+Z"},
        {"ID_EDIT_CUT", "Ctrl+X"},       {"ID_EDIT_CUT", "Shift+Del"},
        {"ID_EDIT_COPY", "Ctrl+C"},      {"ID_EDIT_COPY", "Ctrl+Ins"},
        {"ID_EDIT_PASTE", "Ctrl+V"},     {"ID_EDIT_PASTE", "Shift+Ins"},
        {"ID_HISTORY_ADD", "Ctrl+H"},    {"ID_HELP", "F1"},
        {"ID_CONTEXT_HELP", "Shift+F1"}, {"ID_NEXT_PANE", "F6"},
        {"ID_PREV_PANE", "Shift+F6"},
    };
    for (const auto& [id, keys] : rows)
        QTest::addRow("%s %s", id, keys) << QString::fromLatin1(id) << QKeySequence(QString::fromLatin1(keys));
}

// Pressed on the file tree, which takes no keys of its own, every key reaches
// its command. The prompts and dialogs that the commands raise are cancelled.
void MainWindowTest::acceleratorsTriggerTheirCommands()
{
    QFETCH(QString, id);
    QFETCH(QKeySequence, keys);
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    // A greyed action ignores its shortcut, so undo and redo must have something to act on before
    // their keys are pressed.
    enableUndoAndRedo(fixture);
    auto* tree = fixture.find<QTreeView>("fileTree");
    tree->setFocus();
    QTRY_VERIFY(tree->hasFocus());
    // Counts from here on, after the setup, so that only the key press below can add to it.
    QSignalSpy triggered(fixture.window().action(id), &QAction::triggered);
    // Rejects the dialog a command may open, such as the one for Ctrl+H. Many rows open none, so
    // whether it ran is not checked.
    WhenModalRuns<QDialog> cancelDialog([](QDialog& dialog) { dialog.reject(); });
    QTest::keySequence(tree, keys);
    // Exactly one. If two actions claimed the same key, Qt would call it ambiguous and trigger
    // neither, leaving the count at 0.
    QCOMPARE(triggered.count(), 1);
    // Shift+F1 turns this mode on for the whole application, and the next row would start in it.
    // In the other rows the call changes nothing.
    QWhatsThis::leaveWhatsThisMode();
}

void MainWindowTest::editCommandsActOnTheFocusedEdit_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QKeySequence>("keys"); // empty: the menu command
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("clipboardAfter");
    // Each starts with "abc" typed and "bc" selected, the clipboard holding "X".
    const struct {
        const char* edit;
        const char* command;
        const char* keys;
        const char* textAfter;
        const char* clipboardAfter;
    } rows[] = {
        {"IDC_NAME", "ID_EDIT_UNDO", "", "", "X"},
        {"IDC_NAME", "ID_EDIT_UNDO", "Ctrl+Z", "", "X"},
        {"IDC_NAME", "ID_EDIT_UNDO", "Alt+Backspace", "", "X"},
        {"IDC_NAME", "ID_EDIT_CUT", "", "a", "bc"},
        {"IDC_NAME", "ID_EDIT_CUT", "Ctrl+X", "a", "bc"},
        {"IDC_NAME", "ID_EDIT_CUT", "Shift+Del", "a", "bc"},
        {"IDC_NAME", "ID_EDIT_COPY", "", "abc", "bc"},
        {"IDC_NAME", "ID_EDIT_COPY", "Ctrl+C", "abc", "bc"},
        {"IDC_NAME", "ID_EDIT_COPY", "Ctrl+Ins", "abc", "bc"},
        {"IDC_NAME", "ID_EDIT_PASTE", "", "aX", "X"},
        {"IDC_NAME", "ID_EDIT_PASTE", "Ctrl+V", "aX", "X"},
        {"IDC_NAME", "ID_EDIT_PASTE", "Shift+Ins", "aX", "X"},
        {"IDC_USAGE", "ID_EDIT_UNDO", "", "", "X"},
        {"IDC_USAGE", "ID_EDIT_UNDO", "Alt+Backspace", "", "X"},
        {"IDC_USAGE", "ID_EDIT_CUT", "", "a", "bc"},
        {"IDC_USAGE", "ID_EDIT_CUT", "Shift+Del", "a", "bc"},
        {"IDC_USAGE", "ID_EDIT_COPY", "Ctrl+Ins", "abc", "bc"},
        {"IDC_USAGE", "ID_EDIT_PASTE", "", "aX", "X"},
        {"IDC_USAGE", "ID_EDIT_PASTE", "Shift+Ins", "aX", "X"},
    };
    // The keys are part of the row's name, which keeps the rows for the same edit and command
    // apart.
    for (const auto& row : rows) {
        QTest::addRow("%s %s %s", row.edit, row.command, row.keys)
            << row.edit << row.command << QKeySequence(QString::fromLatin1(row.keys)) << row.textAfter
            << row.clipboardAfter;
    }
}

void MainWindowTest::editCommandsActOnTheFocusedEdit()
{
    QFETCH(QString, edit);
    QFETCH(QString, command);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, textAfter);
    QFETCH(QString, clipboardAfter);
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    auto* target = fixture.window().findChild<QWidget*>(edit);
    target->setFocus();
    // The commands go by the focus, so the test waits until the edit really has it.
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClicks(target, QStringLiteral("abc"));
    // From the end of "abc", two steps to the left with Shift held select "bc".
    QTest::keyClick(target, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(target, Qt::Key_Left, Qt::ShiftModifier);
    // Replaces whatever an earlier row left there, so that "bc" afterwards can only come from this
    // row's command.
    QGuiApplication::clipboard()->setText(QStringLiteral("X"));

    // Without keys the action is triggered directly, as the menu would do it, and has to find the
    // focused edit by itself. With keys the press goes to the edit, which may also handle it on
    // its own; the outcome must be the same.
    if (keys.isEmpty())
        fixture.window().action(command)->trigger();
    else
        QTest::keySequence(target, keys);

    auto* multiLine = qobject_cast<QPlainTextEdit*>(target);
    // The cast holds because the rows name only edits of these two kinds. A row for another kind
    // of control would need its own way of reading the text.
    const QString text = multiLine ? multiLine->toPlainText() : static_cast<QLineEdit*>(target)->text();
    QCOMPARE(text, textAfter);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
}

void MainWindowTest::editCommandsIgnoreTheTreeAndTheList_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QKeySequence>("keys");
    // Two controls with seven keys each make 14 rows.
    for (const char* control : {"fileTree", "historyList"}) {
        for (const char* keys : {"Ctrl+Z", "Ctrl+X", "Shift+Del", "Ctrl+C", "Ctrl+Ins", "Ctrl+V", "Shift+Ins"})
            QTest::addRow("%s %s", control, keys) << control << QKeySequence(QString::fromLatin1(keys));
    }
}

// With a row selected, the tree and the list would copy its text; the
// commands leave both the control and the clipboard alone.
void MainWindowTest::editCommandsIgnoreTheTreeAndTheList()
{
    QFETCH(QString, control);
    QFETCH(QKeySequence, keys);
    AppFixture fixture;
    // A saved project is opened so that both views have a first row to select and the document
    // starts out unchanged.
    const QString file = fixture.writeProject(QStringLiteral("sample.pdl"), sampleProject());
    fixture.start({file});
    QVERIFY(fixture.activate());
    auto* view = fixture.window().findChild<QTreeView*>(control);
    view->setFocus();
    // Gives the view a row whose text it could copy; with no current row the clipboard check would
    // prove little.
    view->setCurrentIndex(view->model()->index(0, 0));
    QTRY_VERIFY(view->hasFocus());
    QGuiApplication::clipboard()->setText(QStringLiteral("X"));
    // A copy taken before the key, to compare the whole project with afterwards.
    const Project before = fixture.doc().project();

    QTest::keySequence(view, keys);

    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("X"));
    QVERIFY(fixture.doc().project() == before);
    QVERIFY(!fixture.doc().isModified());
    // Looks at the view itself, which could lose or gain a row while the document stays the same.
    // The sample has one top entry in its tree and two rows of history; only top-level rows are
    // counted here.
    QCOMPARE(view->model()->rowCount(), control == "fileTree" ? 1 : 2);
}

void MainWindowTest::nextAndPreviousPaneKeysDoNothing()
{
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    auto* name = fixture.find<QLineEdit>("IDC_NAME");
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    // The accelerator test shows that F6 and Shift+F6 do reach their commands. Here the point is
    // that these commands leave the focus and the document alone.
    QTest::keyClick(name, Qt::Key_F6);
    QTest::keyClick(name, Qt::Key_F6, Qt::ShiftModifier);
    QVERIFY(name->hasFocus());
    QVERIFY(!fixture.doc().isModified());
}

void MainWindowTest::captionNamesTheDocument()
{
    AppFixture fixture;
    fixture.start();
    QCOMPARE(fixture.caption(), QStringLiteral("Untitled - Pandolin"));
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject());
    // The answer to the file prompt must be queued before the command that asks for it. The
    // caption then shows the file's name without its folder.
    fixture.prompts.queueFile(file);
    fixture.trigger("ID_FILE_OPEN");
    QCOMPARE(fixture.caption(), QStringLiteral("tool.pdl - Pandolin"));
    fixture.trigger("ID_FILE_NEW");
    QCOMPARE(fixture.caption(), QStringLiteral("Untitled - Pandolin"));
}

void MainWindowTest::toolBarCommandShowsAndHidesTheToolBar()
{
    AppFixture fixture;
    fixture.start();
    auto* toolBar = fixture.find<QToolBar>("toolBar");
    QAction* command = fixture.action("ID_VIEW_TOOLBAR");
    // The check mark and the bar must agree from the start; each trigger below then has to switch
    // both.
    QVERIFY(toolBar->isVisible() && command->isChecked());
    command->trigger();
    QVERIFY(!toolBar->isVisible());
    QVERIFY(!command->isChecked());
    command->trigger();
    QVERIFY(toolBar->isVisible());
}

void MainWindowTest::helpKeyOpensTheBundledHelp()
{
    AppFixture fixture;
    fixture.start();
    // The help window is not modal: the trigger returns while it is open, so the test can look
    // into it directly.
    fixture.trigger("ID_HELP");
    auto* help = fixture.window().findChild<QWidget*>(QStringLiteral("HelpWindow"));
    QVERIFY(help && help->isVisible());
    auto* text = help->findChild<QTextEdit*>(QStringLiteral("helpText"));
    QVERIFY(text);
    // The text is read as displayed, without markup, so these words are really on view.
    QVERIFY(text->toPlainText().contains(u("Pandolin の使い方")));
    QVERIFY(text->toPlainText().contains(u("ReadMe出力")));
}

// Each menu item's words, without its mnemonic, key and dots, stand in the
// help as it shows, half-width kana read as full-width.
void MainWindowTest::theHelpNamesEveryCommandOfTheMenus()
{
    AppFixture fixture;
    fixture.start();
    fixture.trigger("ID_HELP");
    auto* help = fixture.window().findChild<QWidget*>(QStringLiteral("HelpWindow"));
    QVERIFY(help);
    // Brings a menu text and the help to one form. Normalizing comes first and makes half-width
    // kana full-width; then the tab with the key after it, the mnemonic, the dots, Latin letters
    // in brackets and all white space go. "ﾂｰﾙ ﾊﾞｰ(&T)" becomes "ツールバー", and
    // "ReadMe出力(&R)\tCtrl+R" becomes "ReadMe出力".
    const auto words = [](QString text) {
        text = text.normalized(QString::NormalizationForm_KC);
        text.remove(QRegularExpression(QStringLiteral("\\t.*$|\\(&.\\)|\\.\\.\\.|\\([A-Za-z]+\\)|\\s")));
        return text;
    };
    // The help goes through the same steps as the items, so a space or a line break inside a
    // phrase can't hide a match.
    const QString shown = words(help->findChild<QTextEdit*>(QStringLiteral("helpText"))->toPlainText());
    QStringList missing;
    // Goes through the live menus instead of a list kept here, so a newly added command fails the
    // test until the help mentions it. Recent files are skipped, as their texts are not commands.
    for (const QMenu* menu : fixture.window().menuBar()->findChildren<QMenu*>()) {
        for (const QAction* item : menu->actions()) {
            if (!item->isSeparator() && !item->objectName().startsWith(QLatin1String("ID_FILE_MRU")) &&
                !shown.contains(words(item->text())))
                missing << words(item->text());
        }
    }
    QCOMPARE(missing, QStringList());
}

void MainWindowTest::contextHelpKeyEntersWhatsThisMode()
{
    AppFixture fixture;
    fixture.start();
    fixture.trigger("ID_CONTEXT_HELP");
    QVERIFY(QWhatsThis::inWhatsThisMode());
    // The message stands in the status bar for as long as the mode lasts, and leaving the mode has
    // to clear it.
    QCOMPARE(fixture.window().statusBar()->currentMessage(), u("ﾍﾙﾌﾟのﾄﾋﾟｯｸを指定してください。"));
    QWhatsThis::leaveWhatsThisMode();
    QVERIFY(fixture.window().statusBar()->currentMessage().isEmpty());
    // The mode is of use only if the controls have a text to show; the name edit is checked as a
    // sample.
    QVERIFY(!fixture.find<QWidget>("IDC_NAME")->whatsThis().isEmpty());
}

void MainWindowTest::aboutBoxShowsItsCaptionAndTheDefaultsFile()
{
    AppFixture fixture;
    fixture.start();
    QString caption;
    QString defaultsFile;
    // Queued before the trigger and run by the dialog's own event loop, while the trigger is still
    // waiting. The results go into the outer variables, so they can be compared once the dialog
    // has closed.
    QTimer::singleShot(0, [&caption, &defaultsFile] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        caption = dialog->windowTitle();
        auto* line = dialog->findChild<QLabel*>(QStringLiteral("IDC_DEFAULTS_FILE"));
        QVERIFY(line);
        // The visible line is checked only for its heading; the full path is read from its tool
        // tip.
        QVERIFY(line->text().startsWith(u("既定値ﾌｧｲﾙ: ")));
        defaultsFile = line->toolTip();
        // Closes the dialog, which lets the trigger below return.
        QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("IDOK")), Qt::LeftButton);
    });
    fixture.trigger("ID_APP_ABOUT");
    QCOMPARE(caption, u("Pandolinのﾊﾞｰｼﾞｮﾝ情報"));
    QCOMPARE(defaultsFile, fixture.defaultsPath());
}

void MainWindowTest::windowFitsTheForm()
{
    AppFixture fixture;
    fixture.start();
    const QWidget* form = &fixture.view();
    const QWidget* area = fixture.window().centralWidget();
    // Equal sizes mean that the window leaves neither a spare margin around the form nor cuts part
    // of it off.
    QCOMPARE(area->size(), form->size());
}

namespace {

// The window lies on the screen and its form shows whole, without scroll bars:
// the names of the controls out of view, or a line on what is wrong.
QStringList outOfView(AppFixture& fixture)
{
    // The available part of the screen leaves out task bars and the like, and the window's frame
    // is measured with its title bar and borders, so the two can be compared directly.
    const QRect screen = fixture.window().screen()->availableGeometry();
    const QRect frame = fixture.window().frameGeometry();
    if (frame.width() > screen.width() || frame.height() > screen.height())
        return {QStringLiteral("window %1 × %2 on %3 × %4")
                    .arg(frame.width())
                    .arg(frame.height())
                    .arg(screen.width())
                    .arg(screen.height())};
    auto* area = fixture.find<QScrollArea>("formScroller");
    // A visible scroll bar already means that the form does not fit, so the single controls are
    // not looked at.
    if (area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible())
        return {QStringLiteral("scroll bars")};
    QStringList hidden;
    const QRect shown = area->viewport()->rect();
    // Only the form's own children count; the inner parts of an edit or a list may lie outside its
    // visible area. Each control is placed in the viewport's coordinates. In a viewport 600 wide,
    // a control that starts at 580 and is 40 wide ends at 620 and is named. An empty list means
    // that all is in view.
    for (const QWidget* control : fixture.view().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isVisible() && !shown.contains(QRect(control->mapTo(area->viewport(), QPoint()), control->size())))
            hidden << control->objectName();
    }
    return hidden;
}

} // namespace

// Run also on a screen of 1280 × 1024 scaled by 1.5 and by 2, where the form
// at its own size does not fit beside the menus and bars: the window stays on
// the screen and shows every control, without scroll bars.
void MainWindowTest::firstWindowShowsTheWholeFormOnTheScreen()
{
    AppFixture fixture;
    fixture.start();
    // The frame and the layout have their real sizes only once the window is on the screen, so
    // nothing is measured before.
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window()));
    QCOMPARE(outOfView(fixture), QStringList());
}

// Run also at the scales above. Shown from the start, the pane fits beside
// the form on the screen; shown in a window nearly as wide as the screen,
// it takes its room from the form's side.
void MainWindowTest::thePreviewNeverTakesTheWindowPastTheScreen()
{
    AppFixture fixture;
    // Set before the start so that the window opens with the pane already in it; the command below
    // covers the other way, showing it later.
    fixture.settings().setPreviewVisible(true);
    fixture.start();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window()));
    const QRect screen = fixture.window().screen()->availableGeometry();
    QVERIFY2(fixture.window().frameGeometry().width() <= screen.width(),
             qPrintable(QStringLiteral("%1 on %2").arg(fixture.window().frameGeometry().width()).arg(screen.width())));
    auto* pane = fixture.find<QWidget>("readMePreview");
    QVERIFY(pane && pane->isVisible() && pane->width() > 0);

    fixture.trigger("ID_VIEW_PREVIEW");
    QVERIFY(!pane->isVisible());
    // The width of the left and right borders together. It is taken off because resize sets the
    // inner width: on a screen 1920 wide with borders of 2 in all, the inner width becomes 1898
    // and the outer one 1900, which leaves just 20 to grow.
    const int frame = fixture.window().frameGeometry().width() - fixture.window().width();
    fixture.window().resize(screen.width() - frame - 20, fixture.window().height());
    fixture.trigger("ID_VIEW_PREVIEW");
    QVERIFY(pane->isVisible());
    QVERIFY2(fixture.window().frameGeometry().width() <= screen.width(),
             qPrintable(QStringLiteral("%1 on %2").arg(fixture.window().frameGeometry().width()).arg(screen.width())));
    // A pane squeezed to nothing would also keep the window on the screen, so its width is checked
    // too.
    QVERIFY(pane->width() > 0);
}

// Run also at the scales above; at 2 the screen has no room to grow into and
// the form shrinks instead.
void MainWindowTest::noticeBarLeavesTheWholeFormInView()
{
    AppFixture fixture;
    Project project = sampleProject();
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), project);
    fixture.start({file});
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window()));
    const QSize before = fixture.window().size();
    QCOMPARE(outOfView(fixture), QStringList());
    auto* bar = fixture.find<QWidget>("noticeBar");
    // Measured while the bar is still hidden, as it decides below whether the window can grow.
    // With 1000 available and a window 900 high there is room for 100: a bar of 40 makes the
    // window 40 higher, one of 120 does not fit and the form has to give way.
    const int roomBelow =
        fixture.window().screen()->availableGeometry().height() - fixture.window().frameGeometry().height();

    project.name = "Changed";
    // Writes over the open file behind the application's back, which is what brings up the notice
    // bar. The application learns of it in its own time, so the checks wait.
    fixture.writeProject(QStringLiteral("tool.pdl"), project);
    QTRY_VERIFY(bar->isVisible());
    QTRY_COMPARE(outOfView(fixture), QStringList());
    const bool grew = bar->height() <= roomBelow;
    // Where the window grows, it must do so by exactly the bar's height and keep its width.
    // Without the room only the view of the form is checked.
    if (grew)
        QCOMPARE(fixture.window().size(), before + QSize(0, bar->height()));

    QTest::mouseClick(bar->findChild<QWidget*>(QStringLiteral("noticeDismiss")), Qt::LeftButton);
    QVERIFY(!bar->isVisible());
    QTRY_COMPARE(outOfView(fixture), QStringList());
    // Dismissing the bar must give back the height it took, or the window would grow a little with
    // every notice.
    if (grew)
        QCOMPARE(fixture.window().size(), before);
}

void MainWindowTest::buttonsWithoutASelfExplainingCaptionExplainThemselves_data()
{
    // The command that opens the dialog holding the button; none for the form's.
    QTest::addColumn<QString>("dialogCommand");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("explanation");
    // The empty command marks a button on the form itself, which the test hovers without opening a
    // dialog.
    QTest::newRow("file composition")
        << QString() << "IDC_FILE_COMPOSITION"
        << u("ﾌｫﾙﾀﾞｰを選んでﾌｧｲﾙ構成を読み込みます (ﾊﾟｽの変わらない項目のｺﾒﾝﾄは残します)");
    QTest::newRow("history update") << "ID_HISTORY_ADD"
                                    << "updateButton"
                                    << u("入力を確定します。このあとｷｬﾝｾﾙしても確定した内容は残ります");
    QTest::newRow("layout save") << "ID_README_SETTING"
                                 << "m_btnSave" << u("この設定を既定値ﾌｧｲﾙに保存 (新規作成のときに使われます)");
    QTest::newRow("author default") << "ID_USER_INFO"
                                    << "IDC_DEFAULT" << u("既定値ﾌｧｲﾙに保存したﾕｰｻﾞｰ情報を読み込む");
}

// The pointer on the button shows the explanation in the main window's status
// bar, from a dialog too; resting there shows it as the tool tip.
void MainWindowTest::buttonsWithoutASelfExplainingCaptionExplainThemselves()
{
    QFETCH(QString, dialogCommand);
    QFETCH(QString, button);
    QFETCH(QString, explanation);
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    QString toolTip;
    // Used for the form and for the dialogs alike; root is the window in which the button is
    // looked up. The tool tip is kept in the outer variable because the dialog and its button are
    // gone by the time it is compared.
    auto hover = [&](QWidget* root) {
        auto* widget = root->findChild<QWidget*>(button);
        QVERIFY(widget);
        toolTip = widget->toolTip();
        // The pointer entering the button, as the window system reports it: the
        // offscreen platform sends a dialog's enter events to the window below.
        const QPointF center = QRectF(widget->rect()).center();
        QEnterEvent enter(center, center, widget->mapToGlobal(center));
        QApplication::sendEvent(widget, &enter);
        // The main window's status bar is read even when the button lies in a dialog, since that
        // is where the explanation has to appear.
        QTRY_COMPARE(fixture.window().statusBar()->currentMessage(), explanation);
    };
    if (!dialogCommand.isEmpty()) {
        // The hover has to happen while the dialog is open, thus inside the handler. Rejecting it
        // afterwards ends the modal loop and drops any change.
        WhenModalRuns<QDialog> dialog([&](QDialog& shown) {
            hover(&shown);
            shown.reject();
        });
        fixture.trigger(dialogCommand.toLatin1().constData());
        QVERIFY(dialog.ran());
    } else {
        hover(&fixture.window());
    }
    QCOMPARE(toolTip, explanation);
}

// The tree's pane is narrow: a level's indent takes little of it, so that
// the name of a file three levels below the top shows whole.
void MainWindowTest::namesThreeLevelsDownShowWholeInTheTree()
{
    Project project = sampleProject();
    FileTree& files = project.files;
    // Empties the sample's tree through the reference, so that the project written below holds
    // only this one branch.
    files = {};
    const auto top = files.appendChild(FileTree::kNone, "/Tool", "");
    // The inner call adds "src" under the top and hands its node to the outer one, which adds
    // "model" under it. The file then sits at /Tool, src, model, project.cpp.
    const auto source = files.appendChild(files.appendChild(top, "src", ""), "model", "");
    files.appendChild(source, "project.cpp", "");
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("deep.pdl"), project)});
    fixture.window().fitToForm();
    auto* tree = fixture.find<QTreeView>("fileTree");
    // A row inside a closed folder has no rectangle, so every level is opened before the name is
    // measured.
    tree->expandAll();
    // Read from the inside out: first row of the root, then the first child three more times. The
    // check of the name below proves that the chain ended at the file.
    const QModelIndex deepest =
        tree->model()->index(0, 0, tree->model()->index(0, 0, tree->model()->index(0, 0, tree->model()->index(0, 0))));
    QCOMPARE(deepest.data().toString(), QStringLiteral("project.cpp"));
    // The rectangle starts behind the indents, so its left edge plus the width of the name gives
    // the point where the name ends. Starting at 48 with a name 70 wide, it ends at 118 and the
    // viewport must be at least that wide.
    const int nameEnd =
        tree->visualRect(deepest).left() + tree->fontMetrics().horizontalAdvance(QStringLiteral("project.cpp"));
    QVERIFY2(nameEnd <= tree->viewport()->width(), qPrintable(QStringLiteral("%1 of %2, indent %3")
                                                                  .arg(nameEnd)
                                                                  .arg(tree->viewport()->width())
                                                                  .arg(tree->indentation())));
    QVERIFY(tree->indentation() >= 12); // the expand mark's room
}

PANDOLIN_TEST_MAIN(MainWindowTest);
#include "MainWindowTest.moc"
