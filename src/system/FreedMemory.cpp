/*
 * Trims the heap under glibc; elsewhere the call does nothing.
 */
#include "system/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pandolin {

void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace pandolin
