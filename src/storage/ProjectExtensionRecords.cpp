#include "storage/ProjectExtensionRecords.h"

#include "storage/OutputRecords.h"

#include <vector>

namespace pandolin {

// A new field of the project that the original program cannot store is a
// record kind here: its tag, its version, and its three functions (see
// ExtensionRecordKind), beside it in a file of its own when they are more
// than a few lines. A field added to a kind later raises its version and is
// read only from records of that version on.
std::span<const ExtensionRecordKind> projectExtensionRecordKinds()
{
    static const std::vector<ExtensionRecordKind> kinds = {kOutputsRecord, kDownloadUrlRecord};
    return kinds;
}

} // namespace pandolin
