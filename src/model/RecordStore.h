#pragma once

#include "model/HugePageBuffer.h"
#include "model/RecordSlots.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pandolin {

// Many short pieces of bytes stored one after the other, each named by a
// 32-bit address, so that whatever refers to a piece costs four bytes. The
// address space is cut into slots of 4 MiB (RecordSlots), each mapped to memory that never
// moves: a view of a piece stays valid until the store is cleared, assigned
// to or destroyed. Pieces are never freed one by one. The blocks, like the
// bytes adopted, are huge-page buffers: a large tree's records are most of
// its memory. Pieces may be added on one thread while another reads those
// added before it was handed the store: adding never moves what at() reads.
class RecordStore : public RecordSlots {
public:
    // Takes bytes, such as a whole file just read, as the store's first
    // piece: byte i of them has address i. Only on an empty store.
    void adopt(HugePageBuffer bytes);
    std::string_view adopted() const { return m_adopted.view(); }

    // Room for size contiguous bytes, to be written through at(). Throws
    // std::length_error when the addresses run out.
    Address add(std::size_t size);

    // Makes the next block hold at least count bytes, so that pieces of that
    // many bytes in all need no further allocation. Bytes never written to
    // cost no memory as the system lends it.
    void reserve(std::size_t count);

    // The bytes of every piece added or adopted, replaced ones included.
    std::size_t storedBytes() const { return m_stored; }

    void clear();

private:
    void addBlock(std::size_t size);
    void mapSlots(char* memory, std::size_t size);

    HugePageBuffer m_adopted;
    std::vector<HugePageBuffer> m_blocks;
    std::size_t m_slotCount = 0;
    std::uint64_t m_next = 0;     // the address the next piece gets
    std::uint64_t m_blockEnd = 0; // the end of the current block's addresses
    std::size_t m_lastBlockSize = 0;
    std::size_t m_stored = 0;
};

} // namespace pandolin
