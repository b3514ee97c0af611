/*
 * Lets the user edit a ReadMe layout: brackets, two horizontal lines, line ends and indent for
 * each item, and the order of the entries. The item values exist twice, as the dialog's own
 * members and as m_rows, which the tree shows. The first show copies the members into the
 * controls, so a caller has to set them before that. UpdateData moves the edits' values either
 * way, and the name list mirrors m_sequence entry for entry. OK copies everything shown back into
 * the members, Save writes a layout to the defaults file, and Default shows the one stored there.
 */
#include "ui/CReadMeSettingDlg.h"

#include "platform/DefaultsFileStore.h"
#include "platform/DialogUnits.h"
#include "platform/Prompts.h"
#include "platform/ShiftJis.h"
#include "storage/DefaultsFile.h"
#include "ui/CSettingInputDlg.h"
#include "ui/CountEdit.h"
#include "ui/DialogPlacement.h"
#include "ui/FormFont.h"
#include "ui/SequenceEntryNames.h"
#include "ui/ShiftJisEdits.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace pandolin {
namespace {

// Placements are x, y, width and height in dialog units. Both lists end at 216 (93 + 123 and 19 +
// 197), which leaves 8 units above the button row at 224.
constexpr Placement kDialogSize = {0, 0, 225, 245};
constexpr Placement kBracketLeftEdit = {39, 8, 35, 12};
constexpr Placement kBracketRightEdit = {108, 8, 35, 12};
constexpr Placement kLine1Edit = {77, 41, 24, 12};
constexpr Placement kLine1CountEdit = {103, 41, 26, 12};
constexpr Placement kAddLine1Button = {39, 40, 28, 14};
constexpr Placement kLine2Edit = {77, 57, 24, 12};
constexpr Placement kLine2CountEdit = {103, 57, 26, 12};
constexpr Placement kAddLine2Button = {39, 56, 28, 14};
constexpr Placement kAddLineFeedButton = {39, 74, 28, 14};
constexpr Placement kOKButton = {7, 224, 37, 14};
constexpr Placement kCancelButton = {50, 224, 36, 14};
constexpr Placement kClearButton = {178, 224, 37, 14};
constexpr Placement kNameList = {151, 19, 65, 197};
constexpr Placement kItemList = {7, 93, 133, 123};
constexpr Placement kSaveButton = {92, 224, 36, 14};
constexpr Placement kDefaultButton = {133, 224, 36, 14};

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

// The order is the column number that showRow writes to: 0 for the name, 1 for the line ends, 2
// for the indent.
const std::array<ItemColumn, 3> kItemColumns = {{{"項目名", 100}, {"改行数", 65}, {"ｲﾝﾃﾞﾝﾄ", 65}}};

const char* const kCaption = "ReadMe出力設定";

// Names an entry that comes from no item row, such as a line or a line end; entries for items get
// their name from itemEntryName.
std::string fixedEntryName(int code)
{
    return std::string(sequenceCodeName(code));
}

} // namespace

CReadMeSettingDlg::CReadMeSettingDlg(const DefaultsFileStore& store, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_store(store), m_prompts(prompts)
{
    setObjectName(QStringLiteral("CReadMeSettingDlg"));
    setWindowTitle(QString::fromUtf8(kCaption));
    // The font has to be set before anything is measured, because here and in each create method
    // DialogUnits is built from font().
    setFont(formFont());
    setFixedSize(DialogUnits(font()).size(kDialogSize.width, kDialogSize.height));
    // The edits report changes to OnUpdateField, which uses m_btnSave, so no text may be put into
    // them until createButtons has run. The tab order comes last, as it needs the edits, buttons
    // and lists to exist.
    createEdits();
    createButtons();
    createLists();
    createLabels();
    setTabOrder();
}

void CReadMeSettingDlg::createEdits()
{
    const DialogUnits units(font());
    m_editBracketLeft = addLineEdit(this, units, "m_strBracketLeft", kBracketLeftEdit);
    m_editBracketRight = addLineEdit(this, units, "m_strBracketRight", kBracketRightEdit);
    m_editLine1 = addLineEdit(this, units, "m_strLine1", kLine1Edit);
    m_editLine1Count = addLineEdit(this, units, "m_nLine1Count", kLine1CountEdit);
    m_editLine2 = addLineEdit(this, units, "m_strLine2", kLine2Edit);
    m_editLine2Count = addLineEdit(this, units, "m_nLine2Count", kLine2CountEdit);
    // All six edits share one handler. The lambda copies the pointer, so each connection keeps its
    // own edit after the loop has ended.
    for (QLineEdit* edit :
         {m_editBracketLeft, m_editBracketRight, m_editLine1, m_editLine1Count, m_editLine2, m_editLine2Count})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { OnUpdateField(edit); });
}

void CReadMeSettingDlg::createButtons()
{
    const DialogUnits units(font());
    m_btnAddLine1 = addButton(this, units, "IDC_ADD_LINE1", "追加", kAddLine1Button);
    m_btnAddLine2 = addButton(this, units, "IDC_ADD_LINE2", "追加", kAddLine2Button);
    m_btnAddLineFeed = addButton(this, units, "IDC_ADD_LINE_FEED", "追加", kAddLineFeedButton);
    m_btnOK = addButton(this, units, "IDOK", "OK", kOKButton);
    // Enter pressed in one of the edits then acts as OK.
    m_btnOK->setDefault(true);
    m_btnCancel = addButton(this, units, "IDCANCEL", "ｷｬﾝｾﾙ", kCancelButton);
    m_btnClear = addButton(this, units, "IDC_CLEAR", "クリア", kClearButton);
    m_btnSave = addButton(this, units, "m_btnSave", "保存", kSaveButton);
    m_btnDefault = addButton(this, units, "IDC_DEFAULT", "ﾃﾞﾌｫﾙﾄ", kDefaultButton);
    connect(m_btnAddLine1, &QPushButton::clicked, this, &CReadMeSettingDlg::OnAddLine1);
    connect(m_btnAddLine2, &QPushButton::clicked, this, &CReadMeSettingDlg::OnAddLine2);
    connect(m_btnAddLineFeed, &QPushButton::clicked, this, &CReadMeSettingDlg::OnAddLineFeed);
    connect(m_btnOK, &QPushButton::clicked, this, &CReadMeSettingDlg::accept);
    connect(m_btnCancel, &QPushButton::clicked, this, &CReadMeSettingDlg::reject);
    connect(m_btnClear, &QPushButton::clicked, this, &CReadMeSettingDlg::OnClear);
    connect(m_btnSave, &QPushButton::clicked, this, &CReadMeSettingDlg::OnSave);
    connect(m_btnDefault, &QPushButton::clicked, this, &CReadMeSettingDlg::OnDefault);
}

void CReadMeSettingDlg::createLists()
{
    const DialogUnits units(font());
    m_lbNames = new QListWidget(this);
    m_lbNames->setObjectName(QStringLiteral("m_lbNames"));
    // With one entry selected at most, selectedEntry can speak of a single position for inserting
    // and removing.
    m_lbNames->setSelectionMode(QAbstractItemView::SingleSelection);
    place(m_lbNames, units, kNameList);
    connect(m_lbNames, &QListWidget::itemDoubleClicked, this, &CReadMeSettingDlg::OnDblClkSeqList);

    m_listItems = new QTreeWidget(this);
    m_listItems->setObjectName(QStringLiteral("m_listItems"));
    m_listItems->setRootIsDecorated(false);
    m_listItems->setItemsExpandable(false);
    m_listItems->setUniformRowHeights(true);
    m_listItems->setAllColumnsShowFocus(true);
    m_listItems->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Otherwise the last column would stretch over the remaining width instead of keeping the 65
    // pixels set below.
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

void CReadMeSettingDlg::createLabels()
{
    const DialogUnits units(font());
    addLabels(this, units, kLabels);
}

void CReadMeSettingDlg::setTabOrder()
{
    chainTabOrder({m_editBracketLeft, m_editBracketRight, m_editLine1, m_editLine1Count, m_btnAddLine1, m_editLine2,
                   m_editLine2Count, m_btnAddLine2, m_btnAddLineFeed, m_btnOK, m_btnCancel, m_btnClear, m_lbNames,
                   m_listItems, m_btnSave, m_btnDefault});
}

// The controls are filled at the first show and not in the constructor, so members set in between
// are still picked up. The flag keeps a later show from overwriting what the user has entered.
void CReadMeSettingDlg::showEvent(QShowEvent* event)
{
    if (!m_bInitialized) {
        m_bInitialized = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

// Mouse events of a tree arrive at its viewport, which is why the filter sits there. A right
// double-click is used up here; a left one is passed on, so the tree still handles it as well.
bool CReadMeSettingDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_listItems->viewport() || event->type() != QEvent::MouseButtonDblClick)
        return QDialog::eventFilter(watched, event);
    if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        OnRDblClkItemList();
        return true;
    }
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        OnDblClkItemList();
    return false;
}

// Copies the members into the rows and shows them. The rows have to be filled before showSequence,
// which takes the item headings from them.
void CReadMeSettingDlg::OnInitDialog()
{
    UpdateData(false);
    for (int item = 0; item < kLayoutItemCount; ++item) {
        const auto index = static_cast<std::size_t>(item);
        m_rows[index] = {m_strItemName[index], m_nItemLines[index], m_nItemIndent[index]};
    }
    showRows();
    showSequence(m_strSeqCodes, m_strSeqNames);
    m_editBracketLeft->setFocus(Qt::OtherFocusReason);
}

// With false the members go to the edits, with true the edits go to the members, and the result is
// false if a count is bad. The texts are taken before the counts are checked, so they are updated
// even then. With 300 as the first count, both old counts stay and the second is not looked at, so
// the user gets one message; if only the second is bad, the first has already been taken.
bool CReadMeSettingDlg::UpdateData(bool saveAndValidate)
{
    if (!saveAndValidate) {
        // While this is set, OnUpdateField does not check the texts for characters that cannot be
        // stored, as they come from the members and not from typing.
        m_bShowing = true;
        showStoredText(m_editBracketLeft, m_strBracketLeft);
        showStoredText(m_editBracketRight, m_strBracketRight);
        showStoredText(m_editLine1, m_strLine1);
        showStoredText(m_editLine2, m_strLine2);
        showCount(m_editLine1Count, m_nLine1Count);
        showCount(m_editLine2Count, m_nLine2Count);
        m_bShowing = false;
        return true;
    }
    m_strBracketLeft = takeStoredText(m_editBracketLeft, m_strBracketLeft);
    m_strBracketRight = takeStoredText(m_editBracketRight, m_strBracketRight);
    m_strLine1 = takeStoredText(m_editLine1, m_strLine1);
    m_strLine2 = takeStoredText(m_editLine2, m_strLine2);
    const std::optional<std::uint32_t> line1Count = takeCount(m_editLine1Count, m_prompts, this);
    if (!line1Count)
        return false;
    m_nLine1Count = *line1Count;
    const std::optional<std::uint32_t> line2Count = takeCount(m_editLine2Count, m_prompts, this);
    if (!line2Count)
        return false;
    m_nLine2Count = *line2Count;
    return true;
}

// A row's index is its item number: the rows are never sorted.
void CReadMeSettingDlg::showRows()
{
    m_listItems->clear();
    for (int row = 0; row < kLayoutItemCount; ++row) {
        // The constructor appends the item to the tree, which then owns it and deletes it in
        // clear(). It has to be there before showRow looks it up.
        new QTreeWidgetItem(m_listItems);
        showRow(row);
    }
}

// Rewrites the cells of an existing row from m_rows, so after a change to one item the tree need
// not be rebuilt and keeps its selection.
void CReadMeSettingDlg::showRow(int row)
{
    const ItemRow& values = m_rows[static_cast<std::size_t>(row)];
    QTreeWidgetItem* item = m_listItems->topLevelItem(row);
    item->setText(0, toWidgetText(values.name));
    item->setText(1, QString::number(values.lines));
    item->setText(2, QString::number(values.indent));
}

// Rebuilds m_sequence from the joined codes and names and lists the names it then holds, not the
// ones passed in, so that list and sequence agree. The headings come from the rows as they are
// now.
void CReadMeSettingDlg::showSequence(const std::string& joinedCodes, const std::string& joinedNames)
{
    ItemHeadings headings;
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        headings[row] = m_rows[row].name;
    m_sequence = sequenceForDialog(joinedCodes, joinedNames, headings);
    m_lbNames->clear();
    for (const std::string& name : m_sequence.names())
        m_lbNames->addItem(toWidgetText(name));
}

// A new entry goes directly below the selected one, or to the end when none
// is selected; the selection stays, so repeated adds stack up below it.
void CReadMeSettingDlg::insertEntry(const std::string& code, const std::string& name)
{
    // The same position must go to the sequence and to the list, since a row of the list is later
    // used as an index into the sequence. With entry 0 of A, B selected, adding X and then Y
    // inserts at 1 both times and gives A, Y, X, B. With nothing selected, -1 stands for the end,
    // which for the list widget is its count.
    const int selected = selectedEntry();
    const int position = selected < 0 ? -1 : selected + 1;
    m_sequence.insert(position, code, name);
    m_lbNames->insertItem(position < 0 ? m_lbNames->count() : position, toWidgetText(name));
    m_btnSave->setEnabled(true);
}

// The tree allows several selected rows, and the topmost one counts: with rows 2 and 5 selected
// the result is 2. It is -1 when none is selected.
int CReadMeSettingDlg::firstSelectedRow() const
{
    for (int row = 0; row < m_listItems->topLevelItemCount(); ++row) {
        if (m_listItems->topLevelItem(row)->isSelected())
            return row;
    }
    return -1;
}

// Gives the row of the selected entry, or -1 when there is none; insertEntry takes -1 as a request
// to append.
int CReadMeSettingDlg::selectedEntry() const
{
    const QList<QListWidgetItem*> selected = m_lbNames->selectedItems();
    return selected.isEmpty() ? -1 : m_lbNames->row(selected.front());
}

void CReadMeSettingDlg::OnDblClkItemList()
{
    const int row = firstSelectedRow();
    if (row < 0)
        return;
    // The row number itself is the item's code, and the name is built from the heading shown in
    // the row, which may differ from m_strItemName.
    insertEntry(sequenceCodeText(row), itemEntryName(row, m_rows[static_cast<std::size_t>(row)].name));
}

// The small dialog starts from the dialog's own values of the item, which
// Default leaves as they were.
void CReadMeSettingDlg::OnRDblClkItemList()
{
    const int row = firstSelectedRow();
    if (row < 0)
        return;
    const auto index = static_cast<std::size_t>(row);
    CSettingInputDlg input(m_prompts, this);
    input.m_strInputName = m_rows[index].name;
    input.m_nInputLines = m_nItemLines[index];
    input.m_nInputIndent = m_nItemIndent[index];
    if (input.exec() != QDialog::Accepted)
        return;
    // The numbers go to the members and to the row, but a changed name goes to the row only and
    // reaches m_strItemName in accept. Entries already in the sequence keep the name they were
    // added with.
    m_nItemLines[index] = input.m_nInputLines;
    m_nItemIndent[index] = input.m_nInputIndent;
    m_rows[index] = {input.m_strInputName, input.m_nInputLines, input.m_nInputIndent};
    showRow(row);
    m_btnSave->setEnabled(true);
}

void CReadMeSettingDlg::OnDblClkSeqList()
{
    m_btnSave->setEnabled(true);
    const int selected = selectedEntry();
    if (selected < 0)
        return;
    // Both sides drop the same index, so they stay in step. takeItem hands the item over to the
    // caller, which therefore has to delete it.
    m_sequence.remove(selected);
    delete m_lbNames->takeItem(selected);
    // Removing a row can leave a neighbour selected. Clearing that makes the next added entry go
    // to the end and not below an entry the user did not choose.
    m_lbNames->clearSelection();
}

// Empties the sequence only; the item rows, the brackets and the lines stay. The joined strings in
// the members change no sooner than the next Save or OK.
void CReadMeSettingDlg::OnClear()
{
    m_sequence.clear();
    m_lbNames->clear();
    m_btnSave->setEnabled(true);
}

void CReadMeSettingDlg::OnAddLineFeed()
{
    insertEntry(sequenceCodeText(kCodeLineEnd), fixedEntryName(kCodeLineEnd));
}

void CReadMeSettingDlg::OnAddLine1()
{
    insertEntry(sequenceCodeText(kCodeLine1), fixedEntryName(kCodeLine1));
}

void CReadMeSettingDlg::OnAddLine2()
{
    insertEntry(sequenceCodeText(kCodeLine2), fixedEntryName(kCodeLine2));
}

// Stores the layout as the default for new projects; the author part of the
// file stays as it is. The per-item values and headings are the dialog's own
// copy, not the rows that Default may have shown.
void CReadMeSettingDlg::OnSave()
{
    // Any later change in the dialog switches the button on again.
    m_btnSave->setEnabled(false);
    if (!UpdateData(true))
        return;
    // Taken after the count check, so a bad count leaves the previous strings in place and nothing
    // is written.
    m_strSeqCodes = m_sequence.joinedCodes();
    m_strSeqNames = m_sequence.joinedNames();
    DefaultsLayoutPart part;
    part.layout.m_nItemLines = m_nItemLines;
    part.layout.m_nItemIndent = m_nItemIndent;
    part.layout.m_strItemName = m_strItemName;
    part.layout.m_strBracketLeft = m_strBracketLeft;
    part.layout.m_strBracketRight = m_strBracketRight;
    part.layout.m_strLine1 = m_strLine1;
    part.layout.m_strLine2 = m_strLine2;
    part.layout.m_nLine1Count = m_nLine1Count;
    part.layout.m_nLine2Count = m_nLine2Count;
    part.m_strSeqCodes = m_strSeqCodes;
    part.m_strSeqNames = m_strSeqNames;
    // The result is not needed here, because the store itself tells the user whether the save
    // succeeded.
    m_store.saveLayoutPart(this, part);
}

// Shows the stored layout: the rows, the sequence, the brackets and lines.
// The dialog's own per-item values and headings stay as they were.
void CReadMeSettingDlg::OnDefault()
{
    m_btnSave->setEnabled(true);
    UpdateData(true); // its values are replaced below; a bad count is still reported
    // A defaults file that does not exist yet still gives a record, the starter one. Without a
    // record the store has already shown the error, and the rows, the sequence and the edits stay
    // as they are.
    const std::optional<DefaultsRecord> record = m_store.load(this);
    if (!record)
        return;
    const Layout& stored = record->layoutPart.layout;
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        m_rows[row] = {stored.m_strItemName[row], stored.m_nItemLines[row], stored.m_nItemIndent[row]};
    // The rows come first again, because showSequence reads its headings from them.
    showRows();
    showSequence(record->layoutPart.m_strSeqCodes, record->layoutPart.m_strSeqNames);
    // Unlike the item values, these go into the members, because UpdateData can fill the edits
    // from nowhere else.
    m_strBracketLeft = stored.m_strBracketLeft;
    m_strBracketRight = stored.m_strBracketRight;
    m_strLine1 = stored.m_strLine1;
    m_strLine2 = stored.m_strLine2;
    m_nLine1Count = stored.m_nLine1Count;
    m_nLine2Count = stored.m_nLine2Count;
    UpdateData(false);
}

// Runs for typing and for text set by the program. Both switch Save on, but only typing is checked
// for characters that cannot be stored, and the user is told when some were replaced.
void CReadMeSettingDlg::OnUpdateField(QLineEdit* edit)
{
    m_btnSave->setEnabled(true);
    if (!m_bShowing && replaceUnstorableCharacters(edit))
        m_prompts.showError(this, unstorableCharactersMessage());
}

// Takes the edits, the sequence and the shown rows, and closes with OK; a
// bad count keeps the dialog open with the focus on it.
void CReadMeSettingDlg::accept()
{
    if (!UpdateData(true))
        return;
    m_strSeqCodes = m_sequence.joinedCodes();
    m_strSeqNames = m_sequence.joinedNames();
    // This is where rows shown by Default become the dialog's values: if an item had 1 line end
    // and Default showed 3, OK leaves 3 in m_nItemLines.
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        m_strItemName[row] = m_rows[row].name;
        m_nItemLines[row] = m_rows[row].lines;
        m_nItemIndent[row] = m_rows[row].indent;
    }
    QDialog::accept();
}

} // namespace pandolin
