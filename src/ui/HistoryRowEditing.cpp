/*
 * Both entry points pass a row through the same modal dialog and get back either the values taken
 * or nothing, and only then touch the project through the editor.
 */
#include "ui/HistoryRowEditing.h"

#include "document/ProjectEditor.h"
#include "system/HistoryRowDate.h"
#include "ui/AppServices.h"
#include "ui/DialogSizeMemory.h"
#include "ui/HistoryDialog.h"

#include <optional>
#include <utility>

namespace pandolin {
namespace {

bool isEmptyRow(const HistoryRow& row)
{
    return row.date.empty() && row.version.empty() && row.text.empty();
}

// The row as the dialog delivers it, or nothing when it is not to be taken.
std::optional<HistoryRow> enterHistoryRow(QWidget* parent, const HistoryRow& shown, AppServices& services,
                                          const StatusTeller& tell)
{
    HistoryDialog dialog(parent);
    dialog.askThrough(services.prompts);
    rememberDialogSize(dialog, services.settings);
    QObject::connect(&dialog, &HistoryDialog::statusMessage, &dialog, tell);
    dialog.date = shown.date;
    dialog.version = shown.version;
    dialog.text = shown.text;
    dialog.updated = false;
    if (!dialog.isAccepted(dialog.exec()))
        return std::nullopt;
    // The values go in by position and are all strings, so a changed order would still compile but
    // mix up the fields.
    return HistoryRow{dialog.date, dialog.version, dialog.text};
}

} // namespace

void addHistoryRow(QWidget* parent, ProjectEditor& editor, AppServices& services, const StatusTeller& tell)
{
    std::optional<HistoryRow> entered =
        enterHistoryRow(parent, {newHistoryRowDate(services.clock), {}, {}}, services, tell);
    if (!entered)
        return;
    // The new row starts with a date, so it counts as empty only if that was cleared too; a date
    // alone is still added.
    if (isEmptyRow(*entered))
        editor.markModified();
    else
        editor.addHistoryRow(std::move(*entered));
}

void editHistoryRow(QWidget* parent, ProjectEditor& editor, int position, AppServices& services,
                    const StatusTeller& tell)
{
    // The position is not checked here and must be that of an existing row; -1 would turn into a
    // huge index.
    std::optional<HistoryRow> entered =
        enterHistoryRow(parent, editor.project().history[static_cast<std::size_t>(position)], services, tell);
    if (!entered)
        return;
    // Clearing all three fields does not delete the row: it keeps its old values.
    if (isEmptyRow(*entered))
        editor.markModified();
    else
        editor.setHistoryRow(position, std::move(*entered));
}

} // namespace pandolin
