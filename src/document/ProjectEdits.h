#pragma once

#include "model/Project.h"
#include "document/ProjectEditor.h"
#include "usecases/Release.h"

#include <QUndoCommand>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pandolin {

// What every edit works on: the document's project and the way the document
// announces a change.
struct EditTarget {
    Project& project;
    std::function<void(const ProjectChange&)> announce;
};

// The base of the project's undoable edits. Most swap a part of the project
// with the value they hold, so that redo and undo are the same step.
class ProjectEdit : public QUndoCommand {
protected:
    ProjectEdit(EditTarget& target, const QString& text);

    EditTarget& m_target;
};

// Typing into one of the form's fields; keystrokes join while the typing
// stays open.
class TypedFieldEdit : public ProjectEdit {
public:
    TypedFieldEdit(EditTarget& target, ProjectEditor::TextField field, std::string text, const QString& fieldName,
                   bool joinsTyping);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void redo() override;
    void undo() override;

private:
    ProjectEditor::TextField m_field;
    std::string m_before;
    std::string m_after;
    bool m_joinsTyping;
};

// Typing the comment of one file tree item; keystrokes join as in a field.
class FileCommentEdit : public ProjectEdit {
public:
    FileCommentEdit(EditTarget& target, int item, std::string comment, bool joinsTyping);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void redo() override;
    void undo() override;

private:
    void setComment(const std::string& comment);

    int m_item;
    std::string m_before;
    std::string m_after;
    bool m_joinsTyping;
};

class HistoryRowAdd : public ProjectEdit {
public:
    HistoryRowAdd(EditTarget& target, HistoryRow row);

    void redo() override;
    void undo() override;

private:
    HistoryRow m_row;
};

// Removes one or several rows; the positions are counted before the removal.
class HistoryRowDelete : public ProjectEdit {
public:
    HistoryRowDelete(EditTarget& target, std::vector<int> positions);

    void redo() override;
    void undo() override;

private:
    struct Removed {
        int position;
        HistoryRow row;
    };
    std::vector<Removed> m_removed; // from the top down
};

class HistoryRowChange : public ProjectEdit {
public:
    HistoryRowChange(EditTarget& target, int position, HistoryRow row);

    void redo() override;
    void undo() override { redo(); }

private:
    int m_position;
    HistoryRow m_row;
};

// A new version: its history row on top, the publication date, and the
// previous version replaced in the names the plan takes, as one step.
class ReleaseEdit : public ProjectEdit {
public:
    ReleaseEdit(EditTarget& target, const ReleasePlan& plan);

    void redo() override;
    void undo() override;

private:
    void swapFields();

    HistoryRow m_row;
    std::string m_date;
    std::vector<VersionReplacement> m_replacements; // those taken, their after and before swapped by each step
};

// The author details, and with them the layout sequence when one is given.
class AuthorChange : public ProjectEdit {
public:
    AuthorChange(EditTarget& target, AuthorInfo author, std::optional<LayoutSequence> sequence = std::nullopt);

    void redo() override;
    void undo() override { redo(); }

private:
    AuthorInfo m_author;
    std::optional<LayoutSequence> m_sequence;
};

class LayoutChange : public ProjectEdit {
public:
    LayoutChange(EditTarget& target, Layout layout, LayoutSequence sequence);

    void redo() override;
    void undo() override { redo(); }

private:
    Layout m_layout;
    LayoutSequence m_sequence;
};

// The outputs and the download address; named for the address where it
// changes (the outputs may change with it, their closing blocks).
class OutputsChange : public ProjectEdit {
public:
    OutputsChange(EditTarget& target, std::vector<ProjectOutput> outputs, std::optional<std::string> downloadUrl);

    void redo() override;
    void undo() override { redo(); }

private:
    std::vector<ProjectOutput> m_outputs;
    std::optional<std::string> m_downloadUrl;
};

// A scan's tree and the folder it was read from, in place of the old ones;
// the step is named for a first scan or a re-scan.
class FileTreeReplace : public ProjectEdit {
public:
    enum class Cause { Scan, Rescan };

    FileTreeReplace(EditTarget& target, FileTree tree, std::string folderPath, Cause cause);

    void redo() override;
    void undo() override { redo(); }

private:
    FileTree m_tree;
    std::string m_folderPath;
};

// Removes items with everything below them. Each item goes, and comes back
// on undo, as a change of its own, so that a view keeps every other item as
// it was; the project holds the tree of that moment at each announcement.
class FileItemsRemoval : public ProjectEdit {
public:
    FileItemsRemoval(EditTarget& target, const std::vector<FileTree::Index>& items);

    void redo() override;
    void undo() override;

private:
    FileTree m_before; // shares its items and records with the tree it was
    std::vector<FileTree::Index> m_roots;
};

} // namespace pandolin
