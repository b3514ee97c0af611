#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace pandolin {

// The code set the file system's names are written in: the one of the
// character type of the locale the environment names (LC_ALL, LC_CTYPE,
// LANG), as the C library reads it, whatever locale the program switched
// to since. UTF-8 where the environment names none, plain C, or a locale
// that is not installed, as Qt reads names.
enum class FileNameCodeSet { Utf8, ShiftJis, Other };

FileNameCodeSet fileNameCodeSet();

// The name's characters by that code set: the Shift-JIS code sets (SHIFT_JIS,
// SJIS, CP932, …) through the project's own code page 932 converter, so that
// such a name becomes exactly its bytes; any other through iconv. A byte that
// is no character of the code set becomes U+FFFD.
QString decodeFileName(std::string_view name);

// The bytes of the name in that code set; a character the code set cannot
// hold is written as UTF-8, so the name is then one the system does not have.
std::string encodeFileName(const QString& name);

} // namespace pandolin
