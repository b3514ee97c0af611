#pragma once

#include "model/FileTree.h"

#include <QAbstractItemModel>

#include <vector>

namespace pandolin {

// The project's file composition tree as an item model. The tree stays in
// the project; the model only indexes it, once per tree, so that a view can
// show a hundred thousand items without one widget item per entry.
class FileTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit FileTreeModel(QObject* parent = nullptr);

    // Shows the given tree (none for an empty one); call again after the tree changed.
    void setTree(const FileTree* tree);

    FileTree::Index itemIndex(const QModelIndex& index) const;
    QModelIndex indexOfItem(FileTree::Index item) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void buildIndex();
    FileTree::Index childAt(FileTree::Index parent, int row) const;
    int childCount(FileTree::Index parent) const;

    const FileTree* m_tree = nullptr;
    // Children of every item side by side, in order; slot 0 is the top level,
    // slot i + 1 item i. m_childStart[slot] is where a slot's children begin.
    std::vector<FileTree::Index> m_children;
    std::vector<std::size_t> m_childStart;
    std::vector<int> m_row; // each item's row among its siblings
};

} // namespace pandolin
