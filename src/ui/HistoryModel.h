#pragma once

#include "model/HistoryRow.h"

#include <QAbstractTableModel>

#include <vector>

namespace pandolin {

// The update history rows of the project as the three columns of the
// history list: date, version, text. Rows change through the model, so that
// the list keeps its selection on the rows that stay.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit HistoryModel(QObject* parent = nullptr);

    // Shows the given rows (none for an empty list); call again after they
    // were replaced.
    void setRows(std::vector<HistoryRow>* rows);

    const HistoryRow& row(int position) const;
    void addRowAtTop(HistoryRow row);
    void setRow(int position, HistoryRow row);
    void deleteRow(int position);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<HistoryRow>* m_rows = nullptr;
};

} // namespace pandolin
