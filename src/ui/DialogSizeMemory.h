#pragma once

class QDialog;

namespace pandolin {

class Settings;

// Opens a resizable dialog at the size it had when it was last closed, kept
// in the profile under the dialog's object name, and keeps its size when it
// closes. A kept size smaller than the dialog's first size or larger than
// the screen is brought within them.
void rememberDialogSize(QDialog& dialog, Settings& settings);

} // namespace pandolin
