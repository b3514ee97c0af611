/*
 * Puts questions to the user through Qt file dialogs and message boxes. Choosing a file to open or
 * to save runs through one helper and differs in accept and file mode; choosing a folder sets up a
 * dialog of its own with the same language settings. A cancelled file or folder dialog comes back
 * as an empty string, so callers must test for that before using the path.
 */
#include "ui/WidgetPrompts.h"

#include "ui/FileDialogListing.h"
#include "ui/StatusBarText.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace pandolin {
namespace {

// Qt's own dialog rather than the desktop's, so that it speaks the program's
// language whatever the session's locale.
void useProgramsLanguage(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Needs the option above to be set first: Qt ignores a proxy model while the dialog is a
    // native one.
    dialog.setProxyModel(new FileDialogListing(&dialog));
}

QString runFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.caption);
    useProgramsLanguage(dialog);
    dialog.setAcceptMode(mode);
    // AnyFile lets the user save under a name that does not exist yet; ExistingFile makes the open
    // dialog refuse one.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.proposedPath.isEmpty())
        dialog.selectFile(request.proposedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString WidgetPrompts::chooseOpenFile(QWidget* parent, const FileDialogRequest& request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString WidgetPrompts::chooseSaveFile(QWidget* parent, const FileDialogRequest& request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

QString WidgetPrompts::chooseFolder(QWidget* parent, const QString& caption, const QString& startFolder)
{
    QFileDialog dialog(parent, caption, startFolder);
    useProgramsLanguage(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    // Has an effect only together with the Directory mode set above.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

Prompts::Answer WidgetPrompts::askYesNoCancel(QWidget* parent, const QString& text)
{
    const auto button =
        QMessageBox::question(parent, QCoreApplication::applicationName(), text,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    // Closing the box or pressing Escape comes back as Cancel, so No is answered only by its own
    // button.
    return button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

void WidgetPrompts::showError(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, QCoreApplication::applicationName(), text);
}

void WidgetPrompts::showStatus(QWidget* parent, const QString& text)
{
    showInStatusBar(parent, text);
}

bool WidgetPrompts::openExternally(const QString& path)
{
    // fromLocalFile keeps characters that mean something in a URL: the # in a#b.txt stays part of
    // the name instead of starting a fragment.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace pandolin
