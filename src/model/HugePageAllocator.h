#pragma once

#include <cstddef>
#include <new>

namespace pandolin {

// Every 4 KiB page touched for the first time costs a page fault, on a
// virtual machine a costly one. Room of kHugePage or more is placed on a
// huge-page boundary, rounded up to whole huge pages and offered to the
// system's transparent huge pages, one fault per 2 MiB; smaller room is
// plain. For the few large blocks that hold most of a large project: a file
// read whole, the file tree's records and its items.
inline constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Uninitialised room for size bytes, nullptr for none; throws
// std::bad_alloc. Given back by freeHugePageRoom.
void* allocateHugePageRoom(std::size_t size);
void freeHugePageRoom(void* room) noexcept;

// The same room for the elements of a standard container.
template <typename T> struct HugePageAllocator {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    using value_type = T;

    HugePageAllocator() = default;
    template <typename U> HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count)
    {
        if (count > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T*>(allocateHugePageRoom(count * sizeof(T)));
    }
    void deallocate(T* room, std::size_t) noexcept { freeHugePageRoom(room); }

    template <typename U> bool operator==(const HugePageAllocator<U>&) const noexcept { return true; }
};

} // namespace pandolin
