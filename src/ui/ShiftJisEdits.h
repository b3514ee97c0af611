#pragma once

#include <QString>
#include <Qt>

#include <string>

class QPlainTextEdit;
class QWidget;

namespace pandolin {

// The dialogs' edits (QLineEdit or QPlainTextEdit) show Shift-JIS values and
// hand them back as Shift-JIS, with CR LF between the lines of a multi-line value.

// A multi-line edit: scrolls both ways without wrapping, Enter breaks the
// line, Tab moves on to the next control. The form shows no horizontal
// scroll bar; its edits still scroll sideways with the cursor.
QPlainTextEdit* createMultiLineEdit(QWidget* parent, Qt::ScrollBarPolicy horizontalScrollBar = Qt::ScrollBarAsNeeded);

QString editText(const QWidget* edit);
void showStoredText(QWidget* edit, const std::string& stored);

// The edit's value as stored: the stored value itself while the edit still
// shows it, so that bytes no character stands for survive an unchanged field.
std::string takeStoredText(const QWidget* edit, const std::string& stored);

// When the edit holds characters that code page 932 cannot hold, shows them
// as the '?' they would be stored as and returns true, so that the caller
// tells the user.
bool replaceUnstorableCharacters(QWidget* edit);

QString unstorableCharactersMessage();

} // namespace pandolin
