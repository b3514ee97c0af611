#pragma once

#include "model/Project.h"
#include "usecases/Release.h"

#include <QObject>
#include <QString>

#include <optional>

#include <string>
#include <vector>

namespace pandolin {

// What one change of the project touched, so that each view refreshes only
// its own part. Row is the history row or the tree item a change is about;
// FileItemRemoved and FileItemInserted are about the item with everything
// below it, at its index before the removal and after the insertion.
struct ProjectChange {
    enum class Part {
        Whole,
        Fields,
        Author,
        Layout,
        Files,
        FileComment,
        FileItemRemoved,
        FileItemInserted,
        HistoryInserted,
        HistoryRemoved,
        HistoryRow,
        Outputs // the files the project is published with, or its download address
    };

    Part part = Part::Whole;
    int row = -1;
};

// The project as the views see it: they read it through a const reference
// and hand every edit to the editor, which applies it as one undoable step
// and announces it once with changed().
class ProjectEditor : public QObject {
    Q_OBJECT

public:
    using TextField = std::string Project::*;

    using QObject::QObject;

    virtual const Project& project() const = 0;

    // Typing into one field joins the step before until endTyping().
    virtual void typeText(TextField field, std::string text, const QString& fieldName) = 0;
    virtual void typeFileComment(int item, std::string comment) = 0;
    virtual void endTyping() = 0;

    virtual void addHistoryRow(HistoryRow row) = 0;
    // A new version as the plan has it, as one step.
    virtual void release(const ReleasePlan& plan) = 0;
    virtual void setHistoryRow(int position, HistoryRow row) = 0;
    // Removes the rows at these positions, counted before the removal, as one step.
    virtual void deleteHistoryRows(std::vector<int> positions) = 0;
    virtual void setAuthor(AuthorInfo author) = 0;
    // The author details and the layout sequence in one step: a user item
    // that the author filled, added to the layout on the author's word.
    virtual void setAuthorAndSequence(AuthorInfo author, LayoutSequence sequence) = 0;
    virtual void setLayout(Layout layout, LayoutSequence sequence) = 0;
    // A scan's tree and folder; rescan tells the re-scan from a first scan.
    virtual void replaceFileTree(FileTree tree, std::string folderPath, bool rescan) = 0;
    // The files the project is published with and its download address (none:
    // the profile's), as one step.
    virtual void setOutputs(std::vector<ProjectOutput> outputs, std::optional<std::string> downloadUrl) = 0;
    // Removes the items and everything below them, as one step.
    virtual void removeFileTreeItems(std::vector<FileTree::Index> items) = 0;
    // Marks the project modified though nothing in it changed.
    virtual void markModified() = 0;

signals:
    void changed(const ProjectChange& change);
};

} // namespace pandolin
