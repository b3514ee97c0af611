#pragma once

class QWidget;

namespace pandolin {

struct AppServices;
struct Project;

// Runs the author dialog on a copy of the project's
// author details and takes them back on OK, with the user items the author
// chose to add at the end of the layout sequence. Returns whether the document becomes
// modified: after OK, whether or not anything changed, and after any run in
// which the defaults were saved.
bool editAuthorInfo(QWidget* parent, Project& project, AppServices& services);

} // namespace pandolin
