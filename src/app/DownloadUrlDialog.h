#pragma once

#include <QDialog>

class QLineEdit;

namespace pandolin {

// Shows and changes the download address that every ReadMe ends with.
class DownloadUrlDialog : public QDialog {
    Q_OBJECT

public:
    DownloadUrlDialog(const QString& url, QWidget* parent = nullptr);

    QString url() const;

private:
    QLineEdit* m_editUrl;
};

} // namespace pandolin
