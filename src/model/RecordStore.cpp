#include "model/RecordStore.h"

#include <algorithm>
#include <stdexcept>

namespace pandolin {
namespace {

constexpr std::size_t kFirstBlockBytes = std::size_t{4} << 10;
constexpr std::size_t kLargestGrownBlockBytes = std::size_t{4} << 20;
constexpr std::uint64_t kAddresses = std::uint64_t{1} << 32;

} // namespace

void RecordStore::adopt(HugePageBuffer bytes)
{
    if (m_next != 0)
        throw std::logic_error("only an empty store can adopt bytes");
    if (bytes.size() >= kAddresses)
        throw std::length_error("the bytes are too many to store");
    m_adopted = std::move(bytes);
    mapSlots(m_adopted.data(), m_adopted.size());
    m_next = m_blockEnd = m_adopted.size();
    m_stored = m_adopted.size();
}

// Each slot of the new block's addresses maps to its part of the block; a
// block always starts a slot of its own.
void RecordStore::mapSlots(char* memory, std::size_t size)
{
    for (std::size_t offset = 0; offset < size; offset += kSlotMask + 1)
        m_slots[m_slotCount++] = memory + offset;
}

void RecordStore::addBlock(std::size_t size)
{
    // Blocks grow with the store, so that small trees stay small and large
    // ones need few allocations.
    const std::size_t grown =
        m_lastBlockSize == 0 ? kFirstBlockBytes : std::min(2 * m_lastBlockSize, kLargestGrownBlockBytes);
    size = std::max({size, grown, std::size_t{1}});
    const std::uint64_t start = std::uint64_t{m_slotCount} << kSlotBits;
    if (start + size > kAddresses)
        throw std::length_error("the file tree's texts take more room than it can address");
    m_blocks.emplace_back(size);
    mapSlots(m_blocks.back().data(), size);
    m_next = start;
    m_blockEnd = start + size;
    m_lastBlockSize = size;
}

RecordStore::Address RecordStore::add(std::size_t size)
{
    if (m_blockEnd - m_next < size)
        addBlock(size);
    const auto address = static_cast<Address>(m_next);
    m_next += size;
    m_stored += size;
    return address;
}

void RecordStore::reserve(std::size_t count)
{
    if (m_blockEnd - m_next < count)
        addBlock(count);
}

void RecordStore::clear()
{
    *this = RecordStore();
}

} // namespace pandolin
