#pragma once

#include <string>
#include <string_view>

namespace pandolin::cli {

// How set and history take a text from the command line. A value is UTF-8
// text in the user's locale and becomes Shift-JIS like every text of the
// project; a line break in it (LF or CR LF) is a line break of the project
// (CR LF). A character Shift-JIS cannot hold, or bytes that are no UTF-8,
// are a UsageError naming the value (what) and the character.
//
// "@FILE" takes the text of FILE instead, "@-" standard input, without one
// line end at its end (so that what show writes to a file comes back the
// same); "@@" stands for a text that starts with "@". With escapes, "\n" in
// the argument is a line break, "\t" a tab and "\\" a backslash, and any
// other backslash is a UsageError; without, every backslash is itself.
std::string projectTextFromArgument(std::string_view argument, std::string_view what, bool escapes);

// The UTF-8 text such a value gives, before it becomes Shift-JIS.
std::string valueText(std::string_view argument, std::string_view what, bool escapes);

// The same for a value that is always given as it is: no file.
std::string literalProjectText(std::string_view argument, std::string_view what, bool escapes);

// The text of a value that is one line; a line end in it is a UsageError
// naming the value (what).
std::string oneLine(std::string projectText, std::string_view what);

// Whether the value reads standard input.
bool readsStandardInput(std::string_view argument);

// A text of the project as the user's locale shows it, line breaks as LF:
// what projectTextFromArgument takes back unchanged.
std::string textForUser(std::string_view projectText);

// The text with \n, \t and \\ for line breaks, tabs and backslashes: one
// line that projectTextFromArgument reads back with escapes. Every other
// control character (an escape, a lone CR) is written as \xNN, so that the
// line can neither command the terminal nor overwrite itself.
std::string escapedText(std::string_view text);

} // namespace pandolin::cli
