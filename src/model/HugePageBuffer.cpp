/*
 * Ties one block of huge-page room to one owner: constructors take it, moves hand over pointer and
 * size, and release() gives it back.
 */
#include "model/HugePageBuffer.h"

#include <cstring>
#include <utility>

namespace pandolin {

HugePageBuffer::HugePageBuffer(std::size_t size) : m_data(static_cast<char*>(allocateHugePageRoom(size))), m_size(size)
{
}

HugePageBuffer::HugePageBuffer(std::string_view bytes) : HugePageBuffer(bytes.size())
{
    // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
    if (!bytes.empty())
        std::memcpy(m_data, bytes.data(), bytes.size());
}

HugePageBuffer::HugePageBuffer(HugePageBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0))
{
}

HugePageBuffer& HugePageBuffer::operator=(HugePageBuffer&& other) noexcept
{
    // Without this test, a self-move would free the very bytes it keeps.
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

HugePageBuffer::~HugePageBuffer()
{
    release();
}

void HugePageBuffer::shrink(std::size_t size)
{
    if (size < m_size)
        m_size = size;
}

void HugePageBuffer::release() noexcept
{
    freeHugePageRoom(m_data);
    m_data = nullptr;
    m_size = 0;
}

} // namespace pandolin
