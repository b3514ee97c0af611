#pragma once

#include "model/Project.h"
#include "usecases/Release.h"

#include <QDialog>

class QDialogButtonBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace pandolin {

class Prompts;

// ﾌｧｲﾙ > 新しい版の公開: the new version, its date (today's to start with)
// and its text, and the replacements of the previous version that the
// release makes in the names, each of which can be unticked. OK takes the
// plan; it needs a version other than the project's. A character that
// Shift-JIS cannot hold is named, and put in as '?' only on the user's word,
// as in every other edit.
class ReleaseDialog : public QDialog {
    Q_OBJECT

public:
    ReleaseDialog(const Project& project, const std::string& today, Prompts& prompts, QWidget* parent = nullptr);

    // The release as the dialog shows it when OK was pressed.
    const ReleasePlan& plan() const { return m_plan; }

private:
    NewVersion newVersion() const;
    void showReplacements();

    const Project& m_project;
    Prompts& m_prompts;
    bool m_settling = false;
    ReleasePlan m_plan;
    QLineEdit* m_version;
    QLineEdit* m_date;
    QPlainTextEdit* m_text;
    QListWidget* m_replacements;
    QDialogButtonBox* m_buttons;
};

} // namespace pandolin
