#pragma once

#include <QTreeView>

namespace pandolin {

// The file composition tree, with dotted lines that join every item to its
// parent and its siblings, whatever the style draws of its own. A level
// indents by about one and a half characters of its font, so that names deep
// down stay readable in the form's narrow pane; what is still too wide
// scrolls sideways.
class FileTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit FileTreeView(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    void fitIndentationToFont();
};

} // namespace pandolin
