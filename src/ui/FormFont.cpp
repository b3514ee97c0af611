/*
 * Lists three font families for Qt to try in order, at nine points.
 */
#include "ui/FormFont.h"

#include <QStringList>

namespace pandolin {

QFont formFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    font.setPointSize(9);
    return font;
}

} // namespace pandolin
