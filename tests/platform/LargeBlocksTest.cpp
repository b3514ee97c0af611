// Runs with the programs' own operator new linked in, as they do.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// 2 MiB, or 2,097,152 bytes, kept as an address-sized integer so that the remainder below is taken
// on the full address.
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

bool onHugePageBoundary(const void* block)
{
    return reinterpret_cast<std::uintptr_t>(block) % kHugePage == 0;
}

TEST(LargeBlocksTest, ALargeBlockStartsOnAHugePageAndHoldsAllItsBytes)
{
    // The sizes are exactly one huge page, one that is no multiple of it, and a block of many
    // pages.
    for (const std::size_t size : {std::size_t{2} << 20, (std::size_t{3} << 20) + 5, std::size_t{40} << 20}) {
        const std::unique_ptr<char[]> block(new char[size]);
        EXPECT_TRUE(onHugePageBoundary(block.get())) << size;
        block[0] = 'a';
        block[size - 1] = 'z';
        EXPECT_EQ(block[0] + block[size - 1], 'a' + 'z');
    }
    // Growing one element at a time reallocates again and again, so the vector passes from small
    // blocks to large ones, and its contents must survive the change.
    std::vector<char> grown;
    for (int i = 0; i < (3 << 20); ++i)
        grown.push_back(static_cast<char>(i));
    EXPECT_TRUE(onHugePageBoundary(grown.data()));
    EXPECT_EQ(grown[(3 << 20) - 1], static_cast<char>((3 << 20) - 1));
}

TEST(LargeBlocksTest, SmallBlocksComeAsBefore)
{
    const std::unique_ptr<int> one(new int(7));
    const std::string text(100, 'x');
    EXPECT_EQ(*one, 7);
    EXPECT_EQ(text.size(), 100u);
    // A request for zero bytes must still give a pointer that is not null and can be deleted.
    const std::unique_ptr<char[]> none(new char[0]);
    EXPECT_NE(none.get(), nullptr);
}

TEST(LargeBlocksTest, ABlockTooLargeToHaveIsRefusedAsTheStandardSays)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer stops the program at a block too large to have";
#endif
    // Read at run time, so that the compiler takes them for any size.
    volatile std::size_t sizes[] = {std::size_t{1} << 62, std::numeric_limits<std::size_t>::max() - 100};
    for (const std::size_t size : sizes) {
        // The delete around the call frees the block should the allocation succeed after all, so a
        // failing test does not leak it.
        EXPECT_THROW(::operator delete(::operator new(size)), std::bad_alloc) << size;
        // The nothrow forms report the same failure by returning null, for single objects and
        // arrays alike.
        EXPECT_EQ(::operator new(size, std::nothrow), nullptr) << size;
        EXPECT_EQ(::operator new[](size, std::nothrow), nullptr) << size;
    }
}

} // namespace
