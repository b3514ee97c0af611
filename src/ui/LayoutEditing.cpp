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
    Layout& layout = project.layout;
    dialog.itemNames = layoutItemHeadings(project);
    dialog.itemLines = layout.itemLines;
    dialog.itemIndent = layout.itemIndent;
    dialog.sequenceCodes = project.sequence.joinedCodes();
    dialog.sequenceNames = project.sequence.joinedNames();
    dialog.bracketLeft = layout.bracketLeft;
    dialog.bracketRight = layout.bracketRight;
    dialog.line1 = layout.line1;
    dialog.line2 = layout.line2;
    dialog.line1Count = layout.line1Count;
    dialog.line2Count = layout.line2Count;
    ReadMeOutputOptions options = services.settings.readMeOutputOptions();
    dialog.leaveOutEmptyItems = options.leaveOutEmptyItems;
    if (preview) {
        QObject::connect(&dialog, &LayoutDialog::workingLayoutChanged, &dialog,
                         [&] { preview(dialog.workingLayout(layout), dialog.workingSequence()); });
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    layout.itemLines = dialog.itemLines;
    layout.itemIndent = dialog.itemIndent;
    project.sequence = LayoutSequence::fromJoined(dialog.sequenceCodes, dialog.sequenceNames);
    layout.bracketLeft = dialog.bracketLeft;
    layout.bracketRight = dialog.bracketRight;
    layout.line1 = dialog.line1;
    layout.line2 = dialog.line2;
    layout.line1Count = dialog.line1Count;
    layout.line2Count = dialog.line2Count;
    if (dialog.leaveOutEmptyItems != options.leaveOutEmptyItems) {
        options.leaveOutEmptyItems = dialog.leaveOutEmptyItems;
        services.settings.setReadMeOutputOptions(options);
    }
    return true;
}

} // namespace pandolin
