#pragma once

#include <QString>
#include <Qt>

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
void showStoredText(QWidget* edit, const std::string& stored);

// The edit's value as stored: the stored value itself while the edit still
// shows it, so that bytes no character stands for survive an unchanged field.
std::string takeStoredText(const QWidget* edit, const std::string& stored);

// What became of characters that code page 932 cannot hold.
enum class UnstorableOutcome {
    None,      // the edit holds none
    Replaced,  // they were replaced: the usual replacements, else '?'
    TakenBack, // the edit shows again what it showed before they came in
};

// When the edit holds characters that code page 932 cannot hold, names each
// (which, in which field and line, what it would become) and asks, before
// anything is replaced, whether to put in the replacements; else the edit
// shows again what it last showed that it could hold. Without prompts the
// replacements are put in. The caller keeps its own reaction to the edit's
// change out while this runs, and tells the user with the outcome's message.
UnstorableOutcome settleUnstorableCharacters(QWidget* edit, const QString& fieldName, Prompts* prompts,
                                             QWidget* parent);

// The question settleUnstorableCharacters asks.
QString unstorableCharactersQuestion(const QString& fieldName, const QString& text, bool multiLine);

// A word after a Replaced or TakenBack outcome.
QString unstorableCharactersMessage(UnstorableOutcome outcome);

// The field an edit of the form or a dialog edits, as the catalogue names
// it in Japanese, else the edit's accessible name.
QString fieldNameOf(const QWidget* edit);

} // namespace pandolin
