/*
 * Shows a ReadMe either as lines painted by the pane itself or as a Markdown page in a text
 * browser laid over it. setText() stores the text and its places, decides whether a page is
 * possible, and ends in showRenderedOrSource(), which picks the view and has showMark() work out
 * the marks anew. Both views take their marks from the same spans of source lines: the painted one
 * as line ranges, the page through the table of positions that came with it. m_scrollToMark holds
 * a scroll request until a view that shows the mark serves it. m_page owns the document the
 * browser displays, so the browser has to let go of it first.
 */
#include "ui/ReadMePreviewPane.h"

#include "ui/PreviewFont.h"
#include "ui/SiteLikeMarkdown.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>

#include <climits>

namespace pandolin {
namespace {

// Wide enough for the closing block's rule, the ReadMe's widest usual line.
constexpr int kColumnsInView = 82;
constexpr int kMargin = 4;

// A light tint of the selection colour, under text that keeps its own.
QColor markColour()
{
    // At 60 of 255 the colour is about a quarter opaque; paintEvent() fills it before it draws the
    // text.
    QColor colour = QPalette().color(QPalette::Highlight);
    colour.setAlpha(60);
    return colour;
}

} // namespace

ReadMePreviewPane::ReadMePreviewPane(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("readMePreview"));
    setFont(previewFont());
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setWhatsThis(QString::fromUtf8("ReadMe出力で書かれる ReadMe のﾌﾟﾚﾋﾞｭｰ"));

    m_rendered = new QTextBrowser(this);
    m_rendered->setObjectName(QStringLiteral("readMeRendered"));
    m_rendered->setFont(renderedTextFont());
    // Otherwise a clicked link would make the browser load its target in place of the page set
    // here.
    m_rendered->setOpenLinks(false);
    m_rendered->setWhatsThis(QString::fromUtf8("ReadMe出力で書かれる Markdown をｻｲﾄと同じように表示したﾌﾟﾚﾋﾞｭｰ"));
    m_rendered->hide();
    m_showSource = new QAction(QString::fromUtf8("Markdownのｿｰｽを表示(&S)"), this);
    m_showSource->setObjectName(QStringLiteral("previewShowSource"));
    m_showSource->setCheckable(true);
    m_showSource->setEnabled(false);
    // The mark is brought into view in the view chosen.
    connect(m_showSource, &QAction::toggled, this, [this](bool checked) {
        m_sourceChosen = checked;
        m_scrollToMark = true;
        showRenderedOrSource();
    });
    m_whySource =
        new QLabel(QString::fromUtf8("Markdownが大きいため、ｻｲﾄと同じ表示ではなくｿｰｽを表示しています。"), this);
    m_whySource->setObjectName(QStringLiteral("previewWhySource"));
    m_whySource->setMargin(kMargin);
    m_whySource->setAutoFillBackground(true);
    m_whySource->hide();
    // The browser covers the pane while a page is shown, so each of the two needs the action for
    // its own context menu.
    for (QWidget* widget : std::initializer_list<QWidget*>{this, m_rendered}) {
        widget->addAction(m_showSource);
        widget->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    updateScrollBars();
}

void ReadMePreviewPane::setText(LineIndexedText text, ReadMePreview preview, std::shared_ptr<const ReadMePlaces> places,
                                RenderedMarkdown page)
{
    // Stored first, because the size test, the scroll ranges and a page made here all read m_text.
    m_text = std::move(text);
    m_markdown = preview == ReadMePreview::RenderedMarkdown;
    m_places = std::move(places);
    const bool tooLarge = m_markdown && !isRenderedAsAPage(m_text.byteCount());
    showWhySource(tooLarge);
    // Comes after showWhySource(), whose margin changes the viewport height that the ranges are
    // worked out from.
    updateScrollBars();
    viewport()->update();
    if (m_markdown && !tooLarge) {
        if (!page.document) {
            const PageShape shape = markdownPage();
            page = renderedMarkdown(m_text.text(), shape.textFont, shape.codeFont);
        }
        showPage(std::move(page));
    } else if (m_page) {
        // On leaving the page view, the selections' cursors and the browser's pointer go before
        // the document does. The line table holds positions in that document, so it is emptied
        // too.
        m_rendered->setExtraSelections({});
        m_rendered->setDocument(nullptr);
        m_renderedLines.clear();
        m_page.release()->deleteLater();
    }
    showRenderedOrSource();
    emit textChanged();
}

ReadMePreviewPane::PageShape ReadMePreviewPane::markdownPage() const
{
    return {m_rendered->font(), previewFont()};
}

// Too large for a page, the source is shown and the context menu says so;
// the user's own choice comes back with a page again.
void ReadMePreviewPane::showWhySource(bool tooLarge)
{
    {
        const QSignalBlocker keepChoice(m_showSource);
        // With the signal blocked, a forced check does not reach m_sourceChosen. If the user had
        // chosen the page, a large text sets the check and the next small one clears it again.
        m_showSource->setChecked(tooLarge || m_sourceChosen);
    }
    m_showSource->setEnabled(m_markdown && !tooLarge);
    m_whySource->setVisible(tooLarge);
    setViewportMargins(0, tooLarge ? m_whySource->sizeHint().height() : 0, 0, 0);
    placeWhySource();
}

// Above the text, in the margin left for it.
void ReadMePreviewPane::placeWhySource()
{
    m_whySource->setGeometry(frameWidth(), frameWidth(), width() - 2 * frameWidth(), m_whySource->sizeHint().height());
}

void ReadMePreviewPane::markPart(const ReadMePart& part)
{
    // The part itself is kept, not just its lines, so that showMark() can look it up again in the
    // places of a later text.
    m_markedPart = part;
    m_scrollToMark = true;
    showMark();
}

ReadMePreviewPane::LineRange ReadMePreviewPane::linesInView() const
{
    const qsizetype first = verticalScrollBar()->value();
    // The end is exclusive and stops at the end of the text: 10 lines in a view with room for 20
    // give {0, 10}.
    return {first, std::min<qsizetype>(m_text.lineCount(), first + lineCountInView())};
}

// An item left out of the ReadMe has no place: nothing is marked.
void ReadMePreviewPane::showMark()
{
    const std::vector<ReadMeSpan> spans =
        m_markedPart && m_places ? spansOf(*m_places, *m_markedPart) : std::vector<ReadMeSpan>{};
    m_markedLines.clear();
    for (const ReadMeSpan& span : spans) {
        if (span.endLine > span.firstLine)
            m_markedLines.push_back({static_cast<qsizetype>(span.firstLine), static_cast<qsizetype>(span.endLine)});
    }
    viewport()->update();
    if (m_markdown)
        markRendered(spans);
    // The request stays pending while the page is showing or nothing is marked. Once served it is
    // cleared, so a renewed text does not pull the view back to the mark.
    if (m_scrollToMark && !showsRendered() && !m_markedLines.empty()) {
        m_scrollToMark = false;
        scrollTo(m_markedLines.front());
    }
}

void ReadMePreviewPane::markRendered(const std::vector<ReadMeSpan>& spans)
{
    QList<QTextEdit::ExtraSelection> selections;
    std::optional<RenderedRange> first;
    for (const ReadMeSpan& span : spans) {
        // Starts inverted, so the first line shown sets both ends and a span that shows nothing
        // keeps its end at -1. Lines shown at 40 to 55 and 56 to 70 join into 40 to 70.
        RenderedRange range{INT_MAX, -1};
        // Spans count source lines and the page's table may be shorter, so the index is held
        // within both.
        for (std::size_t line = span.firstLine; line < span.endLine && line < m_renderedLines.size(); ++line) {
            const RenderedRange& shown = m_renderedLines[line];
            if (shown.to > shown.from)
                range = {std::min(range.from, shown.from), std::max(range.to, shown.to)};
        }
        if (range.to < 0)
            continue;
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(m_rendered->document());
        selection.cursor.setPosition(range.from);
        selection.cursor.setPosition(range.to, QTextCursor::KeepAnchor);
        selection.format.setBackground(markColour());
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        selections.append(selection);
        if (!first)
            first = range;
    }
    m_rendered->setExtraSelections(selections);
    if (m_scrollToMark && first && showsRendered()) {
        m_scrollToMark = false;
        scrollRenderedTo(first->from, first->to);
    }
}

// As little as brings the lines into view, their first line at the top
// when they do not fit.
void ReadMePreviewPane::scrollTo(const LineRange& lines)
{
    QScrollBar* bar = verticalScrollBar();
    // Scroll bars work in int, so larger line numbers are capped before the arithmetic.
    const int first = static_cast<int>(std::min<qsizetype>(lines.first, INT_MAX));
    const int end = static_cast<int>(std::min<qsizetype>(lines.end, INT_MAX));
    if (first < bar->value() || end - first > lineCountInView())
        bar->setValue(first);
    else if (end > bar->value() + lineCountInView())
        bar->setValue(end - lineCountInView());
}

void ReadMePreviewPane::scrollRenderedTo(int from, int to)
{
    QTextCursor cursor(m_rendered->document());
    cursor.setPosition(from);
    // cursorRect() is relative to the viewport: a place above it has a negative top, and adding
    // that to the bar's value brings it to the upper edge.
    const QRect top = m_rendered->cursorRect(cursor);
    cursor.setPosition(to);
    const QRect bottom = m_rendered->cursorRect(cursor);
    const int height = m_rendered->viewport()->height();
    QScrollBar* bar = m_rendered->verticalScrollBar();
    // In a viewport 300 high, a range whose bottom is at 320 moves the bar by 320 + 1 - 300 = 21,
    // which leaves that bottom at 299, the lowest visible row.
    if (top.top() < 0 || bottom.bottom() - top.top() >= height)
        bar->setValue(bar->value() + top.top());
    else if (bottom.bottom() >= height)
        bar->setValue(bar->value() + bottom.bottom() + 1 - height);
}

bool ReadMePreviewPane::showsRendered() const
{
    // Reads the action's check and not m_sourceChosen, so that the source forced by a large text
    // counts as well.
    return m_markdown && !m_showSource->isChecked();
}

// Sites render the GitHub flavour, as the text edit does, and space it as
// a page. A new page moves the view to its start; it goes back to where it
// was as far as the new page reaches.
void ReadMePreviewPane::showPage(RenderedMarkdown page)
{
    const QPoint position(m_rendered->horizontalScrollBar()->value(), m_rendered->verticalScrollBar()->value());
    m_rendered->setExtraSelections({}); // their cursors are in the old page
    // The browser does not take ownership; the document stays with the caller's page until m_page
    // receives it below.
    m_rendered->setDocument(page.document.get());
    m_renderedLines = std::move(page.lines);
    // Its layout's timers belong to this thread, so it goes here too, once
    // the event loop is back.
    if (QTextDocument* old = m_page.release())
        old->deleteLater();
    m_page = std::move(page.document);
    // A scroll bar limits the value to its range, which is how a shorter page ends up at its own
    // end.
    m_rendered->horizontalScrollBar()->setValue(position.x());
    m_rendered->verticalScrollBar()->setValue(position.y());
}

void ReadMePreviewPane::showRenderedOrSource()
{
    m_rendered->setGeometry(rect());
    m_rendered->setVisible(showsRendered());
    showMark();
}

// The scroll bar and the frame take their size from the style only once
// polished, which a pane not yet shown is not.
QSize ReadMePreviewPane::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    const int width = kColumnsInView * metrics.horizontalAdvance(QLatin1Char('0')) + 2 * kMargin +
                      verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return {width, QAbstractScrollArea::sizeHint().height()};
}

int ReadMePreviewPane::lineCountInView() const
{
    // At least one, so that a viewport lower than a line still has a page step and something to
    // paint.
    return std::max(1, viewport()->height() / QFontMetrics(font()).lineSpacing());
}

void ReadMePreviewPane::updateScrollBars()
{
    const QFontMetrics metrics(font());
    const int lines = static_cast<int>(std::min<qsizetype>(m_text.lineCount(), INT_MAX));
    // 100 lines with 20 in view scroll from 0 to 80, where the last line stands at the bottom.
    verticalScrollBar()->setRange(0, std::max(0, lines - lineCountInView()));
    verticalScrollBar()->setPageStep(lineCountInView());
    const qsizetype textWidth = m_text.widestColumns() * metrics.horizontalAdvance(QLatin1Char('0')) + 2 * kMargin;
    // Negative when the text is narrower than the viewport; the range below then becomes 0 to 0.
    const int overflow = static_cast<int>(std::min<qsizetype>(textWidth - viewport()->width(), INT_MAX));
    horizontalScrollBar()->setRange(0, std::max(0, overflow));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(metrics.horizontalAdvance(QLatin1Char('0')));
}

void ReadMePreviewPane::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const QFontMetrics metrics(font());
    const int first = verticalScrollBar()->value();
    // One line more than fits whole, for the one cut off at the lower edge.
    const qsizetype last = std::min<qsizetype>(m_text.lineCount(), first + lineCountInView() + 1);
    const int left = kMargin - horizontalScrollBar()->value();
    for (const LineRange& marked : m_markedLines) {
        const qsizetype from = std::max<qsizetype>(marked.first, first);
        const qsizetype to = std::min(marked.end, last);
        if (from < to)
            painter.fillRect(0, static_cast<int>(from - first) * metrics.lineSpacing(), viewport()->width(),
                             static_cast<int>(to - from) * metrics.lineSpacing(), markColour());
    }
    // drawText() takes a baseline, so the first line starts one ascent below the upper edge.
    int baseline = metrics.ascent();
    for (qsizetype number = first; number < last; ++number) {
        painter.drawText(left, baseline, m_text.line(number));
        baseline += metrics.lineSpacing();
    }
}

void ReadMePreviewPane::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // No layout manages the browser or the notice, so both are placed by hand, and the scroll
    // ranges follow the new viewport size.
    m_rendered->setGeometry(rect());
    placeWhySource();
    updateScrollBars();
}

void ReadMePreviewPane::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    emit shown();
}

} // namespace pandolin
