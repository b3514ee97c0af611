/*
 * Decodes a file name's bytes, takes an uppercase sort key from the text, then converts the text
 * to Shift-JIS and notes whether a character was replaced.
 */
#include "scan/ScannedName.h"

#include "encoding/ShiftJis.h"

#include <QFile>
#include <QString>

#include <utility>

namespace pandolin {
namespace {

std::u16string sortKey(const QString& name)
{
    std::u16string key(static_cast<std::size_t>(name.size()), u'\0');
    // Code unit by code unit, so the key keeps the name's length and surrogate halves pass
    // unchanged.
    for (qsizetype i = 0; i < name.size(); ++i)
        key[static_cast<std::size_t>(i)] = static_cast<char16_t>(QChar::toUpper(char32_t(name.at(i).unicode())));
    return key;
}

// A line feed or another control character in a name would break the lines
// of the ReadMe.
bool replaceControlCharacters(QString& name)
{
    bool replaced = false;
    for (QChar& character : name) {
        if (character.category() == QChar::Other_Control) {
            character = QLatin1Char('?');
            replaced = true;
        }
    }
    return replaced;
}

} // namespace

ScannedName scanName(std::string_view name)
{
    QString unicode = QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    // Taken before control characters are replaced: "a\n" and "a\t" both show as "a?" but keep
    // different keys.
    std::u16string key = sortKey(unicode);
    const bool controlReplaced = replaceControlCharacters(unicode);
    ShiftJisText converted = toShiftJis(unicode);
    return {std::move(converted.bytes), std::move(key), controlReplaced || converted.replaced > 0};
}

} // namespace pandolin
