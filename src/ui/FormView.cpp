#include "ui/FormView.h"
#include "ui/WholeValueLineEdit.h"

#include "ui/DialogUnits.h"
#include "scan/NameGlob.h"

#include "encoding/ShiftJis.h"
#include "storage/FieldCatalogue.h"
#include "ui/FileTreeCommands.h"
#include "ui/HistoryListCommands.h"
#include "ui/HistoryRowEditing.h"
#include "ui/DialogPlacement.h"
#include "ui/DroppedPath.h"
#include "ui/FileTreeView.h"
#include "ui/FormFont.h"
#include "ui/ShiftJisEdits.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>
#include <array>

namespace pandolin {
namespace {

// The edits of the form's fields, in tab order; the field catalogue says
// which field each edits.
struct FormEdit {
    const char* objectName;
    Placement place;
    bool multiLine;
    const char* whatsThis;
};

const std::array<FormEdit, 7> kFormEdits = {{
    {"IDC_DATA_NAME", {48, 10, 107, 12}, false, "配布するﾌｧｲﾙの名前 (書庫ﾌｧｲﾙ名など)"},
    {"IDC_NAME", {48, 30, 107, 12}, false, "ｿﾌﾄｳｪｱの名称"},
    {"IDC_REG_NAME", {48, 49, 107, 12}, false, "登録するときの名前"},
    {"IDC_DATE", {48, 69, 107, 12}, false, "掲載日 (公開した日付)"},
    {"IDC_SUMMARY", {202, 10, 161, 32}, true, "ｿﾌﾄｳｪｱの概要。Enter で改行します"},
    {"IDC_NOTES", {202, 48, 161, 33}, true, "使う人への注意事項。Enter で改行します"},
    {"IDC_USAGE", {15, 100, 258, 49}, true, "使用方法。Enter で改行します"},
}};

const ProjectTextField& editedField(const FormEdit& form)
{
    return fieldEditedBy(kProjectTextFields, form.objectName);
}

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

constexpr Placement kFormSize = {0, 0, 377, 259};
constexpr Placement kNewHistoryButton = {15, 236, 75, 16};
constexpr Placement kFileTree = {287, 99, 76, 104};
constexpr Placement kFileComment = {287, 215, 76, 14};
constexpr Placement kFileCompositionButton = {287, 236, 54, 16};
constexpr Placement kHistoryList = {15, 165, 259, 65};
constexpr std::array<int, 3> kHistoryColumnWidths = {100, 100, 300};
// The margin, in dialog units, the form keeps beyond its controls at least.
constexpr int kMinimumMargin = 2;
// How far the form shrinks at most on a small screen.
constexpr double kSmallestScale = 0.6;

// How a control follows a form larger than its own size, in halves of the
// extra width and height: the multi-line fields, the history list, the tree
// and the comment box take the room; what stands below or right of them moves.
struct Growth {
    const char* objectName;
    int moveX, moveY, growX, growY;
};

const std::array<Growth, 11> kGrowths = {{
    {"IDC_SUMMARY", 0, 0, 2, 0},
    {"IDC_NOTES", 0, 0, 2, 0},
    {"IDC_USAGE", 0, 0, 1, 1},
    {"IDC_STATIC_HISTORY", 0, 1, 0, 0},
    {"historyList", 0, 1, 1, 1},
    {"IDC_NEW_HISTORY", 0, 2, 0, 0},
    {"IDC_STATIC_FILE_TREE", 1, 0, 0, 0},
    {"fileTree", 1, 0, 1, 2},
    {"IDC_STATIC_FILE_COMMENT", 1, 2, 0, 0},
    {"IDC_FILE_COMMENT", 1, 2, 1, 0},
    {"IDC_FILE_COMPOSITION", 1, 2, 0, 0},
}};

const char* const kFileCompositionTip = "ﾌｫﾙﾀﾞｰを選んでﾌｧｲﾙ構成を読み込みます (ﾊﾟｽの変わらない項目のｺﾒﾝﾄは残します)";
const char* const kNoUncommentedItemMessage = "ｺﾒﾝﾄのない項目はありません。";
const char* const kFilesRemovedMessage = "ﾌｧｲﾙ構成から %1 個の項目を削除しました。%2";
const char* const kRemovedUntilRescanMessage =
    "次にﾌｫﾙﾀﾞｰを読み込むと戻ります。残さないときは右ｸﾘｯｸの「この名前を今後のｽｷｬﾝから除外」を使ってください。";
const char* const kNamesExcludedMessage = "「%1」を除外設定に加えたので、次に読み込んでも現れません。";
const char* const kTopItemNotExcludedMessage = "最上位のﾌｫﾙﾀﾞｰは除外できません。削除を使ってください。";
const char* const kFileCommentName = "ファイルのコメント";
const char* const kLevelsNotShownMessage =
    "ﾌｧｲﾙ構成が深いため、%1 階層より下は「…」として表示します。ReadMe にはすべての階層を書きます。";

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

FormView::FormView(AppServices& services, QWidget* parent) : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("FormView"));
    setFont(formFont());
    const DialogUnits units(font());
    m_formSize = units.size(kFormSize.width, kFormSize.height);
    resize(m_formSize);
    createEdits();
    createOtherControls();
    createLabels();
    setTabOrder();
    new HistoryListCommands(m_historyList, {[this] { addHistoryRow(); }, [this] { editSelectedHistoryRow(); },
                                            [this] { deleteSelectedHistoryRows(); }});
    new FileTreeCommands(m_fileTree, {[this] { removeSelectedFiles(); }, [this] { excludeSelectedNames(); },
                                      [this] { selectNextUncommentedItem(); }});
    connect(&m_scanning, &FolderScanning::statusMessage, this, &FormView::statusMessage);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
    for (QTreeView* view : {m_historyList, m_fileTree})
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, view] {
            if (view->hasFocus())
                followFocus(view);
        });
    rememberPlaces();
    setMinimumToControls();
}

namespace {

// The layout item that writes the field's text.
int layoutItemOf(std::string Project::*field)
{
    for (const LayoutItem& item : layoutItems()) {
        if (item.projectText == field)
            return item.number;
    }
    return -1;
}

} // namespace

std::optional<ReadMePart> FormView::readMePartOf(const QWidget* control) const
{
    if (control == nullptr)
        return std::nullopt;
    for (const FormEdit& form : kFormEdits) {
        if (control->objectName() == QLatin1String(form.objectName))
            return ReadMePart{layoutItemOf(editedField(form).member)};
    }
    if (control == m_historyList) {
        const QModelIndex current = m_historyList->currentIndex();
        return ReadMePart{kItemHistory, current.isValid() ? current.row() : ReadMePart::kWhole};
    }
    if (control == m_fileTree || control == m_fileCommentEdit) {
        const QModelIndex current = m_fileTree->currentIndex();
        const bool item = current.isValid() && !m_fileTreeModel.isCutOff(current);
        return ReadMePart{kItemFileComposition, item ? m_fileTreeModel.itemIndex(current) : ReadMePart::kWhole};
    }
    return std::nullopt;
}

// The focus moving to a control without a place in the ReadMe leaves the
// preview as it was.
void FormView::followFocus(QWidget* focused)
{
    if (const auto part = readMePartOf(focused))
        emit readMePartFocused(*part);
}

// The form may lose a little of its margin beyond its controls, as a window
// manager's rounding of a scaled window takes a pixel, without scroll bars.
void FormView::setMinimumToControls()
{
    const DialogUnits units(font());
    setMinimumSize(childrenRect().bottomRight().x() + units.x(kMinimumMargin),
                   childrenRect().bottomRight().y() + units.y(kMinimumMargin));
}

// Everything scales by one factor with the font, so that each control keeps
// its place in dialog units of the smaller font.
void FormView::shrinkToFit(const QSize& room)
{
    if (room.width() >= m_formSize.width() && room.height() >= m_formSize.height())
        return;
    const double factor = std::max(kSmallestScale, std::min(double(room.width()) / m_formSize.width(),
                                                            double(room.height()) / m_formSize.height()));
    const auto scaled = [factor](const QRect& rect) {
        return QRect(qRound(rect.x() * factor), qRound(rect.y() * factor), qRound(rect.width() * factor),
                     qRound(rect.height() * factor));
    };
    resize(m_formSize); // every control back at its own place
    QFont smaller = font();
    smaller.setPointSizeF(smaller.pointSizeF() * factor);
    setFont(smaller);
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->setGeometry(scaled(child->geometry()));
        if (qobject_cast<QLabel*>(child))
            child->adjustSize();
    }
    for (GrowingPlace& grown : m_places)
        grown.place = scaled(grown.place);
    m_formSize = scaled(QRect(QPoint(), m_formSize)).size();
    setMinimumToControls();
    resize(m_formSize);
}

void FormView::rememberPlaces()
{
    for (const Growth& growth : kGrowths) {
        auto* widget = findChild<QWidget*>(QString::fromLatin1(growth.objectName));
        m_places.push_back({widget, widget->geometry(), growth.moveX, growth.moveY, growth.growX, growth.growY});
    }
}

void FormView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize extra = (size() - m_formSize).expandedTo({0, 0});
    const int halfWidth = extra.width() / 2;
    const int halfHeight = extra.height() / 2;
    for (const GrowingPlace& grown : m_places)
        grown.widget->setGeometry(grown.place.adjusted(grown.moveX * halfWidth, grown.moveY * halfHeight,
                                                       (grown.moveX + grown.growX) * halfWidth,
                                                       (grown.moveY + grown.growY) * halfHeight));
}

QSize FormView::formSize() const
{
    return m_formSize;
}

void FormView::createEdits()
{
    const DialogUnits units(font());
    for (const FormEdit& form : kFormEdits) {
        const ProjectTextField& field = editedField(form);
        const QString fieldName = QString::fromUtf8(field.names.japanese.data(), field.names.japanese.size());
        QWidget* edit = nullptr;
        if (form.multiLine) {
            auto* multiLine = createMultiLineEdit(this, Qt::ScrollBarAlwaysOff);
            connect(multiLine, &QPlainTextEdit::textChanged, this,
                    [this, &field, fieldName, multiLine] { takeFieldText(field.member, fieldName, multiLine); });
            edit = multiLine;
        } else {
            auto* singleLine = newWholeValueLineEdit(this);
            connect(singleLine, &QLineEdit::textChanged, this,
                    [this, &field, fieldName, singleLine] { takeFieldText(field.member, fieldName, singleLine); });
            edit = singleLine;
        }
        edit->setObjectName(QString::fromLatin1(form.objectName));
        edit->setWhatsThis(text(form.whatsThis));
        edit->installEventFilter(this);
        place(edit, units, form.place);
    }
}

void FormView::createOtherControls()
{
    const DialogUnits units(font());
    m_newHistoryButton = new QPushButton(text("新規履歴(Ctrl + H )"), this);
    m_newHistoryButton->setObjectName(QStringLiteral("IDC_NEW_HISTORY"));
    m_newHistoryButton->setWhatsThis(text("更新履歴に新しい行を加えます"));
    place(m_newHistoryButton, units, kNewHistoryButton);
    connect(m_newHistoryButton, &QPushButton::clicked, this, &FormView::addHistoryRow);

    m_fileTree = new FileTreeView(this);
    m_fileTree->setObjectName(QStringLiteral("fileTree"));
    m_fileTree->setHeaderHidden(true);
    // Long names scroll sideways instead of being cut short.
    m_fileTree->header()->setStretchLastSection(false);
    m_fileTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_fileTree->setUniformRowHeights(true);
    m_fileTree->setModel(&m_fileTreeModel);
    m_fileTree->viewport()->setAcceptDrops(true);
    m_fileTree->viewport()->installEventFilter(this);
    connect(m_fileTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormView::showSelectedItemComment);
    connect(m_fileTree, &QTreeView::expanded, this, &FormView::explainLevelsCutOff);
    m_fileTree->setWhatsThis(text("ｿﾌﾄｳｪｱのﾌｫﾙﾀﾞｰの中身 (ﾌｧｲﾙ構成)"));
    place(m_fileTree, units, kFileTree);

    m_fileCommentEdit = newWholeValueLineEdit(this);
    m_fileCommentEdit->setObjectName(QStringLiteral("IDC_FILE_COMMENT"));
    m_fileCommentEdit->setWhatsThis(text("ﾌｧｲﾙ構成で選んだﾌｧｲﾙのｺﾒﾝﾄ"));
    m_fileCommentEdit->installEventFilter(this);
    place(m_fileCommentEdit, units, kFileComment);
    connect(m_fileCommentEdit, &QLineEdit::textChanged, this, &FormView::takeFileComment);

    m_fileCompositionButton = new QPushButton(text("ﾌｧｲﾙ構成"), this);
    m_fileCompositionButton->setObjectName(QStringLiteral("IDC_FILE_COMPOSITION"));
    m_fileCompositionButton->setWhatsThis(text("ﾌｫﾙﾀﾞｰを選んでﾌｧｲﾙ構成を作ります"));
    m_fileCompositionButton->setToolTip(text(kFileCompositionTip));
    m_fileCompositionButton->setStatusTip(text(kFileCompositionTip));
    place(m_fileCompositionButton, units, kFileCompositionButton);
    connect(m_fileCompositionButton, &QPushButton::clicked, &m_scanning, &FolderScanning::chooseFolderAndScan);

    m_historyList = new QTreeView(this);
    m_historyList->setObjectName(QStringLiteral("historyList"));
    m_historyList->setRootIsDecorated(false);
    m_historyList->setUniformRowHeights(true);
    m_historyList->setModel(&m_historyModel);
    m_historyList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_historyList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_historyList->viewport()->installEventFilter(this);
    m_historyList->setWhatsThis(text("更新履歴: 日付、Version、内容"));
    m_historyList->header()->setStretchLastSection(false);
    for (std::size_t column = 0; column < kHistoryColumnWidths.size(); ++column)
        m_historyList->setColumnWidth(static_cast<int>(column), kHistoryColumnWidths[column]);
    place(m_historyList, units, kHistoryList);
}

void FormView::createLabels()
{
    addLabels(this, DialogUnits(font()), kFormLabels);
}

void FormView::setTabOrder()
{
    std::vector<QWidget*> order;
    for (const FormEdit& form : kFormEdits)
        order.push_back(findChild<QWidget*>(QString::fromLatin1(form.objectName)));
    order.insert(order.end(),
                 {m_newHistoryButton, m_fileTree, m_fileCommentEdit, m_fileCompositionButton, m_historyList});
    chainTabOrder(order);
}

void FormView::setEditor(ProjectEditor& editor)
{
    m_editor = &editor;
    m_scanning.setEditor(editor);
    connect(m_editor, &ProjectEditor::changed, this, &FormView::showChange);
}

void FormView::showProject(ProjectSource source)
{
    const Project& project = m_editor->project();
    m_commentIndex = -1;
    if (source == ProjectSource::New)
        m_fileComment.clear();
    m_showing = true;
    for (const FormEdit& form : kFormEdits) {
        QWidget* edit = findChild<QWidget*>(QString::fromLatin1(form.objectName));
        showStoredText(edit, project.*editedField(form).member);
    }
    showStoredText(m_fileCommentEdit, m_fileComment);
    m_historyModel.setRows(project.history);
    m_fileTreeModel.setTree(&project.files);
    m_showing = false;
}

// A new or loaded project is shown whole by showProject().
void FormView::showChange(const ProjectChange& change)
{
    const Project& project = m_editor->project();
    switch (change.part) {
    case ProjectChange::Part::Fields:
        showFields();
        break;
    case ProjectChange::Part::HistoryInserted:
        m_historyModel.showInsertedRow(change.row, project.history[static_cast<std::size_t>(change.row)]);
        break;
    case ProjectChange::Part::HistoryRemoved:
        m_historyModel.showRemovedRow(change.row);
        break;
    case ProjectChange::Part::HistoryRow:
        m_historyModel.showChangedRow(change.row, project.history[static_cast<std::size_t>(change.row)]);
        break;
    case ProjectChange::Part::Files:
    case ProjectChange::Part::FileItemRemoved:
    case ProjectChange::Part::FileItemInserted:
        // The comment box keeps its text until the next selection, though no
        // item's comment is edited any more.
        m_fileComment.clear();
        m_commentIndex = -1;
        showChangedFiles(change);
        break;
    case ProjectChange::Part::FileComment:
        m_fileTreeModel.showChangedComment(change.row, project.files);
        if (change.row == m_commentIndex && m_fileComment != project.files[change.row].comment) {
            m_fileComment = std::string(project.files[change.row].comment);
            showFileComment();
        }
        break;
    default:
        break;
    }
}

// A field changed by an undo, say, while another control has the focus may
// lie outside the scrolled part of the form: it comes into view.
void FormView::bringIntoView(QWidget* edit)
{
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* scroller = qobject_cast<QScrollArea*>(parent)) {
            scroller->ensureWidgetVisible(edit);
            return;
        }
    }
}

// A removal or its undo keeps every other item of the view open or closed
// as it was, and the box shows the comment of the item selected after it; a
// scan shows its tree afresh. While the model changes, the selection it
// moves names items of the tree before.
void FormView::showChangedFiles(const ProjectChange& change)
{
    const FileTree& files = m_editor->project().files;
    m_changingFiles = true;
    if (change.part == ProjectChange::Part::FileItemRemoved)
        m_fileTreeModel.showRemovedItem(change.row, files);
    else if (change.part == ProjectChange::Part::FileItemInserted)
        m_fileTreeModel.showInsertedItem(change.row, files);
    else
        m_fileTreeModel.setTree(&files);
    m_changingFiles = false;
    if (change.part != ProjectChange::Part::Files)
        showSelectedItemComment();
}

// Only a field that shows something else than its stored text is shown
// anew, so that typing keeps the cursor where it is.
void FormView::showFields()
{
    const Project& project = m_editor->project();
    m_showing = true;
    for (const FormEdit& form : kFormEdits) {
        QWidget* edit = findChild<QWidget*>(QString::fromLatin1(form.objectName));
        const std::string& stored = project.*editedField(form).member;
        if (takeStoredText(edit, stored) != stored) {
            showStoredText(edit, stored);
            bringIntoView(edit);
        }
    }
    m_showing = false;
}

void FormView::takeFieldText(TextField field, const QString& fieldName, QWidget* edit)
{
    if (m_showing || !m_editor)
        return;
    // A change of any field takes the whole form in, the comment box too: after
    // a scan emptied the comment, the box's text is the comment again.
    std::string typed = takeTypedText(edit, fieldName);
    m_fileComment = toProjectText(m_fileCommentEdit->text()).bytes;
    m_editor->typeText(field, std::move(typed), fieldName);
}

// What was typed goes into the project as Shift-JIS. Characters that code
// page 932 cannot hold are named and, as the user answers, replaced or taken
// back, a line end in a one-line edit becomes a space; the status bar says so.
std::string FormView::takeTypedText(QWidget* edit, const QString& fieldName)
{
    m_showing = true;
    const QString settled = settleTypedText(edit, fieldName, &m_services.prompts, this);
    m_showing = false;
    if (!settled.isEmpty())
        emit statusMessage(settled);
    return toProjectText(editText(edit)).bytes;
}

bool FormView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && m_editor)
        m_editor->endTyping();
    if (watched == m_fileTree->viewport())
        return filterFileTreeDrop(event) || QWidget::eventFilter(watched, event);
    if (watched != m_historyList->viewport() || event->type() != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (button == Qt::LeftButton)
        editSelectedHistoryRow();
    else if (button == Qt::RightButton)
        deleteFirstSelectedHistoryRow();
    // The rows may have changed under the pointer; the list must not take
    // the click as a new selection.
    return true;
}

// A folder dropped on the file tree is scanned as the file composition
// button's choice would be. Anything else is left to the tree and the window.
bool FormView::filterFileTreeDrop(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QString folder = droppedLocalPath(drop->mimeData());
    if (!m_editor || folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    drop->acceptProposedAction();
    // The scan may show its progress dialog, which must not run inside the
    // drop while the dragging program waits for it to end.
    if (type == QEvent::Drop)
        QMetaObject::invokeMethod(
            this, [this, folder] { m_scanning.scan(folder); }, Qt::QueuedConnection);
    return true;
}

void FormView::addHistoryRow()
{
    if (m_editor)
        pandolin::addHistoryRow(window(), *m_editor, m_services,
                                [this](const QString& text) { emit statusMessage(text); });
}

void FormView::editSelectedHistoryRow()
{
    const int position = selectedHistoryRow();
    if (position >= 0)
        editHistoryRow(window(), *m_editor, position, m_services,
                       [this](const QString& text) { emit statusMessage(text); });
}

void FormView::deleteFirstSelectedHistoryRow()
{
    const int position = selectedHistoryRow();
    if (position < 0)
        return;
    m_editor->deleteHistoryRows({position});
}

// Every selected row goes, as one step.
void FormView::deleteSelectedHistoryRows()
{
    std::vector<int> positions = selectedHistoryRows();
    if (!positions.empty())
        m_editor->deleteHistoryRows(std::move(positions));
}

// The selected row nearest the top; -1 when none is selected.
int FormView::selectedHistoryRow() const
{
    const std::vector<int> positions = selectedHistoryRows();
    return positions.empty() ? -1 : positions.front();
}

// The selected rows from the top down; none without an editor.
std::vector<int> FormView::selectedHistoryRows() const
{
    std::vector<int> positions;
    if (!m_editor)
        return positions;
    for (const QModelIndex& index : m_historyList->selectionModel()->selectedRows())
        positions.push_back(index.row());
    std::sort(positions.begin(), positions.end());
    return positions;
}

std::vector<FileTree::Index> FormView::selectedFileItems() const
{
    std::vector<FileTree::Index> items;
    for (const QModelIndex& index : m_fileTree->selectionModel()->selectedRows())
        items.push_back(m_fileTreeModel.itemIndex(index));
    return items;
}

void FormView::removeSelectedFiles()
{
    removeFiles(selectedFileItems(), text(kRemovedUntilRescanMessage));
}

// The names go to the profile's scan filter as they are, each character
// standing for itself; the project's own step can be undone, the filter is
// changed in its dialog.
void FormView::excludeSelectedNames()
{
    const std::vector<FileTree::Index> items = selectedFileItems();
    const FileTree& files = m_editor->project().files;
    QStringList patterns = m_services.settings.scanExcludePatterns();
    QStringList names;
    for (const FileTree::Index item : items) {
        if (files.parent(item) == FileTree::kNone) {
            emit statusMessage(text(kTopItemNotExcludedMessage));
            return;
        }
        const QString name = fromShiftJis(files.text(item)).text;
        names << name;
        const QString pattern = QString::fromStdString(globLiteral(name.toStdString()));
        if (!patterns.contains(pattern))
            patterns << pattern;
    }
    m_services.settings.setScanExcludePatterns(patterns);
    removeFiles(items, text(kNamesExcludedMessage).arg(names.join(text("、"))));
}

// After the current item, in the tree's order, and round to the top again;
// an item below the levels the tree shows is passed over.
void FormView::selectNextUncommentedItem()
{
    if (!m_editor)
        return;
    const FileTree& files = m_editor->project().files;
    const auto count = static_cast<FileTree::Index>(files.size());
    const QModelIndex current = m_fileTree->currentIndex();
    const FileTree::Index start = current.isValid() ? m_fileTreeModel.itemIndex(current) : count - 1;
    for (FileTree::Index step = 1; step <= count; ++step) {
        const FileTree::Index item = (start + step) % count;
        if (!files[item].comment.empty())
            continue;
        const QModelIndex index = m_fileTreeModel.indexOfItem(item);
        if (!index.isValid() || m_fileTreeModel.isCutOff(index))
            continue;
        m_fileTree->setCurrentIndex(index);
        m_fileTree->scrollTo(index);
        m_fileTree->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    emit statusMessage(text(kNoUncommentedItemMessage));
}

void FormView::removeFiles(const std::vector<FileTree::Index>& items, const QString& why)
{
    if (items.empty() || !m_editor)
        return;
    const std::size_t before = m_editor->project().files.size();
    m_editor->removeFileTreeItems(items);
    const std::size_t removed = before - m_editor->project().files.size();
    emit statusMessage(text(kFilesRemovedMessage).arg(removed).arg(why));
}

// A notification that leaves no item selected keeps the comment index and
// the box as they are.
void FormView::showSelectedItemComment()
{
    const QModelIndexList selected = m_fileTree->selectionModel()->selectedIndexes();
    if (selected.isEmpty() || !m_editor || m_changingFiles)
        return;
    if (m_fileTreeModel.isCutOff(selected.constFirst())) {
        // The "…" item is no item of the project and has no comment.
        m_commentIndex = -1;
        m_fileComment.clear();
        showFileComment();
        emit statusMessage(text(kLevelsNotShownMessage).arg(FileTreeModel::kShownLevels));
        return;
    }
    m_commentIndex = m_fileTreeModel.itemIndex(selected.constFirst());
    m_fileComment = std::string(m_editor->project().files[m_commentIndex].comment);
    showFileComment();
}

// Expanding an item whose children stand below the shown levels says why
// they show as "…".
void FormView::explainLevelsCutOff(const QModelIndex& index)
{
    const QModelIndex child = m_fileTreeModel.index(0, 0, index);
    if (m_fileTreeModel.isCutOff(child))
        emit statusMessage(text(kLevelsNotShownMessage).arg(FileTreeModel::kShownLevels));
}

// Typing marks the project modified even while no item's comment is edited.
void FormView::takeFileComment()
{
    if (m_showing || !m_editor)
        return;
    m_fileComment = takeTypedText(m_fileCommentEdit, QString::fromUtf8(kFileCommentName));
    if (m_commentIndex == -1)
        m_editor->markModified();
    else
        m_editor->typeFileComment(m_commentIndex, m_fileComment);
}

void FormView::showFileComment()
{
    m_showing = true;
    showStoredText(m_fileCommentEdit, m_fileComment);
    m_showing = false;
}

} // namespace pandolin
