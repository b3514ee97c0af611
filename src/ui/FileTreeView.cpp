#include "ui/FileTreeView.h"

#include <QPainter>

namespace pandolin {
namespace {

bool hasSiblingBelow(const QModelIndex& index)
{
    return index.sibling(index.row() + 1, 0).isValid();
}

} // namespace

// The branch area holds one column of the indentation's width per level, the
// item's own rightmost: a line from above to the item (and on down to its
// next sibling), and a line through each ancestor's column that has a
// sibling still to come.
void FileTreeView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    QTreeView::drawBranches(painter, rect, index);
    const int indent = indentation();
    const int middle = rect.center().y();
    int x = rect.right() - indent / 2;
    painter->save();
    QPen pen(palette().color(QPalette::Dark));
    pen.setStyle(Qt::DotLine);
    painter->setPen(pen);
    painter->drawLine(x, middle, rect.right(), middle);
    painter->drawLine(x, rect.top(), x, hasSiblingBelow(index) ? rect.bottom() : middle);
    for (QModelIndex ancestor = index.parent(); ancestor.isValid(); ancestor = ancestor.parent()) {
        x -= indent;
        if (hasSiblingBelow(ancestor))
            painter->drawLine(x, rect.top(), x, rect.bottom());
    }
    painter->restore();
}

} // namespace pandolin
