#pragma once

#include "model/LayoutSequence.h"

#include <QAbstractListModel>

#include <string>
#include <vector>

class QMimeData;

namespace pandolin {

// The layout dialog's working sequence and the list that shows it: one row
// per entry, its display name as the text. Every change of the sequence goes
// through here, so that the list shows the sequence that OK hands back and
// no gesture can change one without the other. Rows are never removed
// behind the sequence's back: the model has no removeRows of Qt's, only its
// own remove, which takes code and name together.
class SequenceListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    const LayoutSequence& sequence() const { return m_sequence; }
    void setSequence(LayoutSequence sequence);
    // Inserts before position, or appends when position is -1 or past the end;
    // returns the row the entry stands at.
    int insert(int position, std::string code, std::string name);
    // Removes the rows, given in any order.
    void remove(std::vector<int> rows);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;

    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    // The dragged rows, marked with this model, so that a drop elsewhere
    // (another dialog, another program) is never taken for rows of this one.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // The rows a drag of this model carries, from the top down; none for a
    // drag of anything else.
    std::vector<int> ownRows(const QMimeData* data) const;

private:
    LayoutSequence m_sequence;
};

} // namespace pandolin
