/*
 * Runs the dialog modally on the project's author data and writes it back only on OK, so that
 * Cancel leaves the project as it was.
 */
#include "ui/UserInfoCommand.h"

#include "model/Project.h"
#include "platform/AppServices.h"
#include "platform/DefaultsFileStore.h"
#include "ui/UserInfoDialog.h"

namespace pandolin {

bool runUserInfoCommand(QWidget* parent, Project& project, AppServices& services)
{
    const DefaultsFileStore store(services.paths.defaultsFile(), services.prompts);
    UserInfoDialog dialog(store, services.prompts, parent);
    dialog.m_author = project.author;
    dialog.notSaved = true;
    bool modified = false;
    if (dialog.exec() == QDialog::Accepted) {
        project.author = dialog.m_author;
        // OK counts as a modification even when no field differs.
        modified = true;
    }
    return modified || !dialog.notSaved;
}

} // namespace pandolin
