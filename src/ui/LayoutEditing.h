#pragma once

#include <functional>
#include <optional>

class QWidget;

namespace pandolin {

struct AppServices;
struct Layout;
class LayoutSequence;
struct Project;

// Shown the dialog's working layout, and its choice of leaving out empty
// items where it makes it, at each of their changes.
using LayoutPreview = std::function<void(const Layout&, const LayoutSequence&, std::optional<bool> leaveOutEmptyItems)>;

// Runs the layout dialog on a copy of the project's
// layout, its headings as layoutItemHeadings() gives them, and takes the
// layout back on OK, the choice of leaving out empty items into the profile; the project keeps its own headings.
// A project that keeps outputs of its own makes that choice per output, in the ReadMe format dialog: the box
// shows its first output's, unchangeable.
// Returns whether the document becomes modified, which is after OK, whether or not anything changed. While the dialog
// runs, preview (when given) is shown its working layout over the project's.
bool editLayout(QWidget* parent, Project& project, AppServices& services, const LayoutPreview& preview = {});

} // namespace pandolin
