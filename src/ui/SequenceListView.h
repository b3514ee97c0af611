#pragma once

#include <QListView>

#include <vector>

namespace pandolin {

class SequenceListModel;

// The layout dialog's format list, a view of the dialog's working sequence.
// Its entries are reordered by dragging them within the list; every
// reordering, dragged or commanded, is a row move of the model, so that one
// signal, rowsMoved, tells of all. A drag never removes anything: the drop
// moves the rows, and only a drop of this list's own rows is taken.
class SequenceListView : public QListView {
    Q_OBJECT

public:
    explicit SequenceListView(SequenceListModel& model, QWidget* parent = nullptr);

    // The selected rows from the top down.
    std::vector<int> selectedRows() const;
    // Selects the rows, makes the first one current and scrolls to it.
    void selectRows(const std::vector<int>& rows);
    // Moves the rows, in their order, to stand before the row that is now at
    // destination (the count of rows for the end), and keeps them selected.
    void moveRows(std::vector<int> rows, int destination);

signals:
    // A double-click with the left button on an entry; the right button's
    // double-click has no meaning here.
    void entryDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int dropRow(const QPoint& position) const;

    SequenceListModel& m_model;
};

} // namespace pandolin
