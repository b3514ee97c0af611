#pragma once

#include "ui/DialogPlacement.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class QCheckBox;
class QPlainTextEdit;
class QSpinBox;

namespace pandolin {

// Shows and changes what every scan of a folder leaves out: name patterns,
// one a line, whether the .gitignore files are followed, and the depth below
// which folders are listed without their contents.
class ScanFilterDialog : public QDialog {
    Q_OBJECT

public:
    ScanFilterDialog(const QStringList& patterns, bool useGitIgnore, std::optional<int> maxDepth,
                     QWidget* parent = nullptr);

    // The lines typed, each without the spaces around it, blank lines left out.
    QStringList patterns() const;
    bool useGitIgnore() const;
    std::optional<int> maxDepth() const; // none when not limited

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    GrowingControls m_growing;
    QPlainTextEdit* m_editPatterns = nullptr;
    QCheckBox* m_checkGitIgnore = nullptr;
    QCheckBox* m_checkDepth = nullptr;
    QSpinBox* m_spinDepth = nullptr;
};

} // namespace pandolin
