#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QPlainTextEdit;

namespace pandolin {

// Shows and changes what every scan of a folder leaves out: name patterns,
// one a line, and whether the .gitignore files are followed.
class ScanFilterDialog : public QDialog {
    Q_OBJECT

public:
    ScanFilterDialog(const QStringList& patterns, bool useGitIgnore, QWidget* parent = nullptr);

    // The lines typed, each without the spaces around it, blank lines left out.
    QStringList patterns() const;
    bool useGitIgnore() const;

private:
    QPlainTextEdit* m_editPatterns = nullptr;
    QCheckBox* m_checkGitIgnore = nullptr;
};

} // namespace pandolin
