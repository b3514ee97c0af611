#pragma once

#include "storage/RecordField.h"

#include <string>

namespace pandolin {

// The value a reader failed on, in English: "the name of tree record 12".
std::string englishFieldName(const FieldName& field);

} // namespace pandolin
