/*
 * Shows one project as a form and writes edits straight back into it as Shift-JIS text, emitting
 * modified(). ShowProject connects the project; until then the handlers do nothing. While the
 * program itself fills edits, m_bShowing is set so that their textChanged signals are not taken
 * for typing. History rows pass through a modal CHistoryDlg into the history model. A folder
 * chosen, dropped or rescanned goes through ScanFolder to showScannedTree, which replaces the
 * tree. m_nCommentIndex ties the comment box to a tree item, or is -1 when the box belongs to
 * none.
 */
#include "ui/CPandolinView.h"

#include "platform/DialogUnits.h"
#include "platform/FileSystemPath.h"
#include "platform/ScanFilterProfile.h"
#include "model/FileTreeComments.h"
#include "platform/ShiftJis.h"
#include "platform/StoredFolderPath.h"
#include "ui/CHistoryDlg.h"
#include "ui/DialogPlacement.h"
#include "ui/DroppedPath.h"
#include "ui/FormFont.h"
#include "ui/ReadMeSettingCommand.h"
#include "ui/ShiftJisEdits.h"
#include "ui/UserInfoCommand.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>
#include <array>

namespace pandolin {
namespace {

// The seven edits of the form's fields, in tab order.
struct FormEdit {
    const char* objectName;
    // Points to the project's string behind the edit, so one handler can serve every row of the
    // table.
    std::string Project::*field;
    Placement place;
    bool multiLine;
    const char* whatsThis;
};

// createEdits, setTabOrder and ShowProject all walk this table, the last two finding each edit by
// its object name. A name must therefore be unique in the form, and moving a row changes the tab
// order.
const std::array<FormEdit, 7> kFormEdits = {{
    {"IDC_DATA_NAME", &Project::m_strDataName, {48, 10, 107, 12}, false, "配布するﾌｧｲﾙの名前 (書庫ﾌｧｲﾙ名など)"},
    {"IDC_NAME", &Project::m_strName, {48, 30, 107, 12}, false, "ｿﾌﾄｳｪｱの名称"},
    {"IDC_REG_NAME", &Project::m_strRegName, {48, 49, 107, 12}, false, "登録するときの名前"},
    {"IDC_DATE", &Project::m_strDate, {48, 69, 107, 12}, false, "掲載日 (公開した日付)"},
    {"IDC_SUMMARY", &Project::m_strSummary, {202, 10, 161, 32}, true, "ｿﾌﾄｳｪｱの概要。Enter で改行します"},
    {"IDC_NOTES", &Project::m_strNotes, {202, 48, 161, 33}, true, "使う人への注意事項。Enter で改行します"},
    {"IDC_USAGE", &Project::m_strUsage, {15, 100, 258, 49}, true, "使用方法。Enter で改行します"},
}};

const std::array<LabelAt, 10> kFormLabels = {{
    {"IDC_STATIC_DATA_NAME", "データ名", 15, 13},
    {"IDC_STATIC_DATE", "掲 載 日", 15, 72},
    {"IDC_STATIC_NAME", "名     称", 15, 33},
    {"IDC_STATIC_NOTES", "注意事項", 166, 48},
    {"IDC_STATIC_REG_NAME", "登 録 名", 15, 52},
    {"IDC_STATIC_USAGE", "使用方法", 15, 89},
    {"IDC_STATIC_SUMMARY", "概      要", 165, 12},
    {"IDC_STATIC_FILE_TREE", "ﾌｧｲﾙ構成", 287, 88},
    {"IDC_STATIC_HISTORY", "更新履歴", 15, 154},
    {"IDC_STATIC_FILE_COMMENT", "ファイルのコメント", 287, 204},
}};

// Left, top, width and height in dialog units, scaled to pixels by the form font.
constexpr Placement kFormSize = {0, 0, 377, 259};
constexpr Placement kNewHistoryButton = {15, 236, 75, 16};
constexpr Placement kFileTree = {287, 99, 76, 104};
constexpr Placement kFileComment = {287, 215, 76, 14};
constexpr Placement kFileCompositionButton = {287, 236, 54, 16};
constexpr Placement kHistoryList = {15, 165, 259, 65};
// Unlike the placements, these are pixels: they go to the list unscaled.
constexpr std::array<int, 3> kHistoryColumnWidths = {100, 100, 300};

const char* const kChooseFolderCaption = "フォルダの選択";
const char* const kFolderUnreadableMessage = "ﾌｫﾙﾀﾞｰを読めませんでした。\n%1";
const char* const kChangedNamesMessage =
    "%1 個のﾌｧｲﾙ名で、Shift-JIS (ｺｰﾄﾞ ﾍﾟｰｼﾞ 932) で表せない文字と制御文字を '?' に置き換えました。";
const char* const kNoFolderPathMessage =
    "ﾌｧｲﾙ構成を読み込んだﾌｫﾙﾀﾞｰが記録されていません。\nﾌｧｲﾙ構成ﾎﾞﾀﾝでﾌｫﾙﾀﾞｰを選んでください。";
const char* const kFolderGoneMessage = "ﾌｧｲﾙ構成を読み込んだﾌｫﾙﾀﾞｰが見つかりません。\n%1";
const char* const kCommentsCarriedMessage = "ｺﾒﾝﾄを %1 個残し、%2 個削除しました。";
const char* const kHistoryDateFormat = "yyyy/MM/dd";

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A row counts as empty only when date, version and text all are; a row with just a date is kept.
bool isEmptyRow(const HistoryRow& row)
{
    return row.date.empty() && row.version.empty() && row.text.empty();
}

} // namespace

// The font comes first because the units are measured from it. The tab order comes last because it
// looks up edits and uses controls that must already exist.
CPandolinView::CPandolinView(AppServices& services, QWidget* parent) : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("CPandolinView"));
    setFont(formFont());
    const DialogUnits units(font());
    m_formSize = units.size(kFormSize.width, kFormSize.height);
    setFixedSize(m_formSize);
    createEdits();
    createOtherControls();
    createLabels();
    setTabOrder();
}

QSize CPandolinView::formSize() const
{
    return m_formSize;
}

void CPandolinView::createEdits()
{
    const DialogUnits units(font());
    for (const FormEdit& form : kFormEdits) {
        QWidget* edit = nullptr;
        if (form.multiLine) {
            auto* multiLine = createMultiLineEdit(this, Qt::ScrollBarAlwaysOff);
            // The lambda keeps its own copies of the member pointer and the edit's address, as the
            // loop's variables are gone by the time it runs.
            connect(multiLine, &QPlainTextEdit::textChanged, this,
                    [this, field = form.field, multiLine] { OnChangeFormField(field, multiLine); });
            edit = multiLine;
        } else {
            auto* singleLine = new QLineEdit(this);
            connect(singleLine, &QLineEdit::textChanged, this,
                    [this, field = form.field, singleLine] { OnChangeFormField(field, singleLine); });
            edit = singleLine;
        }
        edit->setObjectName(QString::fromLatin1(form.objectName));
        edit->setWhatsThis(text(form.whatsThis));
        place(edit, units, form.place);
    }
}

void CPandolinView::createOtherControls()
{
    const DialogUnits units(font());
    m_btnNewHistory = new QPushButton(text("新規履歴(Ctrl + H )"), this);
    m_btnNewHistory->setObjectName(QStringLiteral("IDC_NEW_HISTORY"));
    m_btnNewHistory->setWhatsThis(text("更新履歴に新しい行を加えます"));
    place(m_btnNewHistory, units, kNewHistoryButton);
    connect(m_btnNewHistory, &QPushButton::clicked, this, &CPandolinView::OnNewHistory);

    m_treeFiles = new QTreeView(this);
    m_treeFiles->setObjectName(QStringLiteral("m_treeFiles"));
    m_treeFiles->setHeaderHidden(true);
    // Long names scroll sideways instead of being cut short.
    m_treeFiles->header()->setStretchLastSection(false);
    m_treeFiles->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_treeFiles->setUniformRowHeights(true);
    m_treeFiles->setModel(&m_fileTreeModel);
    // An item view gets its mouse and drop events on the viewport, so both the drop setting and
    // the event filter belong there and not on the tree.
    m_treeFiles->viewport()->setAcceptDrops(true);
    m_treeFiles->viewport()->installEventFilter(this);
    // setModel gives the view a new selection model, so this connection must follow it. Setting
    // another model later would leave the connection on the old one.
    connect(m_treeFiles->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CPandolinView::OnSelChangedFileTree);
    m_treeFiles->setWhatsThis(text("ｿﾌﾄｳｪｱのﾌｫﾙﾀﾞｰの中身 (ﾌｧｲﾙ構成)"));
    place(m_treeFiles, units, kFileTree);

    m_editFileComment = new QLineEdit(this);
    m_editFileComment->setObjectName(QStringLiteral("IDC_FILE_COMMENT"));
    m_editFileComment->setWhatsThis(text("ﾌｧｲﾙ構成で選んだﾌｧｲﾙのｺﾒﾝﾄ"));
    place(m_editFileComment, units, kFileComment);
    connect(m_editFileComment, &QLineEdit::textChanged, this, &CPandolinView::OnChangeFileComment);

    m_btnFileComposition = new QPushButton(text("ﾌｧｲﾙ構成"), this);
    m_btnFileComposition->setObjectName(QStringLiteral("IDC_FILE_COMPOSITION"));
    m_btnFileComposition->setWhatsThis(text("ﾌｫﾙﾀﾞｰを選んでﾌｧｲﾙ構成を作ります"));
    place(m_btnFileComposition, units, kFileCompositionButton);
    connect(m_btnFileComposition, &QPushButton::clicked, this, &CPandolinView::OnFileComposition);

    m_listHistory = new QTreeView(this);
    m_listHistory->setObjectName(QStringLiteral("m_listHistory"));
    m_listHistory->setRootIsDecorated(false);
    m_listHistory->setUniformRowHeights(true);
    m_listHistory->setModel(&m_historyModel);
    // Several rows can be selected at once; the double-click handlers then act on the topmost one.
    m_listHistory->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listHistory->viewport()->installEventFilter(this);
    m_listHistory->setWhatsThis(text("更新履歴: 日付、Version、内容"));
    m_listHistory->header()->setStretchLastSection(false);
    for (std::size_t column = 0; column < kHistoryColumnWidths.size(); ++column)
        m_listHistory->setColumnWidth(static_cast<int>(column), kHistoryColumnWidths[column]);
    place(m_listHistory, units, kHistoryList);
}

void CPandolinView::createLabels()
{
    addLabels(this, DialogUnits(font()), kFormLabels);
}

void CPandolinView::setTabOrder()
{
    std::vector<QWidget*> order;
    for (const FormEdit& form : kFormEdits)
        order.push_back(findChild<QWidget*>(QString::fromLatin1(form.objectName)));
    order.insert(order.end(), {m_btnNewHistory, m_treeFiles, m_editFileComment, m_btnFileComposition, m_listHistory});
    chainTabOrder(order);
}

// Keeps the pointer and hands the models pointers into the same project, so the project must not
// be null and must outlive its time on show. The text in the comment box is cleared only for a new
// project; for other sources it stays, tied to no item.
void CPandolinView::ShowProject(Project* project, ProjectSource source)
{
    m_pProject = project;
    // The index belongs to the previous project's tree. Left as it was, typing in the comment box
    // would write to an unrelated item of the new one.
    m_nCommentIndex = -1;
    if (source == ProjectSource::New)
        m_strFileComment.clear();
    // Without the flag, each edit filled below would report a change, and merely showing a project
    // would mark it modified.
    m_bShowing = true;
    for (const FormEdit& form : kFormEdits) {
        QWidget* edit = findChild<QWidget*>(QString::fromLatin1(form.objectName));
        showStoredText(edit, project->*form.field);
    }
    showStoredText(m_editFileComment, m_strFileComment);
    m_historyModel.setRows(&project->history);
    m_fileTreeModel.setTree(&project->files);
    m_bShowing = false;
}

// Stores the one field that changed. The early return covers text set by ShowProject and by
// takeTypedText.
void CPandolinView::OnChangeFormField(TextField field, QWidget* edit)
{
    if (m_bShowing || !m_pProject)
        return;
    m_pProject->*field = takeTypedText(edit);
    // A change of any field takes the whole form in, the comment box too: after
    // a scan emptied the comment, the box's text is the comment again.
    m_strFileComment = toProjectText(m_editFileComment->text()).bytes;
    emit modified();
}

// What was typed goes into the project as Shift-JIS. A character that code
// page 932 cannot hold is stored as '?'; the edit then shows what was stored,
// so that the user sees it, and the status bar says why.
std::string CPandolinView::takeTypedText(QWidget* edit)
{
    ShiftJisText stored = toProjectText(editText(edit));
    if (stored.replaced > 0) {
        // Showing the stored text changes the edit again. The flag stops that nested signal from
        // storing the text and reporting a modification a second time.
        m_bShowing = true;
        showStoredText(edit, stored.bytes);
        m_bShowing = false;
        emit statusMessage(unstorableCharactersMessage());
    }
    // A member of a local object is not moved implicitly on return, so without std::move the
    // string would be copied.
    return std::move(stored.bytes);
}

void CPandolinView::OnUserInfo()
{
    if (m_pProject && runUserInfoCommand(this, *m_pProject, m_services))
        emit modified();
}

void CPandolinView::OnReadMeSetting()
{
    if (m_pProject && runReadMeSettingCommand(this, *m_pProject, m_services))
        emit modified();
}

// Watches the viewports of the tree and the history list. True means the event ends here; false
// lets the viewport handle it as usual.
bool CPandolinView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_treeFiles->viewport())
        return filterFileTreeDrop(event) || QWidget::eventFilter(watched, event);
    if (watched != m_listHistory->viewport() || event->type() != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    // The first press of the double-click has already reached the list and could set the
    // selection, so the handlers work on the selected row and need no pointer position.
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (button == Qt::LeftButton)
        OnDblClkHistory();
    else if (button == Qt::RightButton)
        OnRDblClkHistory();
    // The rows may have changed under the pointer; the list must not take
    // the click as a new selection.
    return true;
}

// A folder dropped on the file tree is scanned as the file composition
// button's choice would be. Anything else is left to the tree and the window.
bool CPandolinView::filterFileTreeDrop(QEvent* event)
{
    const QEvent::Type type = event->type();
    // These three event types share the base class QDropEvent, which makes the cast below valid. A
    // drag-leave event does not, so it must not get past this test.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QString folder = droppedLocalPath(drop->mimeData());
    // The same test runs on entering, moving and dropping, so a file, or a drag with no local
    // path, is refused from the start.
    if (!m_pProject || folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    drop->acceptProposedAction();
    // The scan may show its progress dialog, which must not run inside the
    // drop while the dragging program waits for it to end.
    if (type == QEvent::Drop)
        QMetaObject::invokeMethod(this, [this, folder] { ComposeFileTree(folder); }, Qt::QueuedConnection);
    // The tree never sees an accepted event, so its own drop handling cannot refuse it.
    return true;
}

// Offers a row that holds today's date, such as 2024/05/07, with version and text empty.
void CPandolinView::OnNewHistory()
{
    if (!m_pProject)
        return;
    const QString today = m_services.clock.today().toString(QString::fromLatin1(kHistoryDateFormat));
    std::optional<HistoryRow> entered = runHistoryDialog({toShiftJis(today).bytes, {}, {}});
    if (!entered)
        return;
    emit modified();
    // An accepted row with all three fields empty is not added, though the document already counts
    // as modified.
    if (!isEmptyRow(*entered))
        m_historyModel.addRowAtTop(std::move(*entered));
}

void CPandolinView::OnDblClkHistory()
{
    const int position = selectedHistoryRow();
    if (position < 0)
        return;
    std::optional<HistoryRow> entered = runHistoryDialog(m_historyModel.row(position));
    if (!entered)
        return;
    emit modified();
    // Emptying all three fields does not delete the row: the old one stays as it was. Deleting is
    // done by a right double-click.
    if (!isEmptyRow(*entered))
        m_historyModel.setRow(position, std::move(*entered));
}

// Deletes the row at once, without asking. With several rows selected, only the topmost goes.
void CPandolinView::OnRDblClkHistory()
{
    const int position = selectedHistoryRow();
    if (position < 0)
        return;
    m_historyModel.deleteRow(position);
    emit modified();
}

// The selected row nearest the top; -1 when none is selected.
int CPandolinView::selectedHistoryRow() const
{
    if (!m_pProject)
        return -1;
    const QModelIndexList selected = m_listHistory->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return -1;
    // The selection is not promised in row order, so the smallest row is searched for: with rows
    // 5, 2 and 7 selected the result is 2. The list is not empty here, so the iterator is valid.
    return std::min_element(selected.begin(), selected.end(),
                            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); })
        ->row();
}

// The row as the dialog delivers it, or nothing when it is not to be taken.
std::optional<HistoryRow> CPandolinView::runHistoryDialog(const HistoryRow& shown)
{
    CHistoryDlg dialog(window());
    // The dialog lives only for this call, so its messages about replaced characters are passed on
    // through the view's own signal.
    connect(&dialog, &CHistoryDlg::statusMessage, this, &CPandolinView::statusMessage);
    dialog.m_strHistDate = shown.date;
    dialog.m_strHistVersion = shown.version;
    dialog.m_strHistText = shown.text;
    // Must be true before exec(): the update button sets it to false, and isAccepted then takes
    // the row even after Cancel.
    dialog.m_bNotUpdated = true;
    if (!dialog.isAccepted(dialog.exec()))
        return std::nullopt;
    return HistoryRow{dialog.m_strHistDate, dialog.m_strHistVersion, dialog.m_strHistText};
}

// A cancelled choice or scan leaves the tree, its comments and the folder
// path as they were.
void CPandolinView::OnFileComposition()
{
    if (!m_pProject)
        return;
    const QString folder = m_services.prompts.chooseFolder(window(), text(kChooseFolderCaption), {});
    // An empty path means that no folder was chosen.
    if (folder.isEmpty())
        return;
    ComposeFileTree(folder);
}

// The tree and the folder path from a scan of the folder; every comment
// starts empty.
void CPandolinView::ComposeFileTree(const QString& folder)
{
    std::optional<FolderScanResult> scanned = ScanFolder(folder);
    // The empty message leaves out the note about carried comments, since none are carried here.
    if (scanned)
        showScannedTree(std::move(*scanned), {});
}

// Scans the folder the tree was last read from and keeps the comments of
// the items still at the same place. No folder, a folder that is gone or a
// cancelled scan changes nothing.
void CPandolinView::OnFileRescan()
{
    if (!m_pProject)
        return;
    // The path is stored as Shift-JIS and decoded for use; an empty one means that the project's
    // tree never came from a scan.
    const QString folder = storedFolderPath(*m_pProject);
    if (folder.isEmpty()) {
        m_services.prompts.showError(window(), text(kNoFolderPathMessage));
        return;
    }
    // Checked before the scan so that a moved or deleted folder gets its own message instead of a
    // general read error.
    if (!QFileInfo(folder).isDir()) {
        m_services.prompts.showError(window(), text(kFolderGoneMessage).arg(folder));
        return;
    }
    std::optional<FolderScanResult> scanned = ScanFolder(folder);
    if (!scanned)
        return;
    // Must run before showScannedTree, which replaces the old tree the comments come from. With 3
    // comments kept and 1 dropped, the status text names 3 and then 1.
    const CarriedComments carried = carryComments(m_pProject->files, scanned->tree);
    showScannedTree(std::move(*scanned), text(kCommentsCarriedMessage).arg(carried.kept).arg(carried.dropped));
}

// The comment box keeps its text until the next selection, though no item's
// comment is edited any more.
void CPandolinView::showScannedTree(FolderScanResult scanned, const QString& message)
{
    m_strFileComment.clear();
    // The index counts items of the old tree. It is reset before the exchange, so that later
    // typing cannot put a comment on whatever item now has that number.
    m_nCommentIndex = -1;
    m_pProject->m_strFolderPath = std::move(scanned.folderPath);
    // The exchange goes through the model, because the tree view shows the project's tree by way
    // of it.
    m_fileTreeModel.replaceTree(m_pProject->files, std::move(scanned.tree));
    QStringList messages;
    if (!message.isEmpty())
        messages << message;
    if (scanned.changedNames > 0)
        messages << text(kChangedNamesMessage).arg(scanned.changedNames);
    // The notes on comments and on changed names go out as one message, in that order; with
    // neither there is no signal at all.
    if (!messages.isEmpty())
        emit statusMessage(messages.join(QLatin1Char(' ')));
    emit modified();
}

// Returns nothing both for a scan that gave no result and for an unreadable folder, whose error
// has been shown by then, so callers need a single check and no error handling of their own.
std::optional<FolderScanResult> CPandolinView::ScanFolder(const QString& folder)
{
    // Read from the settings for each scan, so a changed filter applies from the next scan on.
    const ScanFilter filter = scanFilterFrom(m_services.settings);
    const QString summary = scanFilterSummary(filter);
    if (!summary.isEmpty())
        emit statusMessage(summary);
    try {
        return m_scanRunner.run(window(), toFileSystemPath(folder), filter, summary);
    } catch (const FolderScanError& error) {
        m_services.prompts.showError(window(),
                                     text(kFolderUnreadableMessage).arg(QString::fromLocal8Bit(error.what())));
        return std::nullopt;
    }
}

// A notification that leaves no item selected keeps the comment index and
// the box as they are.
void CPandolinView::OnSelChangedFileTree()
{
    const QModelIndexList selected = m_treeFiles->selectionModel()->selectedIndexes();
    // An empty selection must leave here, since constFirst() needs at least one index.
    if (selected.isEmpty() || !m_pProject)
        return;
    // The index is set before the box is filled, so the text on show and the item that typing goes
    // to always match.
    m_nCommentIndex = m_fileTreeModel.itemIndex(selected.constFirst());
    m_strFileComment = m_pProject->files[m_nCommentIndex].comment;
    showFileComment();
}

// Typing marks the project modified even while no item's comment is edited.
void CPandolinView::OnChangeFileComment()
{
    if (m_bShowing || !m_pProject)
        return;
    m_strFileComment = takeTypedText(m_editFileComment);
    emit modified();
    // With no item tied to the box, the typed text stays in m_strFileComment and reaches no item
    // of the tree.
    if (m_nCommentIndex == -1)
        return;
    m_pProject->files.setComment(m_nCommentIndex, m_strFileComment);
}

// Fills the box under the flag; otherwise selecting an item would run OnChangeFileComment and mark
// the project modified.
void CPandolinView::showFileComment()
{
    m_bShowing = true;
    showStoredText(m_editFileComment, m_strFileComment);
    m_bShowing = false;
}

} // namespace pandolin
