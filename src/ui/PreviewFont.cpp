/*
 * Picks each preview font as the first installed family of its own list, at a set pixel size, or
 * else takes the system's font of that kind.
 */
#include "ui/PreviewFont.h"

#include <QFontDatabase>

#include <array>

namespace pandolin {

QFont previewFont()
{
    const std::array<const char*, 3> families = {"IPAGothic", "MS Gothic", "Noto Sans Mono CJK JP"};
    for (const char* family : families) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            QFont font(QString::fromLatin1(family));
            font.setPixelSize(14);
            font.setStyleHint(QFont::TypeWriter);
            return font;
        }
    }
    // Keeps the system's own size; a wide character need not take two columns in it.
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

QFont renderedTextFont()
{
    const std::array<const char*, 3> families = {"IPAPGothic", "Noto Sans CJK JP", "Meiryo"};
    for (const char* family : families) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            QFont font(QString::fromLatin1(family));
            font.setPixelSize(15);
            return font;
        }
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

} // namespace pandolin
