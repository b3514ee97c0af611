/*
 * Lets the user select and drag the entries of a SequenceListModel, and carries out each
 * reordering through the model. A drag starts in startDrag() with the model's own data; the enter,
 * move and drop handlers ask ownRows() whether it is this model's; a drop then finds its target
 * with dropRow() and calls moveRows(), which commands can call directly. The view keeps no order
 * of its own, and the model it refers to must outlive its use here.
 */
#include "ui/SequenceListView.h"

#include "ui/SequenceListModel.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

#include <algorithm>

namespace pandolin {

SequenceListView::SequenceListView(SequenceListModel& model, QWidget* parent) : QListView(parent), m_model(model)
{
    setModel(&model);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setUniformItemSizes(true);
}

std::vector<int> SequenceListView::selectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void SequenceListView::selectRows(const std::vector<int>& rows)
{
    QItemSelection selection;
    for (const int row : rows) {
        const QModelIndex index = m_model.index(row, 0);
        selection.select(index, index);
    }
    if (rows.empty()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex first = m_model.index(rows.front(), 0);
    // NoUpdate makes the row current without touching the selection, which the next line replaces
    // as a whole.
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // Scrolling to the last row and then to the first shows as much of the selection as fits, with
    // the first row sure to be in view.
    scrollTo(m_model.index(rows.back(), 0));
    scrollTo(first);
}

// Row by row as a list's own internal move goes: each row lands directly
// below the one moved before it.
void SequenceListView::moveRows(std::vector<int> rows, int destination)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Each move shifts other rows, so plain numbers would go stale; persistent indexes follow
    // their entries.
    QList<QPersistentModelIndex> moving;
    for (const int row : rows)
        moving.append(QPersistentModelIndex(m_model.index(row, 0)));
    int before = destination;
    for (const QPersistentModelIndex& index : moving) {
        // A row already at its place is skipped, as the model would refuse that move. Moving rows
        // 0 and 2 of A B C D to destination 4 gives B C D A, then B D A C, and rows 2 and 3 end up
        // selected.
        if (before != index.row() && before != index.row() + 1)
            m_model.moveRow({}, index.row(), {}, before);
        before = index.row() + 1;
    }
    std::vector<int> moved;
    for (const QPersistentModelIndex& index : moving)
        moved.push_back(index.row());
    selectRows(moved);
}

void SequenceListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Both paths accept the event without calling the base class, so a double-click sets off none
    // of the list's usual responses to it.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
        emit entryDoubleClicked();
        event->accept();
        return;
    }
    event->accept();
}

// Whatever the drag reports at its end, nothing is removed for it: the drop
// has moved the rows already, or nothing was dropped.
void SequenceListView::startDrag(Qt::DropActions supportedActions)
{
    const QModelIndexList indexes = selectionModel()->selectedIndexes();
    if (indexes.isEmpty() || !(supportedActions & Qt::MoveAction))
        return;
    auto* drag = new QDrag(this);
    // The data comes straight from the model, so it carries the mark that ownRows() looks for when
    // the drag comes back.
    drag->setMimeData(m_model.mimeData(indexes));
    drag->exec(Qt::MoveAction, Qt::MoveAction);
}

// The row a drop goes before: below the middle of a row is below that row.
int SequenceListView::dropRow(const QPoint& position) const
{
    const QModelIndex index = indexAt(position);
    // A point over no entry, such as the space below the last one, means the end of the list.
    if (!index.isValid())
        return m_model.rowCount();
    return position.y() < visualRect(index).center().y() ? index.row() : index.row() + 1;
}

void SequenceListView::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_model.ownRows(event->mimeData()).empty()) {
        event->ignore();
        return;
    }
    QListView::dragEnterEvent(event);
    // Set after the base class has run, since it may have ignored the event or chosen another
    // action.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void SequenceListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_model.ownRows(event->mimeData()).empty()) {
        event->ignore();
        return;
    }
    QListView::dragMoveEvent(event);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void SequenceListView::dropEvent(QDropEvent* event)
{
    // The base class's dropEvent() is not called, so its tidying up is done here: auto-scrolling
    // stops, the dragging state ends and the drop mark is repainted away. It comes before the
    // check so that a refused drop is tidied up too.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    const std::vector<int> rows = m_model.ownRows(event->mimeData());
    if (rows.empty()) {
        event->ignore();
        return;
    }
    // The target row is worked out before anything moves, as moveRows() expects a destination in
    // the present order.
    moveRows(rows, dropRow(event->position().toPoint()));
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

} // namespace pandolin
