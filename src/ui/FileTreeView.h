#pragma once

#include <QElapsedTimer>
#include <QModelIndex>
#include <QTimer>
#include <QTreeView>

#include <vector>

namespace pandolin {

// The file composition tree, with dotted lines that join every item to its
// parent and its siblings, whatever the style draws of its own. A level
// indents by about one and a half characters of its font, so that names deep
// down stay readable in the form's narrow pane; what is still too wide
// scrolls sideways.
//
// '*' expands the current item and everything below it a step at a time,
// each step as much as fits in a few milliseconds, top down, so that the
// window never waits on a large tree; any other key or click, or a change of
// the tree, stops it where it is.
class FileTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit FileTreeView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // Whether '*' is still expanding items.
    bool isExpandingInSteps() const { return m_expandStep.isActive(); }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;
    void mousePressEvent(QMouseEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    void fitIndentationToFont();
    void startExpanding(const QModelIndex& item);
    void expandAStep();
    void stopExpanding();

    // Items still to expand, the next one last: each item comes before its
    // children, so every row the view adds lands just below the one before.
    std::vector<QModelIndex> m_toExpand;
    QTimer m_expandStep;
    bool m_inStep = false;
    bool m_geometriesOutOfDate = false;
    QElapsedTimer m_sinceGeometries;
    std::vector<QMetaObject::Connection> m_modelChanges;
};

} // namespace pandolin
