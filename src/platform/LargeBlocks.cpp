// Every 4 KiB page a block of memory touches for the first time costs the
// system a page fault, and on a virtual machine a fault costs far more than
// the copy into the page: for a project of a million items (its file read
// whole, its tree, the buffers its outputs are made in) that is much of the
// running time. So the programs replace the global operator new: a block of
// 2 MiB or more is placed on a 2 MiB boundary, rounded up to whole 2 MiB,
// and backed by transparent huge pages, one fault per 2 MiB. Smaller
// blocks come from malloc as before. Every block is given back with free,
// whichever way it was made.

#include <cstddef>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// A smaller block would take a whole huge page for less than its size.
constexpr std::size_t kLargeBlock = kHugePage;

void* allocateLarge(std::size_t size)
{
    const std::size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
    if (rounded < size)
        return nullptr;
    void* block = std::aligned_alloc(kHugePage, rounded);
    if (block)
        madvise(block, rounded, MADV_HUGEPAGE);
    return block;
}

void* allocate(std::size_t size)
{
    for (;;) {
        void* block = size >= kLargeBlock ? allocateLarge(size) : std::malloc(size == 0 ? 1 : size);
        if (block)
            return block;
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

} // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}
