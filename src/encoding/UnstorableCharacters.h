#pragma once

#include <QString>

#include <vector>

namespace pandolin {

// The characters of a text that code page 932 cannot hold, found before any
// becomes '?', so that the user is told which, where, and what each would
// become.

struct UnstorableCharacter {
    char32_t character;
    int line;            // from 1; lines end with LF, CR LF or CR
    QString replacement; // the usual one where there is one, else "?"
};

// Each such character of text, in order (the JIS X 0208 variants are no such
// characters: they are written as the code page's own).
std::vector<UnstorableCharacter> unstorableCharacters(const QString& text);

// What the character becomes: © (C), ® (R), ™ TM, a no-break space a space,
// an en dash a hyphen; any other '?'.
QString replacementOf(char32_t character);

// The text with each character that code page 932 cannot hold replaced by
// replacementOf it.
QString withReplacements(const QString& text);

// "U+00A9".
QString characterCode(char32_t character);

// The character as a message names it: "© (U+00A9)", or the code alone for a
// character that shows nothing by itself (a control, space or format character).
QString characterName(char32_t character);

} // namespace pandolin
