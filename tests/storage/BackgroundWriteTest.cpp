/*
 * Checks that text pieces handed over by a making thread reach a write function working in the
 * background, whole and in the order given. The maker calls write() for each piece and finish() to
 * wait for the rest, while the write function records what it took in a local of the test. Two
 * tests hold that function on a condition variable, so that the maker gets ahead at a known point.
 * The others cover an exception crossing back to the maker, and leaving without finish().
 */
#include "storage/BackgroundWrite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace pandolin {
namespace {

using Pieces = std::vector<std::string>;

struct PiecesCase {
    const char* name;
    Pieces given;
};

TEST(BackgroundWriteTest, EveryPieceIsTakenWholeAndInOrder)
{
    // One byte above the constant, the smallest size that falls on its far side, so the third case
    // mixes pieces from both sides of that limit.
    const std::string large(BackgroundWrite::kLargestCopied + 1, 'L');
    const PiecesCase cases[] = {
        {"one piece", {"only"}},
        {"many pieces", {"a", "bc", "", "def", std::string(1 << 20, 'x'), "g", "h", "i", "j", "k"}},
        {"a large piece among small ones", {"a", "b", "c", large, "d", large, "e"}},
    };
    for (const auto& c : cases) {
        Pieces taken;
        // Declared after taken and so destroyed before it: the write function refers to the vector
        // and must not outlive it.
        BackgroundWrite background([&taken](std::string_view piece) { taken.emplace_back(piece); });
        for (const auto& piece : c.given)
            background.write(piece);
        // The comparison has to wait for this call, since pieces may still be on their way until
        // it returns.
        background.finish();
        EXPECT_EQ(taken, c.given) << c.name;
    }
}

TEST(BackgroundWriteTest, APieceIsMadeWhileTheOneBeforeItIsStillBeingTaken)
{
    std::mutex mutex;
    std::condition_variable changed;
    bool thirdGiven = false;
    bool secondWaited = false;
    // If write() took each piece before returning, "third" could not be given while "second" is
    // held here. The wait would then run its full ten seconds and return the predicate's value,
    // false, so the test would fail and not hang.
    BackgroundWrite background([&](std::string_view piece) {
        if (piece != "second")
            return;
        std::unique_lock lock(mutex);
        secondWaited = changed.wait_for(lock, std::chrono::seconds(10), [&] { return thirdGiven; });
    });
    background.write("first");
    background.write("second");
    background.write("third");
    {
        // Setting the flag under the mutex keeps the change from slipping in between the waiter's
        // check and its sleep, where the notification would be lost.
        const std::lock_guard lock(mutex);
        thirdGiven = true;
    }
    changed.notify_all();
    background.finish();
    EXPECT_TRUE(secondWaited);
}

TEST(BackgroundWriteTest, AFailureIsThrownToTheMakerAndNoLaterPieceIsTaken)
{
    Pieces taken;
    BackgroundWrite background([&taken](std::string_view piece) {
        if (piece == "bad")
            throw std::runtime_error("disk full");
        taken.emplace_back(piece);
    });
    const auto makeAll = [&background] {
        background.write("one");
        background.write("two");
        background.write("bad");
        // The failure happens on the other side and may reach the maker in any of these writes or
        // only in finish(), so the expectation wraps the whole sequence and not one call.
        for (int i = 0; i < 1000; ++i)
            background.write("later");
        background.finish();
    };
    EXPECT_THROW(
        try { makeAll(); } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "disk full");
            // Thrown on so that EXPECT_THROW still sees the type after the message has been
            // checked.
            throw;
        },
        std::runtime_error);
    EXPECT_EQ(taken, (Pieces{"one", "two"}));
}

// A maker that fails leaves through the destructor, which abandons: the
// pieces not yet taken are dropped, the one with the next write is finished,
// and the thread has ended once the object is gone.
TEST(BackgroundWriteTest, AMakerThatFailsLeavesWithoutTheWritesOfPiecesNotYetTaken)
{
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    bool twoWaited = false;
    Pieces taken;
    {
        BackgroundWrite background([&](std::string_view piece) {
            std::unique_lock lock(mutex);
            if (piece == "two")
                twoWaited = changed.wait_for(lock, std::chrono::seconds(10), [&] { return released; });
            taken.emplace_back(piece);
        });
        background.write("one");
        background.write("two");
        background.write("three");
        background.write("four");
        // Called while released is still false, so "two" is either held in the write or not yet
        // begun, and "three" and "four" cannot have passed it.
        background.abandon();
        background.write("five");
        {
            const std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
        // Destroyed without finish(), as when the maker throws.
    }
    // "two" may have been with the write already; no later piece was.
    const std::lock_guard lock(mutex);
    // Had the ten seconds run out, "three" could have been taken before abandon() was called, and
    // the next check would say nothing about abandoning.
    EXPECT_TRUE(taken.size() < 2 || twoWaited) << "two was let go by the time limit, not by the test";
    EXPECT_TRUE(taken == Pieces({"one"}) || taken == Pieces({"one", "two"})) << taken.size();
}

} // namespace
} // namespace pandolin
