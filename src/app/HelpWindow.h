#pragma once

#include <QDialog>

namespace pandolin {

// The program's help, how to use Pandolin (an HTML file among the shipped
// resources), in a window of its own beside the main window.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(const QString& helpFile, QWidget* parent = nullptr);
};

} // namespace pandolin
