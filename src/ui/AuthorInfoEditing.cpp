/*
 * Fills a modal dialog from the project and lets only an accepted run write back, first the author
 * and then one sequence entry for each added item.
 */
#include "ui/AuthorInfoEditing.h"

#include "model/AuthorItemPlace.h"
#include "model/Project.h"
#include "ui/AppServices.h"
#include "ui/DefaultsFileStore.h"
#include "ui/DialogSizeMemory.h"
#include "ui/SequenceEntryNames.h"
#include "ui/UserInfoDialog.h"

namespace pandolin {

bool editAuthorInfo(QWidget* parent, Project& project, AppServices& services)
{
    const DefaultsFileStore store(services.paths.defaultsFile(), services.prompts);
    UserInfoDialog dialog(store, services.prompts, parent);
    rememberDialogSize(dialog, services.settings);
    dialog.author = project.author;
    dialog.layoutCodes = project.sequence.codes();
    bool modified = false;
    if (dialog.exec() == QDialog::Accepted) {
        project.author = dialog.author;
        // Computed after the project has taken the new author, so the headings can reflect the
        // accepted details.
        const ItemHeadings headings = layoutItemHeadings(project);
        // An item number doubles as the index into headings, so it must lie within that array.
        for (const int item : dialog.addedUserItems)
            insertAuthorItem(project.sequence, item, itemEntryName(item, headings[static_cast<std::size_t>(item)]));
        modified = true;
    }
    return modified || dialog.defaultsSaved;
}

} // namespace pandolin
