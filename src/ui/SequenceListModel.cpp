/*
 * Wraps a LayoutSequence as a flat list model, pairing each change of the sequence with the begin
 * and end calls that views and persistent indexes rely on. Insertion, removal and moving each go
 * through their own method, while clear() is a reset to an empty sequence. For drag and drop the
 * model only describes the rows: mimeData() writes them with a mark of this model, and ownRows()
 * reads them back for whoever carries out the drop.
 */
#include "ui/SequenceListModel.h"

#include "encoding/ShiftJis.h"

#include <QCoreApplication>
#include <QMimeData>

#include <algorithm>

namespace pandolin {
namespace {

const char* const kRowsFormat = "application/x-pandolin-sequence-rows";

} // namespace

void SequenceListModel::setSequence(LayoutSequence sequence)
{
    // A reset makes views drop their selection and current row, and persistent indexes become
    // invalid.
    beginResetModel();
    m_sequence = std::move(sequence);
    endResetModel();
}

int SequenceListModel::insert(int position, std::string code, std::string name)
{
    const int count = rowCount();
    // With 3 rows, positions -1, 3 and 7 all give row 3, the end. The row is settled first because
    // beginInsertRows() must announce the very place the entry takes.
    const int row = position < 0 || position > count ? count : position;
    beginInsertRows({}, row, row);
    m_sequence.insert(row, std::move(code), std::move(name));
    endInsertRows();
    return row;
}

void SequenceListModel::remove(std::vector<int> rows)
{
    // Rows go from the bottom up, so a removal never shifts one still to come. {1, 3, 1} removes 3
    // and then 1; without unique() the second 1 would take the entry that had moved up into its
    // place.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (*row < 0 || *row >= rowCount())
            continue;
        beginRemoveRows({}, *row, *row);
        m_sequence.remove(*row);
        endRemoveRows();
    }
}

void SequenceListModel::clear()
{
    setSequence({});
}

int SequenceListModel::rowCount(const QModelIndex& parent) const
{
    // A row has no children, so a valid parent must give 0.
    return parent.isValid() ? 0 : static_cast<int>(m_sequence.names().size());
}

QVariant SequenceListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return toWidgetText(m_sequence.names()[static_cast<std::size_t>(index.row())]);
}

// Rows are dragged, and dropped between rows, never onto one.
Qt::ItemFlags SequenceListModel::flags(const QModelIndex& index) const
{
    // The invalid index stands for the list itself, which takes the drops that fall between rows.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

bool SequenceListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                                 const QModelIndex& destinationParent, int destinationChild)
{
    if (sourceParent.isValid() || destinationParent.isValid() || count <= 0 || sourceRow < 0 ||
        sourceRow + count > rowCount() || destinationChild < 0 || destinationChild > rowCount())
        return false;
    // destinationChild counts rows as they stand before the move. For rows 2 and 3, the
    // destinations 2, 3 and 4 all leave the order as it is.
    if (destinationChild >= sourceRow && destinationChild <= sourceRow + count)
        return false; // onto itself: nothing moves
    if (!beginMoveRows({}, sourceRow, sourceRow + count - 1, {}, destinationChild))
        return false;
    m_sequence.move(sourceRow, count, destinationChild);
    endMoveRows();
    return true;
}

Qt::DropActions SequenceListModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions SequenceListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

QStringList SequenceListModel::mimeTypes() const
{
    return {QString::fromLatin1(kRowsFormat)};
}

QMimeData* SequenceListModel::mimeData(const QModelIndexList& indexes) const
{
    // The format is the process id, this model's address and then the row numbers, parted by
    // spaces. An address alone could occur in another process too.
    QStringList fields{QString::number(QCoreApplication::applicationPid()),
                       QString::number(reinterpret_cast<quintptr>(this))};
    for (const QModelIndex& index : indexes)
        fields << QString::number(index.row());
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kRowsFormat), fields.join(QLatin1Char(' ')).toLatin1());
    return data;
}

std::vector<int> SequenceListModel::ownRows(const QMimeData* data) const
{
    if (!data)
        return {};
    const QStringList fields =
        QString::fromLatin1(data->data(QString::fromLatin1(kRowsFormat))).split(QLatin1Char(' '));
    // A genuine drag has at least 3 fields: the two marks and one row. Data without this format
    // splits into a single empty field and ends here as well.
    if (fields.size() < 3 || fields[0] != QString::number(QCoreApplication::applicationPid()) ||
        fields[1] != QString::number(reinterpret_cast<quintptr>(this)))
        return {};
    std::vector<int> rows;
    for (qsizetype field = 2; field < fields.size(); ++field) {
        bool isNumber = false;
        const int row = fields[field].toInt(&isNumber);
        // One unusable row refuses the whole drag, so that a drop never moves just part of what
        // was dragged.
        if (!isNumber || row < 0 || row >= rowCount())
            return {};
        rows.push_back(row);
    }
    // The drag lists its rows in the order of the selection, which need not be from the top down.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace pandolin
