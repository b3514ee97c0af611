#include "ui/FileTreeModel.h"

#include "encoding/ShiftJis.h"

#include <QApplication>
#include <QPixmap>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace pandolin {
namespace {

// The top level's parent value is -1, which gives slot 0.
std::size_t slotOf(FileTree::Index parent)
{
    return static_cast<std::size_t>(parent + 1);
}

FileTree::Index parentOf(const FileTree& tree, std::size_t item)
{
    return tree.parent(static_cast<FileTree::Index>(item));
}

// An index's id is its item's, or for a "…" item the id of the item it
// hangs under with the top bit set.
constexpr quintptr kCutOffBit = quintptr(1) << (sizeof(quintptr) * 8 - 1);

QIcon commentMark()
{
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
}

QIcon noMark()
{
    const int extent = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    QPixmap blank(extent, extent);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

const char* const kCutOffText = "…";
const char* const kCutOffToolTip = "これより深い階層は表示しません (ReadMe にはすべて書きます)";

} // namespace

FileTreeModel::FileTreeModel(QObject* parent)
    : QAbstractItemModel(parent), m_commentMark(commentMark()), m_noMark(noMark())
{
    // Needed without a tree too: it leaves two zero entries in m_childStart, from which the top
    // level's count comes out as 0.
    buildIndex();
}

void FileTreeModel::setTree(const FileTree* tree)
{
    beginResetModel();
    m_itemOfId.clear();
    m_idOfItem.clear();
    takeTree(tree ? *tree : FileTree());
    endResetModel();
}

// An item below the shown levels changes only what the "…" item stands for;
// the tree is shown afresh.
void FileTreeModel::showRemovedItem(FileTree::Index item, const FileTree& tree)
{
    if (m_tree[item].level > kShownLevels) {
        setTree(&tree);
        return;
    }
    const int row = m_row[static_cast<std::size_t>(item)];
    beginRemoveRows(indexOfItem(m_tree.parent(item)), row, row);
    const auto first = m_idOfItem.begin() + item;
    const auto end = m_idOfItem.begin() + m_tree.subtreeEnd(item);
    for (auto id = first; id != end; ++id)
        m_itemOfId[static_cast<std::size_t>(*id)] = FileTree::kNone;
    m_idOfItem.erase(first, end);
    takeTree(tree);
    endRemoveRows();
}

// The item's row is the number of its siblings before it, which are in the
// tree shown already.
void FileTreeModel::showInsertedItem(FileTree::Index item, const FileTree& tree)
{
    if (tree[item].level > kShownLevels) {
        setTree(&tree);
        return;
    }
    const FileTree::Index parent = tree.parent(item);
    const auto siblings = m_children.begin() + static_cast<std::ptrdiff_t>(m_childStart[slotOf(parent)]);
    const auto siblingsEnd = m_children.begin() + static_cast<std::ptrdiff_t>(m_childStart[slotOf(parent) + 1]);
    const auto row = static_cast<int>(std::lower_bound(siblings, siblingsEnd, item) - siblings);
    beginInsertRows(indexOfItem(parent), row, row);
    const auto count = static_cast<std::size_t>(tree.subtreeEnd(item) - item);
    std::vector<quintptr> ids(count);
    for (quintptr& id : ids) {
        id = m_itemOfId.size();
        m_itemOfId.push_back(FileTree::kNone);
    }
    m_idOfItem.insert(m_idOfItem.begin() + item, ids.begin(), ids.end());
    takeTree(tree);
    endInsertRows();
}

void FileTreeModel::showChangedComment(FileTree::Index item, const FileTree& tree)
{
    m_tree = tree;
    const QModelIndex shown = indexOfItem(item);
    emit dataChanged(shown, shown, {Qt::ToolTipRole, Qt::DecorationRole});
}

// Each item of tree that has no id yet (all, when the tree is shown afresh)
// gets one, and every id its item's index in tree.
void FileTreeModel::takeTree(const FileTree& tree)
{
    m_tree = tree;
    for (std::size_t item = m_idOfItem.size(); item < m_tree.size(); ++item) {
        m_idOfItem.push_back(m_itemOfId.size());
        m_itemOfId.push_back(FileTree::kNone);
    }
    for (std::size_t item = 0; item < m_idOfItem.size(); ++item)
        m_itemOfId[static_cast<std::size_t>(m_idOfItem[item])] = static_cast<FileTree::Index>(item);
    buildIndex();
}

quintptr FileTreeModel::idOf(FileTree::Index item) const
{
    return m_idOfItem[static_cast<std::size_t>(item)];
}

// Counting sort of the items by parent: siblings keep their pre-order, which
// is the order in which they were added. Each slot's end is counted first,
// and the items placed from the last one back, which leaves every slot's
// start where its end was: no room is needed beside the index.
void FileTreeModel::buildIndex()
{
    const std::size_t count = m_tree.size();
    m_childStart.assign(count + 2, 0);
    m_children.assign(count, FileTree::kNone);
    m_row.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i)
        ++m_childStart[slotOf(parentOf(m_tree, i))];
    for (std::size_t slot = 1; slot < m_childStart.size(); ++slot)
        m_childStart[slot] += m_childStart[slot - 1];
    for (std::size_t i = count; i-- > 0;)
        m_children[--m_childStart[slotOf(parentOf(m_tree, i))]] = static_cast<FileTree::Index>(i);
    for (std::size_t slot = 0; slot + 1 < m_childStart.size(); ++slot) {
        for (std::size_t k = m_childStart[slot]; k < m_childStart[slot + 1]; ++k)
            m_row[static_cast<std::size_t>(m_children[k])] = static_cast<int>(k - m_childStart[slot]);
    }
}

// The children a view sees: none below the shown levels, and one "…" item
// under an item of the last shown level that has any.
int FileTreeModel::childCount(FileTree::Index parent) const
{
    if (hasHiddenChildren(parent))
        return 1;
    const std::size_t slot = slotOf(parent);
    return static_cast<int>(m_childStart[slot + 1] - m_childStart[slot]);
}

bool FileTreeModel::hasHiddenChildren(FileTree::Index item) const
{
    return item != FileTree::kNone && m_tree[item].level == kShownLevels &&
           m_childStart[slotOf(item) + 1] > m_childStart[slotOf(item)];
}

FileTree::Index FileTreeModel::childAt(FileTree::Index parent, int row) const
{
    return m_children[m_childStart[slotOf(parent)] + static_cast<std::size_t>(row)];
}

QModelIndex FileTreeModel::cutOffIndexUnder(FileTree::Index item) const
{
    return createIndex(0, 0, idOf(item) | kCutOffBit);
}

bool FileTreeModel::isCutOff(const QModelIndex& index) const
{
    return index.isValid() && (index.internalId() & kCutOffBit) != 0;
}

FileTree::Index FileTreeModel::itemIndex(const QModelIndex& index) const
{
    if (!index.isValid() || isCutOff(index))
        return FileTree::kNone;
    return m_itemOfId[static_cast<std::size_t>(index.internalId())];
}

QModelIndex FileTreeModel::indexOfItem(FileTree::Index item) const
{
    if (item == FileTree::kNone)
        return {};
    if (m_tree[item].level > kShownLevels) {
        while (m_tree[item].level > kShownLevels)
            item = m_tree[item].parent;
        return cutOffIndexUnder(item);
    }
    return createIndex(m_row[static_cast<std::size_t>(item)], 0, idOf(item));
}

QModelIndex FileTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // A "…" item has no children. Without this test itemIndex() would give kNone for it, and the
    // top-level items would appear again beneath it; rowCount() guards against the same.
    if (isCutOff(parent))
        return {};
    const FileTree::Index parentItem = itemIndex(parent);
    // childAt() does not check its row, so rows out of range have to be turned away here.
    if (column != 0 || row < 0 || row >= childCount(parentItem))
        return {};
    if (hasHiddenChildren(parentItem))
        return cutOffIndexUnder(parentItem);
    return createIndex(row, 0, idOf(childAt(parentItem, row)));
}

QModelIndex FileTreeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    if (isCutOff(child))
        return indexOfItem(m_itemOfId[static_cast<std::size_t>(child.internalId() & ~kCutOffBit)]);
    return indexOfItem(m_tree[itemIndex(child)].parent);
}

int FileTreeModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention only the first column has children.
    if (parent.column() > 0 || isCutOff(parent))
        return 0;
    return childCount(itemIndex(parent));
}

int FileTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

// An item with a comment shows a mark, and the comment as its tool tip.
QVariant FileTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (isCutOff(index))
        return cutOffData(role);
    const auto& item = m_tree[itemIndex(index)];
    switch (role) {
    case Qt::DisplayRole:
        return fromShiftJis(item.text).text;
    case Qt::ToolTipRole:
        return item.comment.empty() ? QVariant() : QVariant(fromShiftJis(item.comment).text);
    case Qt::DecorationRole:
        return item.comment.empty() ? m_noMark : m_commentMark;
    default:
        return {};
    }
}

QVariant FileTreeModel::cutOffData(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromUtf8(kCutOffText);
    case Qt::ToolTipRole:
        return QString::fromUtf8(kCutOffToolTip);
    case Qt::DecorationRole:
        return m_noMark;
    default:
        return {};
    }
}

} // namespace pandolin
