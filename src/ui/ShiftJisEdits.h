#pragma once

#include <QString>
#include <Qt>

#include <cstddef>

#include <string>

class QPlainTextEdit;
class QWidget;

namespace pandolin {

class Prompts;

// The dialogs' edits (QLineEdit or QPlainTextEdit) show Shift-JIS values and
// hand them back as Shift-JIS, with CR LF between the lines of a multi-line value.

// A multi-line edit: scrolls both ways without wrapping, Enter breaks the
// line, Tab moves on to the next control. The form shows no horizontal
// scroll bar; its edits still scroll sideways with the cursor.
QPlainTextEdit* createMultiLineEdit(QWidget* parent, Qt::ScrollBarPolicy horizontalScrollBar = Qt::ScrollBarAsNeeded);

QString editText(const QWidget* edit);

// Qt lays a line of text out whole, and the time and memory that takes grow
// with the line: at tens of megabytes it takes seconds, at a hundred or more
// it runs out and crashes. A value with a line longer than this many bytes is
// shown read-only, as its start after a word that it is kept whole.
constexpr std::size_t kLongestShownLine = std::size_t{1} << 20;

// Shows the stored value in the edit, or, past kLongestShownLine, its start;
// the edit then keeps the whole value and hands it back unchanged.
void showStoredText(QWidget* edit, const std::string& stored);

// The edit's value as stored: the stored value itself while the edit still
// shows it, so that bytes no character stands for survive an unchanged field,
// and the whole value of an edit that shows only its start.
std::string takeStoredText(const QWidget* edit, const std::string& stored);

// Makes what was typed or pasted into the edit a text the project can hold.
// A line end in a one-line edit becomes a space. Characters that code page
// 932 cannot hold are named (which, in which field and line, what each would
// become) and, before anything is replaced, the user is asked whether to put
// in the replacements; else the edit shows again what it last showed that it
// could hold. Without prompts the replacements are put in. The caller keeps
// its own reaction to the edit's change out while this runs. Returns the
// word for the status bar, empty when nothing needed settling.
QString settleTypedText(QWidget* edit, const QString& fieldName, Prompts* prompts, QWidget* parent);
// The same for a dialog's edit as its text changes, with the word in the
// status bar; the changes that settling makes to the edit itself come while
// settling is set, and are passed over.
void settleTypedTextAndTell(QWidget* edit, bool& settling, Prompts& prompts, QWidget* parent);

// The field an edit of the form or a dialog edits, as the catalogue names
// it in Japanese, else the edit's accessible name.
QString fieldNameOf(const QWidget* edit);

} // namespace pandolin
