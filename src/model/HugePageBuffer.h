#pragma once

#include "model/HugePageAllocator.h"

#include <cstddef>
#include <string_view>

namespace pandolin {

// Bytes in huge-page room (see HugePageAllocator.h) when there are 2 MiB or
// more of them. They are not initialised, so pages never written to cost
// nothing, and they never move while the buffer lives, moves included.
class HugePageBuffer {
public:
    HugePageBuffer() = default;
    // Room for size bytes, all of them in use. Throws std::bad_alloc.
    explicit HugePageBuffer(std::size_t size);
    // A copy of bytes.
    explicit HugePageBuffer(std::string_view bytes);
    HugePageBuffer(HugePageBuffer&& other) noexcept;
    HugePageBuffer& operator=(HugePageBuffer&& other) noexcept;
    HugePageBuffer(const HugePageBuffer&) = delete;
    HugePageBuffer& operator=(const HugePageBuffer&) = delete;
    ~HugePageBuffer();

    char* data() { return m_data; }
    const char* data() const { return m_data; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    std::string_view view() const { return {m_data, m_size}; }
    operator std::string_view() const { return view(); }

    // Keeps only the first size bytes in use; the room stays.
    void shrink(std::size_t size);

private:
    void release() noexcept;

    char* m_data = nullptr;
    std::size_t m_size = 0;
};

} // namespace pandolin
