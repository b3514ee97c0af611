#include "scan/ScannedName.h"

#include "encoding/ShiftJis.h"
#include "scan/FileNameCodeSet.h"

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

// A line end in a name would break the lines of the ReadMe: it is shown
// as \n or \r, and any other control character as '?'.
bool replaceControlCharacters(QString& name)
{
    bool replaced = false;
    QString shown;
    shown.reserve(name.size());
    for (const QChar character : name) {
        if (character.category() != QChar::Other_Control) {
            shown += character;
            continue;
        }
        replaced = true;
        if (character == QLatin1Char('\n'))
            shown += QLatin1String("\\n");
        else if (character == QLatin1Char('\r'))
            shown += QLatin1String("\\r");
        else
            shown += QLatin1Char('?');
    }
    if (replaced)
        name = shown;
    return replaced;
}

} // namespace

QString nameAsShown(std::string_view name)
{
    QString unicode = decodeFileName(name);
    replaceControlCharacters(unicode);
    return unicode;
}

ScannedName scanName(std::string_view name)
{
    QString unicode = decodeFileName(name);
    std::u16string key = sortKey(unicode);
    const bool controlReplaced = replaceControlCharacters(unicode);
    ShiftJisText converted = toShiftJis(unicode);
    // Where names are Shift-JIS, the text is the name itself, unless the
    // code page writes one of its characters in another way.
    const bool rewritten = fileNameCodeSet() == FileNameCodeSet::ShiftJis && converted.bytes != name;
    return {std::move(converted.bytes), std::move(key), controlReplaced || converted.replaced > 0 || rewritten};
}

} // namespace pandolin
