#pragma once

#include "ui/LineIndexedText.h"

#include <QAbstractScrollArea>

class QAction;
class QTextBrowser;

namespace pandolin {

// Shows the ReadMe read-only in a fixed-pitch font. Only the lines in view
// are drawn, so a new text of a hundred thousand lines costs the window no
// more than a short one. A Markdown ReadMe is shown rendered, or as its
// source while the context menu's choice is on.
class ReadMePreviewPane : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ReadMePreviewPane(QWidget* parent = nullptr);

    // Keeps the scroll position as far as the new text reaches.
    void setText(LineIndexedText text, bool markdown = false);
    const LineIndexedText& text() const { return m_text; }
    bool showsRendered() const;

    QSize sizeHint() const override;

signals:
    void shown();
    void textChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateScrollBars();
    void render();
    void showRenderedOrSource();
    int linesInView() const;

    LineIndexedText m_text;
    bool m_markdown = false;
    QTextBrowser* m_rendered;
    QAction* m_showSource;
};

} // namespace pandolin
