#pragma once

#include <QDialog>

namespace pandolin {

// The About box: the program's name, version and copyright.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace pandolin
