/*
 * Carries out the Edit menu's commands. Cut, copy and paste go to the focused edit box; undo and
 * redo go to the document's undo stack. The two ReadMe copies build their bytes from the project's
 * first output and the settings, decode them to text and put that on the clipboard. Failures are
 * shown through the prompts service, successes are sent as statusMessage.
 */
#include "app/EditActions.h"

#include "wording/JapaneseFaultText.h"
#include "document/ProjectDocument.h"
#include "ui/ReadMeText.h"
#include "usecases/ProjectOutputs.h"
#include "usecases/ReadMeWriting.h"
#include "usecases/TreeListing.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace pandolin {
namespace {

const char* const kUndone = "元に戻しました: %1";
const char* const kRedone = "やり直しました: %1";
const char* const kReadMeCopied = "ReadMe をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました。";
const char* const kFileTreeCopied = "ﾌｧｲﾙ構成の一覧をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました。";
const char* const kNoFileTreeToCopy = "ﾌｧｲﾙ構成が空なので、何もｺﾋﾟｰしませんでした。";
const char* const kCannotCopyReadMe = "ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰできませんでした。\n%1";

// Takes one member function for each kind of edit box, as the two classes share no base with these
// slots. Without a focused widget both casts give null and nothing happens.
template <typename LineEditCommand, typename TextEditCommand>
void sendToFocus(LineEditCommand onLineEdit, TextEditCommand onTextEdit)
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* lineEdit = qobject_cast<QLineEdit*>(focus))
        (lineEdit->*onLineEdit)();
    else if (auto* textEdit = qobject_cast<QPlainTextEdit*>(focus))
        (textEdit->*onTextEdit)();
}

} // namespace

EditActions::EditActions(ProjectDocument& document, AppServices& services, QWidget* dialogParent, QObject* parent)
    : QObject(parent), m_document(document), m_services(services), m_dialogParent(dialogParent)
{
}

void EditActions::cut()
{
    sendToFocus(&QLineEdit::cut, &QPlainTextEdit::cut);
}

void EditActions::copy()
{
    sendToFocus(&QLineEdit::copy, &QPlainTextEdit::copy);
}

void EditActions::paste()
{
    sendToFocus(&QLineEdit::paste, &QPlainTextEdit::paste);
}

// The copies are of the project's first output, as ReadMe出力 writes it.
ReadMeRequest EditActions::firstOutputRequest() const
{
    // The settings supply the request that the first output is then applied to. front() relies on
    // outputsOf() giving at least one output.
    const ReadMeRequest profile = readMeRequestFrom(m_services.settings);
    return requestFor(m_document.project(), outputsOf(m_document.project(), profile).front(), profile);
}

void EditActions::copyReadMe()
{
    const ReadMeRequest request = firstOutputRequest();
    const Outcome<std::string> bytes = readMeFor(m_document.project(), request, m_document.title().toStdString());
    // Returning here leaves the clipboard's old contents in place.
    if (!bytes) {
        showError(QString::fromUtf8(kCannotCopyReadMe).arg(japaneseText(bytes.problem())));
        return;
    }
    // The bytes are decoded with the encoding they were written for, taken from the same request.
    QGuiApplication::clipboard()->setText(readMeText(bytes.value(), fileEncoding(request.options)));
    emit statusMessage(QString::fromUtf8(kReadMeCopied));
}

void EditActions::copyFileTree()
{
    const Outcome<std::string> listing =
        treeListingFor(m_document.project(), firstOutputRequest().options, m_document.title().toStdString());
    if (!listing) {
        showError(QString::fromUtf8(kCannotCopyReadMe).arg(japaneseText(listing.problem())));
        return;
    }
    // An empty listing is not an error: a message says so, and the clipboard is not overwritten
    // with nothing.
    if (listing.value().empty()) {
        emit statusMessage(QString::fromUtf8(kNoFileTreeToCopy));
        return;
    }
    // Decoded as Shift_JIS whatever encoding the output's options name.
    QGuiApplication::clipboard()->setText(readMeText(listing.value(), ReadMeEncoding::ShiftJis));
    emit statusMessage(QString::fromUtf8(kFileTreeCopied));
}

void EditActions::undo()
{
    // Read before the step is undone, because afterwards undoText() names the step before it.
    const QString step = m_document.undoStack().undoText();
    if (!m_document.undoStack().canUndo())
        return;
    m_document.undo();
    emit statusMessage(QString::fromUtf8(kUndone).arg(step));
}

void EditActions::redo()
{
    // Read first for the same reason as in undo(); with nothing to redo no message is sent.
    const QString step = m_document.undoStack().redoText();
    if (!m_document.undoStack().canRedo())
        return;
    m_document.redo();
    emit statusMessage(QString::fromUtf8(kRedone).arg(step));
}

void EditActions::showError(const QString& text)
{
    m_services.prompts.showError(m_dialogParent, text);
}

} // namespace pandolin
