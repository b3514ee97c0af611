/*
 * Exercises a byte buffer that places large contents on huge pages: where they start, what the
 * kernel was told about them, who owns them after moves and copies, and how impossible sizes fail.
 * The advice given to the kernel cannot be read from the buffer itself, so a helper looks it up in
 * Linux's own list of the process's mappings.
 */
#include "model/HugePageBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <new>
#include <sstream>
#include <string>
#include <utility>

namespace pandolin {
namespace {

// The flags the system keeps for the mapping that holds address ("hg": the
// mapping is advised to use huge pages), or nothing when none holds it.
std::string mappingFlags(const void* address)
{
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/smaps");
    bool inMapping = false;
    // A mapping's header line starts with its address range and its VmFlags line follows later, so
    // inMapping carries the match from one to the other.
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::istringstream fields(line);
        // Attribute lines can begin with hex letters too: "AnonHugePages:" reads A as start and n
        // as dash, then fails on end, so it is not taken for a header.
        if (fields >> std::hex >> start >> dash >> end && dash == '-')
            inMapping = start <= wanted && wanted < end;
        else if (inMapping && line.starts_with("VmFlags:"))
            return line + " ";
    }
    return {};
}

TEST(HugePageBufferTest, ALargeBufferStartsOnAHugePageAdvisedAsOneAndHoldsAllItsBytes)
{
    for (const std::size_t size : {kHugePage, 3 * kHugePage + 5, std::size_t{40} << 20}) {
        HugePageBuffer buffer(size);
        ASSERT_EQ(buffer.size(), size);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer.data()) % kHugePage, 0U) << size;
        buffer.data()[0] = 'a';
        buffer.data()[size - 1] = 'z';
        EXPECT_EQ(buffer.view().front(), 'a');
        EXPECT_EQ(buffer.view().back(), 'z');
        // Asking about the last byte shows that the advice reaches the end of the buffer, also for
        // the size that is no multiple of a huge page.
        const std::string flags = mappingFlags(buffer.data() + size - 1);
        EXPECT_NE(flags.find(" hg "), std::string::npos) << size << ": " << flags;
    }
}

TEST(HugePageBufferTest, BytesStayWhereTheyAreWhenTheBufferMovesAndCopiesAreTheirOwn)
{
    const std::string text = "a small piece of bytes";
    for (const std::size_t size : {text.size(), 2 * kHugePage}) {
        std::string given = text;
        given.resize(size, 'x');
        HugePageBuffer copy(given);
        // Overwriting the source proves the copy: a buffer that merely pointed at given would read
        // dashes below.
        given.assign(size, '-');
        const char* place = copy.data();
        HugePageBuffer moved(std::move(copy));
        EXPECT_TRUE(copy.empty());
        EXPECT_EQ(moved.data(), place);
        HugePageBuffer assigned(std::string_view("replaced"));
        assigned = std::move(moved);
        EXPECT_EQ(assigned.data(), place);
        EXPECT_EQ(assigned.view().substr(0, text.size()), text) << size;
        EXPECT_EQ(assigned.size(), size);
        assigned.shrink(4);
        EXPECT_EQ(assigned.view(), "a sm");
        // Shrinking to more than the present size changes nothing; the four bytes stay.
        assigned.shrink(10);
        EXPECT_EQ(assigned.view(), "a sm");
    }
    EXPECT_EQ(HugePageBuffer().view(), "");
    EXPECT_EQ(HugePageBuffer(std::size_t{0}).view(), "");
}

TEST(HugePageBufferTest, ASizeTooLargeToHaveIsRefusedAsMemoryRunningOut)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer stops the program at a block too large to have";
#endif
    // Rounding this size up to a whole huge page would wrap past zero to a tiny one, so the
    // overflow must be caught before allocating.
    EXPECT_THROW(HugePageBuffer(std::numeric_limits<std::size_t>::max() - 5), std::bad_alloc);
    EXPECT_THROW(HugePageBuffer(std::numeric_limits<std::size_t>::max() / 2), std::bad_alloc);
    EXPECT_THROW(HugePageBuffer(kHugePage - 1 + (std::size_t{1} << 62)), std::bad_alloc);
}

} // namespace
} // namespace pandolin
