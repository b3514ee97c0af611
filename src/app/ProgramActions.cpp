/*
 * Runs the about box and the dialogs for settings held in the profile, with no project involved.
 * Each settings dialog starts from the stored values and writes back only after OK. The two that
 * affect the ReadMe then emit readMeSettingsChanged, even if the values came back the same; the
 * scan filter sends no signal.
 */
#include "app/ProgramActions.h"

#include "ui/AboutDialog.h"
#include "ui/DownloadUrlDialog.h"
#include "ui/ReadMeFormatDialog.h"
#include "ui/ScanFilterDialog.h"
#include "usecases/ReadMeWriting.h"

namespace pandolin {

ProgramActions::ProgramActions(AppServices& services, QWidget* dialogParent, QObject* parent)
    : QObject(parent), m_services(services), m_dialogParent(dialogParent)
{
}

void ProgramActions::showAbout()
{
    AboutDialog dialog(m_services.paths.defaultsFile(), m_dialogParent);
    dialog.exec();
}

void ProgramActions::editDownloadUrl()
{
    DownloadUrlDialog dialog(m_services.settings.downloadUrl(), m_services.prompts, m_dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Settings& settings = m_services.settings;
    settings.setDownloadUrl(dialog.url());
    // An address given is written, even where the closing block was switched off.
    ReadMeOutputOptions options = settings.readMeOutputOptions();
    // Resetting removes the explicit false rather than storing true, which leaves the block unset.
    // It happens only when the address is not empty, so clearing the address keeps a block that
    // was switched off.
    if (!dialog.url().isEmpty() && options.closingBlock == false) {
        options.closingBlock.reset();
        settings.setReadMeOutputOptions(options);
    }
    emit readMeSettingsChanged();
}

void ProgramActions::editReadMeFormat()
{
    // The request is built from the settings as they stand now, so the dialog shows the current
    // options.
    const ReadMeRequest request = readMeRequestFrom(m_services.settings);
    ReadMeFormatDialog dialog(request.options, !request.downloadUrl.empty(), m_dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_services.settings.setReadMeOutputOptions(dialog.options());
    emit readMeSettingsChanged();
}

void ProgramActions::editScanFilter()
{
    Settings& settings = m_services.settings;
    ScanFilterDialog dialog(settings.scanExcludePatterns(), settings.scanUsesGitIgnore(), settings.scanMaxDepth(),
                            m_dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    settings.setScanExcludePatterns(dialog.patterns());
    settings.setScanUsesGitIgnore(dialog.useGitIgnore());
    settings.setScanMaxDepth(dialog.maxDepth());
}

} // namespace pandolin
