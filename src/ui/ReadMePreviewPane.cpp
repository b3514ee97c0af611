#include "ui/ReadMePreviewPane.h"

#include "ui/PreviewFont.h"
#include "ui/SiteLikeMarkdown.h"

#include <QAction>
#include <QPainter>
#include <QScrollBar>
#include <QTextBrowser>

namespace pandolin {
namespace {

// Wide enough for the closing block's rule, the ReadMe's widest usual line.
constexpr int kColumnsInView = 82;
constexpr int kMargin = 4;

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
    m_rendered->setOpenLinks(false);
    m_rendered->setWhatsThis(QString::fromUtf8("ReadMe出力で書かれる Markdown をｻｲﾄと同じように表示したﾌﾟﾚﾋﾞｭｰ"));
    m_rendered->hide();
    m_showSource = new QAction(QString::fromUtf8("Markdownのｿｰｽを表示(&S)"), this);
    m_showSource->setObjectName(QStringLiteral("previewShowSource"));
    m_showSource->setCheckable(true);
    m_showSource->setEnabled(false);
    connect(m_showSource, &QAction::toggled, this, &ReadMePreviewPane::showRenderedOrSource);
    for (QWidget* widget : std::initializer_list<QWidget*>{this, m_rendered}) {
        widget->addAction(m_showSource);
        widget->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    updateScrollBars();
}

void ReadMePreviewPane::setText(LineIndexedText text, bool markdown)
{
    m_text = std::move(text);
    m_markdown = markdown;
    m_showSource->setEnabled(markdown);
    updateScrollBars();
    viewport()->update();
    if (markdown)
        render();
    showRenderedOrSource();
    emit textChanged();
}

bool ReadMePreviewPane::showsRendered() const
{
    return m_markdown && !m_showSource->isChecked();
}

// Sites render the GitHub flavour, as the text edit does, and space it as
// a page. Setting the text moves the view to its start; it goes back to where
// it was as far as the new text reaches.
void ReadMePreviewPane::render()
{
    const QPoint position(m_rendered->horizontalScrollBar()->value(), m_rendered->verticalScrollBar()->value());
    m_rendered->setMarkdown(withHardBreaksAsLineSeparators(m_text.text()));
    spaceLikeASite(*m_rendered->document(), previewFont());
    m_rendered->horizontalScrollBar()->setValue(position.x());
    m_rendered->verticalScrollBar()->setValue(position.y());
}

void ReadMePreviewPane::showRenderedOrSource()
{
    m_rendered->setGeometry(rect());
    m_rendered->setVisible(showsRendered());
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

int ReadMePreviewPane::linesInView() const
{
    return std::max(1, viewport()->height() / QFontMetrics(font()).lineSpacing());
}

void ReadMePreviewPane::updateScrollBars()
{
    const QFontMetrics metrics(font());
    const int lines = static_cast<int>(std::min<qsizetype>(m_text.lineCount(), INT_MAX));
    verticalScrollBar()->setRange(0, std::max(0, lines - linesInView()));
    verticalScrollBar()->setPageStep(linesInView());
    const qsizetype textWidth = m_text.widestColumns() * metrics.horizontalAdvance(QLatin1Char('0')) + 2 * kMargin;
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
    const qsizetype last = std::min<qsizetype>(m_text.lineCount(), first + linesInView() + 1);
    const int left = kMargin - horizontalScrollBar()->value();
    int baseline = metrics.ascent();
    for (qsizetype number = first; number < last; ++number) {
        painter.drawText(left, baseline, m_text.line(number).toString());
        baseline += metrics.lineSpacing();
    }
}

void ReadMePreviewPane::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    m_rendered->setGeometry(rect());
    updateScrollBars();
}

void ReadMePreviewPane::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    emit shown();
}

} // namespace pandolin
