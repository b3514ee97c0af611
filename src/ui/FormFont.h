#pragma once

#include <QFont>

namespace pandolin {

// The 9-point proportional Japanese Gothic that the form and the dialogs are
// laid out in, with the nearest installed face standing in for it.
QFont formFont();

} // namespace pandolin
