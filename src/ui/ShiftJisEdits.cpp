/*
 * Carries Shift-JIS values into Qt text edits and back. An edit arrives as a plain QWidget and is
 * told apart by qobject_cast: what is not a QPlainTextEdit is used as a QLineEdit with no null
 * test, so callers must pass one of the two.
 */
#include "ui/ShiftJisEdits.h"

#include "encoding/ShiftJis.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace pandolin {
namespace {

const char* const kUnstorableMessage = "Shift-JIS (ｺｰﾄﾞ ﾍﾟｰｼﾞ 932) で表せない文字を '?' に置き換えました。";

// Replaces the edit's text, keeping the cursor where it was as far as the new text allows.
void replaceText(QWidget* edit, const QString& text)
{
    if (auto* multiLine = qobject_cast<QPlainTextEdit*>(edit)) {
        // Read before the text is set, since that moves the cursor. A cursor at 10 goes to 7 when
        // the new text has 7 characters.
        const int position = multiLine->textCursor().position();
        multiLine->setPlainText(text);
        QTextCursor cursor = multiLine->textCursor();
        cursor.setPosition(std::min(position, static_cast<int>(text.size())));
        multiLine->setTextCursor(cursor);
        return;
    }
    auto* singleLine = qobject_cast<QLineEdit*>(edit);
    const int position = singleLine->cursorPosition();
    singleLine->setText(text);
    singleLine->setCursorPosition(std::min(position, static_cast<int>(text.size())));
}

} // namespace

QPlainTextEdit* createMultiLineEdit(QWidget* parent, Qt::ScrollBarPolicy horizontalScrollBar)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(horizontalScrollBar);
    edit->setTabChangesFocus(true);
    return edit;
}

QString editText(const QWidget* edit)
{
    if (const auto* multiLine = qobject_cast<const QPlainTextEdit*>(edit))
        return multiLine->toPlainText();
    return qobject_cast<const QLineEdit*>(edit)->text();
}

void showStoredText(QWidget* edit, const std::string& stored)
{
    replaceText(edit, toWidgetText(stored));
}

std::string takeStoredText(const QWidget* edit, const std::string& stored)
{
    const QString shown = editText(edit);
    // Compared as widget text, not as bytes: only a visible difference leads to a new conversion.
    if (shown == toWidgetText(stored))
        return stored;
    return toProjectText(shown).bytes;
}

bool replaceUnstorableCharacters(QWidget* edit)
{
    const ShiftJisText stored = toProjectText(editText(edit));
    if (stored.replaced == 0)
        return false;
    // This sends textChanged again. A handler that calls back into this function then finds
    // nothing left to replace and gets false, which ends the recursion.
    showStoredText(edit, stored.bytes);
    return true;
}

QString unstorableCharactersMessage()
{
    return QString::fromUtf8(kUnstorableMessage);
}

} // namespace pandolin
