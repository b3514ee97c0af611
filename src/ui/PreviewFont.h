#pragma once

#include <QFont>

namespace pandolin {

// A fixed-pitch Japanese font in which a wide character takes exactly two
// columns of a narrow one, as the ReadMe's layout counts them.
QFont previewFont();

// A proportional Japanese font for the text of a rendered page, as a site's
// style sheet picks one.
QFont renderedTextFont();

} // namespace pandolin
