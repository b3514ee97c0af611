#pragma once

#include "model/ProjectOutput.h"

#include <QComboBox>

#include <vector>

namespace pandolin {

// Above the preview pane: which of the project's outputs the pane shows,
// there only while the pane is shown and the project has two or more. A new
// list keeps the output chosen where it still has one of its name.
class PreviewOutputChooser : public QComboBox {
    Q_OBJECT

public:
    PreviewOutputChooser(QWidget* pane, QWidget* parent = nullptr);

    void showOutputs(const std::vector<ProjectOutput>& outputs);
    // Shown or hidden with the pane.
    void followPane();

signals:
    // The pane is to show the output at this place in the list.
    void outputChosen(int index);

private:
    QWidget* m_pane;
};

} // namespace pandolin
