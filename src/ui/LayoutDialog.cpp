#include "ui/LayoutDialog.h"

#include "ui/DefaultsFileStore.h"
#include "ui/DialogUnits.h"
#include "ui/Prompts.h"
#include "encoding/ShiftJis.h"
#include "storage/DefaultsFile.h"
#include "storage/FieldCatalogue.h"
#include "ui/ItemSettingDialog.h"
#include "ui/CountEdit.h"
#include "ui/ListContextMenu.h"
#include "ui/DialogPlacement.h"
#include "ui/FormFont.h"
#include "ui/SequenceEntryNames.h"
#include "ui/StatusBarText.h"
#include "ui/SequenceListView.h"
#include "ui/ShiftJisEdits.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace pandolin {
namespace {

// The original 225 dialog units and, to the right, the column of the format
// list's commands; the item list's commands stand above it.
constexpr Placement kDialogSize = {0, 0, 270, 245};
constexpr Placement kAddLine1Button = {39, 40, 28, 14};
constexpr Placement kAddLine2Button = {39, 56, 28, 14};
constexpr Placement kAddLineFeedButton = {39, 74, 28, 14};
constexpr Placement kLeaveOutEmptyCheck = {7, 206, 70, 10};
constexpr Placement kOKButton = {7, 224, 37, 14};
constexpr Placement kCancelButton = {50, 224, 36, 14};
constexpr Placement kClearButton = {178, 224, 37, 14};
constexpr Placement kNameList = {151, 19, 65, 197};
constexpr Placement kItemList = {7, 93, 133, 110};
constexpr Placement kSaveButton = {92, 224, 36, 14};
constexpr Placement kDefaultButton = {133, 224, 36, 14};
constexpr Placement kItemSettingButton = {72, 74, 30, 14};
constexpr Placement kAddItemsButton = {104, 74, 36, 14};
constexpr Placement kRemoveEntriesButton = {222, 19, 42, 14};
constexpr Placement kMoveUpButton = {222, 44, 42, 14};
constexpr Placement kMoveDownButton = {222, 62, 42, 14};

const std::array<ButtonTip, 13> kButtonTips = {{
    {"IDC_ADD_LINE1", "水平線１をReadMe.txtﾌｫｰﾏｯﾄの選んだ項目の下に追加"},
    {"IDC_ADD_LINE2", "水平線２をReadMe.txtﾌｫｰﾏｯﾄの選んだ項目の下に追加"},
    {"IDC_ADD_LINE_FEED", "改行をReadMe.txtﾌｫｰﾏｯﾄの選んだ項目の下に追加"},
    {"IDC_ITEM_SETTING", "選んだ項目の項目名、改行数、ｲﾝﾃﾞﾝﾄを設定"},
    {"IDC_ADD_ITEMS", "選んだ項目をReadMe.txtﾌｫｰﾏｯﾄの選んだ項目の下に追加"},
    {"IDC_REMOVE_ENTRIES", "選んだ項目をReadMe.txtﾌｫｰﾏｯﾄから削除"},
    {"IDC_MOVE_UP", "選んだ項目をひとつ上へ移動"},
    {"IDC_MOVE_DOWN", "選んだ項目をひとつ下へ移動"},
    {"IDOK", "設定を確定してﾀﾞｲｱﾛｸﾞを閉じる"},
    {"IDCANCEL", "設定を変えずにﾀﾞｲｱﾛｸﾞを閉じる"},
    {"m_btnSave", "この設定を既定値ﾌｧｲﾙに保存 (新規作成のときに使われます)"},
    {"IDC_DEFAULT", "既定値ﾌｧｲﾙに保存した設定を読み込む"},
    {"IDC_CLEAR", "ReadMe.txtﾌｫｰﾏｯﾄを空にする"},
}};

// The lists share the extra room; the format list's label and commands and
// the buttons below the lists go with them.
const std::array<ControlGrowth, 14> kGrowths = {{
    {"m_listItems", 0, 0, 6, 12},
    {"IDC_LEAVE_OUT_EMPTY", 0, 12, 0, 0},
    {"m_lbNames", 6, 0, 6, 12},
    {"IDC_STATIC_FORMAT", 6, 0, 0, 0},
    {"IDC_REMOVE_ENTRIES", 12, 0, 0, 0},
    {"IDC_MOVE_UP", 12, 0, 0, 0},
    {"IDC_MOVE_DOWN", 12, 0, 0, 0},
    {"IDC_ADD_ITEMS", 6, 0, 0, 0},
    {"IDC_ITEM_SETTING", 6, 0, 0, 0},
    {"IDOK", 0, 12, 0, 0},
    {"IDCANCEL", 0, 12, 0, 0},
    {"m_btnSave", 0, 12, 0, 0},
    {"IDC_DEFAULT", 0, 12, 0, 0},
    {"IDC_CLEAR", 6, 12, 0, 0},
}};

// The edits of the layout's texts and numbers; the field catalogue says
// which field each edits.
struct EditAt {
    const char* objectName;
    Placement place;
};

const std::array<EditAt, 6> kEdits = {{
    {"bracketLeft", {39, 8, 35, 12}},
    {"bracketRight", {108, 8, 35, 12}},
    {"line1", {77, 41, 24, 12}},
    {"line1Count", {103, 41, 26, 12}},
    {"line2", {77, 57, 24, 12}},
    {"line2Count", {103, 57, 26, 12}},
}};

// The new buttons come after the original controls, whose order stays.
const std::array<const char*, 21> kTabOrder = {
    "bracketLeft",   "bracketRight",     "line1",         "line1Count",         "IDC_ADD_LINE1",
    "line2",         "line2Count",       "IDC_ADD_LINE2", "IDC_ADD_LINE_FEED",  "IDOK",
    "IDCANCEL",      "IDC_CLEAR",        "m_lbNames",     "m_listItems",        "m_btnSave",
    "IDC_DEFAULT",   "IDC_ITEM_SETTING", "IDC_ADD_ITEMS", "IDC_REMOVE_ENTRIES", "IDC_MOVE_UP",
    "IDC_MOVE_DOWN",
};

const std::array<LabelAt, 8> kLabels = {{
    {"IDC_STATIC_BRACKET_LEFT", "左カッコ", 10, 10},
    {"IDC_STATIC_BRACKET_RIGHT", "右カッコ", 80, 10},
    {"IDC_STATIC_LINE_TEXT", "文字列", 77, 31},
    {"IDC_STATIC_LINE_COUNT", "回数", 105, 31},
    {"IDC_STATIC_LINE1", "水平線１", 7, 42},
    {"IDC_STATIC_LINE2", "水平線２", 7, 58},
    {"IDC_STATIC_LINE_FEED", "改行", 7, 76},
    {"IDC_STATIC_FORMAT", "ReadMe.txtﾌｫｰﾏｯﾄ", 152, 7},
}};

struct ItemColumn {
    const char* title;
    int width; // pixels
};

const std::array<ItemColumn, 3> kItemColumns = {{{"項目名", 100}, {"改行数", 65}, {"ｲﾝﾃﾞﾝﾄ", 65}}};

const char* const kCaption = "ReadMe出力設定";
const char* const kEmptyItemsChosenPerOutput =
    "このﾌﾟﾛｼﾞｪｸﾄでは出力ﾌｧｲﾙごとに ｵﾌﾟｼｮﾝ > ReadMeの形式と文字ｺｰﾄﾞ で選びます (表示は最初のﾌｧｲﾙのもの)";

std::string fixedEntryName(int code)
{
    return std::string(sequenceCodeName(code));
}

std::uint32_t shownCountOr(const QLineEdit* edit, std::uint32_t kept)
{
    const CountReading reading = readCount(edit->text());
    return reading.problem == CountProblem::None ? reading.value : kept;
}

} // namespace

LayoutDialog::LayoutDialog(const DefaultsFileStore& store, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_store(store), m_prompts(prompts)
{
    setObjectName(QStringLiteral("LayoutDialog"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFont(formFont());
    setSizeGripEnabled(true);
    resize(DialogUnits(font()).size(kDialogSize.width, kDialogSize.height));
    createEdits();
    createButtons();
    createLists();
    createLabels();
    createCommands();
    setTabOrder();
    createEmptyItemsChoice();
    explainButtons(this, kButtonTips);
    forwardStatusTips(this);
    m_growing.remember(this, kGrowths);
}

void LayoutDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_growing.follow(size());
}

// The choice is the profile's, not the layout's: Save and Default leave it.
void LayoutDialog::createEmptyItemsChoice()
{
    m_leaveOutEmptyCheck =
        addButton<QCheckBox>(this, DialogUnits(font()), "IDC_LEAVE_OUT_EMPTY", "空の項目は省く", kLeaveOutEmptyCheck);
    m_leaveOutEmptyCheck->setToolTip(
        QString::fromUtf8("内容が空の項目は見出しも書きません (互換ﾓｰﾄﾞと Markdown では使いません)"));
    QWidget::setTabOrder(m_addLineEndButton, m_leaveOutEmptyCheck);
    // The preview follows the choice while the dialog runs.
    connect(m_leaveOutEmptyCheck, &QCheckBox::toggled, this, &LayoutDialog::workingLayoutChanged);
}

void LayoutDialog::createEdits()
{
    const DialogUnits units(font());
    for (const EditAt& at : kEdits) {
        QLineEdit* edit = addLineEdit(this, units, at.objectName, at.place);
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { textEdited(edit); });
    }
}

// The edit of a catalogued field, or null for a field that no edit of the
// dialog shows.
QLineEdit* LayoutDialog::editOf(std::string_view control) const
{
    if (control.empty())
        return nullptr;
    return findChild<QLineEdit*>(QString::fromLatin1(control.data(), static_cast<qsizetype>(control.size())));
}

void LayoutDialog::createButtons()
{
    const DialogUnits units(font());
    m_addLine1Button = addButton(this, units, "IDC_ADD_LINE1", "追加", kAddLine1Button);
    m_addLine2Button = addButton(this, units, "IDC_ADD_LINE2", "追加", kAddLine2Button);
    m_addLineEndButton = addButton(this, units, "IDC_ADD_LINE_FEED", "追加", kAddLineFeedButton);
    m_okButton = addButton(this, units, "IDOK", "OK", kOKButton);
    m_okButton->setDefault(true);
    m_cancelButton = addButton(this, units, "IDCANCEL", "ｷｬﾝｾﾙ", kCancelButton);
    m_clearButton = addButton(this, units, "IDC_CLEAR", "クリア", kClearButton);
    m_saveButton = addButton(this, units, "m_btnSave", "保存", kSaveButton);
    m_defaultButton = addButton(this, units, "IDC_DEFAULT", "ﾃﾞﾌｫﾙﾄ", kDefaultButton);
    connect(m_addLine1Button, &QPushButton::clicked, this, &LayoutDialog::addLine1);
    connect(m_addLine2Button, &QPushButton::clicked, this, &LayoutDialog::addLine2);
    connect(m_addLineEndButton, &QPushButton::clicked, this, &LayoutDialog::addLineEnd);
    connect(m_okButton, &QPushButton::clicked, this, &LayoutDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &LayoutDialog::reject);
    connect(m_clearButton, &QPushButton::clicked, this, &LayoutDialog::clearSequence);
    connect(m_saveButton, &QPushButton::clicked, this, &LayoutDialog::saveAsDefaults);
    connect(m_defaultButton, &QPushButton::clicked, this, &LayoutDialog::showDefaults);
}

void LayoutDialog::createLists()
{
    const DialogUnits units(font());
    m_entryList = new SequenceListView(m_entries, this);
    m_entryList->setObjectName(QStringLiteral("m_lbNames"));
    place(m_entryList, units, kNameList);
    connect(m_entryList, &SequenceListView::entryDoubleClicked, this, &LayoutDialog::removeSelectedEntries);

    m_itemList = new QTreeWidget(this);
    m_itemList->setObjectName(QStringLiteral("m_listItems"));
    m_itemList->setRootIsDecorated(false);
    m_itemList->setItemsExpandable(false);
    m_itemList->setUniformRowHeights(true);
    m_itemList->setAllColumnsShowFocus(true);
    m_itemList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_itemList->header()->setStretchLastSection(false);
    m_itemList->setColumnCount(static_cast<int>(kItemColumns.size()));
    QStringList titles;
    for (const ItemColumn& column : kItemColumns)
        titles << QString::fromUtf8(column.title);
    m_itemList->setHeaderLabels(titles);
    for (std::size_t column = 0; column < kItemColumns.size(); ++column)
        m_itemList->setColumnWidth(static_cast<int>(column), kItemColumns[column].width);
    place(m_itemList, units, kItemList);
    // Double-clicks with either button on the rows act on the selected item.
    m_itemList->viewport()->installEventFilter(this);
}

void LayoutDialog::createLabels()
{
    const DialogUnits units(font());
    addLabels(this, units, kLabels);
}

// Made after the item list's double-click filter, which the item list's
// context menu must follow.
void LayoutDialog::createCommands()
{
    const DialogUnits units(font());
    m_addItemsButton = addButton(this, units, "IDC_ADD_ITEMS", "追加→", kAddItemsButton);
    m_removeEntriesButton = addButton(this, units, "IDC_REMOVE_ENTRIES", "削除", kRemoveEntriesButton);
    m_moveUpButton = addButton(this, units, "IDC_MOVE_UP", "上へ", kMoveUpButton);
    m_moveDownButton = addButton(this, units, "IDC_MOVE_DOWN", "下へ", kMoveDownButton);
    m_itemSettingButton = addButton(this, units, "IDC_ITEM_SETTING", "設定...", kItemSettingButton);
    m_addItemsAction = addCommand("追加", m_itemList, m_addItemsButton);
    m_addItemsAction->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    m_itemSettingAction = addCommand("設定...", m_itemList, m_itemSettingButton);
    m_removeEntriesAction = addCommand("削除", m_entryList, m_removeEntriesButton);
    m_removeEntriesAction->setShortcut(QKeySequence(Qt::Key_Delete));
    m_moveUpAction = addCommand("上へ", m_entryList, m_moveUpButton);
    m_moveUpAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    m_moveDownAction = addCommand("下へ", m_entryList, m_moveDownButton);
    m_moveDownAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    connect(m_addItemsAction, &QAction::triggered, this, &LayoutDialog::addSelectedItems);
    connect(m_itemSettingAction, &QAction::triggered, this, &LayoutDialog::editSelectedItem);
    connect(m_removeEntriesAction, &QAction::triggered, this, &LayoutDialog::removeEntriesSelectingNext);
    connect(m_moveUpAction, &QAction::triggered, this, [this] { moveEntries(-1); });
    connect(m_moveDownAction, &QAction::triggered, this, [this] { moveEntries(1); });

    m_itemMenu = new QMenu(this);
    m_itemMenu->setObjectName(QStringLiteral("itemMenu"));
    m_itemMenu->addActions({m_addItemsAction, m_itemSettingAction});
    new ListContextMenu(m_itemList, m_itemMenu);
    m_entryMenu = new QMenu(this);
    m_entryMenu->setObjectName(QStringLiteral("entryMenu"));
    m_entryMenu->addActions({m_removeEntriesAction, m_moveUpAction, m_moveDownAction});
    m_entryList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_entryList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_entryMenu->popup(m_entryList->viewport()->mapToGlobal(at)); });

    connect(m_itemList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &LayoutDialog::updateCommands);
    connect(m_entryList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &LayoutDialog::updateCommands);
    connect(&m_entries, &QAbstractItemModel::rowsMoved, this, &LayoutDialog::entriesMoved);
    updateCommands();
}

// A command that works on one list: on its keys while the list has the
// focus, and on its button, which is enabled with it.
QAction* LayoutDialog::addCommand(const char* text, QWidget* list, QPushButton* button)
{
    auto* action = new QAction(QString::fromUtf8(text), this);
    action->setShortcutContext(Qt::WidgetShortcut);
    list->addAction(action);
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
    return action;
}

void LayoutDialog::setTabOrder()
{
    std::vector<QWidget*> order;
    for (const char* name : kTabOrder)
        order.push_back(findChild<QWidget*>(QString::fromLatin1(name)));
    chainTabOrder(order);
}

void LayoutDialog::updateCommands()
{
    const bool itemSelected = !m_itemList->selectedItems().isEmpty();
    m_addItemsAction->setEnabled(itemSelected);
    m_itemSettingAction->setEnabled(itemSelected);
    m_removeEntriesAction->setEnabled(!m_entryList->selectedRows().empty());
    m_moveUpAction->setEnabled(selectionMoves(-1));
    m_moveDownAction->setEnabled(selectionMoves(1));
}

// Only an unbroken run of entries moves, and only while there is room.
bool LayoutDialog::selectionMoves(int step) const
{
    const std::vector<int> rows = m_entryList->selectedRows();
    if (rows.empty() || rows.back() - rows.front() + 1 != static_cast<int>(rows.size()))
        return false;
    return step < 0 ? rows.front() > 0 : rows.back() < m_entries.rowCount() - 1;
}

// Every change of the dialog's layout enables Save and is told to the preview.
void LayoutDialog::markChanged()
{
    m_saveButton->setEnabled(true);
    emit workingLayoutChanged();
}

void LayoutDialog::showEvent(QShowEvent* event)
{
    if (!m_handedInShown) {
        m_handedInShown = true;
        showHandedIn();
    }
    QDialog::showEvent(event);
}

bool LayoutDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_itemList->viewport() || event->type() != QEvent::MouseButtonDblClick)
        return QDialog::eventFilter(watched, event);
    if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        editSelectedItem();
        return true;
    }
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        addSelectedItem();
    return false;
}

void LayoutDialog::showHandedIn()
{
    showTexts();
    for (int item = 0; item < kLayoutItemCount; ++item) {
        const auto index = static_cast<std::size_t>(item);
        m_rows[index] = {layout.itemNames[index], layout.itemLines[index], layout.itemIndent[index]};
    }
    showRows();
    showSequence(sequenceCodes, sequenceNames);
    {
        const QSignalBlocker asHandedIn(m_leaveOutEmptyCheck);
        m_leaveOutEmptyCheck->setChecked(leaveOutEmptyItems);
        m_leaveOutEmptyCheck->setEnabled(leaveOutEmptyItemsChosenHere);
        if (!leaveOutEmptyItemsChosenHere)
            m_leaveOutEmptyCheck->setToolTip(QString::fromUtf8(kEmptyItemsChosenPerOutput));
    }
    editOf(kTabOrder.front())->setFocus(Qt::OtherFocusReason);
}

void LayoutDialog::showTexts()
{
    m_showing = true;
    for (const LayoutTextField& field : kLayoutTextFields) {
        if (QLineEdit* edit = editOf(field.control))
            showStoredText(edit, layout.*field.member);
    }
    for (const LayoutNumberField& field : kLayoutNumberFields) {
        if (QLineEdit* edit = editOf(field.control))
            showCount(edit, layout.*field.member);
    }
    m_showing = false;
}

// A bad count is reported with the focus on it.
bool LayoutDialog::takeTexts()
{
    for (const LayoutTextField& field : kLayoutTextFields) {
        if (const QLineEdit* edit = editOf(field.control))
            layout.*field.member = takeStoredText(edit, layout.*field.member);
    }
    for (const LayoutNumberField& field : kLayoutNumberFields) {
        QLineEdit* edit = editOf(field.control);
        if (!edit)
            continue;
        const std::optional<std::uint32_t> count = takeCount(edit, m_prompts, this);
        if (!count)
            return false;
        layout.*field.member = *count;
    }
    return true;
}

// A row's index is its item number: the rows are never sorted.
void LayoutDialog::showRows()
{
    m_itemList->clear();
    for (int row = 0; row < kLayoutItemCount; ++row) {
        new QTreeWidgetItem(m_itemList);
        showRow(row);
    }
}

void LayoutDialog::showRow(int row)
{
    const ItemRow& values = m_rows[static_cast<std::size_t>(row)];
    QTreeWidgetItem* item = m_itemList->topLevelItem(row);
    item->setText(0, toWidgetText(values.name));
    item->setText(1, QString::number(values.lines));
    item->setText(2, QString::number(values.indent));
}

void LayoutDialog::showSequence(const std::string& joinedCodes, const std::string& joinedNames)
{
    ItemHeadings headings;
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        headings[row] = m_rows[row].name;
    m_entries.setSequence(sequenceForDialog(joinedCodes, joinedNames, headings));
}

// A new entry goes directly below the selected one, or to the end when none
// is selected; it is then the selected entry, in view, so that repeated adds
// follow one another down the list.
void LayoutDialog::insertEntry(const std::string& code, const std::string& name)
{
    const int selected = selectedEntry();
    const int row = m_entries.insert(selected < 0 ? -1 : selected + 1, code, name);
    m_entryList->selectRows({row});
    markChanged();
}

// Several items go in together, in their order, where one would go, and
// are selected together.
void LayoutDialog::insertEntries(const std::vector<int>& items)
{
    const int selected = selectedEntry();
    int position = selected < 0 ? -1 : selected + 1;
    std::vector<int> added;
    for (const int item : items) {
        const std::string name = itemEntryName(item, m_rows[static_cast<std::size_t>(item)].name);
        added.push_back(m_entries.insert(position, sequenceCodeText(item), name));
        position = added.back() + 1;
    }
    m_entryList->selectRows(added);
    markChanged();
}

std::vector<int> LayoutDialog::selectedRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < m_itemList->topLevelItemCount(); ++row) {
        if (m_itemList->topLevelItem(row)->isSelected())
            rows.push_back(row);
    }
    return rows;
}

int LayoutDialog::firstSelectedRow() const
{
    const std::vector<int> rows = selectedRows();
    return rows.empty() ? -1 : rows.front();
}

// The lowest selected entry, so that new entries go below the selection.
int LayoutDialog::selectedEntry() const
{
    const std::vector<int> rows = m_entryList->selectedRows();
    return rows.empty() ? -1 : rows.back();
}

void LayoutDialog::addSelectedItem()
{
    const int row = firstSelectedRow();
    if (row < 0)
        return;
    insertEntry(sequenceCodeText(row), itemEntryName(row, m_rows[static_cast<std::size_t>(row)].name));
}

// The small dialog starts from the dialog's own values of the item, which
// Default leaves as they were.
void LayoutDialog::editSelectedItem()
{
    const int row = firstSelectedRow();
    if (row < 0)
        return;
    const auto index = static_cast<std::size_t>(row);
    ItemSettingDialog input(m_prompts, this);
    input.inputName = m_rows[index].name;
    input.inputLines = layout.itemLines[index];
    input.inputIndent = layout.itemIndent[index];
    if (input.exec() != QDialog::Accepted)
        return;
    layout.itemLines[index] = input.inputLines;
    layout.itemIndent[index] = input.inputIndent;
    m_rows[index] = {input.inputName, input.inputLines, input.inputIndent};
    showRow(row);
    markChanged();
}

void LayoutDialog::removeSelectedEntries()
{
    m_entries.remove(m_entryList->selectedRows());
    m_entryList->clearSelection();
    markChanged();
}

void LayoutDialog::clearSequence()
{
    m_entries.clear();
    markChanged();
}

void LayoutDialog::addSelectedItems()
{
    const std::vector<int> items = selectedRows();
    if (!items.empty())
        insertEntries(items);
}

// The entry that follows the removed ones is selected, so that the next
// Delete goes on down the list.
void LayoutDialog::removeEntriesSelectingNext()
{
    const std::vector<int> rows = m_entryList->selectedRows();
    if (rows.empty())
        return;
    m_entries.remove(rows);
    if (rows.front() < m_entries.rowCount())
        m_entryList->selectRows({rows.front()});
    markChanged();
}

void LayoutDialog::moveEntries(int step)
{
    if (!selectionMoves(step))
        return;
    const std::vector<int> rows = m_entryList->selectedRows();
    m_entryList->moveRows(rows, step < 0 ? rows.front() - 1 : rows.back() + 2);
}

// Every move of the entries, by a command or a drop, is a change.
void LayoutDialog::entriesMoved()
{
    updateCommands();
    markChanged();
}

void LayoutDialog::addLineEnd()
{
    insertEntry(sequenceCodeText(kCodeLineEnd), fixedEntryName(kCodeLineEnd));
}

void LayoutDialog::addLine1()
{
    insertEntry(sequenceCodeText(kCodeLine1), fixedEntryName(kCodeLine1));
}

void LayoutDialog::addLine2()
{
    insertEntry(sequenceCodeText(kCodeLine2), fixedEntryName(kCodeLine2));
}

// Stores the layout as the default for new projects; the author part of the
// file stays as it is. The per-item values and headings are the dialog's own
// copy, not the rows that Default may have shown.
void LayoutDialog::saveAsDefaults()
{
    m_saveButton->setEnabled(false);
    if (!takeTexts())
        return;
    sequenceCodes = m_entries.sequence().joinedCodes();
    sequenceNames = m_entries.sequence().joinedNames();
    DefaultsLayoutPart part;
    part.layout = layout;
    part.layout.itemReserved = {}; // the dialog holds no reserved numbers of its own
    part.sequenceCodes = sequenceCodes;
    part.sequenceNames = sequenceNames;
    m_store.saveLayoutPart(this, part);
}

// Shows the stored layout: the rows, the sequence, the brackets and lines.
// The dialog's own per-item values and headings stay as they were.
void LayoutDialog::showDefaults()
{
    m_saveButton->setEnabled(true);
    takeTexts(); // its values are replaced below; a bad count is still reported
    const std::optional<DefaultsRecord> record = m_store.load(this);
    if (!record)
        return;
    const Layout& stored = record->layoutPart.layout;
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        m_rows[row] = {stored.itemNames[row], stored.itemLines[row], stored.itemIndent[row]};
    showRows();
    showSequence(record->layoutPart.sequenceCodes, record->layoutPart.sequenceNames);
    for (const LayoutTextField& field : kLayoutTextFields)
        layout.*field.member = stored.*field.member;
    for (const LayoutNumberField& field : kLayoutNumberFields)
        layout.*field.member = stored.*field.member;
    showTexts();
    emit workingLayoutChanged();
}

// Edits filled by the dialog itself are no change to tell the preview of.
void LayoutDialog::textEdited(QLineEdit* edit)
{
    m_saveButton->setEnabled(true);
    if (m_showing)
        return;
    settleTypedTextAndTell(edit, m_showing, m_prompts, this);
    emit workingLayoutChanged();
}

// Takes the edits, the sequence and the shown rows, and closes with OK; a
// bad count keeps the dialog open with the focus on it.
void LayoutDialog::accept()
{
    if (!takeTexts())
        return;
    sequenceCodes = m_entries.sequence().joinedCodes();
    sequenceNames = m_entries.sequence().joinedNames();
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        layout.itemNames[row] = m_rows[row].name;
        layout.itemLines[row] = m_rows[row].lines;
        layout.itemIndent[row] = m_rows[row].indent;
    }
    leaveOutEmptyItems = m_leaveOutEmptyCheck->isChecked();
    QDialog::accept();
}

bool LayoutDialog::workingLeaveOutEmptyItems() const
{
    return m_leaveOutEmptyCheck->isChecked();
}

Layout LayoutDialog::workingLayout(Layout base) const
{
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        base.itemLines[row] = m_rows[row].lines;
        base.itemIndent[row] = m_rows[row].indent;
    }
    for (const LayoutTextField& field : kLayoutTextFields) {
        if (const QLineEdit* edit = editOf(field.control))
            base.*field.member = takeStoredText(edit, layout.*field.member);
    }
    for (const LayoutNumberField& field : kLayoutNumberFields) {
        if (const QLineEdit* edit = editOf(field.control))
            base.*field.member = shownCountOr(edit, layout.*field.member);
    }
    return base;
}

} // namespace pandolin
