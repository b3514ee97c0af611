#pragma once

#include "ui/DialogPlacement.h"

#include <QDialog>

class QLineEdit;

namespace pandolin {

class Prompts;

// Shows and changes the download address: where users get the software, the
// last line of the ReadMe's closing block; empty for none. OK refuses, with a
// message, an address holding a control character or a character that
// Shift-JIS cannot hold.
class DownloadUrlDialog : public QDialog {
    Q_OBJECT

public:
    DownloadUrlDialog(const QString& url, Prompts& prompts, QWidget* parent = nullptr);

    QString url() const;

    void accept() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    GrowingControls m_growing;
    QLineEdit* m_editUrl;
    Prompts& m_prompts;
};

} // namespace pandolin
