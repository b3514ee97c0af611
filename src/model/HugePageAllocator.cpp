#include "model/HugePageAllocator.h"

#include <cstdlib>

#include <sys/mman.h>

namespace pandolin {

// Both kinds of room go back through free.
void* allocateHugePageRoom(std::size_t size)
{
    if (size == 0)
        return nullptr;
    if (size < kHugePage) {
        void* room = std::malloc(size);
        if (!room)
            throw std::bad_alloc();
        return room;
    }
    const std::size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
    void* room = nullptr;
    if (rounded < size || posix_memalign(&room, kHugePage, rounded) != 0)
        throw std::bad_alloc();
    // Before any byte is touched, so that the first touch of each 2 MiB
    // brings in a huge page. Without huge pages the advice changes nothing.
    madvise(room, rounded, MADV_HUGEPAGE);
    return room;
}

void freeHugePageRoom(void* room) noexcept
{
    std::free(room);
}

} // namespace pandolin
