#include "ui/UserInfoCommand.h"

#include "model/Project.h"
#include "platform/AppServices.h"
#include "platform/DefaultsFileStore.h"
#include "ui/CUserInfoDlg.h"

namespace pandolin {

bool runUserInfoCommand(QWidget* parent, Project& project, AppServices& services)
{
    const DefaultsFileStore store(services.paths.defaultsFile(), services.prompts);
    CUserInfoDlg dialog(store, services.prompts, parent);
    dialog.m_author = project.author;
    dialog.m_bNotSaved = true;
    dialog.m_strItemName = project.layout.m_strItemName;
    bool modified = false;
    if (dialog.exec() == QDialog::Accepted) {
        project.author = dialog.m_author;
        refreshUserItemNames(project);
        modified = true;
    }
    return modified || !dialog.m_bNotSaved;
}

} // namespace pandolin
