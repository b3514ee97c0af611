#include "ui/SequenceListWidget.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

#include <algorithm>

namespace pandolin {
namespace {

const char* const kRowsFormat = "application/x-pandolin-sequence-rows";

} // namespace

SequenceListWidget::SequenceListWidget(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
}

std::vector<int> SequenceListWidget::selectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Row by row as the list's own internal move goes: each row lands directly
// below the one moved before it.
void SequenceListWidget::moveRows(std::vector<int> rows, int destination)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QList<QPersistentModelIndex> moving;
    for (const int row : rows)
        moving.append(QPersistentModelIndex(model()->index(row, 0)));
    int before = destination;
    for (const QPersistentModelIndex& index : moving) {
        if (before != index.row() && before != index.row() + 1)
            model()->moveRow(QModelIndex(), index.row(), QModelIndex(), before);
        before = index.row() + 1;
    }
}

QStringList SequenceListWidget::mimeTypes() const
{
    return {QString::fromLatin1(kRowsFormat)};
}

// The mark is the list's address in this process, so that a drop from
// another dialog or program is never taken for rows of this one.
QMimeData* SequenceListWidget::mimeData(const QList<QListWidgetItem*>& items) const
{
    QStringList fields{QString::number(QCoreApplication::applicationPid()),
                       QString::number(reinterpret_cast<quintptr>(this))};
    for (QListWidgetItem* item : items)
        fields << QString::number(row(item));
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kRowsFormat), fields.join(QLatin1Char(' ')).toLatin1());
    return data;
}

std::vector<int> SequenceListWidget::ownRows(const QMimeData* data) const
{
    const QStringList fields =
        QString::fromLatin1(data->data(QString::fromLatin1(kRowsFormat))).split(QLatin1Char(' '));
    std::vector<int> rows;
    if (fields.size() < 2 || fields[0] != QString::number(QCoreApplication::applicationPid()) ||
        fields[1] != QString::number(reinterpret_cast<quintptr>(this)))
        return rows;
    for (qsizetype field = 2; field < fields.size(); ++field) {
        bool isNumber = false;
        const int row = fields[field].toInt(&isNumber);
        if (!isNumber || row < 0 || row >= count())
            return {};
        rows.push_back(row);
    }
    return rows;
}

// The row a drop goes before: below the middle of a row is below that row.
int SequenceListWidget::dropRow(const QPoint& position) const
{
    const QModelIndex index = indexAt(position);
    if (!index.isValid())
        return count();
    return position.y() < visualRect(index).center().y() ? index.row() : index.row() + 1;
}

// The list's own rows are told by their mark, which stands for the drag's
// source; the view shows where they would go.
void SequenceListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (ownRows(event->mimeData()).empty()) {
        event->ignore();
        return;
    }
    QListWidget::dragEnterEvent(event);
    event->accept();
}

void SequenceListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (ownRows(event->mimeData()).empty()) {
        event->ignore();
        return;
    }
    QListWidget::dragMoveEvent(event);
    event->accept();
}

// The rows are moved here; the drop is answered as a copy so that the drag
// does not remove them afterwards as it would moved-out rows.
void SequenceListWidget::dropEvent(QDropEvent* event)
{
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    const std::vector<int> rows = ownRows(event->mimeData());
    if (rows.empty()) {
        event->ignore();
        return;
    }
    moveRows(rows, dropRow(event->position().toPoint()));
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace pandolin
