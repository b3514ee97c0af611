#include "ui/FileTreeView.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace pandolin {
namespace {

bool hasSiblingBelow(const QModelIndex& index)
{
    return index.sibling(index.row() + 1, 0).isValid();
}

} // namespace

FileTreeView::FileTreeView(QWidget* parent) : QTreeView(parent)
{
    fitIndentationToFont();
}

void FileTreeView::changeEvent(QEvent* event)
{
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitIndentationToFont();
}

// The style's indent is some 20 pixels, 40 on a screen scaled by 2: three
// levels of it took most of the pane. The styles' expand mark, 9 pixels
// wide, still fits with room around it.
void FileTreeView::fitIndentationToFont()
{
    constexpr int kExpandMarkRoom = 12;
    setIndentation(std::max(fontMetrics().averageCharWidth() * 3 / 2, kExpandMarkRoom));
}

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
