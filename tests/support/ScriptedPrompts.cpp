/*
 * Plays the user's part in tests: file choices and answers come from two queues filled beforehand,
 * and what the program asks or shows is recorded. The three choosers share nextFile, so one queue
 * of paths serves them in the order they are called. Questions draw on the queue of answers, while
 * errors, statuses and external opening need no script.
 */
#include "ScriptedPrompts.h"

#include "ui/StatusBarText.h"

namespace pandolin {

void ScriptedPrompts::queueFile(const QString& path)
{
    m_files.push_back(path);
}

void ScriptedPrompts::queueAnswer(Answer answer)
{
    m_answers.push_back(answer);
}

// In the order asked. File and folder requests carry no text, so their kinds yield one empty
// string per request.
QStringList ScriptedPrompts::texts(Kind kind) const
{
    QStringList result;
    for (const Request& request : m_requests) {
        if (request.kind == kind)
            result << request.text;
    }
    return result;
}

void ScriptedPrompts::clear()
{
    m_files.clear();
    m_answers.clear();
    m_requests.clear();
    m_unscripted.clear();
    m_statuses.clear();
}

QString ScriptedPrompts::nextFile(Kind kind, const FileDialogRequest& request)
{
    // Recorded before the queue is looked at, so a request nobody scripted still shows in
    // requests().
    m_requests.push_back({kind, request, {}});
    if (m_files.empty()) {
        m_unscripted << request.caption;
        // An empty path that was queued returns the same cancellation but is not listed as
        // unscripted.
        return {};
    }
    QString path = m_files.front();
    m_files.pop_front();
    return path;
}

QString ScriptedPrompts::chooseOpenFile(QWidget*, const FileDialogRequest& request)
{
    return nextFile(Kind::OpenFile, request);
}

QString ScriptedPrompts::chooseSaveFile(QWidget*, const FileDialogRequest& request)
{
    return nextFile(Kind::SaveFile, request);
}

QString ScriptedPrompts::chooseFolder(QWidget*, const QString& caption, const QString& startFolder)
{
    return nextFile(Kind::Folder, {caption, startFolder, {}, {}});
}

Prompts::Answer ScriptedPrompts::askYesNoCancel(QWidget*, const QString& text)
{
    m_requests.push_back({Kind::Question, {}, text});
    if (m_answers.empty()) {
        m_unscripted << text;
        return Answer::Cancel;
    }
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void ScriptedPrompts::showError(QWidget*, const QString& text)
{
    m_requests.push_back({Kind::Error, {}, text});
}

void ScriptedPrompts::showStatus(QWidget* parent, const QString& text)
{
    m_statuses << text;
    showInStatusBar(parent, text);
}

void ScriptedPrompts::openExternally(const QString& path, std::function<void(bool opened)> done)
{
    m_opened << path;
    // Runs before this returns, so done must hold a callable.
    done(m_openerFound);
}

} // namespace pandolin
