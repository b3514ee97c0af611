#pragma once

#include "readme/ReadMePlaces.h"
#include "readmeformats/ReadMeFormats.h"
#include "ui/LineIndexedText.h"
#include "ui/SiteLikeMarkdown.h"

#include <QAbstractScrollArea>

#include <QFont>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QTextBrowser;

namespace pandolin {

// Shows the ReadMe read-only in a fixed-pitch font. Only the lines in view
// are drawn, so a new text of a hundred thousand lines costs the window no
// more than a short one. A ReadMe whose format is previewed rendered (see
// ReadMeFormats) is shown as a site renders its Markdown, or as its
// source while the context menu's choice is on, or where it is too large
// to be laid out as a page (with a word saying so). The part of the ReadMe the
// user is editing is marked wherever it shows, and scrolled into view when
// it is chosen; it stays marked as the text is renewed.
class ReadMePreviewPane : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ReadMePreviewPane(QWidget* parent = nullptr);

    // Keeps the scroll position as far as the new text reaches; places say
    // where each layout item lies in the text's lines. A rendered Markdown
    // shows the page given, made off this thread for markdownPage(), or one
    // made here when none is; one too large for a page shows its source.
    void setText(LineIndexedText text, ReadMePreview preview = ReadMePreview::Text,
                 std::shared_ptr<const ReadMePlaces> places = {}, RenderedMarkdown page = {});
    // The fonts a rendered Markdown page is made in.
    struct PageShape {
        QFont textFont;
        QFont codeFont;
    };
    PageShape markdownPage() const;
    const LineIndexedText& text() const { return m_text; }
    bool showsRendered() const;

    // Marks the part wherever the text shows it and scrolls its first place
    // into view, now or once a text shows it; never takes the focus.
    void markPart(const ReadMePart& part);

    struct LineRange {
        qsizetype first = 0;
        qsizetype end = 0;
        bool operator==(const LineRange&) const = default;
    };
    // The lines marked in the text (or the Markdown's source), and those in
    // view; the rendered Markdown marks its text edit's extra selections.
    const std::vector<LineRange>& markedLines() const { return m_markedLines; }
    LineRange linesInView() const;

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
    void showPage(RenderedMarkdown page);
    void showRenderedOrSource();
    void showWhySource(bool tooLarge);
    void placeWhySource();
    int lineCountInView() const;
    void showMark();
    void markRendered(const std::vector<ReadMeSpan>& spans);
    void scrollTo(const LineRange& lines);
    void scrollRenderedTo(int from, int to);

    LineIndexedText m_text;
    bool m_markdown = false;
    std::shared_ptr<const ReadMePlaces> m_places;
    std::vector<RenderedRange> m_renderedLines;
    std::unique_ptr<QTextDocument> m_page; // shown by m_rendered
    std::optional<ReadMePart> m_markedPart;
    bool m_scrollToMark = false;
    std::vector<LineRange> m_markedLines;
    QTextBrowser* m_rendered;
    QAction* m_showSource;
    bool m_sourceChosen = false; // the context menu's choice, kept while too large
    QLabel* m_whySource;
};

} // namespace pandolin
