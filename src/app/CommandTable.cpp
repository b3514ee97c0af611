/*
 * Holds the main window's commands, menus and tool bar as plain data, so that a command is added
 * by writing a row instead of new wiring. The command table ties an id to its texts, keys and
 * handler; the menu and tool bar tables refer to commands by that id alone.
 * Application::connectCommands() walks the rows, finds the action with the row's id and runs the
 * handler when it is triggered. The handlers keep no state and reach everything through the
 * DesktopActions they are given.
 */
#include "app/CommandTable.h"

#include "app/EditActions.h"
#include "app/FileActions.h"
#include "app/HelpActions.h"
#include "app/MainWindow.h"
#include "app/OptionActions.h"
#include "document/ProjectDocument.h"

namespace pandolin {
namespace {

using A = DesktopActions;

} // namespace

// The recent files' placeholder stays greyed, as does the print button; the
// pane keys have nothing to switch between, the form being the one pane.
const std::vector<CommandInfo>& commandTable()
{
    // Ids have to be unique, since the action is looked up by id. The lambdas capture nothing,
    // which is what lets them convert to the plain function pointer in CommandInfo. The keys after
    // the tab in a menu text are only a label typed by hand: undo shows "Ctrl+Z" while its keys
    // are "Ctrl+Z;Alt+Backspace", so a changed key is changed in both places. Only the two ID_VIEW
    // rows use checked; the others ignore it. A prompt without "\n", as the placeholder has,
    // carries no separate tool tip.
    static const std::vector<CommandInfo> commands = {
        {"ID_FILE_NEW", "新規作成(&N)\tCtrl+N", "Ctrl+N", "新規にﾌｧｲﾙを作成\n新規ﾌｧｲﾙ",
         [](A& a, bool) { a.file.newProject(); }},
        {"ID_FILE_OPEN", "開く(&O)...\tCtrl+O", "Ctrl+O", "既存のﾌｧｲﾙを開く\n開く",
         [](A& a, bool) { a.file.openProject(); }},
        {"ID_FILE_SAVE", "上書き保存(&S)\tCtrl+S", "Ctrl+S", "作業中のﾌｧｲﾙを保存\n保存",
         [](A& a, bool) { a.file.save(); }},
        {"ID_FILE_SAVE_AS", "名前を付けて保存(&A)...", nullptr, "作業中のﾌｧｲﾙに名前を付けて保存\n名前をつけて保存",
         [](A& a, bool) { a.file.saveAs(); }},
        {"ID_README_OUTPUT", "ReadMe出力(&R)\tCtrl+R", "Ctrl+R", "ReadMeﾌｧｲﾙの出力\nReadMe出力",
         [](A& a, bool) { a.file.writeReadMe(); }},
        {"ID_README_CHECK", "ReadMeの確認(&K)...", nullptr,
         "ReadMe を読む人のﾂｰﾙによって違って見えるところを一覧\nReadMeの確認",
         [](A& a, bool) { a.file.checkReadMe(); }},
        {"ID_FILE_RELEASE", "新しい版の公開(&V)...", nullptr,
         "新しい版の更新履歴、掲載日、名前の版を一度に変えてReadMeを出力\n新しい版の公開",
         [](A& a, bool) { a.file.publishRelease(); }},
        {"ID_FILE_PACK", "配布ﾌｧｲﾙの作成(&D)...", nullptr,
         "ﾌｧｲﾙ構成のﾌｧｲﾙを配布用の zip ﾌｧｲﾙにまとめる\n配布ﾌｧｲﾙの作成", [](A& a, bool) { a.file.packRelease(); }},
        {"ID_FILE_IMPORT", "ｲﾝﾎﾟｰﾄ(&I)...", nullptr, "JSONﾌｧｲﾙからﾌﾟﾛｼﾞｪｸﾄを読み込む\nｲﾝﾎﾟｰﾄ",
         [](A& a, bool) { a.file.importJson(); }},
        {"ID_FILE_EXPORT", "ｴｸｽﾎﾟｰﾄ(&E)...", nullptr, "ﾌﾟﾛｼﾞｪｸﾄをJSONﾌｧｲﾙに書き出す\nｴｸｽﾎﾟｰﾄ",
         [](A& a, bool) { a.file.exportJson(); }},
        {kRecentFilePlaceholder, "最新のﾌｧｲﾙ", nullptr, "指定のﾌｧｲﾙを開く", nullptr},
        {"ID_APP_EXIT", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", "Ctrl+Q", "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了",
         [](A& a, bool) { a.window.close(); }},
        {"ID_EDIT_UNDO", "元に戻す(&U)\tCtrl+Z", "Ctrl+Z;Alt+Backspace", "直前に行った動作を元に戻す\n元に戻す",
         [](A& a, bool) { a.edit.undo(); }},
        {"ID_EDIT_REDO", "やり直し(&R)\tCtrl+Y", "Ctrl+Y;Ctrl+Shift+Z", "直前に元に戻した動作をやり直す\nやり直し",
         [](A& a, bool) { a.edit.redo(); }},
        {"ID_EDIT_CUT", "切り取り(&T)\tCtrl+X", "Ctrl+X;Shift+Del", "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\n切り取り",
         [](A& a, bool) { a.edit.cut(); }},
        {"ID_EDIT_COPY", "ｺﾋﾟｰ(&C)\tCtrl+C", "Ctrl+C;Ctrl+Ins", "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\nｺﾋﾟ-",
         [](A& a, bool) { a.edit.copy(); }},
        {"ID_EDIT_PASTE", "貼り付け(&P)\tCtrl+V", "Ctrl+V;Shift+Ins", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け\n貼り付け",
         [](A& a, bool) { a.edit.paste(); }},
        {"ID_EDIT_COPY_README", "ReadMeをｺﾋﾟｰ(&M)\tCtrl+Shift+C", "Ctrl+Shift+C",
         "ReadMeを選んだ形式でｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ\nReadMeをｺﾋﾟｰ", [](A& a, bool) { a.edit.copyReadMe(); }},
        {"ID_EDIT_COPY_FILE_TREE", "ﾌｧｲﾙ構成をｺﾋﾟｰ(&F)", nullptr, "ﾌｧｲﾙ構成の一覧をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ\nﾌｧｲﾙ構成をｺﾋﾟｰ",
         [](A& a, bool) { a.edit.copyFileTree(); }},
        {"ID_VIEW_TOOLBAR", "ﾂｰﾙ ﾊﾞｰ(&T)", nullptr, "ﾂｰﾙ ﾊﾞｰの表示/非表示\nﾂｰﾙ ﾊﾞｰの表示/非表示",
         [](A& a, bool checked) { a.window.showToolBar(checked); }},
        {"ID_VIEW_PREVIEW", "ReadMeのﾌﾟﾚﾋﾞｭｰ(&P)", nullptr, "ReadMeのﾌﾟﾚﾋﾞｭｰの表示/非表示\nﾌﾟﾚﾋﾞｭｰ",
         [](A& a, bool checked) { a.window.showPreview(checked); }},
        {"ID_HISTORY_ADD", "更新履歴(&H)\tCtrl+H", "Ctrl+H", "更新履歴を追加\n更新履歴",
         [](A& a, bool) { a.options.addHistoryRow(); }},
        {"ID_USER_INFO", "ﾕｰｻﾞｰ情報(&U)", nullptr, "ユーザー情報ダイアログを開く\nﾕｰｻﾞｰ情報",
         [](A& a, bool) { a.options.editAuthorInfo(); }},
        {"ID_README_SETTING", "ReadMe.txt設定(&R)", nullptr, "ReadMe.txt設定ダイアログを開く\nReadMe.txt設定",
         [](A& a, bool) { a.options.editLayout(); }},
        {"ID_FILE_RESCAN", "ﾌｧｲﾙ構成の再読み込み(&K)", nullptr, "同じﾌｫﾙﾀﾞｰを読み直し、ｺﾒﾝﾄを残す\n再読み込み",
         [](A& a, bool) { a.options.rescanFolder(); }},
        {"ID_SCAN_FILTER", "ﾌｧｲﾙ構成の除外設定(&F)...", nullptr, "ﾌｧｲﾙ構成に含めない名前を設定\n除外設定",
         [](A& a, bool) { a.options.editScanFilter(); }},
        {"ID_DOWNLOAD_URL", "ReadMeのﾀﾞｳﾝﾛｰﾄﾞ先(&D)...", nullptr, "ReadMeの最後に書くﾀﾞｳﾝﾛｰﾄﾞ先を設定\nﾀﾞｳﾝﾛｰﾄﾞ先",
         [](A& a, bool) { a.options.editDownloadUrl(); }},
        {"ID_README_ENCODING", "ReadMeの形式と文字ｺｰﾄﾞ(&E)...", nullptr,
         "ReadMeの形式 (ﾃｷｽﾄ/Markdown)、文字ｺｰﾄﾞと改行を設定\n形式と文字ｺｰﾄﾞ",
         [](A& a, bool) { a.options.editReadMeFormat(); }},
        {"ID_HELP_FINDER", "ﾄﾋﾟｯｸの検索(&H)", nullptr, "ﾄﾋﾟｯｸの検索\nﾄﾋﾟｯｸの検索",
         [](A& a, bool) { a.help.showHelp(); }},
        {"ID_APP_ABOUT", "ﾊﾞｰｼﾞｮﾝ情報(Pandolin) (&A)...", nullptr,
         "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報", [](A& a, bool) { a.help.showAbout(); }},
        {"ID_HELP", nullptr, "F1", "現在のﾀｽｸまたはｺﾏﾝﾄﾞのﾍﾙﾌﾟを表示\nﾍﾙﾌﾟ", [](A& a, bool) { a.help.showHelp(); }},
        {"ID_CONTEXT_HELP", nullptr, "Shift+F1", "ｸﾘｯｸされたﾎﾞﾀﾝ、ﾒﾆｭｰまたはｳｨﾝﾄﾞｳのﾍﾙﾌﾟを表示\nﾍﾙﾌﾟ",
         [](A& a, bool) { a.help.enterContextHelp(); }},
        {"ID_NEXT_PANE", nullptr, "F6", "次のｳｨﾝﾄﾞｳに切り替える\n次ﾍﾟｰｼﾞ", nullptr},
        {"ID_PREV_PANE", nullptr, "Shift+F6", "前のｳｨﾝﾄﾞｳに切り替える\n前ﾍﾟｰｼﾞ", nullptr},
        {"ID_FILE_PRINT", nullptr, nullptr, "このﾌﾟﾛｸﾞﾗﾑは印刷しません\n印刷 (使えません)", nullptr},
    };
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference and pointers to its rows. Ids are read as Latin-1 by connectCommands() and
    // therefore stay plain ASCII, unlike the Japanese texts beside them.
    return commands;
}

// The file composition's scan commands come after the layout commands; the
// download address and the ReadMe's encoding sit below them, where the
// ReadMe's other settings are.
const std::vector<MenuInfo>& menuTable()
{
    // Each id here has a row with a menu text in commandTable(); the rows whose menu text is
    // nullptr, such as ID_HELP and ID_NEXT_PANE, appear in no menu. The letter after "&" is the
    // access key and is used once within a menu: the file menu already has N, O, S, A, R, K, V, D,
    // I, E and X, so a new item there needs another one. A misspelt id is not caught by the
    // compiler, as ids are only strings.
    static const std::vector<MenuInfo> menus = {
        {"menuFile",
         "ﾌｧｲﾙ(&F)",
         {"ID_FILE_NEW", "ID_FILE_OPEN", "ID_FILE_SAVE", "ID_FILE_SAVE_AS", nullptr, "ID_README_OUTPUT",
          "ID_README_CHECK", "ID_FILE_RELEASE", "ID_FILE_PACK", nullptr, "ID_FILE_IMPORT", "ID_FILE_EXPORT", nullptr,
          kRecentFilePlaceholder, nullptr, "ID_APP_EXIT"}},
        {"menuEdit",
         "編集(&E)",
         {"ID_EDIT_UNDO", "ID_EDIT_REDO", nullptr, "ID_EDIT_CUT", "ID_EDIT_COPY", "ID_EDIT_PASTE", nullptr,
          "ID_EDIT_COPY_README", "ID_EDIT_COPY_FILE_TREE"}},
        {"menuView", "表示(&V)", {"ID_VIEW_TOOLBAR", "ID_VIEW_PREVIEW"}},
        {"menuOptions",
         "ｵﾌﾟｼｮﾝ(&O)",
         {"ID_HISTORY_ADD", "ID_USER_INFO", "ID_README_SETTING", nullptr, "ID_FILE_RESCAN", "ID_SCAN_FILTER", nullptr,
          "ID_DOWNLOAD_URL", "ID_README_ENCODING"}},
        {"menuHelp", "ﾍﾙﾌﾟ(&H)", {"ID_HELP_FINDER", nullptr, "ID_APP_ABOUT"}},
    };
    return menus;
}

// The tool bar's ids in order, split by nullptr into four groups: files and ReadMe output,
// clipboard, the two ReadMe copies, and print with help. ID_FILE_PRINT is listed although its row
// has no handler, and ID_CONTEXT_HELP has a button although it is in no menu, so a button needs a
// row in commandTable() but not a menu item.
const std::vector<const char*>& toolBarTable()
{
    static const std::vector<const char*> buttons = {
        "ID_FILE_NEW",   "ID_FILE_OPEN",        "ID_FILE_SAVE",           "ID_README_OUTPUT",
        nullptr,         "ID_EDIT_CUT",         "ID_EDIT_COPY",           "ID_EDIT_PASTE",
        nullptr,         "ID_EDIT_COPY_README", "ID_EDIT_COPY_FILE_TREE", nullptr,
        "ID_FILE_PRINT", "ID_APP_ABOUT",        "ID_CONTEXT_HELP",
    };
    return buttons;
}

} // namespace pandolin
