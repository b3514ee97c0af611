#include "ui/FileTreeView.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace pandolin {
namespace {

bool hasSiblingBelow(const QModelIndex& index)
{
    return index.sibling(index.row() + 1, 0).isValid();
}

// Long enough to lay out some thousands of rows, short enough that typing
// meanwhile feels immediate.
constexpr qint64 kStepNanoseconds = 8'000'000;

} // namespace

FileTreeView::FileTreeView(QWidget* parent) : QTreeView(parent)
{
    fitIndentationToFont();
    m_expandStep.setInterval(0);
    connect(&m_expandStep, &QTimer::timeout, this, &FileTreeView::expandAStep);
}

// The items still to expand are indexes of the model as it is: any change
// of its rows ends the expansion.
void FileTreeView::setModel(QAbstractItemModel* model)
{
    stopExpanding();
    for (const QMetaObject::Connection& connection : m_modelChanges)
        disconnect(connection);
    m_modelChanges.clear();
    QTreeView::setModel(model);
    if (!model)
        return;
    // The view lays itself out again after the change.
    const auto stop = [this] {
        m_toExpand.clear();
        m_expandStep.stop();
    };
    m_modelChanges = {
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, stop),
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, stop),
        connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, stop),
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, stop),
        connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, stop),
    };
}

void FileTreeView::keyPressEvent(QKeyEvent* event)
{
    stopExpanding();
    if (event->key() == Qt::Key_Asterisk && currentIndex().isValid()) {
        startExpanding(currentIndex());
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void FileTreeView::mousePressEvent(QMouseEvent* event)
{
    stopExpanding();
    QTreeView::mousePressEvent(event);
}

// The view fits its column to the rows it shows after each item it expands,
// measuring some thousand names each time: while expanding, that is done
// in a turn of its own now and then, and once at the end.
void FileTreeView::updateGeometries()
{
    if (m_inStep) {
        m_geometriesOutOfDate = true;
        return;
    }
    m_geometriesOutOfDate = false;
    m_sinceGeometries.start();
    QTreeView::updateGeometries();
}

void FileTreeView::startExpanding(const QModelIndex& item)
{
    m_toExpand.push_back(item);
    m_sinceGeometries.start();
    m_expandStep.start();
}

void FileTreeView::expandAStep()
{
    constexpr qint64 kGeometriesEveryMilliseconds = 150;
    const bool geometriesDue = m_toExpand.empty() || m_sinceGeometries.elapsed() >= kGeometriesEveryMilliseconds;
    if (m_geometriesOutOfDate && geometriesDue) {
        updateGeometries();
        return;
    }
    if (m_toExpand.empty()) {
        m_expandStep.stop();
        return;
    }
    QElapsedTimer step;
    step.start();
    QAbstractItemModel* const items = model();
    m_inStep = true;
    while (!m_toExpand.empty() && step.nsecsElapsed() < kStepNanoseconds) {
        const QModelIndex item = m_toExpand.back();
        m_toExpand.pop_back();
        expand(item);
        for (int row = items->rowCount(item) - 1; row >= 0; --row) {
            const QModelIndex child = items->index(row, 0, item);
            if (items->hasChildren(child))
                m_toExpand.push_back(child);
        }
    }
    m_inStep = false;
}

// What was expanded stays so, and the view's geometry follows it at once.
void FileTreeView::stopExpanding()
{
    m_toExpand.clear();
    m_expandStep.stop();
    if (m_geometriesOutOfDate)
        updateGeometries();
}

void FileTreeView::changeEvent(QEvent* event)
{
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitIndentationToFont();
}

// The style's indent is some 20 pixels, 40 on a screen scaled by 2: three
// levels of it took most of the pane. The styles' expand mark, 9 pixels
// wide, still fits with room around it.
void FileTreeView::fitIndentationToFont()
{
    constexpr int kExpandMarkRoom = 12;
    setIndentation(std::max(fontMetrics().averageCharWidth() * 3 / 2, kExpandMarkRoom));
}

// The branch area holds one column of the indentation's width per level, the
// item's own rightmost: a line from above to the item (and on down to its
// next sibling), and a line through each ancestor's column that has a
// sibling still to come.
void FileTreeView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    QTreeView::drawBranches(painter, rect, index);
    const int indent = indentation();
    const int middle = rect.center().y();
    int x = rect.right() - indent / 2;
    painter->save();
    QPen pen(palette().color(QPalette::Dark));
    pen.setStyle(Qt::DotLine);
    painter->setPen(pen);
    painter->drawLine(x, middle, rect.right(), middle);
    painter->drawLine(x, rect.top(), x, hasSiblingBelow(index) ? rect.bottom() : middle);
    for (QModelIndex ancestor = index.parent(); ancestor.isValid(); ancestor = ancestor.parent()) {
        x -= indent;
        if (hasSiblingBelow(ancestor))
            painter->drawLine(x, rect.top(), x, rect.bottom());
    }
    painter->restore();
}

} // namespace pandolin
