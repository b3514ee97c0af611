/*
 * Feeds damaged bytes to the readers of project files and defaults records and checks that each
 * ends in a usable result or a FormatError with a sensible offset. Whole files are damaged one
 * byte at a time or cut at each length, which finds faults nobody listed. A table of hand-made
 * files then pins the message and offset of particular faults. It builds on the bytes of an empty
 * project, cut just before its history count.
 */
#include "TestBytes.h"
#include "storage/AtomicFile.h"
#include "storage/ByteWriter.h"
#include "storage/DefaultsFile.h"
#include "storage/FormatError.h"
#include "storage/NewProject.h"
#include "storage/ProjectFile.h"
#include "wording/EnglishFaultText.h"

#include <gtest/gtest.h>

namespace pandolin {
namespace {

using test::bytes;

const std::string kSample = readFileBytes(std::string(PANDOLIN_EXAMPLES) + "/sample.pdl");

// Every byte of the sample flipped in turn: each result is a project that
// saves and loads back the same, or a FormatError; never a crash or a hang.
TEST(BadInputTest, EverySingleByteOfTheSampleFlipped)
{
    for (std::size_t offset = 0; offset < kSample.size(); ++offset) {
        std::string damaged = kSample;
        // Inverts all eight bits, so a 0x6F becomes 0x90 and the byte is certain to differ from
        // the original.
        damaged[offset] = static_cast<char>(~damaged[offset]);
        try {
            const Project project = readProjectFile(damaged);
            // Projects are compared, not bytes: a flipped byte may leave a form that the reader
            // accepts but the writer stores differently.
            EXPECT_EQ(readProjectFile(writeProjectFile(project)), project) << offset;
        } catch (const FormatError& error) {
            // An offset equal to the size is allowed, as data can be found missing right at the
            // end.
            EXPECT_LE(error.offset(), damaged.size()) << offset;
        }
    }
}

TEST(BadInputTest, TheSampleCutAtEveryByte)
{
    for (std::size_t length = 0; length < kSample.size(); ++length)
        EXPECT_THROW(readProjectFile(kSample.substr(0, length)), FormatError) << length;
}

// The empty project's bytes up to the history count, then what a case adds.
std::string projectBeforeHistory()
{
    std::string file = writeProjectFile(newProject(nullptr));
    // An empty project ends in two four-byte counts, history rows and tree items, both zero.
    // Dropping these eight bytes lets a case supply its own.
    file.resize(file.size() - 8);
    return file;
}

TEST(BadInputTest, NamedDamagesGiveTheirOwnMessages)
{
    const std::string head = projectBeforeHistory();
    const struct {
        const char* what;
        std::string file;
        const char* message;
        // Where the reader reports the fault. For a field that is cut or malformed this is its
        // first byte; for a count too large for the rest it is the byte after the count, hence
        // head.size() + 4 for the history and + 8 for the tree. In the last case the two counts
        // take 8 bytes, record 1 takes 7 and the text of record 2 takes 7, so its level starts at
        // 22.
        std::size_t offset;
    } cases[] = {
        {"empty file", "", "the format number", 0},
        {"cut inside a number", bytes({0x6F, 0x00}), "the format number", 0},
        {"16-bit string marker", bytes({0x6F, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0x02, 0x41, 0x00}), "16-bit characters", 4},
        {"string longer than the file", bytes({0x6F, 0, 0, 0, 0x10, 0x41}), "author field 1", 4},
        {"4 GiB string", bytes({0x6F, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), "exceeds", 4},
        {"huge history count", head + bytes({0xFF, 0xFF, 0xFF, 0x7F}), "history rows", head.size() + 4},
        {"history row cut", head + bytes({1, 0, 0, 0, 1, 0x41, 5, 0x78}), "the text of history row 1", head.size() + 6},
        {"negative tree count", head + bytes({0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}), "tree item count -2",
         head.size() + 4},
        {"huge tree count", head + bytes({0, 0, 0, 0, 0x00, 0x00, 0x00, 0x40, 0, 0, 0, 0, 0, 0}), "tree records",
         head.size() + 8},
        {"tree record cut",
         head + bytes({0, 0, 0, 0, 2, 0, 0, 0, 1, 0x41, 1, 0, 0, 0, 0, 6, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 2, 0}),
         "the level of tree record 2", head.size() + 22},
    };
    for (const auto& c : cases) {
        try {
            readProjectFile(c.file);
            // Not FAIL(), which would return from the test and leave the remaining cases
            // unchecked.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const FormatError& error) {
            EXPECT_NE(englishText(error.problem()).find(c.message), std::string::npos)
                << c.what << ": " << englishText(error.problem());
            EXPECT_EQ(error.offset(), c.offset) << c.what << ": " << englishText(error.problem());
        }
    }
}

TEST(BadInputTest, DefaultsRecordFlippedAndCut)
{
    DefaultsRecord record;
    record.author.authorName = "author";
    record.layoutPart.layout.itemNames[5] = "heading";
    record.layoutPart.sequenceCodes = "5\n";
    const std::string file = writeDefaultsRecord(record);
    for (std::size_t offset = 0; offset < file.size(); ++offset) {
        std::string damaged = file;
        damaged[offset] = static_cast<char>(~damaged[offset]);
        try {
            // Writing the result again may give fewer bytes, since a changed length can make the
            // record end early and the rest is ignored. It must not give more, which would mean
            // fields were made up.
            EXPECT_LE(writeDefaultsRecord(readDefaultsRecord(damaged)).size(), damaged.size()) << offset;
        } catch (const FormatError& error) {
            EXPECT_LT(error.offset(), damaged.size()) << offset;
        }
        // Cuts the undamaged record, so this is independent of the byte flipped above.
        EXPECT_THROW(readDefaultsRecord(std::string_view(file).substr(0, offset)), FormatError) << offset;
    }
}

} // namespace
} // namespace pandolin
