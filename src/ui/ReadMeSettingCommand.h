#pragma once

class QWidget;

namespace pandolin {

struct AppServices;
struct Project;

// The layout dialog command: runs the dialog on a copy of the project's
// layout, its headings as layoutItemHeadings() gives them, and takes the
// layout back on OK; the project keeps its own headings. Returns whether the document becomes
// modified, which is after OK, whether or not anything changed.
bool runReadMeSettingCommand(QWidget* parent, Project& project, AppServices& services);

} // namespace pandolin
