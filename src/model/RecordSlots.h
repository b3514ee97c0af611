#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pandolin {

// Where the pieces of a RecordStore lie: its 32-bit addresses cut into slots
// of 4 MiB, each mapped to memory that never moves. Apart from the store, so
// that what reads the pieces by address (every walk over the file tree) needs
// none of the store's own parts.
class RecordSlots {
public:
    using Address = std::uint32_t;

    char* at(Address address) { return m_slots[address >> kSlotBits] + (address & kSlotMask); }
    const char* at(Address address) const { return m_slots[address >> kSlotBits] + (address & kSlotMask); }

protected:
    static constexpr unsigned kSlotBits = 22;
    static constexpr Address kSlotMask = (Address{1} << kSlotBits) - 1;
    static constexpr std::size_t kSlots = std::size_t{1} << (32 - kSlotBits);

    std::array<char*, kSlots> m_slots{}; // a fixed array, so that a slot once mapped never moves
};

} // namespace pandolin
