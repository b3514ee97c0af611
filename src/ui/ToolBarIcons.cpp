/*
 * Paints the icons with QPainter in grid units, which render enlarges by kScale onto a transparent
 * pixmap. toolBarIcon picks the drawing function from a table by command id; applicationIcon
 * builds on one of the same drawings. Within a drawing, later shapes cover earlier ones, so the
 * order of calls matters. Pen, brush and font stay set on the painter until changed, helpers
 * included.
 */
#include "ui/ToolBarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <map>

namespace pandolin {
namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 15;
constexpr int kScale = 4; // drawn large, so the image stays sharp when scaled

using Drawing = std::function<void(QPainter&)>;

// A sheet with its top right corner cut by 3 units and two lines for the fold: page(p, 3, 1, 10,
// 13) is cut from (10, 1) to (13, 4). The white fill hides what lies behind. Leaves a black pen
// and a white brush.
void page(QPainter& p, qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w - 3, y);
    path.lineTo(x + w, y + 3);
    path.lineTo(x + w, y + h);
    path.lineTo(x, y + h);
    path.closeSubpath();
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.drawLine(QPointF(x + w - 3, y), QPointF(x + w - 3, y + 3));
    p.drawLine(QPointF(x + w - 3, y + 3), QPointF(x + w, y + 3));
}

void textLines(QPainter& p, qreal x, qreal y, qreal w, int count)
{
    p.setPen(QPen(QColor(0, 0, 128), 0.8));
    // Lines stand 2 units apart, so four from y = 5 lie at 5, 7, 9 and 11; the caller sees to it
    // that they fit the page.
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(x, y + 2 * i), QPointF(x + w, y + 2 * i));
}

void drawNew(QPainter& p)
{
    page(p, 3, 1, 10, 13);
}

void drawOpen(QPainter& p)
{
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(QColor(230, 190, 60));
    p.drawRect(QRectF(1, 4, 12, 9));
    // The front is drawn second and covers the back from y = 7 down, leaving a strip of the darker
    // back above it.
    p.setBrush(QColor(250, 220, 110));
    p.drawPolygon(QPolygonF({QPointF(3, 7), QPointF(15, 7), QPointF(13, 13), QPointF(1, 13)}));
}

void drawSave(QPainter& p)
{
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(QColor(40, 70, 160));
    p.drawRect(QRectF(1.5, 1.5, 13, 12));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 1.5, 8, 5));
    p.setBrush(QColor(200, 200, 200));
    // Ends at 9 + 4.5 = 13.5, flush with the body's lower edge at 1.5 + 12.
    p.drawRect(QRectF(4, 9, 8, 4.5));
}

void drawReadMe(QPainter& p)
{
    page(p, 1, 1, 10, 13);
    textLines(p, 3, 5, 5, 4);
    p.setPen(QPen(QColor(0, 140, 0), 1.6));
    p.drawLine(QPointF(9, 9), QPointF(14.5, 9));
    p.drawLine(QPointF(12, 6.5), QPointF(14.5, 9));
    p.drawLine(QPointF(12, 11.5), QPointF(14.5, 9));
}

void drawCut(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(5, 1), QPointF(10, 10));
    p.drawLine(QPointF(11, 1), QPointF(6, 10));
    p.setPen(QPen(QColor(0, 0, 160), 1.2));
    // Without a brush the rings stay hollow.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(5, 11.5), 2.2, 2.2);
    p.drawEllipse(QPointF(11, 11.5), 2.2, 2.2);
}

void drawCopy(QPainter& p)
{
    page(p, 1, 1, 8, 10);
    // Drawn after the first page, so that it hides the overlap.
    page(p, 6, 4, 8, 10);
    textLines(p, 8, 8, 4, 3);
}

void drawPaste(QPainter& p)
{
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(QColor(170, 120, 60));
    p.drawRect(QRectF(1.5, 2, 10, 12));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(4, 1, 5, 2.5));
    // Reaches down to 6 + 8.5 = 14.5, just inside the grid's 15 units.
    page(p, 7, 6, 8, 8.5);
}

// The ReadMe's page behind a copy's page.
void drawCopyReadMe(QPainter& p)
{
    page(p, 1, 1, 9, 11);
    textLines(p, 3, 4, 4, 4);
    page(p, 7, 5, 8, 9.5);
    p.setPen(QPen(QColor(0, 140, 0), 1.4));
    p.drawLine(QPointF(9, 9.5), QPointF(13, 9.5));
}

// The branches of a tree on a copy's page.
void drawCopyFileTree(QPainter& p)
{
    page(p, 1, 1, 9, 11);
    page(p, 6, 3.5, 9, 11);
    p.setPen(QPen(QColor(0, 0, 128), 0.9));
    p.drawLine(QPointF(8.5, 6), QPointF(8.5, 12.5));
    // The last branch meets the trunk's lower end at 12.5 and forms a corner; the first leaves it
    // at 8.
    for (const qreal y : {8.0, 12.5})
        p.drawLine(QPointF(8.5, y), QPointF(13, y));
}

void drawPrint(QPainter& p)
{
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 1, 8, 5));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(QRectF(1, 6, 14, 6));
    p.setBrush(Qt::white);
    // Comes last, as it overlaps the body from y = 10 to 12 before running out below it.
    p.drawRect(QRectF(4, 10, 8, 4));
}

void questionMark(QPainter& p, const QRectF& box, const QColor& color)
{
    QFont font = p.font();
    font.setBold(true);
    // The size is in the painter's scaled units: a box 13 high gives a glyph of 13 units, 52
    // pixels in the image.
    font.setPixelSize(static_cast<int>(box.height()));
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
}

void drawAbout(QPainter& p)
{
    p.setPen(QPen(QColor(0, 60, 160), 0.8));
    p.setBrush(QColor(60, 120, 220));
    p.drawEllipse(QRectF(1.5, 1, 13, 13));
    questionMark(p, QRectF(1.5, 1, 13, 13), Qt::white);
}

void drawContextHelp(QPainter& p)
{
    p.setPen(QPen(Qt::black, 0.6));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(1, 1), QPointF(1, 12), QPointF(4, 9), QPointF(6.5, 14), QPointF(8, 13),
                             QPointF(5.5, 8.5), QPointF(9, 8.5)}));
    questionMark(p, QRectF(8, 1, 8, 10), QColor(0, 60, 160));
}

const std::map<QString, Drawing>& drawings()
{
    // Built on the first call and shared from then on. It has to be one lasting map, because
    // toolBarIcon compares iterators from two separate calls.
    static const std::map<QString, Drawing> table = {
        {QStringLiteral("ID_FILE_NEW"), drawNew},
        {QStringLiteral("ID_FILE_OPEN"), drawOpen},
        {QStringLiteral("ID_FILE_SAVE"), drawSave},
        {QStringLiteral("ID_README_OUTPUT"), drawReadMe},
        {QStringLiteral("ID_EDIT_CUT"), drawCut},
        {QStringLiteral("ID_EDIT_COPY"), drawCopy},
        {QStringLiteral("ID_EDIT_PASTE"), drawPaste},
        {QStringLiteral("ID_FILE_PRINT"), drawPrint},
        {QStringLiteral("ID_APP_ABOUT"), drawAbout},
        {QStringLiteral("ID_CONTEXT_HELP"), drawContextHelp},
        {QStringLiteral("ID_EDIT_COPY_README"), drawCopyReadMe},
        {QStringLiteral("ID_EDIT_COPY_FILE_TREE"), drawCopyFileTree},
    };
    return table;
}

QPixmap render(const Drawing& drawing, int width, int height)
{
    QPixmap pixmap(width * kScale, height * kScale);
    // A new pixmap's contents are undefined, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);
    drawing(painter);
    return pixmap;
}

} // namespace

QIcon toolBarIcon(const QString& commandId)
{
    const auto found = drawings().find(commandId);
    // An unknown id gives a null icon.
    if (found == drawings().end())
        return {};
    return QIcon(render(found->second, kWidth, kHeight));
}

QIcon applicationIcon()
{
    // Passes kWidth for the height too: this image is square, 64 by 64 pixels, where the tool
    // bar's are 64 by 60.
    return QIcon(render(
        [](QPainter& p) {
            drawReadMe(p);
            p.setPen(QPen(QColor(160, 40, 40), 1));
            p.drawText(QRectF(2, 1, 8, 6), Qt::AlignCenter, QStringLiteral("P"));
        },
        kWidth, kWidth));
}

} // namespace pandolin
