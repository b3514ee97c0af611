/*
 * Lends the project's layout, headings and sequence to a modal dialog and writes them back after
 * it is accepted, so that cancelling leaves the project as it was. Preview calls go out while
 * exec() runs, built from the dialog's working state and not from its public fields.
 */
#include "ui/LayoutEditing.h"

#include "model/Project.h"
#include "ui/AppServices.h"
#include "ui/DefaultsFileStore.h"
#include "system/Settings.h"
#include "ui/DialogSizeMemory.h"
#include "ui/LayoutDialog.h"

namespace pandolin {

bool editLayout(QWidget* parent, Project& project, AppServices& services, const LayoutPreview& preview)
{
    const DefaultsFileStore store(services.paths.defaultsFile(), services.prompts);
    LayoutDialog dialog(store, services.prompts, parent);
    rememberDialogSize(dialog, services.settings);
    dialog.layout = project.layout;
    dialog.layout.itemNames = layoutItemHeadings(project);
    dialog.sequenceCodes = project.sequence.joinedCodes();
    dialog.sequenceNames = project.sequence.joinedNames();
    ReadMeOutputOptions options = services.settings.readMeOutputOptions();
    const bool chosenHere = project.outputs.empty();
    dialog.leaveOutEmptyItems =
        chosenHere ? options.leaveOutEmptyItems : project.outputs.front().options.leaveOutEmptyItems;
    dialog.leaveOutEmptyItemsChosenHere = chosenHere;
    if (preview) {
        // Capturing by reference holds because exec() returns before these locals go, and the
        // connection ends with the dialog.
        QObject::connect(&dialog, &LayoutDialog::workingLayoutChanged, &dialog, [&] {
            preview(dialog.workingLayout(project.layout), dialog.workingSequence(),
                    chosenHere ? std::optional<bool>(dialog.workingLeaveOutEmptyItems()) : std::nullopt);
        });
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Must come before the next line: the whole layout is moved over the project's, and the
    // headings lent to the dialog would go with it.
    dialog.layout.itemNames = std::move(project.layout.itemNames); // the project keeps its own headings
    project.layout = std::move(dialog.layout);
    project.sequence = LayoutSequence::fromJoined(dialog.sequenceCodes, dialog.sequenceNames);
    // Written back only on a real change; the other options keep the values read before the dialog
    // ran.
    if (chosenHere && dialog.leaveOutEmptyItems != options.leaveOutEmptyItems) {
        options.leaveOutEmptyItems = dialog.leaveOutEmptyItems;
        services.settings.setReadMeOutputOptions(options);
    }
    return true;
}

} // namespace pandolin
