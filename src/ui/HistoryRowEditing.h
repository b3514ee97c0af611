#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace pandolin {

struct AppServices;
class ProjectEditor;

// Told what the history dialog has to say in the status bar.
using StatusTeller = std::function<void(const QString&)>;

// Runs the history dialog on a new row dated today and puts the row taken on
// top of the history, as one step. A row taken empty only marks the project
// modified; a dialog left without taking the row changes nothing.
void addHistoryRow(QWidget* parent, ProjectEditor& editor, AppServices& services, const StatusTeller& tell);
// The same for the row at position, which the row taken replaces.
void editHistoryRow(QWidget* parent, ProjectEditor& editor, int position, AppServices& services,
                    const StatusTeller& tell);

} // namespace pandolin
