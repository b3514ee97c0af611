/*
 * Carries out menu commands by reading the current project through the editor, running a dialog on
 * a copy or a derived value, and writing back only after the dialog was accepted. Changes to the
 * project go through one editor call per command, while the scan filter goes straight to the
 * settings. The two commands on outputs and address work from effective values, which combine the
 * project with the profile, and compare the answer with them before writing. Outcomes of those two
 * are reported by signal as status text.
 */
#include "app/OptionActions.h"

#include "document/ProjectEditor.h"
#include "encoding/ShiftJis.h"
#include "readmeformats/DownloadAddress.h"
#include "ui/AuthorInfoEditing.h"
#include "ui/DialogSizeMemory.h"
#include "ui/DownloadUrlDialog.h"
#include "ui/FormView.h"
#include "ui/HistoryRowEditing.h"
#include "ui/LayoutEditing.h"
#include "ui/ReadMeFormatDialog.h"
#include "ui/ScanFilterDialog.h"
#include "usecases/ProjectOutputs.h"
#include "usecases/ReadMeWriting.h"

#include <algorithm>

namespace pandolin {
namespace {

const char* const kOutputsChanged = "ReadMeの出力を変更しました (元に戻すで取り消せます)。";
const char* const kOutputsUnchanged = "ReadMeの出力は変わりません。";
const char* const kDownloadUrlChanged = "ReadMeのﾀﾞｳﾝﾛｰﾄﾞ先を %1 にしました (元に戻すで取り消せます)。";
const char* const kDownloadUrlRemoved = "ReadMeのﾀﾞｳﾝﾛｰﾄﾞ先をなしにしました (元に戻すで取り消せます)。";
const char* const kDownloadUrlUnchanged = "ReadMeのﾀﾞｳﾝﾛｰﾄﾞ先は変わりません。";

// The author and layout dialogs work on a copy of the parts they show (the
// layout dialog asks whether the project keeps outputs of its own); they
// open with the form as their parent.
Project dialogCopy(const Project& project)
{
    Project shown;
    shown.author = project.author;
    shown.layout = project.layout;
    shown.sequence = project.sequence;
    shown.outputs = project.outputs;
    return shown;
}

} // namespace

// The editor, form and services are kept as references, so they must outlive this object.
OptionActions::OptionActions(ProjectEditor& editor, FormView& form, AppServices& services, QWidget* dialogParent,
                             QObject* parent)
    : QObject(parent), m_editor(editor), m_form(form), m_services(services), m_dialogParent(dialogParent)
{
}

void OptionActions::addHistoryRow()
{
    // The namespace is spelled out because the bare name would find this member function instead
    // of the free one.
    pandolin::addHistoryRow(m_dialogParent, m_editor, m_services,
                            [this](const QString& text) { emit statusMessage(text); });
}

void OptionActions::editAuthorInfo()
{
    const Project& project = m_editor.project();
    Project shown = dialogCopy(project);
    if (!pandolin::editAuthorInfo(&m_form, shown, m_services))
        return;
    // The sequence is tested first because setAuthor alone would lose a change to it. When it
    // differs, both parts go in one call, even if the author is the same.
    if (shown.sequence != project.sequence)
        m_editor.setAuthorAndSequence(std::move(shown.author), std::move(shown.sequence));
    else if (shown.author == project.author)
        m_editor.markModified();
    else
        m_editor.setAuthor(std::move(shown.author));
}

void OptionActions::editLayout()
{
    const Project& project = m_editor.project();
    Project shown = dialogCopy(project);
    // The result is kept rather than tested at once, so that the end of the preview is announced
    // after Cancel as well as after OK.
    const bool accepted = pandolin::editLayout(
        &m_form, shown, m_services,
        [this](const Layout& layout, const LayoutSequence& sequence, std::optional<bool> leaveOutEmptyItems) {
            emit layoutPreviewed(layout, sequence, leaveOutEmptyItems);
        });
    emit layoutPreviewEnded();
    if (!accepted)
        return;
    if (shown.layout == project.layout && shown.sequence == project.sequence)
        m_editor.markModified();
    else
        m_editor.setLayout(std::move(shown.layout), std::move(shown.sequence));
}

void OptionActions::rescanFolder()
{
    m_form.folderScanning().rescan();
}

void OptionActions::editScanFilter()
{
    Settings& settings = m_services.settings;
    ScanFilterDialog dialog(settings.scanExcludePatterns(), settings.scanUsesGitIgnore(), settings.scanMaxDepth(),
                            m_dialogParent);
    rememberDialogSize(dialog, m_services.settings);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Nothing is scanned here; the new values are only stored.
    settings.setScanExcludePatterns(dialog.patterns());
    settings.setScanUsesGitIgnore(dialog.useGitIgnore());
    settings.setScanMaxDepth(dialog.maxDepth());
}

// The address is the project's own; the profile's stands for it in a project
// that has none. An address given is written, even where an output's closing
// block was switched off.
void OptionActions::editDownloadUrl()
{
    const Project& project = m_editor.project();
    const ReadMeRequest profile = readMeRequestFrom(m_services.settings);
    const std::string& shown = downloadUrlOf(project, profile);
    DownloadUrlDialog dialog(fromShiftJis(shown).text, m_services.prompts, m_dialogParent);
    rememberDialogSize(dialog, m_services.settings);
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::string url = downloadAddressFrom(dialog.url()).shiftJis;
    std::vector<ProjectOutput> outputs = project.outputs;
    const std::vector<ProjectOutput> written = outputsOf(project, profile);
    // Only an explicit false counts as switched off; an unset option does not.
    const bool switchedOff = std::any_of(written.begin(), written.end(), [](const ProjectOutput& output) {
        return output.options.closingBlock == false;
    });
    // With closing blocks of false, unset and true, a non-empty address gives unset, unset and
    // true. The effective list replaces the project's own, so a project without outputs gains them
    // here. An empty address leaves the outputs alone.
    if (!url.empty() && switchedOff) {
        outputs = written;
        for (ProjectOutput& output : outputs) {
            if (output.options.closingBlock == false)
                output.options.closingBlock.reset();
        }
    }
    // Both must match: the same address still counts as a change if a closing block was switched
    // back. Otherwise a profile address accepted as shown is not copied into the project.
    if (url == shown && outputs == project.outputs) {
        emit statusMessage(QString::fromUtf8(kDownloadUrlUnchanged));
        return;
    }
    // Built before the call below, which moves url away.
    const QString word =
        url.empty() ? QString::fromUtf8(kDownloadUrlRemoved) : QString::fromUtf8(kDownloadUrlChanged).arg(dialog.url());
    m_editor.setOutputs(std::move(outputs), std::move(url));
    emit statusMessage(word);
}

// A project that keeps no outputs of its own is shown the profile's one;
// a change makes the outputs the project's.
void OptionActions::editReadMeFormat()
{
    const Project& project = m_editor.project();
    const ReadMeRequest profile = readMeRequestFrom(m_services.settings);
    const std::vector<ProjectOutput> shown = outputsOf(project, profile);
    ReadMeFormatDialog dialog(shown, !downloadUrlOf(project, profile).empty(), m_dialogParent);
    rememberDialogSize(dialog, m_services.settings);
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::vector<ProjectOutput> outputs = dialog.outputs();
    // Compared with what was shown, not with project.outputs, so that accepting the profile's
    // output untouched does not make it the project's own.
    if (outputs == shown) {
        emit statusMessage(QString::fromUtf8(kOutputsUnchanged));
        return;
    }
    // The project's own address is passed on, not the effective one, so a profile address does not
    // slip into the project.
    m_editor.setOutputs(std::move(outputs), project.downloadUrl);
    emit statusMessage(QString::fromUtf8(kOutputsChanged));
}

} // namespace pandolin
