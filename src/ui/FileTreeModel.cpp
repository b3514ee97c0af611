#include "ui/FileTreeModel.h"

#include "platform/ShiftJis.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

#include <utility>

namespace pandolin {
namespace {

std::size_t slotOf(FileTree::Index parent)
{
    return static_cast<std::size_t>(parent + 1);
}

FileTree::Index parentOf(const FileTree& tree, std::size_t item)
{
    return tree[static_cast<FileTree::Index>(item)].parent;
}

quintptr idOf(FileTree::Index item)
{
    return static_cast<quintptr>(item);
}

QIcon commentMark()
{
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
}

} // namespace

FileTreeModel::FileTreeModel(QObject* parent) : QAbstractItemModel(parent)
{
    buildIndex();
}

void FileTreeModel::setTree(const FileTree* tree)
{
    beginResetModel();
    m_tree = tree;
    buildIndex();
    endResetModel();
}

// Counting sort of the items by parent: siblings keep their pre-order, which
// is the order in which they were added.
void FileTreeModel::buildIndex()
{
    const std::size_t count = m_tree ? m_tree->size() : 0;
    m_childStart.assign(count + 2, 0);
    m_children.assign(count, FileTree::kNone);
    m_row.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i)
        ++m_childStart[slotOf(parentOf(*m_tree, i)) + 1];
    for (std::size_t slot = 1; slot < m_childStart.size(); ++slot)
        m_childStart[slot] += m_childStart[slot - 1];
    std::vector<std::size_t> filled(count + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t slot = slotOf(parentOf(*m_tree, i));
        m_row[i] = static_cast<int>(filled[slot]);
        m_children[m_childStart[slot] + filled[slot]++] = static_cast<FileTree::Index>(i);
    }
}

int FileTreeModel::childCount(FileTree::Index parent) const
{
    const std::size_t slot = slotOf(parent);
    return static_cast<int>(m_childStart[slot + 1] - m_childStart[slot]);
}

FileTree::Index FileTreeModel::childAt(FileTree::Index parent, int row) const
{
    return m_children[m_childStart[slotOf(parent)] + static_cast<std::size_t>(row)];
}

FileTree::Index FileTreeModel::itemIndex(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<FileTree::Index>(index.internalId()) : FileTree::kNone;
}

QModelIndex FileTreeModel::indexOfItem(FileTree::Index item) const
{
    if (item == FileTree::kNone)
        return {};
    return createIndex(m_row[static_cast<std::size_t>(item)], 0, idOf(item));
}

QModelIndex FileTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const FileTree::Index parentItem = itemIndex(parent);
    if (column != 0 || row < 0 || row >= childCount(parentItem))
        return {};
    return createIndex(row, 0, idOf(childAt(parentItem, row)));
}

QModelIndex FileTreeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    return indexOfItem((*m_tree)[itemIndex(child)].parent);
}

int FileTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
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
    const auto& item = (*m_tree)[itemIndex(index)];
    switch (role) {
    case Qt::DisplayRole:
        return fromShiftJis(item.text).text;
    case Qt::ToolTipRole:
        return item.comment.empty() ? QVariant() : QVariant(fromShiftJis(item.comment).text);
    case Qt::DecorationRole:
        return item.comment.empty() ? QVariant() : QVariant(commentMark());
    default:
        return {};
    }
}

} // namespace pandolin
