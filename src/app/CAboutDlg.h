#pragma once

#include <QDialog>

namespace pandolin {

// The About box: the program's name, version and copyright.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace pandolin
