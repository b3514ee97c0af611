#pragma once

#include "ui/LineIndexedText.h"

#include <QAbstractScrollArea>

namespace pandolin {

// Shows the ReadMe read-only in a fixed-pitch font. Only the lines in view
// are drawn, so a new text of a hundred thousand lines costs the window no
// more than a short one.
class ReadMePreviewPane : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ReadMePreviewPane(QWidget* parent = nullptr);

    // Keeps the scroll position as far as the new text reaches.
    void setText(LineIndexedText text);
    const LineIndexedText& text() const { return m_text; }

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
    int linesInView() const;

    LineIndexedText m_text;
};

} // namespace pandolin
