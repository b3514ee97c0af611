/*
 * Carries text between Shift-JIS values and Qt edits. showStoredText fills an edit,
 * settleTypedText makes typed text storable, and takeStoredText turns the edit back into bytes.
 * They share two dynamic properties kept on the edit itself: the last text known to be storable,
 * which a refusal puts back, and, for a value too long to show, the whole value. An edit that has
 * been through neither showing nor settling has no text to go back to, and a refusal would empty
 * it.
 */
#include "ui/ShiftJisEdits.h"

#include "encoding/ShiftJis.h"
#include "encoding/UnstorableCharacters.h"
#include "storage/FieldCatalogue.h"
#include "ui/Prompts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <string_view>

namespace pandolin {
namespace {

const char* const kReplacedMessage = "Shift-JIS (ｺｰﾄﾞ ﾍﾟｰｼﾞ 932) で表せない文字を置き換えました。";
const char* const kTakenBackMessage = "Shift-JIS (ｺｰﾄﾞ ﾍﾟｰｼﾞ 932) で表せない文字の入力を取り消しました。";
const char* const kQuestionStart = "「%1」に Shift-JIS (ｺｰﾄﾞ ﾍﾟｰｼﾞ 932) で表せない文字があります。";
const char* const kQuestionLine = "%1 行目: %2 → %3";
const char* const kQuestionCharacter = "%1 → %2";
const char* const kQuestionMore = "ほか %1 文字";
const char* const kQuestionEnd = "このように置き換えますか? (いいえ: 入力を取り消します)";
const char* const kLineEndsMessage = "1 行の欄なので、改行を空白に置き換えました。";
constexpr std::size_t kNamedCharacters = 10;

// What the edit last showed that code page 932 can hold.
const char* const kStorableTextProperty = "pandolinStorableText";

// The whole value of an edit that shows only its start.
const char* const kWholeValueProperty = "pandolinWholeValue";
const char* const kTooLongWord = "（この値は長すぎるため、ここでは編集できません。値は欠けずにそのまま保存されます。"
                                 "編集は pandolin-cli set で行えます）";
constexpr std::size_t kShownStartBytes = 4096;

// Replaces the edit's text, keeping the cursor where it was as far as the new text allows.
void replaceText(QWidget* edit, const QString& text)
{
    if (auto* multiLine = qobject_cast<QPlainTextEdit*>(edit)) {
        // Read first, because setPlainText sends the cursor to the start. A cursor at 12 ends up
        // at 8 when the new text has only 8 characters.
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

// The question settleTypedText asks.
QString unstorableCharactersQuestion(const QString& fieldName, const QString& text, bool multiLine)
{
    const std::vector<UnstorableCharacter> found = unstorableCharacters(text);
    QStringList lines{QString::fromUtf8(kQuestionStart).arg(fieldName)};
    for (std::size_t i = 0; i < found.size() && i < kNamedCharacters; ++i) {
        // The name and the replacement go in through one arg call, so that a percent sign in the
        // first is not read as the place of the second. In the multi-line form the line number has
        // by then used up %1, which leaves %2 and %3 for them.
        const UnstorableCharacter& one = found[i];
        lines
            << (multiLine
                    ? QString::fromUtf8(kQuestionLine).arg(one.line).arg(characterName(one.character), one.replacement)
                    : QString::fromUtf8(kQuestionCharacter).arg(characterName(one.character), one.replacement));
    }
    // With 13 characters found, ten are named and this line counts the other 3.
    if (found.size() > kNamedCharacters)
        lines << QString::fromUtf8(kQuestionMore).arg(found.size() - kNamedCharacters);
    lines << QString::fromUtf8(kQuestionEnd);
    return lines.join(QLatin1Char('\n'));
}

// A one-line edit shows each line end of a pasted text as a space.
bool replaceLineEnds(QWidget* edit)
{
    auto* singleLine = qobject_cast<QLineEdit*>(edit);
    // CR LF stands first so that the pair becomes one space, not two: "a\r\nb" turns into "a b".
    static const QRegularExpression lineEnd(QStringLiteral("\\r\\n|\\r|\\n"));
    if (!singleLine || !singleLine->text().contains(lineEnd))
        return false;
    replaceText(edit, singleLine->text().replace(lineEnd, QStringLiteral(" ")));
    return true;
}

// Counts bytes, without the '\n' but with a CR before it: "ab\r\ncde" gives 3 for either line.
// After the last line find returns npos, which min turns into the text's size, so that start
// passes the end and the loop stops. An empty text gives 0.
std::size_t longestLine(std::string_view text)
{
    std::size_t longest = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    return longest;
}

// The value's first bytes, ending on a whole character.
std::string_view startOf(std::string_view stored)
{
    // Steps by whole units, since a cut at a fixed byte could halve a character. The result may
    // therefore pass the limit slightly: at 4095 bytes a two-byte character makes it 4097. Each
    // unit must have a length above zero, or the loop would not end.
    std::size_t length = 0;
    while (length < stored.size() && length < kShownStartBytes)
        length += decodeShiftJisUnit(stored, length).length;
    return stored.substr(0, length);
}

void setReadOnly(QWidget* edit, bool readOnly)
{
    if (auto* multiLine = qobject_cast<QPlainTextEdit*>(edit))
        multiLine->setReadOnly(readOnly);
    else
        qobject_cast<QLineEdit*>(edit)->setReadOnly(readOnly);
}

void showStartOf(QWidget* edit, const std::string& stored)
{
    const bool multiLine = qobject_cast<QPlainTextEdit*>(edit) != nullptr;
    const QString word = QString::fromUtf8(kTooLongWord);
    const QString text = word + (multiLine ? QStringLiteral("\n") : QStringLiteral(" ")) +
                         toWidgetText(startOf(stored)) + QStringLiteral("…");
    // The properties are set before the text, because replaceText sets off the edit's change
    // signal: a handler that calls takeStoredText at that moment already gets the whole value, not
    // the notice.
    edit->setProperty(kWholeValueProperty, QByteArray(stored.data(), static_cast<qsizetype>(stored.size())));
    edit->setProperty(kStorableTextProperty, text);
    edit->setToolTip(word);
    setReadOnly(edit, true);
    replaceText(edit, text);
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
    if (longestLine(stored) > kLongestShownLine) {
        showStartOf(edit, stored);
        return;
    }
    // The edit last showed only a start. An invalid QVariant removes the property, so
    // takeStoredText reads the edit's text again. Other edits skip this, and so keep a tooltip or
    // read-only state set elsewhere.
    if (edit->property(kWholeValueProperty).isValid()) {
        edit->setProperty(kWholeValueProperty, QVariant());
        edit->setToolTip(QString());
        setReadOnly(edit, false);
    }
    const QString text = toWidgetText(stored);
    edit->setProperty(kStorableTextProperty, text);
    replaceText(edit, text);
}

std::string takeStoredText(const QWidget* edit, const std::string& stored)
{
    // Asked first, because the text of such an edit is the notice and a start, and must not be
    // stored as the value.
    const QVariant whole = edit->property(kWholeValueProperty);
    if (whole.isValid()) {
        const QByteArray bytes = whole.toByteArray();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    const QString shown = editText(edit);
    // Compares the text with what the stored bytes look like when shown; only a differing text is
    // converted. Nobody is asked here, so settleTypedText has to run earlier if the user is to
    // decide about replacements.
    if (shown == toWidgetText(stored))
        return stored;
    return toProjectText(shown).bytes;
}

QString settleTypedText(QWidget* edit, const QString& fieldName, Prompts* prompts, QWidget* parent)
{
    QStringList words;
    // Runs before the text is read, so that the check, the question and the remembered text all
    // work on the line with its spaces in.
    if (replaceLineEnds(edit))
        words << QString::fromUtf8(kLineEndsMessage);
    const QString text = editText(edit);
    if (toShiftJis(text).replaced == 0) {
        edit->setProperty(kStorableTextProperty, text);
        return words.join(QLatin1Char(' '));
    }
    const bool multiLine = qobject_cast<QPlainTextEdit*>(edit) != nullptr;
    // Any answer but Yes, Cancel included, takes the input back.
    const bool replace =
        !prompts || prompts->askYesNoCancel(parent, unstorableCharactersQuestion(fieldName, text, multiLine)) ==
                        Prompts::Answer::Yes;
    // A refusal undoes everything since the last storable text, not just the characters named: if
    // "abc" was remembered and a paste added "de" and one unstorable character, the edit returns
    // to "abc".
    const QString settled = replace ? withReplacements(text) : edit->property(kStorableTextProperty).toString();
    edit->setProperty(kStorableTextProperty, settled);
    replaceText(edit, settled);
    words << QString::fromUtf8(replace ? kReplacedMessage : kTakenBackMessage);
    return words.join(QLatin1Char(' '));
}

void settleTypedTextAndTell(QWidget* edit, bool& settling, Prompts& prompts, QWidget* parent)
{
    // Settling may change the edit, and its change signal can lead back here before the outer call
    // is done. Without the flag, a pasted line end turned into a space would bring up the question
    // from inside that first replacement.
    if (settling)
        return;
    settling = true;
    const QString settled = settleTypedText(edit, fieldNameOf(edit), &prompts, parent);
    settling = false;
    if (!settled.isEmpty())
        prompts.showStatus(parent, settled);
}

QString fieldNameOf(const QWidget* edit)
{
    // The object name has to equal the catalogue's control name exactly. The first match wins,
    // searched in the order author, layout, project.
    const std::string control = edit->objectName().toStdString();
    const auto japanese = [](const FieldNames& names) {
        return QString::fromUtf8(names.japanese.data(), static_cast<qsizetype>(names.japanese.size()));
    };
    for (const AuthorField& field : kAuthorFields) {
        if (field.control == control)
            return japanese(field.names);
    }
    for (const LayoutTextField& field : kLayoutTextFields) {
        if (field.control == control)
            return japanese(field.names);
    }
    for (const ProjectTextField& field : kProjectTextFields) {
        // Without the test for empty, an edit with no object name would match a field with no
        // control and never reach its accessible name.
        if (!field.control.empty() && field.control == control)
            return japanese(field.names);
    }
    return edit->accessibleName();
}

} // namespace pandolin
