#pragma once

#include <QDialog>

namespace pandolin {

// The About box: the program's name, version and copyright, and which
// defaults file the program uses.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(const QString& defaultsFile, QWidget* parent = nullptr);
};

} // namespace pandolin
