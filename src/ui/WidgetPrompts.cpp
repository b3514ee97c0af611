/*
 * Implements the program's prompts with Qt's widgets: file and folder choosers, message boxes,
 * status messages and opening a file in another application. The choosers and boxes block until
 * answered and return the result, an empty path standing for a cancelled choice. Opening a file
 * does not wait; its outcome arrives later through a callback.
 */
#include "ui/WidgetPrompts.h"

#include "ui/FileDialogListing.h"
#include "ui/StatusBarText.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace pandolin {
namespace {

// Qt's own dialog rather than the desktop's, so that it speaks the program's
// language whatever the session's locale.
void useProgramsLanguage(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new FileDialogListing(&dialog));
}

QString runFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.caption);
    // Done before the other settings, since Qt wants the choice against the native dialog made
    // before further properties are changed.
    useProgramsLanguage(dialog);
    dialog.setAcceptMode(mode);
    // Saving must accept a name that does not exist yet; opening must not.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Selecting a full path also moves the dialog to that path's folder.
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
    // Escape or closing the box counts as its Cancel button, so the caller never takes a dismissed
    // question for a No. Enter alone answers Yes.
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    return button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

void WidgetPrompts::showError(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, QCoreApplication::applicationName(), text);
}

void WidgetPrompts::showStatus(QWidget* parent, const QString& text)
{
    // Shows nothing when no main window stands above the parent.
    showInStatusBar(parent, text);
}

// Qt reports success once xdg-open has started; only its exit code says
// whether the desktop had an application for the file. Where there is no
// xdg-open, Qt's own way is all there is.
void WidgetPrompts::openExternally(const QString& path, std::function<void(bool opened)> done)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        // Queued, so that done runs from the event loop after this method has returned, as a
        // caller expecting a later answer needs.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [done, opened] { done(opened); }, Qt::QueuedConnection);
        return;
    }
    // Owned by the application and not by a widget, so closing the window that asked does not end
    // the process or lose the answer.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    // The path goes as one argument without a shell, so spaces and quotes in it need no escaping.
    process->setArguments({path});
    process->setStandardInputFile(QProcess::nullDevice());
    // With the null device there is no output piling up in the process object that someone would
    // have to read.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, done](int exitCode, QProcess::ExitStatus status) {
        // A crash or a nonzero exit code both report false.
        done(status == QProcess::NormalExit && exitCode == 0);
        // Deletion is deferred because this runs inside a signal of the process itself.
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, done](QProcess::ProcessError error) {
        // A crash raises this signal and finished as well; passing over it here keeps done to a
        // single call. A failed start never reaches finished, so it is answered below.
        if (error != QProcess::FailedToStart)
            return;
        done(false);
        process->deleteLater();
    });
    process->start();
}

} // namespace pandolin
