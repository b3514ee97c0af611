#pragma once

#include "ui/AppServices.h"

#include <QObject>

#include <optional>

class QWidget;

namespace pandolin {

class FormView;
struct Layout;
class LayoutSequence;
class ProjectEditor;

// What the Options menu's commands do. The history row, the author details,
// the layout, the ReadMe's outputs and its download address are edited in
// their dialogs and come to the project as one step each; the scan filter is
// the profile's, which the project does not hold. A dialog left with Cancel
// changes nothing.
class OptionActions : public QObject {
    Q_OBJECT

public:
    OptionActions(ProjectEditor& editor, FormView& form, AppServices& services, QWidget* dialogParent,
                  QObject* parent = nullptr);

    void addHistoryRow();
    // A dialog left with OK but no change still marks the project modified,
    // without a step to undo.
    void editAuthorInfo();
    void editLayout();
    // Scans the folder the tree was last read from again, as the form's scan does.
    void rescanFolder();
    void editScanFilter();
    void editDownloadUrl();
    void editReadMeFormat();

signals:
    void statusMessage(const QString& text);
    // The layout dialog's working layout, while it runs, and its end.
    void layoutPreviewed(const Layout& layout, const LayoutSequence& sequence, std::optional<bool> leaveOutEmptyItems);
    void layoutPreviewEnded();

private:
    ProjectEditor& m_editor;
    FormView& m_form;
    AppServices& m_services;
    QWidget* m_dialogParent;
};

} // namespace pandolin
