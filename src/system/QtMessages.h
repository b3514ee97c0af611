#pragma once

namespace pandolin {

// Qt's own warnings on standard error with every control character written
// as \xNN: they may quote bytes of a file (a profile's value, a type name
// in it), which could otherwise send escape sequences to the terminal.
void printQtMessagesEscaped();

} // namespace pandolin
