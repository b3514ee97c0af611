/*
 * Scales dialog units to pixels from two base values, the font's average letter width and its
 * height.
 */
#include "ui/DialogUnits.h"

#include <QFont>
#include <QFontMetrics>

namespace pandolin {
namespace {

// The average width is taken over the 52 Latin letters, rounded.
int averageLetterWidth(const QFontMetrics& metrics)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int total = metrics.horizontalAdvance(letters);
    // Halves the rounding step: a total of 390 gives 15, then 16, then 8, for an average of 7.5.
    return (total / 26 + 1) / 2;
}

int scale(int units, int base, int divisor)
{
    // Half the divisor is added to round to the nearest pixel: 7 units at base 6 and divisor 4
    // give (42 + 2) / 4 = 11, for 10.5.
    return (units * base + divisor / 2) / divisor;
}

} // namespace

DialogUnits::DialogUnits(const QFont& font)
    : DialogUnits(averageLetterWidth(QFontMetrics(font)), QFontMetrics(font).height())
{
}

DialogUnits::DialogUnits(int averageCharWidth, int charHeight) : m_baseX(averageCharWidth), m_baseY(charHeight) {}

int DialogUnits::x(int units) const
{
    return scale(units, m_baseX, 4);
}

int DialogUnits::y(int units) const
{
    return scale(units, m_baseY, 8);
}

QRect DialogUnits::rect(int left, int top, int width, int height) const
{
    return QRect(x(left), y(top), x(width), y(height));
}

QSize DialogUnits::size(int width, int height) const
{
    return QSize(x(width), y(height));
}

} // namespace pandolin
