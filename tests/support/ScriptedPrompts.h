#pragma once

#include "ui/Prompts.h"

#include <deque>
#include <vector>

namespace pandolin {

// Prompts answered from a script, for tests: each request takes the next
// queued answer of its kind and is recorded. A request with no answer
// queued counts as cancelled and is listed in unscripted().
class ScriptedPrompts : public Prompts {
public:
    enum class Kind { OpenFile, SaveFile, Folder, Question, Error };

    struct Request {
        Kind kind;
        FileDialogRequest file; // for the three file and folder kinds
        QString text;           // for questions and errors
    };

    void queueFile(const QString& path); // for open, save and folder; empty cancels
    void queueAnswer(Answer answer);

    const std::vector<Request>& requests() const { return m_requests; }
    QStringList texts(Kind kind) const;
    QStringList unscripted() const { return m_unscripted; }
    bool allAnswersUsed() const { return m_files.empty() && m_answers.empty(); }
    void clear();

    QString chooseOpenFile(QWidget* parent, const FileDialogRequest& request) override;
    QString chooseSaveFile(QWidget* parent, const FileDialogRequest& request) override;
    QString chooseFolder(QWidget* parent, const QString& caption, const QString& startFolder) override;

    Answer askYesNoCancel(QWidget* parent, const QString& text) override;
    void showError(QWidget* parent, const QString& text) override;
    // Shown in the status bar as the program shows it, and recorded.
    void showStatus(QWidget* parent, const QString& text) override;
    const QStringList& statuses() const { return m_statuses; }
    // Records the path; whether a default application opens it is set below.
    void openExternally(const QString& path, std::function<void(bool opened)> done) override;
    const QStringList& openedExternally() const { return m_opened; }
    void setExternalOpenerFound(bool found) { m_openerFound = found; }

private:
    QString nextFile(Kind kind, const FileDialogRequest& request);

    std::deque<QString> m_files;
    std::deque<Answer> m_answers;
    std::vector<Request> m_requests;
    QStringList m_unscripted;
    QStringList m_statuses;
    QStringList m_opened;
    bool m_openerFound = true;
};

} // namespace pandolin
