#include "ui/LayoutDialog.h"

#include "ui/DefaultsFileStore.h"
#include "ui/DialogUnits.h"
#include "ui/Prompts.h"
#include "encoding/ShiftJis.h"
#include "storage/DefaultsFile.h"
#include "ui/ItemSettingDialog.h"
#include "ui/CountEdit.h"
#include "ui/ListContextMenu.h"
#include "ui/DialogPlacement.h"
#include "ui/FormFont.h"
#include "ui/SequenceEntryNames.h"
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
constexpr Placement kBracketLeftEdit = {39, 8, 35, 12};
constexpr Placement kBracketRightEdit = {108, 8, 35, 12};
constexpr Placement kLine1Edit = {77, 41, 24, 12};
constexpr Placement kLine1CountEdit = {103, 41, 26, 12};
constexpr Placement kAddLine1Button = {39, 40, 28, 14};
constexpr Placement kLine2Edit = {77, 57, 24, 12};
constexpr Placement kLine2CountEdit = {103, 57, 26, 12};
constexpr Placement kAddLine2Button = {39, 56, 28, 14};
constexpr Placement kAddLineFeedButton = {39, 74, 28, 14};
constexpr Placement kLeaveOutEmptyCheck = {75, 76, 70, 10};
constexpr Placement kOKButton = {7, 224, 37, 14};
constexpr Placement kCancelButton = {50, 224, 36, 14};
constexpr Placement kClearButton = {178, 224, 37, 14};
constexpr Placement kNameList = {151, 19, 65, 197};
constexpr Placement kItemList = {7, 93, 133, 123};
constexpr Placement kSaveButton = {92, 224, 36, 14};
constexpr Placement kDefaultButton = {133, 224, 36, 14};
constexpr Placement kItemSettingButton = {72, 74, 30, 14};
constexpr Placement kAddItemsButton = {104, 74, 36, 14};
constexpr Placement kRemoveEntriesButton = {222, 19, 42, 14};
constexpr Placement kMoveUpButton = {222, 44, 42, 14};
constexpr Placement kMoveDownButton = {222, 62, 42, 14};

// The lists share the extra room; the format list's label and commands and
// the buttons below the lists go with them.
const std::array<ControlGrowth, 13> kGrowths = {{
    {"m_listItems", 0, 0, 6, 12},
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
    m_checkLeaveOutEmpty =
        addButton<QCheckBox>(this, DialogUnits(font()), "IDC_LEAVE_OUT_EMPTY", "空の項目は省く", kLeaveOutEmptyCheck);
    m_checkLeaveOutEmpty->setToolTip(
        QString::fromUtf8("内容が空の項目は見出しも書きません (互換ﾓｰﾄﾞと Markdown では使いません)"));
    QWidget::setTabOrder(m_btnAddLineFeed, m_checkLeaveOutEmpty);
    // So that the preview is made again once the choice reaches the profile.
    connect(m_checkLeaveOutEmpty, &QCheckBox::toggled, this, &LayoutDialog::workingLayoutChanged);
}

void LayoutDialog::createEdits()
{
    const DialogUnits units(font());
    m_editBracketLeft = addLineEdit(this, units, "bracketLeft", kBracketLeftEdit);
    m_editBracketRight = addLineEdit(this, units, "bracketRight", kBracketRightEdit);
    m_editLine1 = addLineEdit(this, units, "line1", kLine1Edit);
    m_editLine1Count = addLineEdit(this, units, "line1Count", kLine1CountEdit);
    m_editLine2 = addLineEdit(this, units, "line2", kLine2Edit);
    m_editLine2Count = addLineEdit(this, units, "line2Count", kLine2CountEdit);
    for (QLineEdit* edit :
         {m_editBracketLeft, m_editBracketRight, m_editLine1, m_editLine1Count, m_editLine2, m_editLine2Count})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { onUpdateField(edit); });
}

void LayoutDialog::createButtons()
{
    const DialogUnits units(font());
    m_btnAddLine1 = addButton(this, units, "IDC_ADD_LINE1", "追加", kAddLine1Button);
    m_btnAddLine2 = addButton(this, units, "IDC_ADD_LINE2", "追加", kAddLine2Button);
    m_btnAddLineFeed = addButton(this, units, "IDC_ADD_LINE_FEED", "追加", kAddLineFeedButton);
    m_btnOK = addButton(this, units, "IDOK", "OK", kOKButton);
    m_btnOK->setDefault(true);
    m_btnCancel = addButton(this, units, "IDCANCEL", "ｷｬﾝｾﾙ", kCancelButton);
    m_btnClear = addButton(this, units, "IDC_CLEAR", "クリア", kClearButton);
    m_btnSave = addButton(this, units, "m_btnSave", "保存", kSaveButton);
    m_btnDefault = addButton(this, units, "IDC_DEFAULT", "ﾃﾞﾌｫﾙﾄ", kDefaultButton);
    connect(m_btnAddLine1, &QPushButton::clicked, this, &LayoutDialog::onAddLine1);
    connect(m_btnAddLine2, &QPushButton::clicked, this, &LayoutDialog::onAddLine2);
    connect(m_btnAddLineFeed, &QPushButton::clicked, this, &LayoutDialog::onAddLineFeed);
    connect(m_btnOK, &QPushButton::clicked, this, &LayoutDialog::accept);
    connect(m_btnCancel, &QPushButton::clicked, this, &LayoutDialog::reject);
    connect(m_btnClear, &QPushButton::clicked, this, &LayoutDialog::onClear);
    connect(m_btnSave, &QPushButton::clicked, this, &LayoutDialog::onSave);
    connect(m_btnDefault, &QPushButton::clicked, this, &LayoutDialog::onDefault);
}

void LayoutDialog::createLists()
{
    const DialogUnits units(font());
    m_lbNames = new SequenceListView(m_entries, this);
    m_lbNames->setObjectName(QStringLiteral("m_lbNames"));
    place(m_lbNames, units, kNameList);
    connect(m_lbNames, &SequenceListView::entryDoubleClicked, this, &LayoutDialog::onDblClkSeqList);

    m_listItems = new QTreeWidget(this);
    m_listItems->setObjectName(QStringLiteral("m_listItems"));
    m_listItems->setRootIsDecorated(false);
    m_listItems->setItemsExpandable(false);
    m_listItems->setUniformRowHeights(true);
    m_listItems->setAllColumnsShowFocus(true);
    m_listItems->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listItems->header()->setStretchLastSection(false);
    m_listItems->setColumnCount(static_cast<int>(kItemColumns.size()));
    QStringList titles;
    for (const ItemColumn& column : kItemColumns)
        titles << QString::fromUtf8(column.title);
    m_listItems->setHeaderLabels(titles);
    for (std::size_t column = 0; column < kItemColumns.size(); ++column)
        m_listItems->setColumnWidth(static_cast<int>(column), kItemColumns[column].width);
    place(m_listItems, units, kItemList);
    // Double-clicks with either button on the rows act on the selected item.
    m_listItems->viewport()->installEventFilter(this);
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
    m_btnAddItems = addButton(this, units, "IDC_ADD_ITEMS", "追加→", kAddItemsButton);
    m_btnRemoveEntries = addButton(this, units, "IDC_REMOVE_ENTRIES", "削除", kRemoveEntriesButton);
    m_btnMoveUp = addButton(this, units, "IDC_MOVE_UP", "上へ", kMoveUpButton);
    m_btnMoveDown = addButton(this, units, "IDC_MOVE_DOWN", "下へ", kMoveDownButton);
    m_btnItemSetting = addButton(this, units, "IDC_ITEM_SETTING", "設定...", kItemSettingButton);
    m_actAddItems = addCommand("追加", m_listItems, m_btnAddItems);
    m_actAddItems->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    m_actItemSetting = addCommand("設定...", m_listItems, m_btnItemSetting);
    m_actRemoveEntries = addCommand("削除", m_lbNames, m_btnRemoveEntries);
    m_actRemoveEntries->setShortcut(QKeySequence(Qt::Key_Delete));
    m_actMoveUp = addCommand("上へ", m_lbNames, m_btnMoveUp);
    m_actMoveUp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    m_actMoveDown = addCommand("下へ", m_lbNames, m_btnMoveDown);
    m_actMoveDown->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    connect(m_actAddItems, &QAction::triggered, this, &LayoutDialog::onAddItems);
    connect(m_actItemSetting, &QAction::triggered, this, &LayoutDialog::onRDblClkItemList);
    connect(m_actRemoveEntries, &QAction::triggered, this, &LayoutDialog::onRemoveEntries);
    connect(m_actMoveUp, &QAction::triggered, this, [this] { moveEntries(-1); });
    connect(m_actMoveDown, &QAction::triggered, this, [this] { moveEntries(1); });

    m_itemMenu = new QMenu(this);
    m_itemMenu->setObjectName(QStringLiteral("itemMenu"));
    m_itemMenu->addActions({m_actAddItems, m_actItemSetting});
    new ListContextMenu(m_listItems, m_itemMenu);
    m_entryMenu = new QMenu(this);
    m_entryMenu->setObjectName(QStringLiteral("entryMenu"));
    m_entryMenu->addActions({m_actRemoveEntries, m_actMoveUp, m_actMoveDown});
    m_lbNames->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_lbNames, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_entryMenu->popup(m_lbNames->viewport()->mapToGlobal(at)); });

    connect(m_listItems->selectionModel(), &QItemSelectionModel::selectionChanged, this, &LayoutDialog::updateCommands);
    connect(m_lbNames->selectionModel(), &QItemSelectionModel::selectionChanged, this, &LayoutDialog::updateCommands);
    connect(&m_entries, &QAbstractItemModel::rowsMoved, this, &LayoutDialog::onEntriesMoved);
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

// The new buttons come after the original controls, whose order stays.
void LayoutDialog::setTabOrder()
{
    chainTabOrder({m_editBracketLeft, m_editBracketRight, m_editLine1,   m_editLine1Count,   m_btnAddLine1,
                   m_editLine2,       m_editLine2Count,   m_btnAddLine2, m_btnAddLineFeed,   m_btnOK,
                   m_btnCancel,       m_btnClear,         m_lbNames,     m_listItems,        m_btnSave,
                   m_btnDefault,      m_btnItemSetting,   m_btnAddItems, m_btnRemoveEntries, m_btnMoveUp,
                   m_btnMoveDown});
}

void LayoutDialog::updateCommands()
{
    const bool itemSelected = !m_listItems->selectedItems().isEmpty();
    m_actAddItems->setEnabled(itemSelected);
    m_actItemSetting->setEnabled(itemSelected);
    m_actRemoveEntries->setEnabled(!m_lbNames->selectedRows().empty());
    m_actMoveUp->setEnabled(selectionMoves(-1));
    m_actMoveDown->setEnabled(selectionMoves(1));
}

// Only an unbroken run of entries moves, and only while there is room.
bool LayoutDialog::selectionMoves(int step) const
{
    const std::vector<int> rows = m_lbNames->selectedRows();
    if (rows.empty() || rows.back() - rows.front() + 1 != static_cast<int>(rows.size()))
        return false;
    return step < 0 ? rows.front() > 0 : rows.back() < m_entries.rowCount() - 1;
}

// Every change of the dialog's layout enables Save and is told to the preview.
void LayoutDialog::markChanged()
{
    m_btnSave->setEnabled(true);
    emit workingLayoutChanged();
}

void LayoutDialog::showEvent(QShowEvent* event)
{
    if (!m_initialized) {
        m_initialized = true;
        onInitDialog();
    }
    QDialog::showEvent(event);
}

bool LayoutDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_listItems->viewport() || event->type() != QEvent::MouseButtonDblClick)
        return QDialog::eventFilter(watched, event);
    if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        onRDblClkItemList();
        return true;
    }
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        onDblClkItemList();
    return false;
}

void LayoutDialog::onInitDialog()
{
    updateData(false);
    for (int item = 0; item < kLayoutItemCount; ++item) {
        const auto index = static_cast<std::size_t>(item);
        m_rows[index] = {itemNames[index], itemLines[index], itemIndent[index]};
    }
    showRows();
    showSequence(sequenceCodes, sequenceNames);
    {
        const QSignalBlocker asHandedIn(m_checkLeaveOutEmpty);
        m_checkLeaveOutEmpty->setChecked(leaveOutEmptyItems);
    }
    m_editBracketLeft->setFocus(Qt::OtherFocusReason);
}

bool LayoutDialog::updateData(bool saveAndValidate)
{
    if (!saveAndValidate) {
        m_showing = true;
        showStoredText(m_editBracketLeft, bracketLeft);
        showStoredText(m_editBracketRight, bracketRight);
        showStoredText(m_editLine1, line1);
        showStoredText(m_editLine2, line2);
        showCount(m_editLine1Count, line1Count);
        showCount(m_editLine2Count, line2Count);
        m_showing = false;
        return true;
    }
    bracketLeft = takeStoredText(m_editBracketLeft, bracketLeft);
    bracketRight = takeStoredText(m_editBracketRight, bracketRight);
    line1 = takeStoredText(m_editLine1, line1);
    line2 = takeStoredText(m_editLine2, line2);
    const std::optional<std::uint32_t> firstCount = takeCount(m_editLine1Count, m_prompts, this);
    if (!firstCount)
        return false;
    line1Count = *firstCount;
    const std::optional<std::uint32_t> secondCount = takeCount(m_editLine2Count, m_prompts, this);
    if (!secondCount)
        return false;
    line2Count = *secondCount;
    return true;
}

// A row's index is its item number: the rows are never sorted.
void LayoutDialog::showRows()
{
    m_listItems->clear();
    for (int row = 0; row < kLayoutItemCount; ++row) {
        new QTreeWidgetItem(m_listItems);
        showRow(row);
    }
}

void LayoutDialog::showRow(int row)
{
    const ItemRow& values = m_rows[static_cast<std::size_t>(row)];
    QTreeWidgetItem* item = m_listItems->topLevelItem(row);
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
    m_lbNames->selectRows({row});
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
    m_lbNames->selectRows(added);
    markChanged();
}

std::vector<int> LayoutDialog::selectedRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < m_listItems->topLevelItemCount(); ++row) {
        if (m_listItems->topLevelItem(row)->isSelected())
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
    const std::vector<int> rows = m_lbNames->selectedRows();
    return rows.empty() ? -1 : rows.back();
}

void LayoutDialog::onDblClkItemList()
{
    const int row = firstSelectedRow();
    if (row < 0)
        return;
    insertEntry(sequenceCodeText(row), itemEntryName(row, m_rows[static_cast<std::size_t>(row)].name));
}

// The small dialog starts from the dialog's own values of the item, which
// Default leaves as they were.
void LayoutDialog::onRDblClkItemList()
{
    const int row = firstSelectedRow();
    if (row < 0)
        return;
    const auto index = static_cast<std::size_t>(row);
    ItemSettingDialog input(m_prompts, this);
    input.inputName = m_rows[index].name;
    input.inputLines = itemLines[index];
    input.inputIndent = itemIndent[index];
    if (input.exec() != QDialog::Accepted)
        return;
    itemLines[index] = input.inputLines;
    itemIndent[index] = input.inputIndent;
    m_rows[index] = {input.inputName, input.inputLines, input.inputIndent};
    showRow(row);
    markChanged();
}

void LayoutDialog::onDblClkSeqList()
{
    m_entries.remove(m_lbNames->selectedRows());
    m_lbNames->clearSelection();
    markChanged();
}

void LayoutDialog::onClear()
{
    m_entries.clear();
    markChanged();
}

void LayoutDialog::onAddItems()
{
    const std::vector<int> items = selectedRows();
    if (!items.empty())
        insertEntries(items);
}

// The entry that follows the removed ones is selected, so that the next
// Delete goes on down the list.
void LayoutDialog::onRemoveEntries()
{
    const std::vector<int> rows = m_lbNames->selectedRows();
    if (rows.empty())
        return;
    m_entries.remove(rows);
    if (rows.front() < m_entries.rowCount())
        m_lbNames->selectRows({rows.front()});
    markChanged();
}

void LayoutDialog::moveEntries(int step)
{
    if (!selectionMoves(step))
        return;
    const std::vector<int> rows = m_lbNames->selectedRows();
    m_lbNames->moveRows(rows, step < 0 ? rows.front() - 1 : rows.back() + 2);
}

// Every move of the entries, by a command or a drop, is a change.
void LayoutDialog::onEntriesMoved()
{
    updateCommands();
    markChanged();
}

void LayoutDialog::onAddLineFeed()
{
    insertEntry(sequenceCodeText(kCodeLineEnd), fixedEntryName(kCodeLineEnd));
}

void LayoutDialog::onAddLine1()
{
    insertEntry(sequenceCodeText(kCodeLine1), fixedEntryName(kCodeLine1));
}

void LayoutDialog::onAddLine2()
{
    insertEntry(sequenceCodeText(kCodeLine2), fixedEntryName(kCodeLine2));
}

// Stores the layout as the default for new projects; the author part of the
// file stays as it is. The per-item values and headings are the dialog's own
// copy, not the rows that Default may have shown.
void LayoutDialog::onSave()
{
    m_btnSave->setEnabled(false);
    if (!updateData(true))
        return;
    sequenceCodes = m_entries.sequence().joinedCodes();
    sequenceNames = m_entries.sequence().joinedNames();
    DefaultsLayoutPart part;
    part.layout.itemLines = itemLines;
    part.layout.itemIndent = itemIndent;
    part.layout.itemNames = itemNames;
    part.layout.bracketLeft = bracketLeft;
    part.layout.bracketRight = bracketRight;
    part.layout.line1 = line1;
    part.layout.line2 = line2;
    part.layout.line1Count = line1Count;
    part.layout.line2Count = line2Count;
    part.sequenceCodes = sequenceCodes;
    part.sequenceNames = sequenceNames;
    m_store.saveLayoutPart(this, part);
}

// Shows the stored layout: the rows, the sequence, the brackets and lines.
// The dialog's own per-item values and headings stay as they were.
void LayoutDialog::onDefault()
{
    m_btnSave->setEnabled(true);
    updateData(true); // its values are replaced below; a bad count is still reported
    const std::optional<DefaultsRecord> record = m_store.load(this);
    if (!record)
        return;
    const Layout& stored = record->layoutPart.layout;
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        m_rows[row] = {stored.itemNames[row], stored.itemLines[row], stored.itemIndent[row]};
    showRows();
    showSequence(record->layoutPart.sequenceCodes, record->layoutPart.sequenceNames);
    bracketLeft = stored.bracketLeft;
    bracketRight = stored.bracketRight;
    line1 = stored.line1;
    line2 = stored.line2;
    line1Count = stored.line1Count;
    line2Count = stored.line2Count;
    updateData(false);
    emit workingLayoutChanged();
}

// Edits filled by the dialog itself are no change to tell the preview of.
void LayoutDialog::onUpdateField(QLineEdit* edit)
{
    m_btnSave->setEnabled(true);
    if (m_showing)
        return;
    if (replaceUnstorableCharacters(edit))
        m_prompts.showError(this, unstorableCharactersMessage());
    emit workingLayoutChanged();
}

// Takes the edits, the sequence and the shown rows, and closes with OK; a
// bad count keeps the dialog open with the focus on it.
void LayoutDialog::accept()
{
    if (!updateData(true))
        return;
    sequenceCodes = m_entries.sequence().joinedCodes();
    sequenceNames = m_entries.sequence().joinedNames();
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        itemNames[row] = m_rows[row].name;
        itemLines[row] = m_rows[row].lines;
        itemIndent[row] = m_rows[row].indent;
    }
    leaveOutEmptyItems = m_checkLeaveOutEmpty->isChecked();
    QDialog::accept();
}

Layout LayoutDialog::workingLayout(Layout layout) const
{
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        layout.itemLines[row] = m_rows[row].lines;
        layout.itemIndent[row] = m_rows[row].indent;
    }
    layout.bracketLeft = takeStoredText(m_editBracketLeft, bracketLeft);
    layout.bracketRight = takeStoredText(m_editBracketRight, bracketRight);
    layout.line1 = takeStoredText(m_editLine1, line1);
    layout.line2 = takeStoredText(m_editLine2, line2);
    layout.line1Count = shownCountOr(m_editLine1Count, line1Count);
    layout.line2Count = shownCountOr(m_editLine2Count, line2Count);
    return layout;
}

} // namespace pandolin
