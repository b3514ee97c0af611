#pragma once

#include "model/HistoryRow.h"

#include <QAbstractTableModel>

#include <vector>

namespace pandolin {

// The update history rows of the project as the three columns of the
// history list: date, version, text. The model keeps its own copy and
// follows each row the project gains, loses or changes, so that the list
// keeps its selection on the rows that stay.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit HistoryModel(QObject* parent = nullptr);

    void setRows(std::vector<HistoryRow> rows);

    const HistoryRow& row(int position) const;
    void showInsertedRow(int position, HistoryRow row);
    void showChangedRow(int position, HistoryRow row);
    void showRemovedRow(int position);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<HistoryRow> m_rows;
};

} // namespace pandolin
