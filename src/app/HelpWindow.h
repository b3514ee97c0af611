#pragma once

#include <QDialog>

namespace pandolin {

// The program's bundled help, how to use Pandolin, in a window of its own
// beside the main window.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);
};

} // namespace pandolin
