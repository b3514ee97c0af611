/*
 * Fills a combo box with the project's outputs and tells, through outputChosen, which place in the
 * list is to be shown. showOutputs rebuilds the list with signals held back, finds the earlier
 * choice again by file name, and signals once if its place is another. A choice made by the user
 * goes out directly through currentIndexChanged.
 */
#include "ui/PreviewOutputChooser.h"

#include "readmeformats/ReadMeFormats.h"
#include "system/FileSystemPath.h"

#include <QSignalBlocker>

#include <filesystem>

namespace pandolin {

PreviewOutputChooser::PreviewOutputChooser(QWidget* pane, QWidget* parent) : QComboBox(parent), m_pane(pane)
{
    setObjectName(QStringLiteral("previewOutputChooser"));
    setToolTip(QString::fromUtf8("ﾌﾟﾚﾋﾞｭｰに表示するﾌｧｲﾙ"));
    setAccessibleName(QString::fromUtf8("ﾌﾟﾚﾋﾞｭｰするﾌｧｲﾙ"));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(this, &QComboBox::currentIndexChanged, this, &PreviewOutputChooser::outputChosen);
    hide();
}

void PreviewOutputChooser::showOutputs(const std::vector<ProjectOutput>& outputs)
{
    QStringList names;
    for (const ProjectOutput& output : outputs)
        names << QString::fromUtf8("%1 (%2)").arg(fromFileSystemPath(std::filesystem::path(output.fileName)),
                                                  QString::fromUtf8(describe(output.options.format).label));
    const int before = currentIndex();
    const QString chosenName = before >= 0 ? itemData(before).toString() : QString();
    int chosen = 0;
    {
        // Clearing and refilling move the current index by themselves. The blocker silences
        // outputChosen too, so its scope must end before the emit below.
        const QSignalBlocker untilChosen(this);
        clear();
        for (std::size_t i = 0; i < outputs.size(); ++i) {
            const QString fileName = QString::fromStdString(outputs[i].fileName);
            addItem(names[static_cast<qsizetype>(i)], fileName);
            if (fileName == chosenName)
                chosen = static_cast<int>(i);
        }
        setCurrentIndex(chosen);
    }
    if (chosen != before)
        emit outputChosen(chosen);
    followPane();
}

void PreviewOutputChooser::followPane()
{
    // isHidden, unlike isVisible, does not depend on whether the window around the pane is shown
    // yet.
    setVisible(count() > 1 && !m_pane->isHidden());
}

} // namespace pandolin
