#pragma once

#include "storage/ExtensionPart.h"

#include <span>

namespace pandolin {

// Every kind of record that the project file's extension part holds for
// this program, in the order they are written.
std::span<const ExtensionRecordKind> projectExtensionRecordKinds();

} // namespace pandolin
