#pragma once

#include <QTreeView>

namespace pandolin {

// The file composition tree, with dotted lines that join every item to its
// parent and its siblings, whatever the style draws of its own.
class FileTreeView : public QTreeView {
    Q_OBJECT

public:
    using QTreeView::QTreeView;

protected:
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
};

} // namespace pandolin
