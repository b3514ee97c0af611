/*
 * Fills the layout dialog from the project, runs it modally and writes the edited values back only
 * when it is accepted. The layout's fields are copied one by one, while the sequence travels as
 * two joined lists, its codes and its names, and is rebuilt from both afterwards. On any other
 * result the function returns before the write-back.
 */
#include "ui/ReadMeSettingCommand.h"

#include "model/Project.h"
#include "platform/AppServices.h"
#include "platform/DefaultsFileStore.h"
#include "ui/CReadMeSettingDlg.h"

namespace pandolin {

bool runReadMeSettingCommand(QWidget* parent, Project& project, AppServices& services)
{
    // Runs before the copying, so that the dialog is filled from the project as this call leaves
    // it.
    refreshUserItemNames(project);
    const DefaultsFileStore store(services.paths.defaultsFile(), services.prompts);
    CReadMeSettingDlg dialog(store, services.prompts, parent);
    Layout& layout = project.layout;
    dialog.m_strItemName = layout.m_strItemName;
    dialog.m_nItemLines = layout.m_nItemLines;
    dialog.m_nItemIndent = layout.m_nItemIndent;
    dialog.m_strSeqCodes = project.sequence.joinedCodes();
    dialog.m_strSeqNames = project.sequence.joinedNames();
    dialog.m_strBracketLeft = layout.m_strBracketLeft;
    dialog.m_strBracketRight = layout.m_strBracketRight;
    dialog.m_strLine1 = layout.m_strLine1;
    dialog.m_strLine2 = layout.m_strLine2;
    dialog.m_nLine1Count = layout.m_nLine1Count;
    dialog.m_nLine2Count = layout.m_nLine2Count;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // A setting needs a line both above exec() and here to be editable; m_strItemName has none
    // here because the project keeps its headings.
    layout.m_nItemLines = dialog.m_nItemLines;
    layout.m_nItemIndent = dialog.m_nItemIndent;
    project.sequence = LayoutSequence::fromJoined(dialog.m_strSeqCodes, dialog.m_strSeqNames);
    layout.m_strBracketLeft = dialog.m_strBracketLeft;
    layout.m_strBracketRight = dialog.m_strBracketRight;
    layout.m_strLine1 = dialog.m_strLine1;
    layout.m_strLine2 = dialog.m_strLine2;
    layout.m_nLine1Count = dialog.m_nLine1Count;
    layout.m_nLine2Count = dialog.m_nLine2Count;
    return true;
}

} // namespace pandolin
