/*
 * Serves history rows to a view as a read-only table backed by its own vector. setRows() replaces
 * everything, while the three show methods each apply one row's change and announce just that row.
 * Callers pass positions that are valid for the current rows, as nothing here checks them.
 */
#include "ui/HistoryModel.h"

#include "encoding/ShiftJis.h"

#include <array>
#include <utility>

namespace pandolin {
namespace {

const std::array<const char*, 3> kColumnTitles = {"日付", "Version", "更新履歴"};

// The order here has to match kColumnTitles. Column 2, like any other number, gives the text.
const std::string& cellText(const HistoryRow& row, int column)
{
    switch (column) {
    case 0:
        return row.date;
    case 1:
        return row.version;
    default:
        return row.text;
    }
}

} // namespace

HistoryModel::HistoryModel(QObject* parent) : QAbstractTableModel(parent) {}

void HistoryModel::setRows(std::vector<HistoryRow> rows)
{
    // A reset makes views drop their selection, unlike the single-row methods below.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

const HistoryRow& HistoryModel::row(int position) const
{
    return m_rows[static_cast<std::size_t>(position)];
}

void HistoryModel::showInsertedRow(int position, HistoryRow row)
{
    // The range is inclusive, so the same position twice means one row. A position equal to the
    // row count appends.
    beginInsertRows({}, position, position);
    m_rows.insert(m_rows.begin() + position, std::move(row));
    endInsertRows();
}

void HistoryModel::showChangedRow(int position, HistoryRow row)
{
    m_rows[static_cast<std::size_t>(position)] = std::move(row);
    emit dataChanged(index(position, 0), index(position, columnCount() - 1));
}

void HistoryModel::showRemovedRow(int position)
{
    beginRemoveRows({}, position, position);
    m_rows.erase(m_rows.begin() + position);
    endRemoveRows();
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kColumnTitles.size());
}

// A multi-line text shows on one line, as a report list shows it.
QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return toWidgetText(cellText(row(index.row()), index.column())).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(kColumnTitles.size()))
        return {};
    return QString::fromUtf8(kColumnTitles[static_cast<std::size_t>(section)]);
}

} // namespace pandolin
