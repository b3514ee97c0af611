#pragma once

#include "storage/JsonError.h"

#include <QString>

namespace pandolin {

// What is wrong with JSON text, in Japanese: the line, the column and the
// fault, naming the key or field as the file has it.
QString jsonErrorText(const JsonError& error);

} // namespace pandolin
