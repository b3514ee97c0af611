#pragma once

#include <QListWidget>

#include <vector>

namespace pandolin {

// The layout dialog's format list. Its entries are reordered by dragging
// them within the list; every reordering, dragged or commanded, is a row
// move of the list's model, so that one signal, rowsMoved, tells of all.
// A drag carries the dragged rows with a mark of the list it left, and the
// list takes only its own rows back.
class SequenceListWidget : public QListWidget {
    Q_OBJECT

public:
    explicit SequenceListWidget(QWidget* parent = nullptr);

    // The selected rows from the top down.
    std::vector<int> selectedRows() const;
    // Moves the rows, in their order, to stand before the row that is now at
    // destination (the count of rows for the end).
    void moveRows(std::vector<int> rows, int destination);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int dropRow(const QPoint& position) const;
    std::vector<int> ownRows(const QMimeData* data) const;
};

} // namespace pandolin
