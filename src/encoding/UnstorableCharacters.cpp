/*
 * Finds the characters of a text that Shift-JIS conversion would replace, and swaps or names them
 * for the user. Finding and swapping both convert the whole text once and go on only if something
 * was replaced; forEachCharacter then tests the characters one by one. Both take their substitutes
 * from replacementOf, so what is listed is what withReplacements writes.
 */
#include "encoding/UnstorableCharacters.h"

#include "encoding/ShiftJis.h"

#include <QList>

#include <array>
#include <utility>

namespace pandolin {
namespace {

struct UsualReplacement {
    char32_t character;
    const char* replacement;
};

constexpr std::array<UsualReplacement, 5> kUsualReplacements = {{
    {U'\u00A9', "(C)"},
    {U'\u00AE', "(R)"},
    {U'\u2122', "TM"},
    {U'\u00A0', " "},
    {U'\u2013', "-"},
}};

bool storable(char32_t character)
{
    return toShiftJis(QString::fromUcs4(&character, 1)).replaced == 0;
}

// Calls take(character, line, storable) for each character of text.
template <typename Take> void forEachCharacter(const QString& text, Take&& take)
{
    int line = 1;
    char32_t previous = 0;
    // UCS-4 keeps a character beyond U+FFFF whole, so it is tested and replaced once, not as two
    // surrogates.
    for (const char32_t character : text.toUcs4()) {
        if (character == U'\n' && previous != U'\r')
            ++line;
        else if (character == U'\r')
            ++line;
        take(character, line, character == U'\r' || character == U'\n' || storable(character));
        previous = character;
    }
}

} // namespace

std::vector<UnstorableCharacter> unstorableCharacters(const QString& text)
{
    std::vector<UnstorableCharacter> found;
    if (toShiftJis(text).replaced == 0)
        return found;
    // A character that occurs twice is listed twice, each time with its own line.
    forEachCharacter(text, [&](char32_t character, int line, bool isStorable) {
        if (!isStorable)
            found.push_back({character, line, replacementOf(character)});
    });
    return found;
}

QString replacementOf(char32_t character)
{
    for (const UsualReplacement& usual : kUsualReplacements) {
        if (usual.character == character)
            return QString::fromUtf8(usual.replacement);
    }
    return QStringLiteral("?");
}

QString withReplacements(const QString& text)
{
    if (toShiftJis(text).replaced == 0)
        return text;
    QString replaced;
    replaced.reserve(text.size());
    forEachCharacter(text, [&](char32_t character, int, bool isStorable) {
        replaced += isStorable ? QString::fromUcs4(&character, 1) : replacementOf(character);
    });
    return replaced;
}

QString characterCode(char32_t character)
{
    // Four digits are a minimum: U+1F600 keeps its five.
    return QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QLatin1Char('0')).toUpper();
}

QString characterName(char32_t character)
{
    const QChar::Category category = QChar::category(character);
    const bool showsNothing = category == QChar::Other_Control || category == QChar::Other_Format ||
                              category == QChar::Separator_Space || category == QChar::Separator_Line ||
                              category == QChar::Separator_Paragraph || category == QChar::Other_Surrogate;
    if (showsNothing)
        return characterCode(character);
    return QString::fromUcs4(&character, 1) + QStringLiteral(" (") + characterCode(character) + QLatin1Char(')');
}

} // namespace pandolin
