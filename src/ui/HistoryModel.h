#pragma once

#include "model/HistoryRow.h"

#include <QAbstractTableModel>

#include <vector>

namespace pandolin {

// The update history rows of the project as the three columns of the
// history list: date, version, text.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit HistoryModel(QObject* parent = nullptr);

    // Shows the given rows (none for an empty list); call again after they changed.
    void setRows(const std::vector<HistoryRow>* rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const std::vector<HistoryRow>* m_pRows = nullptr;
};

} // namespace pandolin
