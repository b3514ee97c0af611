#pragma once

#include "model/Project.h"
#include "storage/DefaultsFile.h"

namespace pandolin {

// A new project: everything empty but the web address ("http://"), then,
// when there is a defaults record, its author details and layout. The
// headings are the standard ones, as the form shows them at start-up.
Project newProject(const DefaultsRecord* defaults);

} // namespace pandolin
