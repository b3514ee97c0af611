/*
 * Restores a dialog's size from the settings and stores it again when the dialog finishes, under
 * the object name it has at the time of the call.
 */
#include "ui/DialogSizeMemory.h"

#include "system/Settings.h"

#include <QDialog>
#include <QScreen>

namespace pandolin {

void rememberDialogSize(QDialog& dialog, Settings& settings)
{
    const QString name = dialog.objectName();
    const QSize kept = settings.dialogSize(name);
    if (kept.isValid()) {
        QSize largest = kept;
        if (const QScreen* screen = dialog.screen())
            largest = screen->availableSize();
        // The minimum is applied last, so it wins over a smaller screen.
        dialog.resize(kept.boundedTo(largest).expandedTo(dialog.minimumSize()));
    }
    QObject::connect(&dialog, &QDialog::finished, &dialog,
                     [&dialog, &settings, name] { settings.setDialogSize(name, dialog.size()); });
}

} // namespace pandolin
