#pragma once

#include "model/FileTree.h"

#include <QAbstractItemModel>
#include <QIcon>

#include <vector>

namespace pandolin {

// The project's file composition tree as an item model. The model holds a
// copy of the tree, which shares the project's, and indexes it, so that a
// view can show a hundred thousand items without one widget item per entry.
// An index's id stays with its item while items before it come and go, so
// that the view keeps what it knows of every other item: open or closed,
// selected or not.
//
// A view lays out and paints an expanded branch level by level, so a tree
// deeper than kShownLevels shows below that level one flat "…" item in place
// of the rest; the project keeps every level.
class FileTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    static constexpr int kShownLevels = 1000;

    explicit FileTreeModel(QObject* parent = nullptr);

    // Shows the given tree (none for an empty one) afresh, every item closed.
    void setTree(const FileTree* tree);
    // The item with everything below it went from the tree shown, which is
    // now tree; the rows go and every other item stays as it was.
    void showRemovedItem(FileTree::Index item, const FileTree& tree);
    // The item with everything below it came into the tree shown, which is
    // now tree, at that index.
    void showInsertedItem(FileTree::Index item, const FileTree& tree);
    // The item's comment is now the one tree holds.
    void showChangedComment(FileTree::Index item, const FileTree& tree);

    // The item shown at index; kNone for the "…" item and for no index.
    FileTree::Index itemIndex(const QModelIndex& index) const;
    // Where the item is shown: its own index, or the "…" item that stands
    // for it when it lies below the shown levels.
    QModelIndex indexOfItem(FileTree::Index item) const;
    // Whether index is a "…" item that stands for the levels not shown.
    bool isCutOff(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void buildIndex();
    void takeTree(const FileTree& tree);
    quintptr idOf(FileTree::Index item) const;
    FileTree::Index childAt(FileTree::Index parent, int row) const;
    int childCount(FileTree::Index parent) const;
    bool hasHiddenChildren(FileTree::Index item) const;
    QModelIndex cutOffIndexUnder(FileTree::Index item) const;
    QVariant cutOffData(int role) const;

    FileTree m_tree;
    // Children of every item side by side, in order; slot 0 is the top level,
    // slot i + 1 item i. m_childStart[slot] is where a slot's children begin.
    std::vector<FileTree::Index> m_children;
    std::vector<std::size_t> m_childStart;
    std::vector<int> m_row; // each item's row among its siblings
    // Ids given out since the tree was shown afresh: the item of each (kNone
    // once it went) and the id of each item.
    std::vector<FileTree::Index> m_itemOfId;
    std::vector<quintptr> m_idOfItem;
    // Items with and without a comment show icons of one size, so that their
    // names stand in line.
    QIcon m_commentMark;
    QIcon m_noMark;
};

} // namespace pandolin
